// "Tipo de letra datos..." in-process: an accepted font normalises the stored cell sizes again
// against its character and marks the environment modified.
#include <gtest/gtest.h>

#include "database/byte_order.h"
#include "gui/gui_support.h"
#include "shell/frame_commands.h"
#include "shell/win/program_state.h"
#include "shell/win/shared_gdi.h"

namespace zekodis::gui {
namespace {

TEST(DataFontGuiTest, AcceptedFontNormalisesTheStoredCellSizesAgain) {
  if (win::Program().gdi.dataFont == nullptr) win::CreateSharedFonts();
  TestFrame frame;
  TimetableDocument& doc = win::Document();
  PutWord(doc.cellSizes.data(), 1);
  doc.modified.set_word(0);
  int helpWhileShown = 0;
  OnNextBox([&](HWND box) {
    helpWhileShown = win::Program().helpContext;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  SendMessageA(frame.hwnd(), WM_COMMAND, kCmdDataFont, 0);
  EXPECT_EQ(helpWhileShown, kCmdDataFont);
  SIZE character = win::Program().gdi.dataChar;
  ASSERT_GT(character.cx, 0);
  EXPECT_EQ(GetWord(doc.cellSizes.data()), 11 * character.cx);
  EXPECT_NE(doc.modified.word() & ModifiedFlags::kEnvironment, 0u);
}

}  // namespace
}  // namespace zekodis::gui
