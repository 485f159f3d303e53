/*
 * Drives the distribution work window's life and message routing. Creation makes this window the
 * undo target and opens the model with the stored view options. It then builds, fills and lays out
 * the children, loads the menus and shows the status. Closing kills the edge timer, stores the
 * note being typed, releases the note edits and saves the sizes before leaving the work window;
 * destruction releases the menus and clears the undo target. OnMessage handles the messages named
 * here and passes the rest to the work window's handling, then to default processing.
 */
#include "distribution/win/distribution_view.h"

#include <commctrl.h>
#include <windowsx.h>

#include <memory>
#include <string>

#include "distribution/win/splitter_bar.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/frame_places.h"
#include "shell/win/main_frame.h"
#include "shell/win/program_state.h"
#include "shell/win/shared_gdi.h"
#include "shell/win/win_prompter.h"
#include "shell/win/window_classes.h"

namespace zekodis::win {
namespace {

// The help context is the same id as the window's command and its default status.
constexpr int kHelpContext = kCmdDistribution;
constexpr int kUndoWindowDistribution = 40;

}  // namespace

// Found through the type of the active work window: nullptr when no work window is active or the
// active one is of another kind.
DistributionView* OpenDistributionViewObject() {
  return dynamic_cast<DistributionView*>(ActiveWorkWindow());
}

// model_ is given notice_ by reference; notice_ is declared before model_, so it is already
// constructed here.
DistributionView::DistributionView() : model_(Document(), Ui(), notice_) {}

// Any index other than the three named panes, including an out-of-range one, falls through to the
// misplaced list.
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

// The options are copied into the model before Open so that it builds its lists with them.
void DistributionView::OpenModel() {
  options_ = ReadViewOptions(Settings());
  model_.options.teachersUnderSubjects = options_.teachersUnderSubjects;
  model_.options.misplacedInDataOrder = options_.misplacedInDataOrder;
  model_.highlightDepartment = Program().highlightDepartment;
  model_.Open();
}

int DistributionView::DefaultStatusId() const {
  return kCmdDistribution;
}

// Minimising the window minimises the whole program.
void DistributionView::OnMinimised() {
  // The frame is minimised only when it exists and is not already iconic.
  if (App().frame != nullptr && !IsIconic(App().frame)) ShowWindow(App().frame, SW_MINIMIZE);
}

bool DistributionView::OnCreate() {
  Undo().SetActiveWindow(kUndoWindowDistribution);
  OpenModel();
  CreateChildren();
  FillDepartmentList();
  FillPanes();
  LayOut();
  LoadMenus("MenuContextoReparto", "DiroVerReparto");
  UpdateMenu(GetMenu(Window()));
  RefreshNoteEdits();
  ShowStatus(DefaultStatusId());
  return true;
}

void DistributionView::OnDestroy() {
  ReleaseMenus();
  Undo().SetActiveWindow(-1);
}

void DistributionView::Close() {
  KillTimer(Window(), kAutoScrollTimer);
  CommitNoteEdit();
  ReleaseNoteEdits();
  SaveViewSizes();
  LeaveWorkWindow(Window(), kPlaceDistribution);
}

void DistributionView::Reopen() {
  // Only the free function runs after Close, so no member of this object is used once it is gone.
  Close();  // the object is gone from here on
  OpenDistributionView();
}

void DistributionView::OnSetFocus() {
  Program().helpContext = kHelpContext;
  FocusPlace(lastFocus);
}

void DistributionView::OnActivate(WPARAM state) {
  // On deactivation the focused place is remembered for OnSetFocus to return to. kNone is never
  // stored, so the last real place survives.
  if (LOWORD(state) != WA_INACTIVE) {
    Program().helpContext = kHelpContext;
  } else if (CurrentFocus() != ViewFocus::kNone) {
    lastFocus = CurrentFocus();
  }
}

void DistributionView::OnCaptureChanged(HWND gaining) {
  // If another window takes the mouse capture during a drag, MoveMode ends instead of leaving the
  // drag half done.
  if (dragging && gaining != Window()) EndMoveMode();
}

void DistributionView::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(Window(), &ps);
  PaintCaption(dc);
  EndPaint(Window(), &ps);
}

// The move prompt: white on blue while one occurrence moves, black on red while the run does.
LRESULT DistributionView::OnCtlColorStatic(HDC dc, HWND control) {
  // Returning 0 for other statics, or outside MoveMode, makes OnMessage fall through to the
  // default colours.
  if (control != movePrompt_ || !moveMode) return 0;
  const COLORREF back = moveAll ? RGB(255, 0, 0) : RGB(0, 0, 255);
  SetTextColor(dc, moveAll ? RGB(0, 0, 0) : RGB(255, 255, 255));
  SetBkColor(dc, back);
  return reinterpret_cast<LRESULT>(SolidColourBrush(back));
}

void DistributionView::OnCellsScrollBar(HWND bar, int code) {
  for (int p = 0; p < kPaneCount; ++p) {
    if (bar == panes_[p].cells) OnCellsScroll(p, code);
  }
}

LRESULT DistributionView::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Computed for every message, but used only by the mouse cases.
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_CREATE:
      return OnCreate() ? 0 : -1;
    case WM_SETFOCUS:
      OnSetFocus();
      return 0;
    case WM_ACTIVATE:
      OnActivate(wParam);
      // Breaks rather than returns, so the work window's handling and default processing also see
      // activation.
      break;
    case WM_MOUSEMOVE:
      if (dragging) FollowDrag(at);
      return 0;
    case WM_LBUTTONUP:
      if (dragging) DropDrag(at);
      return 0;
    case WM_CAPTURECHANGED:
      OnCaptureChanged(reinterpret_cast<HWND>(lParam));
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
    case WM_DESTROY:
      OnDestroy();
      return 0;
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_MEASUREITEM:
      MeasureItem(*reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_DRAWITEM:
      DrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_CTLCOLORSTATIC:
      // A nonzero brush means the move prompt was coloured here; otherwise the message goes on to
      // default handling.
      if (LRESULT brush =
              OnCtlColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam))) {
        return brush;
      }
      break;
    case WM_HSCROLL:
      OnCellsScrollBar(reinterpret_cast<HWND>(lParam), LOWORD(wParam));
      return 0;
  }
  LRESULT result = 0;
  // The work window's shared handling sets result when it consumes the message.
  if (OnWorkWindowMessage(message, wParam, lParam, result)) return result;
  return Default(message, wParam, lParam);
}

void OpenDistributionView() {
  // Only one distribution window is kept: an open one just takes the focus.
  if (DistributionView* open = OpenDistributionViewObject()) {
    SetFocus(open->Window());
    return;
  }
  DistributionView::Open(std::make_unique<DistributionView>(),
                         {kDistributionClass, std::string(LoadMessage(msg::kDistributionTitle)),
                          nullptr, kPlaceDistribution});
}

}  // namespace zekodis::win
