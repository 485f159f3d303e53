#pragma once
#include <windows.h>

#include "database/parameter_normalisation.h"

namespace zekodis::win {

// "Tipo de letra datos...": the font dialog on the current data font (screen fonts, ANSI only,
// 2 to 9 points); an accepted font becomes the data font and the editor's, the stored cell sizes
// are normalised against its character and the document's environment is marked modified.
void ChooseDataFont(HWND owner);

// The character of the data font, against which cell sizes are normalised.
CharacterCell DataCharacterCell();

// After a file was read: the data font it carries, if any, becomes the data font.
void TakeDocumentDataFont();

}  // namespace zekodis::win
