/*
 * Builds the save prompt from message 12, filling its first two 'x' marks with "Sí" or "No" for
 * the data and environment bits.
 */
#include "database/modified_flags.h"

#include "shell/messages.h"

namespace zekodis {

std::string ModifiedFlags::SavePromptText() const {
  std::string text(LoadMessage(msg::kModifiedDataEnvironment));
  const bool bits[2] = {(word_ & kData) != 0, (word_ & kEnvironment) != 0};
  size_t from = 0;
  for (bool set : bits) {
    size_t x = text.find('x', from);
    if (x == std::string::npos) break;
    const char* answer = set ? "S\xED" : "No";
    text.replace(x, 1, answer);
    // The answer is two characters in place of one, so the search resumes just past it; missing
    // marks leave the text as it is.
    from = x + 2;
  }
  return text;
}

}  // namespace zekodis
