#pragma once
// Carrying a field change of the element under the cursor to every other element of the shown
// selection (CopyChangeToSelection). The abbreviation and the name ask through dialog
// PrefeSelec whether the whole value or only the changed characters go; every other field asks
// a yes/no question. An accepted copy takes an undo snapshot ("Cambio datos selección", the
// field) before it changes anything.
#include <functional>
#include <string>

#include "datawin/field_commit.h"

namespace zekodis {

// The answer of dialog PrefeSelec ("Cambios o valor selección").
enum class SelectionCopyMode { kCancel, kChanges, kValue };

// What changed in the element under the cursor.
struct FieldChange {
  int fieldId = 0;
  std::string oldText;  // abbreviation and name: the field as it was stored, full width
  int choice = 0;       // button fields: the chooser's result as it was stored
};

// The question a field's copy asks: 0 for the abbreviation and the name (dialog PrefeSelec),
// 389 for the type, 129 for the others.
int SelectionCopyQuestion(int fieldId);

// Runs dialog PrefeSelec; its argument enables "Cambios" (the value changed).
using PrefeSelecDialog = std::function<SelectionCopyMode(bool changesEnabled)>;

// Copies change to the selection shown with selectionCount elements (the element under the
// cursor counted), when that is at least 2: asks, and on acceptance takes the snapshot, then
// changes every element with the current-selection mark, shown at or after the first editable
// position, other than ctx.record; the data is marked modified when one changed. True when the
// copy was accepted (the window then ends the shown selection).
bool CopyChangeToSelection(const FieldEditContext& ctx, int selectionCount,
                           const FieldChange& change, const PrefeSelecDialog& prefeSelec);

}  // namespace zekodis
