/*
 * Tracks the one open work window through App().activeChild and reaches its hooks through a window
 * property. It also sets the work window's status text and forwards its commands to the frame.
 * Opening records the window before showing it, and leaving it activates the frame before
 * destroying it. ForgetWorkWindow clears the record only for the window that holds it.
 */
#include "shell/win/work_window.h"

#include <commctrl.h>

#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/hover_popup.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

// The window property that holds a work window's hooks.
constexpr char kHooksProperty[] = "ZekodisWorkWindow";

}  // namespace

WorkWindowHooks* ActiveWorkWindow() {
  HWND child = App().activeChild;
  // The result is nullptr when no window is open, when that window is already gone, or when no
  // hooks were recorded for it.
  if (child == nullptr || !IsWindow(child)) return nullptr;
  return static_cast<WorkWindowHooks*>(GetPropA(child, kHooksProperty));
}

void RecordWorkWindowHooks(HWND window, WorkWindowHooks* hooks) {
  SetPropA(window, kHooksProperty, hooks);
}

void ShowWorkWindowStatus(HWND statusBar, int id) {
  if (statusBar == nullptr) return;
  std::string text(LoadMessage(id));
  SendMessageA(statusBar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void ForwardCommandToFrame(int id) {
  HWND frame = App().frame;
  if (frame == nullptr) return;
  // The frame forgets the help context after each command; the window keeps its own.
  int context = Program().helpContext;
  // SendMessageA runs the frame's handler before returning, so the help context can be restored
  // right after.
  SendMessageA(frame, WM_COMMAND, static_cast<WPARAM>(id), 0);
  Program().helpContext = context;
}

void ShowAsWorkWindow(HWND window, bool maximised) {
  // The window is recorded as active before it is shown and given focus.
  App().activeChild = window;
  ShowWindow(window, maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(window);
  SetFocus(window);
}

void LeaveWorkWindow(HWND window, int place) {
  StoreWindowPlace(window, place);
  HideHoverText();
  // The frame is activated before the window is destroyed, so activation stays within the program.
  if (App().frame != nullptr) SetActiveWindow(App().frame);
  DestroyWindow(window);
}

void ForgetWorkWindow(HWND window) {
  RemovePropA(window, kHooksProperty);
  // The accelerators are dropped together with the window, so the message loop falls back to the
  // frame's table.
  if (App().activeChild == window) {
    App().activeChild = nullptr;
    App().activeChildAccelerators = nullptr;
  }
}

}  // namespace zekodis::win
