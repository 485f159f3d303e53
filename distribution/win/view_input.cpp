// Mouse and keys of the distribution window's lists and note edits, the cell scroll bars, the
// description popup, and the drag image that follows the pointer while an occurrence moves.
#include <windows.h>
// The common controls' header needs the Windows types first.
#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "database/colour_slots.h"
#include "database/element_kind.h"
#include "distribution/description_text.h"
#include "distribution/row_text.h"
#include "distribution/win/distribution_view.h"
#include "shell/win/hover_popup.h"
#include "shell/win/program_state.h"
#include "shell/win/scroll_target.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

constexpr int kPopupWidthLimit = 90;
constexpr int kContextMenusOfDistribution = 1 << 2;

// Gives true only while the key is held: a pressed key sets the high bit of GetKeyState's result,
// and 0x8000 tests that bit alone.
bool KeyDown(int key) {
  return (GetKeyState(key) & 0x8000) != 0;
}

// Gives the list row under a client point, or -1. LB_ITEMFROMPOINT sets the high word when the
// point lies outside the client area, so a hit of 0x00010005 gives -1 and not row 5. A low word at
// or past the item count, as below the last row, also gives -1.
int ItemAt(HWND list, POINT point) {
  LRESULT hit = SendMessageA(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
  if (HIWORD(hit) != 0) return -1;
  int item = LOWORD(hit);
  return item < SendMessageA(list, LB_GETCOUNT, 0, 0) ? item : -1;
}

// The background entry that colours what a description is about.
int ColourEntryOf(const DistributionRow& row, const DistributionCell* cell, bool subjectsInData,
                  bool teachersInData) {
  TimetableDocument& doc = Document();
  // A subject's entry comes from its department, capped at 63, unless subjects are coloured in
  // data. In that case it comes from the subjects' list colouring setting with the subject's level
  // and colour group.
  auto subjectEntry = [&](int s) {
    SubjectRecord r = doc.SubjectAt(s);
    if (!subjectsInData) return DepartmentColourEntry(std::min(r.Department(), 63));
    return ListColourSlot(Settings().ListColouring(kSubjects) & 3, r.Level(), r.ColourGroup());
  };
  // Level rows and teacher rows take the colour of the cell's subject when a cell is given.
  // Without a cell, a level row uses its department, and a teacher row uses a department entry
  // built from the teacher's level unless teachers are coloured in data. Any other row kind gets
  // kNoColourEntry.
  switch (row.kind) {
    case RowKind::kLevelRow:
      return cell != nullptr ? subjectEntry(cell->index) : DepartmentColourEntry(row.department);
    case RowKind::kTeacherRow: {
      if (cell != nullptr) return subjectEntry(cell->index);
      TeacherRecord t = doc.TeacherAt(row.teacher);
      if (!teachersInData) return DepartmentColourEntry(t.Level());
      return ListColourSlot(Settings().ListColouring(kTeachers) & 3, t.Level(), t.ColourGroup());
    }
    case RowKind::kSubjectRow:
      return subjectEntry(row.subject);
    default:
      return kNoColourEntry;
  }
}

}  // namespace

void DistributionView::ShowDescription(int p, int row, int column, POINT point) {
  const DistributionList& list = ListOf(p);
  // A row outside the list shows nothing. A column outside the row's cells describes the row alone
  // and is passed on as -1, and an empty text shows no popup.
  if (row < 0 || row >= static_cast<int>(list.rows.size())) return;
  const DistributionRow& r = list.rows[row];
  std::span<const DistributionCell> cells = list.CellsOf(r);
  const DistributionCell* cell =
      column >= 0 && column < static_cast<int>(cells.size()) ? &cells[column] : nullptr;
  int entry = ColourEntryOf(r, cell, options_.subjectsInDataColour, options_.teachersInDataColour);
  std::string text =
      DescriptionText(model_, Document(), list, row, cell != nullptr ? column : -1, entry);
  if (text.empty()) return;
  ShowHoverText(panes_[p].list, point, kPopupWidthLimit, text);
}

void DistributionView::OnCellsScroll(int p, int code) {
  PaneScroll& s = panes_[p].scroll;
  SCROLLINFO si{sizeof si};
  si.fMask = SIF_ALL;
  // The thumb's track position is read here for HorizontalScrollTarget; when that returns false,
  // the view is left as it is.
  GetScrollInfo(panes_[p].cells, SB_CTL, &si);
  int target = 0;
  if (!HorizontalScrollTarget(code, s.firstColumn, s.visibleColumns, s.columnLimit, si.nTrackPos,
                              target)) {
    return;
  }
  // Clamps the target into 0..columnLimit, with a negative limit taken as 0. For example, a limit
  // of 12 and a target of 15 give 12. An unchanged column skips the repaint.
  target = std::clamp(target, 0, std::max(0, s.columnLimit));
  if (target == s.firstColumn) return;
  s.firstColumn = target;
  UpdateCellScrollBar(p);
  // The list is repainted because its rows show the cells from firstColumn on.
  InvalidateRect(panes_[p].list, nullptr, FALSE);
}

LRESULT DistributionView::OnPaneMessage(int p, HWND list, UINT message, WPARAM wParam,
                                        LPARAM lParam, WNDPROC) {
  GridPane& pane = panes_[p];
  // Only panes other than kPaneMisplaced have cells. The misplaced pane gets no cell column, no
  // double click, no drag start and no left or right cursor moves.
  bool grid = p != kPaneMisplaced;
  POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_LBUTTONDOWN: {
      SetFocus(list);
      // Default handling runs first, so the list box has moved its selection before
      // SyncPaneFromList reads it.
      LRESULT result = DefSubclassProc(list, message, wParam, lParam);
      SyncPaneFromList(p);
      int column =
          grid ? CellColumnAt(p, point.x, cw_, sizes_.cellUnits[p], pane.scroll.firstColumn) : -1;
      // A press can start a drag only on a cell with entries, and, on rows other than teacher
      // rows, only on a cell with unassigned entries. The point and pane are kept for the move
      // test below.
      pressOnCell = false;
      if (column >= 0) {
        SetCursorColumn(pane.scroll, column);
        CursorItem item = CursorItemOf(p);
        pressOnCell = item.cell != nullptr && item.cell->entries > 0 &&
                      (item.row->kind == RowKind::kTeacherRow || item.cell->unassigned > 0);
      }
      pressPoint = point;
      pressPane = p;
      InvalidateRect(list, nullptr, FALSE);
      RefreshNoteEdits();
      RefreshDescriptions(p);
      return result;
    }
    case WM_LBUTTONDBLCLK: {
      if (!grid) return 0;
      // In MoveMode the row the first click selected takes the drop.
      if (moveMode) {
        PostMessageA(Window(), WM_COMMAND, kDvMoveOne, 0);
        return 0;
      }
      int column = CellColumnAt(p, point.x, cw_, sizes_.cellUnits[p], pane.scroll.firstColumn);
      if (column < 0) return 0;
      // Ctrl and Shift come from the message, but Alt is read with KeyDown because wParam does not
      // carry it.
      int command = DoubleClickCommand((wParam & MK_CONTROL) != 0, (wParam & MK_SHIFT) != 0,
                                       KeyDown(VK_MENU));
      // The command is posted rather than sent, so it runs after this click's handling has ended.
      PostMessageA(Window(), WM_COMMAND, static_cast<WPARAM>(command), 0);
      return 0;
    }
    case WM_MOUSEMOVE:
      // After a press on a cell, the drag starts once the pointer moves past half the system drag
      // distance; for example, 3 px against an SM_CXDRAG of 4 gives 6 > 4. Shift asks to move all.
      // Until then the message is swallowed, so the list box does not drag its selection.
      if (grid && (wParam & MK_LBUTTON) && pressOnCell && pressPane == p && !moveMode) {
        int dx = std::abs(point.x - pressPoint.x);
        int dy = std::abs(point.y - pressPoint.y);
        if (2 * dx > GetSystemMetrics(SM_CXDRAG) || 2 * dy > GetSystemMetrics(SM_CYDRAG)) {
          pressOnCell = false;
          StartDrag(p, (wParam & MK_SHIFT) != 0);
        }
        return 0;
      }
      break;
    case WM_RBUTTONDOWN: {
      // The row under the pointer becomes the selection first, so the popup or menu concerns it. A
      // miss (-1) leaves the selection unchanged.
      int row = ItemAt(list, point);
      bool menus = ContextMenusOn();
      if (row >= 0) SendMessageA(list, LB_SETCURSEL, row, 0);
      SyncPaneFromList(p);
      int column =
          grid ? CellColumnAt(p, point.x, cw_, sizes_.cellUnits[p], pane.scroll.firstColumn) : -1;
      // With Ctrl held, or with this window's context menus off, a right press shows the popup
      // instead. It also flags the WM_CONTEXTMENU that follows, so that message is swallowed.
      if ((wParam & MK_CONTROL) || !menus) {
        InvalidateRect(list, nullptr, FALSE);
        suppressContextMenu = true;
        ShowDescription(p, row, column, point);
        return 0;
      }
      // Otherwise the press moves the cursor as a left press does, and the menu comes from the
      // WM_CONTEXTMENU passed on below. A right press never reaches the default handling.
      SetFocus(list);
      if (column >= 0) SetCursorColumn(pane.scroll, column);
      InvalidateRect(list, nullptr, FALSE);
      RefreshNoteEdits();
      RefreshDescriptions(p);
      return 0;
    }
    case WM_CONTEXTMENU:
      if (suppressContextMenu) {
        suppressContextMenu = false;
        return 0;
      }
      // The message is forwarded with the list as wParam, so the window knows which pane asked.
      SendMessageA(Window(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), lParam);
      return 0;
    case WM_MOUSEWHEEL:
      // Ctrl+wheel scrolls the cells by one column, and turning the wheel away (positive delta)
      // goes left. A plain wheel falls through to the list box's own vertical scrolling.
      if (GET_KEYSTATE_WPARAM(wParam) & MK_CONTROL) {
        if (ScrollCells(pane.scroll, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? -1 : 1)) {
          UpdateCellScrollBar(p);
          InvalidateRect(list, nullptr, FALSE);
        }
        return 0;
      }
      break;
    case WM_KEYDOWN:
      if (wParam == VK_LEFT || wParam == VK_RIGHT) {
        // In the misplaced pane the arrows are swallowed, so the list box does nothing with them.
        if (!grid) return 0;
        SyncPaneFromList(p);
        if (MoveCursorColumn(pane.scroll, wParam == VK_LEFT ? -1 : 1)) {
          UpdateCellScrollBar(p);
          InvalidateRect(list, nullptr, FALSE);
          RefreshNoteEdits();
          RefreshDescriptions(p);
        }
        return 0;
      }
      // In move mode, Enter drops on the selected row, as a double click does.
      if (wParam == VK_RETURN && moveMode && grid) {
        PostMessageA(Window(), WM_COMMAND, kDvMoveOne, 0);
        return 0;
      }
      // Insert shows the popup for the cursor cell from the keyboard, at the left edge of the
      // cursor's column and just below the selected row. For example, cursorColumn 7 with
      // firstColumn 5 puts it two cell widths past CellStart. With no selected row, the rectangle
      // of row 0 is read, and ShowDescription then returns on row -1.
      if (wParam == VK_INSERT) {
        SyncPaneFromList(p);
        RECT r{};
        SendMessageA(list, LB_GETITEMRECT, std::max(0, pane.scroll.selectedRow),
                     reinterpret_cast<LPARAM>(&r));
        int offset = std::max(0, pane.scroll.cursorColumn - pane.scroll.firstColumn);
        POINT at{CellStart(p, cw_) + offset * CellWidth(p, sizes_.cellUnits[p]), r.bottom};
        ShowDescription(p, pane.scroll.selectedRow, grid ? pane.scroll.cursorColumn : -1, at);
        return 0;
      }
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      // Default handling runs first, so the focus has already changed when the selected row is
      // redrawn. Only gaining focus refreshes the descriptions.
      LRESULT result = DefSubclassProc(list, message, wParam, lParam);
      SyncPaneFromList(p);
      RedrawSelectedRow(p);
      if (message == WM_SETFOCUS) RefreshDescriptions(p);
      return result;
    }
  }
  return DefSubclassProc(list, message, wParam, lParam);
}

bool DistributionView::ContextMenusOn() const {
  // Context menus of this window are on when their bit is set among the settings' context menu
  // bits.
  return (Settings().ContextMenuBits() & kContextMenusOfDistribution) != 0;
}

void DistributionView::ScrollPanesToHeading(int d) {
  // In each pane, the first heading row of department d is scrolled to the top. Panes without that
  // heading stay where they are.
  for (int p = 0; p < kPaneCount; ++p) {
    const DistributionList& list = ListOf(p);
    for (size_t r = 0; r < list.rows.size(); ++r) {
      if (list.rows[r].kind == RowKind::kDepartmentHeading && list.rows[r].department == d) {
        SendMessageA(panes_[p].list, LB_SETTOPINDEX, r, 0);
        SyncPaneFromList(p);
        break;
      }
    }
  }
}

void DistributionView::OnDepartmentClick(POINT point, bool shift) {
  // This handles the whole click in place of the list box's own selection. A click at least 6 *
  // cw_ right of the item's left edge counts as a click on the right part.
  SetFocus(departmentList_);
  int item = ItemAt(departmentList_, point);
  const std::vector<DepartmentListItem>& items = model_.DepartmentList();
  if (item < 0 || item >= static_cast<int>(items.size())) return;
  RECT r{};
  SendMessageA(departmentList_, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&r));
  bool right = point.x - r.left >= 6 * cw_;
  bool selected = SendMessageA(departmentList_, LB_GETSEL, item, 0) > 0;
  int d = items[item].department;
  // A click on the right part of an already selected item, without Shift, only scrolls the panes
  // to its heading and leaves the selection unchanged.
  if (right && selected && !shift) {
    ScrollPanesToHeading(d);
    return;
  }
  // Otherwise the clicked item's state flips, and that same state goes to the whole range. With
  // Shift and an earlier click on item 2, clicking item 5 sets items 2 through 5. Without Shift,
  // or with no earlier click, only the clicked item changes.
  bool state = !selected;
  int from = shift && lastClickedDepartment >= 0 ? std::min(lastClickedDepartment, item) : item;
  int to = shift && lastClickedDepartment >= 0 ? std::max(lastClickedDepartment, item) : item;
  for (int i = from; i <= to; ++i) SendMessageA(departmentList_, LB_SETSEL, state, i);
  SendMessageA(departmentList_, LB_SETCARETINDEX, item, FALSE);
  // Kept as the other end of the range for the next Shift click.
  lastClickedDepartment = item;
  RefreshAfterSelectionChange();
  // A right-part click that selects also scrolls to the heading; one that deselects does not.
  if (right && state) ScrollPanesToHeading(d);
}

LRESULT DistributionView::OnDepartmentListMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                                  WNDPROC) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // Each of a double click's two presses counts as a click here. In move mode both are
      // ignored.
      if (!moveMode)
        OnDepartmentClick({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}, (wParam & MK_SHIFT) != 0);
      return 0;
    case WM_MOUSEMOVE:
    // Moves and releases are swallowed, so the list box's own selection tracking never runs.
    case WM_LBUTTONUP:
      return 0;
  }
  return DefSubclassProc(departmentList_, message, wParam, lParam);
}

LRESULT DistributionView::OnNoteEditMessage(int which, UINT message, WPARAM wParam, LPARAM lParam,
                                            WNDPROC) {
  HWND edit = noteEdits_[which];
  // After default handling on losing focus, the typed text is stored into the note.
  if (message == WM_KILLFOCUS) {
    LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
    StoreNoteOf(which);
    return result;
  }
  return DefSubclassProc(edit, message, wParam, lParam);
}

// --- Moving by dragging ---

void DistributionView::StartDrag(int p, bool all) {
  // The drag starts from pane p's selected row and cursor column. StartMove may refuse, and then
  // nothing happens.
  SyncPaneFromList(p);
  DistributionCommands commands(model_, Undo(), Ui());
  std::optional<MoveState> move =
      commands.StartMove({p, panes_[p].scroll.selectedRow, panes_[p].scroll.cursorColumn}, all);
  if (!move) return;
  // Dragging enters the same move mode as the command, so a drop also ends up in DropOn.
  EnterMoveMode(*move);
  dragging = true;
  dragPane = p;
  std::string shortText = ShortText(Document(), kSubjects, move->moving.Subject());
  SetWindowTextA(dragImage_, shortText.c_str());
  // The drag image is two cells of this pane wide.
  int width = 2 * CellWidth(p, sizes_.cellUnits[p]);
  int height = 2 * (5 * ch_ / 8);
  SetWindowPos(dragImage_, HWND_TOP, 0, 0, width, height, SWP_NOMOVE | SWP_NOACTIVATE);
  // Capture keeps mouse messages coming to the window while the pointer is over other panes or
  // outside it. The timer ticks every 200 ms for auto-scrolling.
  SetCapture(Window());
  SetTimer(Window(), kAutoScrollTimer, 200, nullptr);
}

void DistributionView::FollowDrag(POINT client) {
  if (!dragging) return;
  // The image sits 8 px right of and below the pointer. The point is kept because the auto-scroll
  // timer reads lastDragPoint, not a message point.
  SetWindowPos(dragImage_, HWND_TOP, client.x + 8, client.y + 8, 0, 0,
               SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  lastDragPoint = client;
}

void DistributionView::StopDragging() {
  // Cleared first: losing the capture here is not a drag given up.
  dragging = false;
  KillTimer(Window(), kAutoScrollTimer);
  // The capture is released only if this window holds it.
  if (GetCapture() == Window()) ReleaseCapture();
  ShowWindow(dragImage_, SW_HIDE);
}

void DistributionView::EndMoveMode() {
  // Undoes EnterMoveMode and does nothing outside move mode. RefreshNoteEdits re-enables the note
  // edits because moveMode is now false.
  if (!moveMode) return;
  StopDragging();
  moveMode = false;
  moving = {};
  SetWindowTextA(movePrompt_, "");
  InvalidateRect(movePrompt_, nullptr, TRUE);
  EnableWindow(departmentList_, TRUE);
  EnableWindow(panes_[kPaneMisplaced].list, TRUE);
  InvalidateRect(departmentList_, nullptr, TRUE);
  InvalidateRect(panes_[kPaneMisplaced].list, nullptr, FALSE);
  RefreshNoteEdits();
}

void DistributionView::DropDrag(POINT client) {
  StopDragging();
  POINT screen = client;
  ClientToScreen(Window(), &screen);
  // The target is the first visible pane, in this order, whose window contains the point; the
  // misplaced pane is never a target. Over a pane but below its rows, ItemAt gives -1, which goes
  // to DropOn as it is. If DropOn refuses, move mode stays on without the drag.
  for (int p : {kPaneSubjects, kPaneNoDepartment, kPaneTeachers}) {
    HWND list = panes_[p].list;
    RECT r;
    GetWindowRect(list, &r);
    if (!IsWindowVisible(list) || !PtInRect(&r, screen)) continue;
    POINT local = screen;
    ScreenToClient(list, &local);
    SetFocus(list);
    DropOn(p, ItemAt(list, local));
    return;
  }
  // A drop anywhere else ends the move.
  EndMoveMode();
}

// While dragging, a pane whose edge the pointer rests near scrolls one row or column a tick.
void DistributionView::OnAutoScrollTimer() {
  // Near the top or bottom, within two rows of height, the pane scrolls one row; at the top it
  // only scrolls if it is not already at row 0. Otherwise, near the left or right edge, it scrolls
  // one column. The vertical test wins in corners. Every visible pane under the pointer is
  // handled, and its scroll bar is updated even when nothing moved.
  if (!dragging) return;
  POINT screen = lastDragPoint;
  ClientToScreen(Window(), &screen);
  for (int p : {kPaneSubjects, kPaneNoDepartment, kPaneTeachers}) {
    HWND list = panes_[p].list;
    if (!IsWindowVisible(list)) continue;
    RECT r;
    GetWindowRect(list, &r);
    if (!PtInRect(&r, screen)) continue;
    int rowHeight = static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, 0, 0));
    int edge = MulDiv(4, LOWORD(GetDialogBaseUnits()), 4);
    int top = static_cast<int>(SendMessageA(list, LB_GETTOPINDEX, 0, 0));
    if (screen.y < r.top + 2 * rowHeight && top > 0) {
      SendMessageA(list, LB_SETTOPINDEX, top - 1, 0);
    } else if (screen.y > r.bottom - 2 * rowHeight) {
      SendMessageA(list, LB_SETTOPINDEX, top + 1, 0);
    } else if (screen.x < r.left + edge) {
      if (ScrollCells(panes_[p].scroll, -1)) InvalidateRect(list, nullptr, FALSE);
    } else if (screen.x > r.right - edge) {
      if (ScrollCells(panes_[p].scroll, 1)) InvalidateRect(list, nullptr, FALSE);
    }
    UpdateCellScrollBar(p);
  }
}

}  // namespace zekodis::win
