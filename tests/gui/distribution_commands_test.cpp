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
#include "distribution/view_layout.h"
#include "distribution/win/distribution_view.h"
#include "gui/distribution_gui.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/element_chooser_model.h"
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
    ASSERT_NO_FATAL_FAILURE(OpenSampleSchoolForGui(dir.path()));
    frame = std::make_unique<TestFrame>(0, 0, 1280, 1000);
  }

  // The sample school as the program opens it, with no snapshot yet.
  static void ReadSchool() { ASSERT_NO_FATAL_FAILURE(ReadSampleSchoolForGui()); }

  void TearDown() override {
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    win::Program().highlightDepartment = -1;
    frame.reset();
    win::Settings().Close(win::Ui());
  }

  // Opens the window from the frame with only Classics selected; `orphans`: the sample's orphan
  // notes are still in the document, and their box comes first.
  DistributionView* Open(bool orphans = true) {
    DistributionView* view = OpenDistributionFromFrame(frame->hwnd(), orphans);
    if (view != nullptr) SelectClassics(*view);
    return view;
  }

  static void SelectClassics(DistributionView& view) { SelectOnlyDepartment(view, kClassics); }

  static Figures FiguresOf(DistributionView& view) {
    Figures f;
    DepartmentFigureTexts(view, kClassics, f.hours, f.surplus);
    RowFigureTexts(view, kPaneSubjects, kBachillerato1, f.levelHours, f.levelUnassigned);
    RowFigureTexts(view, kPaneSubjects, kSubjectsTotal, f.totalHours, f.totalUnassigned);
    RowFigureTexts(view, kPaneTeachers, kTeachersTotal, f.teachersHours, f.teachersLoad);
    return f;
  }

  // The cursor of the pane on that row and column, the pane focused, as the user's clicks leave
  // them (the list notifies the window of its selection).
  static void PutCursor(DistributionView& view, int pane, int row, int column) {
    PutPaneCursor(view, pane, row, column);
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
  view = Open(false);  // the first opening removed the orphan notes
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

// --- Moving (2534, 2535, 2536), the double click and the context menu ---

constexpr int kRosig = 2;  // ROSIG's row of the teachers pane

// GRIB1 without teacher moved onto RAUMU: Classics keeps its 47 hours and surplus 9; 1st
// Bachillerato and the total lose their 4 unassigned hours; the teachers teach 35 + 4.
const Figures kGreekToRaumu{"47", "9", "16", "0", "47", "8", "38", "39"};

LPARAM At(POINT point) {
  return MAKELPARAM(point.x, point.y);
}

class MoveModeTest : public DistributionCommandsTest {
 protected:
  // The window on Classics with the subjects pane's cursor on GRIB1 without teacher.
  DistributionView* OpenOnGreek() {
    DistributionView* view = OpenAt(kPaneSubjects, kBachillerato1, 1);
    if (view != nullptr) greek = SubjectAt(*view, kBachillerato1, 1);
    return view;
  }

  // A double click on a row (or a cell) of a pane, with the modifier keys in keys (Alt, which
  // the mouse messages do not carry, held in the keyboard state meanwhile).
  static void DoubleClick(DistributionView& view, int pane, int row, int column, WPARAM keys,
                          bool alt = false) {
    HWND list = view.pane(pane).list;
    LPARAM at = At(PanePoint(view, pane, row, column, list));
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
    SendMessageA(list, WM_LBUTTONUP, keys, at);
    BYTE state[256] = {};
    GetKeyboardState(state);
    BYTE before = state[VK_MENU];
    if (alt) {
      state[VK_MENU] |= 0x80;
      SetKeyboardState(state);
    }
    SendMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON | keys, at);
    state[VK_MENU] = before;
    if (alt) SetKeyboardState(state);
    SendMessageA(list, WM_LBUTTONUP, keys, at);
    Settle();
  }

  // The move is on (the whole run when all) with its prompt, and the department list and the
  // misplaced pane are disabled; or it is off and they are enabled again.
  void ExpectMoving(DistributionView& view, bool on, bool all = false) {
    EXPECT_EQ(view.moveMode, on);
    EXPECT_EQ(IsWindowEnabled(view.departmentList()) != FALSE, !on);
    EXPECT_EQ(IsWindowEnabled(view.pane(kPaneMisplaced).list) != FALSE, !on);
    std::string prompt = WindowText(GetDlgItem(view.Window(), IDC_DV_MOVE_PROMPT));
    if (!on) {
      EXPECT_EQ(prompt, "");
      return;
    }
    EXPECT_EQ(view.moveAll, all);
    EXPECT_EQ(prompt.substr(0, 10), Cp1252("¿Destino? ")) << prompt;
  }

  // The drop of GRIB1 onto RAUMU: the figures, the snapshot of the move with the subject, the
  // cursor of the teachers pane on RAUMU's GRIB1, and undo.
  void ExpectGreekWithRaumu(DistributionView& view) {
    ExpectMoving(view, false);
    EXPECT_EQ(FiguresOf(view), kGreekToRaumu);
    EXPECT_EQ(view.ListOf(kPaneTeachers).rows[kRaumu].load, 24);
    const UndoHistory::Slot* slot = win::Undo().SlotOfAge(0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->action, kUndoActionMoveSubjects);
    EXPECT_EQ(slot->element, greek);
    EXPECT_EQ(view.pane(kPaneTeachers).scroll.selectedRow, kRaumu);
    EXPECT_EQ(view.pane(kPaneTeachers).scroll.cursorColumn, ColumnOf(view, kRaumu, greek));
    ExpectListsRefilled(view);
    ASSERT_NO_FATAL_FAILURE(ExpectUndoRestores());
  }

  // Nothing moved and no snapshot taken.
  static void ExpectUnchanged(DistributionView& view) {
    EXPECT_EQ(FiguresOf(view), kBefore);
    EXPECT_FALSE(win::Undo().HasSnapshot());
  }

  int greek = -1;
};

// F9 (2534) on GRIB1, then F9 with the teachers pane's cursor on RAUMU, or Enter there.
TEST_F(MoveModeTest, ByKeysOntoATeacher) {
  for (bool enter : {false, true}) {
    SCOPED_TRACE(enter ? "Enter" : "F9");
    DistributionView* view = OpenOnGreek();
    ASSERT_NE(view, nullptr);
    Run(*view, kDvMoveOne);
    ExpectMoving(*view, true);
    EXPECT_EQ(WindowText(GetDlgItem(view->Window(), IDC_DV_MOVE_PROMPT)),
              Cp1252("¿Destino? ") + ShortText(win::Document(), kSubjects, greek));
    if (!enter) SaveScreenshot("distribution-move-mode");
    PutCursor(*view, kPaneTeachers, kRaumu, 0);
    if (enter) {
      SendMessageA(view->pane(kPaneTeachers).list, WM_KEYDOWN, VK_RETURN, 0);
      Settle();
    } else {
      Run(*view, kDvMoveOne);
    }
    ASSERT_NO_FATAL_FAILURE(ExpectGreekWithRaumu(*view));
    SendMessageA(win::OpenDistributionViewObject()->Window(), WM_CLOSE, 0, 0);
    ASSERT_NO_FATAL_FAILURE(ReadSchool());
  }
}

// A drop on the teachers' total row, on a department heading of the teachers pane or on an
// empty place below the rows keeps MoveMode on without change; Escape (2536) then ends it.
TEST_F(MoveModeTest, RowsThatTakeNoDropKeepMoveModeAndEscapeCancels) {
  DistributionView* view = OpenOnGreek();
  ASSERT_NE(view, nullptr);
  Run(*view, kDvMoveOne);
  for (int row : {kTeachersTotal, 0}) {
    PutCursor(*view, kPaneTeachers, row, 0);
    Run(*view, kDvMoveOne);
    ExpectMoving(*view, true);
    ExpectUnchanged(*view);
  }
  Run(*view, kDvCancelMode);
  ExpectMoving(*view, false);
  ExpectUnchanged(*view);
  // The cursor stays on GRIB1: F9 starts over.
  PutCursor(*view, kPaneSubjects, kBachillerato1, 1);
  Run(*view, kDvMoveOne);
  ExpectMoving(*view, true);
  Run(*view, kDvCancelMode);
}

// Dragging GRIB1 onto RAUMU's row moves it; dragged onto the teachers' total row MoveMode
// stays on (the drag ends) and a double click on RAUMU's row drops it there.
TEST_F(MoveModeTest, ByDraggingAndByDoubleClick) {
  for (bool viaTotal : {false, true}) {
    SCOPED_TRACE(viaTotal ? "total row, then double click" : "drag");
    DistributionView* view = OpenOnGreek();
    ASSERT_NE(view, nullptr);
    BeginDrag(*view, kPaneSubjects, kBachillerato1, 1, false);
    ExpectMoving(*view, true);
    EXPECT_TRUE(view->dragging);
    if (viaTotal) {
      ReleaseDrag(*view, PanePoint(*view, kPaneTeachers, kTeachersTotal, -1, view->Window()));
      ExpectMoving(*view, true);
      EXPECT_FALSE(view->dragging);
      EXPECT_NE(GetCapture(), view->Window());
      ExpectUnchanged(*view);
      DoubleClick(*view, kPaneTeachers, kRaumu, -1, 0);
    } else {
      ReleaseDrag(*view, PanePoint(*view, kPaneTeachers, kRaumu, 3, view->Window()));
    }
    ASSERT_NO_FATAL_FAILURE(ExpectGreekWithRaumu(*view));
    SendMessageA(win::OpenDistributionViewObject()->Window(), WM_CLOSE, 0, 0);
    ASSERT_NO_FATAL_FAILURE(ReadSchool());
  }
}

// Shift while dragging RAUMU's two CCL3 (2 hours each) moves both onto ROSIG: RAUMU teaches
// 20 - 4, ROSIG 15 + 4, and Classics' figures stay as they were. A drag released over the
// department list ends MoveMode without change.
TEST_F(MoveModeTest, ShiftDragMovesTheWholeRunAndADropOutsideTheTargetsCancels) {
  DistributionView* view = Open();
  ASSERT_NE(view, nullptr);
  const DistributionList& teachers = view->ListOf(kPaneTeachers);
  int column = -1;
  std::span<const DistributionCell> cells = teachers.CellsOf(teachers.rows[kRaumu]);
  for (size_t c = 0; c < cells.size(); ++c) {
    if (ShortText(win::Document(), kSubjects, cells[c].index).substr(0, 4) == "CCL3")
      column = static_cast<int>(c);
  }
  ASSERT_GE(column, 0);
  int ccl3 = cells[column].index;
  ASSERT_EQ(cells[column].entries, 2);

  // The teachers pane's department heading takes no drop.
  BeginDrag(*view, kPaneTeachers, kRaumu, column, true);
  ExpectMoving(*view, true, true);
  ReleaseDrag(*view, PanePoint(*view, kPaneTeachers, 0, -1, view->Window()));
  ExpectMoving(*view, true, true);
  Run(*view, kDvCancelMode);
  ExpectUnchanged(*view);

  BeginDrag(*view, kPaneTeachers, kRaumu, column, true);
  RECT list = WindowRect(view->departmentList());
  POINT outside{(list.left + list.right) / 2, (list.top + list.bottom) / 2};
  ScreenToClient(view->Window(), &outside);
  ReleaseDrag(*view, outside);
  ExpectMoving(*view, false);
  ExpectUnchanged(*view);

  BeginDrag(*view, kPaneTeachers, kRaumu, column, true);
  ReleaseDrag(*view, PanePoint(*view, kPaneTeachers, kRosig, -1, view->Window()));
  ExpectMoving(*view, false);
  EXPECT_EQ(FiguresOf(*view), kBefore);
  EXPECT_EQ(view->ListOf(kPaneTeachers).rows[kRaumu].load, 16);
  EXPECT_EQ(view->ListOf(kPaneTeachers).rows[kRosig].load, 19);
  EXPECT_EQ(ColumnOf(*view, kRaumu, ccl3), -1);
  int moved = ColumnOf(*view, kRosig, ccl3);
  ASSERT_GE(moved, 0);
  EXPECT_EQ(
      view->ListOf(kPaneTeachers).CellsOf(view->ListOf(kPaneTeachers).rows[kRosig])[moved].entries,
      2);
  EXPECT_EQ(win::Undo().SlotOfAge(0)->element, ccl3);
}

// While moving, the context menu enables only the drop (2534) and the cancel (2536).
TEST_F(MoveModeTest, ContextMenuWhileMovingOffersOnlyTheDropAndTheCancel) {
  DistributionView* view = OpenOnGreek();
  ASSERT_NE(view, nullptr);
  HMENU menu = LoadMenuA(GetModuleHandleA(nullptr), "MenuContextoReparto");
  ASSERT_NE(menu, nullptr);
  HMENU items = GetSubMenu(menu, 0);
  auto enabled = [items](int id) {
    return (GetMenuState(items, static_cast<UINT>(id), MF_BYCOMMAND) & MF_GRAYED) == 0;
  };
  view->UpdateMenu(items);
  EXPECT_TRUE(enabled(kDvMoveOne));
  EXPECT_TRUE(enabled(kDvMoveAll));
  EXPECT_FALSE(enabled(kDvCancelMode));
  Run(*view, kDvMoveOne);
  view->UpdateMenu(items);
  int shown = 0;
  for (int i = 0; i < GetMenuItemCount(items); ++i) {
    int id = static_cast<int>(GetMenuItemID(items, i));
    if (id <= 0) continue;  // a separator
    ++shown;
    EXPECT_EQ(enabled(id), id == kDvMoveOne || id == kDvCancelMode) << id;
  }
  EXPECT_GT(shown, 10);
  DestroyMenu(menu);
  Run(*view, kDvCancelMode);
}

// A double click on RAUMU's CCL3 cell sends by its keys: none 2534 (one moves), Shift 2535 (the
// run moves), Ctrl 2518 (ElijaDepar, cancelled), Alt 2517 and Ctrl+Shift 2525 (the chooser,
// "Sin profesor" taken: one of the two CCL3 or both leave RAUMU).
TEST_F(MoveModeTest, DoubleClickOutsideMoveModeSendsTheCommandOfItsKeys) {
  struct Case {
    const char* name;
    WPARAM keys;
    bool alt;
    const char* dialog;  // nullptr: MoveMode starts
    bool all;
    int left;  // CCL3 left with RAUMU
  };
  const Case cases[] = {
      {"none", 0, false, nullptr, false, 2},
      {"Shift", MK_SHIFT, false, nullptr, true, 2},
      {"Ctrl", MK_CONTROL, false, "Elija departamento", false, 2},
      {"Alt", 0, true, "Elija Profesor", false, 1},
      {"Ctrl+Shift", MK_CONTROL | MK_SHIFT, false, "Elija Profesor", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DistributionView* view = Open();
    ASSERT_NE(view, nullptr);
    int ccl3 = -1;
    int column = -1;
    const DistributionList& teachers = view->ListOf(kPaneTeachers);
    std::span<const DistributionCell> cells = teachers.CellsOf(teachers.rows[kRaumu]);
    for (size_t i = 0; i < cells.size(); ++i) {
      if (cells[i].entries == 2) {
        column = static_cast<int>(i);
        ccl3 = cells[i].index;
      }
    }
    ASSERT_GE(column, 0);
    std::string caption;
    if (c.dialog != nullptr) {
      bool cancel = c.left == 2;
      OnNextBox([&caption, cancel](HWND dialog) {
        caption = Cp1252ToUtf8(WindowText(dialog));
        if (cancel) {
          PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
          return;
        }
        HWND focus = GetFocus();
        PostMessageA(focus, WM_KEYDOWN, VK_HOME, 0);
        PostMessageA(focus, WM_KEYDOWN, VK_RETURN, 0);
      });
    }
    DoubleClick(*view, kPaneTeachers, kRaumu, column, c.keys, c.alt);
    view = win::OpenDistributionViewObject();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(caption, c.dialog != nullptr ? c.dialog : "");
    ExpectMoving(*view, c.dialog == nullptr, c.all);
    int at = ColumnOf(*view, kRaumu, ccl3);
    const DistributionList& after = view->ListOf(kPaneTeachers);
    int left = at < 0 ? 0 : after.CellsOf(after.rows[kRaumu])[at].entries;
    EXPECT_EQ(left, c.left);
    Run(*view, kDvCancelMode);
    SendMessageA(view->Window(), WM_CLOSE, 0, 0);
    ASSERT_NO_FATAL_FAILURE(ReadSchool());
  }
}

// --- Finding (2519, 2522) and the departments without teacher (2551) ---

// F2 from the subjects pane's heading with GRIB1 as the current subject: the chooser starts on
// it, "Aceptar" takes it and the cursor goes to its cell of 1st Bachillerato; from there no further
// GRIB1 shows message 181; with the backward search on, from the total row it is found again.
// Ctrl+F2 from the teachers pane's heading finds ROSIG's row.
TEST_F(MoveModeTest, FindingASubjectAndATeacher) {
  DistributionView* view = OpenOnGreek();
  ASSERT_NE(view, nullptr);
  struct Case {
    int row;
    bool backward;
    int foundRow;  // -1: message 181
  };
  for (const Case& c : {Case{0, false, kBachillerato1}, Case{kBachillerato1, false, -1},
                        Case{kSubjectsTotal, true, kBachillerato1}}) {
    SCOPED_TRACE(c.row);
    SetBackwardSearch(win::Settings(), kSubjects, c.backward);
    PutCursor(*view, kPaneSubjects, c.row, c.row == kBachillerato1 ? 1 : 0);
    view->chooserStart.subject = greek;
    std::string chosen;
    std::string message;
    bool shot = c.row == 0;
    bool notFound = c.foundRow < 0;
    OnNextBox([&chosen, &message, shot, notFound](HWND chooser) {
      chosen = Cp1252ToUtf8(WindowText(chooser));
      if (shot) {
        RedrawWindow(chooser, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveScreenshot("distribution-find-subject-chooser");
      }
      PostMessageA(chooser, WM_COMMAND, IDOK, 0);
      if (!notFound) return;
      OnNextBox([&message](HWND box) {
        message = Cp1252ToUtf8(BoxText(box));
        PostMessageA(box, WM_COMMAND, IDOK, 0);
      });
    });
    Run(*view, kDvFindSubject);
    EXPECT_EQ(chosen, "Elija Asignatura");
    if (c.foundRow < 0) {
      EXPECT_EQ(message, "No se ha encontrado el dato");
      EXPECT_EQ(view->pane(kPaneSubjects).scroll.selectedRow, c.row);
      continue;
    }
    EXPECT_EQ(message, "");
    EXPECT_EQ(view->pane(kPaneSubjects).scroll.selectedRow, c.foundRow);
    EXPECT_EQ(view->pane(kPaneSubjects).scroll.cursorColumn, 1);
    EXPECT_EQ(SendMessageA(view->pane(kPaneSubjects).list, LB_GETCURSEL, 0, 0), c.foundRow);
  }
  SetBackwardSearch(win::Settings(), kSubjects, false);

  PutCursor(*view, kPaneTeachers, 0, 0);
  int rosig = view->ListOf(kPaneTeachers).rows[kRosig].teacher;
  view->chooserStart.teacher = rosig;
  std::string chosen;
  OnNextBox([&chosen](HWND chooser) {
    chosen = Cp1252ToUtf8(WindowText(chooser));
    PostMessageA(chooser, WM_COMMAND, IDOK, 0);
  });
  Run(*view, kDvFindTeacher);
  EXPECT_EQ(chosen, "Elija Profesor");
  EXPECT_EQ(view->pane(kPaneTeachers).scroll.selectedRow, kRosig);
  EXPECT_FALSE(win::Undo().HasSnapshot());
}

// 2551 with Economics' two teachers moved to Classics beforehand (as the data window would):
// Economics is then the only department without teacher. In ElijaDepas a click on Classics
// leaves it unselected, a click on Economics selects it; "Aceptar" shows Economics in the SIN
// DEPTO pane, and the dialog opens on it selected the next time.
TEST_F(MoveModeTest, DepartmentsWithoutTeacherChosenForTheNoDepartmentPane) {
  constexpr int kEconomics = 13;
  TimetableDocument& doc = win::Document();
  for (int t = 1; t < doc.Count(kTeachers); ++t) {
    if (doc.TeacherAt(t).Level() == kEconomics) doc.TeacherAt(t).SetLevel(kClassics);
  }
  doc.SetEmptyDepartmentSelection(0);
  DistributionView* view = Open();
  ASSERT_NE(view, nullptr);
  auto shows = [&view](int d) {
    for (const DistributionRow& row : view->ListOf(kPaneNoDepartment).rows) {
      if (row.kind == RowKind::kDepartmentHeading && row.department == d) return true;
    }
    return false;
  };
  ASSERT_FALSE(shows(kEconomics));
  const std::vector<DepartmentListItem>& listed = view->model().DepartmentList();
  int classicsItem = -1;
  int economicsItem = -1;
  for (size_t i = 0; i < listed.size(); ++i) {
    if (listed[i].department == kClassics) classicsItem = static_cast<int>(i);
    if (listed[i].department == kEconomics) economicsItem = static_cast<int>(i);
  }
  ASSERT_GE(economicsItem, 0);
  ASSERT_GE(classicsItem, 0);
  std::vector<int> selected;
  auto click = [](HWND list, int item) {
    RECT r{};
    SendMessageA(list, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&r));
    LPARAM at = MAKELPARAM(r.left + 4, (r.top + r.bottom) / 2);
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(list, WM_LBUTTONUP, 0, at);
  };
  OnNextBox([&](HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_DEPARTMENT_LIST);
    click(list, classicsItem);
    click(list, economicsItem);
    for (int i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
      if (SendMessageA(list, LB_GETSEL, i, 0) > 0) selected.push_back(i);
    }
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveScreenshot("distribution-departments-without-teacher");
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  Run(*view, kDvEmptyDepartments);
  EXPECT_EQ(selected, std::vector<int>{economicsItem});
  EXPECT_TRUE(shows(kEconomics));
  EXPECT_EQ(doc.EmptyDepartmentSelection(), uint64_t{1} << kEconomics);
  EXPECT_EQ(SendMessageA(view->pane(kPaneNoDepartment).list, LB_GETCOUNT, 0, 0),
            static_cast<LRESULT>(view->ListOf(kPaneNoDepartment).rows.size()));

  selected.clear();
  OnNextBox([&selected](HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_DEPARTMENT_LIST);
    for (int i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0); ++i) {
      if (SendMessageA(list, LB_GETSEL, i, 0) > 0) selected.push_back(i);
    }
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  Run(*view, kDvEmptyDepartments);
  EXPECT_EQ(selected, std::vector<int>{economicsItem});
  EXPECT_TRUE(shows(kEconomics));
}

}  // namespace
}  // namespace zekodis::gui
