/*
 * Keeps the state of the element selection dialog apart from its drawing. The constructor prepares
 * the caller's marks and copies bit 1 into a private chosen_ vector. Every later action changes
 * only chosen_ and the level, type and box ticks. Only WriteMarks, called by Accept and
 * SaveSelection, writes chosen_ back into the marks, and Cancel restores the copy taken before
 * preparation. SetChosen holds the rules for one record, and the bulk actions skip, through
 * MayChange, records that are greyed or forced. Either way a forced record stays chosen, and a
 * greyed one that isn't forced stays unchosen.
 */
#include "output/element_selection_model.h"

#include <algorithm>

#include "database/records.h"
#include "database/timetable_document.h"
#include "datawin/selection.h"
#include "datawin/selection_conditions.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// A level label is its five-character abbreviation followed by its name.
constexpr size_t kLevelFirstChars = kAbbreviationWidth;

// Only teachers leave their record 0 out of the choosable elements; every other kind has all of
// its elements prepared as choosable.
int MarkingOf(int kind) {
  return kind == kTeachers ? kChooseEveryButFirst : kChooseEvery;
}

}  // namespace

SelectionRequest DistributionSelection(SelectionPurpose purpose) {
  // Only the two teacher commands choose teachers; every other purpose, kSelectByLevelsOrTypes
  // included, gets the subjects' caption and kind.
  const bool teachers = purpose == kSelectClearTeachers || purpose == kSelectAssignedHours;
  const int kind = teachers ? kTeachers : kSubjects;
  return {std::string(LoadMessage(teachers ? msg::kChooseTeachers : msg::kChooseSubjects)),
          MarkingOf(kind), kind};
}

SelectionRequest LevelsOrTypesSelection(int kind) {
  return {LevelsOrTypesDialogTitle(kind), MarkingOf(kind), kind};
}

std::vector<int> ChosenRecords(const ChooserMarks& marks) {
  std::vector<int> records;
  for (int r = 0; r < static_cast<int>(marks.size()); ++r) {
    if (marks[r] & kMarkChosen) records.push_back(r);
  }
  return records;
}

// original_ is copied from the caller's marks in the initialiser list, before PrepareChooserMarks
// changes them, so Cancel gives back exactly what the caller passed; count_ is 0 for a kind that
// is not an element kind, which leaves every list empty.
ElementSelectionModel::ElementSelectionModel(TimetableDocument& doc, ChooserMarks& marks, int kind,
                                             int marking)
    : doc_(doc),
      marks_(marks),
      original_(marks),
      kind_(kind),
      count_(IsElementKind(kind) ? doc.Count(kind) : 0),
      savedOrder_(doc, kind) {
  PrepareChooserMarks(marks_, count_, marking);
  // The marks are padded or cut to count_ so every record below count_ can be read; a padded
  // record has no bits set, so it is greyed and unchosen.
  marks_.resize(count_, 0);
  chosen_.assign(count_, false);
  // Positions are walked in display order so caret_ ends on the last preselected element in that
  // order; a forced element without bit 1 becomes chosen but does not move the caret, and a
  // preselected element that may not be chosen stays unchosen and does not move it either.
  for (int p = 0; p < count_; ++p) {
    const int r = doc_.RecordAtPosition(kind_, p);
    const bool preselected = (marks_[r] & kMarkChosen) != 0;
    SetChosen(r, preselected);
    if (preselected && chosen_[r]) caret_ = p;
  }
}

std::string ElementSelectionModel::ListTitle() const {
  // The plural names' message ids follow one another from the subjects' one, so the kind serves as
  // an offset.
  return std::string(LoadMessage(msg::kKindPluralSubjects + kind_));
}

bool ElementSelectionModel::IsChoosable(int record) const {
  return record >= 0 && record < count_ && (marks_[record] & kMarkChoosable) != 0;
}

bool ElementSelectionModel::IsForced(int record) const {
  return record >= 0 && record < count_ && (marks_[record] & kMarkForced) != 0;
}

bool ElementSelectionModel::IsChosen(int record) const {
  return record >= 0 && record < count_ && chosen_[record];
}

int ElementSelectionModel::ChosenCount() const {
  return static_cast<int>(std::count(chosen_.begin(), chosen_.end(), true));
}

void ElementSelectionModel::SetChosen(int record, bool on) {
  // Forced is tested before choosable, so a record that is both forced and not choosable ends
  // chosen.
  if (record < 0 || record >= count_) return;
  if (IsForced(record))
    on = true;
  else if (!IsChoosable(record))
    on = false;
  chosen_[record] = on;
}

void ElementSelectionModel::Toggle(int record) {
  SetChosen(record, !IsChosen(record));
}

void ElementSelectionModel::Click(int previous, int position, bool shift) {
  if (position < 0 || position >= count_) return;
  const int record = doc_.RecordAtPosition(kind_, position);
  Toggle(record);
  if (!shift || previous < 0 || previous >= count_) return;
  // Every position from previous to position, both ends included, takes the clicked record's state
  // after the rules; e.g. previous 5 and a click that turns 2 on set positions 2 to 5 on, greyed
  // ones staying off.
  const bool state = IsChosen(record);
  for (int p = std::min(previous, position); p <= std::max(previous, position); ++p) {
    SetChosen(doc_.RecordAtPosition(kind_, p), state);
  }
}

void ElementSelectionModel::TogglePositions(const std::vector<int>& positions) {
  for (int p : positions) {
    if (p >= 0 && p < count_) Toggle(doc_.RecordAtPosition(kind_, p));
  }
}

LevelLine ElementSelectionModel::LevelText(int level) const {
  std::string_view label = doc_.labels.Text(LevelLabelIndex(kind_, level));
  LevelLine line;
  line.first = std::string(label.substr(0, kLevelFirstChars));
  // A label no longer than the abbreviation width leaves rest empty.
  if (label.size() > kLevelFirstChars) line.rest = std::string(label.substr(kLevelFirstChars));
  return line;
}

std::string ElementSelectionModel::TypeText(int type) const {
  return doc_.TypeLabel(kind_, type);
}

void ElementSelectionModel::TickLevel(int level, bool on) {
  if (level >= 0 && level < kSelectionLevels) levels_[level] = on;
}

void ElementSelectionModel::TickType(int type, bool on) {
  if (type >= 0 && type < kSelectionTypes) types_[type] = on;
}

void ElementSelectionModel::TickSelection(int n, bool on) {
  if (n >= 0 && n < kSelectionBoxes) selections_[n] = on;
}

int ElementSelectionModel::LevelCount() const {
  return static_cast<int>(std::count(levels_.begin(), levels_.end(), true));
}

int ElementSelectionModel::TypeCount() const {
  return static_cast<int>(std::count(types_.begin(), types_.end(), true));
}

bool ElementSelectionModel::CanApplyConditions() const {
  return LevelCount() > 0 || TypeCount() > 0 ||
         std::find(selections_.begin(), selections_.end(), true) != selections_.end();
}

bool ElementSelectionModel::MeetsConditions(int record) const {
  const uint8_t* bytes = doc_.RecordAt(kind_, record);
  const ConstRecordView view(bytes);
  const int level = view.Level();
  const int second = SecondLevelOf(kind_, bytes);  // 0 none, else level + 1
  // Each ticked level must be the record's level or its second level, so ticking two levels keeps
  // only records that have one as level and the other as second level.
  for (int l = 0; l < kSelectionLevels; ++l) {
    if (levels_[l] && level != l && second != l + 1) return false;
  }
  // Type t goes into bit t; e.g. types 0 and 2 give 5, and a record with types 7 passes without
  // Exclusivo (7 & 5 == 5) but fails with it (7 != 5); with no type ticked the mask is 0, so every
  // record passes without Exclusivo and only records with no type pass with it.
  uint16_t ticked = 0;
  for (int t = 0; t < kSelectionTypes; ++t) {
    if (types_[t]) ticked = static_cast<uint16_t>(ticked | (1u << t));
  }
  const uint16_t types = view.Types();
  if (exclusive_ ? types != ticked : (types & ticked) != ticked) return false;
  for (int n = 0; n < kSelectionBoxes; ++n) {
    // Each ticked box requires the record to hold that saved selection's bit.
    if (selections_[n] && !HasSelectionBit(doc_, kind_, record, n)) return false;
  }
  return true;
}

void ElementSelectionModel::ApplyConditions(bool choose) {
  if (!CanApplyConditions()) return;
  // chosen_ is written directly, and MayChange keeps greyed and forced records as they are without
  // going through SetChosen.
  for (int r = 0; r < count_; ++r) {
    if (MayChange(r) && MeetsConditions(r)) chosen_[r] = choose;
  }
  // The ticks are cleared after use, so CanApplyConditions is false until something is ticked
  // again.
  levels_.fill(false);
  types_.fill(false);
  selections_.fill(false);
}

void ElementSelectionModel::Invert() {
  for (int r = 0; r < count_; ++r) {
    if (MayChange(r)) chosen_[r] = !chosen_[r];
  }
}

void ElementSelectionModel::ChooseAllOrNone() {
  for (int r = 0; r < count_; ++r) {
    // allNext_ starts true, so the first press chooses all.
    if (MayChange(r)) chosen_[r] = allNext_;
  }
  allNext_ = !allNext_;
}

void ElementSelectionModel::ChooseEqualAbbreviation(int record) {
  if (kind_ != kSubjects || record < 0 || record >= count_) return;
  // The abbreviation is copied before the loop; the comparison includes the record itself, and
  // records are only turned on here, with greyed ones staying off.
  const std::string abbreviation(ConstRecordView(doc_.RecordAt(kind_, record)).Abbreviation());
  for (int r = 0; r < count_; ++r) {
    if (ConstRecordView(doc_.RecordAt(kind_, r)).Abbreviation() == abbreviation) SetChosen(r, true);
  }
}

void ElementSelectionModel::WriteMarks() {
  for (int r = 0; r < count_; ++r) {
    // Only bit 1 changes; the choosable and forced bits are kept.
    marks_[r] =
        static_cast<uint8_t>(chosen_[r] ? marks_[r] | kMarkChosen : marks_[r] & ~kMarkChosen);
  }
}

bool ElementSelectionModel::SaveSelection(int n) {
  // The marks are written even when n is out of range and false is returned.
  WriteMarks();
  if (n < 0 || n >= kSelectionBoxes) return false;
  bool changed = false;
  for (int r = 0; r < count_; ++r) {
    // Every record's bit is set, and the results are ORed so that any changed bit marks the
    // environment once.
    changed |= SetSelectionBit(doc_, kind_, r, n, chosen_[r]);
  }
  if (changed) doc_.modified.MarkEnvironment();
  return changed;
}

std::string ElementSelectionModel::Description(int record) const {
  return record >= 0 && record < count_ ? doc_.DescribeElement(kind_, record) : std::string();
}

std::string ElementSelectionModel::LevelDescription(int level) const {
  return doc_.LevelLabel(kind_, level);
}

std::string ElementSelectionModel::TypeDescription(int type) const {
  return doc_.TypeLabel(kind_, type);
}

int ElementSelectionModel::Accept() {
  WriteMarks();
  return ChosenCount();
}

int ElementSelectionModel::Cancel() {
  // The copy predates PrepareChooserMarks and the resize, so the constructor's changes to the
  // marks are undone too.
  marks_ = original_;
  return kChooserCancelled;
}

}  // namespace zekodis
