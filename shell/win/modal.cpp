/*
 * Tracks the depth of nested modal levels in App().modal and keeps the frame, work window and
 * editor disabled while the depth is above zero. ModalScope raises the depth when constructed and
 * lowers it when destroyed, so scopes must end innermost first.
 */
#include "shell/win/modal.h"

#include "shell/win/app_windows.h"

namespace zekodis::win {
namespace {

ModalState& State() {
  return App().modal;
}

void EnableIfWindow(HWND window, BOOL enable) {
  if (window != nullptr && IsWindow(window)) EnableWindow(window, enable);
}

void DisableProgramWindows() {
  AppWindows& app = App();
  EnableIfWindow(app.frame, FALSE);
  EnableIfWindow(app.activeChild, FALSE);
  // The editor stays enabled while it is the active window.
  if (!app.editorActive) EnableIfWindow(app.editor, FALSE);
}

void BeginModal() {
  ModalState& s = State();
  if (s.depth < kMaxModalDepth) ++s.depth;
  DisableProgramWindows();
}

void EndModal() {
  ModalState& s = State();
  if (s.depth > 0) --s.depth;
  if (s.depth != 0) {
    // A closing message box re-enables its owner whatever the owner's state was before.
    DisableProgramWindows();
    return;
  }
  AppWindows& app = App();
  EnableIfWindow(app.frame, TRUE);
  EnableIfWindow(app.activeChild, TRUE);
  // Back at depth zero, the editor is re-enabled only if it is active or visible; a hidden,
  // inactive editor stays disabled.
  if (app.editor != nullptr && (app.editorActive || IsWindowVisible(app.editor))) {
    EnableIfWindow(app.editor, TRUE);
  }
}

}  // namespace

ModalScope::ModalScope(Kind kind) : kind_(kind) {
  BeginModal();
}

ModalScope::~ModalScope() {
  EndModal();
  if (kind_ == kDialog) State().currentDialog = nullptr;
}

int ModalDepth() {
  return State().depth;
}
HWND CurrentDialog() {
  return State().currentDialog;
}
void SetCurrentDialog(HWND dialog) {
  State().currentDialog = dialog;
}
bool MessageBoxShowing() {
  return State().messageBoxShowing;
}
void SetMessageBoxShowing(bool showing) {
  State().messageBoxShowing = showing;
}

void CentreDialog(HWND dialog) {
  RECT box, parent, desktop;
  GetWindowRect(dialog, &box);
  HWND owner = GetParent(dialog);
  GetWindowRect(owner != nullptr ? owner : GetDesktopWindow(), &parent);
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &desktop, 0);
  int width = box.right - box.left;
  int height = box.bottom - box.top;
  // The dialog is centred on the owner's rectangle: an owner 800 wide at x 0 with a 300-wide
  // dialog gives left 250. Only the vertical position is clamped. The bottom clamp runs last, so a
  // dialog taller than the work area ends up aligned to its bottom.
  int left = parent.left + ((parent.right - parent.left) - width) / 2;
  int top = parent.top + ((parent.bottom - parent.top) - height) / 2;
  if (top < desktop.top) top = desktop.top;
  if (top + height > desktop.bottom) top = desktop.bottom - height;
  SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HWND ModalOwner() {
  HWND frame = App().frame;
  if (frame == nullptr || !IsWindow(frame)) return nullptr;
  // With no popup open, GetLastActivePopup returns the frame itself.
  return GetLastActivePopup(frame);
}

}  // namespace zekodis::win
