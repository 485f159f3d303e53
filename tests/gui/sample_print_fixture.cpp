/*
 * Builds the state the printing tests share, in a fixed order. The settings are opened in the
 * temporary folder, and the settings and preview paths are pointed into it. The centre name is
 * written beside the settings file. The sample school is read, the undo store is reserved and then
 * reset, and only then is the frame created. TearDown destroys the preview and the active child
 * before dropping the frame, and it closes the settings last.
 */
#include "gui/sample_print_fixture.h"

#include <vector>

#include "database/tod_reader.h"
#include "database/undo.h"
#include "gui/distribution_gui.h"
#include "gui/program_run.h"
#include "shell/centre_name.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/sample_school_fixture.h"

namespace zekodis::gui {

void SamplePrintTest::SetUp() {
  pdfFolder = Env("ZEKODIS_PDF_DIR");
  // An empty value means the variable is unset. The assertion stops the setup here, since no
  // printed PDF could be looked for later.
  ASSERT_FALSE(pdfFolder.empty()) << "ZEKODIS_PDF_DIR: run under scripts/cups.sh";
  ASSERT_NO_FATAL_FAILURE(OpenTestSettings(dir.path()));
  win::Program().paths.settings = (dir.path() / "mensajer.inw").string();
  win::Program().paths.preview = (dir.path() / "zeko_pre.vpe").string();
  ASSERT_TRUE(
      WriteCentreName(win::Ui(), CentreNamePath(win::Program().paths.settings), kSampleCentreName));
  ASSERT_EQ(
      ReadTimetableBytes(SampleSchoolBytes(), "instituto.tod", win::Document(), win::Ui(), {}), 1);
  ASSERT_TRUE(win::Undo().Reserve(win::Ui(), win::Document()));
  // ResetUndo comes after Reserve, so the history starts empty once the school has been read.
  win::Undo().ResetUndo(win::Document());
  frame = std::make_unique<TestFrame>(0, 0, 1280, 1000);
}

void SamplePrintTest::TearDown() {
  if (win::App().preview != nullptr) DestroyWindow(win::App().preview);
  if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
  frame.reset();
  win::Settings().Close(win::Ui());
}

void SamplePrintTest::OpenDistributionWindow() {
  view = OpenDistributionFromFrame(frame->hwnd());
  ASSERT_NE(view, nullptr);
}

void SamplePrintTest::AddDepartment(int department) {
  HWND list = view->departmentList();
  const std::vector<DepartmentListItem>& items = view->model().DepartmentList();
  // Every item whose department matches gets a click, not only the first.
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].department != department) continue;
    RECT r;
    SendMessageA(list, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
    // The press lands 2 pixels inside the item's rectangle, so the list box takes it as a press on
    // that item.
    SendMessageA(list, WM_LBUTTONDOWN, 0, MAKELPARAM(r.left + 2, r.top + 2));
  }
  Settle();
}

}  // namespace zekodis::gui
