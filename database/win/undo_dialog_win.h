#pragma once
// Dialog DeshacerCambios ("Elija horario a recuperar"): the undo snapshots with their times,
// windows, actions and elements; a row's button restores that snapshot.
#include <windows.h>

#include "database/undo.h"

namespace zekodis::win {

inline constexpr int kUndoHelpContext = 3313;

// UndoDialog: the restored age, or a negative value when nothing was restored.
int UndoDialog(HWND owner, UndoHistory& undo, TimetableDocument& doc, Prompter& ui);

}  // namespace zekodis::win
