// The cursor item of a pane, the note edits under the subjects and teachers panes, the "*" marks
// of noted rows and cells, and the description statics.
#include "database/element_kind.h"
#include "distribution/win/distribution_view.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

constexpr int kNotePanes[2] = {kPaneSubjects, kPaneTeachers};

uint16_t DepartmentOwner(int d) {
  return static_cast<uint16_t>(512 * d);
}

// The note key of a row (cell == nullptr) or of one of its cells; false when it carries none.
bool KeyOf(const DistributionRow& row, const DistributionCell* cell, NoteKey& key) {
  switch (row.kind) {
    case RowKind::kDepartmentHeading:
      key = {DepartmentOwner(row.department), static_cast<uint16_t>(kHeadingItem)};
      return true;
    case RowKind::kLevelRow:
      key = {DepartmentOwner(row.department),
             static_cast<uint16_t>(cell != nullptr ? cell->index : kLevelRowItem + row.level)};
      return true;
    case RowKind::kDepartmentTotal:
      key = {DepartmentOwner(row.department), static_cast<uint16_t>(kTotalItem)};
      return true;
    case RowKind::kTeacherRow:
      key = {static_cast<uint16_t>(row.teacher),
             static_cast<uint16_t>(cell != nullptr ? cell->index : kTeacherRowItem)};
      return true;
    case RowKind::kTeachersTotal:
      key = {DepartmentOwner(row.department), static_cast<uint16_t>(kTeachersTotalItem)};
      return true;
    default:
      return false;
  }
}

}  // namespace

CursorItem DistributionView::CursorItemOf(int p) const {
  CursorItem item;
  const DistributionList& list = ListOf(p);
  int r = panes_[p].scroll.selectedRow;
  if (r < 0 || r >= static_cast<int>(list.rows.size())) return item;
  item.row = &list.rows[r];
  std::span<const DistributionCell> cells = list.CellsOf(*item.row);
  int column = panes_[p].scroll.cursorColumn;
  bool cellRow = item.row->kind == RowKind::kLevelRow || item.row->kind == RowKind::kTeacherRow ||
                 item.row->kind == RowKind::kSubjectRow;
  if (cellRow && column >= 0 && column < static_cast<int>(cells.size())) {
    item.cell = &cells[column];
  }
  if (item.row->kind == RowKind::kSubjectRow) item.subject = item.row->subject;
  if (item.cell != nullptr && item.row->kind != RowKind::kSubjectRow)
    item.subject = item.cell->index;
  if (item.row->kind == RowKind::kTeacherRow) item.teacher = item.row->teacher;
  if (p != kPaneMisplaced) item.hasKey = KeyOf(*item.row, item.cell, item.key);
  return item;
}

bool DistributionView::RowHasNote(const DistributionRow& row, int pane) const {
  NoteKey key;
  if (pane == kPaneMisplaced || !KeyOf(row, nullptr, key)) return false;
  return const_cast<DistributionModel&>(model_).Notes().FindNote(key).has_value();
}

bool DistributionView::CellHasNote(const DistributionRow& row, const DistributionCell& cell) const {
  NoteKey key;
  if (!KeyOf(row, &cell, key)) return false;
  return const_cast<DistributionModel&>(model_).Notes().FindNote(key).has_value();
}

void DistributionView::RefreshNoteEdits() {
  for (int which = 0; which < 2; ++which) {
    HWND edit = noteEdits_[which];
    if (edit == nullptr) continue;
    CursorItem item = CursorItemOf(kNotePanes[which]);
    std::string text;
    if (item.hasKey) {
      std::optional<NoteRecord> note = model_.Notes().FindNote(item.key);
      if (note) text = std::string(note->text);
    }
    if (GetFocus() != edit) SetWindowTextA(edit, text.c_str());
    bool enabled = item.hasKey && !moveMode;
    EnableWindow(edit, enabled);
    EnableWindow(noteLabels_[which], enabled);
  }
}

void DistributionView::StoreNoteOf(int which) {
  int p = kNotePanes[which];
  CursorItem item = CursorItemOf(p);
  if (!item.hasKey) return;
  int length = GetWindowTextLengthA(noteEdits_[which]);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  GetWindowTextA(noteEdits_[which], text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  NoteTable notes = model_.Notes();
  std::optional<NoteRecord> old = notes.FindNote(item.key);
  std::string trimmed = text;
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
  bool unchanged = old ? old->text == trimmed : trimmed.empty();
  if (!unchanged) notes.StoreNote(Ui(), item.key, text);
  RedrawSelectedRow(p);
  if (enlargedNote == which) {
    enlargedNote = -1;
    LayOut();
  }
}

void DistributionView::RefreshDescriptions(int p) {
  CursorItem item = CursorItemOf(p);
  TimetableDocument& doc = Document();
  std::string subject = item.subject >= 0 ? doc.DescribeElement(kSubjects, item.subject) : "";
  SetWindowTextA(subjectDescription_, subject.c_str());
  if (p == kPaneSubjects || p == kPaneTeachers) {
    std::string teacher = item.teacher >= 0 ? doc.DescribeElement(kTeachers, item.teacher) : "";
    SetWindowTextA(teacherDescription_, teacher.c_str());
  }
}

}  // namespace zekodis::win
