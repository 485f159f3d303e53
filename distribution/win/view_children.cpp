// The distribution window's children: creating them, placing them as the layout says, and
// filling the lists with the model's rows. The lists hold no items of their own, only their
// number (LBS_NODATA): item i is row i of the model's list, asked for when it is drawn, so that
// filling a list costs the same for any number of rows.
#include <windows.h>
// The common controls' header needs the Windows types first.
#include <commctrl.h>

#include <algorithm>

#include "distribution/win/distribution_view.h"
#include "distribution/win/drag_image.h"
#include "distribution/win/splitter_bar.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/window_classes.h"

namespace zekodis::win {
namespace {

// The most text each note edit takes, passed to EM_LIMITTEXT.
constexpr int kNoteLimit = 250;

// Siblings clip one another, so that a list repainting under the dragged image leaves it shown.
HWND Child(HWND parent, const char* cls, const char* text, DWORD style, int id, DWORD ex = 0) {
  // Every child is created with no size at 0,0; LayOut places and shows them.
  return CreateWindowExA(ex, cls, text, WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), App().instance,
                         nullptr);
}

// The subclassed children carry the view as their reference data and their pane or edit as
// the subclass id; the children go before the view does.
DistributionView& ViewOf(DWORD_PTR data) {
  return *reinterpret_cast<DistributionView*>(data);
}

LRESULT CALLBACK PaneSubclass(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR pane,
                              DWORD_PTR view) {
  // The subclass id is the pane index given to SetWindowSubclass, so one procedure serves every
  // pane list.
  return ViewOf(view).OnPaneMessage(static_cast<int>(pane), list, message, wParam, lParam, nullptr);
}

LRESULT CALLBACK DepartmentSubclass(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR view) {
  return ViewOf(view).OnDepartmentListMessage(message, wParam, lParam, nullptr);
}

LRESULT CALLBACK NoteSubclass(HWND, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR which,
                              DWORD_PTR view) {
  // which is 0 for the subject note and 1 for the teacher note, the order of noteIds in
  // CreateChildren.
  return ViewOf(view).OnNoteEditMessage(static_cast<int>(which), message, wParam, lParam, nullptr);
}

int DialogUnitsX(int units) {
  // Converts horizontal dialog units to pixels as base width over 4: a base width of 8 makes 40
  // units 80 pixels.
  return MulDiv(units, LOWORD(GetDialogBaseUnits()), 4);
}

}  // namespace

void DistributionView::CreateChildren() {
  const SharedGdiObjects& gdi = Program().gdi;
  // Without a shared list font the stock ANSI variable font is used; cw_ and ch_ are kept at least
  // 1 so no size built from them is zero.
  font_ =
      gdi.listFont != nullptr ? gdi.listFont : static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
  cw_ = std::max<int>(1, gdi.listChar.cx);
  ch_ = std::max<int>(1, gdi.listChar.cy);
  // The sizes are read in character units, so this must follow cw_ and ch_.
  sizes_ = ReadViewSizes(Settings(), cw_, ch_);

  HWND w = Window();
  const DWORD listStyle = WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_OWNERDRAWFIXED |
                          LBS_NODATA | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
  // Unlike the panes, the department list allows several selected items and lays them out in
  // columns with a horizontal scroll bar.
  departmentList_ =
      Child(w, "LISTBOX", "",
            WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_NODATA |
                LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_MULTIPLESEL | LBS_MULTICOLUMN,
            IDC_DV_DEPARTMENTS);
  const auto self = reinterpret_cast<DWORD_PTR>(this);
  SetWindowSubclass(departmentList_, DepartmentSubclass, 0, self);
  // Pane p shows the model list kinds[p]; this order ties each pane number to its list through
  // pane.kind.
  const ListKind kinds[kPaneCount] = {ListKind::kSubjects, ListKind::kNoDepartment,
                                      ListKind::kTeachers, ListKind::kMisplaced};
  for (int p = 0; p < kPaneCount; ++p) {
    GridPane& pane = panes_[p];
    pane.kind = kinds[p];
    pane.list = Child(w, "LISTBOX", "", listStyle, PaneListId(p));
    pane.cells = Child(w, "SCROLLBAR", "", WS_VISIBLE | SBS_HORZ, PaneScrollBarId(p));
    SetWindowSubclass(pane.list, PaneSubclass, static_cast<UINT_PTR>(p), self);
  }
  std::string noteLabel(LoadMessage(msg::kNoteCursorLabel));
  const int noteIds[2] = {IDC_DV_SUBJECT_NOTE, IDC_DV_TEACHER_NOTE};
  const int labelIds[2] = {IDC_DV_SUBJECT_NOTE_LABEL, IDC_DV_TEACHER_NOTE_LABEL};
  for (int i = 0; i < 2; ++i) {
    noteLabels_[i] = Child(w, "STATIC", noteLabel.c_str(), WS_VISIBLE | SS_NOPREFIX, labelIds[i]);
    noteEdits_[i] = Child(w, "EDIT", "",
                          WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE |
                              ES_AUTOVSCROLL | ES_WANTRETURN,
                          noteIds[i]);
    SendMessageA(noteEdits_[i], EM_LIMITTEXT, kNoteLimit, 0);
    SetWindowSubclass(noteEdits_[i], NoteSubclass, static_cast<UINT_PTR>(i), self);
  }
  const DWORD staticStyle = WS_VISIBLE | SS_NOPREFIX | SS_LEFTNOWORDWRAP;
  subjectDescription_ = Child(w, "STATIC", "", staticStyle, IDC_DV_SUBJECT_DESCRIPTION);
  teacherDescription_ = Child(w, "STATIC", "", staticStyle, IDC_DV_TEACHER_DESCRIPTION);
  movePrompt_ = Child(w, "STATIC", "", WS_VISIBLE | SS_NOPREFIX | SS_CENTER, IDC_DV_MOVE_PROMPT);
  for (int b = 0; b < kBarCount; ++b) {
    Bar bar = static_cast<Bar>(b);
    // Each bar except Bar::kHorizontal moves west-east; that one moves north-south.
    bars_[b] = SplitterBar::CreateChild(w, bar != Bar::kHorizontal, BarId(bar));
  }
  dragImage_ = DragImage::CreateChild(w, IDC_DV_DRAG_IMAGE);
  SetStatusBar(Child(w, STATUSCLASSNAMEA, "", WS_VISIBLE | SBARS_SIZEGRIP, IDC_DV_STATUS));
  // The font is set without redrawing, as nothing is placed yet; the bars, scroll bars and status
  // bar keep their own.
  for (HWND child : {departmentList_, subjectDescription_, teacherDescription_, movePrompt_,
                     noteLabels_[0], noteLabels_[1], noteEdits_[0], noteEdits_[1]}) {
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  }
  for (GridPane& pane : panes_) {
    SendMessageA(pane.list, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  }
  // Each department column is 16 character widths wide.
  SendMessageA(departmentList_, LB_SETCOLUMNWIDTH, 16 * cw_, 0);
  // Item heights come from sizes_, read above.
  ApplySizesToLists();
}

void DistributionView::ApplySizesToLists() {
  // In a fixed owner-drawn list one LB_SETITEMHEIGHT at index 0 sets every item's height.
  SendMessageA(departmentList_, LB_SETITEMHEIGHT, 0, sizes_.rowHeights[kDepartmentListRows]);
  for (int p = 0; p < kPaneCount; ++p) {
    SendMessageA(panes_[p].list, LB_SETITEMHEIGHT, 0, sizes_.rowHeights[PaneRowSlot(p)]);
  }
}

LayoutInput DistributionView::CurrentLayoutInput() const {
  LayoutInput in;
  RECT client;
  GetClientRect(Window(), &client);
  // A client rectangle starts at 0,0, so its right and bottom are its width and height.
  in.clientWidth = client.right;
  in.clientHeight = client.bottom;
  if (StatusBar() != nullptr) {
    RECT r;
    GetWindowRect(StatusBar(), &r);
    in.statusBarHeight = r.bottom - r.top;
  }
  in.cw = cw_;
  in.ch = ch_;
  in.minWidth = DialogUnitsX(40);
  in.narrowWidth = DialogUnitsX(60);
  in.scrollBarHeight = GetSystemMetrics(SM_CYHSCROLL);
  // A list's frame takes two borders and a vertical scroll bar.
  in.listFrameWidth = 2 * GetSystemMetrics(SM_CXBORDER) + GetSystemMetrics(SM_CXVSCROLL);
  in.bars = sizes_.bars;
  in.teachersUnderSubjects = options_.teachersUnderSubjects;
  in.notesHidden = options_.notesHidden;
  in.cellUnits = sizes_.cellUnits;
  return in;
}

void DistributionView::LayOut() {
  // Before CreateChildren there is nothing to place.
  if (departmentList_ == nullptr) return;
  layout_ = LayOutView(CurrentLayoutInput());
  // The layout may set the bars elsewhere than asked, so its positions are kept in sizes_ and
  // written to the settings at each layout.
  sizes_.bars = layout_.bars;
  WriteBarPositions(Settings(), layout_.bars);
  // Only the children whose place or visibility changed move: moving a child costs a repaint.
  HDWP batch = BeginDeferWindowPos(kViewChildCount);
  for (int c = 0; c < kViewChildCount; ++c) {
    int id = ViewChildId(static_cast<ViewChild>(c));
    // Children with no id or no window are skipped.
    HWND child = id != 0 ? GetDlgItem(Window(), id) : nullptr;
    if (child == nullptr) continue;
    ChildPlace place = layout_.children[c];
    ViewRect& r = place.rect;
    // The enlarged note reaches ten rows below its top, no lower than the layout's height, over
    // whatever lies under it.
    if ((c == kChildSubjectNote && enlargedNote == 0) ||
        (c == kChildTeacherNote && enlargedNote == 1)) {
      r.bottom = std::min(layout_.height, r.top + 10 * ch_);
    }
    ChildPlace& applied = applied_[c];
    // applied_ holds what was last applied, the enlarged size included, so an unchanged child is
    // left alone.
    if (applied.rect == r && applied.visible == place.visible) continue;
    applied = place;
    UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | (place.visible ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
    if (batch != nullptr) {
      batch = DeferWindowPos(batch, child, nullptr, r.left, r.top, std::max(0, r.Width()),
                             std::max(0, r.Height()), flags);
    }
  }
  if (batch != nullptr) EndDeferWindowPos(batch);
  // The batch moves with SWP_NOZORDER, so the enlarged note is raised afterwards to lie over the
  // children it covers.
  for (int c : {kChildSubjectNote, kChildTeacherNote}) {
    int which = c == kChildSubjectNote ? 0 : 1;
    if (enlargedNote == which)
      SetWindowPos(noteEdits_[which], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  // A pane's scroll bar is updated and its list repainted only when its visible columns or its
  // column limit changed.
  std::array<int, kPaneCount> limits =
      CellScrollRanges(model_, Document(), options_.teachersUnderSubjects);
  for (int p = 0; p < kPaneCount; ++p) {
    PaneScroll& s = panes_[p].scroll;
    bool changed = s.visibleColumns != layout_.visibleColumns[p] || s.columnLimit != limits[p];
    s.visibleColumns = layout_.visibleColumns[p];
    s.columnLimit = limits[p];
    if (!changed) continue;
    UpdateCellScrollBar(p);
    InvalidateRect(panes_[p].list, nullptr, FALSE);
  }
  // The caption is painted on the view's own client area, so its rectangle is invalidated on every
  // layout.
  const ViewRect& caption = layout_.Child(kChildDepartmentCaption).rect;
  RECT captionRect{caption.left, caption.top, caption.right, caption.bottom};
  InvalidateRect(Window(), &captionRect, TRUE);
}

void DistributionView::UpdateCellScrollBar(int p) {
  GridPane& pane = panes_[p];
  SCROLLINFO si{sizeof si};
  // SIF_DISABLENOSCROLL keeps the bar shown, disabled, when there is nothing to scroll.
  si.fMask = SIF_RANGE | SIF_POS | SIF_DISABLENOSCROLL;
  si.nMin = 0;
  si.nMax = pane.scroll.columnLimit;
  // The range runs 0..columnLimit and the position is held inside it: limit 12 with firstColumn 15
  // gives 12; a negative limit gives 0.
  si.nPos = std::clamp(pane.scroll.firstColumn, 0, std::max(0, pane.scroll.columnLimit));
  SCROLLINFO now{sizeof now};
  now.fMask = SIF_RANGE | SIF_POS;
  // When range and position already match, the bar is not set again and so not repainted.
  if (GetScrollInfo(pane.cells, SB_CTL, &now) && now.nMin == si.nMin && now.nMax == si.nMax &&
      now.nPos == si.nPos) {
    return;
  }
  SetScrollInfo(pane.cells, SB_CTL, &si, TRUE);
}

void DistributionView::FillDepartmentList() {
  // Redrawing is off while the list is reset and reselected, so it paints once at the end.
  SendMessageA(departmentList_, WM_SETREDRAW, FALSE, 0);
  SendMessageA(departmentList_, LB_RESETCONTENT, 0, 0);
  const std::vector<DepartmentListItem>& items = model_.DepartmentList();
  // The departments, then the totals item.
  SendMessageA(departmentList_, LB_SETCOUNT, items.size() + 1, 0);
  for (size_t i = 0; i < items.size(); ++i) {
    // The selection comes from the model; the totals item, index items.size(), is never selected
    // here.
    if (items[i].selected) SendMessageA(departmentList_, LB_SETSEL, TRUE, static_cast<LPARAM>(i));
  }
  SendMessageA(departmentList_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(departmentList_, nullptr, TRUE);
}

void DistributionView::FillPane(int p) {
  GridPane& pane = panes_[p];
  const DistributionList& list = ListOf(p);
  SendMessageA(pane.list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(pane.list, LB_RESETCONTENT, 0, 0);
  SendMessageA(pane.list, LB_SETCOUNT, list.rows.size(), 0);
  int rows = static_cast<int>(list.rows.size());
  if (rows > 0) {
    // No selection becomes row 0, and a row past the end the last one: selectedRow 40 with 25 rows
    // gives 24; the top row is held the same way.
    int selected = std::clamp(list.selectedRow < 0 ? 0 : list.selectedRow, 0, rows - 1);
    SendMessageA(pane.list, LB_SETCURSEL, selected, 0);
    SendMessageA(pane.list, LB_SETTOPINDEX, std::clamp(list.topRow, 0, rows - 1), 0);
  }
  SendMessageA(pane.list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(pane.list, nullptr, TRUE);
  // Reads back what the list took, which may differ from what was set, into the scroll state and
  // the model's list.
  SyncPaneFromList(p);
}

void DistributionView::FillPanes() {
  for (int p = 0; p < kPaneCount; ++p) FillPane(p);
}

// Reads the list's rows, selection and top row into the pane's scroll state and the model's
// list (which keeps them by number across rebuilds).
void DistributionView::SyncPaneFromList(int p) {
  GridPane& pane = panes_[p];
  PaneScroll& s = pane.scroll;
  s.rowCount = static_cast<int>(SendMessageA(pane.list, LB_GETCOUNT, 0, 0));
  s.selectedRow = static_cast<int>(SendMessageA(pane.list, LB_GETCURSEL, 0, 0));
  // LB_GETCURSEL gives LB_ERR when no row is selected; the pane keeps -1 then.
  if (s.selectedRow == LB_ERR) s.selectedRow = -1;
  s.topRow = static_cast<int>(SendMessageA(pane.list, LB_GETTOPINDEX, 0, 0));
  const DistributionList& list = ListOf(p);
  // rowCells is the selected row's cell count, 0 with no valid selection.
  s.rowCells = s.selectedRow >= 0 && s.selectedRow < static_cast<int>(list.rows.size())
                   ? list.rows[s.selectedRow].cellCount
                   : 0;
  RECT client;
  GetClientRect(pane.list, &client);
  int height = std::max(1, static_cast<int>(SendMessageA(pane.list, LB_GETITEMHEIGHT, 0, 0)));
  // Only whole rows count: a 200-pixel list with 18-pixel items shows 11, and at least 1 is kept.
  s.rowsVisible = std::max(1, static_cast<int>(client.bottom) / height);
  DistributionList& kept = model_.MutableList(pane.kind);
  kept.selectedRow = s.selectedRow;
  kept.topRow = s.topRow;
}

void DistributionView::RedrawSelectedRow(int p) {
  GridPane& pane = panes_[p];
  int row = pane.scroll.selectedRow;
  // With no selection there is nothing to repaint.
  if (row < 0) return;
  RECT r;
  if (SendMessageA(pane.list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r)) != LB_ERR) {
    InvalidateRect(pane.list, &r, FALSE);
  }
}

// The department list's selection changed: the model takes it and, when the number of
// selected departments changed, the subjects and teachers lists are rebuilt.
void DistributionView::RefreshAfterSelectionChange() {
  // The note being edited is committed first, before the lists may be rebuilt.
  CommitNoteEdit();
  const std::vector<DepartmentListItem>& items = model_.DepartmentList();
  int before = 0;
  // before counts the model's selection, taken before the list's selection is passed on.
  for (const DepartmentListItem& item : items) before += item.selected ? 1 : 0;
  std::vector<bool> selection(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    selection[i] = SendMessageA(departmentList_, LB_GETSEL, i, 0) > 0;
  }
  int after = static_cast<int>(std::count(selection.begin(), selection.end(), true));
  model_.SelectListedDepartments(selection);
  int total = static_cast<int>(items.size());
  // The totals item, one past the departments, can be clicked but never stays selected.
  if (SendMessageA(departmentList_, LB_GETSEL, total, 0) > 0) {
    SendMessageA(departmentList_, LB_SETSEL, FALSE, total);
  }
  RECT r;
  // The totals item is repainted after every selection change.
  if (SendMessageA(departmentList_, LB_GETITEMRECT, total, reinterpret_cast<LPARAM>(&r)) !=
      LB_ERR) {
    InvalidateRect(departmentList_, &r, FALSE);
  }
  // Only a change in how many departments are selected rebuilds the lists: two selected before and
  // two after, even other ones, returns here.
  if (before == after) return;
  // The subjects and teachers panes are refilled from the rebuilt lists, then the note edits
  // refreshed.
  model_.RebuildLists();
  FillPane(kPaneSubjects);
  FillPane(kPaneTeachers);
  RefreshNoteEdits();
}

}  // namespace zekodis::win
