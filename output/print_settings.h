#pragma once
// What printing keeps between printouts: the title dialog's settings in the shared settings file
// and the print fonts block of the document's environment.
//
// Settings file (options block, in memory until the end of the run):
//   2623 bit 3   "Imprimir notas" of the title dialog
//   2718 bit 5   "Imprimir fecha y hora"
//   2869 32-bit  printout families printed in colour (one bit per family)
//   2873 32-bit  printout families printed with several fonts
//   3245 36      right footer, zero-terminated, at most 35 characters
//   19283 + 60 × kind   the font chosen last for a printout kind (immediate)
//
// PrintFontsBlock (528 bytes of the document):
//     0  8 × 60   logical-font records of the several-fonts mode, in PrintFontRole order
//   480  8 × 16-bit  their point sizes
//   496  32 bytes    per printout kind: bits 0-6 the point size chosen last (0 none),
//                    bit 7 the page was landscape
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "output/page_layout.h"
#include "shell/settings_file.h"
#include "shell/settings_font.h"

namespace zekodis {

inline constexpr size_t kPrintFontsBlockSize = 528;
inline constexpr size_t kPrintFontPointsOffset = 480;
inline constexpr size_t kPrintoutKindBytesOffset = 496;
inline constexpr int kPrintoutKinds = 32;
inline constexpr int kDefaultPrintPoints = 9;
inline constexpr int kMaxStoredPrintPoints = 127;
inline constexpr char kDefaultPrintFace[] = "Courier New";

// A view of the document's PrintFontsBlock.
class PrintFontsBlock {
 public:
  explicit PrintFontsBlock(std::span<uint8_t, kPrintFontsBlockSize> bytes) : bytes_(bytes) {}

  LogFontRecord Font(int role) const;
  void SetFont(int role, const LogFontRecord& font);
  int Points(int role) const;
  void SetPoints(int role, int points);

  // The point size chosen last for the printout kind (0..31); 0 when none was chosen yet.
  int StoredPoints(int kind) const;
  // The size to start from: the stored one, or 9 points.
  int StartingPoints(int kind) const;
  // Stores min(points, 127), keeping the landscape bit.
  void SetStoredPoints(int kind, int points);
  bool Landscape(int kind) const;
  void SetLandscape(int kind, bool landscape);

  // Every font "Courier New" at 9 points, the other fields of the records zero; the kinds' bytes
  // are left as they are.
  void ResetFonts();

 private:
  uint8_t& KindByte(int kind) const { return bytes_[kPrintoutKindBytesOffset + kind]; }
  std::span<uint8_t, kPrintFontsBlockSize> bytes_;
};

// The title dialog's starting state for a printout of family printoutBit: the colour and
// several-fonts choices from the two masks, the date-and-time bit, the right footer and the
// print-notes bit; the centre name starts on.
PrintChoices LoadPrintChoices(const SettingsFile& settings, uint32_t printoutBit);

// What "Aceptar" and "Impr. defecto" keep: the date-and-time bit, the right footer (cut to 35
// characters), the print-notes bit, and the colour and several-fonts choices in the family's bit
// of the two masks.
void StorePrintChoices(SettingsFile& settings, uint32_t printoutBit, const PrintChoices& choices);
// Only the colour and several-fonts choices into the masks (printing with defaults, no dialog).
void StorePrintMasks(SettingsFile& settings, uint32_t printoutBit, const PrintChoices& choices);

// The title a title id names: the message of its low 16 bits, followed by the message of its
// high 16 bits when they are not 0; id 0 gives no title.
std::string PrintTitleText(uint32_t titleId);
// The title of a printout run with defaults (no dialog): cut to 98 characters.
std::string DefaultsPrintTitle(std::string_view title);
// The title as the dialog accepts it (80 characters) and as the layout keeps it (99).
inline constexpr size_t kTitleFieldChars = 80;
inline constexpr size_t kDefaultsTitleChars = 98;

// The default printer of the user profile ("windows" section, "device" key): the device name up
// to the first comma, then driver and port separated by commas or blanks.
struct DefaultPrinterName {
  std::string device;
  std::string driver;
  std::string port;
  bool operator==(const DefaultPrinterName&) const = default;
};
DefaultPrinterName ParseDefaultPrinter(std::string_view profileValue);

}  // namespace zekodis
