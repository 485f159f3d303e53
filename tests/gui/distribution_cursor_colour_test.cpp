// "Editar color cursor..." (1732) in the distribution window on the sample school with Classics
// (department 12) selected: a cell's subject in its department's colour of the window's table,
// then a teacher row with "Color profesores de datos" in the teachers' data colour.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "database/tod_reader.h"
#include "distribution/view_commands.h"
#include "distribution/win/distribution_view.h"
#include "gui/distribution_gui.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/resource_ids.h"
#include "shell/frame_commands.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

using win::DistributionView;

constexpr int kClassics = 12;

// The next colour dialog takes red, green and blue and is closed with "Aceptar".
void AnswerColour(int red, int green, int blue) {
  OnNextBox([=](HWND box) {
    SetDlgItemInt(box, 706, static_cast<UINT>(red), FALSE);
    SetDlgItemInt(box, 707, static_cast<UINT>(green), FALSE);
    SetDlgItemInt(box, 708, static_cast<UINT>(blue), FALSE);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
}

class DistributionCursorColourTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenSampleSchoolForGui(dir.path()));
    frame = std::make_unique<TestFrame>(0, 0, 1280, 1000);
    view = OpenDistributionFromFrame(frame->hwnd());
    ASSERT_NE(view, nullptr);
    // Classics alone, as a selection change of the list tells the window.
    HWND departments = view->departmentList();
    const auto& items = view->model().DepartmentList();
    for (size_t i = 0; i < items.size(); ++i) {
      SendMessageA(departments, LB_SETSEL, items[i].department == kClassics,
                   static_cast<LPARAM>(i));
    }
    SendMessageA(view->Window(), WM_COMMAND, MAKEWPARAM(IDC_DV_DEPARTMENTS, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(departments));
  }
  void TearDown() override {
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    frame.reset();
    win::Settings().Close(win::Ui());
  }
  void PutCursor(int pane, int row, int column) { PutPaneCursor(*view, pane, row, column); }
  void Command(int id) { SendMessageA(view->Window(), WM_COMMAND, static_cast<WPARAM>(id), 0); }

  TempDir dir;
  std::unique_ptr<TestFrame> frame;
  DistributionView* view = nullptr;
};

TEST_F(DistributionCursorColourTest, TheCursorElementsEntryInTheTableThatColoursIt) {
  // The first cell of Classics' subjects whose subject belongs to Classics: entry 8 + 12.
  const DistributionList& subjects = view->ListOf(kPaneSubjects);
  int row = -1;
  for (size_t r = 0; r < subjects.rows.size() && row < 0; ++r) {
    auto cells = subjects.CellsOf(subjects.rows[r]);
    if (subjects.rows[r].kind == RowKind::kLevelRow && !cells.empty() &&
        win::Document().SubjectAt(cells[0].index).Department() == kClassics) {
      row = static_cast<int>(r);
    }
  }
  ASSERT_GE(row, 0);
  PutCursor(kPaneSubjects, row, 0);
  const int table = view->options().backgroundTable;
  ASSERT_NE(table, 3);  // table 3 is the teachers' data colour below
  const uint32_t otherTable = win::Settings().BackgroundColour((table + 1) % 4, 20);
  AnswerColour(40, 50, 60);
  Command(kDvCursorColour);
  EXPECT_EQ(win::Settings().BackgroundColour(table, 20), static_cast<uint32_t>(RGB(40, 50, 60)));
  EXPECT_EQ(win::Settings().BackgroundColour((table + 1) % 4, 20), otherTable);

  // A teacher row without a cell, in the teachers' data colour: by level (mode 1) in table 3.
  int teacherRow = -1;
  const DistributionList& teachers = view->ListOf(kPaneTeachers);
  for (size_t r = 0; r < teachers.rows.size() && teacherRow < 0; ++r) {
    if (teachers.rows[r].kind == RowKind::kTeacherRow) teacherRow = static_cast<int>(r);
  }
  ASSERT_GE(teacherRow, 0);
  const int teacher = teachers.rows[teacherRow].teacher;
  ASSERT_EQ(win::Document().TeacherAt(teacher).Level(), kClassics);
  win::Settings().SetListColouring(kTeachers, 0x0D);
  Command(kDvTeachersDataColour);
  ASSERT_TRUE(view->options().teachersInDataColour);
  PutCursor(kPaneTeachers, teacherRow, -1);
  AnswerColour(1, 2, 3);
  Command(kDvCursorColour);
  EXPECT_EQ(win::Settings().BackgroundColour(3, 20), static_cast<uint32_t>(RGB(1, 2, 3)));
  EXPECT_EQ(win::Settings().BackgroundColour(table, 20), static_cast<uint32_t>(RGB(40, 50, 60)));
}

}  // namespace
}  // namespace zekodis::gui
