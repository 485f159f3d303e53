#pragma once
// The data window's levels, types and posts editors ("Editar niveles...", "Editar tipos...",
// "Editar cargos...").
namespace zekodis::win {

class DataWindow;

void CommandEditLevels(DataWindow& window);
void CommandEditTypes(DataWindow& window);
void CommandEditPosts(DataWindow& window);

}  // namespace zekodis::win
