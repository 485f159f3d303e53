#include "shell/win/main_frame.h"

#include <string>

#include "shell/messages.h"
#include "shell/win/app_windows.h"

namespace zekodis::win {
namespace {

void OnDestroy(HWND frame) {
  if (App().frame == frame) App().frame = nullptr;
  PostQuitMessage(0);
}

LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DESTROY: OnDestroy(frame); return 0;
  }
  return DefWindowProcA(frame, message, wParam, lParam);
}

}  // namespace

bool RegisterFrameClass(HINSTANCE instance) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = FrameProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = kFrameClass;
  return RegisterClassExA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

HWND CreateMainFrame(HINSTANCE instance, int x, int y, int width, int height) {
  std::string title(LoadMessage(msg::kProgramTitle));
  HWND frame = CreateWindowExA(0, kFrameClass, title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                               x, y, width, height, nullptr, nullptr, instance, nullptr);
  if (frame != nullptr) App().frame = frame;
  return frame;
}

}  // namespace zekodis::win
