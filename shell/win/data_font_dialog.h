#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>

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

// The character of the font a file carries (its font description), measured as the data font's;
// nullopt when it names no face or the font cannot be made.
std::optional<CharacterCell> MeasureDataFont(std::span<const uint8_t> description);

}  // namespace zekodis::win
