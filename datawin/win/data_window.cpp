#include "datawin/win/data_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "datawin/cell_size.h"
#include "datawin/win/later_commands.h"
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

DataWindow* g_window = nullptr;
// The cursor position of each kind outlives its window.
DataViewMemory g_memory;
// The kind the next created window serves (CreateWindowEx carries no other parameter here).
int g_openingKind = kSubjects;

// "DIROVERDATA" for subjects, "DIROVERDATP" for teachers: "DiroVerDat" and the kind's letter.
std::string ResourceName(int kind) {
  return std::string("DIROVERDAT") + kKindLetter[kind & 3];
}

}  // namespace

DataWindow* OpenDataWindowObject() {
  return g_window;
}

DataViewMemory& DataWindowMemory() {
  return g_memory;
}

DataWindow::DataWindow(HWND window, int kind) : hwnd_(window) {
  state_.kind = kind;
}

HWND DataWindow::FieldControl(int fieldId) const {
  for (const FieldControlPlace& f : fields_) {
    if (f.spec.id == fieldId) return f.control;
  }
  return nullptr;
}

bool DataWindow::NamesMode() const {
  return StoredCellSize(Document(), state_.kind).names;
}

void DataWindow::ShowStatus(int id) {
  if (statusBar_ == nullptr) return;
  std::string text(LoadMessage(id));
  SendMessageA(statusBar_, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

bool DataWindow::OnCreate() {
  const int kind = state_.kind;
  Undo().SetActiveWindow(kind + 1);
  OpenDataViewState(state_, Document(), kind, g_memory);
  colouringAtOpening_ = Settings().ListColouring(kind);
  CreateChildren();
  contextMenu_ = LoadMenuA(App().instance, "MenuContextoDatos");
  accelerators_ = LoadAcceleratorsA(App().instance, ResourceName(kind).c_str());
  App().activeChildAccelerators = accelerators_;
  LayOut();
  SetCursorToRecord(state_.currentRecord);
  UpdateDataMenu(GetMenu(hwnd_));
  if (Settings().Flag(opt::HoverHelp(kind))) StartHoverTimer();
  ShowStatus(DataWindowCommand(kind));
  return true;
}

void DataWindow::OnDestroy() {
  StopHoverTimer();
  if (contextMenu_ != nullptr) DestroyMenu(contextMenu_);
  contextMenu_ = nullptr;
  if (App().activeChild == hwnd_) {
    App().activeChild = nullptr;
    App().activeChildAccelerators = nullptr;
  }
  Undo().SetActiveWindow(-1);
}

void DataWindow::Close() {
  if (drag.dragging) EndDrag(false, {});
  if (state_.Moving()) EndMove();
  StoreWindowPlace(hwnd_, kPlaceWorkWindow);
  KeepCursorInShownSelection(*this);
  RememberPosition(state_, g_memory);
  StopHoverTimer();
  HideHoverText();
  if (App().frame != nullptr) SetActiveWindow(App().frame);
  DestroyWindow(hwnd_);
}

void DataWindow::Reopen() {
  int kind = state_.kind;
  Close();
  OpenDataWindowOf(kind);
}

LRESULT DataWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      if (wParam == SIZE_MINIMIZED) return 0;
      if (statusBar_ != nullptr) SendMessageA(statusBar_, WM_SIZE, wParam, lParam);
      LayOut();
      return 0;
    case WM_SETFOCUS:
      Program().helpContext = DataWindowCommand(state_.kind);
      if (list_ != nullptr) SetFocus(list_);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) != WA_INACTIVE) Program().helpContext = DataWindowCommand(state_.kind);
      break;
    case WM_TIMER:
      if (wParam == kHoverTimerId) OnHoverTimer();
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd_, &ps);
      PaintWindow(dc);
      EndPaint(hwnd_, &ps);
      return 0;
    }
    case WM_DRAWITEM:
      DrawFieldButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      HWND control = reinterpret_cast<HWND>(lParam);
      COLORREF colour;
      if (control == FieldControl(kFieldAbbreviation) && state_.currentRecord >= 0 &&
          ElementColour(state_.currentRecord, colour)) {
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, colour);
        return reinterpret_cast<LRESULT>(SolidColourBrush(colour));
      }
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      SetBkColor(dc, GetSysColor(COLOR_WINDOW));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    case WM_INITMENUPOPUP:
      UpdateDataMenu(reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_MENUSELECT:
      if (HIWORD(wParam) != 0xFFFF && !(HIWORD(wParam) & MF_POPUP) && LOWORD(wParam) != 0) {
        ShowStatus(LOWORD(wParam));
      }
      return 0;
    case WM_EXITMENULOOP:
      ShowStatus(DataWindowCommand(state_.kind));
      return 0;
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return 0;
    case WM_VSCROLL:
      if (reinterpret_cast<HWND>(lParam) != nullptr &&
          GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == kDwWeeklyHoursSpinId) {
        OnWeeklyHoursSpin(LOWORD(wParam));
      }
      return 0;
    case WM_MOUSEWHEEL:
      OnListWheel(GET_WHEEL_DELTA_WPARAM(wParam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: {
      if (hover.Click() == HoverAction::kHide) HideHoverText();
      // Ctrl+right button, or a right button where context menus are off, shows the spot's help.
      if (message == WM_RBUTTONDOWN && ((wParam & MK_CONTROL) || !ContextMenusOn())) {
        POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        suppressContextMenu = true;
        ShowSpotHelp(HoverSpotAt(layout_, at.x, at.y), false);
      }
      return 0;
    }
    case WM_CONTEXTMENU: {
      if (suppressContextMenu) {
        suppressContextMenu = false;
        return 0;
      }
      if (contextMenu_ == nullptr || !ContextMenusOn()) return 0;
      HMENU popup = GetSubMenu(contextMenu_, 0);
      UpdateDataMenu(popup);
      POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (at.x == -1 && at.y == -1) GetCursorPos(&at);  // from the keyboard
      TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, hwnd_, nullptr);
      return 0;
    }
  }
  return DefWindowProcA(hwnd_, message, wParam, lParam);
}

bool DataWindow::ContextMenusOn() const {
  // The context-menu option has one bit per window: subjects, teachers, distribution.
  int bit = state_.kind == kSubjects ? 0 : 1;
  return (Settings().ContextMenuBits() >> bit) & 1;
}

LRESULT CALLBACK DataWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    g_window = new DataWindow(window, g_openingKind);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(g_window));
  }
  auto* view = reinterpret_cast<DataWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (view == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  if (message == WM_CREATE) return view->OnCreate() ? 0 : -1;
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    if (g_window == view) g_window = nullptr;
    delete view;
    return DefWindowProcA(window, message, wParam, lParam);
  }
  return view->OnMessage(message, wParam, lParam);
}

// The opening steps that come before the window exists: the order words checked (a broken
// order is reset to the identity before anything walks it), the cell size validated against the
// data font, and the list sorted by its keys unless the order is cancelled or the kind is not
// to be reordered on entering.
void PrepareDocumentForWindow(int kind) {
  TimetableDocument& doc = Document();
  doc.CheckDisplayOrder(Ui());
  const SIZE& data = Program().gdi.dataChar;
  ValidateCellSize(doc, kind, std::max<int>(1, data.cx), std::max<int>(1, data.cy));
  if (SortsOnOpening(doc, kind)) SortListOnOpening(kind);
}

void OpenDataWindowOf(int kind) {
  if (kind != kSubjects && kind != kTeachers) return;
  if (g_window != nullptr) {
    if (g_window->kind() == kind) {
      SetFocus(g_window->hwnd());
      return;
    }
    g_window->Close();
  }
  PrepareDocumentForWindow(kind);
  ScreenPlace place = StoredWindowPlace(kPlaceWorkWindow);
  std::string title = DataWindowTitle(kind);
  HMENU menu = LoadMenuA(App().instance, ResourceName(kind).c_str());
  g_openingKind = kind;
  HWND window = CreateWindowExA(
      0, kDataWindowClass, title.c_str(), WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, place.x, place.y,
      place.width, place.height, App().frame, menu, App().instance, nullptr);
  if (window == nullptr) {
    if (menu != nullptr) DestroyMenu(menu);
    return;
  }
  App().activeChild = window;
  ShowWindow(window, place.maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(window);
  SetFocus(window);
}

}  // namespace zekodis::win
