#pragma once
// "Editar color cursor..." (1732, Alt+F12) of the data windows and the distribution window: the
// colour editor on the background-table entry that colours the element under the cursor.
#include <array>
#include <cstdint>
#include <optional>

#include "shell/settings_layout.h"

namespace zekodis {

class Prompter;
class SettingsFile;
class TimetableDocument;

// An entry of the four 64-colour background tables.
struct ColourPlace {
  int table = 0;
  int slot = 0;
  bool operator==(const ColourPlace&) const = default;
};

// The data window's entry: the slot its colouring gives the record (ElementColourSlot with the
// mode of colouring), in the table named by bits 4-6 of the colouring byte as it stood when the
// window opened (CursorColourTable). None when the record has no slot.
std::optional<ColourPlace> DataCursorColourPlace(const TimetableDocument& doc, int kind, int record,
                                                 uint8_t colouring, uint8_t colouringAtOpening);

using CustomColours = std::array<uint32_t, kCustomColourCount>;

// The standard colour dialog, full, starting from a colour, with the sixteen custom colours
// (which the user may change): the colour chosen, or nullopt on "Cancelar".
class ColourPicker {
 public:
  virtual ~ColourPicker() = default;
  virtual std::optional<uint32_t> Pick(uint32_t initial, CustomColours& custom) = 0;
};

// The colour editor on one entry: the dialog starts from the entry's colour, or from
// shownForDefault when the entry holds the Windows-default marker, with the custom colours of
// the settings file. An accepted colour replaces the entry (and the marker) in the settings'
// background tables, and changed custom colours are written back at once. True when the entry
// changed (the caller repaints).
bool EditBackgroundColour(SettingsFile& settings, Prompter& ui, ColourPlace place,
                          uint32_t shownForDefault, ColourPicker& picker);

}  // namespace zekodis
