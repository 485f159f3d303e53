/*
 * Carries out the distribution window's editing commands on the document's 4-byte entry table.
 * Most commands come in pairs. A const Question method returns what to ask, and is empty when
 * there is nothing to do or nothing to confirm. The action takes the answer, works out the
 * cursor's entry again, takes a Snapshot for undo, and edits entries through DistributionTable. It
 * then calls RefreshDistribution, and ChangeOwnDepartment and MoveUnassigned rebuild the subject
 * tables first when a subject record changed. Other helpers build department dialog items, run the
 * two-step move and drop, encode the highlight, and find a subject or teacher in a pane.
 */
#include "distribution/distribution_commands.h"

#include <algorithm>
#include <bitset>
#include <limits>

#include "database/element_kind.h"
#include "distribution/row_text.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

uint16_t DepartmentOwner(int d) {
  // The owner word for department d with teacher 0: 512 * d, so d = 3 gives 1536.
  return static_cast<uint16_t>(512 * d);
}

// The weekly-hours field holds 0..252.
constexpr int kWeeklyHoursLimit = 252;

template <size_t N>
std::bitset<N> Chosen(const std::vector<int>& indices) {
  std::bitset<N> bits;
  for (int i : indices) {
    if (i >= 0 && static_cast<size_t>(i) < N) bits.set(static_cast<size_t>(i));
  }
  return bits;
}

bool IsYesOrNo(int answer) {
  return answer == kAnswerYes || answer == kAnswerNo;
}

}  // namespace

int ComparableOwnDepartment(const TimetableDocument& doc, int subject) {
  // Own departments above kDistributionNoDepartment compare as kDistributionNoDepartment, so they
  // match entries filed there.
  return std::min(doc.SubjectAt(subject).Department(), kDistributionNoDepartment);
}

std::vector<DepartmentDialogItem> DepartmentDialogItems(const DistributionModel& model,
                                                        bool withNoDepartment) {
  const TimetableDocument& doc = model.Document();
  std::vector<DepartmentDialogItem> items;
  for (const DepartmentListItem& item : model.DepartmentList()) {
    std::string text = DepartmentHeadingText(doc, item.department);
    // The heading text is split at 10 characters into number and label. A text shorter than 10
    // gives an empty label instead of throwing.
    items.push_back(
        {item.department, text.substr(0, 10), text.substr(std::min<size_t>(10, text.size()))});
  }
  if (withNoDepartment) {
    // The optional no-department item uses the first 9 characters of its message and has no label.
    items.push_back({kDistributionNoDepartment,
                     std::string(LoadMessage(msg::kNoDepartmentHeading).substr(0, 9)),
                     {}});
  }
  return items;
}

int Ask(Prompter& ui, const CommandQuestion& q) {
  // An empty question counts as Yes without asking.
  if (!q) return kAnswerYes;
  // Picks one of four prompts by whether Cancel is offered and whether a lead text goes before the
  // message.
  if (q.lead.empty())
    return q.withCancel ? ui.AskYesNoCancel(q.id, q.flags) : ui.AskYesNo(q.id, q.flags);
  return q.withCancel ? ui.AskYesNoCancelLead(q.id, q.flags, 0, q.lead)
                      : ui.AskYesNoLead(q.id, q.flags, 0, q.lead);
}

std::optional<DistributionEntry> DistributionCommands::Occurrence(PanePlace place,
                                                                  int& index) const {
  // index receives the entry index even on failure, where it is negative and no entry is returned.
  index = CursorOccurrence(model_, place);
  if (index < 0) return std::nullopt;
  return EntryAt(doc_.distribution, index);
}

CommandResult DistributionCommands::SetOwner(int first, int end, uint16_t owner, int action,
                                             int element) {
  // The snapshot comes before the edit so that undo restores the old owners.
  Snapshot(action, element);
  DistributionTable table(doc_.distribution);
  // Every entry in first..end-1 becomes a copy of entry `first` with the new owner, so a run is
  // rewritten from its first entry.
  DistributionEntry moved = table.At(first);
  moved.owner = owner;
  for (int i = first; i < end; ++i) table.Set(i, moved);
  model_.RefreshDistribution(true);
  return CommandResult::Done(TargetOfEntry(moved));
}

std::string DistributionCommands::SubjectLead(int subject) const {
  return doc_.DescribeElement(kSubjects, subject);
}

// --- 2509 ---

CommandQuestion DistributionCommands::ClearTeacherQuestion(PanePlace place) const {
  // No question on the no-department pane, without an entry, or for an unassigned entry. An entry
  // in its own department gets a plain Yes/No; one elsewhere gets Yes/No/Cancel offering a return
  // to the own department, named in the lead.
  int i = 0;
  std::optional<DistributionEntry> e = Occurrence(place, i);
  if (place.pane == kPaneNoDepartment || !e || !e->IsAssigned()) return {};
  int o = ComparableOwnDepartment(doc_, e->Subject());
  if (o == e->Department()) return {msg::kClearTeacherQuestion, false, kBoxQuestionNoDefault, {}};
  return {msg::kBackToDepartmentQuestion, true, kBoxQuestionNoDefault,
          DepartmentHeadingText(doc_, o)};
}

CommandResult DistributionCommands::ClearTeacher(PanePlace place, int answer) {
  // The question is computed again, so the action works on what the user was asked about. Cancel
  // or any other answer does nothing.
  CommandQuestion q = ClearTeacherQuestion(place);
  if (!q || !IsYesOrNo(answer)) return CommandResult::Nothing();
  if (!q.withCancel && answer != kAnswerYes) return CommandResult::Nothing();
  int i = 0;
  DistributionEntry e = *Occurrence(place, i);
  // In the three-button form, Yes files the entry in its own department and No keeps its current
  // one. Either way the teacher is cleared.
  int d = q.withCancel && answer == kAnswerYes ? ComparableOwnDepartment(doc_, e.Subject())
                                               : e.Department();
  return SetOwner(i, i + 1, DepartmentOwner(d), kUndoActionRemoveTeacher, e.Teacher());
}

// --- 2510, 2524 ---

CommandQuestion DistributionCommands::ClearTeachersQuestion() const {
  return {msg::kClearedToOwnDepartmentQuestion, true, kBoxIconQuestion, {}};
}

template <typename Pick>
CommandResult DistributionCommands::ClearTeachers(Pick pick, int answer) {
  // Yes sends each cleared entry to its own department; No clears the teacher in place. The
  // snapshot is taken even when no entry matches.
  if (!IsYesOrNo(answer)) return CommandResult::Nothing();
  Snapshot(kUndoActionRemoveTeachers, -1);
  DistributionTable table(doc_.distribution);
  bool changed = false;
  for (int i = 0, n = table.Count(); i < n; ++i) {
    DistributionEntry e = table.At(i);
    if (!e.IsAssigned() || !pick(e)) continue;
    int o = model_.OwnDepartment(e.Subject());
    // An entry already in its own department keeps it whatever the answer.
    int d = answer == kAnswerYes && o != e.Department() ? o : e.Department();
    e.owner = DepartmentOwner(d);
    table.Set(i, e);
    changed = true;
  }
  model_.RefreshDistribution(changed);
  return CommandResult::Done();
}

CommandResult DistributionCommands::ClearDepartmentTeachers(int answer) {
  // Bit d of the mask stands for department d, as the lambda's shift shows.
  uint64_t selected = SelectedDepartments(model_);
  return ClearTeachers(
      [selected](DistributionEntry e) { return (selected >> e.Department() & 1) != 0; }, answer);
}

CommandResult DistributionCommands::ClearChosenTeachers(const std::vector<int>& teachers,
                                                        int answer) {
  std::bitset<kTeacherIndexLimit> chosen = Chosen<kTeacherIndexLimit>(teachers);
  // Teacher 0 is dropped from the choice, since its entries are not assigned.
  chosen.reset(0);
  if (chosen.none()) return CommandResult::Nothing();
  return ClearTeachers(
      [&chosen](DistributionEntry e) { return chosen.test(static_cast<size_t>(e.Teacher())); },
      answer);
}

// --- 2511, 2512, 2513, 2523 ---

template <typename Pick>
int DistributionCommands::RemoveEntries(Pick pick) {
  DistributionTable table(doc_.distribution);
  int removed = 0;
  // Removing from the end keeps the indices of entries not yet visited valid.
  for (int i = table.Count() - 1; i >= 0; --i) {
    if (!pick(table.At(i))) continue;
    table.Remove(i);
    ++removed;
  }
  return removed;
}

CommandQuestion DistributionCommands::DeleteCursorSubjectQuestion(PanePlace place) const {
  int i = 0;
  std::optional<DistributionEntry> e = Occurrence(place, i);
  if (!e) return {};
  return {msg::kDeleteCursorSubjectQuestion, false, kBoxQuestionNoDefault,
          SubjectLead(e->Subject())};
}

CommandResult DistributionCommands::DeleteCursorSubject(PanePlace place, int answer) {
  int i = 0;
  std::optional<DistributionEntry> e = Occurrence(place, i);
  // Only Yes deletes, and only the one entry under the cursor.
  if (!e || answer != kAnswerYes) return CommandResult::Nothing();
  Snapshot(kUndoActionDeleteSubjects, e->Subject());
  DistributionTable(doc_.distribution).Remove(i);
  model_.RefreshDistribution(true);
  return CommandResult::Done(TargetOfEntry(*e));
}

CommandQuestion DistributionCommands::DeleteDepartmentSubjectsQuestion() const {
  return {msg::kDeleteDepartmentSubjectsQuestion, false, kBoxIconQuestion, {}};
}

CommandResult DistributionCommands::DeleteDepartmentSubjects(int answer) {
  // Removes every entry filed in a selected department, assigned or not.
  if (answer != kAnswerYes) return CommandResult::Nothing();
  Snapshot(kUndoActionDeleteSubjects, -1);
  uint64_t selected = SelectedDepartments(model_);
  int removed = RemoveEntries(
      [selected](DistributionEntry e) { return (selected >> e.Department() & 1) != 0; });
  model_.RefreshDistribution(removed > 0);
  return CommandResult::Done();
}

CommandQuestion DistributionCommands::DeleteNoDepartmentSubjectsQuestion() const {
  return {msg::kDeleteNoDepartmentSubjectsQuestion, false, kBoxIconQuestion, {}};
}

CommandResult DistributionCommands::DeleteNoDepartmentSubjects(int answer) {
  if (answer != kAnswerYes) return CommandResult::Nothing();
  Snapshot(kUndoActionDeleteSubjects, -1);
  // Removes every entry filed under kDistributionNoDepartment.
  int removed = RemoveEntries(
      [](DistributionEntry e) { return e.Department() == kDistributionNoDepartment; });
  model_.RefreshDistribution(removed > 0);
  return CommandResult::Done();
}

CommandResult DistributionCommands::DeleteChosenSubjects(const std::vector<int>& subjects) {
  std::bitset<kSubjectIndexLimit> chosen = Chosen<kSubjectIndexLimit>(subjects);
  // Nothing is asked here. An empty choice does nothing; otherwise each entry of the chosen
  // subjects goes.
  if (chosen.none()) return CommandResult::Nothing();
  Snapshot(kUndoActionDeleteSubjects, -1);
  int removed = RemoveEntries(
      [&chosen](DistributionEntry e) { return chosen.test(static_cast<size_t>(e.Subject())); });
  model_.RefreshDistribution(removed > 0);
  return CommandResult::Done();
}

// --- 2514 ---

CommandQuestion DistributionCommands::DuplicateCursorSubjectQuestion(PanePlace place) const {
  // Asks only when the cursor is on a subject, with its description as the lead.
  int s = CursorSubject(place);
  if (s < 0) return {};
  return {msg::kDuplicateCursorSubjectQuestion, false, kBoxQuestionNoDefault, SubjectLead(s)};
}

CommandResult DistributionCommands::DuplicateCursorSubject(PanePlace place, int answer) {
  CursorItem item = CursorItemAt(model_, place);
  if (item.subject < 0 || answer != kAnswerYes) return CommandResult::Nothing();
  // A misplaced subject row's copy goes to the subject's own department; in other rows it goes to
  // the row's department. The new entry always has teacher 0.
  int d = item.row->kind == RowKind::kSubjectRow ? ComparableOwnDepartment(doc_, item.subject)
                                                 : item.row->department;
  Snapshot(kUndoActionChangeSubjects, item.subject);
  DistributionEntry added = DistributionEntry::Make(0, d, item.subject);
  // If the append fails, the command returns nothing.
  if (!DistributionTable(doc_.distribution).Append(ui_, added)) return CommandResult::Nothing();
  model_.RefreshDistribution(true);
  return CommandResult::Done(TargetOfEntry(added));
}

// --- 2517, 2525, 2518, 2559 ---

int DistributionCommands::OccurrenceDepartment(PanePlace place) const {
  int i = 0;
  std::optional<DistributionEntry> e = Occurrence(place, i);
  // -1 when there is no entry under the cursor.
  return e ? e->Department() : -1;
}

int DistributionCommands::CursorSubject(PanePlace place) const {
  return CursorItemAt(model_, place).subject;
}

CommandResult DistributionCommands::ChangeTeacher(PanePlace place, int teacher, bool wholeRun) {
  int i = 0;
  std::optional<DistributionEntry> e = Occurrence(place, i);
  // Out-of-range teachers and the entry's current teacher do nothing.
  if (!e || teacher < 0 || teacher >= doc_.Count(kTeachers) || teacher == e->Teacher())
    return CommandResult::Nothing();
  // Teacher 0 keeps the entry's department without a teacher; another teacher's owner is made from
  // that teacher and the teacher's level.
  uint16_t owner = teacher == 0
                       ? DepartmentOwner(e->Department())
                       : DistributionEntry::Owner(teacher, doc_.TeacherAt(teacher).Level());
  // wholeRun rewrites the run from the cursor entry up to RunEnd in one undo step.
  int end = wholeRun ? RunEnd(doc_, i) : i + 1;
  return SetOwner(i, end, owner, kUndoActionChangeSubjects, e->Subject());
}

CommandResult DistributionCommands::ChangeDepartment(PanePlace place, int department) {
  int i = 0;
  std::optional<DistributionEntry> e = Occurrence(place, i);
  // Departments outside 0..kDepartmentValues-1 do nothing.
  if (!e || department < 0 || department >= kDepartmentValues) return CommandResult::Nothing();
  // The chosen department without teacher: the same department still loses the teacher.
  uint16_t owner = DepartmentOwner(department);
  if (owner == e->owner) return CommandResult::Nothing();
  return SetOwner(i, i + 1, owner, kUndoActionChangeSubjects, e->Subject());
}

CommandResult DistributionCommands::ChangeOwnDepartment(int subject, int department) {
  // Changes only the subject record, with no snapshot. The subject tables are rebuilt before the
  // refresh because entries compare against the own department.
  if (subject < 0 || subject >= doc_.Count(kSubjects) || department < 0 ||
      department >= kDepartmentValues) {
    return CommandResult::Nothing();
  }
  SubjectRecord record = doc_.SubjectAt(subject);
  if (record.Department() == department) return CommandResult::Nothing();
  record.SetDepartment(department);
  model_.BuildSubjectTables();
  model_.RefreshDistribution(true);
  return CommandResult::Done();
}

// --- 2550, 2552, 2563 ---

CommandQuestion DistributionCommands::OwnDepartmentQuestion(
    const std::vector<int>& subjects) const {
  // Asks with Cancel only when a chosen subject has an assigned entry outside its own department.
  // Otherwise there is no question and the answer counts as Yes.
  std::bitset<kSubjectIndexLimit> chosen = Chosen<kSubjectIndexLimit>(subjects);
  for (int i = 0, n = doc_.DistributionEntryCount(); i < n; ++i) {
    DistributionEntry e = EntryAt(doc_.distribution, i);
    if (e.IsAssigned() && chosen.test(static_cast<size_t>(e.Subject())) &&
        e.Department() != ComparableOwnDepartment(doc_, e.Subject())) {
      return {msg::kMoveAssignedTooQuestion, true, kBoxIconQuestion, {}};
    }
  }
  return {};
}

CommandResult DistributionCommands::PutInOwnDepartment(const std::vector<int>& subjects,
                                                       int answer) {
  std::bitset<kSubjectIndexLimit> chosen = Chosen<kSubjectIndexLimit>(subjects);
  if (chosen.none()) return CommandResult::Nothing();
  Snapshot(kUndoActionChangeSubjects, -1);
  DistributionTable table(doc_.distribution);
  bool moved = false;
  // Unassigned entries are always moved; assigned ones only with Yes. With Cancel the walk stops
  // at the first assigned entry to move, so earlier entries stay moved.
  for (int i = 0; i < table.Count(); ++i) {
    DistributionEntry e = table.At(i);
    if (!chosen.test(static_cast<size_t>(e.Subject()))) continue;
    int o = ComparableOwnDepartment(doc_, e.Subject());
    if (e.Department() == o) continue;
    // The question was asked at the first assigned entry: Cancel stops the walk there.
    if (e.IsAssigned() && answer == kAnswerCancel) break;
    if (e.IsAssigned() && answer != kAnswerYes) continue;
    e.owner = DepartmentOwner(o);
    table.Set(i, e);
    moved = true;
  }
  // Nothing moved means no refresh and no result, although the snapshot was already taken.
  if (!moved) return CommandResult::Nothing();
  model_.RefreshDistribution(true);
  return CommandResult::Done();
}

CommandResult DistributionCommands::MoveUnassigned(const std::vector<int>& subjects, int department,
                                                   bool setOwn) {
  std::bitset<kSubjectIndexLimit> chosen = Chosen<kSubjectIndexLimit>(subjects);
  if (chosen.none() || department < 0 || department >= kDepartmentValues)
    return CommandResult::Nothing();
  Snapshot(kUndoActionChangeSubjects, -1);
  DistributionTable table(doc_.distribution);
  // Records every chosen subject having any unassigned entry, even one already in the target
  // department, so setOwn also covers those subjects.
  std::bitset<kSubjectIndexLimit> withUnassigned;
  bool changed = false;
  for (int i = 0, n = table.Count(); i < n; ++i) {
    DistributionEntry e = table.At(i);
    if (e.IsAssigned() || !chosen.test(static_cast<size_t>(e.Subject()))) continue;
    withUnassigned.set(static_cast<size_t>(e.Subject()));
    if (e.Department() == department) continue;
    e.owner = DepartmentOwner(department);
    table.Set(i, e);
    changed = true;
  }
  bool ownChanged = false;
  if (setOwn) {
    // With setOwn, each such subject's own department becomes the target. BuildSubjectTables runs
    // only when a record changed.
    for (int s = 0; s < doc_.Count(kSubjects) && s < kSubjectIndexLimit; ++s) {
      SubjectRecord record = doc_.SubjectAt(s);
      if (!withUnassigned.test(static_cast<size_t>(s)) || record.Department() == department)
        continue;
      record.SetDepartment(department);
      ownChanged = true;
    }
  }
  if (!changed && !ownChanged) return CommandResult::Nothing();
  if (ownChanged) model_.BuildSubjectTables();
  model_.RefreshDistribution(true);
  return CommandResult::Done();
}

CommandResult DistributionCommands::SetAssignedHours(const std::vector<int>& teachers) {
  std::bitset<kTeacherIndexLimit> chosen = Chosen<kTeacherIndexLimit>(teachers);
  chosen.reset(0);
  if (chosen.none()) return CommandResult::Nothing();
  // Teacher 0 is skipped, and each chosen teacher's weekly hours become the load capped at 252. A
  // load of 260 stores 252, which CappedTeachers later reports.
  for (int t = 1; t < doc_.Count(kTeachers) && t < kTeacherIndexLimit; ++t) {
    if (!chosen.test(static_cast<size_t>(t))) continue;
    doc_.TeacherAt(t).SetWeeklyHours(std::min(model_.TeacherLoad(t), kWeeklyHoursLimit));
  }
  model_.RefreshDistribution(true);
  return CommandResult::Done();
}

// --- 2534, 2535 ---

std::optional<MoveState> DistributionCommands::StartMove(PanePlace place, bool all) const {
  // Moves cannot start in the misplaced pane. MoveState keeps the index and a copy of the entry so
  // Drop can see whether it changed.
  if (place.pane == kPaneMisplaced) return std::nullopt;
  int i = 0;
  std::optional<DistributionEntry> e = Occurrence(place, i);
  if (!e) return std::nullopt;
  return MoveState{i, *e, all};
}

std::optional<uint16_t> DistributionCommands::DropOwner(int pane, int row) const {
  // A teacher row drops onto that teacher. A level, heading or total row drops onto the row's
  // department without a teacher, except in the teachers pane, which takes teacher rows only.
  if (pane == kPaneMisplaced) return std::nullopt;
  const DistributionList& list = PaneList(model_, pane);
  if (row < 0 || row >= static_cast<int>(list.rows.size())) return std::nullopt;
  const DistributionRow& r = list.rows[row];
  switch (r.kind) {
    case RowKind::kTeacherRow:
      return DistributionEntry::Owner(r.teacher, doc_.TeacherAt(r.teacher).Level());
    case RowKind::kLevelRow:
    case RowKind::kDepartmentHeading:
    case RowKind::kDepartmentTotal:
      if (pane == kPaneTeachers) return std::nullopt;
      return DepartmentOwner(r.department);
    default:
      return std::nullopt;
  }
}

CommandResult DistributionCommands::Drop(const MoveState& move, int pane, int row) {
  std::optional<uint16_t> owner = DropOwner(pane, row);
  if (!owner) return CommandResult::Nothing();
  DistributionTable table(doc_.distribution);
  // If the index is out of range or the entry there differs from the copy, the move ends as done
  // with nothing changed.
  if (move.entry < 0 || move.entry >= table.Count() || table.At(move.entry) != move.moving) {
    return CommandResult::Done();  // the entry is gone: the move ends without change
  }
  if (*owner == move.moving.owner) {
    return CommandResult::Done(TargetOfEntry(move.moving));  // dropped where it is
  }
  // With `all`, the whole run from the moved entry is rewritten.
  int end = move.all ? RunEnd(doc_, move.entry) : move.entry + 1;
  return SetOwner(move.entry, end, *owner, kUndoActionMoveSubjects, move.moving.Subject());
}

// --- 2551, 2580 ---

std::vector<EmptyDepartmentItem> DistributionCommands::EmptyDepartmentItems() const {
  std::vector<EmptyDepartmentItem> items;
  uint64_t shown = doc_.EmptyDepartmentSelection();
  for (const DepartmentListItem& item : model_.DepartmentList()) {
    // Only departments without teachers can be chosen. A department is shown as chosen only if it
    // is choosable and its bit is set in the stored selection.
    bool choosable = model_.TeacherCount(item.department) == 0;
    items.push_back({item.department, choosable, choosable && (shown >> item.department & 1) != 0});
  }
  return items;
}

void DistributionCommands::SetEmptyDepartments(uint64_t departments) {
  // The selection lives in the document, so the lists are rebuilt to show it.
  doc_.SetEmptyDepartmentSelection(departments);
  model_.RebuildLists();
}

HighlightChoice DistributionCommands::HighlightStart(int highlight) {
  // The highlight packs the department in the low 7 bits plus the kHighlightFirst flag.
  // HighlightValue(5, true) gives 5 | kHighlightFirst, which this splits back into {5, true}.
  if (highlight == kNoHighlight) return {-1, false};
  return {highlight & 0x7F, (highlight & kHighlightFirst) != 0};
}

int DistributionCommands::HighlightValue(int department, bool first) {
  // A negative department means no highlight.
  if (department < 0) return kNoHighlight;
  return (department & 0x7F) | (first ? kHighlightFirst : 0);
}

void DistributionCommands::SetHighlight(int highlight) {
  model_.highlightDepartment = highlight;
  model_.RebuildLists();
}

// --- 2519, 2522 ---

CommandResult DistributionCommands::FindSubject(PanePlace place, int subject, bool backward) const {
  // In a misplaced subject row the row itself matches; in other rows, cells holding the subject
  // match.
  const DistributionList& list = PaneList(model_, place.pane);
  std::optional<PanePlace> found = WalkPlaces(
      list, place, backward, false, [&](const DistributionRow& row, const DistributionCell* cell) {
        if (cell == nullptr) return row.kind == RowKind::kSubjectRow && row.subject == subject;
        return row.kind != RowKind::kSubjectRow && cell->index == subject;
      });
  if (!found) return CommandResult::Info(msg::kNoDataFound);
  // A misplaced subject's row is found as a whole: its cells start from the first.
  if (list.rows[found->row].kind == RowKind::kSubjectRow) found->column = 0;
  CommandResult result;
  result.select = found;
  return result;
}

CommandResult DistributionCommands::FindTeacher(PanePlace place, int teacher, bool backward) const {
  const DistributionList& list = PaneList(model_, place.pane);
  // Rows only: the walk starts at the selected row itself.
  PanePlace start{place.pane, place.row, std::numeric_limits<int>::max()};
  std::optional<PanePlace> found = WalkPlaces(
      list, start, backward, false, [&](const DistributionRow& row, const DistributionCell* cell) {
        return cell == nullptr && row.kind == RowKind::kTeacherRow && row.teacher == teacher;
      });
  if (!found) return CommandResult::Info(msg::kNoDataFound);
  CommandResult result;
  // The found teacher row is selected at column 0.
  result.select = PanePlace{place.pane, found->row, 0};
  return result;
}

}  // namespace zekodis
