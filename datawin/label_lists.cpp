/*
 * Converts the three label lists between the rows their editors hold, the label texts stored in
 * the document and the bytes of the code files. Rows are loaded from the name table at
 * LabelIndexOfRow, turned back into text by LabelTextOfRow and stored in row order by
 * StoreLabelRows. EncodeCodeFile and DecodeCodeFile map the same rows to fixed 40-byte records.
 * RowFromLabel splits a label at five characters and LabelTextOfRow pads it back to five, so a
 * stored label survives a load and store unchanged.
 */
#include "datawin/label_lists.h"

#include <algorithm>

#include "database/name_table.h"
#include "datawin/search_pattern.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

std::string_view TrimTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The text of a record field: the bytes before the first zero of [from, from + width).
std::optional<std::string> TerminatedText(std::span<const uint8_t> record, size_t from,
                                          size_t width) {
  // The caller must keep from + width inside the record. The width counts the terminator, so a
  // five-character abbreviation with its zero at byte 5 passes; with no zero, nullopt marks the
  // record as bad.
  for (size_t i = from; i < from + width; ++i) {
    if (record[i] == 0) return std::string(record.begin() + from, record.begin() + i);
  }
  return std::nullopt;
}

void PutText(std::span<uint8_t> record, size_t from, std::string_view text, size_t limit) {
  // Longer text is cut at the limit. The bytes after it keep the zeros EncodeCodeFile starts with,
  // and those give the terminator.
  std::copy_n(text.begin(), std::min(text.size(), limit), record.begin() + from);
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Compared byte by byte after UpperCp1252, so "mat" equals "MAT", but "MAT" and "MAT " differ
    // by length.
    if (UpperCp1252(static_cast<uint8_t>(a[i])) != UpperCp1252(static_cast<uint8_t>(b[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

int RowCount(LabelListKind list) {
  // Posts share the levels' row count of 63.
  return list == LabelListKind::kTypes ? kTypeRows : kLevelRows;
}

int LabelIndexOfRow(LabelListKind list, int kind, int row) {
  switch (list) {
    case LabelListKind::kLevels:
      return LevelLabelIndex(kind, row);
    case LabelListKind::kTypes:
      return TypeLabelIndex(kind, row);
    case LabelListKind::kPosts:
      break;
  }
  // A post's index does not depend on kind.
  return kPostLabelBase + row;
}

bool IsFixedRow(LabelListKind list, int row) {
  // Example: levels row 62 and types row 15 are fixed; every posts row can move.
  return list != LabelListKind::kPosts && row == RowCount(list) - 1;
}

size_t CodeFileSize(LabelListKind list) {
  return list == LabelListKind::kTypes ? kTypeFileSize : kLevelFileSize;
}

LabelRow RowFromLabel(LabelListKind list, std::string_view label) {
  if (list == LabelListKind::kTypes) return {{}, std::string(label)};
  // Example: "MAT  Matemáticas" splits into "MAT" (the first five characters "MAT  " without
  // trailing blanks) and "Matemáticas". A label "AB" gives abbreviation "AB" and an empty name.
  const size_t cut = std::min(label.size(), kAbbreviationLimit);
  return {std::string(TrimTrailingBlanks(label.substr(0, cut))), std::string(label.substr(cut))};
}

std::string LabelTextOfRow(LabelListKind list, const LabelRow& row) {
  if (list == LabelListKind::kTypes) return row.name;
  // Without a name the abbreviation is not padded, so "AB" is stored as "AB" and loads back the
  // same.
  if (row.name.empty()) return row.abbreviation;
  // An abbreviation longer than five is cut. Example: "MAT" with name "X" is stored as "MAT  X".
  std::string text = row.abbreviation.substr(0, kAbbreviationLimit);
  text.resize(kAbbreviationLimit, ' ');
  return text + row.name;
}

std::vector<LabelRow> LoadLabelRows(const TimetableDocument& doc, LabelListKind list, int kind) {
  std::vector<LabelRow> rows;
  // One row per code, the fixed last row included.
  for (int row = 0; row < RowCount(list); ++row) {
    rows.push_back(RowFromLabel(list, doc.labels.Text(LabelIndexOfRow(list, kind, row))));
  }
  return rows;
}

bool StoreLabelRows(TimetableDocument& doc, Prompter& ui, LabelListKind list, int kind,
                    const std::vector<LabelRow>& rows, int state) {
  // Rows past RowCount are ignored; when rows are fewer, the remaining labels are left as they
  // are.
  for (int row = 0; row < RowCount(list) && row < static_cast<int>(rows.size()); ++row) {
    const int index = LabelIndexOfRow(list, kind, row);
    // The state stays "ask" only when the user chose to abandon.
    if (!doc.labels.SetLabel(ui, index, LabelTextOfRow(list, rows[row]), state, doc.modified) &&
        state == kLabelChangeAskFirst) {
      return false;
    }
  }
  return true;
}

std::optional<std::pair<int, int>> RepeatedAbbreviation(const std::vector<LabelRow>& rows) {
  // Only rows 0..61 are compared, so the fixed level in row 62 never counts as a repeat.
  const int last = std::min(static_cast<int>(rows.size()), kLevelRows - 1);
  for (int i = 0; i < last; ++i) {
    const std::string_view a = std::string_view(rows[i].abbreviation).substr(0, kAbbreviationLimit);
    // Empty abbreviations are skipped, so blank rows are never reported as repeats.
    if (a.empty()) continue;
    for (int j = i + 1; j < last; ++j) {
      const std::string_view b =
          std::string_view(rows[j].abbreviation).substr(0, kAbbreviationLimit);
      // The first pair found in (i, j) order wins. Example: rows 3 "mat" and 7 "MAT" give (3, 7),
      // which is shown as "4-8".
      if (EqualNoCase(a, b)) return std::pair{i, j};
    }
  }
  return std::nullopt;
}

int CheckRepeatedAbbreviations(Prompter& ui, const std::vector<LabelRow>& rows) {
  const auto repeated = RepeatedAbbreviation(rows);
  if (!repeated) return 1;
  // The rows are shown 1-based, followed by the "continue" question on its own line.
  std::string text = std::to_string(repeated->first + 1) + "-" +
                     std::to_string(repeated->second + 1) + "\n" +
                     std::string(LoadMessage(msg::kContinue));
  return ui.AskYesNoAppend(msg::kRepeatedLevelAbbreviation, kBoxQuestionNoDefault, text) ==
                 kAnswerYes
             ? 1
             : 0;
}

void RemoveLeadingBlanks(std::vector<LabelRow>& rows) {
  for (LabelRow& row : rows) {
    const size_t first = row.abbreviation.find_first_not_of(' ');
    // An abbreviation made only of blanks becomes empty.
    row.abbreviation.erase(0, first == std::string::npos ? row.abbreviation.size() : first);
  }
}

std::vector<uint8_t> EncodeCodeFile(LabelListKind list, const std::vector<LabelRow>& rows) {
  // The buffer is zero-filled, so the terminators and every byte that has no meaning are written
  // as zeros.
  std::vector<uint8_t> bytes(CodeFileSize(list), 0);
  for (int row = 0; row < RowCount(list) && row < static_cast<int>(rows.size()); ++row) {
    // Row r starts at r × 40; for example, row 2 starts at byte 80.
    std::span<uint8_t> record(bytes.data() + row * kLabelFileRecordSize, kLabelFileRecordSize);
    if (list == LabelListKind::kTypes) {
      PutText(record, 0, rows[row].name, kLabelNameLimit);
    } else {
      PutText(record, 0, rows[row].abbreviation, kAbbreviationLimit);
      // A levels or posts name starts at byte 6, after the abbreviation's five bytes and its
      // terminator.
      PutText(record, kCodeNameOffset, rows[row].name, kLabelNameLimit);
    }
  }
  return bytes;
}

DecodedCodeFile DecodeCodeFile(LabelListKind list, std::span<const uint8_t> bytes) {
  DecodedCodeFile result;
  // Only the exact size is accepted: 2520 bytes for levels and posts, 640 for types.
  if (bytes.size() != CodeFileSize(list)) {
    result.error = msg::kWrongFileLength;
    return result;
  }
  for (int row = 0; row < RowCount(list); ++row) {
    std::span<const uint8_t> record =
        bytes.subspan(row * kLabelFileRecordSize, kLabelFileRecordSize);
    LabelRow decoded;
    std::optional<std::string> name;
    if (list == LabelListKind::kTypes) {
      // 33 bytes: at most 32 characters plus their zero.
      name = TerminatedText(record, 0, kLabelNameLimit + 1);
    } else {
      std::optional<std::string> abbreviation = TerminatedText(record, 0, kAbbreviationLimit + 1);
      name = TerminatedText(record, kCodeNameOffset, kLabelNameLimit + 1);
      // A missing abbreviation terminator drops the name as well, so the whole record counts as
      // bad.
      if (abbreviation)
        decoded.abbreviation = std::move(*abbreviation);
      else
        name.reset();
    }
    if (!name) {
      // One bad record discards every row already decoded, so nothing is taken from the file.
      result.rows.clear();
      result.error = msg::kDataError;
      return result;
    }
    decoded.name = std::move(*name);
    result.rows.push_back(std::move(decoded));
  }
  // The fixed last row always comes from the message text, whatever the file holds there. A posts
  // file keeps its last row as read.
  if (list == LabelListKind::kLevels) {
    result.rows.back() = RowFromLabel(list, LoadMessage(msg::kFictitiousLevel));
  } else if (list == LabelListKind::kTypes) {
    result.rows.back() = RowFromLabel(list, LoadMessage(msg::kFirstToPlaceType));
  }
  return result;
}

}  // namespace zekodis
