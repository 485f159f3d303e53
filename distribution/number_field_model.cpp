/*
 * Backs the number-field dialog. The constructor takes the undo snapshot and picks the record kind
 * from the field: subjects for the wanted number, teachers for the weekly hours. For the weekly
 * hours it also copies the kind's record bytes. Value and SetValue read and write either the
 * counters passed in or the teacher records. StoreTyped parses typed text, stores it and may
 * spread it over the elements chosen in the shared ElementSelectionModel. PrintLines reuses Cell
 * for the printed list, and Finish comes last: it closes the selection and compares the teachers'
 * bytes with the copy to restore or mark the document.
 */
#include "distribution/number_field_model.h"

#include <algorithm>
#include <cstring>

#include "database/records.h"
#include "datawin/data_layout.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

constexpr int kWantedHelpContext = 31161;
constexpr int kHoursHelpContext = 31162;
constexpr int kWantedEditChars = 4;
constexpr int kHoursEditChars = 3;
constexpr int kWantedCellChars = 9;  // "9999 9999"
constexpr int kHoursCellChars = 3;

// Printed columns: position, abbreviation, name, value (and the occurrences elsewhere).
constexpr int kPrintPositionEnd = 5;
constexpr int kPrintAbbreviation = 6;
// Columns follow one another with one blank between them: the abbreviation from 6, the name after
// the abbreviation width plus one, the value after the name width plus one, and each value column
// five characters wide.
constexpr int kPrintName = kPrintAbbreviation + static_cast<int>(kAbbreviationWidth) + 1;
constexpr int kPrintValue = kPrintName + static_cast<int>(kNameWidth) + 1;
constexpr int kPrintValueEnd = kPrintValue + 5;
constexpr int kPrintExtraEnd = kPrintValueEnd + 5;

int KindOf(NumberField field) {
  return field == NumberField::kWantedOccurrences ? kSubjects : kTeachers;
}

// Spans Count(kind) records of kRecordSize bytes from record 0; used for the copy and for the
// comparison in Finish.
size_t RecordBytes(const TimetableDocument& doc, int kind) {
  return static_cast<size_t>(doc.Count(kind)) * kRecordSize[kind];
}

// The weekly-hours label of the teachers' field panel, "Horas semanales:".
std::string WeeklyHoursLabel() {
  const int index = FieldIndexOf(kTeachers, kFieldWeeklyHours);
  return std::string(LoadMessage(FieldCatalogue(kTeachers)[index].labelMessage));
}

}  // namespace

int ClampedTypedValue(std::string_view typed, int maximum) {
  // Leading blanks are skipped. For empty or all-blank text find_first_not_of gives npos, which
  // fails the loop test and leaves 0.
  size_t i = typed.find_first_not_of(' ');
  int value = 0;
  for (; i < typed.size() && typed[i] >= '0' && typed[i] <= '9'; ++i) {
    // Capping at maximum + 1 keeps long digit runs from overflowing, and the clamp below brings
    // the value to maximum. With maximum 252, "  1234x" goes 1, 12, 123, then min(1234, 253) =
    // 253, and is clamped to 252.
    value = std::min(value * 10 + (typed[i] - '0'), maximum + 1);
  }
  return std::clamp(value, 0, maximum);
}

NumberFieldModel::NumberFieldModel(TimetableDocument& doc, Prompter& ui, UndoHistory& undo,
                                   NumberField field, int initialRecord, SubjectOccurrences* counts)
    : doc_(doc),
      ui_(ui),
      field_(field),
      kind_(KindOf(field)),
      initialRecord_(initialRecord),
      counts_(counts),
      selection_(doc, marks_, KindOf(field),
                 KindOf(field) == kTeachers ? kChooseEveryButFirst : kChooseEvery) {
  // The snapshot is taken before any value changes, so undo returns to the values as they were
  // when the dialog opened.
  undo.TakeSnapshot(
      doc_, ui_, kUndoActionEditNumberField,
      field == NumberField::kWeeklyHours ? kFieldWeeklyHours : kWantedOccurrencesUndoElement);
  // The copy serves the comparison of the weekly hours when the dialog closes.
  if (field == NumberField::kWeeklyHours) {
    const uint8_t* records = doc_.RecordAt(kind_, 0);
    copy_.assign(records, records + RecordBytes(doc_, kind_));
  }
}

std::string NumberFieldModel::Caption() const {
  std::string caption(LoadMessage(msg::kKindPluralSubjects + kind_));
  caption += ": ";
  if (field_ == NumberField::kWantedOccurrences) {
    caption += LoadMessage(msg::kChooseWantedOccurrences);
  } else {
    std::string label = WeeklyHoursLabel();
    // The field panel's label ends in ":". The caption already has ": " after the kind name, so
    // the trailing colon is dropped.
    if (!label.empty() && label.back() == ':') label.pop_back();
    caption += label;
  }
  return caption;
}

std::string NumberFieldModel::ColumnCaption() const {
  if (field_ == NumberField::kWantedOccurrences) {
    return std::string(LoadMessage(msg::kWantedOccurrencesColumns));
  }
  return WeeklyHoursLabel();
}

int NumberFieldModel::HelpContext() const {
  return field_ == NumberField::kWantedOccurrences ? kWantedHelpContext : kHoursHelpContext;
}

int NumberFieldModel::InitialPosition() const {
  // An initial record out of range starts the dialog at position 0.
  if (initialRecord_ < 0 || initialRecord_ >= Count()) return 0;
  return doc_.PositionOf(kind_, initialRecord_);
}

int NumberFieldModel::Value(int record) const {
  if (record < 0 || record >= Count()) return 0;
  // For the wanted number the value comes from the counters passed in; for the weekly hours it
  // comes from the teacher record.
  if (field_ == NumberField::kWantedOccurrences) return counts_->wanted[record];
  return doc_.TeacherAt(record).WeeklyHours();
}

void NumberFieldModel::SetValue(int record, int value) {
  if (record < 0 || record >= Count()) return;
  // Clamping here keeps every stored value, including those spread by StoreTyped, within
  // 0..MaxValue.
  value = std::clamp(value, 0, MaxValue());
  if (field_ == NumberField::kWantedOccurrences) {
    counts_->wanted[record] = value;
  } else {
    doc_.TeacherAt(record).SetWeeklyHours(value);
  }
}

NumberFieldCell NumberFieldModel::Cell(int record) const {
  NumberFieldCell cell;
  cell.value = std::to_string(Value(record));
  // Only the wanted number gets the extra column and the highlight, which shows when the wanted
  // count differs from the occurrences here.
  if (field_ == NumberField::kWantedOccurrences && record >= 0 && record < Count()) {
    cell.extra = std::to_string(counts_->elsewhere[record]);
    cell.highlighted = counts_->wanted[record] != counts_->here[record];
  }
  return cell;
}

int NumberFieldModel::CellChars() const {
  return field_ == NumberField::kWantedOccurrences ? kWantedCellChars : kHoursCellChars;
}

int NumberFieldModel::EditLimit() const {
  return field_ == NumberField::kWantedOccurrences ? kWantedEditChars : kHoursEditChars;
}

int NumberFieldModel::MaxValue() const {
  return field_ == NumberField::kWantedOccurrences ? kWantedOccurrencesLimit : kWeeklyHoursMaximum;
}

bool NumberFieldModel::BeginEdit(int record) {
  if (record < 0 || record >= Count()) return false;
  // Teacher record 0 is fixed. StoreTyped checks it again, so no stored value reaches it.
  if (kind_ == kTeachers && record == 0) {
    ui_.ShowError(msg::kFixedRecordsNotEditable);
    return false;
  }
  return true;
}

std::string NumberFieldModel::EditText(int record) const {
  return std::to_string(Value(record));
}

void NumberFieldModel::StoreTyped(int record, std::string_view typed) {
  if (record < 0 || record >= Count() || (kind_ == kTeachers && record == 0)) return;
  const int value = ClampedTypedValue(typed, MaxValue());
  SetValue(record, value);
  bool others = false;
  // Stops at the first chosen element other than record; the edited record's own choice does not
  // count.
  for (int r = 0; r < Count() && !others; ++r) others = r != record && selection_.IsChosen(r);
  // With no other chosen element, or any answer but Yes, only the edited record changes and the
  // selection stays.
  if (!others || ui_.AskYesNo(msg::kSameValueToSelection, kBoxQuestionNoDefault) != kAnswerYes) {
    return;
  }
  // Every chosen element is unchosen, including the edited record, which already holds the value.
  for (int r = 0; r < Count(); ++r) {
    if (!selection_.IsChosen(r)) continue;
    if (r != record) SetValue(r, value);
    selection_.SetChosen(r, false);
  }
}

std::string NumberFieldModel::PositionText(int position) {
  // Positions are shown counting from 1.
  return std::to_string(position + 1);
}

std::string NumberFieldModel::Description(int record) const {
  return selection_.Description(record);
}

std::string NumberFieldModel::LevelInitial(int level) const {
  const LevelLine line = selection_.LevelText(level);
  // A level without text gives a blank, so the initials column keeps its width.
  return line.first.empty() ? std::string(" ") : line.first.substr(0, 1);
}

int NumberFieldModel::PrintColumns() const {
  return field_ == NumberField::kWantedOccurrences ? kPrintExtraEnd : kPrintValueEnd;
}

bool NumberFieldModel::PrintLines(PrintLayout& layout) const {
  if (!layout.AdvanceLine(1)) return false;
  layout.SelectBold(true);
  layout.PrintCell(ColumnCaption(), 0, PrintColumns());
  layout.SelectBold(false);
  for (int p = 0; p < Count(); ++p) {
    if (!layout.AdvanceLine(1)) return false;
    // Lines follow display position p, mapped to a record through the document's order.
    const int r = doc_.RecordAtPosition(kind_, p);
    const ConstRecordView view(doc_.RecordAt(kind_, r));
    const NumberFieldCell cell = Cell(r);
    layout.PrintCell(PositionText(p), 0, kPrintPositionEnd, kDrawRight);
    layout.PrintCell(TrimmedText(view.bytes(), kAbbreviationWidth), kPrintAbbreviation,
                     kPrintName - 1);
    layout.PrintCell(TrimmedText(view.bytes() + kAbbreviationWidth, kNameWidth), kPrintName,
                     kPrintValue - 1);
    // A wanted number that differs from the occurrences there are is printed bold.
    layout.SelectBold(cell.highlighted);
    layout.PrintCell(cell.value, kPrintValue, kPrintValueEnd, kDrawRight);
    layout.SelectBold(false);
    if (!cell.extra.empty())
      layout.PrintCell(cell.extra, kPrintValueEnd, kPrintExtraEnd, kDrawRight);
  }
  return true;
}

int NumberFieldModel::Finish(int result) {
  selection_.Close();
  if (field_ != NumberField::kWeeklyHours) return result;
  const size_t bytes = RecordBytes(doc_, kind_);
  uint8_t* records = doc_.RecordAt(kind_, 0);
  // When the bytes equal the copy, nothing is restored and the document stays unmarked.
  if (bytes != copy_.size() || std::memcmp(records, copy_.data(), bytes) == 0) return result;
  // An accepted dialog skips the question. A cancelled one with changes asks: Yes copies the saved
  // bytes back without marking, and any other answer keeps the changes and marks the document.
  if (result != kNumberFieldAccepted &&
      ui_.AskYesNo(msg::kAbandonChanges, kBoxExclamationNoDefault) == kAnswerYes) {
    std::memcpy(records, copy_.data(), bytes);
    return result;
  }
  doc_.modified.MarkData();
  return result;
}

}  // namespace zekodis
