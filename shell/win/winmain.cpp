// Entry point of zekodis.exe.
#include <windows.h>
#include <commctrl.h>

#include "shell/win/app_windows.h"
#include "shell/win/main_frame.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand) {
  using namespace zekodis::win;
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  App().instance = instance;
  if (!RegisterFrameClass(instance)) return 0;
  HWND frame = CreateMainFrame(instance, CW_USEDEFAULT, CW_USEDEFAULT, 800, 600);
  if (frame == nullptr) return 0;
  ShowWindow(frame, showCommand);
  UpdateWindow(frame);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}
