// The data window as its element list's host: the area texts and the field panel follow the
// cursor, Shift and Ctrl toggle the shown selection, a double click is "Mover", a drag moves an
// element, the right button shows an element's description; and the weekly-hours spin bar and
// wheel.
#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "datawin/data_menu.h"
#include "datawin/win/data_window.h"
#include "datawin/win/window_selection.h"
#include "shell/win/hover_popup.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

constexpr size_t kSelectionByte = 168;  // the selection bits of subjects and teachers
constexpr int kWeeklyHoursLimit = 252;

}  // namespace

// While a selection is shown, its elements are marked like the cursor.
bool DataWindow::ListMarked(int record) const {
  if (state_.selectionCount <= 0) return false;
  return (RecordView(Document().RecordAt(state_.kind, record)).bytes()[kSelectionByte] & 1) != 0;
}

void DataWindow::OnListCursorMoved() {
  RememberPosition(state_, RememberedPositions());
  ShowAreaTexts();
  LoadFields(0);
}

void DataWindow::OnListToggle(const std::vector<int>& positions) {
  if (!state_.Moving()) ToggleSelectionAt(*this, positions);
}

// The move command starts a move on an editable element, and during one carries it out at the
// clicked position.
void DataWindow::OnListDoubleClick(int position) {
  if (state_.Moving() || position >= state_.firstEditablePosition) {
    PostMessageA(Window(), WM_COMMAND, kDwMove, 0);
  }
}

void DataWindow::OnListPress() {
  if (hover.Click() == HoverAction::kHide) HideHoverText();
}

// Ctrl, or context menus off for this window: the element's description instead of the menu.
void DataWindow::OnListRightClick(int position, POINT at, WPARAM keys) {
  if ((keys & MK_CONTROL) || !ContextMenusOn()) {
    suppressContextMenu = true;
    if (position >= 0) ShowElementInfo(position, at);
  }
}

bool DataWindow::OnListDragStart(int position) {
  if (state_.Moving() || position < state_.firstEditablePosition) return false;
  state_.moveSource = Document().RecordAtPosition(state_.kind, position);
  EnableFields();
  ShowAreaTexts();
  return true;
}

// An element released over a valid position moves there (position 0 of the teachers counts
// as 1).
void DataWindow::OnListDragEnd(int position) {
  if (position >= 0) {
    CarryOutMove(std::max(position, state_.firstEditablePosition));
  } else {
    EndMove();
  }
}

void DataWindow::SetCursorToPosition(int position) {
  list_->SetCursorToPosition(position);
}

void DataWindow::SetCursorToRecord(int record) {
  list_->SetCursorToRecord(record);
}

void DataWindow::OnWheel(int delta) {
  HWND focus = GetFocus();
  if (focus == nullptr) return;
  if (focus == list()) {
    list_->Wheel(delta);
  } else if (focus == FieldControl(kFieldWeeklyHours) && delta / WHEEL_DELTA != 0) {
    AdjustWeeklyHours(delta / WHEEL_DELTA);
  }
}

void DataWindow::OnWeeklyHoursSpin(int code) {
  switch (code) {
    case SB_LINEUP:
    case SB_PAGEUP:
      AdjustWeeklyHours(1);
      break;
    case SB_LINEDOWN:
    case SB_PAGEDOWN:
      AdjustWeeklyHours(-1);
      break;
  }
}

// The weekly-hours box changes only with the focus in it, the cursor on an editable teacher
// and the box open to typing: a read-only box shows the stored hours and nothing else.
void DataWindow::AdjustWeeklyHours(int delta) {
  HWND box = FieldControl(kFieldWeeklyHours);
  if (box == nullptr || GetFocus() != box || !state_.CursorEditable() || !AcceptsTyping(box)) {
    return;
  }
  char text[8]{};
  GetWindowTextA(box, text, sizeof text);
  int value = std::clamp(std::atoi(text) + delta, 0, kWeeklyHoursLimit);
  SetWindowTextA(box, std::to_string(value).c_str());
}

}  // namespace zekodis::win
