#pragma once
// The colours of the teachers' weekly-hours box in the field panel: hours set stand out in the
// colours the colour table keeps for values that differ from the default.
#include <cstdint>
#include <string_view>

#include "output/page_layout.h"

namespace zekodis {

struct BoxColours {
  uint32_t text = 0;  // Windows colours, red in the low byte
  uint32_t background = 0;
  bool operator==(const BoxColours&) const = default;
};

// A box whose text stores a number of hours other than 0 takes colour pair 4 ("Valores no por
// defecto:") of the current colour table: entry 8 the text, entry 9 the background, an entry
// marked as the default showing the window's own colour. A box of 0 hours (or no digits) takes
// the window colours.
BoxColours WeeklyHoursBoxColours(std::string_view boxText, const PrintColourTable& table,
                                 const BoxColours& window);

}  // namespace zekodis
