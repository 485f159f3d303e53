// The distribution window on the largest school (4092 subjects, 509 teachers, 40,000 entries,
// every department selected): opening it and showing the result of a command on one occurrence
// and of one on every selected department. The milliseconds each takes go to the log (the speed
// targets are ratios in bench/); what the window shows afterwards goes to screenshots.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <span>

#include "database/tod_reader.h"
#include "database/undo.h"
#include "distribution/win/distribution_view.h"
#include "gui/distribution_gui.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/largest_school.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

using win::DistributionView;

double NowMs() {
  LARGE_INTEGER now;
  LARGE_INTEGER frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Draws whatever the window and its children have left to draw.
void PaintNow(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

class DistributionLargestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestSettings(dir.path()));
    std::vector<uint8_t> bytes = LargestSchool(40000, 3000).Build();
    ASSERT_EQ(ReadTimetableBytes(bytes, "largest.tod", win::Document(), win::Ui(), {}), 1);
    win::Document().SetDepartmentSelection(~uint64_t{0});
    ASSERT_TRUE(win::Undo().Reserve(win::Ui(), win::Document()));
    win::Undo().ResetUndo(win::Document());
  }

  void TearDown() override {
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    win::Settings().Close(win::Ui());
  }

  // Opens the window from the frame, accepting the removed notes dialogs as they come; the
  // milliseconds from the last one accepted until the window is drawn.
  DistributionView* Open(HWND frame, double& ms) {
    double accepted = NowMs();
    std::function<void(HWND)> accept = [&](HWND box) {
      SendMessageA(box, WM_COMMAND, IDOK, 0);
      ++notesDialogs;
      accepted = NowMs();
      OnNextBox(accept);
    };
    OnNextBox(accept);
    SendMessageA(frame, WM_COMMAND, kCmdDistribution, 0);
    DistributionView* view = win::OpenDistributionViewObject();
    if (view != nullptr) PaintNow(view->Window());
    ms = NowMs() - accepted;
    OnNextBox(nullptr);
    Settle();
    return view;
  }

  // Runs the command, answering its question and accepting the removed notes dialog that may
  // follow; the milliseconds from the last answer until the window has drawn the result.
  static double Run(DistributionView& view, int command, int answer) {
    double answered = 0;
    std::function<void(HWND)> accept = [&](HWND box) {
      SendMessageA(box, WM_COMMAND, IDOK, 0);
      answered = NowMs();
      OnNextBox(accept);
    };
    OnNextBox([&](HWND box) {
      SendMessageA(box, WM_COMMAND, answer, 0);
      answered = NowMs();
      OnNextBox(accept);
    });
    SendMessageA(view.Window(), WM_COMMAND, static_cast<WPARAM>(command), 0);
    PaintNow(view.Window());
    double ms = NowMs() - answered;
    OnNextBox(nullptr);
    Settle();
    return ms;
  }

  static void ExpectListsFilled(DistributionView& view) {
    for (int p = 0; p < kPaneCount; ++p) {
      EXPECT_EQ(SendMessageA(view.pane(p).list, LB_GETCOUNT, 0, 0),
                static_cast<LRESULT>(view.ListOf(p).rows.size()))
          << "pane " << p;
    }
    EXPECT_EQ(SendMessageA(view.departmentList(), LB_GETCOUNT, 0, 0),
              static_cast<LRESULT>(view.model().DepartmentList().size() + 1));
  }

  TempDir dir;
  int notesDialogs = 0;
};

// Subject s of the school has format 2-2 (4 hours) when s is a multiple of 3, else 1-1-1.
int HoursOfSubject(int s) {
  return s % 3 == 0 ? 4 : 3;
}

TEST_F(DistributionLargestTest, OpensAndShowsCommandsOnEveryDepartment) {
  TestFrame frame(0, 0, 1280, 1000);
  double openMs = 0;
  DistributionView* view = Open(frame.hwnd(), openMs);
  ASSERT_NE(view, nullptr);
  std::printf("[ timing ] opening after the notes dialogs: %.0f ms\n", openMs);
  // Duplicated notes first, then the orphans.
  EXPECT_EQ(notesDialogs, 2);
  ASSERT_EQ(view->model().DepartmentList().size(), static_cast<size_t>(kLargestDepartments));
  ExpectListsFilled(*view);
  SaveScreenshot("distribution_largest_opened");

  // 2509 on the first cell of a teacher row halfway down the teachers pane: the teacher loses
  // that occurrence's hours.
  const DistributionList& teachers = view->ListOf(kPaneTeachers);
  int row = static_cast<int>(teachers.rows.size()) / 2;
  while (row < static_cast<int>(teachers.rows.size()) &&
         (teachers.rows[row].kind != RowKind::kTeacherRow || teachers.rows[row].cellCount == 0)) {
    ++row;
  }
  ASSERT_LT(row, static_cast<int>(teachers.rows.size()));
  int load = teachers.rows[row].load;
  int subject = teachers.CellsOf(teachers.rows[row])[0].index;
  PutPaneCursor(*view, kPaneTeachers, row, 0);
  double clearMs = Run(*view, kDvClearTeacher, IDYES);
  std::printf("[ timing ] 2509 on one occurrence, until drawn: %.0f ms\n", clearMs);
  ASSERT_EQ(win::OpenDistributionViewObject(), view);
  EXPECT_EQ(view->ListOf(kPaneTeachers).rows[row].load, load - HoursOfSubject(subject));
  ExpectListsFilled(*view);
  SaveScreenshot("distribution_largest_cleared_one");

  // 2510 answered No: every occurrence stays in its department without teacher.
  double clearAllMs = Run(*view, kDvClearTeachersDepartments, IDNO);
  std::printf("[ timing ] 2510 on every department, until drawn: %.0f ms\n", clearAllMs);
  for (const DistributionRow& r : view->ListOf(kPaneTeachers).rows) {
    if (r.kind == RowKind::kTeacherRow || r.kind == RowKind::kTeachersTotal) {
      EXPECT_EQ(r.load, 0) << r.teacher;
    }
  }
  ExpectListsFilled(*view);
  SaveScreenshot("distribution_largest_cleared_all");
}

}  // namespace
}  // namespace zekodis::gui
