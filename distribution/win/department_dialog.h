#pragma once
// Dialog ElijaDepas ("Elija departamentos"): several departments chosen among the listed ones.
#include <optional>
#include <vector>

#include "distribution/distribution_commands.h"

namespace zekodis::win {

// The items offered, one line each (number and label); the departments chosen on "Aceptar"
// (possibly none), nullopt on "Cancelar".
std::optional<std::vector<int>> ChooseDepartments(const std::vector<DepartmentDialogItem>& items);

// The items of the distribution's department list as the document stands, without SIN DEPTO.
std::vector<DepartmentDialogItem> ListedDepartmentItems();

}  // namespace zekodis::win
