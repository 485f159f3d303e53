/*
 * Builds the contents of the selection number dialog from the selection bits of one kind's
 * records, stores the names edited there as labels, and carries out saving and recovering. Bit 0
 * of a record is the shown selection and bits 1..kSavedSelectionCount are the saved ones. Saving
 * copies bit 0 into bit n. Recovering marks the records having bit n and hands those marks to
 * ApplyCondition, while number 0 restores the stored current selection instead.
 */
#include "datawin/saved_selections.h"

#include "database/name_table.h"
#include "datawin/element_sort.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

constexpr std::string_view kSelectionNumberTitle = "Elija n\xFAmero selecci\xF3n de ";

// Walks display positions, so the records come out in display order rather than record order.
std::vector<int> RecordsWithBit(const TimetableDocument& doc, int kind, int n) {
  std::vector<int> records;
  for (int p = 0; p < doc.Count(kind); ++p) {
    const int r = doc.RecordAtPosition(kind, p);
    if (HasSelectionBit(doc, kind, r, n)) records.push_back(r);
  }
  return records;
}

}  // namespace

int SelectionNameLabel(int kind, int n) {
  // Each kind owns kLabelsPerKind consecutive labels; name n sits at offset kSelectionLabelBase +
  // n - 1 within them.
  return kind * kLabelsPerKind + kSelectionLabelBase + n - 1;
}

std::string SelectionName(const TimetableDocument& doc, int kind, int n) {
  return std::string(doc.labels.Text(SelectionNameLabel(kind, n)));
}

SelectionNumberDialogSetup PrepareSelectionNumberDialog(const TimetableDocument& doc, int kind,
                                                        const SelectionNumberRequest& request) {
  SelectionNumberDialogSetup setup;
  setup.title =
      std::string(kSelectionNumberTitle) + std::string(LoadMessage(msg::kKindNameSubject + kind));
  if (request.assignment) setup.title += LoadMessage(msg::kToAssignSelection);
  setup.caption =
      LoadMessage(request.saving ? msg::kSaveSelectionCaption : msg::kRecoverSelectionCaption);
  setup.newShown = request.offerNew;
  // The bound is inclusive, which fills all 1 + kSavedSelectionCount columns; column 0 gets no
  // name.
  for (int n = 0; n <= kSavedSelectionCount; ++n) {
    SelectionColumn& column = setup.columns[n];
    column.records = RecordsWithBit(doc, kind, n);
    column.countText = "S:" + std::to_string(column.records.size());
    // Saving into 0 is never offered; recovering is offered only for selections with records.
    column.enabled = request.saving ? n != 0 : !column.records.empty();
    if (n > 0) column.name = SelectionName(doc, kind, n);
  }
  return setup;
}

bool StoreSelectionNames(TimetableDocument& doc, Prompter& ui, int kind,
                         const std::array<std::string, kSavedSelectionCount>& names,
                         bool cancelled) {
  // A single state value goes to every SetLabel call, and whether the dialog was cancelled decides
  // its starting value.
  int state = cancelled ? kLabelChangeAskFirst : kLabelChangeMarkFirst;
  for (int n = 1; n <= kSavedSelectionCount; ++n) {
    std::string_view name = names[n - 1];
    // Truncates to kSelectionNameLimit characters; shorter names pass unchanged.
    name = name.substr(0, kSelectionNameLimit);
    // A "Yes" to the question leaves this name and the ones after it as they were.
    if (!doc.labels.SetLabel(ui, SelectionNameLabel(kind, n), name, state, doc.modified))
      return false;
  }
  return true;
}

bool CanSaveSelection(const DataViewState& s) {
  return SelectionIsShown(s) && !s.Moving();
}

bool SaveSelectionAs(const DataViewState& s, TimetableDocument& doc, int n) {
  if (n < 1 || n > kSavedSelectionCount) return false;
  bool changed = false;
  // Positions before firstEditablePosition keep their saved bits.
  for (int p = s.firstEditablePosition; p < doc.Count(s.kind); ++p) {
    const int r = doc.RecordAtPosition(s.kind, p);
    // changed accumulates across all records, so one changed bit is enough to mark the
    // environment.
    changed |= SetSelectionBit(doc, s.kind, r, n, HasSelectionBit(doc, s.kind, r, 0));
  }
  if (changed) doc.modified.MarkEnvironment();
  return changed;
}

void PrepareRecoverSelection(const DataViewState& s, TimetableDocument& doc) {
  if (SelectionIsShown(s)) IncludeCurrentInSelection(s, doc);
}

int MarkSavedSelection(const TimetableDocument& doc, int kind, int n, ChooserMarks& marks) {
  // Kinds that are not element kinds get empty marks and a count of 0.
  const int count = IsElementKind(kind) ? doc.Count(kind) : 0;
  marks.assign(count, 0);
  int marked = 0;
  for (int r = 0; r < count; ++r) {
    // An out-of-range n leaves every mark 0, so the result is 0.
    if (n < 1 || n > kSavedSelectionCount || !HasSelectionBit(doc, kind, r, n)) continue;
    // Marks are indexed by record number, not by display position.
    marks[r] = kConditionMark;
    ++marked;
  }
  return marked;
}

SelectionOutcome RecoverSelection(DataViewState& s, TimetableDocument& doc, int n,
                                  int combination) {
  if (n == 0) return ShowStoredSelection(s, doc);
  if (n < 1 || n > kSavedSelectionCount) return {};
  ChooserMarks marks;
  MarkSavedSelection(doc, s.kind, n, marks);
  return ApplyCondition(s, doc, marks, combination);
}

}  // namespace zekodis
