/*
 * Keeps the element chooser's state apart from drawing. The constructor fills the caller's marks,
 * snapshots the kind's display order and selects the start. Select keeps position_ and record_ in
 * step through the document's position-to-record mapping. Accept checks the mark and stores the
 * position in the shared DataViewMemory. The snapshot is written back on Close or destruction,
 * which undoes any sort done in between.
 */
#include "shell/element_chooser_model.h"

#include <algorithm>

#include "database/records.h"
#include "database/timetable_document.h"
#include "shell/messages.h"
#include "shell/prompter.h"
#include "shell/settings_file.h"

namespace zekodis {
namespace {

constexpr std::string_view kChooserCaptionLead = "Elija ";

// Subjects have their own bit; every other kind shares the second one.
OptionBit BackwardSearchBit(int kind) {
  return kind == kSubjects ? opt::kBackwardSearchSubjects : opt::kBackwardSearchOthers;
}

}  // namespace

// Other markings return without touching marks. Example: count 3 with kChooseEveryButFirst gives
// {0,1,1}; a negative count gives an empty vector.
void PrepareChooserMarks(ChooserMarks& marks, int count, int marking) {
  if (marking != kChooseEvery && marking != kChooseEveryButFirst) return;
  marks.assign(std::max(count, 0), 1);
  if (marking == kChooseEveryButFirst && !marks.empty()) marks[0] = 0;
}

SavedDisplayOrder::SavedDisplayOrder(TimetableDocument& doc, int kind) : doc_(doc), kind_(kind) {
  const int count = IsElementKind(kind) ? doc.Count(kind) : 0;
  for (int r = 0; r < count; ++r)
    entries_.push_back(ConstRecordView(doc.RecordAt(kind, r)).OrderEntry());
}

void SavedDisplayOrder::Restore() {
  // Taking the smaller count keeps records added or removed in between from indexing past either
  // side.
  const int count = std::min<int>(static_cast<int>(entries_.size()), doc_.Count(kind_));
  for (int r = 0; r < count; ++r) doc_.SetOrderEntry(kind_, r, entries_[r]);
}

ElementChooserModel::ElementChooserModel(TimetableDocument& doc, ChooserMarks& marks,
                                         DataViewMemory& memory, const ChooserSetup& setup)
    : doc_(doc), marks_(marks), memory_(memory), setup_(setup), savedOrder_(doc, setup.kind) {
  PrepareChooserMarks(marks_, Count(), setup_.marking);
  Select(setup_.initialPosition < 0 ? 0 : setup_.initialPosition);
}

std::string ElementChooserModel::Caption() const {
  std::string caption(kChooserCaptionLead);
  caption += LoadMessage(msg::kKindNameSubject + setup_.kind);
  if (setup_.mode == ChooserMode::kReplacement) {
    caption += LoadMessage(msg::kToReplaceWith);
    caption += TrimmedText(doc_.RecordAt(setup_.kind, setup_.replacedRecord) + kAbbreviationWidth,
                           kNameWidth);
  }
  return caption;
}

std::string ElementChooserModel::ListTitle() const {
  return std::string(LoadMessage(msg::kKindPluralSubjects + setup_.kind));
}

int ElementChooserModel::Count() const {
  return IsElementKind(setup_.kind) ? doc_.Count(setup_.kind) : 0;
}

int ElementChooserModel::SelectedRecord() const {
  return record_;
}

void ElementChooserModel::Select(int position) {
  const int count = Count();
  // An empty list leaves position_ and record_ at -1, so Accept refuses, Description is empty and
  // PositionText is "0/0". Example: with count 5, position 9 selects 4.
  position_ = count == 0 ? -1 : std::clamp(position, 0, count - 1);
  record_ = position_ < 0 ? -1 : doc_.RecordAtPosition(setup_.kind, position_);
}

void ElementChooserModel::GoToTyped(std::string_view text) {
  if (Count() == 0) return;
  // The typed number is 1-based, hence the minus one. Example: "99999" in a list of 12 is read as
  // "9999".
  Select(ClampNumberEntry(text.substr(0, kGoToFieldChars), 1, Count(), false) - 1);
}

void ElementChooserModel::OrderChanged() {
  // Finds the new position of the still-selected record after a sort.
  if (record_ >= 0) Select(doc_.PositionOf(setup_.kind, record_));
}

bool ElementChooserModel::IsChoosable(int record) const {
  return record >= 0 && record < static_cast<int>(marks_.size()) && marks_[record] != 0;
}

std::string ElementChooserModel::PositionText() const {
  return std::to_string(position_ + 1) + "/" + std::to_string(Count());
}

std::string ElementChooserModel::Description() const {
  return record_ < 0 ? std::string() : doc_.DescribeElement(setup_.kind, record_);
}

int ElementChooserModel::Accept() {
  if (!IsChoosable(record_)) return kChooserNoChoice;
  // Only a choosable selection of an element kind updates the shared current position.
  if (IsElementKind(setup_.kind)) memory_.currentPosition[setup_.kind] = position_;
  return record_;
}

bool BackwardSearch(const SettingsFile& settings, int kind) {
  return settings.Flag(BackwardSearchBit(kind));
}

void SetBackwardSearch(SettingsFile& settings, int kind, bool on) {
  settings.SetFlag(BackwardSearchBit(kind), on);
}

}  // namespace zekodis
