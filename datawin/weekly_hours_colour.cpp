/*
 * Chooses the colours of the weekly-hours box: any non-zero hours take the table's non-default
 * pair, and each entry marked as default falls back to the window's own colour.
 */
#include "datawin/weekly_hours_colour.h"

#include "datawin/field_commit.h"
#include "shell/settings_layout.h"

namespace zekodis {

BoxColours WeeklyHoursBoxColours(std::string_view boxText, const PrintColourTable& table,
                                 const BoxColours& window) {
  if (WeeklyHoursOfText(boxText) == 0) return window;
  // The table holds text and background colours in pairs, so pair n sits at entries 2n and 2n+1.
  const uint32_t text = table[2 * kColourNonDefault];
  const uint32_t background = table[2 * kColourNonDefault + 1];
  return {IsDefaultColour(text) ? window.text : text,
          IsDefaultColour(background) ? window.background : background};
}

}  // namespace zekodis
