#pragma once
// The selections of a data window's elements. Every subject and teacher keeps its marks in the
// selection byte of its record: bit 0 for the current selection, bits 1..4 for the saved
// selections 1..4. The window shows the current selection or not: DataViewState::selectionCount
// is its SelectionShown, 0 while none is shown (the bit-0 marks stay and can be shown again),
// otherwise the records with bit 0 plus 1 when the element under the cursor is not one of them.
// The functions here change the marks and that count; the window repaints and shows the texts.
#include <cstdint>
#include <optional>
#include <string>

#include "database/timetable_document.h"
#include "datawin/data_view_state.h"
#include "shell/chooser_marks.h"
#include "shell/prompter.h"

namespace zekodis {

inline constexpr int kSavedSelectionCount = 4;  // saved selections 1..4 beside selection 0
constexpr uint8_t SelectionBit(int n) {
  return static_cast<uint8_t>(1u << n);
}

// Bit n (0..4) of a record's selection byte; false for kinds without one (groups, rooms) and
// records out of range.
bool HasSelectionBit(const TimetableDocument& doc, int kind, int record, int n);
// Sets or clears bit n; true when the bit changed. Nothing for kinds without a selection byte.
bool SetSelectionBit(TimetableDocument& doc, int kind, int record, int n, bool on);

// SelectionSummary: bit n set when any record of kind has bit n of its selection byte (n 0..4).
uint8_t SelectionSummary(const TimetableDocument& doc, int kind);

bool SelectionIsShown(const DataViewState& s);
// IsSelected: bit 0 of the record while a selection is shown, otherwise false.
bool IsSelected(const DataViewState& s, const TimetableDocument& doc, int record);
// InSelectionOrCurrent: IsSelected, or the record is the one under the cursor.
bool InSelectionOrCurrent(const DataViewState& s, const TimetableDocument& doc, int record);

// Area 1: "S:" and the count of a shown selection; empty when shown is 0.
std::string SelectionCountText(int shown);
// RecountSelection: a shown selection's count from the marks and the cursor (0 when no record
// has bit 0: the selection is no longer shown). The text for area 1.
std::string RecountSelection(DataViewState& s, const TimetableDocument& doc);

// What a selection command leaves the window to do.
struct SelectionOutcome {
  bool repaint = false;                 // the list's marks changed: repaint it
  std::optional<CursorRefresh> cursor;  // the cursor moved (GoToLastSelected)
  std::string countText;                // area 1, after RecountSelection
};

// ToggleAtPosition: when no selection is shown, clears bit 0 of every record and shows an
// empty selection first; then flips bit 0 of the element at position and recounts. Ctrl and
// Shift with the cursor keys or the mouse call it for each position they toggle.
void ToggleAtPosition(DataViewState& s, TimetableDocument& doc, int position);
// The element under the cursor joins the current selection's marks.
void IncludeCurrentInSelection(const DataViewState& s, TimetableDocument& doc);
// GoToLastSelected: while a selection is shown, the cursor goes to the last display position
// whose element has bit 0; nothing when none has.
std::optional<CursorRefresh> GoToLastSelected(DataViewState& s, const TimetableDocument& doc);

// "Seleccionar" (1877): the cursor's element toggled.
SelectionOutcome SelectAtCursor(DataViewState& s, TimetableDocument& doc);
// "Seleccionar todos" (1247): shows the selection with every element from the first editable
// position in it; the cursor goes to the last one.
SelectionOutcome SelectAll(DataViewState& s, TimetableDocument& doc);
// "Invertir selección" (1229), while a selection is shown: the cursor's element is set selected,
// then bit 0 of every element from the first editable position flips. Nothing otherwise.
SelectionOutcome InvertSelection(DataViewState& s, TimetableDocument& doc);
// "Recuperar selección actual" (1245): when no selection is shown and some record has bit 0,
// the stored marks are shown again. Nothing otherwise.
// Shows the stored bit-0 marks (also while a selection is shown); nothing when there are none.
SelectionOutcome ShowStoredSelection(DataViewState& s, TimetableDocument& doc);
bool CanRecoverCurrentSelection(const DataViewState& s, const TimetableDocument& doc);
SelectionOutcome RecoverCurrentSelection(DataViewState& s, TimetableDocument& doc);
// EndSelection (Escape in the list, and closing the window): a shown selection ends, and the
// cursor's element joins its marks when it was not among them, so that showing the marks again
// shows what was shown. Nothing when no selection is shown.
SelectionOutcome EndSelection(DataViewState& s, TimetableDocument& doc);

// The combinations of dialog PideTipoSel.
enum SelectionCombination : int {
  kCombineCancel = -1,
  kCombineStart = 0,      // "Comenzar"
  kCombineAnd = 1,        // "y (Conjunción)"
  kCombineOr = 2,         // "o (Disyunción)"
  kCombineNegated = 128,  // "Negar la condición", added to one of the three
};

// What dialog PideTipoSel shows: message 613 and the kind's name; "y" and "o" only while a
// selection is shown.
struct SelectionTypeDialogSetup {
  std::string title;
  bool combineEnabled = false;
};
SelectionTypeDialogSetup SelectionTypeDialog(const DataViewState& s);

// ApplyCondition with the combination PideTipoSel returned: for every record m is bit 7 of its
// mark, inverted when negated; "Comenzar" clears bit 0 of every record and the shown selection
// first; "Comenzar" and "o" set bit 0 to m or the bit, "y" to m and the bit. Setting a bit shows
// the selection; then GoToLastSelected and RecountSelection. Cancel (or any other value) changes
// nothing.
SelectionOutcome ApplyCondition(DataViewState& s, TimetableDocument& doc, const ChooserMarks& marks,
                                int combination);

// RequireSelection: whether a command that wants a selection may go on, and the question to
// ask when none is shown (message 123, "No hay selección." and a blank before "¿Continuar?").
struct SelectionRequirement {
  bool goOn = false;  // a selection is shown: go on without asking
  int askId = 0;      // otherwise ask AskContinue(askId, separator) and go on on Yes
  char separator = ' ';
};
SelectionRequirement RequireSelection(const DataViewState& s);
bool RequireSelection(const DataViewState& s, Prompter& ui);

}  // namespace zekodis
