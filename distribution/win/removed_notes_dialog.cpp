// Dialog NotasQuitadas ("Notas borradas"): the notes the distribution is about to delete, in
// its duplicates or orphans form, each after its department's heading, shifted sideways by the
// bar.
#include <string>
#include <vector>

#include "distribution/note_commands.h"
#include "distribution/win/distribution_view.h"
#include "distribution/win/note_lines.h"
#include "resources/resource_ids.h"
#include "shell/messages.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

// The width handed to the painter's Field for each row's heading, ahead of the note's own line.
constexpr size_t kHeadingWidth = 10;

// Converts each note once, at construction, into a RemovedNoteItem and draws the owner-drawn list
// rows from that vector by index.
class RemovedNotesDialog : public ModalDialog {
 public:
  RemovedNotesDialog(RemovedNotesForm form, const std::vector<RemovedNote>& notes)
      : ModalDialog(IDOK), form_(form) {
    // The items are built from Document() as it stands when the dialog is made, and the notes
    // vector is read only here.
    for (const RemovedNote& note : notes) items_.push_back(RemovedNoteItemOf(Document(), note));
  }

 private:
  void OnInit(HWND dialog) override;
  INT_PTR OnOtherMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
  void Draw(const DRAWITEMSTRUCT& item) const;

  RemovedNotesForm form_;
  std::vector<RemovedNoteItem> items_;
  // The sideways shift of every note line: it starts at 0 and is replaced by what ShiftNotesList
  // returns on each WM_HSCROLL.
  int shift_ = 0;
};

void RemovedNotesDialog::OnInit(HWND dialog) {
  // Only the duplicates form replaces the title from the message table; the orphans form keeps the
  // dialog template's title.
  if (form_ == RemovedNotesForm::kDuplicates) {
    std::string title(LoadMessage(msg::kDuplicateNotesRemoved));
    SetDlgItemTextA(dialog, IDC_DV_REMOVED_NOTES_TITLE, title.c_str());
  }
  HWND list = GetDlgItem(dialog, IDC_DV_REMOVED_NOTES_LIST);
  PrepareNotesList(list, GetDlgItem(dialog, IDC_DV_REMOVED_NOTES_SHIFT));
  // Row i is note i: the list keeps no data of its own.
  SendMessageA(list, LB_SETCOUNT, items_.size(), 0);
  CentreDialog(dialog);
  SetCurrentDialog(dialog);
}

void RemovedNotesDialog::Draw(const DRAWITEMSTRUCT& item) const {
  // itemID is -1 when an empty list asks only for its focus rectangle; any index past the notes is
  // ignored as well, so drawing never reads outside items_.
  if (item.itemID == static_cast<UINT>(-1) || item.itemID >= items_.size()) return;
  const RemovedNoteItem& note = items_[item.itemID];
  NoteRowPainter row(item);
  row.Field(note.heading, kHeadingWidth, note.department);
  // The heading is drawn unshifted; only the note's line moves with the bar.
  row.Line(note.line, shift_);
}

INT_PTR RemovedNotesDialog::OnOtherMessage(HWND dialog, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  switch (message) {
    case WM_DRAWITEM:
      Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_HSCROLL:
      // The returned shift is kept so the following WM_DRAWITEMs use it; lParam is the bar that
      // scrolled, LOWORD the scroll code and HIWORD the thumb position.
      shift_ =
          ShiftNotesList(GetDlgItem(dialog, IDC_DV_REMOVED_NOTES_LIST),
                         reinterpret_cast<HWND>(lParam), shift_, LOWORD(wParam), HIWORD(wParam));
      return TRUE;
  }
  // FALSE leaves every other message to the base dialog.
  return FALSE;
}

}  // namespace

void WindowRemovedNotesNotice::ShowRemovedNotes(RemovedNotesForm form,
                                                const std::vector<RemovedNote>& notes) {
  RemovedNotesDialog dialog(form, notes);
  dialog.Run(ModalOwner(), "NotasQuitadas");
}

}  // namespace zekodis::win
