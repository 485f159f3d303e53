#include "distribution/win/distribution_view.h"

#include <commctrl.h>
#include <windowsx.h>

#include "distribution/win/splitter_bar.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/frame_places.h"
#include "shell/win/hover_popup.h"
#include "shell/win/main_frame.h"
#include "shell/win/program_state.h"
#include "shell/win/shared_gdi.h"
#include "shell/win/win_prompter.h"
#include "shell/win/window_classes.h"

namespace zekodis::win {
namespace {

constexpr int kHelpContext = kCmdDistribution;
constexpr int kDvStatusDefault = kCmdDistribution;
constexpr int kUndoWindowDistribution = 40;

DistributionView* g_view = nullptr;

}  // namespace

DistributionView* OpenDistributionViewObject() {
  return g_view;
}

void DistributionView::ShowStatus(int id) {
  if (statusBar_ == nullptr) return;
  std::string text(LoadMessage(id));
  SendMessageA(statusBar_, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

DistributionView::DistributionView(HWND window)
    : hwnd_(window), model_(Document(), Ui(), notice_) {}

const DistributionList& DistributionView::ListOf(int pane) const {
  switch (pane) {
    case kPaneSubjects:
      return model_.SubjectsList();
    case kPaneNoDepartment:
      return model_.NoDepartmentList();
    case kPaneTeachers:
      return model_.TeachersList();
  }
  return model_.MisplacedList();
}

void DistributionView::OpenModel() {
  options_ = ReadViewOptions(Settings());
  model_.options.teachersUnderSubjects = options_.teachersUnderSubjects;
  model_.options.misplacedInDataOrder = options_.misplacedInDataOrder;
  model_.Open();
}

bool DistributionView::OnCreate() {
  Undo().SetActiveWindow(kUndoWindowDistribution);
  OpenModel();
  CreateChildren();
  FillDepartmentList();
  FillPanes();
  LayOut();
  contextMenu_ = LoadMenuA(App().instance, "MenuContextoReparto");
  accelerators_ = LoadAcceleratorsA(App().instance, "DiroVerReparto");
  App().activeChildAccelerators = accelerators_;
  UpdateMenu(GetMenu(hwnd_));
  RefreshNoteEdits();
  ShowStatus(kDvStatusDefault);
  return true;
}

void DistributionView::OnDestroy() {
  if (contextMenu_ != nullptr) DestroyMenu(contextMenu_);
  contextMenu_ = nullptr;
  if (App().activeChild == hwnd_) {
    App().activeChild = nullptr;
    App().activeChildAccelerators = nullptr;
  }
  Undo().SetActiveWindow(-1);
}

void DistributionView::Close() {
  KillTimer(hwnd_, kAutoScrollTimer);
  CommitNoteEdit();
  ReleaseNoteEdits();
  StoreWindowPlace(hwnd_, kPlaceDistribution);
  SaveViewSizes();
  HideHoverText();
  if (App().frame != nullptr) SetActiveWindow(App().frame);
  DestroyWindow(hwnd_);
}

void DistributionView::Reopen() {
  Close();
  OpenDistributionView();
}

LRESULT DistributionView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED) {
        if (App().frame != nullptr && !IsIconic(App().frame)) ShowWindow(App().frame, SW_MINIMIZE);
        return 0;
      }
      if (statusBar_ != nullptr) SendMessageA(statusBar_, WM_SIZE, wParam, lParam);
      LayOut();
      return 0;
    case WM_SETFOCUS:
      Program().helpContext = kHelpContext;
      FocusPlace(lastFocus);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) {
        Program().helpContext = kHelpContext;
      } else if (CurrentFocus() != ViewFocus::kNone) {
        lastFocus = CurrentFocus();
      }
      break;
    case WM_MOUSEMOVE:
      if (dragging) FollowDrag({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_LBUTTONUP:
      if (dragging) DropDrag({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return 0;
    case WM_CAPTURECHANGED:
      if (dragging && reinterpret_cast<HWND>(lParam) != hwnd_) EndMoveMode();
      return 0;
    case WM_TIMER:
      if (wParam == kAutoScrollTimer) OnAutoScrollTimer();
      return 0;
    case kSplitterDragging:
    case kSplitterDropped:
      OnBarDragged(static_cast<int>(wParam), static_cast<int>(lParam), message == kSplitterDropped);
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case kCommitWorkWindowEdits:
      CommitNoteEdit();
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd_, &ps);
      PaintCaption(dc);
      EndPaint(hwnd_, &ps);
      return 0;
    }
    case WM_MEASUREITEM:
      MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DRAWITEM:
      DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      if (reinterpret_cast<HWND>(lParam) == movePrompt_ && moveMode) {
        const COLORREF back = moveAll ? RGB(255, 0, 0) : RGB(0, 0, 255);
        SetTextColor(dc, moveAll ? RGB(0, 0, 0) : RGB(255, 255, 255));
        SetBkColor(dc, back);
        return reinterpret_cast<LRESULT>(SolidColourBrush(back));
      }
      break;
    }
    case WM_INITMENUPOPUP:
      UpdateMenu(reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_MENUSELECT:
      if (HIWORD(wParam) != 0xFFFF && !(HIWORD(wParam) & MF_POPUP) && LOWORD(wParam) != 0) {
        ShowStatus(LOWORD(wParam));
      }
      return 0;
    case WM_EXITMENULOOP:
      ShowStatus(kDvStatusDefault);
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case WM_HSCROLL:
      for (int p = 0; p < kPaneCount; ++p) {
        if (reinterpret_cast<HWND>(lParam) == panes_[p].cells) OnCellsScroll(p, LOWORD(wParam));
      }
      return 0;
    case WM_CONTEXTMENU: {
      if (contextMenu_ == nullptr || !ContextMenusEnabled()) return 0;
      HMENU popup = GetSubMenu(contextMenu_, 0);
      UpdateMenu(popup);
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (at.x == -1 && at.y == -1) GetCursorPos(&at);  // from the keyboard
      TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd_, nullptr);
      return 0;
    }
  }
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK DistributionViewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    g_view = new DistributionView(window);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(g_view));
  }
  auto* view = reinterpret_cast<DistributionView*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (view == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_CREATE) return view->OnCreate() ? 0 : -1;
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    if (g_view == view) g_view = nullptr;
    delete view;
    return DefWindowProcA(window, message, wParam, lParam);
  }
  return view->OnMessage(message, wParam, lParam);
}

void OpenDistributionView() {
  if (g_view != nullptr) {
    SetFocus(g_view->hwnd());
    return;
  }
  ScreenPlace place = StoredWindowPlace(kPlaceDistribution);
  std::string title(LoadMessage(msg::kDistributionTitle));
  HWND window = CreateWindowExA(
      0, kDistributionClass, title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, place.x, place.y,
      place.width, place.height, App().frame, nullptr, App().instance, nullptr);
  if (window == nullptr) return;
  App().activeChild = window;
  ShowWindow(window, place.maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(window);
  SetFocus(window);
}

}  // namespace zekodis::win
