/*
 * Pairs the current elements with the elements of a file being added, in two owner-drawn list
 * boxes. Each record becomes one line from CorrespondenceLine. Commands become Correspondence
 * calls: automatic pairing, clearing, pairing or unpairing the selected lines, jumping to the next
 * unpaired line, and searching. After every change that succeeds, Refill rebuilds both lists and
 * keeps their scroll position and selection. Current lines that have a partner are drawn in the
 * kind's live-print colours. The dialog ends with 1 on accept and 0 on cancel, and
 * CorrespondenceDialog::Choose turns 1 into true.
 */
#include "datawin/win/correspondence_dialog.h"

#include <algorithm>
#include <string>

#include "datawin/element_find.h"
#include "datawin/win/find_dialog.h"
#include "resources/resource_ids.h"
#include "shell/messages.h"
#include "shell/settings_layout.h"
#include "shell/win/dialog_base.h"
#include "shell/win/keyboard_filter.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

constexpr auto kCurrent = CorrespondenceSide::kCurrent;
constexpr auto kFile = CorrespondenceSide::kFile;

int ListId(CorrespondenceSide side) {
  return side == kCurrent ? IDC_CORR_CURRENT : IDC_CORR_FILE;
}

// LB_ERR becomes -1, so callers only need to test for a negative index.
int Selected(HWND list) {
  LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
  return index == LB_ERR ? -1 : static_cast<int>(index);
}

// A stored value marked as default falls back to the given system colour.
COLORREF ColourOr(uint32_t stored, int systemColour) {
  return IsDefaultColour(stored) ? GetSysColor(systemColour) : static_cast<COLORREF>(stored);
}

class PairingDialog : public ModalDialog {
 public:
  PairingDialog(Correspondence& c, int mode) : ModalDialog(0), c_(c), mode_(mode) {}

 private:
  void OnInit(HWND dialog) override;
  // Every command: Enter and Escape too, which do more here than close the dialog.
  bool OnCommand(HWND dialog, int id, int code) override;
  INT_PTR OnOtherMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnDrawItem(const DRAWITEMSTRUCT& item);
  void Refill(HWND dialog);
  void FillList(HWND dialog, CorrespondenceSide side);
  void NextUnpaired(HWND dialog, CorrespondenceSide side);
  void Redo(HWND dialog, bool pair);
  void PairSelected(HWND dialog);
  void UnpairSelected(HWND dialog);
  void Search(HWND dialog);
  void Report(HWND dialog, int message);

  Correspondence& c_;
  int mode_;
  CorrespondenceSide searchedSide_ = kCurrent;
};

// Keeps at most the first five characters of the level label; a shorter label is kept whole.
std::string LevelAbbreviation(int kind, int level) {
  return Document().LevelLabel(kind, level).substr(0, 5);
}

void PairingDialog::FillList(HWND dialog, CorrespondenceSide side) {
  HWND list = GetDlgItem(dialog, ListId(side));
  // The selection and the top line are read before LB_RESETCONTENT clears them, and they are
  // restored after the refill.
  int selected = Selected(list);
  LRESULT top = SendMessageA(list, LB_GETTOPINDEX, 0, 0);
  // Redraw is switched off while the list is emptied and filled, and switched back on with one
  // invalidation at the end.
  SendMessageA(list, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  int days = Document().Days();
  int kind = c_.kind();
  auto level = [kind](int l) { return LevelAbbreviation(kind, l); };
  HDC dc = GetDC(list);
  // The list's own font is selected into the DC so that the measured widths match the drawn text;
  // the old font goes back in before the DC is released.
  HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
  int widest = 0;
  for (int i = 0; i < c_.Records(side).count; ++i) {
    std::string line = CorrespondenceLine(c_, side, i, days, level);
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    SIZE size{};
    GetTextExtentPoint32A(dc, line.c_str(), static_cast<int>(line.size()), &size);
    widest = std::max(widest, static_cast<int>(size.cx));
  }
  SelectObject(dc, oldFont);
  ReleaseDC(list, dc);
  // The horizontal extent lets the list scroll sideways to its longest line, with 8 pixels of
  // margin: a widest line of 300 pixels gives 308.
  SendMessageA(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest + 8), 0);
  SendMessageA(list, LB_SETTOPINDEX, static_cast<WPARAM>(top), 0);
  if (selected >= 0) SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
  SendMessageA(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);

  // The label shows the loaded message followed by this side's unpaired count.
  std::string unpaired(LoadMessage(msg::kUnpairedCount));
  unpaired += std::to_string(c_.UnpairedCount(side));
  SetDlgItemTextA(dialog, side == kCurrent ? IDC_CORR_CURRENT_UNPAIRED : IDC_CORR_FILE_UNPAIRED,
                  unpaired.c_str());
}

void PairingDialog::Refill(HWND dialog) {
  FillList(dialog, kCurrent);
  FillList(dialog, kFile);
}

void PairingDialog::OnInit(HWND dialog) {
  CentreDialog(dialog);
  SetCurrentDialog(dialog);
  SetWindowTextA(dialog, CorrespondenceTitle(c_.kind(), mode_).c_str());
  HFONT fixed = Program().gdi.fixedFont;
  for (int id : {IDC_CORR_CURRENT, IDC_CORR_FILE}) {
    // Both lists use the program's fixed font when there is one; otherwise they keep the dialog's
    // font.
    if (fixed != nullptr)
      SendDlgItemMessageA(dialog, id, WM_SETFONT, reinterpret_cast<WPARAM>(fixed), FALSE);
  }
  Refill(dialog);
  int first = std::max(c_.FirstNonIdentity(), 0);
  if (c_.current().count > 0) SendDlgItemMessageA(dialog, IDC_CORR_CURRENT, LB_SETCURSEL, first, 0);
  if (c_.file().count > 0) {
    int partner = first < c_.current().count ? c_.PartnerOfCurrent(first) : -1;
    int fileLine = partner >= 0 ? partner : std::min(first, c_.file().count - 1);
    SendDlgItemMessageA(dialog, IDC_CORR_FILE, LB_SETCURSEL, fileLine, 0);
  }
}

// A message of 0 means success, and nothing is shown.
void PairingDialog::Report(HWND dialog, int message) {
  if (message != 0) Ui().ShowError(message);
}

void PairingDialog::NextUnpaired(HWND dialog, CorrespondenceSide side) {
  HWND list = GetDlgItem(dialog, ListId(side));
  // The search starts from the selected line (-1 when there is none); a negative result shows an
  // error and leaves the selection as it was.
  int next = c_.NextUnpaired(side, Selected(list));
  if (next < 0) {
    Ui().ShowError(msg::kNoDataFound);
    return;
  }
  SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(next), 0);
}

void PairingDialog::Redo(HWND dialog, bool pair) {
  if (pair) {
    // The checkbox is read at the moment of pairing, and clicking it also runs the pairing again
    // (IDC_CORR_IGNORE_LEVEL shares the case with IDC_CORR_AUTO).
    c_.AutoPair(IsDlgButtonChecked(dialog, IDC_CORR_IGNORE_LEVEL) == BST_CHECKED);
  } else {
    c_.ClearPairs();
  }
  Refill(dialog);
}

void PairingDialog::PairSelected(HWND dialog) {
  int current = Selected(GetDlgItem(dialog, IDC_CORR_CURRENT));
  int file = Selected(GetDlgItem(dialog, IDC_CORR_FILE));
  // Pairing needs a selected line in both lists; otherwise nothing happens.
  if (current < 0 || file < 0) return;
  int message = c_.PairByUser(current, file);
  // The lists are refilled only when PairByUser reports no error; its message is shown either way.
  if (message == 0) Refill(dialog);
  Report(dialog, message);
}

void PairingDialog::UnpairSelected(HWND dialog) {
  int current = Selected(GetDlgItem(dialog, IDC_CORR_CURRENT));
  if (current < 0) return;
  int message = c_.UnpairByUser(current);
  if (message == 0) Refill(dialog);
  Report(dialog, message);
}

void PairingDialog::Search(HWND dialog) {
  // searchedSide_ is the list that last received focus (LBN_SETFOCUS), starting with the current
  // list.
  CorrespondenceSide side = searchedSide_;
  int found = -1;
  // Only a return of 1 from the find dialog leads to a search. The search starts from the selected
  // line, and focus goes back to the searched list whether or not a line was found.
  if (FindDialog(dialog, c_.kind(), kFindTitleShort) == 1) {
    HWND list = GetDlgItem(dialog, ListId(side));
    SearchPattern pattern(SearchText(), CurrentSearchOptions());
    found = SearchCorrespondenceList(c_.Records(side), pattern, Selected(list));
    if (found >= 0) {
      SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
    } else {
      Ui().ShowError(msg::kNotFound);
    }
    SetFocus(list);
  }
  // The find dialog, a dialog of its own, gave up the function keys when it closed.
  SetCurrentDialog(dialog);
}

bool PairingDialog::OnCommand(HWND dialog, int id, int code) {
  // Computed once: the command id that the dialog keyboard handling gives to F2 with no modifier
  // keys.
  static const int kF2 = DialogKeyCommand(VK_F2, false, false).command;
  if (id == kF2) {
    Search(dialog);
    return true;
  }
  switch (id) {
    case IDOK:
      // Enter on a file element pairs it instead of closing.
      if (GetFocus() == GetDlgItem(dialog, IDC_CORR_FILE)) {
        PairSelected(dialog);
      } else {
        // Enter anywhere but the file list accepts, and Run returns 1.
        EndDialog(dialog, 1);
      }
      break;
    case IDCANCEL:
      EndDialog(dialog, 0);
      break;
    case IDC_CORR_NEXT_CURRENT:
      NextUnpaired(dialog, kCurrent);
      break;
    case IDC_CORR_NEXT_FILE:
      NextUnpaired(dialog, kFile);
      break;
    case IDC_CORR_IGNORE_LEVEL:
    case IDC_CORR_AUTO:
      Redo(dialog, true);
      break;
    case IDC_CORR_CLEAR:
      Redo(dialog, false);
      break;
    case IDC_CORR_FIND:
      Search(dialog);
      break;
    case IDC_CORR_CURRENT:
      if (code == LBN_SETFOCUS) searchedSide_ = kCurrent;
      // A double click on a current line unpairs it; on a file line (357) it pairs that line with
      // the selected current line.
      if (code == LBN_DBLCLK) UnpairSelected(dialog);
      break;
    case IDC_CORR_FILE:
      if (code == LBN_SETFOCUS) searchedSide_ = kFile;
      if (code == LBN_DBLCLK) PairSelected(dialog);
      break;
  }
  // True is returned for every id, whether or not the id was handled.
  return true;
}

void PairingDialog::OnDrawItem(const DRAWITEMSTRUCT& item) {
  // An itemID of -1 comes with an empty list box; there is no line to draw.
  if (item.itemID == static_cast<UINT>(-1)) return;
  HDC dc = item.hDC;
  int index = static_cast<int>(item.itemID);
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  // Only lines of the current list are marked as paired, and only when the kind is an element kind
  // (375).
  bool paired = item.CtlID == IDC_CORR_CURRENT && index < c_.current().count &&
                c_.PartnerOfCurrent(index) >= 0;
  COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
  COLORREF back = GetSysColor(COLOR_WINDOW);
  if (selected) {
    text = GetSysColor(COLOR_HIGHLIGHTTEXT);
    back = GetSysColor(COLOR_HIGHLIGHT);
  } else if (paired && IsElementKind(c_.kind())) {
    const auto& colours = Settings().LivePrintColours();
    // The live-print colours hold two entries per kind, text then background: kind 1 reads entries
    // 2 and 3.
    text = ColourOr(colours[2 * c_.kind()], COLOR_WINDOWTEXT);
    back = ColourOr(colours[2 * c_.kind() + 1], COLOR_WINDOW);
  }
  // A new brush is made for each item and deleted as soon as the rectangle is filled.
  HBRUSH brush = CreateSolidBrush(back);
  FillRect(dc, &item.rcItem, brush);
  DeleteObject(brush);
  LRESULT length = SendMessageA(item.hwndItem, LB_GETTEXTLEN, item.itemID, 0);
  if (length > 0) {
    // The buffer is one longer to hold the null that LB_GETTEXT writes; resize then drops it.
    std::string line(static_cast<size_t>(length) + 1, '\0');
    SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(line.data()));
    line.resize(static_cast<size_t>(length));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, text);
    RECT r = item.rcItem;
    r.left += 2;
    DrawTextA(dc, line.c_str(), static_cast<int>(line.size()), &r,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_EXPANDTABS);
  }
  // The focus rectangle is drawn last, over the background and the text.
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &item.rcItem);
}

INT_PTR PairingDialog::OnOtherMessage(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
  if (message != WM_DRAWITEM) return FALSE;
  OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
  // For a dialog procedure the result goes in DWLP_MSGRESULT; messages other than WM_DRAWITEM
  // return FALSE to get the default processing.
  SetWindowLongPtrA(dialog, DWLP_MSGRESULT, TRUE);
  return TRUE;
}

}  // namespace

bool CorrespondenceDialog::Choose(Correspondence& c, int mode) {
  PairingDialog dialog(c, mode);
  return dialog.Run(owner_, "ElijaCorrespondencia") == 1;
}

int ChooseCorrespondence(HWND owner, Correspondence& c, int mode) {
  CorrespondenceDialog dialog(owner);
  // The chooser is bound to the owner window and given to the shared routine, which decides
  // whether the dialog is needed.
  return zekodis::ChooseCorrespondence(dialog, c, mode);
}

}  // namespace zekodis::win
