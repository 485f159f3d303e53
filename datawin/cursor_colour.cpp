/*
 * Finds the background-table entry that colours the data window's cursor element and runs the
 * colour editor on it. DataCursorColourPlace takes the slot from the element's colouring mode and
 * the table from the colouring byte saved when the window opened. EditBackgroundColour then reads
 * the custom colours, shows the picker, writes changed custom colours back and stores the accepted
 * colour.
 */
#include "datawin/cursor_colour.h"

#include "datawin/element_colour.h"
#include "shell/settings_file.h"

namespace zekodis {
namespace {

// Keeps the low 24 bits of a colour value and drops the high byte, both from the stored entry and
// from the picker's result.
constexpr uint32_t kRgbBits = 0x00FFFFFF;

}  // namespace

std::optional<ColourPlace> DataCursorColourPlace(const TimetableDocument& doc, int kind, int record,
                                                 uint8_t colouring, uint8_t colouringAtOpening) {
  const int slot = ElementColourSlot(doc, kind, record, ColouringModeOf(colouring));
  if (slot < 0) return std::nullopt;
  return ColourPlace{CursorColourTable(colouringAtOpening), slot};
}

bool EditBackgroundColour(SettingsFile& settings, Prompter& ui, ColourPlace place,
                          uint32_t shownForDefault, ColourPicker& picker) {
  if (place.table < 0 || place.table >= kColourTables || place.slot < 0 ||
      place.slot >= kColourSlots) {
    return false;
  }
  CustomColours custom{};
  // A failed read of the custom colours ends the edit before the dialog is shown.
  if (!settings.ReadCustomColours(ui, custom)) return false;
  const CustomColours customBefore = custom;
  const uint32_t stored = settings.BackgroundColour(place.table, place.slot);
  // A stored default marker is not a colour to start from, so the picker opens on shownForDefault
  // instead.
  const uint32_t initial = IsDefaultColour(stored) ? shownForDefault : stored & kRgbBits;
  std::optional<uint32_t> chosen = picker.Pick(initial & kRgbBits, custom);
  if (!chosen) return false;
  // A failed write of the custom colours is reported by the settings file; the colour stays.
  if (custom != customBefore) settings.WriteCustomColours(ui, custom);
  const uint32_t colour = *chosen & kRgbBits;
  // The unmasked stored value is compared, so picking the same colour writes nothing and returns
  // false, although changed custom colours have already been saved.
  if (colour == stored) return false;
  settings.SetBackgroundColour(place.table, place.slot, colour);
  return true;
}

}  // namespace zekodis
