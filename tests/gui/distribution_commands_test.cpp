// The commands that change the distribution, run in the window on the sample school with only
// Classics selected: the question answered from the script, the teacher chosen with the keys in
// the element chooser, the department's figures after the command, and the undo command bringing
// them back.
//
// Classics by hand: 47 hours, 38 teachers' hours, surplus 9; its subjects total 47 hours of which
// 12 have no teacher. 1st Bachillerato (subjects row 5) has LATB1 twice (both taught) and GRIB1
// twice (one without teacher), 16 hours of which 4 unassigned: every one of those subjects is 4
// hours a week. Its teachers are RAUMU (20 hours, teaching 20) and ROSIG (18, teaching 15).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/tod_reader.h"
#include "database/undo.h"
#include "distribution/row_text.h"
#include "distribution/win/distribution_view.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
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
constexpr int kBachillerato1 = 5;  // the subjects pane's row of 1st Bachillerato
constexpr int kSubjectsTotal = 7;  // ... and its total row
constexpr int kTeachersTotal = 3;  // the teachers pane's total row
constexpr int kRaumu = 1;          // RAUMU's row of the teachers pane

// What the window shows of Classics: the department list's hours and surplus, the subjects
// pane's 1st Bachillerato and total rows, and the teachers pane's total row (hours, load).
struct Figures {
  std::string hours, surplus;
  std::string levelHours, levelUnassigned;
  std::string totalHours, totalUnassigned;
  std::string teachersHours, teachersLoad;
  friend bool operator==(const Figures&, const Figures&) = default;
};

std::ostream& operator<<(std::ostream& out, const Figures& f) {
  return out << "department " << f.hours << "/" << f.surplus << " level " << f.levelHours << "/"
             << f.levelUnassigned << " total " << f.totalHours << "/" << f.totalUnassigned
             << " teachers " << f.teachersHours << "/" << f.teachersLoad;
}

const Figures kBefore{"47", "9", "16", "4", "47", "12", "38", "35"};

class DistributionCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestSettings(dir.path()));
    ASSERT_NO_FATAL_FAILURE(ReadSchool());
    frame = std::make_unique<TestFrame>(0, 0, 1280, 1000);
  }

  // The sample school as the program opens it, with no snapshot yet.
  static void ReadSchool() {
    ASSERT_EQ(
        ReadTimetableBytes(SampleSchoolBytes(), "instituto.tod", win::Document(), win::Ui(), {}),
        1);
    ASSERT_TRUE(win::Undo().Reserve(win::Ui(), win::Document()));
    win::Undo().ResetUndo(win::Document());
  }

  void TearDown() override {
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    win::Program().highlightDepartment = -1;
    frame.reset();
    win::Settings().Close(win::Ui());
  }

  // Opens the window from the frame (the sample's orphan notes shown first) with only Classics
  // selected.
  DistributionView* Open() {
    OnNextBox([](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); });
    SendMessageA(frame->hwnd(), WM_COMMAND, kCmdDistribution, 0);
    WaitUntil([] { return win::OpenDistributionViewObject() != nullptr; }, 5000);
    Settle();
    DistributionView* view = win::OpenDistributionViewObject();
    if (view != nullptr) SelectClassics(*view);
    return view;
  }

  static void SelectClassics(DistributionView& view) {
    HWND departments = view.departmentList();
    const std::vector<DepartmentListItem>& items = view.model().DepartmentList();
    for (size_t i = 0; i < items.size(); ++i) {
      int item = static_cast<int>(i);
      if ((SendMessageA(departments, LB_GETSEL, item, 0) > 0) == (items[i].department == kClassics))
        continue;
      RECT r;
      SendMessageA(departments, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&r));
      SendMessageA(departments, WM_LBUTTONDOWN, 0, MAKELPARAM(r.left + 2, r.top + 2));
    }
  }

  static Figures FiguresOf(DistributionView& view) {
    Figures f;
    const std::vector<DepartmentListItem>& items = view.model().DepartmentList();
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].department != kClassics) continue;
      DistributionView::ItemTexts texts = view.DepartmentItemTexts(i);
      f.hours = texts.first;
      f.surplus = texts.second;
    }
    auto row = [&view](int pane, int r, std::string& first, std::string& second) {
      const DistributionList& list = view.ListOf(pane);
      if (r >= static_cast<int>(list.rows.size())) return;
      DistributionView::ItemTexts texts = view.RowTexts(pane, list.rows[r]);
      first = texts.first;
      second = texts.second;
    };
    row(kPaneSubjects, kBachillerato1, f.levelHours, f.levelUnassigned);
    row(kPaneSubjects, kSubjectsTotal, f.totalHours, f.totalUnassigned);
    row(kPaneTeachers, kTeachersTotal, f.teachersHours, f.teachersLoad);
    return f;
  }

  // The cursor of the pane on that row and column, the pane focused, as the user's clicks leave
  // them (the list notifies the window of its selection).
  static void PutCursor(DistributionView& view, int pane, int row, int column) {
    HWND list = view.pane(pane).list;
    SetFocus(list);
    SendMessageA(list, LB_SETCURSEL, row, 0);
    SendMessageA(view.Window(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    view.pane(pane).scroll.cursorColumn = column;
  }

  // The subject of a cell of the subjects pane.
  static int SubjectAt(DistributionView& view, int row, int column) {
    const DistributionList& list = view.ListOf(kPaneSubjects);
    return list.CellsOf(list.rows[row])[column].index;
  }

  // Sends the command and lets the window and the boxes it opens run.
  static void Run(DistributionView& view, int command) {
    SendMessageA(view.Window(), WM_COMMAND, static_cast<WPARAM>(command), 0);
    Settle();
  }

  // The column of the subject's cell in a teacher row of the teachers pane; -1 when none.
  static int ColumnOf(DistributionView& view, int row, int subject) {
    const DistributionList& list = view.ListOf(kPaneTeachers);
    std::span<const DistributionCell> cells = list.CellsOf(list.rows[row]);
    for (size_t c = 0; c < cells.size(); ++c) {
      if (cells[c].index == subject) return static_cast<int>(c);
    }
    return -1;
  }

  // Every list of the window holds the rows of its list in the model (the panes were refilled).
  static void ExpectListsRefilled(DistributionView& view) {
    for (int p = 0; p < kPaneCount; ++p) {
      EXPECT_EQ(SendMessageA(view.pane(p).list, LB_GETCOUNT, 0, 0),
                static_cast<LRESULT>(view.ListOf(p).rows.size()))
          << "pane " << p;
    }
    EXPECT_EQ(SendMessageA(view.departmentList(), LB_GETCOUNT, 0, 0),
              static_cast<LRESULT>(view.model().DepartmentList().size() + 1));
  }

  // Answers dialog ElijaDepar with the keys: End goes to its last item (SIN DEPTO), Enter
  // accepts; the caption and the text of the item it started on are kept.
  static void ChooseNoDepartment(std::string& startItem) {
    OnNextBox([&startItem](HWND dialog) {
      HWND list = GetDlgItem(dialog, IDC_DEPARTMENT_LIST);
      LRESULT at = SendMessageA(list, LB_GETCURSEL, 0, 0);
      std::string text(256, '\0');
      if (at != LB_ERR) {
        text.resize(static_cast<size_t>(
            SendMessageA(list, LB_GETTEXT, at, reinterpret_cast<LPARAM>(text.data()))));
      }
      startItem = Cp1252ToUtf8(WindowText(dialog)) + ": " + Cp1252ToUtf8(text);
      PostMessageA(list, WM_KEYDOWN, VK_END, 0);
      PostMessageA(list, WM_KEYDOWN, VK_RETURN, 0);
    });
  }

  static void ExpectStartedOnClassics(const std::string& startItem) {
    EXPECT_EQ(startItem.substr(0, 20), "Elija departamento: ");
    EXPECT_NE(startItem.find("CLA"), std::string::npos) << startItem;
  }

  // Undo brings back the figures of the opened school.
  void ExpectUndoRestores() {
    SendMessageA(win::OpenDistributionViewObject()->Window(), WM_COMMAND, kDvUndo, 0);
    Settle();
    DistributionView* view = win::OpenDistributionViewObject();
    ASSERT_NE(view, nullptr);
    SelectClassics(*view);
    EXPECT_EQ(FiguresOf(*view), kBefore);
  }

  // Open() with the cursor of the pane on that row and column.
  DistributionView* OpenAt(int pane, int row, int column) {
    DistributionView* view = Open();
    if (view != nullptr) PutCursor(*view, pane, row, column);
    return view;
  }

  TempDir dir;
  std::unique_ptr<TestFrame> frame;
};

// A command on a cursor item of the subjects or teachers pane whose question is answered.
struct QuestionCase {
  const char* name;
  int command;
  int pane;
  int row;
  int column;  // -1: the column of LATB1 in the row (teachers pane)
  const char* question;
  int answer;
  Figures after;
};

TEST_F(DistributionCommandsTest, QuestionsAnsweredChangeTheFiguresAndUndoRestoresThem) {
  const QuestionCase cases[] = {
      // One GRIB1 without teacher (4 hours) gone from Classics.
      {"2511",
       kDvDeleteCursorSubject,
       kPaneSubjects,
       kBachillerato1,
       1,
       "¿Borrar asignatura del cursor?",
       IDYES,
       {"43", "5", "12", "0", "43", "8", "38", "35"}},
      // One more LATB1 (4 hours), without teacher.
      {"2514",
       kDvDuplicateCursorSubject,
       kPaneSubjects,
       kBachillerato1,
       0,
       "¿Añadir asignatura del cursor?",
       IDYES,
       {"51", "13", "20", "8", "51", "16", "38", "35"}},
      // A LATB1 of RAUMU stays in Classics without teacher.
      {"2509",
       kDvClearTeacher,
       kPaneTeachers,
       kRaumu,
       -1,
       "¿Borrar asignación de profesor?",
       IDYES,
       {"47", "9", "16", "8", "47", "16", "38", "31"}},
      // Every taught subject of Classics stays there without teacher.
      {"2510",
       kDvClearTeachersDepartments,
       kPaneSubjects,
       kBachillerato1,
       0,
       "¿Poner las asignaturas de los profesores quitados en su departamento original?",
       IDNO,
       {"47", "9", "16", "16", "47", "47", "38", "0"}},
      // Every subject of Classics removed.
      {"2512", kDvDeleteDepartmentSubjects, kPaneSubjects, kBachillerato1, 0,
       "¿Borrar todas las asignaturas de los departamentos seleccionados?", IDNO, kBefore},
  };
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(c.name);
    DistributionView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(FiguresOf(*view), kBefore);
    int column = c.column;
    if (column < 0) {
      column = ColumnOf(*view, c.row, SubjectAt(*view, kBachillerato1, 0));
      ASSERT_GE(column, 0);
    }
    PutCursor(*view, c.pane, c.row, column);
    std::string asked;
    int answer = c.answer;
    OnNextBox([&asked, answer](HWND box) {
      asked = Cp1252ToUtf8(BoxText(box));
      PostMessageA(box, WM_COMMAND, answer, 0);
    });
    Run(*view, c.command);
    EXPECT_NE(asked.find(c.question), std::string::npos) << asked;
    view = win::OpenDistributionViewObject();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(FiguresOf(*view), c.after);
    ExpectListsRefilled(*view);
    // The cursor stays on the row it was on.
    EXPECT_EQ(view->pane(c.pane).scroll.selectedRow, c.row);
    if (c.after == kBefore) {
      EXPECT_FALSE(win::Undo().HasSnapshot());
    } else {
      ASSERT_NO_FATAL_FAILURE(ExpectUndoRestores());
    }
    SendMessageA(win::OpenDistributionViewObject()->Window(), WM_CLOSE, 0, 0);
    ASSERT_NO_FATAL_FAILURE(ReadSchool());
  }
}

// 2517 on GRIB1 without teacher: the chooser starts at the teacher of the teacher row last
// under the cursor (RAUMU), Enter takes him; RAUMU then teaches 24 hours. The cursor goes to the
// occurrence's new place, RAUMU's GRIB1 cell.
TEST_F(DistributionCommandsTest, ChangingTheTeacherTakesTheChoosersStartAndUndoRestores) {
  DistributionView* view = OpenAt(kPaneTeachers, kRaumu, 0);
  ASSERT_NE(view, nullptr);
  PutCursor(*view, kPaneSubjects, kBachillerato1, 1);
  int greek = SubjectAt(*view, kBachillerato1, 1);
  std::string caption;
  OnNextBox([&caption](HWND dialog) {
    caption = Cp1252ToUtf8(WindowText(dialog));
    PostMessageA(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
  });
  Run(*view, kDvChangeTeacher);
  EXPECT_EQ(caption, "Elija Profesor");
  EXPECT_EQ(FiguresOf(*view), (Figures{"47", "9", "16", "0", "47", "8", "38", "39"}));
  const DistributionList& teachers = view->ListOf(kPaneTeachers);
  EXPECT_EQ(teachers.rows[kRaumu].load, 24);
  EXPECT_EQ(view->pane(kPaneTeachers).scroll.selectedRow, kRaumu);
  EXPECT_EQ(view->pane(kPaneTeachers).scroll.cursorColumn, ColumnOf(*view, kRaumu, greek));
  ExpectListsRefilled(*view);
  ASSERT_NO_FATAL_FAILURE(ExpectUndoRestores());
}

// 2525 on RAUMU's only cell of two occurrences (CCL3): Home and Enter in the chooser take its
// first record, "Sin profesor"; both occurrences stay in Classics without teacher. Whatever
// CCL3's hours, what RAUMU no longer teaches (20 before) is what Classics gains as unassigned
// (12 before) and what its teachers' load loses (35 before); RAUMU's seven cells become six.
TEST_F(DistributionCommandsTest, ChangingTheTeacherOfTheWholeRunToNone) {
  DistributionView* view = Open();
  ASSERT_NE(view, nullptr);
  const DistributionList& teachers = view->ListOf(kPaneTeachers);
  std::span<const DistributionCell> cells = teachers.CellsOf(teachers.rows[kRaumu]);
  ASSERT_EQ(cells.size(), 7u);
  int column = -1;
  for (size_t c = 0; c < cells.size(); ++c) {
    if (cells[c].entries == 2) column = static_cast<int>(c);
  }
  ASSERT_GE(column, 0);
  int subject = cells[column].index;
  ASSERT_EQ(ShortText(win::Document(), kSubjects, subject).substr(0, 4), "CCL3");
  PutCursor(*view, kPaneTeachers, kRaumu, column);
  OnNextBox([](HWND) {
    HWND focus = GetFocus();
    PostMessageA(focus, WM_KEYDOWN, VK_HOME, 0);
    PostMessageA(focus, WM_KEYDOWN, VK_RETURN, 0);
  });
  Run(*view, kDvChangeTeacherAll);
  const DistributionRow& raumu = view->ListOf(kPaneTeachers).rows[kRaumu];
  int freed = 20 - raumu.load;
  EXPECT_GT(freed, 0);
  EXPECT_EQ(view->ListOf(kPaneTeachers).CellsOf(raumu).size(), 6u);
  EXPECT_EQ(ColumnOf(*view, kRaumu, subject), -1);
  Figures after = FiguresOf(*view);
  EXPECT_EQ(after.hours, "47");
  EXPECT_EQ(after.surplus, "9");
  EXPECT_EQ(after.totalUnassigned, std::to_string(12 + freed));
  EXPECT_EQ(after.teachersLoad, std::to_string(35 - freed));
  ExpectListsRefilled(*view);
  ASSERT_NO_FATAL_FAILURE(ExpectUndoRestores());
}

// 2518 on GRIB1 without teacher: ElijaDepar starts on Classics, End and Enter send the
// occurrence to SIN DEPTO; Classics loses its 4 hours as unassigned ones, and the cursor of the
// SIN DEPTO pane goes to the subject's cell.
TEST_F(DistributionCommandsTest, ChangingTheDepartmentSendsTheOccurrenceToTheChosenOne) {
  DistributionView* view = OpenAt(kPaneSubjects, kBachillerato1, 1);
  ASSERT_NE(view, nullptr);
  std::string startItem;
  ChooseNoDepartment(startItem);
  Run(*view, kDvChangeDepartment);
  ExpectStartedOnClassics(startItem);
  EXPECT_EQ(FiguresOf(*view), (Figures{"43", "5", "12", "0", "43", "8", "38", "35"}));
  ExpectListsRefilled(*view);
  const DistributionList& none = view->ListOf(kPaneNoDepartment);
  int row = view->pane(kPaneNoDepartment).scroll.selectedRow;
  ASSERT_GE(row, 0);
  std::span<const DistributionCell> cells = none.CellsOf(none.rows[row]);
  int column = view->pane(kPaneNoDepartment).scroll.cursorColumn;
  ASSERT_LT(column, static_cast<int>(cells.size()));
  EXPECT_EQ(ShortText(win::Document(), kSubjects, cells[column].index).substr(0, 5), "GRIB1");
  ASSERT_NO_FATAL_FAILURE(ExpectUndoRestores());
}

// 2559 on LATB1: its own department becomes SIN DEPTO; its entries stay where they are, so
// Classics' figures do not change and the misplaced list now holds LATB1.
TEST_F(DistributionCommandsTest, ChangingTheOwnDepartmentLeavesTheEntries) {
  DistributionView* view = OpenAt(kPaneSubjects, kBachillerato1, 0);
  ASSERT_NE(view, nullptr);
  int latin = SubjectAt(*view, kBachillerato1, 0);
  auto misplacesLatin = [&view, latin] {
    for (const DistributionRow& row : view->ListOf(kPaneMisplaced).rows) {
      if (row.kind == RowKind::kSubjectRow && row.subject == latin) return true;
    }
    return false;
  };
  ASSERT_FALSE(misplacesLatin());
  std::string startItem;
  ChooseNoDepartment(startItem);
  Run(*view, kDvChangeTeacherLevel);
  ExpectStartedOnClassics(startItem);
  EXPECT_EQ(ComparableOwnDepartment(win::Document(), latin), 63);
  EXPECT_EQ(FiguresOf(*view), kBefore);
  ExpectListsRefilled(*view);
  EXPECT_TRUE(misplacesLatin());
}

// 2580: from no highlighting, End, a click on the box and Enter highlight SIN DEPTO with its
// subjects first (63 + 128); the dialog then starts on SIN DEPTO with the box ticked, and
// "Cancelar" ends the highlighting. The value outlives the window.
TEST_F(DistributionCommandsTest, HighlightingADepartmentKeepsItForTheRun) {
  DistributionView* view = Open();
  ASSERT_NE(view, nullptr);
  LRESULT startSelection = 0;
  OnNextBox([&startSelection](HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_DEPARTMENT_LIST);
    startSelection = SendMessageA(list, LB_GETCURSEL, 0, 0);
    // A list without a selection takes its first key to select the first item.
    PostMessageA(list, WM_KEYDOWN, VK_HOME, 0);
    PostMessageA(list, WM_KEYDOWN, VK_END, 0);
    PostMessageA(GetDlgItem(dialog, IDC_DEPARTMENT_FIRST), BM_CLICK, 0, 0);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  Run(*view, kDvHighlightDepartment);
  EXPECT_EQ(startSelection, LB_ERR);
  EXPECT_EQ(win::Program().highlightDepartment, 63 + 128);
  EXPECT_EQ(view->model().highlightDepartment, 63 + 128);

  SendMessageA(view->Window(), WM_CLOSE, 0, 0);
  view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->model().highlightDepartment, 63 + 128);
  std::string started;
  bool ticked = false;
  OnNextBox([&started, &ticked](HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_DEPARTMENT_LIST);
    LRESULT at = SendMessageA(list, LB_GETCURSEL, 0, 0);
    std::string text(256, '\0');
    if (at != LB_ERR) {
      text.resize(static_cast<size_t>(
          SendMessageA(list, LB_GETTEXT, at, reinterpret_cast<LPARAM>(text.data()))));
      started = Cp1252ToUtf8(text);
    }
    ticked = IsDlgButtonChecked(dialog, IDC_DEPARTMENT_FIRST) == BST_CHECKED &&
             IsWindowVisible(GetDlgItem(dialog, IDC_DEPARTMENT_FIRST));
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  Run(*view, kDvHighlightDepartment);
  EXPECT_EQ(started, "SIN DEPTO");
  EXPECT_TRUE(ticked);
  EXPECT_EQ(win::Program().highlightDepartment, -1);
  EXPECT_EQ(view->model().highlightDepartment, -1);
}

}  // namespace
}  // namespace zekodis::gui
