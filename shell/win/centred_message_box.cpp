/*
 * Shows a standard message box centred over its owner. A CBT hook on the current thread catches
 * the box's activation, moves the box and removes itself; CentredMessageBox removes the hook
 * afterwards if the box never activated. The hook handle is shared file state, so a second call
 * while a hook is installed does not add another.
 */
#include "shell/win/centred_message_box.h"

#include "shell/win/app_windows.h"

namespace zekodis::win {
namespace {

HHOOK g_centringHook = nullptr;

// Falls back to the owner and then to the desktop when the box has no parent. A 200-wide box over
// a 600-wide parent at left 100 goes to 100 + (600 - 200) / 2 = 300.
void CentreOverParent(HWND box) {
  RECT boxRect, parentRect;
  GetWindowRect(box, &boxRect);
  HWND parent = GetParent(box);
  if (parent == nullptr) parent = GetWindow(box, GW_OWNER);
  GetWindowRect(parent != nullptr ? parent : GetDesktopWindow(), &parentRect);
  int left =
      parentRect.left + ((parentRect.right - parentRect.left) - (boxRect.right - boxRect.left)) / 2;
  int top =
      parentRect.top + ((parentRect.bottom - parentRect.top) - (boxRect.bottom - boxRect.top)) / 2;
  SetWindowPos(box, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT CALLBACK CentringHook(int code, WPARAM wParam, LPARAM lParam) {
  HHOOK hook = g_centringHook;
  if (code == HCBT_ACTIVATE) {
    CentreOverParent(reinterpret_cast<HWND>(wParam));
    UnhookWindowsHookEx(hook);
    g_centringHook = nullptr;
  }
  return CallNextHookEx(hook, code, wParam, lParam);
}

}  // namespace

int CentredMessageBox(HWND owner, const char* text, const char* caption, UINT style) {
  HWND frame = App().frame;
  if (frame != nullptr && IsIconic(frame)) ShowWindow(frame, SW_RESTORE);
  if (g_centringHook == nullptr) {
    g_centringHook = SetWindowsHookExA(WH_CBT, CentringHook, nullptr, GetCurrentThreadId());
  }
  int result = MessageBoxA(owner, text, caption, style);
  if (g_centringHook != nullptr) {  // the box never activated
    UnhookWindowsHookEx(g_centringHook);
    g_centringHook = nullptr;
  }
  return result;
}

}  // namespace zekodis::win
