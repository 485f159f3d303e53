#pragma once
// The department dialogs: ElijaDepas ("Elija departamentos"), several departments chosen among
// the listed ones, and ElijaDepar ("Elija departamento"), one of them.
#include <optional>
#include <vector>

#include "distribution/distribution_commands.h"

namespace zekodis::win {

// The items offered, one line each (number and label); the departments chosen on "Aceptar"
// (possibly none), nullopt on "Cancelar".
std::optional<std::vector<int>> ChooseDepartments(const std::vector<DepartmentDialogItem>& items);
// The same with the state of each item (in the order of items): the ones that cannot be chosen
// are greyed and stay unselected, the selected ones start selected.
std::optional<std::vector<int>> ChooseDepartments(const std::vector<DepartmentDialogItem>& items,
                                                  const std::vector<EmptyDepartmentItem>& states);

// The check box a form of ElijaDepar shows: none, 111 (changing form) or 112 (highlighting form).
struct DepartmentCheck {
  int id = 0;
  bool ticked = false;
};
// The items offered, starting on the item of department start; the chosen department plus 128
// when the form's check box is ticked, -1 on "Cancelar".
int ChooseDepartment(const std::vector<DepartmentDialogItem>& items, int start,
                     DepartmentCheck check = {});

// The items of the distribution's department list as the document stands, without SIN DEPTO.
std::vector<DepartmentDialogItem> ListedDepartmentItems();

}  // namespace zekodis::win
