// The cursor item of a pane, the note edits under the subjects and teachers panes, the "*" marks
// of noted rows and cells, and the description statics.
#include "database/element_kind.h"
#include "distribution/win/distribution_view.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "shell/win/window_text.h"

namespace zekodis::win {
namespace {

// Note edit 0 follows the subjects pane's cursor, and edit 1 follows the teachers pane's.
constexpr int kNotePanes[2] = {kPaneSubjects, kPaneTeachers};

}  // namespace

CursorItem DistributionView::CursorItemOf(int p) const {
  const PaneScroll& s = panes_[p].scroll;
  // Converts the model's cursor item at the pane's selected row and cursor column into the
  // window's form. hasKey tells whether key holds a value.
  zekodis::CursorItem at = CursorItemAt(model_, {p, s.selectedRow, s.cursorColumn});
  CursorItem item;
  item.row = at.row;
  item.cell = at.cell;
  item.subject = at.subject;
  item.teacher = at.teacher;
  item.hasKey = at.key.has_value();
  if (at.key) item.key = *at.key;
  return item;
}

// A heading's mark shows in every pane, the teachers pane's too.
bool DistributionView::RowHasNote(const DistributionRow& row, int pane) const {
  std::optional<NoteKey> key = NoteKeyOf(row, nullptr);
  // The row's own key is taken without a cell, and the misplaced pane never shows row marks.
  return pane != kPaneMisplaced && key && model_.Notes().FindNote(*key).has_value();
}

bool DistributionView::CellHasNote(const DistributionRow& row, const DistributionCell& cell) const {
  std::optional<NoteKey> key = NoteKeyOf(row, &cell);
  return key && model_.Notes().FindNote(*key).has_value();
}

void DistributionView::RefreshNoteEdits() {
  for (int which = 0; which < 2; ++which) {
    HWND edit = noteEdits_[which];
    if (edit == nullptr) continue;
    CursorItem item = CursorItemOf(kNotePanes[which]);
    std::optional<NoteKey> key;
    if (item.hasKey) key = item.key;
    // While the user types in an edit whose key is unchanged, its text is left alone. When the key
    // has changed, the typed text is stored under the old key before the new note's text is
    // loaded, or an empty text when there is no note.
    bool typing = GetFocus() == edit;
    if (!typing || noteKeys_[which] != key) {
      if (typing) StoreNoteOf(which);
      noteKeys_[which] = key;
      std::string text;
      if (key) {
        std::optional<NoteRecord> note = model_.Notes().FindNote(*key);
        if (note) text = std::string(note->text);
      }
      SetWindowTextA(edit, text.c_str());
    }
    // An edit is enabled only when it has a key and no move is under way.
    bool enabled = key.has_value() && !moveMode;
    EnableWindow(edit, enabled);
    EnableWindow(noteLabels_[which], enabled);
  }
}

void DistributionView::StoreNoteOf(int which) {
  // Stores the text under the key it was loaded for, and does nothing without a key. Trailing
  // spaces are ignored only in the comparison: an old "abc" with "abc  ", or no note with "   ",
  // counts as unchanged and nothing is stored. A changed text is stored as typed.
  if (!noteKeys_[which]) return;
  NoteKey key = *noteKeys_[which];
  std::string text = WindowText(noteEdits_[which]);
  NoteTable notes = model_.Notes();
  std::optional<NoteRecord> old = notes.FindNote(key);
  std::string trimmed = text;
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
  bool unchanged = old ? old->text == trimmed : trimmed.empty();
  if (!unchanged) notes.StoreNote(Ui(), key, text);
  RepaintRowsOfNote(key);
  // An enlarged edit returns to its normal size through LayOut.
  if (enlargedNote == which) {
    enlargedNote = -1;
    LayOut();
  }
}

void DistributionView::CommitNoteEdit() {
  HWND focus = GetFocus();
  for (int which = 0; which < 2; ++which) {
    // Only the edit that has focus is stored.
    if (focus != nullptr && focus == noteEdits_[which]) StoreNoteOf(which);
  }
}

void DistributionView::ReleaseNoteEdits() {
  // Forgetting the keys makes StoreNoteOf do nothing until RefreshNoteEdits loads keys again.
  noteKeys_.fill(std::nullopt);
}

// A note's mark is drawn on the rows whose own key has the note's owner: the row itself, or for
// a cell note the row that holds the cell; a heading's mark shows in every pane.
void DistributionView::RepaintRowsOfNote(NoteKey key) {
  for (int p : {kPaneSubjects, kPaneNoDepartment, kPaneTeachers}) {
    const DistributionList& list = ListOf(p);
    for (size_t r = 0; r < list.rows.size(); ++r) {
      std::optional<NoteKey> rowKey = NoteKeyOf(list.rows[r], nullptr);
      // Rows must share the note's owner. A subject-item key repaints every row of that owner;
      // other keys repaint only rows with the same item. Rows whose rectangle the list box cannot
      // give (LB_ERR) are skipped.
      if (!rowKey || rowKey->owner != key.owner) continue;
      if (rowKey->item != key.item && !key.IsSubjectItem()) continue;
      RECT rect;
      if (SendMessageA(panes_[p].list, LB_GETITEMRECT, r, reinterpret_cast<LPARAM>(&rect)) !=
          LB_ERR) {
        InvalidateRect(panes_[p].list, &rect, FALSE);
      }
    }
  }
}

void DistributionView::RefreshDescriptions(int p) {
  CursorItem item = CursorItemOf(p);
  TimetableDocument& doc = Document();
  // The subject description comes from the pane's cursor item and is empty when there is none. The
  // teacher description changes only for the subjects and teachers panes; other panes leave it as
  // it was.
  std::string subject = item.subject >= 0 ? doc.DescribeElement(kSubjects, item.subject) : "";
  SetWindowTextA(subjectDescription_, subject.c_str());
  if (p == kPaneSubjects || p == kPaneTeachers) {
    std::string teacher = item.teacher >= 0 ? doc.DescribeElement(kTeachers, item.teacher) : "";
    SetWindowTextA(teacherDescription_, teacher.c_str());
  }
}

}  // namespace zekodis::win
