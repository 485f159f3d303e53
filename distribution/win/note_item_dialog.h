#pragma once
// Dialog ElijaEleNota ("Elija el elemento de la nota") of NotasReparto's "Añadir".
#include <windows.h>

#include <vector>

#include "distribution/note_commands.h"

namespace zekodis::win {

// The index of the item chosen ("Aceptar" or a double click), or -1.
int ChooseNoteItem(HWND owner, const std::vector<NoteItemChoice>& choices);

}  // namespace zekodis::win
