#pragma once
// The four saved selections of each kind: bits 1..4 of the records' selection byte, and their
// names, labels 84 kind + 80 .. 84 kind + 83 of the document's label table. "Guardar como
// selección..." (1873) copies the current selection into one of them, "Recuperar selección..."
// (1874) brings one back; dialog PideNumeroSelec chooses the number and edits the names.
#include <array>
#include <string>
#include <vector>

#include "database/timetable_document.h"
#include "datawin/data_view_state.h"
#include "datawin/selection.h"
#include "shell/chooser_marks.h"
#include "shell/prompter.h"

namespace zekodis {

inline constexpr size_t kSelectionNameLimit = 32;  // characters of a name's edit box

// Label of the name of saved selection n (1..4) of kind.
int SelectionNameLabel(int kind, int n);
std::string SelectionName(const TimetableDocument& doc, int kind, int n);

// What dialog PideNumeroSelec is asked for.
struct SelectionNumberRequest {
  bool saving = false;      // "Guardar selección"; otherwise "Recuperar selección"
  bool assignment = false;  // the title says what the number is for (message 4289)
  bool offerNew = false;    // "Nueva" shown (hidden in the data windows)
};

// One of the five columns "Selección 0" .. "Selección 4".
struct SelectionColumn {
  std::vector<int> records;  // the selection's elements in display order
  std::string countText;     // "S:" and their number
  bool enabled = true;       // its button can be pressed
  std::string name;          // columns 1..4: the name in its edit box
};

struct SelectionNumberDialogSetup {
  std::string title;    // "Elija número selección de " and the kind's name (and message 4289)
  std::string caption;  // message 3238 or 3239
  std::array<SelectionColumn, 1 + kSavedSelectionCount> columns;
  bool newShown = false;
};

// Results of ChooseSelectionNumber besides 0..4.
inline constexpr int kSelectionNumberNew = 5;
inline constexpr int kSelectionNumberCancel = -1;

// The dialog's contents: in saving mode "Selección 0" is disabled, in recovering mode the
// empty selections are.
SelectionNumberDialogSetup PrepareSelectionNumberDialog(const TimetableDocument& doc, int kind,
                                                        const SelectionNumberRequest& request);

// On closing the dialog (with any button) the four names are stored, at most 32 characters
// each; a real change marks the document modified. After "Cancelar" a change first asks 6
// "¿Abandonar los cambios?": Yes leaves every name as it was. False when the names were left.
bool StoreSelectionNames(TimetableDocument& doc, Prompter& ui, int kind,
                         const std::array<std::string, kSavedSelectionCount>& names,
                         bool cancelled);

// "Guardar como selección..." works while a selection is shown and no move is under way; the
// cursor's element joins the selection (IncludeCurrentInSelection) before the dialog.
bool CanSaveSelection(const DataViewState& s);
// With the number chosen (1..4): bit n of every element from the first editable position
// becomes its bit 0; a changed bit marks the environment modified. True when a bit changed;
// nothing for other numbers.
bool SaveSelectionAs(const DataViewState& s, TimetableDocument& doc, int n);

// "Recuperar selección...": before the dialog, a shown selection takes the cursor's element in.
void PrepareRecoverSelection(const DataViewState& s, TimetableDocument& doc);
// The records of saved selection n (1..4) marked with kConditionMark; how many.
int MarkSavedSelection(const TimetableDocument& doc, int kind, int n, ChooserMarks& marks);
// With the number chosen: 0 shows the stored current selection again; 1..4 combine the saved
// selection with the shown one as PideTipoSel's combination says (ApplyCondition). Then the
// cursor goes to the last selected element. Nothing for Cancel.
SelectionOutcome RecoverSelection(DataViewState& s, TimetableDocument& doc, int n, int combination);

}  // namespace zekodis
