#pragma once
// What a cell of the element list shows and how the cell is split between the main text and
// the level text.
#include <string>

#include "datawin/list_geometry.h"

namespace zekodis {

class TimetableDocument;

struct CellText {
  std::string main;   // the abbreviation, or in names mode the name (trailing blanks removed)
  std::string level;  // the five-character level field ("1E-BA" with a second level)
  bool LevelBlank() const;
};

CellText ElementCellText(const TimetableDocument& doc, int kind, int record, bool namesMode);
// main and level as one line (the list text of an element, as the move title shows it).
std::string ElementListText(const TimetableDocument& doc, int kind, int record, bool namesMode);

struct CellSplit {
  bool singleLine = false;  // blank level: the main text alone, vertically centred
  DataRect main;
  DataRect level;  // empty when the level text is not drawn
};

// cell: the cell's drawn rectangle; cellWidth: the list's cell width; W: the data font's
// average character width.
CellSplit SplitCell(const DataRect& cell, int cellWidth, int W, bool levelBlank);

}  // namespace zekodis
