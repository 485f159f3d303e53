#pragma once
// "Duplicar elemento o selección por niveles" (1879, Ctrl+Shift+F1): the levels are chosen in
// ElijaNivel2 and the portable level_duplication makes the copies.

namespace zekodis::win {

class DataWindow;

void CommandDuplicateByLevels(DataWindow& window);

}  // namespace zekodis::win
