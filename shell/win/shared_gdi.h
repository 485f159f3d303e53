#pragma once
// The cursors, brushes and fonts the program creates at start and keeps for the whole run.
#include <windows.h>

namespace zekodis::win {

void LoadSharedCursors(HINSTANCE instance);
void CreateSystemBrushes();
void DeleteSystemBrushes();
// A solid brush of the colour, made on first use and kept until DeleteColourBrushes at the end
// of the run; callers never delete it.
HBRUSH SolidColourBrush(COLORREF colour);
void DeleteColourBrushes();
// The list font (from the settings, scaled by its two adjustments), the bold variable-pitch
// font, the fixed-pitch font and the data font made from it, and the print-font defaults.
void CreateSharedFonts();
void DeleteSharedFonts();
// Replaces the data font; its character size follows the rules of "Tipo de letra datos...".
void SetDataFont(const LOGFONTA& font);

// The character width of a font: its average, raised towards its widest character but never
// beyond 1.5 times the average.
int DataCharacterWidth(int average, int widest);
// The character of a font measured as the data font's is: that width and the font's height.
SIZE DataFontCharacter(HFONT font);

}  // namespace zekodis::win
