/*
 * Connects the data window's field panel to the portable commit rules. A button field opens its
 * chooser and commits the choice, and an edit box commits its text. Either change may then be
 * copied to the window's shown selection. EditContext bundles the document, the UI, undo and the
 * window's kind, record and first editable position for those portable calls. After each commit,
 * ShowChange repaints the list, the area texts and the field. PrepareFieldControls must run after
 * the field controls exist so that the format box gets its key filter.
 */
#include "datawin/win/field_editing.h"

#include <windows.h>
// The common controls' header needs the Windows types first.
#include <commctrl.h>

#include "database/undo.h"
#include "datawin/data_layout.h"
#include "datawin/field_commit.h"
#include "datawin/selection_copy.h"
#include "datawin/win/data_window.h"
#include "datawin/win/field_choosers.h"
#include "datawin/win/window_selection.h"
#include "shell/messages.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

constexpr UINT_PTR kFormatFilterId = 1;
constexpr int kTypedLimit = 256;

LRESULT CALLBACK FormatBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR) {
  // Characters that FormatKeyRefused rejects are dropped before the box sees them. All other
  // messages go on unchanged.
  if (message == WM_CHAR && FormatKeyRefused(static_cast<char>(wParam))) return 0;
  return DefSubclassProc(box, message, wParam, lParam);
}

FieldEditContext EditContext(const DataWindow& window) {
  const DataViewState& s = window.state();
  return {Document(), Ui(), Undo(), s.kind, s.currentRecord, s.firstEditablePosition};
}

std::string FieldLabel(int kind, int fieldId) {
  const int index = FieldIndexOf(kind, fieldId);
  // An id with no entry in the kind's catalogue gets an empty label.
  if (index < 0) return {};
  return std::string(LoadMessage(FieldCatalogue(kind)[index].labelMessage));
}

// The change offered to the shown selection; an accepted copy ends the shown selection.
void OfferToSelection(DataWindow& window, const FieldChange& change) {
  // Offered only when two or more elements are shown selected. The flag keeps a commit made while
  // the copy runs from being offered again.
  if (window.state().selectionCount < 2 || window.propagatingChange) return;
  window.propagatingChange = true;
  bool copied = CopyChangeToSelection(EditContext(window), window.state().selectionCount, change,
                                      ChooseSelectionCopyMode);
  window.propagatingChange = false;
  if (copied) EndShownSelection(window);
}

// The element's new values in the list, the area texts and the field.
void ShowChange(DataWindow& window, int fieldId) {
  InvalidateRect(window.list(), nullptr, TRUE);
  window.ShowAreaTexts();
  window.LoadFields(fieldId);
}

}  // namespace

void PrepareFieldControls(DataWindow& window) {
  HWND format = window.FieldControl(kFieldFormat);
  if (format != nullptr) SetWindowSubclass(format, FormatBoxProc, kFormatFilterId, 0);
  Undo().SetFieldNames(FieldLabel);
}

void OpenFieldChooser(DataWindow& window, int fieldId) {
  // Cleared first, so it ends true only after a choice was committed from a chooser closed with
  // Enter.
  window.enterAdvances = false;
  if (!window.state().CursorEditable() || window.state().Moving()) return;
  const int kind = window.kind();
  const int record = window.state().currentRecord;
  int choice = -1;
  switch (fieldId) {
    case kFieldLevel:
      choice = ChooseLevel(kind, record);
      break;
    case kFieldType:
      choice = ChooseTypes(kind, record);
      break;
    case kFieldTeachersLevel:
      choice = ChooseTeachersLevel(record);
      break;
    case kFieldPost:
      choice = ChoosePost(record);
      break;
  }
  // -1 from any chooser, or a field id with no chooser, leaves the element unchanged.
  if (choice < 0) return;
  window.enterAdvances = ClosedWithEnter();
  CommitFieldChoice(EditContext(window), fieldId, choice);
  // A chooser change carries the chosen value and no old text. An edit-box change carries the old
  // text and 0.
  OfferToSelection(window, {fieldId, {}, choice});
  ShowChange(window, fieldId);
}

void CommitFieldEdit(DataWindow& window, int fieldId) {
  HWND box = window.FieldControl(fieldId);
  // Nothing is stored without a box, while moving, or when no record is current.
  if (box == nullptr || window.state().Moving() || window.state().currentRecord < 0) return;
  // Text beyond 255 characters is cut before the commit.
  char text[kTypedLimit]{};
  GetWindowTextA(box, text, sizeof text);
  FieldCommit commit = CommitFieldText(EditContext(window), fieldId, text);
  if (commit.refused) {
    // A refused text is replaced by the stored value, with no selection offer or repaint.
    window.LoadFields(fieldId);
    return;
  }
  // When the commit also filled in the name, the name field is reloaded as well.
  if (commit.nameFilled) window.LoadFields(kFieldName);
  OfferToSelection(window, {fieldId, commit.oldText, 0});
  ShowChange(window, fieldId);
}

}  // namespace zekodis::win
