// Painting of the data window: the title strip's drawn areas (0 and 4), the field labels with
// the current one highlighted, the cells of the element list, the floating cursor cell and the
// owner-drawn field buttons.
#include <windows.h>

#include <algorithm>

#include "datawin/cell_size.h"
#include "datawin/cell_text.h"
#include "datawin/element_colour.h"
#include "datawin/field_button_text.h"
#include "datawin/win/data_window.h"
#include "datawin/win/window_sorting.h"
#include "shell/messages.h"
#include "shell/win/program_state.h"
#include "shell/win/shared_gdi.h"

namespace zekodis::win {
namespace {

constexpr size_t kSelectionByte = 168;  // the selection bits of subjects and teachers

RECT ToRect(const DataRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

void DrawLine(HDC dc, const std::string& text, RECT r, UINT format) {
  DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r,
            format | DT_SINGLELINE | DT_NOPREFIX);
}

// While a selection is shown, its elements are marked like the cursor.
bool IsShownSelected(int kind, int record, const DataViewState& state) {
  if (state.selectionCount <= 0) return false;
  return (RecordView(Document().RecordAt(kind, record)).bytes()[kSelectionByte] & 1) != 0;
}

}  // namespace

int DataWindow::ElementSlot(int record) const {
  uint8_t colouring = Settings().ListColouring(state_.kind);
  return ElementColourSlot(Document(), state_.kind, record, ColouringModeOf(colouring));
}

bool DataWindow::ElementColour(int record, COLORREF& colour) const {
  if (record < 0) return false;
  int slot = ElementSlot(record);
  if (slot < 0) return false;
  uint8_t colouring = Settings().ListColouring(state_.kind);
  uint32_t stored = Settings().BackgroundColour(ElementColourTable(colouring), slot);
  if (stored & 0xFF000000u) return false;  // the Windows default: no colour of its own
  colour = static_cast<COLORREF>(stored);
  return true;
}

RECT DataWindow::CellRectOfPosition(int position) const {
  const ListGeometry& g = state_.geometry;
  DataRect r = g.CellRect(state_.firstColumn, g.ColumnOf(position), g.RowOf(position));
  return ToRect(r);
}

void DataWindow::InvalidatePosition(int position) {
  if (position < 0) return;
  RECT r = CellRectOfPosition(position);
  r.right = r.left + state_.geometry.cellWidth;
  InvalidateRect(list_, &r, TRUE);
}

std::vector<DataWindow::ShownCell> DataWindow::VisibleCells() const {
  TimetableDocument& doc = Document();
  const ListGeometry& g = state_.geometry;
  const int count = doc.Count(state_.kind);
  const bool names = NamesMode();
  std::vector<ShownCell> cells;
  for (int c = 0; c < g.columns; ++c) {
    for (int row = 0; row < g.rows; ++row) {
      int position = (state_.firstColumn + c) * g.rows + row;
      if (position >= count) return cells;
      ShownCell cell;
      cell.column = state_.firstColumn + c;
      cell.row = row;
      cell.position = position;
      cell.record = doc.RecordAtPosition(state_.kind, position);
      cell.text = ElementCellText(doc, state_.kind, cell.record, names);
      cells.push_back(std::move(cell));
    }
  }
  return cells;
}

std::string DataWindow::AreaZeroText() const {
  if (state_.Moving()) {
    return MoveTitleText(Document(), state_.kind, state_.moveSource, NamesMode());
  }
  return DataWindowTitle(state_.kind);
}

void DataWindow::PaintWindow(HDC dc) {
  TimetableDocument& doc = Document();
  HGDIOBJ old = SelectObject(dc, titleFont_);
  SetBkMode(dc, OPAQUE);

  // Area 0: the title, or the element being moved in the highlight colours.
  RECT area0 = ToRect(layout_.areas[0]);
  const int back = state_.Moving() ? COLOR_HIGHLIGHT : COLOR_WINDOW;
  FillRect(dc, &area0, GetSysColorBrush(back));
  SetTextColor(dc, GetSysColor(state_.Moving() ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(back));
  DrawLine(dc, AreaZeroText(), area0, DT_LEFT | DT_VCENTER);

  // Area 4 of the subjects window: the subject's occurrences in the distribution.
  if (state_.kind == kSubjects && !layout_.areas[4].IsEmpty()) {
    RECT area4 = ToRect(layout_.areas[4]);
    FillRect(dc, &area4, GetSysColorBrush(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    DrawLine(dc, NarText(doc, state_.currentRecord), area4, DT_LEFT | DT_TOP);
  }

  // Field labels, the current field's in the highlight colours.
  SelectObject(dc, labelFont_);
  for (size_t i = 0; i < fields_.size(); ++i) {
    const FieldControlPlace& f = fields_[i];
    RECT r = ToRect(f.place.label);
    bool current = static_cast<int>(i) == state_.currentField;
    int back = current ? COLOR_HIGHLIGHT : COLOR_WINDOW;
    FillRect(dc, &r, GetSysColorBrush(back));
    SetTextColor(dc, GetSysColor(current ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(back));
    DrawLine(dc, std::string(LoadMessage(f.spec.labelMessage)), r, DT_LEFT | DT_VCENTER);
  }
  SelectObject(dc, old);
}

void DataWindow::PaintList(HDC dc, const RECT& update) {
  TimetableDocument& doc = Document();
  const int kind = state_.kind;
  RecomputeColourGroupsIfDue(kind);
  const ListGeometry& g = state_.geometry;
  RECT client;
  GetClientRect(list_, &client);
  FillRect(dc, &update, GetSysColorBrush(COLOR_WINDOW));
  HGDIOBJ old = SelectObject(dc, dataFont_);
  SetBkMode(dc, TRANSPARENT);
  const int count = doc.Count(kind);
  for (const ShownCell& shown : VisibleCells()) {
    DataRect cell = g.CellRect(state_.firstColumn, shown.column, shown.row);
    RECT r = ToRect(cell);
    RECT ignored;
    if (!IntersectRect(&ignored, &r, &update)) continue;
    bool marked =
        shown.record == state_.currentRecord || IsShownSelected(kind, shown.record, state_);
    COLORREF colour;
    if (marked) {
      FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
      SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else if (ElementColour(shown.record, colour)) {
      FillRect(dc, &r, SolidColourBrush(colour));
      SetTextColor(dc, RGB(0, 0, 0));
    } else {
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    }
    CellSplit split = SplitCell(cell, g.cellWidth, metrics_.W, shown.text.LevelBlank());
    DrawLine(dc, shown.text.main, ToRect(split.main), DT_LEFT | DT_VCENTER);
    if (!split.singleLine && !split.level.IsEmpty()) {
      DrawLine(dc, shown.text.level, ToRect(split.level), DT_LEFT | DT_VCENTER);
    }
  }
  if (GetFocus() == list_) {
    if (count == 0) {
      DataRect first = g.CellRect(state_.firstColumn, state_.firstColumn, 0);
      RECT r = ToRect(first);
      DrawFocusRect(dc, &r);
    } else if (state_.currentPosition >= 0 &&
               g.ColumnVisible(state_.firstColumn, g.ColumnOf(state_.currentPosition))) {
      RECT r = CellRectOfPosition(state_.currentPosition);
      DrawFocusRect(dc, &r);
    }
  }
  SelectObject(dc, old);
}

// The floating cell that follows the mouse while an element is dragged.
void DataWindow::PaintCursorCell(HWND cell, HDC dc) {
  RECT r;
  GetClientRect(cell, &r);
  FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
  if (state_.moveSource < 0) return;
  HGDIOBJ old = SelectObject(dc, dataFont_);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  CellText text = ElementCellText(Document(), state_.kind, state_.moveSource, NamesMode());
  DataRect cellRect{r.left, r.top, r.right, r.bottom};
  CellSplit split = SplitCell(cellRect, state_.geometry.cellWidth, metrics_.W, text.LevelBlank());
  DrawLine(dc, text.main, ToRect(split.main), DT_LEFT | DT_VCENTER);
  if (!split.singleLine && !split.level.IsEmpty()) {
    DrawLine(dc, text.level, ToRect(split.level), DT_LEFT | DT_VCENTER);
  }
  SelectObject(dc, old);
}

void DataWindow::DrawFieldButton(const DRAWITEMSTRUCT& item) {
  if (item.CtlType != ODT_BUTTON) return;
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  bool disabled = (item.itemState & ODS_DISABLED) != 0;
  COLORREF colour;
  bool coloured = !disabled && ElementColour(state_.currentRecord, colour);
  if (coloured) {
    FillRect(dc, &r, SolidColourBrush(colour));
    SetTextColor(dc, RGB(0, 0, 0));
  } else {
    FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
  }
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ old = SelectObject(dc, dataFont_);
  std::string text = FieldButtonText(Document(), state_.kind, state_.currentRecord,
                                     static_cast<int>(item.CtlID));
  DrawLine(dc, text, r, DT_CENTER | DT_VCENTER);
  if (item.itemState & ODS_FOCUS) {
    RECT focus = r;
    InflateRect(&focus, -2, -2);
    DrawFocusRect(dc, &focus);
  }
  SelectObject(dc, old);
}

}  // namespace zekodis::win
