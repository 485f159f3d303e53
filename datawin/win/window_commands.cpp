// The data window's own work behind its commands: the field panel's focus notifications, Tab and
// Enter between fields, Escape, the move mode, the view commands and the file commands. The
// commands' table is data_command_handlers.cpp.
#include <windows.h>

#include <algorithm>
#include <optional>

#include "database/undo.h"
#include "database/win/undo_dialog_win.h"
#include "datawin/cell_size.h"
#include "datawin/cursor_colour.h"
#include "datawin/element_colour.h"
#include "datawin/enter_direction.h"
#include "datawin/win/colour_dialog.h"
#include "datawin/win/data_window.h"
#include "datawin/win/field_editing.h"
#include "datawin/win/window_selection.h"
#include "datawin/win/window_sorting.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/document_services.h"
#include "shell/win/frame_entry_points.h"
#include "shell/win/hover_popup.h"
#include "shell/win/main_frame.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// The high bit of GetKeyState is set while the key is down.
bool KeyDown(int key) {
  return (GetKeyState(key) & 0x8000) != 0;
}

}  // namespace

bool DataWindow::InField(HWND focus) const {
  return FieldIndexOfControl(focus) >= 0;
}

int DataWindow::FieldIndexOfControl(HWND control) const {
  // A null focus belongs to no field.
  if (control == nullptr) return -1;
  for (size_t i = 0; i < fields_.size(); ++i) {
    if (fields_[i].control == control) return static_cast<int>(i);
  }
  return -1;
}

// --- Fields ---

void DataWindow::SetCurrentField(int index) {
  // An out-of-range index changes nothing.
  if (index < 0 || index >= static_cast<int>(fields_.size())) return;
  int old = state_.currentField;
  state_.currentField = index;
  // The old and new labels are both invalidated so the highlight moves; an old value of -1 is
  // skipped.
  for (int i : {old, index}) {
    if (i < 0 || i >= static_cast<int>(fields_.size())) continue;
    const DataRect& r = fields_[i].place.label;
    RECT rect{r.left, r.top, r.right, r.bottom};
    InvalidateRect(Window(), &rect, TRUE);
  }
  // The status bar shows the new field's own message.
  ShowStatus(fields_[index].spec.statusMessage);
}

// Edit fields take the focus; a button field's chooser opens only when the user enters it.
void DataWindow::FocusField(int index) {
  SetCurrentField(index);
  const FieldControlPlace& f = fields_[index];
  // A button field never takes the focus from here, so no BN_SETFOCUS opens its chooser; for a
  // disabled edit box only the current field changes.
  if (f.spec.control == FieldControl::kButton) {
    SetFocus(list());
  } else if (IsWindowEnabled(f.control)) {
    SetFocus(f.control);
  }
}

void DataWindow::StepField(bool forwards) {
  int n = static_cast<int>(fields_.size());
  if (n == 0) return;
  int index = state_.currentField;
  for (int step = 0; step < n; ++step) {
    // Going backwards adds n - 1, which is subtracting 1 modulo n: with four fields, 0 goes to 3.
    // After n steps every field has been tried, the current one last, and with none enabled
    // nothing happens.
    index = (index + (forwards ? 1 : n - 1)) % n;
    if (IsWindowEnabled(fields_[index].control)) {
      FocusField(index);
      return;
    }
  }
}

void DataWindow::OnFieldNotification(int fieldId, int code) {
  // Notifications caused by the window's own focus changes, or while a change propagates, are
  // ignored, which keeps the SetFocus calls below from re-entering here.
  if (propagatingChange || quietFieldFocus) return;
  int index = FieldIndexOf(state_.kind, fieldId);
  if (index < 0) return;
  const FieldControlPlace& f = fields_[index];
  const bool button = f.spec.control == FieldControl::kButton;
  // Leaving an edit box stores its text.
  if (!button && code == EN_KILLFOCUS) {
    CommitFieldEdit(*this, fieldId);
    return;
  }
  bool focusIn = button ? code == BN_SETFOCUS : code == EN_SETFOCUS;
  if (!focusIn) return;
  SetCurrentField(index);
  // Positions before firstEditablePosition hold fixed records: the focus goes back to the list
  // quietly, so no commit or chooser follows, and an error is shown.
  if (state_.currentPosition >= 0 && state_.currentPosition < state_.firstEditablePosition) {
    quietFieldFocus = true;
    SetFocus(list());
    quietFieldFocus = false;
    Ui().ShowError(msg::kFixedRecordsNotEditable);
    return;
  }
  if (button) {
    quietFieldFocus = true;
    // The flag stays set while the chooser runs, so the focus changes it causes are ignored.
    OpenFieldChooser(*this, fieldId);
    // Closed with Enter: the flag stays set until the Enter posted here applies the direction.
    if (enterAdvances) {
      // Posted, not sent, so the Enter runs after this notification has returned and cleared the
      // flag.
      PostMessageA(Window(), WM_COMMAND, kDwEnter, 0);
    } else {
      SetFocus(list());
    }
    quietFieldFocus = false;
    return;
  }
  // Entering an edit box selects all its text, so typing replaces it.
  SendMessageA(f.control, EM_SETSEL, 0, -1);
}

void DataWindow::OnEnter() {
  HWND focus = GetFocus();
  EnterSituation situation;
  situation.moving = state_.Moving();
  situation.onFixedElement =
      state_.currentPosition >= 0 && state_.currentPosition < state_.firstEditablePosition;
  situation.hasElement = !fields_.empty() && state_.currentRecord >= 0;
  // The window itself having the focus counts as the list.
  situation.focusInList = focus == list() || focus == Window();
  situation.focusInField = InField(focus);
  situation.enterAdvances = enterAdvances;
  // Consumed here, so it affects only this one Enter.
  enterAdvances = false;
  switch (DecideEnter(situation)) {
    case EnterAction::kCarryOutMove:
      CarryOutMove(state_.currentPosition);
      break;
    case EnterAction::kFixedElement:
      Ui().ShowError(msg::kFixedRecordsNotEditable);
      break;
    case EnterAction::kEnterField:
      // The focus stays where it is if the current field is disabled.
      if (IsWindowEnabled(fields_[state_.currentField].control)) {
        SetFocus(fields_[state_.currentField].control);
      }
      break;
    case EnterAction::kAdvance:
      AdvanceAfterEnter();
      break;
    case EnterAction::kNothing:
      break;
  }
}

// After Enter in a field (or a chooser closed with Enter): back to the list, and the cursor
// and the field move by the Enter direction. The field's control then takes the focus again,
// a button field's too, so that its chooser opens on the next element.
void DataWindow::AdvanceAfterEnter() {
  SetFocus(list());
  EnterAdvance next = AdvanceByEnterDirection(
      Settings().CursorMoveAfterEdit(), state_.currentPosition, Document().Count(state_.kind),
      state_.firstEditablePosition, state_.currentField, static_cast<int>(fields_.size()));
  // The cursor moves only when the direction changes the position.
  if (next.position != state_.currentPosition) SetCursorToPosition(next.position);
  if (!next.focusField) return;
  SetCurrentField(next.field);
  HWND control = fields_[next.field].control;
  if (IsWindowEnabled(control)) SetFocus(control);
}

void DataWindow::OnEscape() {
  // Escape first ends a move, then reverts an edit in a field, and only otherwise ends the shown
  // selection.
  if (state_.Moving()) {
    EndMove();
    return;
  }
  int index = FieldIndexOfControl(GetFocus());
  if (index >= 0) {
    // The stored value is back in the box: leaving it stores nothing and offers nothing.
    LoadFields(fields_[index].spec.id);
    // The quiet flag is what keeps EN_KILLFOCUS from reaching CommitFieldEdit here.
    quietFieldFocus = true;
    SetFocus(list());
    quietFieldFocus = false;
    return;
  }
  EndShownSelection(*this);
}

// --- Move mode ---

void DataWindow::CommandMove() {
  // One command both starts a move and, during one, drops the element at the cursor.
  if (state_.Moving()) {
    CarryOutMove(state_.currentPosition);
  } else {
    StartMove();
  }
}

void DataWindow::StartMove() {
  // Only an element on an editable position can be moved.
  if (!state_.CursorEditable()) return;
  // moveSource holds the moved record until EndMove sets it back to -1.
  state_.moveSource = state_.currentRecord;
  SetFocus(list());
  EnableFields();
  ShowAreaTexts();
}

void DataWindow::CarryOutMove(int targetPosition) {
  int source = state_.moveSource;
  // No source means no move is in progress.
  if (source < 0) return;
  // The target is clamped to the editable part: with firstEditablePosition 2, a drop at 0 lands at
  // 2. A non-negative result from MoveElement is where the cursor goes once the move has ended.
  int cursor = MoveElement(*this, source, std::max(targetPosition, state_.firstEditablePosition));
  EndMove();
  if (cursor >= 0) SetCursorToPosition(cursor);
  InvalidateRect(list(), nullptr, TRUE);
}

void DataWindow::EndSelectionShown() {
  // A count of zero ends the shown selection.
  state_.selectionCount = 0;
  ShowAreaTexts();
  InvalidateRect(list(), nullptr, TRUE);
}

void DataWindow::EndMove() {
  state_.moveSource = -1;
  EnableFields();
  ShowAreaTexts();
  InvalidateRect(list(), nullptr, TRUE);
}

// --- View commands ---

void DataWindow::CommandSize(int id) {
  // The window is laid out again only when the cell size changed.
  if (list_->ChangeCellSize(id)) LayOut();
}

void DataWindow::CommandNames() {
  bool names = list_->ToggleNames();
  // The menu check mark follows the state that ToggleNames returns.
  CheckMenuItem(GetMenu(Window()), kDwNames, MF_BYCOMMAND | (names ? MF_CHECKED : MF_UNCHECKED));
}

void DataWindow::CommandCopySizeToDialogs() {
  CopyCellSizeToDialogs(Ui(), Document(), state_.kind, DataWindowTitle(state_.kind));
}

void DataWindow::CommandRepaint() {
  InvalidateRect(Window(), nullptr, TRUE);
  InvalidateRect(list(), nullptr, TRUE);
}

void DataWindow::CommandColours() {
  uint8_t colouring = Settings().ListColouring(state_.kind);
  ColouringChoice choice{ColouringModeOf(colouring), ElementColourTable(colouring)};
  if (!ChooseElementColouring(state_.kind, choice)) return;
  // Only the mode and the table are replaced within the kind's colouring value.
  Settings().SetListColouring(state_.kind, WithModeAndTable(colouring, choice.mode, choice.table));
  ModifiedFlags& flags = Document().modified;
  // The kind's marks are ORed into the modified flags, keeping any marks already set.
  flags.set_word(flags.word() | ModifiedFlags::KindMarks(state_.kind));
  InvalidateRect(list(), nullptr, TRUE);
  InvalidateRect(Window(), nullptr, TRUE);
  // Reloading repaints every field, the owner-drawn ones included.
  LoadFields(0);
}

void DataWindow::CommandCursorColour() {
  std::optional<ColourPlace> place =
      DataCursorColourPlace(Document(), state_.kind, state_.currentRecord,
                            Settings().ListColouring(state_.kind), colouringAtOpening_);
  // Nothing is redrawn when there is no colour place for the cursor or when EditCursorColour
  // returns false.
  if (!place || !EditCursorColour(*place)) return;
  InvalidateRect(list(), nullptr, TRUE);
  InvalidateRect(Window(), nullptr, TRUE);
  LoadFields(0);
}

void DataWindow::CommandTooltips() {
  bool on = !Settings().Flag(opt::HoverHelp(state_.kind));
  Settings().SetFlag(opt::HoverHelp(state_.kind), on);
  if (on) {
    StartHoverTimer();
  } else {
    StopHoverTimer();
    // Turning hover help off stops the timer and shows an information message.
    Ui().ShowInfo(msg::kTooltipsStillReachable);
  }
}

void DataWindow::CommandFirstLast(int id) {
  int count = Document().Count(state_.kind);
  // A kind with no elements has no first or last element to go to.
  if (count == 0) return;
  MoveCursorExtending(id == kDwFirstElement ? 0 : count - 1);
}

void DataWindow::MoveCursorExtending(int target) {
  int old = state_.currentPosition;
  // With Shift held, the positions between the old and the new cursor are toggled, provided both
  // are real positions and they differ.
  if (KeyDown(VK_SHIFT) && old >= 0 && target >= 0 && old != target) {
    ToggleSelectionAt(*this, PositionsBetween(old, target));
  }
  SetCursorToPosition(target);
}

void DataWindow::CommandUndo() {
  if (!Undo().HasSnapshot()) return;
  // A negative answer from the undo dialog leaves the window as it was.
  if (UndoDialog(Window(), Undo(), Document(), Ui()) < 0) return;
  UpdateFrameMenu();
  // The window is rebuilt on the restored document.
  Reopen();
}

// Opening and saving go through the frame's services; after a file is opened the window opens
// again on the new document.
void DataWindow::CommandOpen() {
  // The kind is read before opening, so the same kind can be shown on the new document.
  int kind = state_.kind;
  bool opened = OpenWithDialog(Window());
  UpdateFrameMenu();
  ShowFileNameInStatus();
  // A cancelled or failed open leaves the document, and so the window, as they were.
  if (!opened) return;
  // When this window is not the active data window, a window of this kind is opened through
  // OpenDataWindow instead of rebuilding this one.
  if (ActiveDataWindow() == this) {
    Reopen();
  } else {
    OpenDataWindow(kind);
  }
}

void DataWindow::CommandSave() {
  SaveUnderCurrentName(Window());
}

void DataWindow::CommandSaveAs() {
  SaveWithDialog(Window());
  // Afterwards the status bar shows this window's command text again.
  ShowStatus(DataWindowCommand(state_.kind));
}

}  // namespace zekodis::win
