/*
 * Each walker advances one ByteCursor over a section and relies on the cursor's failed state to
 * catch any read past the end.
 */
#include "database/tod_sections.h"

#include "database/tod_layout.h"

namespace zekodis {

bool WalkEntrySection(ByteCursor& at, uint32_t expectedEntries, std::vector<size_t>* heads) {
  size_t entries = 0;
  for (;;) {
    size_t head = at.offset();
    if (at.Word() == 0xFFFF) break;
    if (at.failed() || ++entries > tod::kMaxSectionEntries) return false;
    if (heads != nullptr) heads->push_back(head);
    // An entry is its head word, then lists that start with three words and end in 0xFFFF, then
    // its own 0xFFFF; a 0xFFFF in place of a head ends the section.
    while (at.PeekWord() != 0xFFFF) {
      if (!at.Skip(6)) return false;
      while (at.Word() != 0xFFFF) {
        if (at.failed()) return false;
      }
    }
    at.Word();
  }
  return !at.failed() && entries == expectedEntries;
}

bool WalkPairRuns(ByteCursor& at, int runs) {
  for (int r = 0; r < runs; ++r) {
    while (at.Word() != 0xFFFF) {
      if (at.failed() || !at.Skip(2)) return false;
    }
  }
  return !at.failed();
}

bool WalkCountedEntries(ByteCursor& at, uint32_t count, int extra) {
  for (uint32_t i = 0; i < count; ++i) {
    uint16_t head = at.Word();
    // A head with low byte 3 and extra 1 is followed by 8 bytes.
    if (at.failed() || !at.Skip(2ull * ((head & 0xFF) + extra))) return false;
  }
  return true;
}

bool WalkLengthChain(ByteCursor& at, int minimum) {
  for (;;) {
    uint8_t length = at.PeekByte();
    if (at.failed()) return false;
    if (length < minimum) return at.Skip(1);
    if (!at.Skip(length)) return false;
  }
}

bool WalkWordPairs(ByteCursor& at) {
  while (at.Word() != 0xFFFF) {
    if (at.failed() || !at.Skip(2)) return false;
  }
  return !at.failed();
}

}  // namespace zekodis
