/*
 * Runs the program's main frame window. MainFrame turns window messages into handlers that keep
 * the frame's placement in the settings and drag the work window and editor along when the user
 * moves the frame. The same handlers guard the end of a run and of the Windows session with a save
 * question. They share the App() window handles and the Program() flags: OnSysCommand sets
 * movedByProgram for a restore, and the following OnMove reads and clears it. The exported
 * functions create the frame and give other windows the save, commit and close services.
 */
#include "shell/win/main_frame.h"

#include <commctrl.h>
#include <windowsx.h>

#include <memory>

#include "resources/resource_ids.h"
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
#include "shell/win/window_base.h"
#include "shell/win/window_classes.h"
#include "shell/win/work_window.h"

namespace zekodis::win {
namespace {

constexpr int kFrameHoverLimit = 1000;

class MainFrame : public WindowImpl<MainFrame> {
 public:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  LRESULT OnCreate();
  void OnDestroy();
  void OnMove();
  void OnSize(UINT state, LPARAM size);
  void OnSetFocus();
  void OnPaint();
  void OnClose();
  BOOL OnQueryEndSession();
  void OnEndSession(bool ending);
  void OnSysColorChange();
  void OnDisplayChange(LPARAM size);
  void OnSysCommand(WPARAM command);
  void OnRightButtonDown(LPARAM where);

  POINT clientOrigin_{};  // where the client area was before the last move
};

POINT ClientOrigin(HWND frame) {
  POINT origin{0, 0};
  ClientToScreen(frame, &origin);
  return origin;
}

// Shifts a window by a screen delta and keeps its size and z-order. A null or destroyed handle is
// ignored, so callers can pass a child that may already be closed.
void MoveBy(HWND window, int dx, int dy) {
  if (window == nullptr || !IsWindow(window)) return;
  RECT r;
  GetWindowRect(window, &r);
  SetWindowPos(window, nullptr, r.left + dx, r.top + dy, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Stores the frame's outer rectangle as the normal placement and clears the maximised flag. The
// coordinates are narrowed to 16 bits to fit WindowPlacement.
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

LRESULT MainFrame::OnCreate() {
  App().statusBar = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP,
                                    0, 0, 0, 0, Window(), reinterpret_cast<HMENU>(IDC_FRAME_STATUS),
                                    GetModuleHandleA(nullptr), nullptr);
  clientOrigin_ = ClientOrigin(Window());
  return 0;
}

void MainFrame::OnDestroy() {
  CloseHelpWindow();
  RemoveKeyboardFilter();
  if (App().frame == Window()) {
    App().frame = nullptr;
    App().statusBar = nullptr;
  }
  PostQuitMessage(0);
}

void MainFrame::OnMove() {
  HWND frame = Window();
  // A maximised or minimised frame leaves the stored place, the remembered origin and the
  // movedByProgram flag untouched.
  if (IsZoomed(frame) || IsIconic(frame)) return;
  RECT r;
  GetWindowRect(frame, &r);
  WindowPlacement p = Settings().Placement(kPlaceMainFrame);
  p.left = static_cast<int16_t>(r.left);
  p.top = static_cast<int16_t>(r.top);
  Settings().SetPlacement(kPlaceMainFrame, p);
  POINT origin = ClientOrigin(frame);
  // A move made by the user drags the active child and the editor by the same amount. If the
  // client origin went from (100, 50) to (130, 40), both move by (30, -10). A restore flagged by
  // OnSysCommand skips this step.
  if (!Program().movedByProgram) {
    int dx = origin.x - clientOrigin_.x;
    int dy = origin.y - clientOrigin_.y;
    MoveBy(App().activeChild, dx, dy);
    MoveBy(App().editor, dx, dy);
  }
  clientOrigin_ = origin;
  Program().movedByProgram = false;
}

void MainFrame::OnSize(UINT state, LPARAM size) {
  if (state == SIZE_MINIMIZED) return;
  if (App().statusBar != nullptr) SendMessageA(App().statusBar, WM_SIZE, state, size);
  // Maximising keeps the stored normal rectangle and only sets the flag.
  if (state == SIZE_MAXIMIZED) {
    WindowPlacement p = Settings().Placement(kPlaceMainFrame);
    p.maximised = 1;
    Settings().SetPlacement(kPlaceMainFrame, p);
  } else {
    RememberFramePlace(Window());
  }
  // The origin is taken again after every size change, so the next OnMove measures its delta from
  // the resized frame.
  clientOrigin_ = ClientOrigin(Window());
  if (App().preview != nullptr) {
    SetFocus(App().preview);
  } else if (App().activeChild != nullptr) {
    SetFocus(App().activeChild);
  }
  // With this option on, the secondary places are reset and the editor and work window are put
  // back over the frame.
  if (Settings().Flag(opt::kFollowMainFrameResize)) {
    ResetSecondaryPlaces(false);
    MoveEditorToStoredPlace();
    PlaceWorkWindowOverFrame();
  }
}

void MainFrame::OnSetFocus() {
  App().editorActive = false;
  Program().helpContext = 0;
  UpdateFrameMenu();
}

void MainFrame::OnPaint() {
  // Nothing is drawn on the frame itself. Validating ends the paint request, so Windows does not
  // keep sending WM_PAINT.
  ValidateRect(Window(), nullptr);
}

void MainFrame::OnClose() {
  // The work window is closed before the save question. On Cancel the frame stays open and
  // Program().ending stays unset.
  CloseWorkWindow();
  if (AskSave(Window()) == kAnswerCancel) return;
  Program().ending = true;
  DestroyWindow(Window());
}

BOOL MainFrame::OnQueryEndSession() {
  HWND frame = Window();
  // While any modal level is open, the session end is refused and the topmost popup is brought
  // forward so the user can finish it.
  if (ModalDepth() > 0) {
    HWND front = GetLastActivePopup(frame);
    ShowWindow(front, SW_RESTORE);
    SetForegroundWindow(front);
    return FALSE;
  }
  SetForegroundWindow(frame);
  CommitWorkWindowEdits();
  // The user is asked only when a save is due, and Cancel refuses the session end. Otherwise the
  // leftover backup is deleted here, since the message loop may not reach its normal end.
  if (Document().modified.IsSaveDue() && AskSave(frame) == kAnswerCancel) return FALSE;
  DeleteLeftoverBackup();
  return TRUE;
}

// The session ends without the message loop ending: the options of this run are written back
// as at a normal end, or they would be lost.
void MainFrame::OnEndSession(bool ending) {
  if (ending && Settings().IsOpen()) Settings().WriteBackSettings(Ui());
}

void MainFrame::OnSysColorChange() {
  DeleteSystemBrushes();
  CreateSystemBrushes();
}

void MainFrame::OnDisplayChange(LPARAM size) {
  Program().screenWidth = LOWORD(size);
  Program().screenHeight = HIWORD(size);
}

void MainFrame::OnSysCommand(WPARAM command) {
  if ((command & 0xFFF0) == SC_RESTORE) Program().movedByProgram = true;
}

void MainFrame::OnRightButtonDown(LPARAM where) {
  if (HoverTextVisible()) return;
  POINT point{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
  ShowHoverText(Window(), point, kFrameHoverLimit, Document().fileName);
}

LRESULT MainFrame::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate();
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_MOVE:
      OnMove();
      return 0;
    case WM_SIZE:
      OnSize(static_cast<UINT>(wParam), lParam);
      return 0;
    case WM_SETFOCUS:
      OnSetFocus();
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_QUERYENDSESSION:
      return OnQueryEndSession();
    case WM_ENDSESSION:
      OnEndSession(wParam != 0);
      return 0;
    case WM_SYSCOLORCHANGE:
      OnSysColorChange();
      return 0;
    case WM_DISPLAYCHANGE:
      OnDisplayChange(lParam);
      return 0;
    case WM_SYSCOMMAND:
      OnSysCommand(wParam);
      // Falls through to Default, so the system still carries out the restore, move or close
      // itself.
      break;
    case WM_INITMENUPOPUP:
      UpdateFrameMenu();
      return 0;
    case WM_MENUSELECT:
      OnFrameMenuSelect(reinterpret_cast<HMENU>(lParam), LOWORD(wParam), HIWORD(wParam));
      return 0;
    case WM_RBUTTONDOWN:
      OnRightButtonDown(lParam);
      return 0;
    case WM_COMMAND:
      OnFrameCommand(Window(), LOWORD(wParam));
      return 0;
  }
  return Default(message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK FrameWindowProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam) {
  return MainFrame::Proc(frame, message, wParam, lParam);
}

bool RegisterFrameClass(HINSTANCE instance) {
  return RegisterWindowClasses(instance);
}

HWND CreateMainFrame(HINSTANCE instance, int x, int y, int width, int height) {
  std::string title(LoadMessage(msg::kProgramTitle));
  WindowSpec spec{kFrameClass, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, nullptr, title.c_str()};
  spec.place = {x, y, width, height};
  spec.instance = instance;
  HWND frame = MainFrame::Create(std::make_unique<MainFrame>(), spec);
  if (frame != nullptr) App().frame = frame;
  return frame;
}

int AskSave(HWND owner) {
  // Work window edits are committed first, so the modified state that decides whether to ask
  // includes them.
  CommitWorkWindowEdits();
  return zekodis::AskSave(Ui(), Document().modified, [owner] { return SaveWithDialog(owner); });
}

void CommitWorkWindowEdits() {
  if (WorkWindowHooks* open = ActiveWorkWindow()) open->CommitEdits();
}

bool CloseWorkWindow() {
  HWND child = App().activeChild;
  // The message is sent, not posted, so the child has handled it before the result is read. A
  // child that declines to close stays open, and the function then returns true.
  if (child != nullptr && IsWindow(child)) SendMessageA(child, WM_CLOSE, 0, 0);
  if (App().frame != nullptr) {
    InvalidateRect(App().frame, nullptr, TRUE);
    UpdateWindow(App().frame);
  }
  return App().activeChild != nullptr && IsWindow(App().activeChild);
}

}  // namespace zekodis::win
