#pragma once
// The dialogs of the data window's selection conditions: PideTipoSel (how a condition meets the
// shown selection), PideCampoDatosAP (the field of "Seleccionar igual valor actual...") and
// ElijaCargo2 (the posts of "Seleccionar por cargos...").
#include <optional>
#include <vector>

#include "datawin/selection.h"

namespace zekodis::win {

// PideTipoSel: "Comenzar" 0, "y" 1, "o" 2, plus 128 with "Negar la condición"; -1 "Cancelar".
int ChooseSelectionType(const SelectionTypeDialogSetup& setup);

// PideCampoDatosAP: the kind's offered sort fields with the current field's line chosen; the
// field chosen, or nullopt on "Cancelar".
std::optional<int> ChooseEqualValueField(int kind, int currentFieldId);

// ElijaCargo2: the 63 posts, several may be chosen; the posts chosen (possibly none), or
// nullopt on "Cancelar".
std::optional<std::vector<int>> ChoosePosts();

}  // namespace zekodis::win
