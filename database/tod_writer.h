#pragma once
// Writing the document as a timetable file (version 18, kind 6) in the layout the reader takes
// (docs/tod-format.md), saved safely (database/safe_save.h).
//
// The centre-name field (102 bytes after the parameters) is this program's own encoding of the
// school's name: byte 0 is the number of characters n (0 to 100), bytes 1 to n the name in
// Windows-1252 (character 160 separates its lines), and the remaining bytes are zero. Readers
// pass over the field.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/file_system.h"
#include "database/safe_save.h"
#include "database/timetable_document.h"
#include "shell/prompter.h"

namespace zekodis {

using ByteParts = std::vector<std::span<const uint8_t>>;

using CentreNameField = std::array<uint8_t, tod::kCentreNameSize>;
CentreNameField EncodeCentreNameField(std::string_view name);
std::string DecodeCentreNameField(std::span<const uint8_t> field);

// Lengths of the sections at the start of bytes, walked up to their terminators as the reader
// walks them; kNotWalked when the bytes do not hold a whole section.
inline constexpr size_t kNotWalked = SIZE_MAX;
size_t WalkEntrySection(std::span<const uint8_t> bytes, uint32_t entries);  // sections 4 and 6
size_t WalkPairRuns(std::span<const uint8_t> bytes, int runs);              // section 5
// Sections 7 (extra 1) and 12 (extra 0): count entries of a head word whose low byte n gives
// n + extra further words.
size_t WalkCountedEntries(std::span<const uint8_t> bytes, uint32_t count, int extra);
size_t WalkWordList(std::span<const uint8_t> bytes);                  // the distribution table
size_t WalkLengthChain(std::span<const uint8_t> bytes, int minimum);  // notes, the byte chain

// The document's parts in file order without the version and kind bytes, the centre name and
// the notes text: the header blocks, general and view blocks, labels, code lists with their
// markers and records, marker 4, sections 4 to 7 and 12, the distribution and notes tables, the
// word list of kind 6, the lesson-times block and the byte chain. The sections' lengths are
// found by walking them up to their terminators. This is also the layout of an undo snapshot.
void CollectDocumentParts(const TimetableDocument& doc, ByteParts& parts);
inline constexpr size_t kHeaderPartCount = 7;  // parts before the centre name

// The whole file as the writer writes it.
std::vector<uint8_t> TimetableFileBytes(const TimetableDocument& doc, std::string_view centreName);

// WriteTimetableFile: the document in the timetable layout through WriteFileSafely.
FlowResult WriteTimetableFile(const std::string& path, BackupMode backupMode,
                              const TimetableDocument& doc, std::string_view centreName,
                              Prompter& ui, FileSystem& files);

}  // namespace zekodis
