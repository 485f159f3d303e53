#pragma once
// Notes printed under the rows of a listing, cut into the lines that fit the page.
#include <string>
#include <string_view>
#include <vector>

#include "output/measurer.h"

namespace zekodis {

// The printed lines of a note, each cut with FitText to width pixels in font: a line end of the
// note starts a new line; carriage returns and blanks at the start of a continuation line are
// skipped. An empty line of the note prints as an empty line.
std::vector<std::string> WrapNoteText(std::string_view text, const TextMeasurer& measurer,
                                      FontChoice font, int width);

}  // namespace zekodis
