/*
 * Turns a document into the bytes of a version-18 timetable file, as a list of spans in the order
 * the reader walks, and writes them out. CollectDocumentParts gathers the document's blocks and
 * each variable section cut to what walks soundly. CollectFileParts adds the version and kind
 * bytes, the centre name and the notes text, and the spans are then joined or handed to
 * WriteFileSafely. The spans point into the document, constant tables and the caller's centre
 * field, so these must outlive the list.
 */
#include "database/tod_writer.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "database/byte_order.h"
#include "shell/centre_name.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

using Bytes = std::span<const uint8_t>;

}  // namespace

// Walks exactly entries entries and then needs the section's closing 0xFFFF; the result is the
// byte count up to and including it, or kNotWalked.
size_t WalkEntrySection(Bytes bytes, uint32_t entries) {
  ByteCursor at(bytes);
  for (uint32_t e = 0; e < entries; ++e) {
    at.Word();
    while (at.PeekWord() != 0xFFFF) {
      if (!at.Skip(6)) return kNotWalked;
      while (at.Word() != 0xFFFF) {
        if (at.failed()) return kNotWalked;
      }
    }
    at.Word();
  }
  if (at.Word() != 0xFFFF || at.failed()) return kNotWalked;
  return at.offset();
}

size_t WalkPairRuns(Bytes bytes, int runs) {
  ByteCursor at(bytes);
  for (int r = 0; r < runs; ++r) {
    while (at.Word() != 0xFFFF) {
      if (at.failed() || !at.Skip(2)) return kNotWalked;
    }
  }
  return at.failed() ? kNotWalked : at.offset();
}

size_t WalkCountedEntries(Bytes bytes, uint32_t count, int extra) {
  ByteCursor at(bytes);
  for (uint32_t i = 0; i < count; ++i) {
    uint16_t head = at.Word();
    if (at.failed() || !at.Skip(2ull * ((head & 0xFF) + extra))) return kNotWalked;
  }
  return at.offset();
}

namespace {

// The first owner word 0xFFFF, entry by entry.
size_t FindEndWord(Bytes bytes) {
  const uint8_t* p = bytes.data();
  // Entries are four bytes with the owner word first, and only owner words are tested, so a 0xFFFF
  // in the second word never ends the list; an end word at offset 4 gives 6, the end word
  // included, and one in a last half entry is still found.
  for (size_t i = 0; i + 2 <= bytes.size(); i += 4) {
    if (p[i] == 0xFF && p[i + 1] == 0xFF) return i + 2;
    if (i + 4 > bytes.size()) break;
  }
  return kNotWalked;
}

}  // namespace

// Large distribution tables are walked on every save and snapshot, so blocks of entries
// without the end word are passed over a block at a time.
size_t WalkWordList(Bytes bytes) {
  constexpr size_t kBlock = 64;
  size_t at = 0;
  if constexpr (std::endian::native == std::endian::little) {
    // Two entries to a 64-bit word; the 32-bit half of an entry whose owner word is 0xFFFF
    // becomes 0 below, and subtracting 1 from a 0 half sets its top bit (a borrow from the
    // lower half can set it too, which only stops the skipping early).
    constexpr uint64_t kOwners = 0x0000FFFF0000FFFFu;
    constexpr uint64_t kOnes = 0x0000000100000001u;
    constexpr uint64_t kTops = 0x8000000080000000u;
    // Each 64-byte block holds 16 entries; in a block free of end words every masked half is
    // nonzero and at most 0xFFFF, so no subtraction sets a top bit and found stays 0.
    for (; at + kBlock <= bytes.size(); at += kBlock) {
      uint64_t found = 0;
      for (size_t k = 0; k < kBlock; k += 8) {
        uint64_t pair;
        std::memcpy(&pair, bytes.data() + at + k, sizeof pair);
        found |= ((~pair & kOwners) - kOnes) & kTops;
      }
      // The first block with a set bit is searched entry by entry from its start, so the result
      // equals a walk from offset 0; on big-endian hosts the whole buffer is searched that way.
      if (found != 0) break;
    }
  }
  size_t rest = FindEndWord(bytes.subspan(at));
  return rest == kNotWalked ? kNotWalked : at + rest;
}

// Byte-span form of the reader's chain walk: the result is the offset just past the byte below
// minimum, or kNotWalked when the chain runs off the end.
size_t WalkLengthChain(Bytes bytes, int minimum) {
  size_t at = 0;
  while (at < bytes.size()) {
    uint8_t length = bytes[at];
    if (length < minimum) return at + 1;
    at += length;
  }
  return kNotWalked;
}

namespace {

// The walked section, or the whole buffer when it does not walk (so nothing held is dropped).
Bytes Walked(const std::vector<uint8_t>& buffer, size_t walked) {
  return Bytes(buffer.data(), walked == kNotWalked ? buffer.size() : walked);
}

// Marker k ends the codes of kind k and marker 4 opens the sections, the bytes the reader's scan
// stops on.
constexpr uint8_t kMarkers[tod::kSectionMarker + 1] = {0, 1, 2, 3, tod::kSectionMarker};

}  // namespace

CentreNameField EncodeCentreNameField(std::string_view name) {
  CentreNameField field{};
  size_t n = std::min(name.size(), kCentreNameMaxChars);
  field[0] = static_cast<uint8_t>(n);
  std::memcpy(field.data() + 1, name.data(), n);
  return field;
}

std::string DecodeCentreNameField(std::span<const uint8_t> field) {
  if (field.empty()) return {};
  // The length byte is capped by the maximum and by the bytes the field holds, so a length of 200
  // in a 10-byte field gives at most 9 characters.
  size_t n = std::min<size_t>({field[0], kCentreNameMaxChars, field.size() - 1});
  return std::string(reinterpret_cast<const char*>(field.data()) + 1, n);
}

void CollectDocumentParts(const TimetableDocument& doc, ByteParts& parts) {
  parts.clear();
  parts.insert(parts.end(), {Bytes(doc.dataFont), Bytes(doc.settings1), Bytes(doc.slotAttributes),
                             Bytes(doc.printFonts), Bytes(doc.settings2), Bytes(doc.cellSizes),
                             Bytes(doc.parameters), Bytes(doc.general), Bytes(doc.view)});
  parts.push_back(Bytes(doc.labels.Bytes().data(), doc.labels.Size()));
  for (int kind = 0; kind < kElementKinds; ++kind) {
    const auto& codes = doc.codeLists[kind].codes();
    parts.push_back(
        Bytes(reinterpret_cast<const uint8_t*>(codes.data()), codes.size() * kCodeRecordSize));
    parts.push_back(Bytes(kMarkers + kind, 1));
    parts.push_back(Bytes(doc.tables[kind].Record(0), doc.RecordLimit(kind) * kRecordSize[kind]));
  }
  parts.push_back(Bytes(kMarkers + tod::kSectionMarker, 1));
  uint32_t c4 = static_cast<uint32_t>(doc.Count(4));
  uint32_t c6 = static_cast<uint32_t>(doc.Count(6));
  // Sections go out in the reader's order 4, 5, 6, 7 and 12, then the distribution, notes, the
  // word list of at most c6 + 1 words, the 144-byte lesson times and the byte chain.
  parts.push_back(Walked(doc.sections[0], WalkEntrySection(doc.sections[0], c4)));
  parts.push_back(Walked(doc.sections[1], WalkPairRuns(doc.sections[1], tod::kTeacherSlots)));
  parts.push_back(Walked(doc.sections[2], WalkEntrySection(doc.sections[2], c6)));
  parts.push_back(Walked(doc.sections[3], WalkCountedEntries(doc.sections[3], c6, 1)));
  parts.push_back(Walked(doc.section12, WalkCountedEntries(doc.section12, c4, 0)));
  parts.push_back(Walked(doc.distribution, WalkWordList(doc.distribution)));
  parts.push_back(Walked(doc.notes, WalkLengthChain(doc.notes, tod::kMinNoteLength)));
  parts.push_back(
      Bytes(doc.wordList6.data(), std::min<size_t>(doc.wordList6.size(), 2 * (size_t{c6} + 1))));
  parts.push_back(Bytes(doc.lessonTimes));
  parts.push_back(Walked(doc.byteChain, WalkLengthChain(doc.byteChain, tod::kMinChainLength)));
}

namespace {

constexpr uint8_t kHead[2] = {tod::kVersion, tod::kFileKind};

void CollectFileParts(const TimetableDocument& doc, const CentreNameField& centre,
                      ByteParts& parts) {
  CollectDocumentParts(doc, parts);
  // The centre name goes in before the head is added, so kHeaderPartCount counts document parts
  // only.
  parts.insert(parts.begin() + kHeaderPartCount, Bytes(centre));
  parts.insert(parts.begin(), Bytes(kHead));
  // The notes text is appended as it stands, with no 0x1A after it.
  parts.push_back(
      Bytes(reinterpret_cast<const uint8_t*>(doc.notesText.data()), doc.notesText.size()));
}

}  // namespace

std::vector<uint8_t> TimetableFileBytes(const TimetableDocument& doc, std::string_view centreName) {
  CentreNameField centre = EncodeCentreNameField(centreName);
  ByteParts parts;
  CollectFileParts(doc, centre, parts);
  std::vector<uint8_t> out;
  for (Bytes part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

FlowResult WriteTimetableFile(const std::string& path, BackupMode backupMode,
                              const TimetableDocument& doc, std::string_view centreName,
                              Prompter& ui, FileSystem& files) {
  CentreNameField centre = EncodeCentreNameField(centreName);
  ByteParts parts;
  CollectFileParts(doc, centre, parts);
  // centre stays alive until WriteFileSafely returns, since parts only points at it.
  return WriteFileSafely(path, backupMode, parts, ui, files);
}

}  // namespace zekodis
