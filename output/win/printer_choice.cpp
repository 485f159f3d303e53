// Choosing the printer and the font of a printout: DefaultPrinterDC, PreparePrinter and
// ReleasePrinter.
#include <windows.h>

#include <cderr.h>
#include <commdlg.h>
#include <winspool.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "output/print_settings.h"
#include "output/win/print_engine.h"
#include "output/win/print_fonts_dialog.h"
#include "shell/centre_name.h"
#include "shell/messages.h"
#include "shell/settings_font.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// Wraps a span over the document's printFonts bytes.
PrintFontsBlock FontsBlock() {
  return PrintFontsBlock(std::span<uint8_t, kPrintFontsBlockSize>(Document().printFonts));
}

// The settings file keeps a font as the 60 bytes of LOGFONTA.
LOGFONTA ToLogFont(const LogFontRecord& record) {
  // The record goes through its byte encoding and is copied byte for byte into LOGFONTA; the
  // static_assert keeps the two sizes in step. The last face-name byte is forced to zero, so a
  // stored name with no terminator still ends inside the array.
  std::array<uint8_t, kLogFontRecordSize> bytes{};
  EncodeLogFont(record, bytes);
  LOGFONTA font{};
  static_assert(sizeof font == kLogFontRecordSize);
  std::memcpy(&font, bytes.data(), sizeof font);
  font.lfFaceName[LF_FACESIZE - 1] = '\0';
  return font;
}

// The reverse of ToLogFont: the structure's bytes are decoded as a record.
LogFontRecord FromLogFont(const LOGFONTA& font) {
  std::array<uint8_t, kLogFontRecordSize> bytes{};
  std::memcpy(bytes.data(), &font, sizeof font);
  return DecodeLogFont(bytes);
}

// The font is taken by value, so the caller's LOGFONTA is not changed. A width of 0 lets GDI pick
// the width that matches the height. A weight of 0 keeps the font's own weight, and an empty face
// falls back to kDefaultPrintFace.
HFONT CreatePrinterFont(LOGFONTA font, int points, int pixelsPerInch, int weight = 0) {
  font.lfHeight = PrinterFontHeight(points, pixelsPerInch);
  font.lfWidth = 0;
  if (weight != 0) font.lfWeight = weight;
  if (font.lfFaceName[0] == '\0') std::strcpy(font.lfFaceName, kDefaultPrintFace);
  return CreateFontIndirectA(&font);
}

// ChooseSingleFont turns its starting point size into a height with this value: 10 points at 96
// dpi gives -MulDiv(10, 96, 72) = -13.
int ScreenPixelsPerInch() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// The printable area in device pixels and in millimetres, and the physical sheet with the offset
// of the printable area.
PrinterPage ReadPage(HDC printer) {
  PrinterPage page;
  page.width = GetDeviceCaps(printer, HORZRES);
  page.height = GetDeviceCaps(printer, VERTRES);
  page.widthMm = GetDeviceCaps(printer, HORZSIZE);
  page.heightMm = GetDeviceCaps(printer, VERTSIZE);
  page.physicalWidth = GetDeviceCaps(printer, PHYSICALWIDTH);
  page.physicalHeight = GetDeviceCaps(printer, PHYSICALHEIGHT);
  page.offsetX = GetDeviceCaps(printer, PHYSICALOFFSETX);
  page.offsetY = GetDeviceCaps(printer, PHYSICALOFFSETY);
  return page;
}

// Landscape only when there is a device mode, it can be locked, and the driver marks the
// orientation field as set; anything else counts as portrait.
bool IsLandscape(HGLOBAL devMode) {
  if (devMode == nullptr) return false;
  const auto* mode = static_cast<const DEVMODEA*>(GlobalLock(devMode));
  const bool landscape = mode != nullptr && (mode->dmFields & DM_ORIENTATION) != 0 &&
                         mode->dmOrientation == DMORIENT_LANDSCAPE;
  GlobalUnlock(devMode);
  return landscape;
}

// The default device mode of the printer turned to landscape, in a new global block; nullptr
// when the printer cannot be opened.
HGLOBAL LandscapeDevMode(HWND parent, const std::string& device) {
  // The first DocumentProperties call, with null buffers, returns the size needed, and GHND gives
  // a zeroed movable block. Orientation is changed only when the driver reports that field;
  // otherwise the block is still returned with the default mode. The caller owns the block.
  HANDLE printer = nullptr;
  if (!OpenPrinterA(const_cast<char*>(device.c_str()), &printer, nullptr)) return nullptr;
  char* name = const_cast<char*>(device.c_str());
  HGLOBAL block = nullptr;
  const LONG size = DocumentPropertiesA(parent, printer, name, nullptr, nullptr, 0);
  if (size > 0) block = GlobalAlloc(GHND, static_cast<SIZE_T>(size));
  if (block != nullptr) {
    auto* mode = static_cast<DEVMODEA*>(GlobalLock(block));
    if (DocumentPropertiesA(parent, printer, name, mode, nullptr, DM_OUT_BUFFER) == IDOK &&
        (mode->dmFields & DM_ORIENTATION) != 0) {
      mode->dmOrientation = DMORIENT_LANDSCAPE;
      DocumentPropertiesA(parent, printer, name, mode, mode, DM_IN_BUFFER | DM_OUT_BUFFER);
    }
    GlobalUnlock(block);
  }
  ClosePrinter(printer);
  return block;
}

// Frees the block and nulls the handle, so a second call or ReleasePrinter never frees it twice.
void FreeGlobal(HGLOBAL& block) {
  if (block != nullptr) GlobalFree(block);
  block = nullptr;
}

// The printer dialog in its set-up form; the device context, or nullptr after message 220 when
// Windows knows no printer.
HDC AskPrinter(HWND parent) {
  // The engine's devMode and devNames go in so the dialog starts from the last choice. They are
  // stored back whatever the outcome, because PrintDlg can replace them. Any other failure,
  // including a plain cancel, shows no message.
  PrintEngine& e = Engine();
  PRINTDLGA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = parent;
  dialog.hDevMode = e.devMode;
  dialog.hDevNames = e.devNames;
  dialog.Flags = PD_RETURNDC | PD_PRINTSETUP;
  dialog.nFromPage = dialog.nToPage = dialog.nMinPage = dialog.nMaxPage = 1;
  dialog.nCopies = 1;
  BOOL chosen = FALSE;
  {
    ModalScope modal;
    chosen = PrintDlgA(&dialog);
  }
  e.devMode = dialog.hDevMode;
  e.devNames = dialog.hDevNames;
  if (chosen && dialog.hDC != nullptr) return dialog.hDC;
  const DWORD error = CommDlgExtendedError();
  if (error == PDERR_NODEFAULTPRN || error == PDERR_NODEVICES || error == PDERR_PRINTERNOTFOUND) {
    Ui().ShowError(msg::kNoPrinterInstalled);
  }
  return nullptr;
}

// Single-font mode: the kind's font at its stored size, or at a size that fits the printout, as
// the font dialog's start; false when the dialog was cancelled.
bool ChooseSingleFont(HWND parent, HDC printer, const PrinterPage& page, int kind) {
  // Starts from StartingPoints. When no size is stored (0), a probe font at that size is measured
  // on the printer, and ProposedPointSize derives a size from the page width in pixels and
  // millimetres, the character width and the layout's required columns.
  PrintEngine& e = Engine();
  PrintFontsBlock block = FontsBlock();
  LogFontRecord record;
  if (!Settings().ReadPrintFont(Ui(), kind, record)) return false;
  const int dpi = GetDeviceCaps(printer, LOGPIXELSY);
  int points = block.StartingPoints(kind);
  if (block.StoredPoints(kind) == 0) {
    HFONT probe = CreatePrinterFont(ToLogFont(record), points, dpi);
    const FontMeasures m = MeasureFont(MetricsOf(printer, probe));
    DeleteObject(probe);
    points = ProposedPointSize(points, page.width, page.widthMm, m.charWidth,
                               e.layout.requiredColumns());
  }
  LOGFONTA font = ToLogFont(record);
  if (font.lfFaceName[0] == '\0') std::strcpy(font.lfFaceName, kDefaultPrintFace);
  // The dialog's starting height uses the screen's dpi, while the fonts actually created use the
  // printer's dpi.
  font.lfWeight = FW_NORMAL;
  font.lfWidth = 0;
  font.lfHeight = -MulDiv(points, ScreenPixelsPerInch(), 72);
  CHOOSEFONTA choose{};
  choose.lStructSize = sizeof choose;
  choose.hwndOwner = parent;
  choose.hDC = printer;
  choose.lpLogFont = &font;
  // TrueType fonts only, on paper too: the PostScript driver's own device fonts fail when text
  // is measured in them (Wine's driver ends the program), and TrueType prints the same anywhere.
  choose.Flags = CF_INITTOLOGFONTSTRUCT | CF_PRINTERFONTS | CF_TTONLY;
  BOOL chosen = FALSE;
  {
    ModalScope modal;
    chosen = ChooseFontA(&choose);
  }
  if (!chosen) return false;
  // iPointSize is in tenths of a point: 105 gives 10, and anything under 10 becomes 1. Storing the
  // size makes later runs skip the probe. The record is written with the dialog's height, but
  // CreatePrinterFont recomputes the height on every use.
  points = std::max(1, choose.iPointSize / 10);
  block.SetStoredPoints(kind, points);
  e.fonts.Set(kFontGeneral, CreatePrinterFont(font, points, dpi));
  e.fonts.SetBold(CreatePrinterFont(font, points, dpi, FW_BOLD));
  Settings().WritePrintFont(Ui(), kind, FromLogFont(font));
  return true;
}

// Several-fonts mode: the eight fonts of the document's block, chosen in FuentesImpresion.
bool ChooseSeveralFonts(HWND parent, HDC printer) {
  // A cancel in FuentesImpresion leaves the engine's fonts untouched. Otherwise each of the
  // kPrintFontCount roles gets its block font at its block size, and the bold font is the general
  // role's font at FW_BOLD.
  PrintEngine& e = Engine();
  if (!ChoosePrintFonts(parent, printer)) return false;
  PrintFontsBlock block = FontsBlock();
  const int dpi = GetDeviceCaps(printer, LOGPIXELSY);
  for (int role = 0; role < kPrintFontCount; ++role) {
    e.fonts.Set(role, CreatePrinterFont(ToLogFont(block.Font(role)), block.Points(role), dpi));
  }
  e.fonts.SetBold(CreatePrinterFont(ToLogFont(block.Font(kFontGeneral)), block.Points(kFontGeneral),
                                    dpi, FW_BOLD));
  return true;
}

}  // namespace

LOGFONTA PrintFontOfRecord(const LogFontRecord& record) {
  return ToLogFont(record);
}
LogFontRecord RecordOfPrintFont(const LOGFONTA& font) {
  return FromLogFont(font);
}

namespace {

// When the [windows] device entry is absent, ",,," is returned, so ParseDefaultPrinter gets three
// empty fields. Values longer than the 512-byte buffer are cut.
DefaultPrinterName ProfileDefaultPrinter() {
  char profile[512] = {};
  GetProfileStringA("windows", "device", ",,,", profile, sizeof profile);
  return ParseDefaultPrinter(profile);
}

}  // namespace

// No device mode is passed, so the driver's defaults apply.
HDC CreateDefaultPrinterDC() {
  const DefaultPrinterName name = ProfileDefaultPrinter();
  return CreateDCA(name.driver.c_str(), name.device.c_str(), name.port.c_str(), nullptr);
}

// Returns nullptr unless printing with defaults, so the caller then asks in the printer dialog.
// For a landscape kind, a landscape device mode first replaces the engine's own, so that dialog
// also starts in landscape. If LandscapeDevMode fails, the old mode is kept.
HDC DefaultPrinterDC(HWND parent, int printoutKind) {
  PrintEngine& e = Engine();
  const bool landscape = FontsBlock().Landscape(printoutKind);
  if (!landscape && !e.printWithDefaults) return nullptr;
  const DefaultPrinterName name = ProfileDefaultPrinter();
  if (landscape) {
    if (HGLOBAL mode = LandscapeDevMode(parent, name.device)) {
      FreeGlobal(e.devMode);
      e.devMode = mode;
    }
  }
  if (!e.printWithDefaults) return nullptr;
  const auto* mode = e.devMode != nullptr ? static_cast<DEVMODEA*>(GlobalLock(e.devMode)) : nullptr;
  HDC dc = CreateDCA(name.driver.c_str(), name.device.c_str(), name.port.c_str(), mode);
  if (e.devMode != nullptr) GlobalUnlock(e.devMode);
  return dc;
}

// Returns 1 with the engine holding the printer DC, fonts, measurer and prepared layout, and 0
// with all of them released. The order matters: the font choice needs the DC, the measurer needs
// the fonts, and the layout needs the measurer. The orientation saved for the kind is read from
// the device mode then in use.
int PreparePrinter(HWND parent, int printoutKind, int fontMask) {
  PrintEngine& e = Engine();
  HDC printer = DefaultPrinterDC(parent, printoutKind);
  if (printer == nullptr) printer = AskPrinter(parent);
  if (printer == nullptr) return 0;
  e.printer = printer;
  const PrinterPage page = ReadPage(printer);
  const bool chosen = e.layout.severalFonts()
                          ? ChooseSeveralFonts(parent, printer)
                          : ChooseSingleFont(parent, printer, page, printoutKind);
  if (!chosen) {
    ReleasePrinter();
    return 0;
  }
  FontsBlock().SetLandscape(printoutKind, IsLandscape(e.devMode));
  e.measurer = std::make_unique<GdiMeasurer>(printer, e.fonts);
  PrintColourTable colours{};
  const auto& live = Settings().LivePrintColours();
  // Copies as many entries as PrintColourTable holds from the start of the live colours.
  std::copy(live.begin(), live.begin() + colours.size(), colours.begin());
  e.layout.Prepare(page, *e.measurer, fontMask,
                   ReadCentreName(CentreNamePath(Program().paths.settings)), colours);
  return 1;
}

// The layout and the users of the fonts and DC go first, then the fonts and the DC. The device
// mode and names are freed, so the next printer dialog starts with none.
void ReleasePrinter() {
  PrintEngine& e = Engine();
  e.layout.ReleasePrinter();
  e.sink.reset();
  e.measurer.reset();
  e.fonts.Clear();
  if (e.printer != nullptr) DeleteDC(e.printer);
  e.printer = nullptr;
  FreeGlobal(e.devMode);
  FreeGlobal(e.devNames);
}

}  // namespace zekodis::win
