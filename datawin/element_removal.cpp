/*
 * Removes subjects and teachers by shifting the table's later records down over the removed one
 * and rebuilding the display order without its slot. RenumberAfterRemoval then pulls every
 * reference above it down by one. Both commands check Removable and FindElementUse before asking,
 * take an undo snapshot only after the user agrees, and leave the work to RemoveElement.
 */
#include "datawin/element_removal.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "datawin/data_view_state.h"
#include "datawin/element_references.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// A link above the removed record moves down one; a link to it becomes none.
int RenumberedLink(int link, int removedLink) {
  // E.g. with the removed link 5, link 7 becomes 6, link 5 becomes 0 and link 3 stays.
  if (link == removedLink) return 0;
  return link > removedLink ? link - 1 : link;
}

bool Removable(const TimetableDocument& doc, int kind, int record) {
  if (kind != kSubjects && kind != kTeachers) return false;
  // The record index itself is compared with the kind's first editable position, so records below
  // it are never removable.
  return record >= FirstEditablePositionOf(kind) && record < doc.Count(kind);
}

}  // namespace

void RenumberAfterRemoval(TimetableDocument& doc, int kind, int record) {
  const int count = doc.Count(kind);
  // This runs after the count has dropped, so count is the new count and the entries still hold
  // pre-removal indices. E.g. removing record 1 from order [3,0,2,1] leaves [3,0,2], which becomes
  // [2,0,1].
  for (int p = 0; p < count; ++p) {
    const int entry = doc.RecordAtPosition(kind, p);
    if (entry > record) doc.SetOrderEntry(kind, p, entry - 1);
  }
  MapDistributionReferences(
      doc, kind, [record](int r) { return r > record ? r - 1 : r; }, false);
  if (kind == kSubjects) {
    for (int s = 0; s < count; ++s) {
      SubjectRecord subject = doc.SubjectAt(s);
      if (subject.LinkedSubject() != 0) {
        // Subject links are held as index + 1, so the removed record's link value is record + 1.
        subject.SetLinkedSubject(RenumberedLink(subject.LinkedSubject(), record + 1));
      }
    }
  } else {
    for (int t = 0; t < count; ++t) {
      TeacherRecord teacher = doc.TeacherAt(t);
      if (teacher.LinkedTeacher1() != 0) {
        teacher.SetLinkedTeacher1(RenumberedLink(teacher.LinkedTeacher1(), record));
      }
      if (teacher.LinkedTeacher2() != 0) {
        teacher.SetLinkedTeacher2(RenumberedLink(teacher.LinkedTeacher2(), record));
      }
    }
  }
  doc.modified.MarkData();
}

bool RemoveElement(TimetableDocument& doc, int kind, int record) {
  if (!Removable(doc, kind, record) || FindElementUse(doc, kind, record) != 0) return false;
  const int count = doc.Count(kind);
  std::vector<int> order;
  order.reserve(static_cast<size_t>(count));
  for (int p = 0; p < count; ++p) {
    const int entry = doc.RecordAtPosition(kind, p);
    if (entry != record) order.push_back(entry);
  }
  ElementTable& table = doc.tables[kind];
  const size_t size = table.recordSize();
  // Moves the count - 1 - record records after the removed one down one slot. For the last record
  // this copies zero bytes.
  std::memmove(table.Record(record), table.Record(record + 1),
               static_cast<size_t>(count - 1 - record) * size);
  // The freed last slot is zeroed, so no stale copy of the last record stays beyond the count.
  std::memset(table.Record(count - 1), 0, size);
  doc.SetCount(kind, count - 1);
  for (int p = 0; p < count - 1; ++p) doc.SetOrderEntry(kind, p, order[static_cast<size_t>(p)]);
  RenumberAfterRemoval(doc, kind, record);
  return true;
}

bool DeleteElementCommand(TimetableDocument& doc, Prompter& ui, UndoHistory& undo, int kind,
                          int record) {
  if (!Removable(doc, kind, record)) return false;
  const int use = FindElementUse(doc, kind, record);
  if (use != 0) {
    ui.ShowErrorWithText(msg::kCannotBeDeleted, ElementUseText(use), ' ');
    return false;
  }
  if (ui.AskYesNo(msg::kDeleteCursorSubjectQuestion + kind, kBoxQuestionNoDefault) != kAnswerYes) {
    return false;
  }
  // The snapshot is taken after the confirmation and before anything changes.
  undo.TakeSnapshot(doc, ui, kUndoActionDelete, record);
  return RemoveElement(doc, kind, record);
}

int DeleteSelectionCommand(TimetableDocument& doc, Prompter& ui, UndoHistory& undo, int kind,
                           std::vector<int> records) {
  if (kind != kSubjects && kind != kTeachers) return 0;
  if (ui.AskConfirmTwice(msg::kDeleteSelectedSubjectsQuestion + kind) != kAnswerYes) return 0;
  // From the highest record down, so that the records still to delete keep their indices.
  std::sort(records.begin(), records.end(), std::greater<>());
  records.erase(std::unique(records.begin(), records.end()), records.end());
  // Filtering comes after the confirmation, so a confirmed request can still delete nothing and
  // return 0 without a snapshot.
  std::erase_if(records, [&](int r) {
    return !Removable(doc, kind, r) || FindElementUse(doc, kind, r) != 0;
  });
  if (records.empty()) return 0;
  undo.TakeSnapshot(doc, ui, kUndoActionDelete, -1);
  int deleted = 0;
  for (int r : records) deleted += RemoveElement(doc, kind, r) ? 1 : 0;
  return deleted;
}

}  // namespace zekodis
