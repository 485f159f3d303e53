#pragma once
// Element colouring of the data windows. The colouring byte (settings file): bits 0-1 mode,
// bits 2-3 background table of the element colours, bits 4-6 the table that "Editar color
// cursor..." edits. A slot indexes one of the four 64-colour tables.
#include <cstdint>

namespace zekodis {

class TimetableDocument;

enum ColouringMode : int {
  kColourNone = 0,          // "1. Tabla de Colores"
  kColourByLevel = 1,       // "2. Por niveles"
  kColourFirstKey = 2,      // "3. Primer campo ordenación"
  kColourFirstTwoKeys = 3,  // "4. 1º y 2º campos ordenación"
};

inline constexpr int kColourTables = 4;
inline constexpr int kColourSlots = 64;

int ColouringModeOf(uint8_t colouring);
// The background table of the element colours (bits 2-3).
int ElementColourTable(uint8_t colouring);
// The table command 1732 edits (bits 4-6 as they stood when the window opened; above 3 -> 0).
int CursorColourTable(uint8_t colouringAtOpening);
// Replaces bits 0-3 with the result of dialog ElijaColorDatos; bits 4-7 kept.
uint8_t WithModeAndTable(uint8_t colouring, int mode, int table);

// The colour slot of a record for a colouring mode, or -1 for none: mode 1 by level (62 -> 2,
// 63 -> 7, else 8 + level mod 56); modes 2-3 8 + the stored colour group, none while the order
// is cancelled.
int ElementColourSlot(const TimetableDocument& doc, int kind, int record, int mode);

}  // namespace zekodis
