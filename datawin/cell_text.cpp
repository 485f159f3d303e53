/*
 * Builds the text of an element-list cell and splits the cell between the main text and the level.
 * In names mode the text is the name field at record offset 5 plus the record's level field;
 * otherwise both come from the short label, with the abbreviation first and the five level
 * characters after it. SplitCell splits only when that level is not blank.
 */
#include "datawin/cell_text.h"

#include <algorithm>

#include "database/timetable_document.h"

namespace zekodis {

bool CellText::LevelBlank() const {
  // An empty level also counts as blank, because find_first_not_of gives npos on an empty string.
  return level.find_first_not_of(' ') == std::string::npos;
}

CellText ElementCellText(const TimetableDocument& doc, int kind, int record, bool namesMode) {
  CellText t;
  if (namesMode) {
    t.main = TrimmedText(doc.RecordAt(kind, record) + 5, kNameWidth);
    t.level = doc.LevelField(kind, record);
  } else {
    const std::string label = doc.ShortLabel(kind, record);
    t.main = TrimmedText(reinterpret_cast<const uint8_t*>(label.data()), kAbbreviationWidth);
    t.level = label.substr(kAbbreviationWidth, 5);
  }
  return t;
}

std::string ElementListText(const TimetableDocument& doc, int kind, int record, bool namesMode) {
  const CellText t = ElementCellText(doc, kind, record, namesMode);
  if (t.LevelBlank()) return t.main;
  return t.main + " " + t.level;
}

CellSplit SplitCell(const DataRect& cell, int cellWidth, int W, bool levelBlank) {
  CellSplit split;
  if (levelBlank) {
    split.singleLine = true;
    split.main = cell;
    return split;
  }
  // Works in half-character units. With W = 8 (h = 4) and cellWidth 100, w = 100 - 48 = 52, which
  // is over 44 and becomes 48; 48 is not over 48, so it stays. The level then runs from 4 pixels
  // after the main text to 4 pixels before the right edge.
  const int h = W / 2;
  int w = cellWidth - 12 * h;
  if (w < 10 * h) w = std::min(10 * h, cellWidth - h);
  if (w > 11 * h) {
    w -= h;
    if (w > 12 * h) w -= h;
  }
  split.main = {cell.left, cell.top, cell.left + w, cell.bottom};
  const DataRect level{cell.left + w + h, cell.top, cell.right - h, cell.bottom};
  // In a cell too narrow for it, the level rectangle is empty and left undrawn.
  if (!level.IsEmpty()) split.level = level;
  return split;
}

}  // namespace zekodis
