// A morning of work in the distribution window on the sample school with only Classics
// (department 12) selected, each step by its key: three occurrences without teacher given one
// (Alt+Return through the chooser, a drag onto a teacher's row, F9 and then Enter on a teacher's
// row), one sent out of the department, one assignment removed, a note written and edited,
// NotasReparto used and undone with Ctrl+Z; the file saved, read again and its figures compared
// with the ones worked out here.
//
// Classics by hand. Its Bachillerato subjects are all 4 hours a week (format 1111). Opened: 47
// hours; teachers RAUMU (weekly 20, teaching 20) and ROSIG (18, teaching 15), staff 20 + 18 = 38
// (weekly hours count, not loads), surplus 47 - 38 = 9; without teacher GRIB1 (1BACH), LATB2 and
// GRIB2 (2BACH), 12 hours. 1BACH 16 hours / 4 unassigned, 2BACH 8 / 8, total 47 / 12, teachers'
// total 38 / 35.
//   1. Alt+Return on GRIB1, the chooser started on ROSIG, Enter: unassigned 12 - 4 = 8;
//      1BACH 16 / 0; teachers' load 35 + 4 = 39 (ROSIG 19).
//   2. LATB2 dragged onto RAUMU's row: unassigned 4; 2BACH 8 / 4; load 43 (RAUMU 24).
//   3. F9 on GRIB2, Enter on ROSIG's row: unassigned 0; 2BACH 8 / 0; load 47 (ROSIG 23).
//   4. Ctrl+Return on ROSIG's GRIB2, SIN DEPTO chosen: the occurrence leaves Classics and its
//      teacher: hours 47 - 4 = 43, surplus 43 - 38 = 5; 2BACH 4 / 0; load 43 (ROSIG 19).
//   5. Ctrl+Supr on RAUMU's LATB2 (Classics is its own department: only question 4900), Yes: it
//      stays in Classics without teacher: hours 43, surplus 5, unassigned 4; 2BACH 4 / 4;
//      load 39 (RAUMU 20).
//   6. A note typed under the subjects pane for the 2BACH row, then edited there: no figure
//      changes.
//   7. NotasReparto (Ctrl+N) changes the note's text; Ctrl+Z restores the snapshot the dialog
//      took, so the note has step 6's text again and the figures stay as after step 5.
// Saved and read again: 43 hours, surplus 5; 1BACH 16 / 0; 2BACH 4 / 4; total 43 / 4; teachers'
// total 38 / 39; RAUMU teaches 20 and ROSIG 19.
//
// The time the window takes to open and to refresh after a drop is logged, not checked.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "database/tod_reader.h"
#include "database/undo.h"
#include "distribution/note_table.h"
#include "distribution/row_text.h"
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
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

namespace fs = std::filesystem;
using win::DistributionView;

constexpr int kClassics = 12;
constexpr int kBachillerato1 = 5;  // rows of the subjects pane
constexpr int kBachillerato2 = 6;
constexpr int kSubjectsTotal = 7;
constexpr int kRaumu = 1;  // rows of the teachers pane
constexpr int kRosig = 2;
constexpr int kTeachersTotal = 3;

// What the window shows of Classics: the department list's hours and surplus, the 1BACH, 2BACH
// and total rows of the subjects pane, and the teachers pane's total row.
struct Figures {
  std::string hours, surplus;
  std::string bach1Hours, bach1Unassigned;
  std::string bach2Hours, bach2Unassigned;
  std::string totalHours, totalUnassigned;
  std::string teachersHours, teachersLoad;
  friend bool operator==(const Figures&, const Figures&) = default;
};

std::ostream& operator<<(std::ostream& out, const Figures& f) {
  return out << "department " << f.hours << "/" << f.surplus << " 1BACH " << f.bach1Hours << "/"
             << f.bach1Unassigned << " 2BACH " << f.bach2Hours << "/" << f.bach2Unassigned
             << " total " << f.totalHours << "/" << f.totalUnassigned << " teachers "
             << f.teachersHours << "/" << f.teachersLoad;
}

Figures FiguresOf(DistributionView& view) {
  Figures f;
  DepartmentFigureTexts(view, kClassics, f.hours, f.surplus);
  RowFigureTexts(view, kPaneSubjects, kBachillerato1, f.bach1Hours, f.bach1Unassigned);
  RowFigureTexts(view, kPaneSubjects, kBachillerato2, f.bach2Hours, f.bach2Unassigned);
  RowFigureTexts(view, kPaneSubjects, kSubjectsTotal, f.totalHours, f.totalUnassigned);
  RowFigureTexts(view, kPaneTeachers, kTeachersTotal, f.teachersHours, f.teachersLoad);
  return f;
}

// The column of the cell of a row whose subject's abbreviation is that; -1 when none.
int ColumnOf(DistributionView& view, int pane, int row, const std::string& abbreviation) {
  const DistributionList& list = view.ListOf(pane);
  std::span<const DistributionCell> cells = list.CellsOf(list.rows[row]);
  for (size_t c = 0; c < cells.size(); ++c) {
    std::string text = ShortText(win::Document(), kSubjects, cells[c].index);
    if (text.substr(0, text.find(' ')) == abbreviation) return static_cast<int>(c);
  }
  return -1;
}

double Milliseconds(LARGE_INTEGER from, LARGE_INTEGER to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

LARGE_INTEGER Now() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return now;
}

// Draws the window and everything over it at once, so that a screenshot shows them.
void DrawNow(HWND window) {
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

class DistributionMorningTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestSettings(dir.path()));
    school = dir.path() / "instituto.tod";
    WriteFileBytes(school, SampleSchoolBytes());
    ASSERT_NO_FATAL_FAILURE(ReadSchool());
    frame = std::make_unique<TestFrame>(0, 0, 1280, 1000);
  }

  void TearDown() override {
    OnNextBox(nullptr);
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    frame.reset();
    win::Settings().Close(win::Ui());
  }

  // The school's file read as the program reads it, with no snapshot yet.
  void ReadSchool() {
    ASSERT_EQ(ReadTimetableFile(Narrow(school), win::Document(), win::Ui(), {}), 1);
    win::Document().fileName = Narrow(fs::path(school).replace_extension());
    ASSERT_TRUE(win::Undo().Reserve(win::Ui(), win::Document()));
    win::Undo().ResetUndo(win::Document());
  }

  // Opens the window from the frame with only Classics selected, logging the time it took;
  // `orphans`: the sample's orphan notes are shown (and accepted) first.
  DistributionView* Open(bool orphans, const char* what) {
    // A box that should not come is answered too, so that the test goes on to fail.
    bool shown = false;
    OnNextBox([&shown](HWND box) {
      shown = true;
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
    LARGE_INTEGER start = Now();
    SendMessageA(frame->hwnd(), WM_COMMAND, kCmdDistribution, 0);
    WaitUntil([] { return win::OpenDistributionViewObject() != nullptr; }, 5000);
    UpdateWindow(win::App().activeChild);
    LARGE_INTEGER opened = Now();
    // The box may come after the window: the window takes clicks once it is answered.
    if (orphans) WaitUntil([&shown] { return shown; }, 5000);
    Settle();
    EXPECT_EQ(shown, orphans);
    OnNextBox(nullptr);
    std::printf("[  TIMING  ] %s: the window opened in %.1f ms%s\n", what,
                Milliseconds(start, opened), orphans ? " (the orphan notes' box included)" : "");
    DistributionView* view = win::OpenDistributionViewObject();
    if (view != nullptr) {
      WaitUntil([view] { return IsWindowEnabled(view->Window()) != FALSE; }, 5000);
      SelectOnlyDepartment(*view, kClassics);
    }
    return view;
  }

  static void Cursor(DistributionView& view, int pane, int row, int column) {
    PutPaneCursor(view, pane, row, column);
    view.RefreshNoteEdits();
  }

  static std::string ClassicsNote(NoteKey key) {
    std::optional<NoteRecord> note =
        NoteTable(win::Document().notes, win::Document().modified).FindNote(key);
    return note ? std::string(note->text) : "(none)";
  }

  TempDir dir;
  fs::path school;
  std::unique_ptr<TestFrame> frame;
};

TEST_F(DistributionMorningTest, AMorningOfWorkSavedAndReadAgain) {
  DistributionView* view = Open(true, "first opening");
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->ListOf(kPaneSubjects).rows.size(), 8u);
  EXPECT_EQ(FiguresOf(*view), (Figures{"47", "9", "16", "4", "8", "8", "47", "12", "38", "35"}));
  const int greek1 = ColumnOf(*view, kPaneSubjects, kBachillerato1, "GRIB1");
  const int latin2 = ColumnOf(*view, kPaneSubjects, kBachillerato2, "LATB2");
  const int greek2 = ColumnOf(*view, kPaneSubjects, kBachillerato2, "GRIB2");
  ASSERT_GE(greek1, 0);
  ASSERT_GE(latin2, 0);
  ASSERT_GE(greek2, 0);
  auto load = [&view](int row) { return view->ListOf(kPaneTeachers).rows[row].load; };

  // 1. Alt+Return on GRIB1 without teacher; ROSIG, whose row the cursor was last on, is where
  // the chooser starts.
  Cursor(*view, kPaneTeachers, kRosig, 0);
  Cursor(*view, kPaneSubjects, kBachillerato1, greek1);
  std::string chooser;
  OnNextBox([&chooser](HWND dialog) {
    chooser = Cp1252ToUtf8(WindowText(dialog));
    DrawNow(dialog);
    SaveScreenshot("distribution-morning-chooser");
    PostMessageA(GetFocus(), WM_KEYDOWN, VK_RETURN, 0);
  });
  ASSERT_TRUE(WindowKey(*view, VK_RETURN, false, false, true));
  EXPECT_EQ(chooser, "Elija Profesor");
  EXPECT_EQ(FiguresOf(*view), (Figures{"47", "9", "16", "0", "8", "8", "47", "8", "38", "39"}));
  EXPECT_EQ(load(kRosig), 19);

  // 2. LATB2 dragged onto RAUMU's row; the window is shot while the occurrence moves.
  BeginDrag(*view, kPaneSubjects, kBachillerato2, latin2, false);
  EXPECT_TRUE(view->moveMode);
  POINT raumu = PanePoint(*view, kPaneTeachers, kRaumu, -1, view->Window());
  SendMessageA(view->Window(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(raumu.x, raumu.y));
  DrawNow(view->Window());
  SaveScreenshot("distribution-morning-move-mode");
  ReleaseDrag(*view, raumu);
  EXPECT_FALSE(view->moveMode);
  EXPECT_EQ(FiguresOf(*view), (Figures{"47", "9", "16", "0", "8", "4", "47", "4", "38", "43"}));
  EXPECT_EQ(load(kRaumu), 24);

  // 3. F9 on GRIB2, then Enter on ROSIG's row: the drop and its refresh timed.
  Cursor(*view, kPaneSubjects, kBachillerato2, greek2);
  ASSERT_TRUE(WindowKey(*view, VK_F9, false, false, false));
  EXPECT_TRUE(view->moveMode);
  PutPaneCursor(*view, kPaneTeachers, kRosig, 0);
  LARGE_INTEGER start = Now();
  SendMessageA(view->pane(kPaneTeachers).list, WM_KEYDOWN, VK_RETURN, 0);
  DrawNow(view->Window());
  LARGE_INTEGER dropped = Now();
  Settle();
  std::printf("[  TIMING  ] the drop of one occurrence and the window's refresh: %.1f ms\n",
              Milliseconds(start, dropped));
  EXPECT_FALSE(view->moveMode);
  EXPECT_EQ(FiguresOf(*view), (Figures{"47", "9", "16", "0", "8", "0", "47", "0", "38", "47"}));
  EXPECT_EQ(load(kRosig), 23);

  // 4. Ctrl+Return on ROSIG's GRIB2: ElijaDepar starts on Classics; End and Enter choose SIN
  // DEPTO.
  Cursor(*view, kPaneTeachers, kRosig, ColumnOf(*view, kPaneTeachers, kRosig, "GRIB2"));
  std::string started;
  OnNextBox([&started](HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_DEPARTMENT_LIST);
    std::string text(256, '\0');
    LRESULT at = SendMessageA(list, LB_GETCURSEL, 0, 0);
    LRESULT length =
        at == LB_ERR ? 0
                     : SendMessageA(list, LB_GETTEXT, at, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    started = Cp1252ToUtf8(text);
    PostMessageA(list, WM_KEYDOWN, VK_END, 0);
    PostMessageA(list, WM_KEYDOWN, VK_RETURN, 0);
  });
  ASSERT_TRUE(WindowKey(*view, VK_RETURN, false, true, false));
  EXPECT_NE(started.find("CLA"), std::string::npos) << started;
  EXPECT_EQ(FiguresOf(*view), (Figures{"43", "5", "16", "0", "4", "0", "43", "0", "38", "43"}));
  EXPECT_EQ(load(kRosig), 19);

  // 5. Ctrl+Supr on RAUMU's LATB2, answered Yes.
  Cursor(*view, kPaneTeachers, kRaumu, ColumnOf(*view, kPaneTeachers, kRaumu, "LATB2"));
  std::string asked;
  OnNextBox([&asked](HWND box) {
    asked = Cp1252ToUtf8(BoxText(box));
    PostMessageA(box, WM_COMMAND, IDYES, 0);
  });
  ASSERT_TRUE(WindowKey(*view, VK_DELETE, false, true, false));
  EXPECT_NE(asked.find("¿Borrar asignación de profesor?"), std::string::npos) << asked;
  const Figures kAfterRemoval{"43", "5", "16", "0", "4", "4", "43", "4", "38", "39"};
  EXPECT_EQ(FiguresOf(*view), kAfterRemoval);
  EXPECT_EQ(load(kRaumu), 20);

  // 6. A note for the 2BACH row (the cursor past its cells stands for the row), typed and then
  // edited in the edit under the subjects pane.
  const DistributionList& subjects = view->ListOf(kPaneSubjects);
  const NoteKey bach2Key{
      static_cast<uint16_t>(512 * kClassics),
      static_cast<uint16_t>(kLevelRowItem + subjects.rows[kBachillerato2].level)};
  Cursor(*view, kPaneSubjects, kBachillerato2, subjects.rows[kBachillerato2].cellCount);
  HWND edit = view->noteEdit(0);
  ASSERT_TRUE(IsWindowEnabled(edit));
  SetFocus(edit);
  SetWindowTextA(edit, "Pedir libros");
  SetFocus(view->pane(kPaneSubjects).list);
  EXPECT_EQ(ClassicsNote(bach2Key), "Pedir libros");
  SetFocus(edit);
  SetWindowTextA(edit, "Pedir libros de griego");
  SetFocus(view->pane(kPaneSubjects).list);
  EXPECT_EQ(ClassicsNote(bach2Key), "Pedir libros de griego");
  EXPECT_EQ(view->RowTexts(kPaneSubjects, subjects.rows[kBachillerato2]).first, "*4");
  // From here on the 2BACH row shows the mark of its note before its hours.
  Figures withNote = kAfterRemoval;
  withNote.bach2Hours = "*4";

  // 7. Ctrl+N: in NotasReparto the note is found among Classics' items and its text changed.
  std::string caption;
  bool changed = false;
  OnNextBox([&caption, &changed](HWND dialog) {
    caption = Cp1252ToUtf8(WindowText(dialog));
    HWND list = GetDlgItem(dialog, IDC_NOTES_LIST);
    HWND text = GetDlgItem(dialog, IDC_NOTES_TEXT);
    for (int i = 0; i < SendMessageA(list, LB_GETCOUNT, 0, 0) && !changed; ++i) {
      SendMessageA(list, LB_SETCURSEL, i, 0);
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_NOTES_LIST, LBN_SELCHANGE),
                   reinterpret_cast<LPARAM>(list));
      if (WindowText(text) != "Pedir libros de griego") continue;
      SetFocus(text);
      SetWindowTextA(text, "Pedir libros de griego y latin");
      SetFocus(list);
      changed = true;
    }
    DrawNow(dialog);
    SaveScreenshot("distribution-morning-notes-list");
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  ASSERT_TRUE(WindowKey(*view, 'N', false, true, false));
  EXPECT_EQ(caption, "Notas ordenadas por departamentos");
  EXPECT_TRUE(changed);
  EXPECT_EQ(ClassicsNote(bach2Key), "Pedir libros de griego y latin");
  ASSERT_TRUE(WindowKey(*view, 'Z', false, true, false));
  view = win::OpenDistributionViewObject();
  ASSERT_NE(view, nullptr);
  SelectOnlyDepartment(*view, kClassics);
  EXPECT_EQ(ClassicsNote(bach2Key), "Pedir libros de griego");
  EXPECT_EQ(FiguresOf(*view), withNote);

  // Saved from the window, closed, and the file read again.
  auto written = fs::last_write_time(school);
  fs::last_write_time(school, written - std::chrono::hours(1));
  written = fs::last_write_time(school);
  SendMessageA(view->Window(), WM_COMMAND, kDvSave, 0);
  ASSERT_TRUE(WaitUntil([&] { return fs::last_write_time(school) > written; }));
  Settle();
  SendMessageA(view->Window(), WM_CLOSE, 0, 0);
  Settle();
  ASSERT_EQ(win::OpenDistributionViewObject(), nullptr);
  ASSERT_NO_FATAL_FAILURE(ReadSchool());
  view = Open(false, "opening the saved file");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(FiguresOf(*view), withNote);
  EXPECT_EQ(load(kRaumu), 20);
  EXPECT_EQ(load(kRosig), 19);
  EXPECT_EQ(ClassicsNote(bach2Key), "Pedir libros de griego");
}

}  // namespace
}  // namespace zekodis::gui
