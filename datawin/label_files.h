#pragma once
// "Grabar *.niv / *.tip" and "Recuperar *.niv / *.tip" on a file the chooser has opened (the
// layout is in label_lists.h).
#include <optional>
#include <vector>

#include "datawin/label_lists.h"
#include "shell/file_helpers.h"
#include "shell/prompter.h"

namespace zekodis {

// Writes the rows and closes the file: true when all of it was written.
bool WriteCodeFile(Prompter& ui, FileHandle& file, LabelListKind list,
                   const std::vector<LabelRow>& rows);
// Reads and closes the file: its rows, or nullopt after the message that refuses it (160 wrong
// size, 164 bad record, or a read error).
std::optional<std::vector<LabelRow>> ReadCodeFile(Prompter& ui, FileHandle& file,
                                                  LabelListKind list);

}  // namespace zekodis
