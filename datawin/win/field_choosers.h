#pragma once
// The choosers of the field panel's buttons: ElijaNivel0 (a level or the second level),
// ElijaCargo0 (a post or the second post), ElijaTipos (type bits and how they meet the
// element's), the teachers' level through ElijaDepar; and ElijaNivel2 (levels to duplicate) and
// PrefeSelec (a name's change or whole value to the selection). Each chooser returns what the
// field stores (field_commit.h) or -1 on "Cancelar".
#include <optional>
#include <vector>

#include "datawin/selection_copy.h"

namespace zekodis::win {

// The level of record of kind: the level (0..62), level | 128 ("Poner 2º nivel"), 255
// ("Quitar 2º nivel") or -1.
int ChooseLevel(int kind, int record);
// The post of teacher record, as ChooseLevel with posts.
int ChoosePost(int record);
// The type bits chosen for record of kind, with 0x10000 for "Añadir", 0x20000 for "Quitar",
// neither for "Sustituir"; -1.
int ChooseTypes(int kind, int record);
// The teachers' level of subject record: 0..62, 63 several, 64 none; or -1.
int ChooseTeachersLevel(int record);
// The levels of kind chosen to duplicate by; nullopt on "Cancelar".
std::optional<std::vector<int>> ChooseLevelsToDuplicate(int kind);
// PrefeSelec: "Cambios" (enabled when the value changed), "Valor" or "Cancelar".
SelectionCopyMode ChooseSelectionCopyMode(bool changesEnabled);

// A chooser that just returned a value was closed with the Enter key (not a click or a double
// click): the key is still down as the dialog's last message left it.
bool ClosedWithEnter();

}  // namespace zekodis::win
