#pragma once
// The small auxiliary files: colour tables (*.cod), palettes (*.pal) and print fonts (*.fue).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/prompter.h"

namespace zekodis {

inline constexpr size_t kColourTablesFileSize = 1344;
inline constexpr size_t kPrintFontsFileSize = 496;
inline constexpr int kPaletteColours = 256;
inline constexpr int kPaletteFirstEntry = 80;  // of the colour tables, one dword per colour
inline constexpr std::string_view kPaletteHead = "JASC-PAL\r\n0100\r\n";
inline constexpr size_t kPaletteMinimumSize = 31;

// Each reader returns 1 when tables or fonts took the file, 0 after the message that says why
// (160 with the name for a wrong length, 164 for bad contents).

// Exactly 1344 bytes; the 80 dwords 64 to 143 must each be a colour (at most 0xFFFFFF).
int ReadColourTablesFile(std::span<const uint8_t> bytes, const std::string& name,
                         std::span<uint8_t> tables, Prompter& ui);

// A JASC-PAL text palette of 256 colours into entries 80 to 335 of the colour tables. A file that
// ends early keeps the colours read so far and leaves the rest unchanged.
int ReadPaletteFile(std::span<const uint8_t> bytes, std::span<uint8_t> tables, Prompter& ui);
std::vector<uint8_t> FormatPalette(std::span<const uint8_t> tables);

// Exactly 496 bytes: the first 496 bytes of the print-fonts block.
int ReadPrintFontsFile(std::span<const uint8_t> bytes, const std::string& name,
                       std::span<uint8_t> fonts, Prompter& ui);

}  // namespace zekodis
