/*
 * Shows the program's message boxes and number prompts on behalf of Prompter. Each box is owned by
 * ModalOwner() and runs inside a ModalScope, with the message-box-showing flag set around it.
 * Focus goes back afterwards to the window that held it.
 */
#include "shell/win/win_prompter.h"

#include <windows.h>

#include <string>

#include "shell/messages.h"
#include "shell/win/centred_message_box.h"
#include "shell/win/modal.h"
#include "shell/win/number_dialog.h"

namespace zekodis::win {
namespace {

// The caller's storage keeps the returned text alive until the box closes. kSystemDefault passes
// no caption.
const char* CaptionText(BoxCaption caption, std::string& storage) {
  switch (caption) {
    case BoxCaption::kNotice:
      storage = BuiltinMessage(kBuiltinCaptionNotice);
      return storage.c_str();
    case BoxCaption::kQuestion:
      storage = BuiltinMessage(kBuiltinCaptionQuestion);
      return storage.c_str();
    case BoxCaption::kSystemDefault:
      break;
  }
  return nullptr;
}

void GiveFocusBack(HWND hadFocus, HWND owner) {
  // A focus holder destroyed while the box was up falls back to the owner.
  if (hadFocus != nullptr && IsWindow(hadFocus)) {
    if (GetFocus() != hadFocus) SetFocus(hadFocus);
    // A list or grid that was tracking a mouse press when the box came up stops tracking.
    if (hadFocus != owner) PostMessageA(hadFocus, WM_LBUTTONUP, 0, 0);
  } else if (owner != nullptr) {
    SetFocus(owner);
  }
}

}  // namespace

WinPrompter& Ui() {
  static WinPrompter prompter;
  return prompter;
}

void WinPrompter::RestoreArrowCursor() {
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

int WinPrompter::ShowBox(const BoxRequest& request) {
  SetMessageBoxShowing(true);
  // Focus is read before the box takes it.
  HWND hadFocus = GetFocus();
  HWND owner = ModalOwner();
  std::string caption;
  int result = 0;
  {
    // The braces end the modal scope before focus is given back and the flag cleared.
    ModalScope modal(ModalScope::kMessageBox);
    result = CentredMessageBox(owner, request.text.c_str(), CaptionText(request.caption, caption),
                               request.style);
  }
  GiveFocusBack(hadFocus, owner);
  SetMessageBoxShowing(false);
  return result;
}

std::optional<std::string> WinPrompter::RunNumberDialog(const NumberRequest& request) {
  return RunNumberPrompt(ModalOwner(), request);
}

}  // namespace zekodis::win
