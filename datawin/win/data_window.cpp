/*
 * Runs the work window in which subjects or teachers are edited. OpenDataWindow gives focus to an
 * open window of the same kind, or closes the one of the other kind. It then prepares the
 * document, loads the kind's menu and creates a new window. On creation the window takes the undo
 * target, opens its view state, builds its child controls and menus, lays them out and places the
 * cursor. OnMessage handles painting, colours, focus, timers, spin, wheel and button messages
 * itself, then gives the rest to the work-window handling and finally to the default. Close saves
 * the position before leaving the work window.
 */
#include "datawin/win/data_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "datawin/cell_size.h"
#include "datawin/win/weekly_hours_box.h"
#include "datawin/win/window_selection.h"
#include "datawin/win/window_sorting.h"
#include "shell/win/app_windows.h"
#include "shell/win/frame_entry_points.h"
#include "shell/win/frame_places.h"
#include "shell/win/hover_popup.h"
#include "shell/win/program_state.h"
#include "shell/win/shared_gdi.h"
#include "shell/win/win_prompter.h"
#include "shell/win/window_classes.h"

namespace zekodis::win {
namespace {

// "DIROVERDATA" for subjects, "DIROVERDATP" for teachers: "DiroVerDat" and the kind's letter.
std::string ResourceName(int kind) {
  // kKindLetter is indexed with kind & 3, the same mask the capacity table uses.
  return std::string("DIROVERDAT") + kKindLetter[kind & 3];
}

// The opening steps that come before the window exists: the order words checked (a broken
// order is reset to the identity before anything walks it), the cell size validated against the
// data font, and the list sorted by its keys unless the order is cancelled or the kind is not
// to be reordered on entering.
void PrepareDocumentForWindow(int kind) {
  TimetableDocument& doc = Document();
  doc.CheckDisplayOrder(Ui());
  const SIZE& data = Program().gdi.dataChar;
  // A zero width or height of the data font is raised to 1 before the cell size is validated.
  ValidateCellSize(doc, kind, std::max<int>(1, data.cx), std::max<int>(1, data.cy));
  if (SortsOnOpening(doc, kind)) SortListOnOpening(kind);
}

}  // namespace

DataWindow* DataWindowOf(HWND window) {
  return DataWindow::ObjectOf(window, kDataWindowClass);
}

DataWindow* ActiveDataWindow() {
  return DataWindowOf(App().activeChild);
}

DataWindow::DataWindow(int kind) {
  state_.kind = kind;
}

HWND DataWindow::FieldControl(int fieldId) const {
  for (const FieldControlPlace& f : fields_) {
    if (f.spec.id == fieldId) return f.control;
  }
  return nullptr;
}

bool DataWindow::NamesMode() const {
  return list_->NamesMode();
}

bool DataWindow::OnCreate() {
  const int kind = state_.kind;
  // The undo target is kind + 1 while the window lives; OnDestroy sets it to -1.
  Undo().SetActiveWindow(kind + 1);
  OpenDataViewState(state_, Document(), kind, RememberedPositions());
  colouringAtOpening_ = Settings().ListColouring(kind);
  CreateChildren();
  LoadMenus("MenuContextoDatos", ResourceName(kind).c_str());
  LayOut();
  // The cursor is placed only after the children exist and are laid out, and the menu state (762)
  // is read after that.
  SetCursorToRecord(state_.currentRecord);
  UpdateDataMenu(GetMenu(Window()));
  if (Settings().Flag(opt::HoverHelp(kind))) StartHoverTimer();
  ShowStatus(DataWindowCommand(kind));
  return true;
}

void DataWindow::OnDestroy() {
  StopHoverTimer();
  ReleaseMenus();
  Undo().SetActiveWindow(-1);
}

void DataWindow::Close() {
  list_->CancelDrag();
  // Any drag or move in progress is ended first, so that the cursor and position remembered below
  // are the ones in effect once it has ended.
  if (state_.Moving()) EndMove();
  KeepCursorInShownSelection(*this);
  RememberPosition(state_, RememberedPositions());
  StopHoverTimer();
  LeaveWorkWindow(Window(), kPlaceWorkWindow);
}

void DataWindow::Reopen() {
  int kind = state_.kind;
  // The kind is copied before Close, which leaves the work window; the copy then opens a new
  // window of the same kind.
  Close();
  OpenDataWindow(kind);
}

LRESULT DataWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      return OnCreate() ? 0 : -1;
    case WM_SETFOCUS:
      OnSetFocus();
      return 0;
    case WM_ACTIVATE:
      OnActivate(wParam);
      break;
    case WM_TIMER:
      // Only the hover timer is acted on; other timer ids are still treated as handled.
      if (wParam == kHoverTimerId) OnHoverTimer();
      return 0;
    case WM_CLOSE:
      Close();
      return 0;
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_DRAWITEM:
      DrawFieldButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      // Every owner-drawn item sent to this window is drawn as a field button.
      return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      return OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_VSCROLL:
      OnSpinScroll(wParam, reinterpret_cast<HWND>(lParam));
      return 0;
    case WM_MOUSEWHEEL:
      OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      OnButtonDown(message, wParam, lParam);
      return 0;
  }
  LRESULT result = 0;
  if (OnWorkWindowMessage(message, wParam, lParam, result)) return result;
  return Default(message, wParam, lParam);
}

void DataWindow::OnSetFocus() {
  Program().helpContext = DataWindowCommand(state_.kind);
  if (list_ != nullptr) SetFocus(list());
}

void DataWindow::OnActivate(WPARAM state) {
  if (LOWORD(state) != WA_INACTIVE) Program().helpContext = DataWindowCommand(state_.kind);
}

void DataWindow::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Window(), &ps);
  PaintWindow(dc);
  EndPaint(Window(), &ps);
}

// The abbreviation box takes the current element's colour, the weekly-hours box the colours of
// values set; the other boxes the window's.
LRESULT DataWindow::OnControlColour(HDC dc, HWND control) {
  if (control != nullptr && control == FieldControl(kFieldWeeklyHours)) {
    return reinterpret_cast<LRESULT>(WeeklyHoursBoxBrush(dc, control));
  }
  COLORREF colour;
  // The colour rule applies only when the element has a background colour (ElementBackground
  // returns true); otherwise the window's colours are used.
  if (control == FieldControl(kFieldAbbreviation) && state_.currentRecord >= 0 &&
      ElementBackground(state_.kind, state_.currentRecord, colour)) {
    SetTextColor(dc, RGB(0, 0, 0));
    SetBkColor(dc, colour);
    return reinterpret_cast<LRESULT>(SolidColourBrush(colour));
  }
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_WINDOW));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
}

void DataWindow::OnSpinScroll(WPARAM code, HWND bar) {
  // Only the spin control of the weekly hours is handled, with the scroll code from the low word.
  if (bar != nullptr && GetDlgCtrlID(bar) == kDwWeeklyHoursSpinId) OnWeeklyHoursSpin(LOWORD(code));
}

void DataWindow::OnButtonDown(UINT message, WPARAM keys, LPARAM where) {
  // Any click can hide the hover text, as the hover state decides.
  if (hover.Click() == HoverAction::kHide) HideHoverText();
  // Ctrl+right button, or a right button where context menus are off, shows the spot's help.
  if (message == WM_RBUTTONDOWN && ((keys & MK_CONTROL) || !ContextMenusOn())) {
    POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
    // Setting the flag makes the next WantsContextMenu call return false once, so help is shown
    // instead of the context menu.
    suppressContextMenu = true;
    ShowSpotHelp(HoverSpotAt(layout_, at.x, at.y), false);
  }
}

bool DataWindow::WantsContextMenu() {
  // A one-shot flag: it is cleared as soon as it has stopped a menu.
  if (!suppressContextMenu) return true;
  suppressContextMenu = false;
  return false;
}

bool DataWindow::ContextMenusOn() const {
  // The context-menu option has one bit per window: subjects, teachers, distribution.
  int bit = state_.kind == kSubjects ? 0 : 1;
  return (Settings().ContextMenuBits() >> bit) & 1;
}

void OpenDataWindow(int kind) {
  // Kinds other than subjects and teachers do not open a data window.
  if (kind != kSubjects && kind != kTeachers) return;
  if (DataWindow* open = ActiveDataWindow()) {
    if (open->kind() == kind) {
      SetFocus(open->Window());
      return;
    }
    // Only one data window is open at a time: the other kind's window closes before the new one
    // opens.
    open->Close();
  }
  PrepareDocumentForWindow(kind);
  HMENU menu = LoadMenuA(App().instance, ResourceName(kind).c_str());
  DataWindow::Open(std::make_unique<DataWindow>(kind),
                   {kDataWindowClass, DataWindowTitle(kind), menu, kPlaceWorkWindow});
}

}  // namespace zekodis::win
