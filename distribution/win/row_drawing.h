#pragma once
// Drawing of the distribution window's rows as they are shown: functions of a device context,
// the row's rectangle, the row (its texts and colours already worked out) and the style of its
// list. The screen's owner drawing calls them for each row a list asks for; the texts come from
// distribution/pane_row_texts, which the pane printouts print too.
#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zekodis::win {

// How the rows of one list are drawn: its pane and sizes, and where its cursor is.
struct RowStyle {
  int pane = 0;  // kPaneSubjects ... (the department list: unused)
  int cw = 8;
  int cellUnit = 0;
  int firstColumn = 0;        // the first cell shown
  int visibleColumns = 0;     // how many cells are shown
  int cursorColumn = -1;      // the cursor cell of this row; -1 when it is not the cursor row
  bool focused = false;       // the list has the focus: the cursor cell is drawn selected
  COLORREF cursorColour = 0;  // the focused cursor beyond the row's last cell
  bool greyed = false;        // the list is disabled while an occurrence moves
};

// An item of the department list: label, hours and surplus (the last item: the totals).
struct DepartmentRow {
  std::string label;
  std::string hours;
  std::string surplus;
  std::optional<COLORREF> colour;  // the department's, behind the label
  bool selected = false;
  bool greyed = false;         // while an occurrence moves
  bool surplusMarked = false;  // a surplus to highlight
};

// The left part of a pane's row: its text, its first figure and its second figure (none when
// empty), up to the divider.
struct RowLeftPart {
  std::string label;
  std::string first;
  std::string second;
  std::optional<COLORREF> colour;  // behind the text
  bool secondMarked = false;       // a surplus to highlight
  bool labelRight = false;         // the text at the right (total rows)
};

// A cell as shown: its texts left to right, the first one over `firstUnits` of the cell's
// `units` and the others one unit each; the cell's colours.
struct ShownCell {
  std::vector<std::string> texts;
  int units = 3;
  int firstUnits = 1;
  std::optional<COLORREF> colour;
  bool greyed = false;       // no unassigned occurrence left
  bool highlighted = false;  // in the highlighted department
};

// A department heading (split: its first ten characters, the note mark, the rest) or a heading
// over the whole width.
struct HeadingRow {
  std::string text;
  bool split = false;
  bool noted = false;
  COLORREF colour = 0;
};

// A level, teacher or subject row: its left part and its cells from the first one shown.
struct CellRow {
  RowLeftPart left;
  int cellCount = 0;  // every cell of the row, shown or not
  std::vector<ShownCell> shown;
};

// A total row: its left part and the caption over the cells.
struct TotalRow {
  RowLeftPart left;
  std::string caption;
};

using PaneRow = std::variant<HeadingRow, CellRow, TotalRow>;

void DrawDepartmentRow(HDC dc, const RECT& r, const DepartmentRow& row, const RowStyle& style);
void DrawHeadingRow(HDC dc, const RECT& r, const HeadingRow& row, const RowStyle& style);
void DrawCellRow(HDC dc, const RECT& r, const CellRow& row, const RowStyle& style);
void DrawTotalRow(HDC dc, const RECT& r, const TotalRow& row, const RowStyle& style);
void DrawPaneRow(HDC dc, const RECT& r, const PaneRow& row, const RowStyle& style);

// A caption box in the button face colours (the department list's caption).
void DrawCaption(HDC dc, const RECT& r, std::string_view text);

}  // namespace zekodis::win
