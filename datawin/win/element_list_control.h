#pragma once
// The element list (class DiroVerDatLis): one kind's elements as the cells of a column-wise list
// in the document's display order, with the cursor, the keys and type-ahead, the mouse (clicks,
// double clicks, Shift and Ctrl clicks, dragging an element with the floating cell ProgDatCas),
// the scroll bar and the wheel, the cell size and the names mode of its cell-size pair, greyed
// and marked elements, and the find box. The data windows show one, and so do the dialogs that
// list a kind's elements. The window or dialog that shows it is its host: it keeps the cursor
// state the list moves (ListCursorState, whose kind is the list's) and answers the small
// ElementListHost interface.
//
//   list_ = ElementListControl::Create(parent, id, WS_VISIBLE | WS_BORDER | WS_HSCROLL,
//                                      cursor_, *this, kind);
//   ... place it, then list_->ApplyCellSize() and list_->SetCursorToPosition(p).
#include <windows.h>

#include <string>
#include <vector>

#include "datawin/cell_text.h"
#include "datawin/data_layout.h"
#include "datawin/list_navigation.h"
#include "shell/win/window_base.h"

namespace zekodis::win {

// A number a host shows at the right end of every cell (dialog EditaCampoDatos): the value,
// drawn on the highlight colour when highlighted, and an extra number after it.
struct ListValueCell {
  std::string value;
  std::string extra;
  bool highlighted = false;
};

// What the list asks of its host. Every member has a default: nothing greyed or marked, no
// drag, notifications ignored.
class ElementListHost {
 public:
  // An element drawn greyed (the cursor still reaches it).
  virtual bool ListGreyed(int record) const { return false; }
  // An element drawn in the cursor's colours (a shown selection, the chosen elements).
  virtual bool ListMarked(int record) const { return false; }
  // The cursor's element drawn in the cursor's colours; false in a list of chosen elements,
  // where only the focus rectangle shows the cursor.
  virtual bool ListCursorMarked() const { return true; }
  // A left press on the element at position, the cursor still at old: true when the host took
  // it as its own choice, and the list only moves the cursor (no Shift or Ctrl toggling).
  virtual bool OnListClick(int old, int position, WPARAM keys) { return false; }
  // The cursor moved: keys, type-ahead, clicks, find, or the host's own SetCursorTo... calls.
  virtual void OnListCursorMoved() {}
  // Shift or Ctrl with a cursor key or a click: the selection of these positions flips, in order.
  virtual void OnListToggle(const std::vector<int>& positions) {}
  // A double click on the element at position (the cursor is on it already).
  virtual void OnListDoubleClick(int position) {}
  // A left or right press in the list, before the list acts on it.
  virtual void OnListPress() {}
  // A right press at a point of the list (the cursor moved there unless Ctrl was held); position
  // -1 when no element is under it; keys are the message's MK_ flags.
  virtual void OnListRightClick(int position, POINT at, WPARAM keys) {}
  // A key that is not a cursor key; true when the host acted on it.
  virtual bool OnListKey(WPARAM key) { return false; }
  // The mouse moved far enough with the left button held on the element at position: true lets
  // the floating cell follow the mouse.
  virtual bool OnListDragStart(int position) { return false; }
  // The drag ended over the element at position, or -1 elsewhere or when it was cancelled.
  virtual void OnListDragEnd(int position) {}
  // Characters every cell gives to a value column at its right end (0: none), and what that
  // column shows for an element.
  virtual int ListValueChars() const { return 0; }
  virtual ListValueCell ListValue(int record) const { return {}; }

 protected:
  virtual ~ElementListHost() = default;
};

// The character sizes the lists and the data windows lay out by: U and F of the fixed-pitch
// font, W and H of the data font (each at least 1).
DataMetrics SharedFontMetrics();
// The data font, or the stock fixed-pitch font before the shared fonts exist.
HFONT DataFontOrStock();

// The element colour of a record of kind under the kind's list colouring: its slot (-1 none),
// and its background when the slot's colour is its own (false for the Windows default).
int ElementColourSlotOf(int kind, int record);
bool ElementBackground(int kind, int record, COLORREF& colour);

class ElementListControl : public WindowImpl<ElementListControl> {
 public:
  // cellSizePair: the document's cell-size pair of this list (the kind's own in the data
  // windows). The cursor and the host outlive the list's window.
  ElementListControl(ListCursorState& cursor, ElementListHost& host, int cellSizePair);

  // A child list of parent with the given id and styles (add WS_HSCROLL for the scroll bar);
  // the list's object, owned by its window.
  static ElementListControl* Create(HWND parent, int id, DWORD style, ListCursorState& cursor,
                                    ElementListHost& host, int cellSizePair);
  // The list of a dialog in the place, id and tab position of its placeholder control id (which
  // goes), its pair's cell size checked against the data font, laid out; the cursor is the
  // caller's to set.
  static ElementListControl* ReplacePlaceholder(HWND dialog, int id, ListCursorState& cursor,
                                                ElementListHost& host, int cellSizePair);

  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

  int kind() const { return cursor_.kind; }
  const ListCursorState& cursor() const { return cursor_; }
  HWND FloatingCell() const { return floatingCell_; }
  bool Dragging() const { return drag_.dragging; }
  bool NamesMode() const;

  // The geometry for the list's client size and the cell size (after the host placed the list
  // or the cell size changed): the first column goes back to 0, the cursor into view.
  void ApplyCellSize();
  // Size commands 1532-1535: one pixel wider, narrower, taller or lower within the data font's
  // limits, then the new geometry; false at the limit.
  bool ChangeCellSize(int command);
  // "Nombres en lugar de abreviaturas": names or abbreviations; the new state.
  bool ToggleNames();

  // The cursor to a position or a record (clamped), scrolled into view; the host is told.
  void SetCursorToPosition(int position);
  void SetCursorToRecord(int record);
  void ScrollToColumn(int column);
  // After the cursor of the state moved (by the list or by a step of the portable code): the
  // scroll bar or the two cells repainted, and the host told.
  void ApplyCursorRefresh(const CursorRefresh& refresh);
  // Wheel notches scroll whole columns, by the system's wheel lines.
  void Wheel(int delta);
  // The find box over the kind's elements from the cursor; the cursor goes to the one found.
  void Find();
  // "Ordenar" of a dialog that shows the list: the sorting dialog of the data windows over
  // owner; when it sorted, the kind is marked for saving, its colour groups follow and the
  // cursor stays on its element. True when it sorted.
  bool SortFromDialog(HWND owner);
  // Ends a drag without dropping (the host hears OnListDragEnd(-1)).
  void CancelDrag();

  // A cell of the list as it is painted: its list column (absolute) and row, the element and its
  // texts.
  struct ShownCell {
    int column = 0;
    int row = 0;
    int position = 0;
    int record = -1;
    CellText text;
  };
  std::vector<ShownCell> VisibleCells() const;
  RECT CellRectOfPosition(int position) const;
  // The value column of a cell (ListValueChars of the host), where its value is typed.
  RECT ValueRectOfPosition(int position) const;
  // Draws the cells that meet update, and the focus rectangle when the list has the focus.
  void Paint(HDC dc, const RECT& update);
  // The floating cell's face: the dragged element in the cursor's colours.
  void PaintFloatingCell(HWND cell, HDC dc);

 private:
  bool OnCreate();
  void OnPaint();
  void OnFocusChange();
  void OnKey(WPARAM key);
  void OnChar(char ch);
  void OnLeftButton(POINT point, WPARAM keys, bool doubleClick);
  void OnMouseMove(POINT point, WPARAM keys);
  void OnLeftButtonUp(POINT point);
  void OnRightButton(POINT point, WPARAM keys);
  void OnWheelMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnScroll(int code);
  void UpdateScrollBar();
  void InvalidatePosition(int position);
  void PaintValue(HDC dc, const RECT& cell, int record);
  void StartDrag();
  void EndDrag(bool drop, POINT point);
  void EdgeCheck();

  // The drag gesture of the left button.
  struct DragState {
    bool pressed = false;  // a left press on an element that may become a drag
    POINT start{};
    bool dragging = false;  // the floating cell is shown and the mouse captured
    POINT grab{};           // offset of the press inside its cell
    DWORD lastScroll = 0;   // tick of the last automatic scroll
    int record = -1;        // the dragged element
  };

  ListCursorState& cursor_;
  ElementListHost& host_;
  int cellSizePair_;
  DataMetrics metrics_;
  HFONT font_ = nullptr;
  HWND floatingCell_ = nullptr;
  DragState drag_;
};

// The floating cell's procedure (class ProgDatCas): painted by its list.
LRESULT CALLBACK FloatingCellProc(HWND cell, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace zekodis::win
