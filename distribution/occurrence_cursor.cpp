/*
 * Maps places in the grid panes to what they stand for, and back. CursorItemAt resolves a
 * PanePlace through PaneList to its row, cell, subject, teacher and note key. CursorOccurrence
 * turns that item into a distribution entry through the model's FindEntry, and RunEnd extends it
 * over the equal entries after it. TargetOfEntry and FindItem go the other way, from an entry or
 * key to the place showing it. FillDistributionState combines these with a scan of all entries and
 * of the department list to set the flags the command rules read.
 */
#include "distribution/occurrence_cursor.h"

#include "database/element_kind.h"
#include "distribution/view_commands.h"

namespace zekodis {
namespace {

uint16_t DepartmentOwner(int d) {
  // Department d owns owner word 512 × d; department 3, for example, is 1536, and the low nine
  // teacher bits stay 0.
  return static_cast<uint16_t>(512 * d);
}

bool IsCellRow(RowKind kind) {
  // Only these rows have cells a cursor column can fall on; headings and totals are addressed as
  // whole rows.
  return kind == RowKind::kLevelRow || kind == RowKind::kTeacherRow || kind == RowKind::kSubjectRow;
}

// The first entry with this owner word and subject, or -1.
int FirstEntryOf(const DistributionModel& model, const TimetableDocument& doc, uint16_t owner,
                 int subject) {
  // The index found is accepted only if it is in range and the entry there has exactly this owner
  // and subject; otherwise the result is -1.
  int i = model.FindEntry(owner, model.SubjectPosition(subject));
  if (i < 0 || i >= doc.DistributionEntryCount()) return -1;
  DistributionEntry e = EntryAt(doc.distribution, i);
  return e.owner == owner && e.Subject() == subject ? i : -1;
}

}  // namespace

uint64_t SelectedDepartments(const DistributionModel& model) {
  uint64_t bits = 0;
  for (const DepartmentListItem& item : model.DepartmentList()) {
    // Bit d is set for each selected department d; departments 0 and 2, for example, give 5.
    if (item.selected) bits |= uint64_t{1} << item.department;
  }
  return bits;
}

const DistributionList& PaneList(const DistributionModel& model, int pane) {
  switch (pane) {
    case kPaneNoDepartment:
      return model.NoDepartmentList();
    case kPaneTeachers:
      return model.TeachersList();
    case kPaneMisplaced:
      return model.MisplacedList();
    default:
      // Any pane number not matched above, kPaneSubjects included, shows the subjects list.
      return model.SubjectsList();
  }
}

std::optional<NoteKey> NoteKeyOf(const DistributionRow& row, const DistributionCell* cell) {
  auto key = [](int owner, int item) {
    return NoteKey{static_cast<uint16_t>(owner), static_cast<uint16_t>(item)};
  };
  switch (row.kind) {
    case RowKind::kDepartmentHeading:
      return key(DepartmentOwner(row.department), kHeadingItem);
    case RowKind::kLevelRow:
      // A cell's key names its subject index; the row itself takes 4096 + level, so level 2 gives
      // 4098.
      return key(DepartmentOwner(row.department),
                 cell != nullptr ? cell->index : kLevelRowItem + row.level);
    case RowKind::kDepartmentTotal:
      return key(DepartmentOwner(row.department), kTotalItem);
    case RowKind::kTeacherRow:
      // Teacher rows use the teacher number itself as owner, without department bits.
      return key(row.teacher, cell != nullptr ? cell->index : kTeacherRowItem);
    case RowKind::kTeachersTotal:
      return key(DepartmentOwner(row.department), kTeachersTotalItem);
    default:
      return std::nullopt;
  }
}

std::optional<NoteKey> PaneNoteKey(int pane, const DistributionRow& row,
                                   const DistributionCell* cell) {
  // The teachers pane's headings are edited from the subjects pane.
  if (pane == kPaneMisplaced || (pane == kPaneTeachers && row.kind == RowKind::kDepartmentHeading))
    return std::nullopt;
  return NoteKeyOf(row, cell);
}

CursorItem CursorItemAt(const DistributionModel& model, PanePlace place) {
  CursorItem item;
  const DistributionList& list = PaneList(model, place.pane);
  // A row out of range gives an empty item: no row, no cell, subject and teacher -1, and no key.
  if (place.row < 0 || place.row >= static_cast<int>(list.rows.size())) return item;
  item.row = &list.rows[place.row];
  std::span<const DistributionCell> cells = list.CellsOf(*item.row);
  // A column past the last cell, or any column on a heading or total row, leaves cell null, which
  // stands for the row itself.
  if (IsCellRow(item.row->kind) && place.column >= 0 &&
      place.column < static_cast<int>(cells.size())) {
    item.cell = &cells[place.column];
  }
  // A subject row of the misplaced list names its subject directly; elsewhere the subject comes
  // from the cell under the cursor.
  if (item.row->kind == RowKind::kSubjectRow) {
    item.subject = item.row->subject;
  } else if (item.cell != nullptr) {
    item.subject = item.cell->index;
  }
  if (item.row->kind == RowKind::kTeacherRow) item.teacher = item.row->teacher;
  item.key = PaneNoteKey(place.pane, *item.row, item.cell);
  return item;
}

int CursorOccurrence(const DistributionModel& model, PanePlace place) {
  if (place.pane == kPaneMisplaced) return -1;
  CursorItem item = CursorItemAt(model, place);
  if (item.cell == nullptr) return -1;
  const TimetableDocument& doc = model.Document();
  if (item.row->kind == RowKind::kTeacherRow) {
    int t = item.row->teacher;
    // A teacher's entries are owned by a word built from the teacher and the teacher's level, so
    // the lookup uses that word and not the bare teacher number.
    return FirstEntryOf(model, doc, DistributionEntry::Owner(t, doc.TeacherAt(t).Level()),
                        item.subject);
  }
  // A level cell without unassigned entries has no occurrence, even when assigned entries of its
  // subject exist.
  if (item.cell->unassigned == 0) return -1;
  return FirstEntryOf(model, doc, DepartmentOwner(item.row->department), item.subject);
}

int RunEnd(const TimetableDocument& doc, int first) {
  const int n = doc.DistributionEntryCount();
  // A first out of range is returned unchanged, so its run is empty.
  if (first < 0 || first >= n) return first;
  DistributionEntry e = EntryAt(doc.distribution, first);
  int end = first + 1;
  // Counts the consecutive entries with the same owner word and subject. If entries 7, 8 and 9
  // match and 10 differs, first 7 gives 10.
  while (end < n && EntryAt(doc.distribution, end).owner == e.owner &&
         EntryAt(doc.distribution, end).Subject() == e.Subject()) {
    ++end;
  }
  return end;
}

ItemTarget TargetOfEntry(DistributionEntry entry) {
  // Assigned entries are shown in their teacher's row and unassigned ones in their department's
  // level row, hence the two owner words.
  uint16_t owner = entry.IsAssigned() ? static_cast<uint16_t>(entry.Teacher())
                                      : DepartmentOwner(entry.Department());
  return {owner, static_cast<uint16_t>(entry.Subject())};
}

std::optional<PanePlace> FindItem(const DistributionModel& model, int pane, ItemTarget target) {
  const DistributionList& list = PaneList(model, pane);
  // Searching from the last row means that, when several rows match, the lowest one wins.
  for (int r = static_cast<int>(list.rows.size()) - 1; r >= 0; --r) {
    const DistributionRow& row = list.rows[r];
    if (pane == kPaneMisplaced) {
      // Misplaced rows match on the subject alone; the owner is ignored and the column is 0.
      if (row.kind == RowKind::kSubjectRow && target.IsSubjectItem() && row.subject == target.item)
        return PanePlace{pane, r, 0};
      continue;
    }
    std::optional<NoteKey> key = NoteKeyOf(row, nullptr);
    if (!key || key->owner != target.owner) continue;
    // A match on the row's own key puts the cursor at column cellCount, the place after its cells
    // that stands for the row.
    if (key->item == target.item) return PanePlace{pane, r, row.cellCount};
    // Only subject items can be cells, and only cell rows have cells to search.
    if (!target.IsSubjectItem() || !IsCellRow(row.kind)) continue;
    std::span<const DistributionCell> cells = list.CellsOf(row);
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
      if (cells[c].index == target.item) return PanePlace{pane, r, c};
    }
  }
  return std::nullopt;
}

void FillDistributionState(DistributionModel& model, std::optional<PanePlace> focused,
                           DistributionViewState& s) {
  const TimetableDocument& doc = model.Document();
  // The flags are reset first, so without a focused place they stay false.
  s.cursorOccurrence = false;
  s.cursorOccurrenceAssigned = false;
  s.cursorNamesSubject = false;
  s.cursorItemHasNote = false;
  if (focused) {
    int entry = CursorOccurrence(model, *focused);
    if (entry >= 0) {
      s.cursorOccurrence = true;
      s.cursorOccurrenceAssigned = EntryAt(doc.distribution, entry).IsAssigned();
    }
    CursorItem item = CursorItemAt(model, *focused);
    s.cursorNamesSubject = item.subject >= 0;
    // True only when the item carries a key and the note table holds a note for that key.
    s.cursorItemHasNote = item.key && model.Notes().FindNote(*item.key).has_value();
  }
  s.distributionEntries = doc.DistributionEntryCount();
  // Entries are counted, not hours: a subject without a format has entries of 0 hours.
  uint64_t selected = SelectedDepartments(model);
  s.noDepartmentHasEntries = false;
  s.selectedHaveEntries = false;
  s.selectedHaveAssignedEntries = false;
  for (int i = 0; i < s.distributionEntries; ++i) {
    DistributionEntry e = EntryAt(doc.distribution, i);
    s.noDepartmentHasEntries |= e.Department() == kDistributionNoDepartment;
    // The department number is masked to 0..63 to index the 64-bit selection word.
    if ((selected >> (e.Department() & 63) & 1) == 0) continue;
    s.selectedHaveEntries = true;
    s.selectedHaveAssignedEntries |= e.IsAssigned();
  }
  s.anyDepartmentSelected = false;
  s.selectedHaveNotes = false;
  for (const DepartmentListItem& item : model.DepartmentList()) {
    if (!item.selected) continue;
    s.anyDepartmentSelected = true;
    // Once true it stays true, and the || skips the remaining DepartmentHasNotes calls.
    s.selectedHaveNotes = s.selectedHaveNotes || model.DepartmentHasNotes(item.department);
  }
}

}  // namespace zekodis
