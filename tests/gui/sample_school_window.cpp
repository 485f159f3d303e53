/*
 * Reads the sample school under a 1024 × 768 frame. Data windows are opened through the frame's
 * menu commands, as a user would open them. TearDown destroys the active child before the frame
 * and closes the settings last.
 */
#include "gui/sample_school_window.h"

#include "datawin/win/data_window.h"
#include "gui/program_run.h"
#include "shell/frame_commands.h"
#include "shell/platform.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::gui {

void SampleSchoolWindowTest::SetUp() {
  ASSERT_NO_FATAL_FAILURE(OpenSampleSchoolForGui(dir.path(), Narrow(dir.path() / "instituto")));
  frame.emplace(0, 0, 1024, 768);
}

void SampleSchoolWindowTest::TearDown() {
  if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
  frame.reset();
  win::Settings().Close(win::Ui());
}

win::DataWindow* SampleSchoolWindowTest::Open(int kind) {
  // Any kind other than kSubjects sends the teachers' command.
  SendMessageA(frame->hwnd(), WM_COMMAND, kind == kSubjects ? kCmdSubjects : kCmdTeachers, 0);
  // Open returns whatever window is active after the wait. If the wait ends without the asked
  // kind, that may be another kind or null.
  WaitUntil([kind] {
    return win::ActiveDataWindow() != nullptr && win::ActiveDataWindow()->kind() == kind;
  });
  Settle();
  return win::ActiveDataWindow();
}

void SampleSchoolWindowTest::Command(win::DataWindow& window, int id) {
  SendMessageA(window.Window(), WM_COMMAND, static_cast<WPARAM>(id), 0);
}

}  // namespace zekodis::gui
