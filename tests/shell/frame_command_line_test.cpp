/*
 * Checks how a file name is taken from a command line and when the ".tod" extension is added or
 * replaced.
 */
#include "shell/frame_command_line.h"

#include <gtest/gtest.h>

namespace zekodis {
namespace {

TEST(FrameCommandLineTest, FileNameRules) {
  struct Case {
    const char* line;
    const char* name;
  };
  // Surrounding spaces are trimmed. A quoted name runs to its closing quote, with anything after
  // it ignored, or to the end when the quote is unclosed. ".tod", ".to5" and ".to7" are kept in
  // any letter case, while a missing or other extension becomes ".tod". A dot inside a directory
  // name is not an extension.
  for (const Case& c : {
           Case{"", ""},
           Case{"   ", ""},
           Case{"C:\\datos\\centro.tod", "C:\\datos\\centro.tod"},
           Case{"C:\\datos\\centro   ", "C:\\datos\\centro.tod"},
           Case{"\"C:\\Mis datos\\centro 2024.tod\"", "C:\\Mis datos\\centro 2024.tod"},
           Case{"\"C:\\Mis datos\\centro 2024\" /x", "C:\\Mis datos\\centro 2024.tod"},
           Case{"\"C:\\sin cierre\\a b", "C:\\sin cierre\\a b.tod"},
           Case{"\"\"", ""},
           Case{"C:\\viejo\\centro.TO5", "C:\\viejo\\centro.TO5"},
           Case{"C:\\viejo\\centro.to7", "C:\\viejo\\centro.to7"},
           Case{"C:\\otro\\centro.txt", "C:\\otro\\centro.tod"},
           Case{"C:\\otro\\centro.to", "C:\\otro\\centro.tod"},
           Case{"C:\\curso.2024\\centro", "C:\\curso.2024\\centro.tod"},
       }) {
    EXPECT_EQ(CommandLineFileName(c.line), c.name) << c.line;
  }
}

// Unlike the command line, recent-file entries get ".tod" even when they end in ".to5".
TEST(FrameCommandLineTest, RecentEntriesAlwaysTakeTod) {
  EXPECT_EQ(WithTodExtension("C:\\a\\centro"), "C:\\a\\centro.tod");
  EXPECT_EQ(WithTodExtension("C:\\a\\centro.to5"), "C:\\a\\centro.tod");
  EXPECT_EQ(WithTodExtension("C:\\a.b\\centro"), "C:\\a.b\\centro.tod");
}

}  // namespace
}  // namespace zekodis
