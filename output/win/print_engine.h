#pragma once
// The GDI print engine: one program-wide page model (PrintLayout) and the printer it prints on.
// A printout calls, in this order (RunPrintout in printout_runner.h does it for every printout):
//
//   AskPrintTitle -> PreparePrinter (again after ReleasePrinter while the font is too large)
//   -> SetPrintDocName -> BeginPrintJob -> the layout's pages -> EndPrintJob -> ReleasePrinter
//
// The arithmetic is the layout's; this side only talks to Windows: dialogs, the printer device
// context, fonts, the spooler and the cancel dialog.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "output/page_layout.h"
#include "output/win/gdi_page.h"

namespace zekodis::win {

class PrintEngine {
 public:
  PrintLayout layout;
  HDC printer = nullptr;
  HGLOBAL devMode = nullptr;  // what the printer dialog returned, kept for the orientation
  HGLOBAL devNames = nullptr;
  PrinterFonts fonts;
  std::unique_ptr<GdiMeasurer> measurer;
  std::unique_ptr<PageSink> sink;
  HWND cancelDialog = nullptr;
  // "Impr. defecto": the next printout runs without the title and printer dialogs.
  bool printWithDefaults = false;
  // The pages of a preview run, as enhanced metafiles (written to the preview file at its end).
  std::vector<std::vector<uint8_t>> previewPages;
};

PrintEngine& Engine();

// The title dialog TituloImpresion (or, printing with defaults, its defaults): 1 print, 0
// cancelled. title is what the title field starts from.
int AskPrintTitle(HWND parent, std::string_view title, uint32_t titleId, uint32_t printoutBit);

// The default printer's device context when printing with defaults (landscape when the printout
// kind was last printed so); nullptr otherwise. Keeps the landscape device mode in the engine.
HDC DefaultPrinterDC(HWND parent, int printoutKind);

// The printer (dialog) and the font(s) (font dialog, or FuentesImpresion in several-fonts mode);
// the page model prepared for them. 0 when no printer or font was chosen.
int PreparePrinter(HWND parent, int printoutKind, int fontMask);

void SetPrintDocName(int messageId);

// Disables the program's windows, shows the cancel dialog DialogoImp and installs the abort
// procedure; then starts the spooler document (not in preview). False when it could not start.
bool BeginPrintJob(HWND parent);
BOOL CALLBACK PrintAbortProc(HDC printer, int code);
// Reports how the job ended (messages 222-225 on paper), enables the windows again and removes
// the cancel dialog. A preview run that was not cancelled opens the preview window.
void EndPrintJob(HWND parent);
// Deletes the device context, the fonts and the device mode and names.
void ReleasePrinter();

}  // namespace zekodis::win
