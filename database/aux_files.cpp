/*
 * Reads and writes the program's auxiliary colour-table, palette and print-font files through
 * caller-supplied byte buffers. Each reader returns 1 on success, or 0 after showing an error box
 * through the Prompter. The fixed-size colour and font files are checked for exact length before
 * being copied. The palette is a text file of RGB lines that ReadPaletteFile parses into table
 * entries, and FormatPalette writes back in the same form.
 */
#include "database/aux_files.h"

#include <algorithm>
#include <cstring>

#include "database/byte_order.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// Only the dwords 64 to 143 (80 entries) are checked to fit in 24 bits; the rest are copied
// unchecked.
constexpr int kCheckedColoursFirst = 64;
constexpr int kCheckedColoursLast = 143;

// Returns 0 so that callers can return the error result in one statement.
int WrongLength(Prompter& ui, const std::string& name) {
  ui.ShowErrorWithText(msg::kWrongFileLength, name, '\n');
  return 0;
}

int DataError(Prompter& ui) {
  ui.ShowError(msg::kDataError);
  return 0;
}

bool IsDigit(uint8_t c) {
  return c >= '0' && c <= '9';
}

}  // namespace

int ReadColourTablesFile(std::span<const uint8_t> bytes, const std::string& name,
                         std::span<uint8_t> tables, Prompter& ui) {
  if (bytes.size() != kColourTablesFileSize) return WrongLength(ui, name);
  for (int i = kCheckedColoursFirst; i <= kCheckedColoursLast; ++i) {
    if (GetDword(bytes.data() + 4 * i) > 0xFFFFFF) return DataError(ui);
  }
  // The copy is limited to the smaller of the two sizes.
  std::memcpy(tables.data(), bytes.data(), std::min(tables.size(), bytes.size()));
  return 1;
}

int ReadPaletteFile(std::span<const uint8_t> bytes, std::span<uint8_t> tables, Prompter& ui) {
  // The file must start with the fixed head, followed directly by a digit.
  if (bytes.size() < kPaletteMinimumSize ||
      std::memcmp(bytes.data(), kPaletteHead.data(), kPaletteHead.size()) != 0 ||
      !IsDigit(bytes[kPaletteHead.size()])) {
    return DataError(ui);
  }
  size_t at = kPaletteHead.size();
  // The next number, or -1 at the end of the file.
  auto next = [&bytes, &at]() -> long {
    while (at < bytes.size() && !IsDigit(bytes[at])) ++at;
    if (at >= bytes.size()) return -1;
    long value = 0;
    while (at < bytes.size() && IsDigit(bytes[at])) {
      // The value is clamped at 1 << 20 so a long run of digits cannot overflow. Any clamped value
      // is at least 256, so the colour check rejects it.
      value = std::min(value * 10 + (bytes[at] - '0'), 1L << 20);
      ++at;
    }
    return value;
  };
  // The first number is skipped as the count and is never compared with kPaletteColours.
  next();  // the count
  for (int i = 0; i < kPaletteColours; ++i) {
    long rgb[3];
    for (long& c : rgb) {
      c = next();
      // A file that ends early keeps the entries already stored and still returns 1.
      if (c < 0) return 1;
      if (c >= 256) return DataError(ui);
    }
    size_t entry = 4 * static_cast<size_t>(kPaletteFirstEntry + i);
    // Entries past the end of the buffer are still read and range-checked but not stored.
    if (entry + 4 <= tables.size()) {
      // For example, the line "255 128 0" is stored as 0x0080FF.
      PutDword(tables.data() + entry,
               static_cast<uint32_t>(rgb[0] + rgb[1] * 256 + rgb[2] * 65536));
    }
  }
  return 1;
}

std::vector<uint8_t> FormatPalette(std::span<const uint8_t> tables) {
  std::string text(kPaletteHead);
  // The count is always written as 256, and lines end in CRLF. Entries past the buffer are written
  // as "0 0 0".
  text += "256\r\n";
  for (int i = 0; i < kPaletteColours; ++i) {
    size_t entry = 4 * static_cast<size_t>(kPaletteFirstEntry + i);
    uint32_t colour = entry + 4 <= tables.size() ? GetDword(tables.data() + entry) : 0;
    text += std::to_string(colour & 0xFF) + " " + std::to_string((colour >> 8) & 0xFF) + " " +
            std::to_string((colour >> 16) & 0xFF) + "\r\n";
  }
  return {text.begin(), text.end()};
}

int ReadPrintFontsFile(std::span<const uint8_t> bytes, const std::string& name,
                       std::span<uint8_t> fonts, Prompter& ui) {
  if (bytes.size() != kPrintFontsFileSize) return WrongLength(ui, name);
  std::memcpy(fonts.data(), bytes.data(), std::min(fonts.size(), bytes.size()));
  return 1;
}

}  // namespace zekodis
