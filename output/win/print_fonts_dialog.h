#pragma once
// ChoosePrintFonts: dialog FuentesImpresion, the eight fonts of the several-fonts mode kept in
// the document's PrintFontsBlock.
#include <windows.h>

#include "shell/settings_font.h"

namespace zekodis::win {

// printer: the printer whose fonts the font dialogs list, or nullptr for the screen's TrueType
// fonts. True on "Aceptar". A cancel after changes asks message 6: Yes gives the fonts back.
bool ChoosePrintFonts(HWND parent, HDC printer);

// 1047 "Fuentes de impresión..." of the main frame: closes the work window, then the dialog for
// the default printer.
void CommandPrintFonts(HWND frame);

// The default printer's device context as it is set up; nullptr when there is none.
HDC CreateDefaultPrinterDC();

// A print font record of the settings or the document as Windows takes it, and back.
LOGFONTA PrintFontOfRecord(const LogFontRecord& record);
LogFontRecord RecordOfPrintFont(const LOGFONTA& font);

}  // namespace zekodis::win
