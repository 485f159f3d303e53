/*
 * Installs a thread message-filter hook that sees keys while a dialog or menu runs its own loop.
 * F1 there posts the help command to the frame. In the current dialog some keys become WM_COMMAND
 * ids equal to 31000 plus the virtual key, and the Control+Shift ones are kept from the dialog.
 */
#include "shell/win/keyboard_filter.h"

#include "shell/frame_commands.h"
#include "shell/win/app_windows.h"
#include "shell/win/modal.h"

namespace zekodis::win {
namespace {

constexpr int kDialogKeyBase = 31000;

HHOOK g_filter = nullptr;

bool IsDown(int key) {
  return (GetKeyState(key) & 0x8000) != 0;
}

void PostHelpOnF1(const MSG& message) {
  bool keyDown = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
  if (keyDown && message.wParam == VK_F1 && App().frame != nullptr) {
    PostMessageA(App().frame, WM_COMMAND, kCmdHelp, 0);
  }
}

LRESULT CALLBACK KeyboardFilter(int code, WPARAM wParam, LPARAM lParam) {
  auto* message = reinterpret_cast<MSG*>(lParam);
  if (code == MSGF_DIALOGBOX || code == MSGF_MENU) {
    PostHelpOnF1(*message);
    HWND dialog = CurrentDialog();
    if (code == MSGF_DIALOGBOX && dialog != nullptr && message->message == WM_KEYDOWN) {
      FilteredKey key = DialogKeyCommand(message->wParam, IsDown(VK_CONTROL), IsDown(VK_SHIFT));
      if (key.command != 0) PostMessageA(dialog, WM_COMMAND, key.command, 0);
      if (key.swallow) return 1;
    }
  }
  // Every message that was not swallowed goes on to the next hook.
  return CallNextHookEx(g_filter, code, wParam, lParam);
}

}  // namespace

FilteredKey DialogKeyCommand(WPARAM key, bool control, bool shift) {
  // For example, F5 (0x74, 116) gives command 31116.
  int command = kDialogKeyBase + static_cast<int>(key);
  if (control && shift) {
    if (key >= VK_LEFT && key <= VK_DOWN) return {command, true};
    // Control+Shift+End posts the bare base id 31000.
    if (key == VK_END) return {kDialogKeyBase, true};
  }
  // These function keys post their command and still reach the dialog; every other key gets
  // command 0 and is passed on.
  if (key == VK_F2 || (key >= VK_F4 && key <= VK_F9) || key == VK_F11) return {command, false};
  return {};
}

void InstallKeyboardFilter() {
  if (g_filter == nullptr) {
    g_filter = SetWindowsHookExA(WH_MSGFILTER, KeyboardFilter, nullptr, GetCurrentThreadId());
  }
}

void RemoveKeyboardFilter() {
  if (g_filter != nullptr) UnhookWindowsHookEx(g_filter);
  g_filter = nullptr;
}

}  // namespace zekodis::win
