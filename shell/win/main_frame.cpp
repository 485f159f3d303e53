#include "shell/win/main_frame.h"

#include <commctrl.h>
#include <windowsx.h>

#include "shell/frame_commands.h"
#include "shell/frame_document.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/document_services.h"
#include "shell/win/editor_host.h"
#include "shell/win/frame_entry_points.h"
#include "shell/win/frame_places.h"
#include "shell/win/hover_popup.h"
#include "shell/win/keyboard_filter.h"
#include "shell/win/leftover_backup.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/shared_gdi.h"
#include "shell/win/win_prompter.h"
#include "shell/win/window_classes.h"
#include "resources/resource_ids.h"

namespace zekodis::win {
namespace {

constexpr int kFrameHoverLimit = 1000;

POINT g_clientOrigin{};  // where the frame's client area was before its last move

POINT ClientOrigin(HWND frame) {
  POINT origin{0, 0};
  ClientToScreen(frame, &origin);
  return origin;
}

void MoveBy(HWND window, int dx, int dy) {
  if (window == nullptr || !IsWindow(window)) return;
  RECT r;
  GetWindowRect(window, &r);
  SetWindowPos(window, nullptr, r.left + dx, r.top + dy, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void RememberFramePlace(HWND frame) {
  RECT r;
  GetWindowRect(frame, &r);
  WindowPlacement p = Settings().Placement(kPlaceMainFrame);
  p.left = static_cast<int16_t>(r.left);
  p.top = static_cast<int16_t>(r.top);
  p.width = static_cast<int16_t>(r.right - r.left);
  p.height = static_cast<int16_t>(r.bottom - r.top);
  p.maximised = 0;
  Settings().SetPlacement(kPlaceMainFrame, p);
}

void OnCreate(HWND frame) {
  App().statusBar = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP,
                                    0, 0, 0, 0, frame, reinterpret_cast<HMENU>(IDC_FRAME_STATUS),
                                    GetModuleHandleA(nullptr), nullptr);
  g_clientOrigin = ClientOrigin(frame);
}

void OnDestroy(HWND frame) {
  CloseHelpWindow();
  RemoveKeyboardFilter();
  if (App().frame == frame) {
    App().frame = nullptr;
    App().statusBar = nullptr;
  }
  PostQuitMessage(0);
}

void OnMove(HWND frame) {
  if (IsZoomed(frame) || IsIconic(frame)) return;
  RECT r;
  GetWindowRect(frame, &r);
  WindowPlacement p = Settings().Placement(kPlaceMainFrame);
  p.left = static_cast<int16_t>(r.left);
  p.top = static_cast<int16_t>(r.top);
  Settings().SetPlacement(kPlaceMainFrame, p);
  POINT origin = ClientOrigin(frame);
  if (!Program().movedByProgram) {
    int dx = origin.x - g_clientOrigin.x;
    int dy = origin.y - g_clientOrigin.y;
    MoveBy(App().activeChild, dx, dy);
    MoveBy(App().editor, dx, dy);
  }
  g_clientOrigin = origin;
  Program().movedByProgram = false;
}

void OnSize(HWND frame, UINT state, LPARAM size) {
  if (state == SIZE_MINIMIZED) return;
  if (App().statusBar != nullptr) SendMessageA(App().statusBar, WM_SIZE, state, size);
  if (state == SIZE_MAXIMIZED) {
    WindowPlacement p = Settings().Placement(kPlaceMainFrame);
    p.maximised = 1;
    Settings().SetPlacement(kPlaceMainFrame, p);
  } else {
    RememberFramePlace(frame);
  }
  g_clientOrigin = ClientOrigin(frame);
  if (App().preview != nullptr) {
    SetFocus(App().preview);
  } else if (App().activeChild != nullptr) {
    SetFocus(App().activeChild);
  }
  if (Settings().Flag(opt::kFollowMainFrameResize)) {
    ResetSecondaryPlaces(false);
    MoveEditorToStoredPlace();
    PlaceWorkWindowOverFrame();
  }
}

void OnSetFocus() {
  App().editorActive = false;
  Program().helpContext = 0;
  UpdateFrameMenu();
}

void OnPaint(HWND frame) { ValidateRect(frame, nullptr); }

void OnClose(HWND frame) {
  CloseWorkWindow();
  if (AskSave(frame) == kAnswerCancel) return;
  Program().ending = true;
  DestroyWindow(frame);
}

BOOL OnQueryEndSession(HWND frame) {
  if (ModalDepth() > 0) {
    HWND front = GetLastActivePopup(frame);
    ShowWindow(front, SW_RESTORE);
    SetForegroundWindow(front);
    return FALSE;
  }
  SetForegroundWindow(frame);
  CommitWorkWindowEdits();
  if (Document().modified.IsSaveDue() && AskSave(frame) == kAnswerCancel) return FALSE;
  DeleteLeftoverBackup();
  return TRUE;
}

// The session ends without the message loop ending: the options of this run are written back
// as at a normal end, or they would be lost.
void OnEndSession(bool ending) {
  if (ending && Settings().IsOpen()) Settings().WriteBackSettings(Ui());
}

void OnSysColorChange() {
  DeleteSystemBrushes();
  CreateSystemBrushes();
}

void OnDisplayChange(LPARAM size) {
  Program().screenWidth = LOWORD(size);
  Program().screenHeight = HIWORD(size);
}

void OnRightButtonDown(HWND frame, LPARAM where) {
  if (HoverTextVisible()) return;
  POINT point{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
  ShowHoverText(frame, point, kFrameHoverLimit, Document().fileName);
}

}  // namespace

LRESULT CALLBACK FrameWindowProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: OnCreate(frame); return 0;
    case WM_DESTROY: OnDestroy(frame); return 0;
    case WM_MOVE: OnMove(frame); return 0;
    case WM_SIZE: OnSize(frame, static_cast<UINT>(wParam), lParam); return 0;
    case WM_SETFOCUS: OnSetFocus(); return 0;
    case WM_PAINT: OnPaint(frame); return 0;
    case WM_CLOSE: OnClose(frame); return 0;
    case WM_QUERYENDSESSION: return OnQueryEndSession(frame);
    case WM_ENDSESSION: OnEndSession(wParam != 0); return 0;
    case WM_SYSCOLORCHANGE: OnSysColorChange(); return 0;
    case WM_DISPLAYCHANGE: OnDisplayChange(lParam); return 0;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_RESTORE) Program().movedByProgram = true;
      break;
    case WM_INITMENUPOPUP: UpdateFrameMenu(); return 0;
    case WM_MENUSELECT:
      OnFrameMenuSelect(reinterpret_cast<HMENU>(lParam), LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_RBUTTONDOWN: OnRightButtonDown(frame, lParam); return 0;
    case WM_COMMAND: OnFrameCommand(frame, LOWORD(wParam)); return 0;
  }
  return DefWindowProcA(frame, message, wParam, lParam);
}

bool RegisterFrameClass(HINSTANCE instance) { return RegisterWindowClasses(instance); }

HWND CreateMainFrame(HINSTANCE instance, int x, int y, int width, int height) {
  std::string title(LoadMessage(msg::kProgramTitle));
  HWND frame = CreateWindowExA(0, kFrameClass, title.c_str(),
                               WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, x, y, width, height, nullptr,
                               nullptr, instance, nullptr);
  if (frame != nullptr) App().frame = frame;
  return frame;
}

int AskSave(HWND owner) {
  CommitWorkWindowEdits();
  return zekodis::AskSave(Ui(), Document().modified, [owner] { return SaveWithDialog(owner); });
}

void CommitWorkWindowEdits() {
  HWND child = App().activeChild;
  if (child != nullptr && IsWindow(child)) SendMessageA(child, kCommitWorkWindowEdits, 0, 0);
}

bool CloseWorkWindow() {
  HWND child = App().activeChild;
  if (child != nullptr && IsWindow(child)) SendMessageA(child, WM_CLOSE, 0, 0);
  if (App().frame != nullptr) {
    InvalidateRect(App().frame, nullptr, TRUE);
    UpdateWindow(App().frame);
  }
  return App().activeChild != nullptr && IsWindow(App().activeChild);
}

}  // namespace zekodis::win
