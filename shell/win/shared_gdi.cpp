/*
 * Creates and deletes the cursors, brushes and fonts kept in Program().gdi for every window. Fonts
 * come from the settings where set and fall back to stock fonts, and the measured character size
 * is stored beside each font. Colour brushes are cached one per colour until DeleteColourBrushes
 * runs. The system brushes are rebuilt when the system colours change.
 */
#include "shell/win/shared_gdi.h"

#include <algorithm>
#include <cstring>

#include "shell/settings_file.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

constexpr int kPrintFontPoints = 9;

// Measures on a screen DC and returns the average width and full height. It also reports the
// widest character through widest when asked.
SIZE CharacterSize(HFONT font, int* widest = nullptr) {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  if (widest != nullptr) *widest = metrics.tmMaxCharWidth;
  return {metrics.tmAveCharWidth, metrics.tmHeight};
}

LOGFONTA ToLogFont(const LogFontRecord& r) {
  LOGFONTA f{};
  f.lfHeight = r.height;
  f.lfWidth = r.width;
  f.lfEscapement = r.escapement;
  f.lfOrientation = r.orientation;
  f.lfWeight = r.weight;
  f.lfItalic = r.italic;
  f.lfUnderline = r.underline;
  f.lfStrikeOut = r.strikeOut;
  f.lfCharSet = r.charSet;
  f.lfOutPrecision = r.outPrecision;
  f.lfClipPrecision = r.clipPrecision;
  f.lfQuality = r.quality;
  f.lfPitchAndFamily = r.pitchAndFamily;
  std::string face = r.Face();
  // The face is cut to 31 characters, and the zero-initialised LOGFONTA supplies the terminator.
  std::memcpy(f.lfFaceName, face.c_str(), std::min(face.size(), sizeof f.lfFaceName - 1));
  return f;
}

void CreateListFont(SharedGdiObjects& gdi) {
  LogFontRecord stored = Settings().ListFont();
  LOGFONTA description = ToLogFont(stored);
  // An empty stored face, or a failed creation, falls back to the stock ANSI_VAR_FONT.
  gdi.listFont = stored.Face().empty() ? nullptr : CreateFontIndirectA(&description);
  if (gdi.listFont == nullptr) gdi.listFont = static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
  SIZE c = CharacterSize(gdi.listFont);
  gdi.listChar = {ScaleListFontSize(c.cx, Settings().ListFontWidthAdjust()),
                  ScaleListFontSize(c.cy, Settings().ListFontHeightAdjust())};
}

void CreateBoldFont(SharedGdiObjects& gdi) {
  // Copies the stock variable font's description and changes only its weight. If that fails, the
  // stock system font is used.
  LOGFONTA f{};
  GetObjectA(GetStockObject(ANSI_VAR_FONT), sizeof f, &f);
  f.lfWeight = FW_BOLD;
  gdi.boldFont = CreateFontIndirectA(&f);
  if (gdi.boldFont == nullptr) gdi.boldFont = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
}

void SetPrintFontDefaults(SharedGdiObjects& gdi) {
  HDC dc = GetDC(nullptr);
  // The negative height asks for a 9-point character height: at 96 dots per inch, MulDiv(9, 96,
  // 72) gives 12, so lfHeight is -12.
  int height = -MulDiv(kPrintFontPoints, GetDeviceCaps(dc, LOGPIXELSY), 72);
  ReleaseDC(nullptr, dc);
  for (LOGFONTA& f : gdi.printFonts) {
    f = LOGFONTA{};
    f.lfHeight = height;
    f.lfWeight = FW_NORMAL;
    f.lfCharSet = ANSI_CHARSET;
    f.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    std::strcpy(f.lfFaceName, "Courier New");
  }
}

void DeleteIfOwned(HFONT& font) {
  if (font != nullptr) DeleteObject(font);  // stock objects ignore DeleteObject
  font = nullptr;
}

}  // namespace

void LoadSharedCursors(HINSTANCE instance) {
  SharedGdiObjects& gdi = Program().gdi;
  gdi.arrow = LoadCursorA(nullptr, IDC_ARROW);
  gdi.busy = LoadCursorA(nullptr, IDC_WAIT);
  gdi.handRight = LoadCursorA(instance, "mander");
  gdi.handLeft = LoadCursorA(instance, "manizq");
  gdi.sizeWestEast = LoadCursorA(nullptr, IDC_SIZEWE);
}

void CreateSystemBrushes() {
  SharedGdiObjects& gdi = Program().gdi;
  gdi.windowBrush = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  gdi.highlightBrush = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT));
  gdi.buttonFaceBrush = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  gdi.infoBrush = CreateSolidBrush(GetSysColor(COLOR_INFOBK));
}

void DeleteSystemBrushes() {
  SharedGdiObjects& gdi = Program().gdi;
  for (HBRUSH* brush :
       {&gdi.windowBrush, &gdi.highlightBrush, &gdi.buttonFaceBrush, &gdi.infoBrush}) {
    // Each brush is nulled after it is deleted, so a second call or a following Create starts
    // clean.
    if (*brush != nullptr) DeleteObject(*brush);
    *brush = nullptr;
  }
}

HBRUSH SolidColourBrush(COLORREF colour) {
  auto& brushes = Program().gdi.colourBrushes;
  // Searches the cache linearly. A brush that cannot be created is returned as null and not
  // cached, so the next call tries again.
  for (const auto& [kept, brush] : brushes) {
    if (kept == colour) return brush;
  }
  HBRUSH brush = CreateSolidBrush(colour);
  if (brush != nullptr) brushes.emplace_back(colour, brush);
  return brush;
}

void DeleteColourBrushes() {
  auto& brushes = Program().gdi.colourBrushes;
  for (const auto& [colour, brush] : brushes) DeleteObject(brush);
  brushes.clear();
}

void CreateSharedFonts() {
  SharedGdiObjects& gdi = Program().gdi;
  CreateListFont(gdi);
  CreateBoldFont(gdi);
  // The fixed font is a stock object, so DeleteSharedFonts only forgets it. Its description seeds
  // the first data font.
  gdi.fixedFont = static_cast<HFONT>(GetStockObject(ANSI_FIXED_FONT));
  gdi.fixedChar = CharacterSize(gdi.fixedFont);
  LOGFONTA fixed{};
  GetObjectA(gdi.fixedFont, sizeof fixed, &fixed);
  SetDataFont(fixed);
  SetPrintFontDefaults(gdi);
}

void DeleteSharedFonts() {
  SharedGdiObjects& gdi = Program().gdi;
  DeleteIfOwned(gdi.listFont);
  DeleteIfOwned(gdi.boldFont);
  DeleteIfOwned(gdi.dataFont);
  gdi.fixedFont = nullptr;
}

int DataCharacterWidth(int average, int widest) {
  // Wide characters count for at most one and a half times the average. Average 8 with widest 16
  // gives 12; widest 10 gives 10; a widest no larger than the average gives the average.
  if (widest <= average) return average;
  return std::min(widest, average * 3 / 2);
}

void SetDataFont(const LOGFONTA& font) {
  SharedGdiObjects& gdi = Program().gdi;
  HFONT created = CreateFontIndirectA(&font);
  // A failed creation keeps the current data font and its size.
  if (created == nullptr) return;
  DeleteIfOwned(gdi.dataFont);
  gdi.dataFont = created;
  gdi.dataChar = DataFontCharacter(created);
}

SIZE DataFontCharacter(HFONT font) {
  int widest = 0;
  SIZE c = CharacterSize(font, &widest);
  return {DataCharacterWidth(c.cx, widest), c.cy};
}

}  // namespace zekodis::win
