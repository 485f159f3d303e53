/*
 * Draws the elements of one kind as a grid of cells filled column by column, and turns keys,
 * clicks, the wheel and the scroll bar into moves of a ListCursorState that the control shares
 * with its host rather than owns. Each cursor move goes through a zekodis function that returns a
 * CursorRefresh. ApplyCursorRefresh turns that into a redrawn scroll bar or invalidated cells
 * before telling the host. The host decides what is marked, greyed, toggled or valued, and may
 * refuse a drag. Dragging shows a child floating cell that follows the pointer under mouse capture
 * while a timer scrolls at the edges; EndDrag hands the drop position, or -1, back to the host.
 */
#include "datawin/win/element_list_control.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>

#include "datawin/cell_size.h"
#include "datawin/element_colour.h"
#include "datawin/win/find_dialog.h"
#include "datawin/win/sort_dialog.h"
#include "datawin/win/window_sorting.h"
#include "shell/win/program_state.h"
#include "shell/win/scroll_target.h"
#include "shell/win/shared_gdi.h"
#include "shell/win/window_classes.h"

namespace zekodis::win {
namespace {

// Timer id, only compared in WM_TIMER; kEdgeCheckMs is how often EdgeCheck runs while dragging,
// kEdgeScrollMs the least time between two edge scrolls.
constexpr UINT_PTR kEdgeTimer = 3;  // re-checks the edge bands while an element is dragged
constexpr UINT kEdgeCheckMs = 50;
constexpr DWORD kEdgeScrollMs = 200;

// A value that differs from what the document holds: black on yellow, whether or not its cell
// is marked.
constexpr COLORREF kChangedValueBackground = RGB(255, 255, 0);

RECT ToRect(const DataRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

// DT_NOPREFIX keeps an ampersand in an element's text from turning into an underlined letter.
void DrawLine(HDC dc, const std::string& text, RECT r) {
  DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// An element's texts in a cell: the main text, and the level on a line of its own when the
// cell is tall enough.
void DrawCellText(HDC dc, const DataRect& cell, int cellWidth, int W, const CellText& text) {
  // SplitCell decides from the cell's height whether the level gets its own line; a single-line
  // cell shows only the main text.
  CellSplit split = SplitCell(cell, cellWidth, W, text.LevelBlank());
  DrawLine(dc, text.main, ToRect(split.main));
  if (!split.singleLine && !split.level.IsEmpty()) DrawLine(dc, text.level, ToRect(split.level));
}

// GetKeyState gives the key's state as of the message being handled, which is what keys and clicks
// are judged by.
bool KeyDown(int key) {
  return (GetKeyState(key) & 0x8000) != 0;
}

// Reads the button as it is now and honours swapped buttons, so the edge timer stops scrolling as
// soon as the user lets go, even before the button-up message is handled.
bool PrimaryButtonHeld() {
  int button = GetSystemMetrics(SM_SWAPBUTTON) ? VK_RBUTTON : VK_LBUTTON;
  return (GetAsyncKeyState(button) & 0x8000) != 0;
}

// Maps the eight navigation keys to ListKey; any other key returns false and OnKey passes it to
// the host's OnListKey.
bool ListKeyOf(WPARAM key, ListKey& out) {
  switch (key) {
    case VK_UP:
      out = ListKey::kUp;
      return true;
    case VK_DOWN:
      out = ListKey::kDown;
      return true;
    case VK_LEFT:
      out = ListKey::kLeft;
      return true;
    case VK_RIGHT:
      out = ListKey::kRight;
      return true;
    case VK_PRIOR:
      out = ListKey::kPageUp;
      return true;
    case VK_NEXT:
      out = ListKey::kPageDown;
      return true;
    case VK_HOME:
      out = ListKey::kHome;
      return true;
    case VK_END:
      out = ListKey::kEnd;
      return true;
  }
  return false;
}

ElementListControl* ListOf(HWND window) {
  return ElementListControl::ObjectOf(window, kDataListClass);
}

}  // namespace

// Each size is at least 1, so cell widths and thresholds built from them never use zero: U and F
// come from the fixed font, W and H from the data font.
DataMetrics SharedFontMetrics() {
  const SharedGdiObjects& gdi = Program().gdi;
  DataMetrics m;
  m.U = std::max<int>(1, gdi.fixedChar.cx);
  m.F = std::max<int>(1, gdi.fixedChar.cy);
  m.W = std::max<int>(1, gdi.dataChar.cx);
  m.H = std::max<int>(1, gdi.dataChar.cy);
  return m;
}

HFONT DataFontOrStock() {
  HFONT font = Program().gdi.dataFont;
  return font != nullptr ? font : static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
}

// Uses the kind's current colouring setting; a negative slot means no colour of its own, as
// ElementBackground treats it.
int ElementColourSlotOf(int kind, int record) {
  uint8_t colouring = Settings().ListColouring(kind);
  return ElementColourSlot(Document(), kind, record, ColouringModeOf(colouring));
}

// Writes colour only when it returns true: no record, no slot, or a stored value with any of its
// top eight bits set all leave the window's default background.
bool ElementBackground(int kind, int record, COLORREF& colour) {
  if (record < 0) return false;
  int slot = ElementColourSlotOf(kind, record);
  if (slot < 0) return false;
  uint8_t colouring = Settings().ListColouring(kind);
  uint32_t stored = Settings().BackgroundColour(ElementColourTable(colouring), slot);
  if (stored & 0xFF000000u) return false;  // the Windows default: no colour of its own
  colour = static_cast<COLORREF>(stored);
  return true;
}

// Window procedure of the floating cell: the cell paints through the list that is its parent,
// using the list's font and dragged record.
LRESULT CALLBACK FloatingCellProc(HWND cell, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(cell, &ps);
    if (ElementListControl* list = ListOf(GetParent(cell))) list->PaintFloatingCell(cell, dc);
    EndPaint(cell, &ps);
    return 0;
  }
  if (message == WM_NCHITTEST) return HTTRANSPARENT;  // the list gets the mouse under it
  return DefWindowProcA(cell, message, wParam, lParam);
}

// Keeps references to the cursor state and the host, so both must outlive the control.
ElementListControl::ElementListControl(ListCursorState& cursor, ElementListHost& host,
                                       int cellSizePair)
    : cursor_(cursor), host_(host), cellSizePair_(cellSizePair) {}

// The new object is handed to the window, and the pointer returned is looked up again from the
// created window; the id becomes the child's control id.
ElementListControl* ElementListControl::Create(HWND parent, int id, DWORD style,
                                               ListCursorState& cursor, ElementListHost& host,
                                               int cellSizePair) {
  HWND list = WindowImpl::Create(std::make_unique<ElementListControl>(cursor, host, cellSizePair),
                                 {kDataListClass,
                                  WS_CHILD | style,
                                  parent,
                                  "",
                                  0,
                                  {0, 0, 0, 0},
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id))});
  return ListOf(list);
}

// The placeholder's screen rectangle, mapped to dialog coordinates, gives the list's place. The
// list goes right after it in z order, so the tab order is kept, and then the placeholder is
// destroyed. Its id is set to 0 first, so the new list with the same id is the only child
// GetDlgItem finds by it.
ElementListControl* ElementListControl::ReplacePlaceholder(HWND dialog, int id,
                                                           ListCursorState& cursor,
                                                           ElementListHost& host,
                                                           int cellSizePair) {
  HWND placeholder = GetDlgItem(dialog, id);
  RECT r;
  GetWindowRect(placeholder, &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  const DataMetrics metrics = SharedFontMetrics();
  // The stored cell size is checked against the current font before ApplyCellSize reads it, and
  // the colour groups are brought up to date before the first paint.
  ValidateCellSize(Document(), cellSizePair, metrics.W, metrics.H);
  RecomputeColourGroupsIfDue(cursor.kind);
  SetWindowLongPtrA(placeholder, GWLP_ID, 0);
  ElementListControl* list = Create(dialog, id, WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_TABSTOP,
                                    cursor, host, cellSizePair);
  SetWindowPos(list->Window(), placeholder, r.left, r.top, r.right - r.left, r.bottom - r.top, 0);
  DestroyWindow(placeholder);
  // The geometry needs the client size, which is zero until SetWindowPos above has placed the
  // list.
  list->ApplyCellSize();
  return list;
}

// The floating cell is created hidden and of zero size; StartDrag shows and places it, and
// ApplyCellSize gives it its size.
bool ElementListControl::OnCreate() {
  metrics_ = SharedFontMetrics();
  font_ = DataFontOrStock();
  floatingCell_ = CreateWindowExA(0, kDataCellClass, "", WS_CHILD | WS_BORDER, 0, 0, 0, 0, Window(),
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kDwCursorCellId)),
                                  GetModuleHandleA(nullptr), nullptr);
  return true;
}

bool ElementListControl::NamesMode() const {
  return StoredCellSize(Document(), cellSizePair_).names;
}

LRESULT ElementListControl::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Meaningful only for the mouse messages below; for other messages the value is unused.
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_CREATE:
      return OnCreate() ? 0 : -1;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_PRINTCLIENT: {
      RECT client;
      GetClientRect(Window(), &client);
      Paint(reinterpret_cast<HDC>(wParam), client);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;  // Paint fills what it paints
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      OnFocusChange();
      return 0;
    case WM_GETDLGCODE:
      // Arrows and characters reach OnKey and OnChar instead of being taken by dialog navigation
      // when the list sits in a dialog.
      return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_KEYDOWN:
      OnKey(wParam);
      return 0;
    case WM_CHAR:
      // Control characters (codes below 32) and Ctrl combinations are not used for type-ahead.
      if (wParam >= 32 && !KeyDown(VK_CONTROL)) OnChar(static_cast<char>(wParam));
      return 0;
    case WM_LBUTTONDOWN:
      OnLeftButton(point, wParam, false);
      return 0;
    case WM_LBUTTONDBLCLK:
      OnLeftButton(point, wParam, true);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(point, wParam);
      return 0;
    case WM_LBUTTONUP:
      OnLeftButtonUp(point);
      return 0;
    case WM_CAPTURECHANGED:
      // If another window takes the mouse capture, the drag ends without a drop. EndDrag clears
      // dragging before it releases capture, so its own release does not come back through here.
      if (drag_.dragging && reinterpret_cast<HWND>(lParam) != Window()) EndDrag(false, {});
      return 0;
    case WM_RBUTTONDOWN:
      OnRightButton(point, wParam);
      return 0;
    case WM_MOUSEWHEEL:
      OnWheelMessage(message, wParam, lParam);
      return 0;
    case WM_HSCROLL:
      OnScroll(LOWORD(wParam));
      return 0;
    case WM_TIMER:
      if (wParam == kEdgeTimer) EdgeCheck();
      return 0;
  }
  return Default(message, wParam, lParam);
}

// --- Painting ---

RECT ElementListControl::CellRectOfPosition(int position) const {
  const ListGeometry& g = cursor_.geometry;
  return ToRect(g.CellRect(cursor_.firstColumn, g.ColumnOf(position), g.RowOf(position)));
}

// The right part of a cell kept for the host's value column, ListValueChars characters wide but
// never starting left of the cell: with 6 characters and W=8 it is the last 48 pixels.
RECT ElementListControl::ValueRectOfPosition(int position) const {
  RECT r = CellRectOfPosition(position);
  r.left = std::max(r.left, r.right - host_.ListValueChars() * metrics_.W);
  return r;
}

// The value column of a cell: the value right-aligned before the extra number's place (the
// extra number's width plus a blank), on the highlight colour when the host says so.
void ElementListControl::PaintValue(HDC dc, const RECT& cell, int record) {
  const ListValueCell value = host_.ListValue(record);
  RECT r = cell;
  r.left = std::max(cell.left, cell.right - host_.ListValueChars() * metrics_.W);
  RECT extra = r;
  // The extra number takes the right end of the column, and the value ends one blank before it.
  // For example, with W=8, right=200 and extra "12", the extra starts at 184 and the value ends at
  // 176.
  if (!value.extra.empty()) {
    extra.left = r.right - (static_cast<int>(value.extra.size())) * metrics_.W;
    r.right = extra.left - metrics_.W;
  }
  // The value's rectangle is its length plus one character wide, so the yellow highlight covers
  // only the text and a blank, not the whole column.
  r.left = std::max(r.left, r.right - static_cast<int>(value.value.size() + 1) * metrics_.W);
  const COLORREF text = GetTextColor(dc);
  if (value.highlighted) {
    FillRect(dc, &r, SolidColourBrush(kChangedValueBackground));
    SetTextColor(dc, RGB(0, 0, 0));
  }
  DrawTextA(dc, value.value.data(), static_cast<int>(value.value.size()), &r,
            DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  // The text colour is restored before the extra is drawn, so only the value itself is black on
  // yellow.
  SetTextColor(dc, text);
  DrawTextA(dc, value.extra.data(), static_cast<int>(value.extra.size()), &extra,
            DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void ElementListControl::InvalidatePosition(int position) {
  // A negative position means no cursor cell, so nothing is invalidated.
  if (position < 0) return;
  RECT r = CellRectOfPosition(position);
  r.right = r.left + cursor_.geometry.cellWidth;
  InvalidateRect(Window(), &r, TRUE);
}

// Positions run column by column: position = (firstColumn + c) * rows + row. With 5 rows and
// firstColumn 2, the first visible cell is position 10. The loop returns at the first position
// past the kind's count, so the last column may be partly filled.
std::vector<ElementListControl::ShownCell> ElementListControl::VisibleCells() const {
  TimetableDocument& doc = Document();
  const ListGeometry& g = cursor_.geometry;
  const int count = doc.Count(kind());
  const bool names = NamesMode();
  std::vector<ShownCell> cells;
  for (int c = 0; c < g.columns; ++c) {
    for (int row = 0; row < g.rows; ++row) {
      int position = (cursor_.firstColumn + c) * g.rows + row;
      if (position >= count) return cells;
      ShownCell cell;
      cell.column = cursor_.firstColumn + c;
      cell.row = row;
      cell.position = position;
      cell.record = doc.RecordAtPosition(kind(), position);
      cell.text = ElementCellText(doc, kind(), cell.record, names);
      cells.push_back(std::move(cell));
    }
  }
  return cells;
}

void ElementListControl::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Window(), &ps);
  Paint(dc, ps.rcPaint);
  EndPaint(Window(), &ps);
  // A repaint during a drag, such as after an edge scroll, checks the edges again at once instead
  // of waiting for the next timer tick.
  if (drag_.dragging) EdgeCheck();
}

// A marked element (the cursor's, or one the host marks) takes the highlight colours, another
// its element colour when it has one; a greyed element's text is grey.
void ElementListControl::Paint(HDC dc, const RECT& update) {
  const int k = kind();
  // Colour groups must be current before ElementBackground reads the slots for each cell.
  RecomputeColourGroupsIfDue(k);
  const ListGeometry& g = cursor_.geometry;
  // The whole update area is filled here because WM_ERASEBKGND does nothing; cells that don't meet
  // the area are skipped below.
  FillRect(dc, &update, GetSysColorBrush(COLOR_WINDOW));
  HGDIOBJ old = SelectObject(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  for (const ShownCell& shown : VisibleCells()) {
    DataRect cell = g.CellRect(cursor_.firstColumn, shown.column, shown.row);
    RECT r = ToRect(cell);
    RECT ignored;
    if (!IntersectRect(&ignored, &r, &update)) continue;
    // The cursor's cell counts as marked only when the host says the cursor is shown marked; other
    // records are marked only by ListMarked.
    bool marked = (shown.record == cursor_.currentRecord && host_.ListCursorMarked()) ||
                  host_.ListMarked(shown.record);
    COLORREF colour;
    if (marked) {
      FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
      SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    } else if (ElementBackground(k, shown.record, colour)) {
      FillRect(dc, &r, SolidColourBrush(colour));
      SetTextColor(dc, RGB(0, 0, 0));
    } else {
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    }
    // Grey text overrides the colour chosen above, including the highlight text of a marked cell.
    if (host_.ListGreyed(shown.record)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    // With a value column, the element's text is drawn in the cell narrowed by the column's width,
    // and the value in the right part.
    if (const int valueWidth = host_.ListValueChars() * metrics_.W; valueWidth > 0) {
      DataRect text = cell;
      text.right = std::max(text.left, text.right - valueWidth);
      DrawCellText(dc, text, g.cellWidth - valueWidth, metrics_.W, shown.text);
      PaintValue(dc, r, shown.record);
    } else {
      DrawCellText(dc, cell, g.cellWidth, metrics_.W, shown.text);
    }
  }
  // The focus rectangle is drawn only while the list has the focus. An empty kind shows it on the
  // first visible column's top cell; otherwise it is drawn on the cursor's cell, only when that
  // column is in view.
  if (GetFocus() == Window()) {
    if (Document().Count(k) == 0) {
      RECT r = ToRect(g.CellRect(cursor_.firstColumn, cursor_.firstColumn, 0));
      DrawFocusRect(dc, &r);
    } else if (cursor_.currentPosition >= 0 &&
               g.ColumnVisible(cursor_.firstColumn, g.ColumnOf(cursor_.currentPosition))) {
      RECT r = CellRectOfPosition(cursor_.currentPosition);
      DrawFocusRect(dc, &r);
    }
  }
  SelectObject(dc, old);
}

// Once a drag has ended, drag_.record is -1 and only the highlight fill is drawn.
void ElementListControl::PaintFloatingCell(HWND cell, HDC dc) {
  RECT r;
  GetClientRect(cell, &r);
  FillRect(dc, &r, GetSysColorBrush(COLOR_HIGHLIGHT));
  if (drag_.record < 0) return;
  HGDIOBJ old = SelectObject(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  CellText text = ElementCellText(Document(), kind(), drag_.record, NamesMode());
  DrawCellText(dc, {r.left, r.top, r.right, r.bottom}, cursor_.geometry.cellWidth, metrics_.W,
               text);
  SelectObject(dc, old);
}

// The focus rectangle sits in the cursor's cell, or in the first cell when the kind is empty, so
// gaining or losing focus repaints there.
void ElementListControl::OnFocusChange() {
  InvalidatePosition(cursor_.currentPosition);
  if (Document().Count(kind()) == 0) InvalidateRect(Window(), nullptr, TRUE);
}

// --- Geometry, cursor and scrolling ---

void ElementListControl::ApplyCellSize() {
  // Recomputes the grid from the client size and the stored cell size, then lets the cursor logic
  // keep the cursor in view. The scroll bar is set again if that refresh scrolled, because the
  // first column changed after the new range was set.
  RECT r;
  GetClientRect(Window(), &r);
  CellSize size = StoredCellSize(Document(), cellSizePair_);
  // A host's value column widens every cell.
  const int width = std::max(1, size.width) + host_.ListValueChars() * metrics_.W;
  ListGeometry g = ComputeListGeometry(r.right, r.bottom, width, std::max(1, size.height),
                                       metrics_.W, Document().Count(kind()));
  SetListGeometry(cursor_, g);
  UpdateScrollBar();
  CursorRefresh refresh = RefreshAfterCursorMove(cursor_, Document());
  if (refresh.scrolled) UpdateScrollBar();
  // The floating cell is resized only when no drag is under way, so a shown cell keeps its size;
  // it is half a character narrower than the stored cell width.
  if (floatingCell_ != nullptr && !drag_.dragging) {
    MoveWindow(floatingCell_, 0, 0, std::max(1, size.width - metrics_.W / 2), size.height, FALSE);
  }
  InvalidateRect(Window(), nullptr, TRUE);
}

bool ElementListControl::ChangeCellSize(int command) {
  // False when ApplySizeCommand rejects the command; the grid is then left as it was.
  if (!ApplySizeCommand(Document(), cellSizePair_, command, metrics_.W, metrics_.H)) return false;
  ApplyCellSize();
  return true;
}

bool ElementListControl::ToggleNames() {
  // Returns the new names flag; only a repaint follows, and the geometry is not recomputed.
  bool names = ToggleNamesFlag(Document(), cellSizePair_);
  InvalidateRect(Window(), nullptr, TRUE);
  return names;
}

void ElementListControl::UpdateScrollBar() {
  // The range runs from column 0 to scrollMax with a page of 0, so the thumb position is the first
  // visible column itself.
  SCROLLINFO si{sizeof si};
  si.fMask = SIF_RANGE | SIF_POS | SIF_PAGE;
  si.nMin = 0;
  si.nMax = cursor_.geometry.scrollMax;
  si.nPage = 0;
  si.nPos = cursor_.firstColumn;
  SetScrollInfo(Window(), SB_HORZ, &si, TRUE);
}

// A scroll repaints the whole list. Otherwise only the old and new cursor cells are invalidated,
// and a row below 0 means there is no such cell. The host is told in either case.
void ElementListControl::ApplyCursorRefresh(const CursorRefresh& refresh) {
  if (refresh.scrolled) {
    UpdateScrollBar();
    InvalidateRect(Window(), nullptr, TRUE);
  } else {
    for (const GridCell& cell : {refresh.oldCell, refresh.newCell}) {
      if (cell.row < 0) continue;
      DataRect r = cursor_.geometry.CellRect(cursor_.firstColumn, cell.column, cell.row);
      RECT rect{r.left, r.top, r.left + cursor_.geometry.cellWidth, r.bottom};
      InvalidateRect(Window(), &rect, TRUE);
    }
    // An empty table shows its focus rectangle in the first cell.
    if (cursor_.geometry.count == 0) InvalidateRect(Window(), nullptr, TRUE);
  }
  host_.OnListCursorMoved();
}

void ElementListControl::SetCursorToPosition(int position) {
  ApplyCursorRefresh(zekodis::SetCursorToPosition(cursor_, Document(), position));
}

void ElementListControl::SetCursorToRecord(int record) {
  ApplyCursorRefresh(zekodis::SetCursorToRecord(cursor_, Document(), record));
}

void ElementListControl::ScrollToColumn(int column) {
  // Clamps the column to the allowed range and returns early when nothing changes, so repeated
  // wheel or edge steps at an end cause no repaint.
  column = cursor_.geometry.ClampFirstColumn(column);
  if (column == cursor_.firstColumn) return;
  cursor_.firstColumn = column;
  UpdateScrollBar();
  InvalidateRect(Window(), nullptr, TRUE);
}

// Each full notch of 120 scrolls by the system's wheel lines, counted as columns, with 3 kept if
// the setting can't be read. The page setting means one screen of columns. A forward turn
// (positive delta) moves left: 240 with 3 lines goes back 6 columns. A delta under one notch is
// ignored.
void ElementListControl::Wheel(int delta) {
  int notches = delta / WHEEL_DELTA;
  if (notches == 0) return;
  UINT lines = 3;
  SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  if (lines == WHEEL_PAGESCROLL) lines = static_cast<UINT>(std::max(1, cursor_.geometry.columns));
  ScrollToColumn(cursor_.firstColumn - notches * static_cast<int>(lines));
}

// The wheel scrolls the list while it has the focus; otherwise the message goes on to the host.
void ElementListControl::OnWheelMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (GetFocus() == Window()) {
    Wheel(GET_WHEEL_DELTA_WPARAM(wParam));
  } else {
    Default(message, wParam, lParam);
  }
}

void ElementListControl::OnScroll(int code) {
  // Only the track position is read. HorizontalScrollTarget works out the column from the code, a
  // page of visible columns, the maximum and that position; false means there is nothing to do.
  SCROLLINFO si{sizeof si};
  si.fMask = SIF_TRACKPOS;
  GetScrollInfo(Window(), SB_HORZ, &si);
  int target = 0;
  if (!HorizontalScrollTarget(code, cursor_.firstColumn, std::max(1, cursor_.geometry.columns),
                              cursor_.geometry.scrollMax, si.nTrackPos, target)) {
    return;
  }
  ScrollToColumn(target);
}

bool ElementListControl::SortFromDialog(HWND owner) {
  // Only a dialog result of 1 counts as a sort. Then the kind's modified marks are set, the colour
  // groups are recomputed, and the cursor follows the same record to its new position.
  const int k = kind();
  if (ChooseSortKeys(k, owner) != 1) return false;
  Document().modified.set_word(Document().modified.word() | ModifiedFlags::KindMarks(k));
  RecomputeColourGroupsIfDue(k);
  SetCursorToRecord(cursor_.currentRecord);
  InvalidateRect(Window(), nullptr, TRUE);
  return true;
}

void ElementListControl::Find() {
  // FindElement is given the cursor's position; a negative result leaves the cursor where it is.
  int position = FindElement(GetParent(Window()), kind(), cursor_.currentPosition);
  if (position >= 0) SetCursorToPosition(position);
}

// --- Keys ---

void ElementListControl::OnKey(WPARAM key) {
  // The host's toggles are sent before the cursor moves. An explicit scroll comes after the move,
  // so it has the last word on the first column.
  ListKey listKey;
  if (!ListKeyOf(key, listKey)) {
    host_.OnListKey(key);
    return;
  }
  ListKeyInput in;
  in.position = cursor_.currentPosition;
  in.firstColumn = cursor_.firstColumn;
  in.shift = KeyDown(VK_SHIFT);
  in.ctrl = KeyDown(VK_CONTROL);
  ListKeyResult result = NavigateList(listKey, in, cursor_.geometry);
  if (!result.toggled.empty()) host_.OnListToggle(result.toggled);
  if (result.moved) SetCursorToPosition(result.position);
  if (result.scrollTo >= 0) ScrollToColumn(result.scrollTo);
}

void ElementListControl::OnChar(char ch) {
  // Type-ahead needs a cursor, and moves only when a different position matches.
  if (cursor_.currentPosition < 0) return;
  int found = TypeAheadPosition(Document(), kind(), cursor_.currentPosition, ch);
  if (found >= 0 && found != cursor_.currentPosition) SetCursorToPosition(found);
}

// --- Mouse ---

void ElementListControl::OnLeftButton(POINT point, WPARAM keys, bool doubleClick) {
  // The host hears of the press before the list takes the focus. A single press on a cell arms a
  // possible drag. If the host doesn't handle the click, Shift and Ctrl turn it into toggled
  // positions. The cursor moves after the toggles, and a double click is reported last, with the
  // cursor already on its cell.
  host_.OnListPress();
  SetFocus(Window());
  int position = cursor_.geometry.PositionAt(cursor_.firstColumn, point.x, point.y);
  drag_.pressed = !doubleClick && position >= 0;
  drag_.start = point;
  if (position < 0) return;
  int old = cursor_.currentPosition;
  if (!host_.OnListClick(old, position, keys)) {
    std::vector<int> toggled =
        ClickToggledPositions(old, position, (keys & MK_SHIFT) != 0, (keys & MK_CONTROL) != 0);
    if (!toggled.empty()) host_.OnListToggle(toggled);
  }
  if (position != old) SetCursorToPosition(position);
  if (doubleClick) host_.OnListDoubleClick(position);
}

void ElementListControl::OnMouseMove(POINT point, WPARAM keys) {
  // A drag starts once the pressed left button moves more than half a fixed character from the
  // press: with U=8 and F=16, that is 5 pixels across or 9 down. If the host refuses, dragging
  // stays false and the move is ignored.
  if (!drag_.dragging) {
    if (!drag_.pressed || !(keys & MK_LBUTTON)) return;
    int dx = std::abs(point.x - drag_.start.x);
    int dy = std::abs(point.y - drag_.start.y);
    if (dx <= metrics_.U / 2 && dy <= metrics_.F / 2) return;
    StartDrag();
    if (!drag_.dragging) return;
  }
  // The floating cell follows the mouse at the offset where the element was grabbed.
  POINT at{point.x - drag_.grab.x, point.y - drag_.grab.y};
  SetWindowPos(floatingCell_, HWND_TOP, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
  EdgeCheck();
}

void ElementListControl::StartDrag() {
  // Clearing pressed first means a refused drag isn't tried again on every move. Capture keeps
  // moves and the release coming to the list outside it, and the timer runs the edge check while
  // the mouse is still.
  drag_.pressed = false;
  int position = cursor_.geometry.PositionAt(cursor_.firstColumn, drag_.start.x, drag_.start.y);
  if (position < 0 || !host_.OnListDragStart(position)) return;
  drag_.record = Document().RecordAtPosition(kind(), position);
  RECT cell = CellRectOfPosition(position);
  drag_.grab = {drag_.start.x - cell.left, drag_.start.y - cell.top};
  drag_.dragging = true;
  drag_.lastScroll = GetTickCount();
  SetWindowPos(floatingCell_, HWND_TOP, cell.left, cell.top, cell.right - cell.left,
               cell.bottom - cell.top, SWP_SHOWWINDOW | SWP_NOACTIVATE);
  InvalidateRect(floatingCell_, nullptr, TRUE);
  SetCapture(Window());
  SetTimer(Window(), kEdgeTimer, kEdgeCheckMs, nullptr);
}

void ElementListControl::OnLeftButtonUp(POINT point) {
  drag_.pressed = false;
  if (drag_.dragging) EndDrag(true, point);
}

void ElementListControl::CancelDrag() {
  EndDrag(false, {});
}

void ElementListControl::EndDrag(bool drop, POINT point) {
  // The drag state is cleared and the floating cell hidden before the host is told. A drop maps
  // the point to a position, which may be negative off the cells; a cancel passes -1.
  if (!drag_.dragging) return;
  drag_.dragging = false;
  drag_.record = -1;
  KillTimer(Window(), kEdgeTimer);
  ShowWindow(floatingCell_, SW_HIDE);
  if (GetCapture() == Window()) ReleaseCapture();
  int target = drop ? cursor_.geometry.PositionAt(cursor_.firstColumn, point.x, point.y) : -1;
  host_.OnListDragEnd(target);
}

// While the floating cell is shown: with the primary button held and the pointer in a band at
// the list's left or right edge, one column is scrolled every 200 ms.
void ElementListControl::EdgeCheck() {
  // The pointer is read now rather than from a message, because the timer calls this without one.
  if (!drag_.dragging || !PrimaryButtonHeld()) return;
  POINT at;
  GetCursorPos(&at);
  ScreenToClient(Window(), &at);
  RECT client;
  GetClientRect(Window(), &client);
  int step = cursor_.geometry.EdgeScrollStep(at.x, client.right, cursor_.firstColumn);
  if (step == 0) return;
  DWORD now = GetTickCount();
  // The unsigned subtraction of tick counts stays correct when the counter wraps.
  if (now - drag_.lastScroll < kEdgeScrollMs) return;
  drag_.lastScroll = now;
  ScrollToColumn(cursor_.firstColumn + step);
}

void ElementListControl::OnRightButton(POINT point, WPARAM keys) {
  // A Ctrl+right press leaves the focus and the cursor alone, while a plain right press first
  // moves the cursor to the cell under the pointer. The host gets the press and position either
  // way.
  host_.OnListPress();
  int position = cursor_.geometry.PositionAt(cursor_.firstColumn, point.x, point.y);
  if (!(keys & MK_CONTROL)) {
    SetFocus(Window());
    if (position >= 0 && position != cursor_.currentPosition) SetCursorToPosition(position);
  }
  host_.OnListRightClick(position, point, keys);
}

}  // namespace zekodis::win
