/*
 * Wraps the document's section 13 bytes as a table of 4-byte entries that always ends in one
 * terminator word. The constructor repairs a table that lacks a proper ending, Append reserves
 * room before it grows the bytes so a memory failure leaves them unchanged, and Remove closes the
 * gap. FormatHours reads a subject record on its own.
 */
#include "distribution/distribution_table.h"

#include <cstring>
#include <new>
#include <stdexcept>

#include "database/byte_order.h"
#include "database/growth_failure.h"
#include "shell/messages.h"

namespace zekodis {

DistributionTable::DistributionTable(std::vector<uint8_t>& bytes) : bytes_(bytes) {
  // A table without its terminator (never written by the reader) is given one.
  if (bytes_.size() < 2 || (bytes_.size() - 2) % 4 != 0 ||
      GetWord(bytes_.data() + bytes_.size() - 2) != kDistributionEnd) {
    // Scans whole entries up to the first terminator word or the end of the bytes. For 9 bytes
    // with no terminator, n stops at 2, so the size becomes 10 with the terminator at byte 8.
    size_t n = 0;
    while (4 * n + 4 <= bytes_.size() && GetWord(bytes_.data() + 4 * n) != kDistributionEnd) ++n;
    bytes_.resize(4 * n + 2);
    PutWord(bytes_.data() + 4 * n, kDistributionEnd);
  }
  count_ = static_cast<int>((bytes_.size() - 2) / 4);
}

bool ReserveTableRoom(Prompter& ui, std::vector<uint8_t>& bytes, size_t size) {
  try {
    // Needed growth is refused whenever BufferGrowthFailsNow reports failure, and that goes down
    // the same path as a real allocation failure.
    if (size > bytes.capacity() && BufferGrowthFailsNow()) throw std::bad_alloc();
    bytes.reserve(size);
    return true;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  ui.RestoreArrowCursor();
  ui.ShowError(kBuiltinNoMemory);
  return false;
}

bool DistributionTable::Append(Prompter& ui, DistributionEntry entry) {
  if (!ReserveTableRoom(ui, bytes_, bytes_.size() + 4)) return false;
  // Cannot throw after the reserve. The new entry overwrites the old terminator at 4 * count_, and
  // the terminator moves 4 bytes on.
  bytes_.resize(bytes_.size() + 4);
  Set(count_, entry);
  ++count_;
  PutWord(bytes_.data() + 4 * static_cast<size_t>(count_), kDistributionEnd);
  return true;
}

void DistributionTable::Remove(int i) {
  if (i < 0 || i >= count_) return;
  uint8_t* p = bytes_.data() + 4 * static_cast<size_t>(i);
  // The moved bytes include the terminator. With 3 entries (14 bytes), removing entry 1 moves 6
  // bytes from offset 8 to offset 4.
  std::memmove(p, p + 4, bytes_.size() - 4 * static_cast<size_t>(i) - 4);
  bytes_.resize(bytes_.size() - 4);
  --count_;
}

int FormatHours(const uint8_t* subjectRecord) {
  int hours = 0;
  // Bytes 148..155 hold 16 nibbles, so a byte 0x23 adds 2 + 3 = 5.
  for (int b = 148; b < 156; ++b) hours += (subjectRecord[b] & 0x0F) + (subjectRecord[b] >> 4);
  return hours;
}

}  // namespace zekodis
