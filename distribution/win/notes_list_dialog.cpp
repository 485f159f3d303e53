/*
 * Runs the notes list dialog over a NoteCommands object. The list box holds indexes into items_,
 * which is a copy of commands_.NotesListItems() taken at each Refill. It draws each row itself,
 * department headings from the document and note lines from the commands. The edit shows the text
 * of the selected note (shown_). Every action that could change the list or move off that note
 * first calls CommitText, so typed text reaches the commands. Closing by accept or cancel records
 * the selected note's key in chosen.
 */
#include "distribution/win/notes_list_dialog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "database/element_kind.h"
#include "datawin/win/find_dialog.h"
#include "distribution/row_text.h"
#include "distribution/win/note_item_dialog.h"
#include "distribution/win/note_lines.h"
#include "distribution/win/view_printouts.h"
#include "resources/resource_ids.h"
#include "shell/messages.h"
#include "shell/win/dialog_base.h"
#include "shell/win/keyboard_filter.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "shell/win/window_text.h"

namespace zekodis::win {
namespace {

// This many leading characters of a heading are drawn on the department's colour, and the rest of
// the heading follows in the row's colours.
constexpr size_t kHeadingNumberWidth = 10;

class NotesListDialog : public ModalDialog {
 public:
  NotesListDialog(NoteCommands& commands, std::optional<NoteKey> start)
      : ModalDialog(IDCANCEL), commands_(commands), start_(start) {}

  std::optional<NoteKey> chosen;

 private:
  void OnInit(HWND dialog) override;
  bool OnCommand(HWND dialog, int id, int code) override;
  void OnAccept(HWND dialog) override;
  // Cancel acts as accept, so the text is committed and a note is recorded either way.
  void OnCancel(HWND dialog) override { OnAccept(dialog); }
  INT_PTR OnOtherMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;

  int Selected() const;
  // Fills the list again and selects the item of `key`, or else the item at `index` (kept
  // within the list).
  void Refill(std::optional<NoteKey> key, int index);
  void Select(int index);
  // The statics, edit 31 and the buttons follow the selected item.
  void ShowSelected();
  // Edit 31 gives its text to the note it shows.
  void CommitText();
  void Find();
  void Add();
  void Delete();
  void DeleteAll();
  void Draw(const DRAWITEMSTRUCT& item) const;

  NoteCommands& commands_;
  std::optional<NoteKey> start_;
  HWND dialog_ = nullptr;
  HWND list_ = nullptr;
  HWND edit_ = nullptr;
  std::vector<NotesListItem> items_;
  std::optional<NoteKey> shown_;  // the note edit 31 shows
  int shift_ = 0;
};

void NotesListDialog::OnInit(HWND dialog) {
  dialog_ = dialog;
  list_ = GetDlgItem(dialog, IDC_NOTES_LIST);
  edit_ = GetDlgItem(dialog, IDC_NOTES_TEXT);
  PrepareNotesList(list_, GetDlgItem(dialog, IDC_NOTES_SHIFT));
  SendMessageA(edit_, EM_LIMITTEXT, kNoteTextLimit, 0);
  Refill(start_, 0);
  CentreDialog(dialog);
  SetCurrentDialog(dialog);
  SetInitialFocus(list_);
}

int NotesListDialog::Selected() const {
  LRESULT at = SendMessageA(list_, LB_GETCURSEL, 0, 0);
  // LB_ERR or an index beyond items_ both count as no selection.
  return at == LB_ERR || at >= static_cast<LRESULT>(items_.size()) ? -1 : static_cast<int>(at);
}

void NotesListDialog::Refill(std::optional<NoteKey> key, int index) {
  items_ = commands_.NotesListItems();
  SendMessageA(list_, WM_SETREDRAW, FALSE, 0);
  SendMessageA(list_, LB_RESETCONTENT, 0, 0);
  for (size_t i = 0; i < items_.size(); ++i) {
    // Each item's data is its index into items_, which Draw reads back from itemData.
    SendMessageA(list_, LB_ADDSTRING, 0, static_cast<LPARAM>(i));
    // When the key is found, its position replaces the index passed in.
    if (key && items_[i].note == key) index = static_cast<int>(i);
  }
  SendMessageA(list_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list_, nullptr, TRUE);
  // For example, if a delete leaves 3 items and index was 3, item 2 is selected; an empty list
  // selects -1, which means no row.
  Select(items_.empty() ? -1 : std::clamp(index, 0, static_cast<int>(items_.size()) - 1));
}

void NotesListDialog::Select(int index) {
  SendMessageA(list_, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
  ShowSelected();
}

void NotesListDialog::ShowSelected() {
  int at = Selected();
  // With no selection the details of an empty item are shown, which clears the statics and the
  // edit.
  NotesListItem item = at >= 0 ? items_[at] : NotesListItem{};
  NoteDetails details = commands_.DetailsOf(item);
  std::string position = at >= 0 ? std::to_string(at + 1) : "";
  SetDlgItemTextA(dialog_, IDC_NOTES_POSITION, position.c_str());
  SetDlgItemTextA(dialog_, IDC_NOTES_HEADING, details.heading.c_str());
  SetDlgItemTextA(dialog_, IDC_NOTES_OWNER, details.owner.c_str());
  SetDlgItemTextA(dialog_, IDC_NOTES_SUBJECT, details.subject.c_str());
  shown_ = at >= 0 ? item.note : std::nullopt;
  SetWindowTextA(edit_, details.text.c_str());
  // The edit and Delete need a note, Add needs any selected row, heading or note, and Delete all
  // follows the commands.
  EnableWindow(edit_, shown_.has_value());
  EnableWindow(GetDlgItem(dialog_, IDC_NOTES_ADD), at >= 0);
  EnableWindow(GetDlgItem(dialog_, IDC_NOTES_DELETE), shown_.has_value());
  EnableWindow(GetDlgItem(dialog_, IDC_NOTES_DELETE_ALL), commands_.SelectedHaveNotes());
}

void NotesListDialog::CommitText() {
  if (!shown_) return;
  // Either way the list shows the committed text: if the note is removed, the list is rebuilt at
  // the same position; if it is edited, only its row is redrawn.
  if (commands_.EditNoteText(*shown_, WindowText(edit_))) {
    // Left empty: the note is gone.
    Refill(std::nullopt, Selected());
  } else {
    RECT r;
    if (SendMessageA(list_, LB_GETITEMRECT, Selected(), reinterpret_cast<LPARAM>(&r)) != LB_ERR)
      InvalidateRect(list_, &r, TRUE);
  }
}

void NotesListDialog::Find() {
  CommitText();
  // The search runs only when the find dialog returns 1, and it starts from the selected row in
  // the chosen direction.
  if (FindDialog(dialog_, kSubjects, kFindTitleShort) == 1) {
    SearchOptions options = CurrentSearchOptions();
    SearchPattern pattern(SearchText(), options);
    int found = commands_.FindInNotesList(items_, Selected(), pattern, options.up);
    if (found >= 0) {
      Select(found);
    } else {
      Ui().ShowError(msg::kNotFound);
    }
    SetFocus(list_);
  }
  // The find dialog, a dialog of its own, gave up the function keys when it closed.
  SetCurrentDialog(dialog_);
}

void NotesListDialog::Add() {
  CommitText();
  int at = Selected();
  if (at < 0) return;
  // Candidates come from the selected row's department, whether that row is a heading or a note.
  std::vector<NoteItemChoice> choices = commands_.NoteCandidates(items_[at].department);
  int chosen = ChooseNoteItem(dialog_, choices);
  SetCurrentDialog(dialog_);
  // A cancelled choice or a failed add leaves the list as it was. Otherwise the list is rebuilt on
  // the new note and the empty edit takes focus for typing.
  if (chosen < 0 || !commands_.AddBlankNote(choices[chosen].key)) return;
  Refill(choices[chosen].key, at);
  SetWindowTextA(edit_, "");
  SetFocus(edit_);
}

void NotesListDialog::Delete() {
  CommitText();
  if (!shown_) return;
  NoteKey key = *shown_;
  int at = Selected();
  // The list is rebuilt at the same position only when DeleteNote reports true for the key and the
  // user's answer.
  if (commands_.DeleteNote(key, Ask(Ui(), commands_.DeleteNoteQuestion())))
    Refill(std::nullopt, at);
}

void NotesListDialog::DeleteAll() {
  CommitText();
  int at = Selected();
  CommandResult result =
      commands_.DeleteDepartmentNotes(Ask(Ui(), commands_.DeleteDepartmentNotesQuestion()));
  // The list is rebuilt only when deleting the department's notes is done.
  if (result.outcome == CommandOutcome::kDone) Refill(std::nullopt, at);
}

bool NotesListDialog::OnCommand(HWND, int id, int code) {
  // The command id that the keyboard filter gives F2 is computed once, on the first call.
  static const int kF2 = DialogKeyCommand(VK_F2, false, false).command;
  if (id == kF2) {
    Find();
    return true;
  }
  switch (id) {
    case IDC_NOTES_LIST:
      if (code == LBN_SELCHANGE) ShowSelected();
      return true;
    case IDC_NOTES_TEXT:
      // Text is committed when the edit loses focus, not at each keystroke.
      if (code == EN_KILLFOCUS) CommitText();
      return true;
    case IDC_NOTES_FIND:
      Find();
      return true;
    case IDC_NOTES_ADD:
      Add();
      return true;
    case IDC_NOTES_DELETE:
      Delete();
      return true;
    case IDC_NOTES_DELETE_ALL:
      DeleteAll();
      return true;
    case IDC_NOTES_PRINT:
      // Committed first so the printout holds the text being typed.
      CommitText();
      PrintDistributionNotes(dialog_, commands_);
      return true;
  }
  return false;
}

void NotesListDialog::OnAccept(HWND dialog) {
  CommitText();
  int at = Selected();
  // A selected heading has no note, so chosen is empty for it as well as for no selection.
  chosen = at >= 0 ? items_[at].note : std::nullopt;
  EndDialog(dialog, IDOK);
}

void NotesListDialog::Draw(const DRAWITEMSTRUCT& item) const {
  // Skips the draw of an empty list (itemID -1) and any item data beyond items_.
  if (item.itemID == static_cast<UINT>(-1) || item.itemData >= items_.size()) return;
  const NotesListItem& listed = items_[item.itemData];
  NoteRowPainter row(item);
  // Items without a note are department headings.
  if (!listed.note) {
    std::string heading = DepartmentHeadingText(Document(), listed.department);
    row.Field(heading, kHeadingNumberWidth, listed.department);
    row.Rest(heading, kHeadingNumberWidth);
    return;
  }
  row.Line(commands_.LineOf(*listed.note), shift_);
}

INT_PTR NotesListDialog::OnOtherMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_DRAWITEM:
      Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_HSCROLL:
      // lParam is the shift bar's window; the stored shift is the one Draw uses for every note
      // line.
      shift_ = ShiftNotesList(list_, reinterpret_cast<HWND>(lParam), shift_, LOWORD(wParam),
                              HIWORD(wParam));
      return TRUE;
  }
  return FALSE;
}

}  // namespace

std::optional<NoteKey> EditNotesDialog(HWND owner, NoteCommands& commands,
                                       std::optional<NoteKey> start) {
  NotesListDialog dialog(commands, start);
  dialog.Run(owner, "NotasReparto");
  // chosen is set only in OnAccept, which is also where cancel goes.
  return dialog.chosen;
}

}  // namespace zekodis::win
