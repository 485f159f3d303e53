/*
 * Connects the data window's selection commands to the portable selection code. Each step runs
 * inside DataWindow::ChangeSelection, which hands the view state to a lambda; ShowSelectionOutcome
 * then shows the returned SelectionOutcome as an optional cursor refresh, the area texts and an
 * optional list repaint. Condition commands first build ChooserMarks from a dialog choice, and
 * ApplyMarks then asks how those marks combine with the shown selection. Run wraps the steps that
 * need only the state and the document.
 */
#include "datawin/win/window_selection.h"

#include <windows.h>

#include "datawin/element_sort.h"
#include "datawin/saved_selections.h"
#include "datawin/selection.h"
#include "datawin/selection_conditions.h"
#include "datawin/sort_keys.h"
#include "datawin/win/data_window.h"
#include "datawin/win/selection_dialogs.h"
#include "datawin/win/selection_number_dialog.h"
#include "distribution/win/department_dialog.h"
#include "output/win/element_selection_dialog.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// Runs a step of the portable selection that needs only the state and the document.
template <SelectionOutcome (*Step)(DataViewState&, TimetableDocument&)>
void Run(DataWindow& window) {
  // Step is a template argument, so the lambda can call it without capturing anything.
  window.ChangeSelection([](DataViewState& s) { return Step(s, Document()); });
}

// A condition's marks meet the shown selection as PideTipoSel says; "Cancelar" leaves the marks
// and the selection as they are.
void ApplyMarks(DataWindow& window, const ChooserMarks& marks) {
  const int combination = ChooseSelectionType(SelectionTypeDialog(window.state()));
  // Cancelling the combination dialog returns before ChangeSelection, so no outcome is shown.
  if (combination == kCombineCancel) return;
  window.ChangeSelection(
      [&](DataViewState& s) { return ApplyCondition(s, Document(), marks, combination); });
}

int CurrentFieldId(const DataWindow& window) {
  const int index = window.state().currentField;
  // Zero is returned when the current field index is outside the window's fields.
  if (index < 0 || index >= static_cast<int>(window.fields().size())) return 0;
  return window.fields()[index].spec.id;
}

}  // namespace

void DataWindow::ShowSelectionOutcome(const SelectionOutcome& outcome) {
  // The list tells the window that its cursor moved: the area texts and the panel follow.
  if (outcome.cursor) list_->ApplyCursorRefresh(*outcome.cursor);
  // The area texts are refreshed for every outcome, even one with no cursor and no repaint.
  ShowAreaTexts();
  if (outcome.repaint) InvalidateRect(list(), nullptr, TRUE);
}

void ToggleSelectionAt(DataWindow& window, const std::vector<int>& positions) {
  window.ChangeSelection([&](DataViewState& s) {
    // Every position is toggled inside one ChangeSelection, so the outcome is shown once, always
    // with a repaint.
    for (int p : positions) ToggleAtPosition(s, Document(), p);
    SelectionOutcome outcome;
    outcome.repaint = true;
    return outcome;
  });
}

void EndShownSelection(DataWindow& window) {
  Run<EndSelection>(window);
}

void KeepCursorInShownSelection(DataWindow& window) {
  // Acts only while a selection is shown; otherwise the state is left as it is.
  if (SelectionIsShown(window.state())) IncludeCurrentInSelection(window.state(), Document());
}

bool StoredCurrentSelection(int kind) {
  // Bit 0 of the kind's selection summary marks a stored current selection.
  return (SelectionSummary(Document(), kind) & SelectionBit(0)) != 0;
}

bool RequireShownSelection(const DataWindow& window) {
  return RequireSelection(window.state(), Ui());
}

void CommandSelect(DataWindow& window) {
  Run<SelectAtCursor>(window);
}
void CommandSelectAll(DataWindow& window) {
  Run<SelectAll>(window);
}
void CommandInvertSelection(DataWindow& window) {
  Run<InvertSelection>(window);
}
void CommandRecoverCurrentSelection(DataWindow& window) {
  Run<RecoverCurrentSelection>(window);
}

void CommandSelectEqualValue(DataWindow& window) {
  const DataViewState& s = window.state();
  // Without a current element there is no value to match, so nothing is asked.
  if (s.currentRecord < 0) return;
  std::optional<int> field = ChooseEqualValueField(s.kind, CurrentFieldId(window));
  if (!field) return;
  TypeEquality equality = TypeEquality::kExclusive;
  // Only the type key asks how types compare; every other field uses exclusive equality.
  if (*field == kKeyType) {
    std::optional<TypeEquality> asked = AskTypeEquality(Ui());
    if (!asked) return;
    equality = *asked;
  }
  ChooserMarks marks;
  MarkEqualValue(Document(), s.kind, s.currentRecord, *field, equality, marks);
  ApplyMarks(window, marks);
}

void CommandSelectByLevelsOrTypes(DataWindow& window) {
  std::optional<std::vector<int>> chosen =
      ChooseRecords(window.Window(), LevelsOrTypesSelection(window.kind()));
  if (!chosen) return;
  ChooserMarks marks;
  MarkRecords(Document(), window.kind(), *chosen, marks);
  ApplyMarks(window, marks);
}

void CommandSelectByTeacherLevels(DataWindow& window) {
  std::optional<std::vector<int>> departments = ChooseDepartments(ListedDepartmentItems());
  // A cancelled chooser or an empty choice leaves the selection untouched.
  if (!departments || departments->empty()) return;
  ChooserMarks marks;
  MarkByTeachersLevel(Document(), *departments, marks);
  ApplyMarks(window, marks);
}

void CommandSelectByPosts(DataWindow& window) {
  std::optional<std::vector<int>> posts = ChoosePosts();
  if (!posts || posts->empty()) return;
  ChooserMarks marks;
  MarkByPosts(Document(), *posts, marks);
  ApplyMarks(window, marks);
}

void CommandSelectEqualAbbreviation(DataWindow& window) {
  ChooserMarks marks;
  MarkEqualAbbreviation(Document(), window.state().currentRecord, marks);
  ApplyMarks(window, marks);
}

void CommandSelectPreviousNextEqual(DataWindow& window) {
  ChooserMarks marks;
  // A zero return means no marks were made, so the combination dialog is not shown.
  if (MarkEqualNeighbours(Document(), Ui(), window.kind(), marks) == 0) return;
  ApplyMarks(window, marks);
}

void CommandSaveSelectionAs(DataWindow& window) {
  window.ChangeSelection([&](DataViewState& s) {
    // The current element joins the selection before the number is asked, so any saved selection
    // includes it.
    IncludeCurrentInSelection(s, Document());
    SelectionNumberRequest request;
    request.saving = true;
    const int n = ChooseSelectionNumber(window.Window(), s.kind, request);
    // Only numbers 1 to kSavedSelectionCount save; any other answer still repaints, with the
    // current element already added.
    if (n >= 1 && n <= kSavedSelectionCount) SaveSelectionAs(s, Document(), n);
    SelectionOutcome outcome;
    outcome.repaint = true;
    return outcome;
  });
}

void CommandRecoverSelection(DataWindow& window) {
  // Runs before the number dialog, whatever its answer turns out to be.
  PrepareRecoverSelection(window.state(), Document());
  const int n = ChooseSelectionNumber(window.Window(), window.kind(), SelectionNumberRequest{});
  // An out-of-range number shows only a repaint, after the preparation above.
  if (n < 0 || n > kSavedSelectionCount) {
    window.ChangeSelection([](DataViewState&) { return SelectionOutcome{.repaint = true}; });
    return;
  }
  // A saved selection meets the shown one as a condition does; selection 0 is shown as it is.
  int combination = kCombineStart;
  // Selection 0 keeps kCombineStart without asking; only numbers from 1 up ask how to combine.
  if (n >= 1) {
    combination = ChooseSelectionType(SelectionTypeDialog(window.state()));
    if (combination == kCombineCancel) return;
  }
  window.ChangeSelection(
      [&](DataViewState& s) { return RecoverSelection(s, Document(), n, combination); });
}

}  // namespace zekodis::win
