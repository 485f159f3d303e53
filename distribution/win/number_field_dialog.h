#pragma once
// Dialog EditaCampoDatos (EditNumberField): the elements of a kind in display order, each with
// its number, typed in place (Enter on the list) or given to a whole selection; the selection
// tools, sorting, find and printing of the list. The rules are the NumberFieldModel's.
#include <windows.h>

#include "distribution/number_field_model.h"

namespace zekodis::win {

// 0 when closed with "Aceptar", -1 with "Cancelar" (the model's Finish has not run yet).
int EditNumberField(HWND parent, NumberFieldModel& model);

}  // namespace zekodis::win
