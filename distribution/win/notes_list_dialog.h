#pragma once
// Dialog NotasReparto ("Notas ordenadas por departamentos") of command 2547: the notes of the
// selected departments in the order of the panes' rows, edited, found, added and deleted.
#include <windows.h>

#include <optional>

#include "distribution/note_commands.h"

namespace zekodis::win {

// Runs the dialog (the caller has taken the snapshot); starts on the item of `start` when the
// list shows its note. The key of the note selected when it closes, or none.
std::optional<NoteKey> EditNotesDialog(HWND owner, NoteCommands& commands,
                                       std::optional<NoteKey> start);

}  // namespace zekodis::win
