// The small side files on arbitrary bytes: colour tables (.cod), palettes (.pal), print fonts
// (.fue) and the centre-name file. Each reader takes the same input; a reader must stay inside the
// bytes, never write past the tables it fills, and a palette the program writes must read back
// to the same colours.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "database/aux_files.h"
#include "fuzz/fuzz_support.h"
#include "shell/centre_name.h"
#include "shell/settings_font.h"
#include "shell/settings_layout.h"

namespace zekodis {
namespace {

using fuzz::Touch;

// A canary beyond the end of each table catches a reader that writes too far.
constexpr size_t kCanary = 16;
constexpr uint8_t kCanaryByte = 0xA5;

void Require(bool condition) {
  if (!condition) std::abort();
}

bool CanaryIntact(const std::vector<uint8_t>& buffer, size_t used) {
  return std::all_of(buffer.begin() + used, buffer.end(),
                     [](uint8_t b) { return b == kCanaryByte; });
}

void ColourTables(std::span<const uint8_t> bytes) {
  fuzz::QuietPrompter ui;
  std::vector<uint8_t> tables(kColourAreaSize + kCanary, kCanaryByte);
  std::span<uint8_t> area(tables.data(), kColourAreaSize);
  if (ReadColourTablesFile(bytes, "fuzz.cod", area, ui) == 1) {
    Require(std::equal(area.begin(), area.end(), bytes.begin(), bytes.end()));
  }
  Require(CanaryIntact(tables, kColourAreaSize));
}

void Palette(std::span<const uint8_t> bytes) {
  fuzz::QuietPrompter ui;
  std::vector<uint8_t> tables(kColourAreaSize + kCanary, kCanaryByte);
  std::span<uint8_t> area(tables.data(), kColourAreaSize);
  std::fill(area.begin(), area.end(), 0);
  if (ReadPaletteFile(bytes, area, ui) == 1) {
    std::vector<uint8_t> written = FormatPalette(area);
    std::vector<uint8_t> again(kColourAreaSize, 0);
    Require(ReadPaletteFile(written, again, ui) == 1);
    Require(std::equal(area.begin(), area.end(), again.begin(), again.end()));
  }
  Require(CanaryIntact(tables, kColourAreaSize));
}

void PrintFonts(std::span<const uint8_t> bytes) {
  fuzz::QuietPrompter ui;
  std::vector<uint8_t> fonts(kPrintFontsFileSize + kCanary, kCanaryByte);
  std::span<uint8_t> block(fonts.data(), kPrintFontsFileSize);
  if (ReadPrintFontsFile(bytes, "fuzz.fue", block, ui) == 1) {
    for (size_t at = 0; at + kLogFontSize <= block.size(); at += kLogFontSize) {
      Touch(DecodeLogFont(block.subspan(at, kLogFontSize)).Face().size());
    }
  }
  Require(CanaryIntact(fonts, kPrintFontsFileSize));
}

void CentreName(std::span<const uint8_t> bytes) {
  std::string name = ReadCentreName(fuzz::WritePrivateFile(kCentreNameFileName, bytes));
  Require(name.size() <= kCentreNameMaxChars);
  Require(name.find_first_of(std::string_view("\0\r\n", 3)) == std::string::npos);
  for (const std::string& line : CentreNameLines(name)) Touch(line.size());
  Touch(MainFrameTitle(name).size());
}

}  // namespace
}  // namespace zekodis

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zekodis;
  std::span<const uint8_t> bytes(data, size);
  ColourTables(bytes);
  Palette(bytes);
  PrintFonts(bytes);
  CentreName(bytes);
  return 0;
}
