/*
 * Carries out the distribution window's note commands on the model's note table and on the
 * document. The lists and searches use a map from packed key to text, built on each call, together
 * with the pane order of keys that DepartmentItems gives: each row's own key, then its cells' keys
 * for level and teacher rows. Commands that change notes take an undo snapshot before changing
 * them. NoteLineOf builds a list line from the key alone. Searches go round the list, starting
 * just after the given place.
 */
#include "distribution/note_commands.h"

#include <algorithm>
#include <bitset>
#include <unordered_map>

#include "database/element_kind.h"
#include "distribution/row_text.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// Cuts or pads with blanks to exactly five characters; for example, "ALG" becomes "ALG  " and
// "Mathematics" becomes "Mathe".
std::string Label(std::string_view text) {
  std::string s(text.substr(0, kNoteLabelWidth));
  s.resize(kNoteLabelWidth, ' ');
  return s;
}

std::string TrimmedEnd(std::string_view text) {
  // Only blanks are trimmed; a text made only of blanks, or an empty one, gives an empty string.
  size_t last = text.find_last_not_of(' ');
  return std::string(last == std::string_view::npos ? std::string_view()
                                                    : text.substr(0, last + 1));
}

// The texts of the notes by key (at most one note per key once the window is open).
std::unordered_map<uint32_t, std::string_view> NoteTexts(const NoteList& notes) {
  std::unordered_map<uint32_t, std::string_view> texts;
  // emplace keeps the first text of a key, the same one FindNote returns.
  notes.ForEachNote([&](const NoteRecord& r) { texts.emplace(r.key.Packed(), r.text); });
  return texts;
}

// Calls f(key) for a row's key and then its cells' keys, as the pane shows them.
template <typename F>
void ForEachKeyOfRow(const DistributionList& list, int pane, const DistributionRow& row, F&& f) {
  if (std::optional<NoteKey> key = PaneNoteKey(pane, row, nullptr)) f(*key);
  // Only level rows and teacher rows have cells with keys; headings and totals carry just their
  // own key.
  if (row.kind != RowKind::kLevelRow && row.kind != RowKind::kTeacherRow) return;
  for (const DistributionCell& cell : list.CellsOf(row)) {
    if (std::optional<NoteKey> key = PaneNoteKey(pane, row, &cell)) f(*key);
  }
}

}  // namespace

std::string NoteLine::Joined() const {
  // For example, "ALG", "MAT" and the text "x" join as "ALG   MAT   x".
  return Label(first) + ' ' + Label(second) + ' ' + text;
}

NoteLine NoteLineOf(const TimetableDocument& doc, NoteKey key, std::string_view text) {
  NoteLine line;
  for (char c : text) {
    if (c == '\r') continue;
    // Carriage returns are dropped and line feeds are shown as a backslash, so a note of several
    // lines fits on one list line.
    line.text += c == '\n' ? '\\' : c;
  }
  auto subjectLabel = [&](int subject) {
    line.second = Label(doc.SubjectAt(subject).Abbreviation());
    // A subject department above kDistributionNoDepartment is coloured as
    // kDistributionNoDepartment.
    line.secondDepartment =
        std::min(doc.SubjectAt(subject).Department(), kDistributionNoDepartment);
  };
  // A heading's note has no labels: both stay empty with department -1.
  if (key.item == kHeadingItem) return line;
  if (key.item == kTotalItem || key.item == kTeachersTotalItem) {
    line.first = Label(LoadMessage(msg::kTotalCaption));
    line.second = Label(LoadMessage(key.item == kTotalItem ? msg::kDepartmentHoursCaption
                                                           : msg::kKindPluralTeachers));
    return line;
  }
  if (key.Teacher() != 0) {
    line.first = Label(doc.TeacherAt(key.Teacher()).Abbreviation());
    // The teacher's label is coloured by the teacher's Level().
    line.firstDepartment = doc.TeacherAt(key.Teacher()).Level();
    if (key.IsSubjectItem()) subjectLabel(key.item);
    return line;
  }
  // A subject cell takes its subject's level; a level row stores its level as its item minus
  // kLevelRowItem.
  int level = key.IsSubjectItem() ? doc.SubjectAt(key.item).Level() : key.item - kLevelRowItem;
  line.first = Label(doc.LevelLabel(kSubjects, level));
  // The department is masked to 0..63.
  line.firstDepartment = key.Department() & 63;
  if (key.IsSubjectItem()) subjectLabel(key.item);
  return line;
}

RemovedNoteItem RemovedNoteItemOf(const TimetableDocument& doc, const RemovedNote& note) {
  return {DepartmentNumberText(doc, note.department), note.department,
          NoteLineOf(doc, note.key, note.text)};
}

// --- 2515, 2516 ---

CommandQuestion NoteCommands::DeleteCursorNoteQuestion(PanePlace place) const {
  // Outside the two panes, or where the cursor's item has no note, an empty question means there
  // is nothing to ask.
  if (place.pane != kPaneSubjects && place.pane != kPaneTeachers) return {};
  CursorItem item = CursorItemAt(model_, place);
  if (!item.key) return {};
  std::optional<NoteRecord> note = model_.Notes().FindNote(*item.key);
  if (!note) return {};
  // The note's text goes with the question so the user sees what would be deleted.
  return {msg::kDeleteNoteQuestion, false, kBoxQuestionNoDefault, std::string(note->text)};
}

CommandResult NoteCommands::DeleteCursorNote(PanePlace place, int answer) {
  // The question is worked out again so the place is checked again; only then is the FindNote
  // dereferenced below sure to succeed.
  if (!DeleteCursorNoteQuestion(place) || answer != kAnswerYes) return CommandResult::Nothing();
  CursorItem item = CursorItemAt(model_, place);
  // The snapshot is taken before the deletion so undo can bring the note back.
  Snapshot(kUndoActionDeleteNotes, -1);
  NoteTable notes = model_.Notes();
  notes.DeleteNote(notes.FindNote(*item.key)->offset);
  return CommandResult::Done();
}

CommandQuestion NoteCommands::DeleteDepartmentNotesQuestion() const {
  return {msg::kDeleteDepartmentNotesQuestion, false, kBoxExclamationNoDefault, {}};
}

CommandResult NoteCommands::DeleteDepartmentNotes(int answer) {
  if (answer != kAnswerYes) return CommandResult::Nothing();
  Snapshot(kUndoActionDeleteNotes, -1);
  // One bit per department; a note's department is masked to 0..63 to pick its bit.
  uint64_t selected = SelectedDepartments(model_);
  NoteTable notes = model_.Notes();
  std::vector<size_t> offsets;
  // Offsets are collected in chain order, which is ascending as DeleteNotes needs, and deleted in
  // one pass after the walk, so the walk never sees the chain change.
  notes.ForEachNote([&](const NoteRecord& r) {
    if ((selected >> (model_.NoteDepartment(r.key) & 63) & 1) != 0) offsets.push_back(r.offset);
  });
  notes.DeleteNotes(offsets);
  doc_.modified.MarkData();
  return CommandResult::Done();
}

bool NoteCommands::SelectedHaveNotes() const {
  for (const DepartmentListItem& d : model_.DepartmentList()) {
    if (d.selected && model_.DepartmentHasNotes(d.department)) return true;
  }
  return false;
}

// --- NotasReparto ---

void NoteCommands::BeginEditNotes() {
  Snapshot(kUndoActionEditNotes, -1);
}

std::vector<NoteKey> NoteCommands::DepartmentItems(int department) const {
  std::vector<NoteKey> keys;
  auto add = [&keys](NoteKey key) { keys.push_back(key); };
  const DistributionList& subjects = model_.SubjectsList();
  for (const DistributionRow& row : subjects.rows) {
    if (row.department == department) ForEachKeyOfRow(subjects, kPaneSubjects, row, add);
  }
  // With teachersUnderSubjects set, the teachers pane's rows are left out.
  if (!model_.options.teachersUnderSubjects) {
    const DistributionList& teachers = model_.TeachersList();
    for (const DistributionRow& row : teachers.rows) {
      if (row.department == department) ForEachKeyOfRow(teachers, kPaneTeachers, row, add);
    }
  }
  return keys;
}

std::vector<NotesListItem> NoteCommands::NotesListItems() const {
  std::unordered_map<uint32_t, std::string_view> texts = NoteTexts(model_.Notes());
  std::vector<NotesListItem> items;
  for (const DepartmentListItem& d : model_.DepartmentList()) {
    if (!d.selected) continue;
    // The heading item comes first, even for a department with no notes.
    items.push_back({d.department, std::nullopt});
    for (NoteKey key : DepartmentItems(d.department)) {
      if (texts.contains(key.Packed())) items.push_back({d.department, key});
    }
  }
  return items;
}

NoteDetails NoteCommands::DetailsOf(const NotesListItem& item) const {
  NoteDetails details;
  // A heading item leaves every field empty.
  if (!item.note) return details;
  NoteKey key = *item.note;
  details.heading = DepartmentHeadingText(doc_, item.department);
  if (key.Teacher() != 0) {
    details.owner = doc_.DescribeElement(kTeachers, key.Teacher());
  } else if (key.IsSubjectItem()) {
    details.owner = doc_.LevelLabel(kSubjects, doc_.SubjectAt(key.item).Level());
  } else if (key.item >= kLevelRowItem && key.item < kHeadingItem) {
    details.owner = doc_.LevelLabel(kSubjects, key.item - kLevelRowItem);
  }
  if (key.IsSubjectItem()) details.subject = doc_.DescribeElement(kSubjects, key.item);
  if (std::optional<NoteRecord> note = model_.Notes().FindNote(key)) details.text = note->text;
  return details;
}

NoteLine NoteCommands::LineOf(NoteKey key) const {
  std::optional<NoteRecord> note = model_.Notes().FindNote(key);
  return NoteLineOf(doc_, key, note ? note->text : std::string_view());
}

int NoteCommands::FindInNotesList(const std::vector<NotesListItem>& items, int from,
                                  const SearchPattern& pattern, bool backward) const {
  const int n = static_cast<int>(items.size());
  if (n == 0 || !pattern.IsValid()) return -1;
  std::unordered_map<uint32_t, std::string_view> texts = NoteTexts(model_.Notes());
  // A start out of range is moved to the far end, so the first step lands on item 0 going forward
  // or on the last item going backward.
  if (from < 0 || from >= n) from = backward ? 0 : n - 1;
  for (int k = 1; k <= n; ++k) {
    // The double modulo is needed because % keeps a negative sign: with n 5, from 1, backward and
    // k 2, ((-1) % 5 + 5) % 5 gives 4. Since k reaches n, from itself is the last item checked.
    int i = ((from + (backward ? -k : k)) % n + n) % n;
    // Heading items have no note and are passed over.
    if (!items[i].note) continue;
    auto text = texts.find(items[i].note->Packed());
    if (text != texts.end() && pattern.Contains(text->second)) return i;
  }
  return -1;
}

std::string NoteCommands::ItemDescription(NoteKey key) const {
  switch (key.item) {
    case kHeadingItem:
      return DepartmentHeadingText(doc_, key.Department());
    case kTeacherRowItem:
      return doc_.DescribeElement(kTeachers, key.Teacher());
    case kTotalItem:
    case kTeachersTotalItem:
      // Total items are described by their two labels; the empty text leaves only the padded
      // labels and their blanks.
      return NoteLineOf(doc_, key, {}).Joined();
    default:
      break;
  }
  // The remaining items that are not subject items are level rows.
  if (!key.IsSubjectItem()) return doc_.LevelLabel(kSubjects, key.item - kLevelRowItem);
  std::string owner = key.Teacher() != 0
                          ? doc_.DescribeElement(kTeachers, key.Teacher())
                          : doc_.LevelLabel(kSubjects, doc_.SubjectAt(key.item).Level());
  return owner + ": " + doc_.DescribeElement(kSubjects, key.item);
}

std::vector<NoteItemChoice> NoteCommands::NoteCandidates(int department) const {
  std::unordered_map<uint32_t, std::string_view> texts = NoteTexts(model_.Notes());
  std::vector<NoteItemChoice> choices;
  for (NoteKey key : DepartmentItems(department)) {
    if (!texts.contains(key.Packed())) choices.push_back({key, ItemDescription(key)});
  }
  return choices;
}

bool NoteCommands::AddBlankNote(NoteKey key) {
  // A single blank rather than an empty text, which EditNoteText and StoreNote treat as deleting
  // the note.
  return model_.Notes().AppendNote(ui_, key, " ");
}

bool NoteCommands::EditNoteText(NoteKey key, std::string_view text) {
  std::string kept = TrimmedEnd(text);
  // A text that is too long returns false and changes nothing.
  if (kept.size() > kNoteTextLimit) return false;
  NoteTable notes = model_.Notes();
  std::optional<NoteRecord> note = notes.FindNote(key);
  if (!note) return false;
  // An empty edit deletes the note and returns true so the list drops the item.
  if (kept.empty()) {
    notes.DeleteNote(note->offset);
    return true;
  }
  notes.ReplaceText(ui_, note->offset, kept);
  // The note stays in the list, so no refill is needed.
  return false;
}

CommandQuestion NoteCommands::DeleteNoteQuestion() const {
  return {msg::kDeleteCursorNoteQuestion, false, kBoxQuestionNoDefault, {}};
}

bool NoteCommands::DeleteNote(NoteKey key, int answer) {
  if (answer != kAnswerYes) return false;
  NoteTable notes = model_.Notes();
  std::optional<NoteRecord> note = notes.FindNote(key);
  if (!note) return false;
  notes.DeleteNote(note->offset);
  return true;
}

// --- 2520, 2521, 2558 ---

CommandResult NoteCommands::StepToNote(PanePlace place, bool forward) const {
  if (place.pane != kPaneSubjects && place.pane != kPaneTeachers) return CommandResult::Nothing();
  std::unordered_map<uint32_t, std::string_view> texts = NoteTexts(model_.Notes());
  std::optional<PanePlace> found =
      WalkPlaces(PaneList(model_, place.pane), place, !forward, false,
                 [&](const DistributionRow& row, const DistributionCell* cell) {
                   std::optional<NoteKey> key = PaneNoteKey(place.pane, row, cell);
                   return key && texts.contains(key->Packed());
                 });
  if (!found) return CommandResult::Info(msg::kNoDataFound);
  CommandResult result;
  result.select = found;
  return result;
}

CommandResult NoteCommands::FindInNotes(PanePlace place, const SearchPattern& pattern,
                                        bool backward) const {
  const DistributionList& list = PaneList(model_, place.pane);
  const int n = static_cast<int>(list.rows.size());
  if (n == 0 || !pattern.IsValid()) return CommandResult::Error(msg::kNotFound);
  std::unordered_map<uint32_t, std::string_view> texts = NoteTexts(model_.Notes());
  // As in FindInNotesList: a start row out of range is moved to the far end, and the start row is
  // checked last.
  int from = place.row >= 0 && place.row < n ? place.row : (backward ? 0 : n - 1);
  for (int k = 1; k <= n; ++k) {
    int r = ((from + (backward ? -k : k)) % n + n) % n;
    std::optional<NoteKey> found;
    // A row's keys are checked in pane order, and the first match is kept.
    ForEachKeyOfRow(list, place.pane, list.rows[r], [&](NoteKey key) {
      auto text = texts.find(key.Packed());
      if (!found && text != texts.end() && pattern.Contains(text->second)) found = key;
    });
    if (found) {
      CommandResult result;
      result.goTo = found;
      return result;
    }
  }
  return CommandResult::Error(msg::kNotFound);
}

// --- 2556 ---

CommandResult NoteCommands::AddOriginNotes(const std::vector<int>& subjects) {
  std::bitset<kSubjectIndexLimit> chosen;
  for (int s : subjects) {
    // Indices out of range are ignored; when none is valid nothing happens, not even the snapshot.
    if (s >= 0 && s < kSubjectIndexLimit) chosen.set(static_cast<size_t>(s));
  }
  if (chosen.none()) return CommandResult::Nothing();
  Snapshot(kUndoActionNoteOrigins, -1);
  NoteTable notes = model_.Notes();
  bool added = false;
  for (int i = 0, n = doc_.DistributionEntryCount(); i < n; ++i) {
    DistributionEntry e = EntryAt(doc_.distribution, i);
    int s = e.Subject();
    int d = e.Department();
    int own = doc_.SubjectAt(s).Department();
    // Only entries taught in a department other than the subject's own get a tag; entries with no
    // department are skipped.
    if (!chosen.test(static_cast<size_t>(s)) || d >= kDistributionNoDepartment || d == own)
      continue;
    std::string tag(LoadMessage(msg::kComesFromTag));
    // The subject's own department, clamped, is named by its label from the teachers' level
    // labels.
    tag += doc_.LevelLabel(kTeachers, std::min(own, kDistributionNoDepartment));
    tag += '}';
    // The note belongs to the subject's cell in the teaching department: the owner is 512 × d
    // (department 3 gives 1536) and the item is the subject.
    NoteKey key{static_cast<uint16_t>(512 * d), static_cast<uint16_t>(s)};
    std::optional<NoteRecord> note = notes.FindNote(key);
    if (!note) {
      added |= notes.AppendNote(ui_, key, tag);
      continue;
    }
    // A note already at the limit, or already holding this tag, is left alone, so running the
    // command twice adds nothing.
    if (note->text.size() >= kNoteTextLimit || note->text.find(tag) != std::string_view::npos)
      continue;
    std::string text(note->text);
    // The tag goes on a new line; ReplaceText cuts the result to kNoteTextLimit.
    text += "\r\n";
    text += tag;
    added |= notes.ReplaceText(ui_, note->offset, text);
  }
  // When no note changed, the result is Nothing.
  if (!added) return CommandResult::Nothing();
  return CommandResult::Done();
}

}  // namespace zekodis
