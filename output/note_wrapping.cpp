#include "output/note_wrapping.h"

#include <algorithm>

#include "output/text_fitting.h"

namespace zekodis {

std::vector<std::string> WrapNoteText(std::string_view text, const TextMeasurer& measurer,
                                      FontChoice font, int width) {
  std::vector<std::string> lines;
  std::string_view rest = text;
  while (!rest.empty()) {
    size_t n = 0;
    if (rest.front() != '\r' && rest.front() != '\n') {
      n = static_cast<size_t>(std::max(1, FitText(rest, measurer, font, width)));
      n = std::min(n, rest.size());
    }
    lines.emplace_back(rest.substr(0, n));
    rest.remove_prefix(n);
    // Blanks and carriage returns after the cut go; a line feed among them starts a new line of
    // the note, which keeps its own leading blanks.
    size_t skip = 0;
    while (skip < rest.size() && (rest[skip] == ' ' || rest[skip] == '\r')) ++skip;
    if (skip < rest.size() && rest[skip] == '\n') ++skip;
    rest.remove_prefix(skip);
  }
  return lines;
}

}  // namespace zekodis
