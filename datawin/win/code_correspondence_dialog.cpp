/*
 * Runs the modal dialog in which the user pairs the current codes (left list) with the codes read
 * back from a file (right list), working directly on the caller's CodeCorrespondence. After every
 * change both owner-drawn lists are refilled from the correspondence, and each keeps its scroll
 * position and selected index. Pairing, unpairing, auto-pairing and clearing all go through the
 * correspondence, which reports a refusal as a message number for the prompter to show. Enter
 * pairs when the file list has the focus and accepts otherwise, and the dialog ends with 1 only
 * when the correspondence accepts. F2 or the find button searches whichever list last took the
 * focus.
 */
#include "datawin/win/code_correspondence_dialog.h"

#include <string>

#include "datawin/element_find.h"
#include "datawin/search_pattern.h"
#include "datawin/win/find_dialog.h"
#include "resources/resource_ids.h"
#include "shell/messages.h"
#include "shell/win/dialog_base.h"
#include "shell/win/keyboard_filter.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// LB_ERR (no row selected) becomes -1, the value every caller tests for.
int Selected(HWND list) {
  LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
  return index == LB_ERR ? -1 : static_cast<int>(index);
}

class CodePairingDialog : public ModalDialog {
 public:
  explicit CodePairingDialog(CodeCorrespondence& pairing) : ModalDialog(0), c_(pairing) {}

 private:
  void OnInit(HWND dialog) override;
  // Every command: Enter and Escape too, which do more here than close the dialog.
  bool OnCommand(HWND dialog, int id, int code) override;
  INT_PTR OnOtherMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDrawItem(const DRAWITEMSTRUCT& item);

  HWND List(bool fileSide) const {
    return GetDlgItem(dialog_, fileSide ? IDC_CORR_FILE : IDC_CORR_CURRENT);
  }
  void Refill();
  void FillList(bool fileSide);
  void NextUnpaired(bool fileSide);
  void PairSelected();
  void UnpairSelected();
  void Search();
  void Accept();

  // Pairs made here go straight into the caller's correspondence.
  CodeCorrespondence& c_;
  HWND dialog_ = nullptr;
  // The side whose list last took the focus, set on LBN_SETFOCUS; Search looks in that list, and
  // it starts on the current side.
  bool searchFileSide_ = false;
};

// Rebuilds one list with redraw off, then restores the top index and selected index it had before
// the reset, so a refresh after a pairing neither scrolls the list nor loses the user's place.
void CodePairingDialog::FillList(bool fileSide) {
  HWND list = List(fileSide);
  const int selected = Selected(list);
  const LRESULT top = SendMessageA(list, LB_GETTOPINDEX, 0, 0);
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (int i = 0; i < c_.count(); ++i) {
    const std::string line = c_.Line(fileSide, i);
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
  }
  SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
  if (selected >= 0) SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
  // UnpairedCount takes no side, so the labels under both lists show the same figure.
  const std::string unpaired =
      std::string(LoadMessage(msg::kUnpairedCount)) + std::to_string(c_.UnpairedCount());
  SetDlgItemTextA(dialog_, fileSide ? IDC_CORR_FILE_UNPAIRED : IDC_CORR_CURRENT_UNPAIRED,
                  unpaired.c_str());
}

// Every change ends here, so both lists and both counts stay in step with the correspondence.
void CodePairingDialog::Refill() {
  FillList(false);
  FillList(true);
}

void CodePairingDialog::OnInit(HWND dialog) {
  dialog_ = dialog;
  CentreDialog(dialog);
  SetCurrentDialog(dialog);
  const bool types = c_.list() == LabelListKind::kTypes;
  const std::string title =
      std::string(LoadMessage(msg::kCorrespondenceOf)) +
      std::string(LoadMessage(types ? msg::kCorrespondenceTypes : msg::kCorrespondenceLevels));
  SetWindowTextA(dialog, title.c_str());
  // The codes have no level to ignore: the caption of the columns takes the box's place.
  HWND ignore = GetDlgItem(dialog, IDC_CORR_IGNORE_LEVEL);
  RECT place{};
  GetWindowRect(ignore, &place);
  // Two points convert both corners of the hidden box from screen to dialog client coordinates,
  // which is what CreateWindowEx expects for a child.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&place), 2);
  ShowWindow(ignore, SW_HIDE);
  const std::string caption(
      LoadMessage(types ? msg::kTypeCorrespondenceCaption : msg::kLevelCorrespondenceCaption));
  HWND label =
      CreateWindowExA(0, "STATIC", caption.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, place.left,
                      place.top, place.right - place.left + 20, place.bottom - place.top, dialog,
                      nullptr, GetModuleHandleA(nullptr), nullptr);
  // Without this the new static would draw in the system font rather than the dialog's.
  SendMessageA(label, WM_SETFONT, SendMessageA(dialog, WM_GETFONT, 0, 0), FALSE);
  HFONT fixed = Program().gdi.fixedFont;
  for (bool side : {false, true}) {
    // When no fixed font has been made, the lists keep the dialog font.
    if (fixed != nullptr) SendMessageA(List(side), WM_SETFONT, reinterpret_cast<WPARAM>(fixed), 0);
  }
  Refill();
  // The first current code starts selected, and the file side selects its partner, or row 0 when
  // it has none (a negative partner).
  SendMessageA(List(false), LB_SETCURSEL, 0, 0);
  const int partner = c_.PartnerOfCurrent(0);
  SendMessageA(List(true), LB_SETCURSEL, static_cast<WPARAM>(partner >= 0 ? partner : 0), 0);
}

// Moves one side's selection to the next unpaired row after the selected one, as the
// correspondence finds it; when there is none, kNoDataFound is shown and the selection stays where
// it was.
void CodePairingDialog::NextUnpaired(bool fileSide) {
  HWND list = List(fileSide);
  const int from = Selected(list);
  const int next = fileSide ? c_.NextUnpairedFile(from) : c_.NextUnpairedCurrent(from);
  if (next < 0) {
    Ui().ShowError(msg::kNoDataFound);
    return;
  }
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(next), 0);
}

void CodePairingDialog::PairSelected() {
  const int current = Selected(List(false));
  const int file = Selected(List(true));
  // A pair needs a row selected on each side; otherwise nothing happens.
  if (current < 0 || file < 0) return;
  // 0 means paired; any other value is the number of a message explaining the refusal, and the
  // lists are left as they were.
  const int message = c_.PairByUser(current, file);
  if (message == 0)
    Refill();
  else
    Ui().ShowError(message);
}

void CodePairingDialog::UnpairSelected() {
  const int current = Selected(List(false));
  if (current < 0) return;
  // Only the current side's row is needed, since the pair is found from it.
  const int message = c_.UnpairByUser(current);
  if (message == 0)
    Refill();
  else
    Ui().ShowError(message);
}

// F2: the side last focused, from the item after the selected one, wrapping.
void CodePairingDialog::Search() {
  // Only a find dialog confirmed with 1 searches; in either case the correspondence dialog is made
  // current again afterwards.
  if (FindDialog(dialog_, kSubjects, kFindTitleShort) == 1) {
    HWND list = List(searchFileSide_);
    SearchPattern pattern(SearchText(), CurrentSearchOptions());
    const int from = Selected(list);
    int found = -1;
    for (int step = 1; step <= c_.count() && found < 0; ++step) {
      // The double modulo keeps the index in range even with no selection: with count 5 and from
      // -1, the steps try 0 to 4; with from 3 they try 4, 0, 1, 2, 3, so the selected row comes
      // last. A count of 0 runs no step, so there is never a modulo by zero.
      const int i = ((from + step) % c_.count() + c_.count()) % c_.count();
      if (pattern.Contains(c_.Line(searchFileSide_, i))) found = i;
    }
    if (found >= 0) {
      SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
    } else {
      Ui().ShowError(msg::kNotFound);
    }
    // The focus goes back to the searched list even when nothing was found.
    SetFocus(list);
  }
  SetCurrentDialog(dialog_);
}

void CodePairingDialog::Accept() {
  if (!c_.Accept(Ui())) return;
  EndDialog(dialog_, 1);
}

bool CodePairingDialog::OnCommand(HWND dialog, int id, int code) {
  // F2 reaches the dialog as a command whose id is worked out once from DialogKeyCommand.
  static const int kF2 = DialogKeyCommand(VK_F2, false, false).command;
  if (id == kF2) {
    Search();
    return true;
  }
  switch (id) {
    case IDOK:
      // With the file list focused, Enter pairs the selected rows instead of closing, so pairing
      // works from the keyboard.
      if (GetFocus() == List(true)) {
        PairSelected();
      } else {
        Accept();
      }
      break;
    case IDCANCEL:
      // Escape ends with 0 at once, keeping the pairs already made in the correspondence.
      EndDialog(dialog, 0);
      break;
    case IDC_CORR_NEXT_CURRENT:
      NextUnpaired(false);
      break;
    case IDC_CORR_NEXT_FILE:
      NextUnpaired(true);
      break;
    case IDC_CORR_AUTO:
      c_.AutoPair();
      Refill();
      break;
    case IDC_CORR_CLEAR:
      c_.ClearPairs();
      Refill();
      break;
    case IDC_CORR_FIND:
      Search();
      break;
    case IDC_CORR_CURRENT:
      // A double click on the current side unpairs its row, and one on the file side pairs the two
      // selected rows.
      if (code == LBN_SETFOCUS) searchFileSide_ = false;
      if (code == LBN_DBLCLK) UnpairSelected();
      break;
    case IDC_CORR_FILE:
      if (code == LBN_SETFOCUS) searchFileSide_ = true;
      if (code == LBN_DBLCLK) PairSelected();
      break;
  }
  return true;
}

// Draws a row of either list from the correspondence rather than from the list's own strings, in
// the system highlight colours when selected; itemID -1 marks an empty list and draws nothing.
void CodePairingDialog::OnDrawItem(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1)) return;
  const int index = static_cast<int>(item.itemID);
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  // A row index past the correspondence's count gets only its background and focus rectangle.
  if (index < c_.count()) {
    const std::string line = c_.Line(item.CtlID == IDC_CORR_FILE, index);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT r = item.rcItem;
    r.left += 2;
    DrawTextA(item.hDC, line.c_str(), static_cast<int>(line.size()), &r,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  }
  if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(item.hDC, &item.rcItem);
}

INT_PTR CodePairingDialog::OnOtherMessage(HWND, UINT message, WPARAM, LPARAM lParam) {
  // Any other message returns FALSE, leaving it to the default dialog handling.
  if (message != WM_DRAWITEM) return FALSE;
  OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
  return TRUE;
}

}  // namespace

bool RunCodeCorrespondenceDialog(HWND owner, CodeCorrespondence& pairing) {
  CodePairingDialog dialog(pairing);
  // True only when Accept ended the dialog with 1.
  return dialog.Run(owner, "ElijaCorrespondencia") == 1;
}

}  // namespace zekodis::win
