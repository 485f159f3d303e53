#pragma once
// The sample school read into the program under a frame window, with a settings file of its own
// in a temporary folder (the school's file name points there), for the data windows' tests.
#include <gtest/gtest.h>

#include <optional>

#include "gui/gui_support.h"
#include "support/temp_dir.h"

namespace zekodis::win {
class DataWindow;
}  // namespace zekodis::win

namespace zekodis::gui {

class SampleSchoolWindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Opens the data window of kind from the frame's menu command; null when it did not open.
  win::DataWindow* Open(int kind);
  static void Command(win::DataWindow& window, int id);

  TempDir dir;
  std::optional<TestFrame> frame;
};

}  // namespace zekodis::gui
