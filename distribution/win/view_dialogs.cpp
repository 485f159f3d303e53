// Dialogs of the distribution window: ElijaTablaReparto (the background colour table) and
// NotasQuitadas (the notes the distribution is about to delete).
#include "distribution/win/view_dialogs.h"

#include <algorithm>
#include <string>

#include "distribution/row_text.h"
#include "distribution/win/distribution_view.h"
#include "resources/resource_ids.h"
#include "shell/messages.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

constexpr int kTableCount = 4;
constexpr int kShiftRange = 100;
constexpr int kLabelWidth = 5;

// ElijaTablaReparto: the chosen table, or -1.
class BackgroundTableDialog : public ModalDialog {
 public:
  explicit BackgroundTableDialog(int current) : ModalDialog(-1), current_(current) {}

 private:
  void OnInit(HWND dialog) override;
  void OnAccept(HWND dialog) override;

  int current_;
};

void BackgroundTableDialog::OnInit(HWND dialog) {
  int table = std::clamp(current_, 0, kTableCount - 1);
  CheckRadioButton(dialog, IDC_DV_TABLE_FIRST, IDC_DV_TABLE_FIRST + kTableCount - 1,
                   IDC_DV_TABLE_FIRST + table);
  CentreDialog(dialog);
  SetCurrentDialog(dialog);
}

void BackgroundTableDialog::OnAccept(HWND dialog) {
  int chosen = 0;
  for (int t = 0; t < kTableCount; ++t) {
    if (IsDlgButtonChecked(dialog, IDC_DV_TABLE_FIRST + t) == BST_CHECKED) chosen = t;
  }
  EndDialog(dialog, chosen);
}

struct RemovedNotesState {
  RemovedNotesForm form;
  const std::vector<RemovedNote>* notes;
  int shift = 0;
};

std::string Cut(std::string_view text, size_t width) {
  std::string s(text.substr(0, width));
  s.resize(width, ' ');
  return s;
}

// The note's two labels (five characters each) as the notes list shows them.
std::string NoteLabels(const RemovedNote& note) {
  const TimetableDocument& doc = Document();
  NoteKey key = note.key;
  if (key.item == kHeadingItem) return "";
  if (key.item == kTotalItem || key.item == kTeachersTotalItem) {
    std::string second(LoadMessage(key.item == kTotalItem ? msg::kDepartmentHoursCaption : 533));
    return Cut(LoadMessage(msg::kTotalCaption), kLabelWidth) + " " + Cut(second, kLabelWidth);
  }
  std::string first;
  if (key.Teacher() != 0) {
    first = Cut(doc.TeacherAt(key.Teacher()).Abbreviation(), kLabelWidth);
  } else if (key.item >= kLevelRowItem) {
    first = Cut(doc.LevelLabel(kSubjects, key.item - kLevelRowItem), kLabelWidth);
  }
  std::string second;
  if (key.IsSubjectItem()) {
    second = Cut(doc.SubjectAt(key.item).Abbreviation(), kLabelWidth);
  }
  return Cut(first, kLabelWidth) + " " + Cut(second, kLabelWidth);
}

std::string NoteLine(const RemovedNote& note) {
  std::string text;
  for (char c : note.text) {
    if (c == '\r') continue;
    text += c == '\n' ? '\\' : c;
  }
  return text;
}

void DrawRemovedNote(const DRAWITEMSTRUCT& item, const RemovedNotesState& state) {
  if (item.itemID == static_cast<UINT>(-1) || item.itemID >= state.notes->size()) return;
  const RemovedNote& note = (*state.notes)[item.itemID];
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  int cw = std::max<LONG>(1, tm.tmAveCharWidth);
  std::string heading = DepartmentNumberText(Document(), note.department);
  RECT head{r.left, r.top, r.left + 10 * cw, r.bottom};
  COLORREF colour = RGB(255, 255, 255);
  uint32_t stored = Settings().BackgroundColour(Settings().DistributionBackgroundTable(),
                                                DepartmentColourEntry(note.department));
  if (!IsDefaultColour(stored)) colour = static_cast<COLORREF>(stored & 0xFFFFFF);
  SetBkColor(dc, colour);
  SetTextColor(dc, RGB(0, 0, 0));
  ExtTextOutA(dc, head.left + 1, head.top, ETO_OPAQUE | ETO_CLIPPED, &head, heading.c_str(),
              static_cast<UINT>(heading.size()), nullptr);
  std::string line = NoteLabels(note) + " " + NoteLine(note);
  size_t skip = std::min(line.size(), static_cast<size_t>(2 * state.shift));
  line = line.substr(skip);
  RECT rest{head.right, r.top, r.right, r.bottom};
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  ExtTextOutA(dc, rest.left + cw, rest.top, ETO_OPAQUE | ETO_CLIPPED, &rest, line.c_str(),
              static_cast<UINT>(line.size()), nullptr);
}

// NotasQuitadas: the notes the distribution is about to delete, shifted sideways by its bar.
class RemovedNotesDialog : public ModalDialog {
 public:
  RemovedNotesDialog(RemovedNotesForm form, const std::vector<RemovedNote>& notes)
      : ModalDialog(IDOK), state_{form, &notes} {}
  INT_PTR OnMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnInit(HWND dialog);
  void OnShift(HWND dialog, HWND bar, int code, int thumb);

  RemovedNotesState state_;
};

void RemovedNotesDialog::OnInit(HWND dialog) {
  if (state_.form == RemovedNotesForm::kDuplicates) {
    std::string title(LoadMessage(msg::kDuplicateNotesRemoved));
    SetDlgItemTextA(dialog, IDC_DV_REMOVED_NOTES_TITLE, title.c_str());
  }
  HWND list = GetDlgItem(dialog, IDC_DV_REMOVED_NOTES_LIST);
  // Item i is note i (the list holds no data of its own).
  SendMessageA(list, LB_SETCOUNT, state_.notes->size(), 0);
  SetScrollRange(GetDlgItem(dialog, IDC_DV_REMOVED_NOTES_SHIFT), SB_CTL, 0, kShiftRange, TRUE);
  CentreDialog(dialog);
  SetCurrentDialog(dialog);
}

void RemovedNotesDialog::OnShift(HWND dialog, HWND bar, int code, int thumb) {
  int shift = state_.shift;
  switch (code) {
    case SB_LINELEFT:
      shift -= 1;
      break;
    case SB_LINERIGHT:
      shift += 1;
      break;
    case SB_PAGELEFT:
      shift -= 10;
      break;
    case SB_PAGERIGHT:
      shift += 10;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      shift = thumb;
      break;
  }
  state_.shift = std::clamp(shift, 0, kShiftRange);
  SetScrollPos(bar, SB_CTL, state_.shift, TRUE);
  InvalidateRect(GetDlgItem(dialog, IDC_DV_REMOVED_NOTES_LIST), nullptr, TRUE);
}

INT_PTR RemovedNotesDialog::OnMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog);
      return TRUE;
    case WM_DRAWITEM:
      DrawRemovedNote(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), state_);
      return TRUE;
    case WM_HSCROLL:
      OnShift(dialog, reinterpret_cast<HWND>(lParam), LOWORD(wParam), HIWORD(wParam));
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

int ChooseBackgroundTable(int current) {
  BackgroundTableDialog dialog(current);
  return static_cast<int>(dialog.Run(ModalOwner(), "ElijaTablaReparto"));
}

void WindowRemovedNotesNotice::ShowRemovedNotes(RemovedNotesForm form,
                                                const std::vector<RemovedNote>& notes) {
  RemovedNotesDialog dialog(form, notes);
  dialog.Run(ModalOwner(), "NotasQuitadas");
}

}  // namespace zekodis::win
