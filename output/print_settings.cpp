/*
 * Reads and writes what printing keeps. PrintFontsBlock addresses fixed offsets of a 528-byte
 * span: records by role, 16-bit sizes by role, and one byte per kind packing a size and the
 * landscape bit. The free functions copy the title dialog's choices between PrintChoices and the
 * settings file, where the colour and several-fonts choices are one bit per printout family in two
 * shared masks. Print titles are built from message ids, and the profile's default-printer value
 * is split into its fields.
 */
#include "output/print_settings.h"

#include <algorithm>

#include "shell/messages.h"
#include "shell/settings_layout.h"

namespace zekodis {
namespace {

// Only the given bit changes; the other families' bits in the mask stay as they were.
uint32_t WithBit(uint32_t mask, uint32_t bit, bool on) {
  return on ? (mask | bit) : (mask & ~bit);
}

// substr clamps n to the length, so npos or a long n keeps the whole text.
std::string Cut(std::string_view text, size_t n) {
  return std::string(text.substr(0, n));
}

}  // namespace

LogFontRecord PrintFontsBlock::Font(int role) const {
  // Role r's record starts r record sizes into the block.
  return DecodeLogFont(bytes_.subspan(kLogFontRecordSize * role, kLogFontRecordSize));
}

void PrintFontsBlock::SetFont(int role, const LogFontRecord& font) {
  EncodeLogFont(font, bytes_.subspan(kLogFontRecordSize * role, kLogFontRecordSize));
}

int PrintFontsBlock::Points(int role) const {
  return LoadU16(&bytes_[kPrintFontPointsOffset + 2 * role]);
}

void PrintFontsBlock::SetPoints(int role, int points) {
  StoreU16(&bytes_[kPrintFontPointsOffset + 2 * role], static_cast<uint16_t>(points));
}

int PrintFontsBlock::StoredPoints(int kind) const {
  // Bit 7 is the landscape flag, so it is masked off.
  return KindByte(kind) & 0x7F;
}

int PrintFontsBlock::StartingPoints(int kind) const {
  const int points = StoredPoints(kind);
  // 0 means nothing stored, so the 9-point default applies.
  return points != 0 ? points : kDefaultPrintPoints;
}

void PrintFontsBlock::SetStoredPoints(int kind, int points) {
  // Clamping to 0..127 keeps the value out of bit 7; e.g. 200 stores 127 and -3 stores 0.
  const int kept = std::clamp(points, 0, kMaxStoredPrintPoints);
  KindByte(kind) = static_cast<uint8_t>((KindByte(kind) & 0x80) | kept);
}

bool PrintFontsBlock::Landscape(int kind) const {
  return (KindByte(kind) & 0x80) != 0;
}

void PrintFontsBlock::SetLandscape(int kind, bool landscape) {
  KindByte(kind) = static_cast<uint8_t>((KindByte(kind) & 0x7F) | (landscape ? 0x80 : 0));
}

void PrintFontsBlock::ResetFonts() {
  LogFontRecord font;
  font.SetFace(kDefaultPrintFace);
  // Only the role records and their sizes are rewritten; the kind bytes from 496 on keep their
  // values.
  for (int role = 0; role < kPrintFontCount; ++role) {
    SetFont(role, font);
    SetPoints(role, kDefaultPrintPoints);
  }
}

PrintChoices LoadPrintChoices(const SettingsFile& settings, uint32_t printoutBit) {
  PrintChoices c;
  c.colourPrinting = (settings.ColourPrintouts() & printoutBit) != 0;
  c.severalFonts = (settings.SeveralFontsPrintouts() & printoutBit) != 0;
  c.printNotes = settings.Flag(opt::kTitlePrintNotes);
  c.printDateTime = settings.Flag(opt::kPrintDateTime);
  c.rightFooter = settings.RightFooter();
  return c;
}

void StorePrintMasks(SettingsFile& settings, uint32_t printoutBit, const PrintChoices& choices) {
  settings.SetColourPrintouts(
      WithBit(settings.ColourPrintouts(), printoutBit, choices.colourPrinting));
  settings.SetSeveralFontsPrintouts(
      WithBit(settings.SeveralFontsPrintouts(), printoutBit, choices.severalFonts));
}

void StorePrintChoices(SettingsFile& settings, uint32_t printoutBit, const PrintChoices& choices) {
  settings.SetFlag(opt::kTitlePrintNotes, choices.printNotes);
  settings.SetFlag(opt::kPrintDateTime, choices.printDateTime);
  settings.SetRightFooter(choices.rightFooter);
  StorePrintMasks(settings, printoutBit, choices);
}

std::string PrintTitleText(uint32_t titleId) {
  // E.g. id 0x00050003 gives message 3 followed by message 5; a zero half adds nothing.
  const int first = static_cast<int>(titleId & 0xFFFF);
  const int second = static_cast<int>(titleId >> 16);
  std::string title = first != 0 ? std::string(LoadMessage(first)) : std::string();
  if (second != 0) title += LoadMessage(second);
  return Cut(title, kPrintTitleMaxChars);
}

std::string DefaultsPrintTitle(std::string_view title) {
  return Cut(title, kDefaultsTitleChars);
}

DefaultPrinterName ParseDefaultPrinter(std::string_view value) {
  DefaultPrinterName name;
  const size_t comma = value.find(',');
  // With no comma, comma is npos and Cut keeps the whole value as the device.
  name.device = Cut(value, comma);
  if (comma == std::string_view::npos) return name;
  std::string_view rest = value.substr(comma + 1);
  // Each call skips leading commas and blanks, returns the field up to the next comma or blank,
  // and leaves rest at that separator; an exhausted rest yields empty strings.
  const auto next = [&rest]() {
    const size_t start = rest.find_first_not_of(", ");
    if (start == std::string_view::npos) {
      rest = {};
      return std::string();
    }
    rest.remove_prefix(start);
    const size_t end = rest.find_first_of(", ");
    std::string field = Cut(rest, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    return field;
  };
  // E.g. "P1,drv, LPT1:" gives device P1, driver drv and port LPT1:, the blank before the port
  // being skipped.
  name.driver = next();
  name.port = next();
  return name;
}

}  // namespace zekodis
