#pragma once
// The subjects and teachers window (class DiroVerDat), a work window: the title strip with its
// three statics, the element list (ElementListControl, element_list_control.h), the field
// panel, and the status bar. One object per open window, owned by the
// window; its handlers are split by concern over the files of this folder, its commands are the
// rows of DataCommands() (data_command_handlers.cpp).
#include <windows.h>

#include <array>
#include <string>
#include <vector>

#include "datawin/cell_text.h"
#include "datawin/data_layout.h"
#include "datawin/data_menu.h"
#include "datawin/data_view_state.h"
#include "datawin/hover_help.h"
#include "datawin/win/element_list_control.h"
#include "shell/command_table.h"
#include "shell/win/work_window.h"

namespace zekodis {
struct SelectionOutcome;
}  // namespace zekodis

namespace zekodis::win {

// The frame's command of a kind's window (1101 subjects, 1104 teachers): its help context and
// its status text.
constexpr int DataWindowCommand(int kind) {
  return 1101 + kind;
}

// An edit box the user may type into (not read-only).
bool AcceptsTyping(HWND edit);

// One field of the panel: its control and where it and its label are.
struct FieldControlPlace {
  FieldSpec spec;
  HWND control = nullptr;
  HWND spin = nullptr;  // weekly hours only
  FieldPlace place;
};

class DataWindow;
using DataCommandHandler = void (*)(DataWindow& window);
using DataCommandTable = CommandTable<DataMenuSnapshot, DataCommandHandler>;

// The data window's commands, one row each: menus, keys and the context menu all read it.
const DataCommandTable& DataCommands();

// The window is its element list's host: the list moves the cursor of state_ and tells the
// window through the ElementListHost members (private below).
class DataWindow : public WorkWindow<DataWindow>, private ElementListHost {
 public:
  explicit DataWindow(int kind);

  HWND list() const { return list_ != nullptr ? list_->Window() : nullptr; }
  ElementListControl& elementList() const { return *list_; }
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
  // The work window's hooks (shell/win/work_window.h).
  void UpdateMenu(HMENU menu) { UpdateDataMenu(menu); }
  int DefaultStatusId() const { return DataWindowCommand(state_.kind); }
  // A Ctrl+right press or a right press with context menus off showed help instead.
  bool WantsContextMenu();
  void Close();
  // Closes the window and opens it again for the same kind on the document as it is now.
  void Reopen();

  // --- window_children.cpp ---
  void CreateChildren();
  void LayOut();
  // Copies the current record into the field controls (0: every field).
  void LoadFields(int fieldId = 0);
  // The list's cursor to a position or a record; the area texts and the panel follow.
  void SetCursorToPosition(int position);
  void SetCursorToRecord(int record);
  void ShowAreaTexts();
  void EnableFields();

  // --- window_drawing.cpp ---
  // Area 0: the window's title, or during a move the element being moved.
  std::string AreaZeroText() const;
  void PaintWindow(HDC dc);
  void DrawFieldButton(const DRAWITEMSTRUCT& item);

  // --- window_list.cpp ---
  // The wheel over the window: the list's columns with the focus in the list, the weekly hours
  // with the focus in their box.
  void OnWheel(int delta);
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

  // --- data_command_handlers.cpp ---
  // A command of the menus, the keys or the context menu, or a field's notification.
  void OnCommand(int id, HWND control, int code);
  // The enabled and checked states of the window's commands (and, for subjects, the frame's).
  void UpdateDataMenu(HMENU menu);
  DataMenuSnapshot MenuSnapshot() const;
  bool CommandEnabled(int id) const;

  // --- window_commands.cpp ---
  void OnFieldNotification(int fieldId, int code);
  void SetCurrentField(int index);
  void FocusField(int index);
  void StepField(bool forwards);
  void OnEnter();
  void AdvanceAfterEnter();
  void OnEscape();
  // "Mover" (F9, a double click): starts a move, or during one carries it out at the cursor.
  void CommandMove();
  void StartMove();
  void CarryOutMove(int targetPosition);
  void EndMove();
  bool InField(HWND focus) const;
  // A move that took the selection along ended the shown selection.
  void EndSelectionShown();
  int FieldIndexOfControl(HWND control) const;

  // --- window_selection.cpp ---
  // Runs a selection step on the window's state (a function of DataViewState& returning a
  // SelectionOutcome) and shows what it did: the list repainted, the cursor where it went,
  // area 1 recounted.
  template <typename Step>
  void ChangeSelection(Step&& step) {
    ShowSelectionOutcome(step(state_));
  }
  void ShowSelectionOutcome(const SelectionOutcome& outcome);

  bool suppressContextMenu = false;  // a Ctrl+right press showed the info popup
  bool enterAdvances = false;        // a chooser closed with Enter: the Enter direction applies
  // A change is being copied to the selection: the field controls' focus notifications wait.
  bool propagatingChange = false;
  // A chooser is open, or the focus is being sent back from a field it may not enter.
  bool quietFieldFocus = false;

  HoverTimer hover;  // when the hover help shows and goes

  // The view commands and the window's file commands (window_commands.cpp).
  void CommandSize(int id);
  void CommandNames();
  void CommandCopySizeToDialogs();
  void CommandRepaint();
  void CommandColours();
  // "Editar color cursor..." (1732): the colour of the current element's slot.
  void CommandCursorColour();
  void CommandTooltips();
  void CommandUndo();
  void CommandOpen();
  void CommandSave();
  void CommandSaveAs();
  void CommandFirstLast(int id);
  // A command's cursor move; with Shift held the selection of the positions from the old cursor
  // up to, not including, the new one flips (as Shift with a cursor key).
  void MoveCursorExtending(int target);

 private:
  // --- data_window.cpp ---
  bool OnCreate();
  void OnDestroy();
  void OnSetFocus();
  void OnActivate(WPARAM state);
  void OnPaint();
  LRESULT OnControlColour(HDC dc, HWND control);
  void OnSpinScroll(WPARAM code, HWND bar);
  void OnButtonDown(UINT message, WPARAM keys, LPARAM where);

  // --- window_list.cpp: what the element list asks of the window ---
  bool ListMarked(int record) const override;
  void OnListCursorMoved() override;
  void OnListToggle(const std::vector<int>& positions) override;
  void OnListDoubleClick(int position) override;
  void OnListPress() override;
  void OnListRightClick(int position, POINT at, WPARAM keys) override;
  bool OnListDragStart(int position) override;
  void OnListDragEnd(int position) override;

  DataViewState state_;
  DataLayout layout_;
  DataMetrics metrics_;
  uint8_t colouringAtOpening_ = 0;
  ElementListControl* list_ = nullptr;  // owned by its window
  std::array<HWND, 3> areaStatics_{};   // areas 1, 2, 3
  std::vector<FieldControlPlace> fields_;
  HFONT labelFont_ = nullptr;
  HFONT dataFont_ = nullptr;
  HFONT titleFont_ = nullptr;
};

// The object of a data window (nullptr for any other window).
DataWindow* DataWindowOf(HWND window);
// The open work window's object when it is a data window, or nullptr.
DataWindow* ActiveDataWindow();

}  // namespace zekodis::win
