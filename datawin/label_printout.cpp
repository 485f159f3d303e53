/*
 * Prints a levels, types or posts list one line per row, with cell positions counted in
 * characters. It also picks the title message for each list.
 */
#include "datawin/label_printout.h"

#include <algorithm>

#include "shell/messages.h"

namespace zekodis {
namespace {

constexpr int kNumberEnd = 2;
constexpr int kAbbreviationColumn = 4;
constexpr int kLevelNameColumn = 10;
constexpr int kTypeNameColumn = 4;

}  // namespace

int LabelPrintTitle(LabelListKind list) {
  switch (list) {
    case LabelListKind::kLevels:
      return msg::kPrintLevelsTitle;
    case LabelListKind::kTypes:
      return msg::kPrintTypesTitle;
    case LabelListKind::kPosts:
      break;
  }
  return msg::kPrintPostsTitle;
}

bool PrintLabelLines(PrintLayout& layout, LabelListKind list, const std::vector<LabelRow>& rows,
                     const std::string& letters) {
  // The name cell ends at least at column 11 even when a line is narrower. Example: charsPerLine 8
  // gives end 11, so the cell from column 10 is never empty or reversed.
  const int end = std::max(layout.charsPerLine(), kLevelNameColumn + 1);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    // The line is advanced before each row; a false result from the layout stops the printout at
    // once.
    if (!layout.AdvanceLine(1)) return false;
    if (list == LabelListKind::kTypes) {
      // A type with no letter in letters prints a blank before the ":".
      const char letter = row < static_cast<int>(letters.size()) ? letters[row] : ' ';
      layout.PrintCell(std::string(1, letter) + ":", 0, kTypeNameColumn);
      layout.PrintCell(rows[row].name, kTypeNameColumn, end);
    } else {
      // The code number is 1-based and right-aligned in columns 0..2.
      layout.PrintCell(std::to_string(row + 1), 0, kNumberEnd, kDrawRight);
      layout.PrintCell(rows[row].abbreviation, kAbbreviationColumn, kLevelNameColumn);
      layout.PrintCell(rows[row].name, kLevelNameColumn, end);
    }
  }
  return true;
}

}  // namespace zekodis
