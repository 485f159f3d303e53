#pragma once
// The lists of levels, types and posts as their editors hold them: one row per code with the
// texts of its boxes, the label text each row is stored as, and the code files (*.niv for levels
// and posts, *.tip for types) that save and recover a list.
//
// Code file layout: records of 40 bytes in code order, 63 for *.niv (2520 bytes), 16 for *.tip
// (640 bytes).
//   *.niv record: bytes 0..5  the abbreviation (at most 5 characters) and a zero
//                 bytes 6..38 the name (at most 32 characters) and a zero
//                 byte 39 and every byte after a terminator have no meaning (written as zeros)
//   *.tip record: bytes 0..32 the name (at most 32 characters) and a zero; the rest as above
// A file of another size is refused with message 160, a record whose terminators are missing
// with message 164; either way nothing is taken from it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "database/timetable_document.h"
#include "shell/prompter.h"

namespace zekodis {

enum class LabelListKind { kLevels, kTypes, kPosts };

inline constexpr int kLevelRows = 63;  // levels and posts
inline constexpr int kTypeRows = 16;
inline constexpr size_t kAbbreviationLimit = 5;
inline constexpr size_t kLabelNameLimit = 32;
inline constexpr size_t kLabelFileRecordSize = 40;
inline constexpr size_t kLevelFileSize = kLevelRows * kLabelFileRecordSize;  // 2520
inline constexpr size_t kTypeFileSize = kTypeRows * kLabelFileRecordSize;    // 640
inline constexpr size_t kCodeNameOffset = 6;                                 // in a *.niv record

int RowCount(LabelListKind list);
// The NameTable index of a row: 84k + row for levels, 84k + 64 + row for types, 356 + row for
// posts.
int LabelIndexOfRow(LabelListKind list, int kind, int row);
// The last level and the last type are fixed ("FIC  FICTICIOS", "Primeros a poner"): their
// boxes are read-only and they never move. Posts have no fixed row.
bool IsFixedRow(LabelListKind list, int row);
size_t CodeFileSize(LabelListKind list);

// The texts of one row's boxes (a type has only its name).
struct LabelRow {
  std::string abbreviation;
  std::string name;
  friend bool operator==(const LabelRow&, const LabelRow&) = default;
};

// A stored label as the boxes show it: the abbreviation is the first five characters without
// trailing blanks, the name the characters after the fifth; a type's label is its name.
LabelRow RowFromLabel(LabelListKind list, std::string_view label);
// What a row is stored as: the abbreviation blank-padded to five and the name when there is a
// name, else the abbreviation as typed; a type's name.
std::string LabelTextOfRow(LabelListKind list, const LabelRow& row);

// Every row of one list from the document's labels.
std::vector<LabelRow> LoadLabelRows(const TimetableDocument& doc, LabelListKind list, int kind);

// Stores the rows' labels in order: state kLabelChangeMarkFirst after "Aceptar",
// kLabelChangeAskFirst after "Cancelar" (the first difference asks "¿Abandonar los cambios?").
// False when the user chose to abandon: nothing was stored.
bool StoreLabelRows(TimetableDocument& doc, Prompter& ui, LabelListKind list, int kind,
                    const std::vector<LabelRow>& rows, int state);

// The first pair of levels 1..62 whose abbreviations repeat (non-empty, of equal length, equal
// without regard to case), as 0-based rows; nullopt when none.
std::optional<std::pair<int, int>> RepeatedAbbreviation(const std::vector<LabelRow>& rows);
// The repetition question: 1 when there is none or the user goes on, 0 when he answers No.
int CheckRepeatedAbbreviations(Prompter& ui, const std::vector<LabelRow>& rows);

// Removes leading blanks from every abbreviation.
void RemoveLeadingBlanks(std::vector<LabelRow>& rows);

// The file bytes of a list.
std::vector<uint8_t> EncodeCodeFile(LabelListKind list, const std::vector<LabelRow>& rows);
// The rows of a code file, or the message that refuses it (160 wrong size, 164 bad record). A
// levels file gets its last record forced to the fixed level, a types file its last type to the
// fixed type.
struct DecodedCodeFile {
  std::vector<LabelRow> rows;
  int error = 0;
};
DecodedCodeFile DecodeCodeFile(LabelListKind list, std::span<const uint8_t> bytes);

}  // namespace zekodis
