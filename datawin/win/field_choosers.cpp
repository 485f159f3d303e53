/*
 * Modal choosers for the field panel: a level or post, a kind's type bits, the levels to duplicate
 * by, and how a change is copied to a selection. Each dialog ends through EndDialog with one
 * integer, and the exported Choose functions pass it back as is or map it to their own result.
 * CodeChooser serves both the level and the post chooser, switched by posts_. It and LevelsChooser
 * list 63 labels in owner-drawn list boxes, which they paint by routing WM_DRAWITEM to
 * DrawCodeLine. CodeChooser and TypesChooser add flag bits to the chosen line or bits, so one
 * return value also says which button ended the dialog.
 */
#include "datawin/win/field_choosers.h"

#include <windows.h>

#include <string>

#include "database/records.h"
#include "datawin/data_view_state.h"
#include "datawin/field_commit.h"
#include "distribution/win/department_dialog.h"
#include "resources/resource_ids.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

constexpr int kCodeCount = 63;  // levels 1..63 and posts 1..63
constexpr int kTypeCount = 16;
constexpr int kNameColumnChars = 7;  // the name starts 7 characters after the abbreviation

// Text longer than 255 characters is cut. The callers append to the text the resource gave a
// control.
std::string DialogText(HWND window) {
  char text[256]{};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// The element's description, its first line.
std::string FirstLine(const std::string& text) {
  // With no newline, find gives npos, and substr(0, npos) keeps the whole text.
  return text.substr(0, text.find('\n'));
}

void AddLine(HWND list, const std::string& text) {
  SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

int SelectedLine(HWND dialog) {
  auto line = SendDlgItemMessageA(dialog, IDC_FIELDCHOOSER_LIST, LB_GETCURSEL, 0, 0);
  // LB_ERR when no line is selected, mapped to -1 so that callers can test line >= 0.
  return line == LB_ERR ? -1 : static_cast<int>(line);
}

void ShowDialog(HWND dialog) {
  CentreDialog(dialog);
  SetCurrentDialog(dialog);
}

// A line of the levels or posts: "ABBRV:" in one column, the name 7 characters further.
void DrawCodeLine(const DRAWITEMSTRUCT& item) {
  // The list sends itemID -1 when it is empty and only the focus is drawn; nothing is drawn then.
  if (item.itemID == static_cast<UINT>(-1)) return;
  char text[128]{};
  SendMessageA(item.hwndItem, LB_GETTEXT, item.itemID, reinterpret_cast<LPARAM>(text));
  const std::string line = text;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  HDC dc = item.hDC;
  SetBkColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  RECT r = item.rcItem;
  // The first six characters are the abbreviation column and the rest is the name; a 10-character
  // line gives a 6-character abbreviation and a 4-character name.
  const std::string abbreviation = line.substr(0, 6);
  const std::string name = line.size() > 6 ? line.substr(6) : std::string();
  // ETO_OPAQUE fills the whole item rectangle with the background, so the second call only draws
  // text over it. With tmAveCharWidth 8, the name starts at left + 2 + 56.
  ExtTextOutA(dc, r.left + 2, r.top, ETO_OPAQUE | ETO_CLIPPED, &r, abbreviation.c_str(),
              static_cast<UINT>(abbreviation.size()), nullptr);
  ExtTextOutA(dc, r.left + 2 + kNameColumnChars * metrics.tmAveCharWidth, r.top, ETO_CLIPPED, &r,
              name.c_str(), static_cast<UINT>(name.size()), nullptr);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &r);
}

// The code lists draw their own lines: TRUE when message was one of them.
INT_PTR DrawnCodeLine(UINT message, LPARAM lParam) {
  if (message != WM_DRAWITEM) return FALSE;
  const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
  // A draw request for any other control returns FALSE and is left to default handling.
  if (item.CtlID != IDC_FIELDCHOOSER_LIST) return FALSE;
  DrawCodeLine(item);
  return TRUE;
}

// ElijaNivel0 and ElijaCargo0: the 63 levels of a kind, or the 63 posts, with the current one
// selected; the number of the selected line and the second value below.
class CodeChooser : public ModalDialog {
 public:
  // posts: ElijaCargo0 on teacher record; otherwise ElijaNivel0 on record of kind.
  CodeChooser(int kind, int record, bool posts)
      : ModalDialog(-1), kind_(kind), record_(record), posts_(posts) {}

 private:
  void OnInit(HWND dialog) override;
  void OnAccept(HWND dialog) override;
  bool OnCommand(HWND dialog, int id, int code) override;
  INT_PTR OnOtherMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
  void ShowNumber(HWND dialog);

  int kind_;
  int record_;
  bool posts_;
};

void CodeChooser::OnInit(HWND dialog) {
  TimetableDocument& doc = Document();
  if (!posts_) {
    // Only the level chooser gets the kind's data-window title appended to its caption.
    SetWindowTextA(dialog, (DialogText(dialog) + DataWindowTitle(kind_)).c_str());
  }
  HWND title = GetDlgItem(dialog, IDC_FIELDCHOOSER_TITLE);
  // The title control's resource text is followed by the first line of the element's description.
  SetWindowTextA(title,
                 (DialogText(title) + FirstLine(doc.DescribeElement(kind_, record_))).c_str());
  HWND list = GetDlgItem(dialog, IDC_FIELDCHOOSER_LIST);
  for (int code = 0; code < kCodeCount; ++code) {
    AddLine(list, posts_ ? doc.PostLabel(code) : doc.LevelLabel(kind_, code));
  }
  const uint8_t* record = doc.RecordAt(kind_, record_);
  const int current = posts_ ? ConstTeacherRecord(record).Post() : ConstRecordView(record).Level();
  const int second =
      posts_ ? ConstTeacherRecord(record).SecondPost() : SecondLevelOf(kind_, record);
  // A stored value of 63 or more leaves no line selected, so the number shows empty and Accept
  // does nothing until a line is picked.
  if (current < kCodeCount) SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(current), 0);
  HWND secondText = GetDlgItem(dialog, IDC_FIELDCHOOSER_SECOND);
  std::string text = DialogText(secondText);
  // The second value is stored one-based, with 0 meaning none, so its label is at second - 1. A
  // second of 3 shows "3 " and the first five characters of label 2.
  if (second > 0) {
    const std::string label =
        posts_ ? doc.PostLabel(second - 1) : doc.LevelLabel(kind_, second - 1);
    text += std::to_string(second) + " " + label.substr(0, 5);
  }
  SetWindowTextA(secondText, text.c_str());
  // "Clear second" is enabled only when there is a second value to clear.
  EnableWindow(GetDlgItem(dialog, IDC_FIELDCHOOSER_CLEAR_SECOND), second > 0);
  ShowNumber(dialog);
  SetInitialFocus(list);
  ShowDialog(dialog);
}

void CodeChooser::ShowNumber(HWND dialog) {
  const int line = SelectedLine(dialog);
  SetDlgItemTextA(dialog, IDC_FIELDCHOOSER_NUMBER,
                  line < 0 ? "" : std::to_string(line + 1).c_str());
}

void CodeChooser::OnAccept(HWND dialog) {
  const int line = SelectedLine(dialog);
  // With nothing selected, Accept leaves the dialog open. Otherwise the zero-based line, which is
  // the code, is the result.
  if (line >= 0) EndDialog(dialog, line);
}

bool CodeChooser::OnCommand(HWND dialog, int id, int code) {
  switch (id) {
    case IDC_FIELDCHOOSER_LIST:
      if (code == LBN_DBLCLK) OnAccept(dialog);
      if (code == LBN_SELCHANGE) ShowNumber(dialog);
      // The list's notifications are all taken as handled, including those it ignores.
      return true;
    case IDC_FIELDCHOOSER_SET_SECOND:
      // The selected line with kSecondValueBit set, so the caller stores it as the second value.
      // With no selection the dialog stays open.
      if (SelectedLine(dialog) >= 0) EndDialog(dialog, SelectedLine(dialog) | kSecondValueBit);
      return true;
    case IDC_FIELDCHOOSER_CLEAR_SECOND:
      // Ends with kClearSecondValue, whatever the selection.
      EndDialog(dialog, kClearSecondValue);
      return true;
  }
  return false;
}

INT_PTR CodeChooser::OnOtherMessage(HWND, UINT message, WPARAM, LPARAM lParam) {
  return DrawnCodeLine(message, lParam);
}

// ElijaTipos: the 16 types with the element's selected; the button pressed says how the
// chosen bits meet the element's.
class TypesChooser : public ModalDialog {
 public:
  TypesChooser(int kind, int record) : ModalDialog(-1), kind_(kind), record_(record) {}

 private:
  void OnInit(HWND dialog) override;
  void OnAccept(HWND dialog) override { Finish(dialog, 0); }
  bool OnCommand(HWND dialog, int id, int code) override;
  void Finish(HWND dialog, int flag);

  int kind_;
  int record_;
};

void TypesChooser::OnInit(HWND dialog) {
  TimetableDocument& doc = Document();
  SetDlgItemTextA(dialog, IDC_FIELDCHOOSER_TITLE, doc.DescribeElement(kind_, record_).c_str());
  HWND list = GetDlgItem(dialog, IDC_FIELDCHOOSER_LIST);
  const unsigned types = ConstRecordView(doc.RecordAt(kind_, record_)).Types();
  for (int type = 0; type < kTypeCount; ++type) {
    AddLine(list, doc.TypeLabel(kind_, type));
    // Bit n of the element's types selects line n. Only the low 16 bits are read.
    if (types & (1u << type)) SendMessageA(list, LB_SETSEL, TRUE, type);
  }
  // The caret goes to the first type, scrolled fully into view, whatever is selected.
  SendMessageA(list, LB_SETCARETINDEX, 0, FALSE);
  SetInitialFocus(list);
  ShowDialog(dialog);
}

void TypesChooser::Finish(HWND dialog, int flag) {
  HWND list = GetDlgItem(dialog, IDC_FIELDCHOOSER_LIST);
  int bits = 0;
  // Each selected line n sets bit n. Types 0 and 3 chosen with Remove give 0x9 | kTypesRemove. OK
  // passes flag 0.
  for (int type = 0; type < kTypeCount; ++type) {
    if (SendMessageA(list, LB_GETSEL, static_cast<WPARAM>(type), 0) > 0) bits |= 1 << type;
  }
  EndDialog(dialog, bits | flag);
}

bool TypesChooser::OnCommand(HWND dialog, int id, int) {
  if (id == IDC_TYPES_ADD) {
    Finish(dialog, kTypesAdd);
    return true;
  }
  if (id == IDC_TYPES_REMOVE) {
    Finish(dialog, kTypesRemove);
    return true;
  }
  // The list's own notifications are swallowed. Other ids go on to the base dialog.
  return id == IDC_FIELDCHOOSER_LIST;
}

// ElijaNivel2: several levels of a kind.
class LevelsChooser : public ModalDialog {
 public:
  LevelsChooser(int kind, std::vector<int>& chosen)
      : ModalDialog(IDCANCEL), kind_(kind), chosen_(chosen) {}

 private:
  void OnInit(HWND dialog) override;
  void OnAccept(HWND dialog) override;
  bool OnCommand(HWND dialog, int id, int code) override;
  INT_PTR OnOtherMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;

  int kind_;
  // The caller's vector, written only when the dialog is accepted.
  std::vector<int>& chosen_;
};

void LevelsChooser::OnInit(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_FIELDCHOOSER_LIST);
  for (int level = 0; level < kCodeCount; ++level) {
    AddLine(list, Document().LevelLabel(kind_, level));
  }
  SetInitialFocus(list);
  ShowDialog(dialog);
}

void LevelsChooser::OnAccept(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_FIELDCHOOSER_LIST);
  // Cleared first, so a reused vector holds only this choice.
  chosen_.clear();
  for (int level = 0; level < kCodeCount; ++level) {
    if (SendMessageA(list, LB_GETSEL, static_cast<WPARAM>(level), 0) > 0) chosen_.push_back(level);
  }
  // Ends with IDOK even when no level is selected, so an empty vector can come back.
  EndDialog(dialog, IDOK);
}

bool LevelsChooser::OnCommand(HWND dialog, int id, int code) {
  if (id != IDC_FIELDCHOOSER_LIST) return false;
  if (code == LBN_SELCHANGE) {
    // The number shown is the caret line's, one-based, not a count of selected levels.
    auto caret = SendDlgItemMessageA(dialog, id, LB_GETCARETINDEX, 0, 0);
    SetDlgItemTextA(dialog, IDC_FIELDCHOOSER_NUMBER,
                    caret == LB_ERR ? "" : std::to_string(caret + 1).c_str());
  }
  return true;
}

INT_PTR LevelsChooser::OnOtherMessage(HWND, UINT message, WPARAM, LPARAM lParam) {
  return DrawnCodeLine(message, lParam);
}

// PrefeSelec: the answer is the button pressed.
class SelectionCopyDialog : public ModalDialog {
 public:
  explicit SelectionCopyDialog(bool changesEnabled)
      : ModalDialog(static_cast<INT_PTR>(SelectionCopyMode::kCancel)),
        changesEnabled_(changesEnabled) {}

 private:
  void OnInit(HWND dialog) override {
    EnableWindow(GetDlgItem(dialog, IDC_PREFESELEC_CHANGES), changesEnabled_);
    SetInitialFocus(GetDlgItem(dialog, IDC_PREFESELEC_VALUE));
    ShowDialog(dialog);
  }
  void OnAccept(HWND dialog) override {
    EndDialog(dialog, static_cast<INT_PTR>(SelectionCopyMode::kValue));
  }
  bool OnCommand(HWND dialog, int id, int) override {
    // The id is checked together with changesEnabled_, so this button has no effect while it is
    // disabled.
    if (id == IDC_PREFESELEC_CHANGES && changesEnabled_) {
      EndDialog(dialog, static_cast<INT_PTR>(SelectionCopyMode::kChanges));
      return true;
    }
    if (id == IDC_PREFESELEC_VALUE) {
      OnAccept(dialog);
      return true;
    }
    return false;
  }

  bool changesEnabled_;
};

// The teachers' levels a subject can take, each as its number and label: 1..63 the teacher
// levels, then "several" and "none".
std::vector<DepartmentDialogItem> TeachersLevelItems() {
  std::vector<DepartmentDialogItem> items;
  // Values run from 0 to kNoDepartment inclusive. Each text is the one-based number, ") " and the
  // label, split at 10 characters into the item's two parts. Value 4 gives "5) " followed by its
  // label.
  for (int value = 0; value <= kNoDepartment; ++value) {
    std::string text = std::to_string(value + 1) + ") " + Document().DepartmentText(value);
    items.push_back({value, text.substr(0, 10), text.size() > 10 ? text.substr(10) : ""});
  }
  return items;
}

}  // namespace

int ChooseLevel(int kind, int record) {
  CodeChooser dialog(kind, record, false);
  return static_cast<int>(dialog.Run(ModalOwner(), "ElijaNivel0"));
}

int ChoosePost(int record) {
  CodeChooser dialog(kTeachers, record, true);
  return static_cast<int>(dialog.Run(ModalOwner(), "ElijaCargo0"));
}

int ChooseTypes(int kind, int record) {
  TypesChooser dialog(kind, record);
  return static_cast<int>(dialog.Run(ModalOwner(), "ElijaTipos"));
}

int ChooseTeachersLevel(int record) {
  // The subject's current department is the one preselected.
  return ChooseDepartment(TeachersLevelItems(),
                          ConstSubjectRecord(Document().RecordAt(kSubjects, record)).Department());
}

std::optional<std::vector<int>> ChooseLevelsToDuplicate(int kind) {
  std::vector<int> chosen;
  LevelsChooser dialog(kind, chosen);
  // Any result other than IDOK, Cancel included, gives nullopt.
  if (dialog.Run(ModalOwner(), "ElijaNivel2") != IDOK) return std::nullopt;
  return chosen;
}

SelectionCopyMode ChooseSelectionCopyMode(bool changesEnabled) {
  SelectionCopyDialog dialog(changesEnabled);
  INT_PTR answer = dialog.Run(ModalOwner(), "PrefeSelec");
  // Any negative answer is read as kCancel. Any other answer is the mode passed to EndDialog.
  if (answer < 0) return SelectionCopyMode::kCancel;
  return static_cast<SelectionCopyMode>(answer);
}

bool ClosedWithEnter() {
  // The high bit is set when Enter was down as the thread's last message left it, not at the
  // moment of the call.
  return (GetKeyState(VK_RETURN) & 0x8000) != 0;
}

}  // namespace zekodis::win
