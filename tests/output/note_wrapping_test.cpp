// Notes cut into printed lines on a font of 10 pixels a character.
#include "output/note_wrapping.h"

#include <gtest/gtest.h>

#include "output/print_fakes.h"

namespace zekodis {
namespace {

TEST(WrapNoteText, LinesOfTheNoteAndCutsAtTheWidth) {
  testing::FakeMeasurer m;
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {"uno dos tres", 120, {"uno dos tres"}},
      {"uno dos tres", 80, {"uno dos", "tres"}},  // the blank after the cut goes
      {"uno dos tres", 50, {"uno", "dos", "tres"}},
      {"uno    dos", 50, {"uno  ", "dos"}},         // the blanks after the cut go
      {"uno\r\ndos", 200, {"uno", "dos"}},          // a line end starts a line
      {"uno\r\n  dos", 200, {"uno", "  dos"}},      // which keeps its own blanks
      {"uno\r\n\r\ndos", 200, {"uno", "", "dos"}},  // an empty line of the note
      {"a\n\nb", 100, {"a", "", "b"}},              // line feeds without carriage returns
      {"uno\r\n", 200, {"uno"}},                    // nothing after the last line end
      {"abcdefghij", 50, {"abcde", "fghij"}},       // a word longer than the line
      {"", 50, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapNoteText(c.text, m, kNormalFont, c.width), c.lines) << c.text << " / " << c.width;
  }
}

}  // namespace
}  // namespace zekodis
