/*
 * Builds the same start as the printing fixture, but as a free function for tests that have no
 * fixture. The settings go in the given folder, the sample school is read with an emptied undo
 * history, and a 1280 × 1000 frame is created. The distribution command is then sent to the frame,
 * and the window is fetched through OpenDistributionViewObject once it appears.
 */
#include "gui/sample_print_setup.h"

#include <gtest/gtest.h>

#include "database/tod_reader.h"
#include "database/undo.h"
#include "gui/program_run.h"
#include "shell/centre_name.h"
#include "shell/frame_commands.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/sample_school_fixture.h"

namespace zekodis::gui {

namespace {

// Open returns void so that its ASSERT_* macros can stop it. OpenSampleForPrinting then reports a
// missing window with EXPECT_NE and returns nullptr.
void Open(const std::filesystem::path& folder, std::unique_ptr<TestFrame>& frame) {
  ASSERT_NO_FATAL_FAILURE(OpenTestSettings(folder));
  win::Program().paths.settings = (folder / "mensajer.inw").string();
  win::Program().paths.preview = (folder / "zeko_pre.vpe").string();
  ASSERT_TRUE(WriteCentreName(win::Ui(), CentreNamePath(win::Program().paths.settings),
                              "IES Valle del Tajo"));
  ASSERT_EQ(
      ReadTimetableBytes(SampleSchoolBytes(), "instituto.tod", win::Document(), win::Ui(), {}), 1);
  ASSERT_TRUE(win::Undo().Reserve(win::Ui(), win::Document()));
  win::Undo().ResetUndo(win::Document());
  frame = std::make_unique<TestFrame>(0, 0, 1280, 1000);
  // The handler is set before the command, so it is waiting when the box about orphan notes opens.
  OnNextBox([](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); });  // orphan notes
  SendMessageA(frame->hwnd(), WM_COMMAND, kCmdDistribution, 0);
  // The wait is up to 5000 ms, after which Settle lets the new window finish drawing.
  WaitUntil([] { return win::OpenDistributionViewObject() != nullptr; }, 5000);
  Settle();
}

}  // namespace

win::DistributionView* OpenSampleForPrinting(const std::filesystem::path& folder,
                                             std::unique_ptr<TestFrame>& frame) {
  Open(folder, frame);
  win::DistributionView* view = win::OpenDistributionViewObject();
  EXPECT_NE(view, nullptr);
  return view;
}

}  // namespace zekodis::gui
