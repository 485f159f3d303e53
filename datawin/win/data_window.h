#pragma once
// The subjects and teachers window (class DiroVerDat): the title strip with its three statics,
// the element list (class DiroVerDatLis) with the floating cursor cell (class ProgDatCas), the
// field panel, and the status bar. One object per open window, attached at creation; its
// handlers are split by concern over the files of this folder.
#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "datawin/cell_text.h"
#include "datawin/data_layout.h"
#include "datawin/data_menu.h"
#include "datawin/data_view_state.h"
#include "datawin/hover_help.h"

namespace zekodis::win {

LRESULT CALLBACK DataWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ElementListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK CursorCellProc(HWND cell, UINT message, WPARAM wParam, LPARAM lParam);

// The frame's command of a kind's window (1101 subjects, 1104 teachers): its help context and
// its status text.
constexpr int DataWindowCommand(int kind) { return 1101 + kind; }

// Opens the data window of kind (0 subjects, 3 teachers) over the frame; the frame has closed
// any other work window first.
void OpenDataWindowOf(int kind);

// An edit box the user may type into (not read-only).
bool AcceptsTyping(HWND edit);

// One field of the panel: its control and where it and its label are.
struct FieldControlPlace {
  FieldSpec spec;
  HWND control = nullptr;
  HWND spin = nullptr;  // weekly hours only
  FieldPlace place;
};

class DataWindow {
 public:
  DataWindow(HWND window, int kind);
  DataWindow(const DataWindow&) = delete;
  DataWindow& operator=(const DataWindow&) = delete;

  HWND hwnd() const { return hwnd_; }
  HWND list() const { return list_; }
  HWND cursorCell() const { return cursorCell_; }
  HWND statusBar() const { return statusBar_; }
  int kind() const { return state_.kind; }
  const DataViewState& state() const { return state_; }
  const DataLayout& layout() const { return layout_; }
  const DataMetrics& metrics() const { return metrics_; }
  const std::vector<FieldControlPlace>& fields() const { return fields_; }
  HWND FieldControl(int fieldId) const;
  bool NamesMode() const;
  // Context menus are switched on for this window (option of dialog MenusContexto).
  bool ContextMenusOn() const;

  // --- data_window.cpp ---
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  bool OnCreate();
  void OnDestroy();
  void Close();
  // Closes the window and opens it again for the same kind on the document as it is now.
  void Reopen();

  // --- window_children.cpp ---
  void CreateChildren();
  void LayOut();
  // Copies the current record into the field controls (0: every field).
  void LoadFields(int fieldId = 0);
  // Area texts after the cursor moved, the cells to repaint, and with reloadFields the panel.
  void RefreshAfterCursorMove(bool reloadFields);
  void ApplyCursorRefresh(const CursorRefresh& refresh);
  void SetCursorToPosition(int position, bool reloadFields = true);
  void SetCursorToRecord(int record);
  void UpdateScrollBar();
  void ShowAreaTexts();
  void EnableFields();

  // --- window_drawing.cpp ---
  // A cell of the list as it is painted: its list column (absolute) and row, the element and
  // its texts.
  struct ShownCell {
    int column = 0;
    int row = 0;
    int position = 0;
    int record = -1;
    CellText text;
  };
  std::vector<ShownCell> VisibleCells() const;
  // Area 0: the window's title, or during a move the element being moved.
  std::string AreaZeroText() const;
  void PaintWindow(HDC dc);
  void PaintList(HDC dc, const RECT& update);
  void PaintCursorCell(HWND cell, HDC dc);
  void DrawFieldButton(const DRAWITEMSTRUCT& item);
  // The background colour of a record's cell, when it has an element colour.
  bool ElementColour(int record, COLORREF& colour) const;
  int ElementSlot(int record) const;
  RECT CellRectOfPosition(int position) const;
  void InvalidatePosition(int position);

  // --- list_input.cpp ---
  LRESULT OnListMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void OnListKey(WPARAM key);
  void OnListChar(char ch);
  void OnListButtonDown(POINT point, WPARAM keys, bool doubleClick);
  void OnListMouseMove(POINT point, WPARAM keys);
  void OnListButtonUp(POINT point);
  void OnListRightButton(POINT point, WPARAM keys);
  void OnListWheel(int delta);
  void OnListScroll(int code);
  void ScrollToColumn(int column);
  void StartDrag();
  void EndDrag(bool drop, POINT point);
  void EdgeCheck();
  void OnWeeklyHoursSpin(int code);
  void AdjustWeeklyHours(int delta);

  // --- hover_help_win.cpp ---
  void StartHoverTimer();
  void StopHoverTimer();
  void OnHoverTimer();
  // The hover help of the spot under a point of the window's client area (empty for none).
  std::string HoverTextAt(POINT windowPoint) const;
  // Shows a spot's help next to it; lasting: stays until the hover machine hides it.
  void ShowSpotHelp(const HoverSpot& spot, bool lasting);
  void ShowCurrentFieldHelp();
  // The element popup of a right click: its description and its background colour number.
  void ShowElementInfo(int position, POINT listPoint);

  // --- window_commands.cpp ---
  void OnCommand(int id, HWND control, int code);
  // The enabled and checked states of the window's commands (and, for subjects, the frame's).
  void UpdateDataMenu(HMENU menu);
  DataMenuState MenuSnapshot() const;
  bool CommandEnabled(int id) const;
  void ShowStatus(int id);
  void OnFieldNotification(int fieldId, int code);
  void SetCurrentField(int index);
  void FocusField(int index);
  void StepField(bool forwards);
  void OnEnter();
  void AdvanceAfterEnter();
  void OnEscape();
  void StartMove();
  void CarryOutMove(int targetPosition);
  void EndMove();
  bool InField(HWND focus) const;
  // A move that took the selection along ended the shown selection.
  void EndSelectionShown();
  int FieldIndexOfControl(HWND control) const;

  // The drag gesture of the left button in the list.
  struct DragState {
    bool pressed = false;  // a left press in the list that may become a drag
    POINT start{};
    bool dragging = false;  // the floating cell is shown and the mouse captured
    POINT grab{};           // offset of the press inside its cell
    DWORD lastScroll = 0;   // tick of the last automatic scroll
  };
  DragState drag;
  bool suppressContextMenu = false;  // a Ctrl+right press showed the info popup
  bool enterAdvances = false;  // a chooser closed with Enter: the Enter direction applies

  HoverTimer hover;  // when the hover help shows and goes

 private:
  void CommandSize(int id);
  void CommandNames();
  void CommandCopySizeToDialogs();
  void CommandColours();
  void CommandTooltips();
  void CommandUndo();
  void CommandFrame(int id);
  void CommandFirstLast(int id);
  void RunLaterCommand(int id);
  void ApplyCellSize();

  HWND hwnd_;
  DataViewState state_;
  DataLayout layout_;
  DataMetrics metrics_;
  uint8_t colouringAtOpening_ = 0;
  HWND list_ = nullptr;
  HWND cursorCell_ = nullptr;
  std::array<HWND, 3> areaStatics_{};  // areas 1, 2, 3
  std::vector<FieldControlPlace> fields_;
  HWND statusBar_ = nullptr;
  HMENU contextMenu_ = nullptr;
  HACCEL accelerators_ = nullptr;
  HFONT labelFont_ = nullptr;
  HFONT dataFont_ = nullptr;
  HFONT titleFont_ = nullptr;
};

// The open data window's object, or nullptr.
DataWindow* OpenDataWindowObject();
// The cursor position of each kind, kept for the whole run.
DataViewMemory& DataWindowMemory();

}  // namespace zekodis::win
