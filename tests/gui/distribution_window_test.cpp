// The distribution window in-process on the sample school: what its lists show against a model
// opened on the same file, department selection, the view options, the Tab cycle, bars and
// sizes, notes typed under the subjects pane, and screenshots.
#include <gtest/gtest.h>

#include <filesystem>

#include "database/tod_reader.h"
#include "database/undo.h"
#include "distribution/distribution_model.h"
#include "distribution/row_text.h"
#include "distribution/win/distribution_view.h"
#include "distribution/win/splitter_bar.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/platform.h"
#include "shell/scripted_prompter.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/shared_gdi.h"
#include "shell/win/win_prompter.h"
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

namespace fs = std::filesystem;
using win::DistributionView;

// The same school opened by a model of the test's own, with the window's options.
struct ExpectedModel {
  // The model takes doc, ui and notice by reference in its initializer, so these three must stay
  // declared above it; members are built in declaration order.
  TimetableDocument doc;
  ScriptedPrompter ui;
  // Records each removed-notes form the model shows while opening. The tests read it through
  // WasShown and shown[0].notes to learn how many orphan notes the window's box should list.
  RecordingRemovedNotesNotice notice;
  DistributionModel model{doc, ui, notice};

  // Reads the same sample bytes into a document of its own, independent of the window's global
  // document. A failed read is only an EXPECT, so construction goes on and the later comparisons
  // report the damage.
  explicit ExpectedModel(const std::vector<uint8_t>& bytes, bool teachersUnderSubjects = false) {
    EXPECT_EQ(ReadTimetableBytes(bytes, "instituto.tod", doc, ui, {}), 1);
    model.options.teachersUnderSubjects = teachersUnderSubjects;
    // Open comes after the option is set, so the lists it builds already follow
    // teachersUnderSubjects. The orphan notice the first test checks is recorded during this call.
    model.Open();
  }
};

// "*" when the expected document has a note for the row.
std::string Noted(DistributionModel& model, uint16_t owner, int item, int figure) {
  // Looks the row up by its note key {owner, item}. A figure of 16 gives "*16" when a note exists
  // and "16" when not, matching how the window prefixes noted rows.
  bool noted = model.Notes().FindNote({owner, static_cast<uint16_t>(item)}).has_value();
  return (noted ? "*" : "") + std::to_string(figure);
}

// Checks one pane in three steps: the listbox count against the expected rows, then each row's
// kind and department, then the texts its kind shows and its cell count. Rows of other kinds are
// compared only on kind, department and cell count.
void ExpectSameRows(DistributionView& view, int pane, DistributionModel& model,
                    const DistributionList& expected) {
  HWND list = view.pane(pane).list;
  // An ASSERT inside this void helper returns only from the helper. A count mismatch stops the row
  // loop before it indexes past either list, but the calling test keeps running.
  ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), static_cast<LRESULT>(expected.rows.size()))
      << "pane " << pane;
  for (size_t r = 0; r < expected.rows.size(); ++r) {
    // The listbox count and the view's own row vector are separate things, so the view's rows are
    // bounds-checked too before indexing.
    ASSERT_LT(r, view.ListOf(pane).rows.size());
    const DistributionRow& shown = view.ListOf(pane).rows[r];
    const DistributionRow& want = expected.rows[r];
    EXPECT_EQ(shown.kind, want.kind) << pane << ":" << r;
    EXPECT_EQ(shown.department, want.department) << pane << ":" << r;
    DistributionView::ItemTexts texts = view.RowTexts(pane, shown);
    // Department rows use 512 times the department as note owner; department 13 gives 6656.
    // Teacher rows use the teacher number itself, as the teacher branch below shows.
    uint16_t owner = static_cast<uint16_t>(512 * want.department);
    // A level row's note item is kLevelRowItem offset by its level, so each course level of a
    // department has its own key.
    if (want.kind == RowKind::kLevelRow) {
      EXPECT_EQ(texts.first, Noted(model, owner, kLevelRowItem + want.level, want.hours));
    }
    if (want.kind == RowKind::kDepartmentTotal) {
      EXPECT_EQ(texts.first, Noted(model, owner, kTotalItem, want.hours));
    }
    if (want.kind == RowKind::kTeacherRow) {
      EXPECT_EQ(texts.first, Noted(model, static_cast<uint16_t>(want.teacher), kTeacherRowItem,
                                   want.weeklyHours));
      // Teacher and teachers-total rows show a second figure, the load, which carries no note
      // mark.
      EXPECT_EQ(texts.second, std::to_string(want.load)) << pane << ":" << r;
    }
    if (want.kind == RowKind::kTeachersTotal) {
      EXPECT_EQ(texts.first, Noted(model, owner, kTeachersTotalItem, want.weeklyHours));
      EXPECT_EQ(texts.second, std::to_string(want.load)) << pane << ":" << r;
    }
    // Only the number of cells is compared here. Cell contents are checked by hand in the Classics
    // test.
    EXPECT_EQ(view.ListOf(pane).CellsOf(shown).size(), expected.CellsOf(want).size());
  }
}

// The first level row, or with unassigned the first whose first cell has unassigned entries.
int FirstLevelRow(const DistributionList& list, bool unassigned) {
  // Scans rows in order and returns the first match, or -1 when none matches. With unassigned set,
  // a level row whose cell list is empty is skipped rather than indexed.
  for (size_t r = 0; r < list.rows.size(); ++r) {
    std::span<const DistributionCell> cells = list.CellsOf(list.rows[r]);
    if (list.rows[r].kind != RowKind::kLevelRow) continue;
    if (!unassigned || (!cells.empty() && cells[0].unassigned > 0)) return static_cast<int>(r);
  }
  return -1;
}

// Each test gets a fresh temporary folder for its settings. The sample school is read into the
// global window document, and the document's file name is pointed into that folder, so saves never
// touch the sample itself.
class DistributionWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ASSERT_NO_FATAL_FAILURE aborts SetUp when the settings helper fails, instead of running
    // tests against unopened settings.
    ASSERT_NO_FATAL_FAILURE(OpenTestSettings(dir.path()));
    bytes = SampleSchoolBytes();
    // A result of 1 is the success value here, as in ExpectedModel.
    ASSERT_EQ(ReadTimetableBytes(bytes, "instituto.tod", win::Document(), win::Ui(), {}), 1);
    // The name has no extension. The save tests later read dir/instituto.tod back, so the saved
    // file gains it.
    win::Document().fileName = Narrow(dir.path() / "instituto");
  }

  void TearDown() override {
    // Destroys a window a test left open, then closes the settings, so the next test starts
    // without a child window.
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    win::Settings().Close(win::Ui());
  }

  // Opens the window with the frame's command; the sample's orphan notes are shown first.
  DistributionView* Open(HWND frame) {
    // The box handler must be registered before the command, because the removed-notes box comes
    // up while that command is still being handled. The handler records the box's title and list
    // count, then posts IDOK so the box's own message loop dismisses it.
    OnNextBox([this](HWND box) {
      removedTitle = WindowText(box);
      removedShown =
          static_cast<int>(SendDlgItemMessageA(box, IDC_DV_REMOVED_NOTES_LIST, LB_GETCOUNT, 0, 0));
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
    // The bounded wait can time out, in which case this returns null. Every caller asserts the
    // pointer before using it.
    SendMessageA(frame, WM_COMMAND, kCmdDistribution, 0);
    WaitUntil([] { return win::OpenDistributionViewObject() != nullptr; }, 5000);
    Settle();
    return win::OpenDistributionViewObject();
  }

  // Sends a left-button press two pixels inside the item's top-left corner; shift adds MK_SHIFT
  // for a range click. No button-up is sent, and the list reacts to the press alone.
  static void Click(HWND departments, int item, bool shift) {
    RECT r;
    SendMessageA(departments, LB_GETITEMRECT, item, reinterpret_cast<LPARAM>(&r));
    SendMessageA(departments, WM_LBUTTONDOWN, shift ? MK_SHIFT : 0,
                 MAKELPARAM(r.left + 2, r.top + 2));
  }

  // LB_GETSEL returns a positive value when selected, 0 when not, and LB_ERR (-1) on a bad index,
  // which also reads as not selected.
  static bool IsSelected(HWND departments, int item) {
    return SendMessageA(departments, LB_GETSEL, item, 0) > 0;
  }

  // Every department of the list selected, by clicking those that are not.
  static void SelectAll(DistributionView& view) {
    int count = static_cast<int>(view.model().DepartmentList().size());
    for (int i = 0; i < count; ++i) {
      if (!IsSelected(view.departmentList(), i)) Click(view.departmentList(), i, false);
    }
  }

  // Sends the id as a command with no control handle, the way a menu item or accelerator arrives.
  void Command(DistributionView& view, int id) {
    SendMessageA(view.Window(), WM_COMMAND, static_cast<WPARAM>(id), 0);
  }

  // Returns 0 when nothing has the focus or the focused window has no control id.
  int FocusedId() { return GetDlgCtrlID(GetFocus()); }

  TempDir dir;
  std::vector<uint8_t> bytes;
  std::string removedTitle;
  // Stays at -1 until the box handler in Open has run.
  int removedShown = -1;
};

TEST_F(DistributionWindowTest, OpensWithTheFiguresOfTheModel) {
  TestFrame frame(0, 0, 1280, 1000);
  DistributionView* view = Open(frame.hwnd());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(win::App().activeChild, view->Window());
  EXPECT_EQ(WindowText(view->Window()), "Reparto de asignaturas por departamentos");
  // Built after the window opened, from the same bytes, so it reproduces the orphan-note removal
  // the window performed on its own document.
  ExpectedModel expected(bytes);
  ASSERT_TRUE(expected.notice.WasShown(RemovedNotesForm::kOrphans));
  EXPECT_EQ(removedTitle, "Notas borradas");
  // The box lists exactly the notes of the first removed-notes form the expected model recorded.
  EXPECT_EQ(removedShown, static_cast<int>(expected.notice.shown[0].notes.size()));

  HWND departments = view->departmentList();
  const std::vector<DepartmentListItem>& items = expected.model.DepartmentList();
  // One more item than the model lists: the total row sits after the departments.
  ASSERT_EQ(SendMessageA(departments, LB_GETCOUNT, 0, 0), static_cast<LRESULT>(items.size() + 1));
  for (size_t i = 0; i < items.size(); ++i) {
    int d = items[i].department;
    DistributionView::ItemTexts texts = view->DepartmentItemTexts(i);
    EXPECT_EQ(texts.first, std::to_string(expected.model.DepartmentHours(d))) << d;
    EXPECT_EQ(texts.second, std::to_string(expected.model.Surplus(d))) << d;
    // The listbox's initial selection mirrors the selected flags the model starts with.
    EXPECT_EQ(SendMessageA(departments, LB_GETSEL, i, 0) > 0, items[i].selected) << d;
  }
  // Index items.size() addresses the trailing total item.
  DistributionView::ItemTexts total = view->DepartmentItemTexts(items.size());
  EXPECT_EQ(total.label, "Total: ");
  EXPECT_EQ(total.first, std::to_string(expected.model.TotalRow().hours));
  EXPECT_EQ(total.second, std::to_string(expected.model.TotalRow().surplus));

  ExpectSameRows(*view, kPaneSubjects, expected.model, expected.model.SubjectsList());
  ExpectSameRows(*view, kPaneTeachers, expected.model, expected.model.TeachersList());
  ExpectSameRows(*view, kPaneNoDepartment, expected.model, expected.model.NoDepartmentList());
  ExpectSameRows(*view, kPaneMisplaced, expected.model, expected.model.MisplacedList());
  // Requiring more than two rows keeps the comparisons of these two panes from passing on nearly
  // empty lists.
  EXPECT_GT(expected.model.NoDepartmentList().rows.size(), 2u);
  EXPECT_GT(expected.model.MisplacedList().rows.size(), 2u);
}

// Runs the real program as a separate process, on a copy of the sample named centro.tod, with a
// settings folder of its own.
TEST_F(DistributionWindowTest, TheProgramOpensItFromItsFrame) {
  fs::path school = dir.path() / "centro.tod";
  WriteFileBytes(school, bytes);
  fs::path folder = dir.path() / "programa";
  fs::create_directories(folder);
  WriteSettingsFile(folder);
  ProgramRun program(folder);
  ASSERT_TRUE(program.Start(Narrow(school)));
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  // The status bar shows only this bare prefix until the file has loaded, so a changed text is
  // taken as the sign that the command can be sent.
  ASSERT_TRUE(WaitUntil([&] { return StatusBarText(frame) != "Archivo: "; }));
  // The first box after the command is the removed-notes box, as in the in-process tests.
  gui::Command(frame, kCmdDistribution);
  HWND box = program.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(RemoteText(box), "Notas borradas");
  Press(box, IDOK);
  HWND window = nullptr;
  EXPECT_TRUE(WaitUntil([&] {
    // Looks the window up by its class name and waits until it is also visible.
    window = FindWindowA("DiroVerReparto", nullptr);
    return window != nullptr && IsWindowVisible(window);
  }));
  EXPECT_EQ(RemoteText(window), "Reparto de asignaturas por departamentos");
  // Exit raises a save question because the removed orphan notes changed the document. Answering
  // IDNO leaves the file as written, and the program must then exit with code 0.
  gui::Command(frame, kCmdExit);
  // The orphan notes removed at opening changed the document: leave without saving.
  HWND save = program.WaitForBox();
  ASSERT_NE(save, nullptr);
  Press(save, IDNO);
  EXPECT_EQ(program.WaitForExit(), 0);
}

TEST_F(DistributionWindowTest, ClickingDepartmentsRebuildsTheLists) {
  TestFrame frame(0, 0, 1280, 1000);
  DistributionView* view = Open(frame.hwnd());
  ASSERT_NE(view, nullptr);
  ExpectedModel expected(bytes);
  HWND departments = view->departmentList();
  const std::vector<DepartmentListItem>& items = expected.model.DepartmentList();
  // The first item's starting state is not fixed here, so it is recorded and the click is expected
  // to flip it.
  bool first = IsSelected(departments, 0);
  Click(departments, 0, false);
  EXPECT_EQ(IsSelected(departments, 0), !first);
  // range is the state item 3 will take. The shift-click spreads it from the anchor set by the
  // previous click at item 0 over items 0 to 3.
  bool range = !IsSelected(departments, 3);
  Click(departments, 3, true);  // 0..3 take the new state of 3
  for (int i = 0; i <= 3; ++i) {
    // The same selections are applied to the expected model before rebuilding it, so both sides
    // describe the same departments.
    expected.model.SetDepartmentSelected(items[i].department, range);
    EXPECT_EQ(IsSelected(departments, i), range) << i;
  }
  expected.model.RebuildLists();
  ExpectSameRows(*view, kPaneSubjects, expected.model, expected.model.SubjectsList());
  ExpectSameRows(*view, kPaneTeachers, expected.model, expected.model.TeachersList());
  EXPECT_EQ(view->DepartmentItemTexts(items.size()).first,
            std::to_string(expected.model.TotalRow().hours));
  // Takes the first four list items as the low four bits of the document's department selection:
  // 0xF when the range was selected, 0 when it was cleared.
  EXPECT_EQ(win::Document().DepartmentSelection() & 0xF, range ? 0xFu : 0u);

  // Deselecting every item leaves both panes empty, and the total row reads "0" and "0".
  for (size_t i = 0; i < items.size(); ++i) {
    if (IsSelected(departments, static_cast<int>(i)))
      Click(departments, static_cast<int>(i), false);
  }
  EXPECT_EQ(SendMessageA(view->pane(kPaneSubjects).list, LB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(SendMessageA(view->pane(kPaneTeachers).list, LB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(view->DepartmentItemTexts(items.size()).first, "0");
  EXPECT_EQ(view->DepartmentItemTexts(items.size()).second, "0");
}

TEST_F(DistributionWindowTest, TeachersUnderSubjectsAndHiddenNotes) {
  TestFrame frame(0, 0, 1280, 1000);
  DistributionView* view = Open(frame.hwnd());
  ASSERT_NE(view, nullptr);
  // Every department is selected on both sides, so the window and the two expected models list the
  // same rows.
  SelectAll(*view);
  Command(*view, kDvTeachersUnderSubjects);
  ExpectedModel under(bytes, true);
  for (const DepartmentListItem& item : under.model.DepartmentList()) {
    under.model.SetDepartmentSelected(item.department, true);
  }
  under.model.RebuildLists();
  ExpectSameRows(*view, kPaneSubjects, under.model, under.model.SubjectsList());
  // With the option on, the teachers pane and its note edit (index 1) are hidden, since their rows
  // now sit in the subjects pane.
  EXPECT_FALSE(IsWindowVisible(view->pane(kPaneTeachers).list));
  EXPECT_FALSE(IsWindowVisible(view->noteEdit(1)));
  // The check mark is set by UpdateMenu, so it must run before the menu state is read.
  view->UpdateMenu(GetMenu(view->Window()));
  EXPECT_TRUE(GetMenuState(GetMenu(view->Window()), kDvTeachersUnderSubjects, MF_BYCOMMAND) &
              MF_CHECKED);
  // The second toggle turns the option off again, and the panes must match a model built without
  // it.
  Command(*view, kDvTeachersUnderSubjects);
  ExpectedModel apart(bytes);
  for (const DepartmentListItem& item : apart.model.DepartmentList()) {
    apart.model.SetDepartmentSelected(item.department, true);
  }
  apart.model.RebuildLists();
  ExpectSameRows(*view, kPaneSubjects, apart.model, apart.model.SubjectsList());
  ExpectSameRows(*view, kPaneTeachers, apart.model, apart.model.TeachersList());
  EXPECT_TRUE(IsWindowVisible(view->pane(kPaneTeachers).list));

  // Hide notes hides both note edits and is stored as a settings flag. A second toggle shows both
  // again.
  Command(*view, kDvHideNotes);
  for (int which : {0, 1}) EXPECT_FALSE(IsWindowVisible(view->noteEdit(which)));
  EXPECT_TRUE(win::Settings().Flag(opt::kHideNotes));
  Command(*view, kDvHideNotes);
  for (int which : {0, 1}) EXPECT_TRUE(IsWindowVisible(view->noteEdit(which)));
}

TEST_F(DistributionWindowTest, TabCyclesThePanesInOrder) {
  TestFrame frame(0, 0, 1280, 1000);
  DistributionView* view = Open(frame.hwnd());
  ASSERT_NE(view, nullptr);
  SelectAll(*view);
  // The teachers pane's cursor on a teacher row: its heading carries no note and would leave
  // the teachers' note edit disabled, out of the cycle.
  HWND teachers = view->pane(kPaneTeachers).list;
  // LB_SETCURSEL sends no LBN_SELCHANGE, so the test sends the notification itself. The same
  // pattern recurs wherever the tests move a cursor.
  SendMessageA(teachers, LB_SETCURSEL, 1, 0);
  SendMessageA(view->Window(), WM_COMMAND, MAKEWPARAM(IDC_DV_TEACHERS, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(teachers));
  ASSERT_TRUE(IsWindowEnabled(view->noteEdit(1)));
  SetFocus(view->departmentList());
  // From the departments list, next visits subjects, subject note, teachers, teacher note,
  // misplaced, no department, and wraps back to departments.
  const int forward[] = {IDC_DV_SUBJECTS,     IDC_DV_SUBJECT_NOTE, IDC_DV_TEACHERS,
                         IDC_DV_TEACHER_NOTE, IDC_DV_MISPLACED,    IDC_DV_NO_DEPARTMENT,
                         IDC_DV_DEPARTMENTS};
  for (int id : forward) {
    Command(*view, kDvNextList);
    EXPECT_EQ(FocusedId(), id);
  }
  // Starting on departments, previous steps back through forward[5] (no department) down to
  // forward[0] (subjects).
  for (int k = 5; k >= 0; --k) {
    Command(*view, kDvPreviousList);
    EXPECT_EQ(FocusedId(), forward[k]);
  }
  // With teachers under subjects, the teachers pane and its note leave the cycle, so next from the
  // subject note lands on misplaced. The last command turns the option back off.
  Command(*view, kDvTeachersUnderSubjects);
  SetFocus(view->noteEdit(0));
  Command(*view, kDvNextList);
  EXPECT_EQ(FocusedId(), IDC_DV_MISPLACED);
  Command(*view, kDvTeachersUnderSubjects);
}

TEST_F(DistributionWindowTest, BarsAndSizesStayWithinTheirLimitsAndPersist) {
  TestFrame frame(0, 0, 1280, 1000);
  DistributionView* view = Open(frame.hwnd());
  ASSERT_NE(view, nullptr);
  int cw = view->cw();
  HMENU menu = GetMenu(view->Window());
  // Refreshes the menu before reading it; a greyed item marks a bar or size already at its limit.
  auto enabled = [&](int id) {
    view->UpdateMenu(menu);
    return !(GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED);
  };
  // Repeats a command until its item greys out. The 2000 cap ends the loop if the limit is never
  // reached.
  auto untilGreyed = [&](int id) {
    for (int i = 0; i < 2000 && enabled(id); ++i) Command(*view, id);
  };
  // Sends the message a splitter bar sends when dropped, with the bar id and the requested
  // position.
  auto drop = [&](int bar, int position) {
    SendMessageA(view->Window(), win::kSplitterDropped, static_cast<WPARAM>(bar), position);
  };
  // A drop at 0 is raised to the bar's minimum of 4 * cw. Left is then greyed and does nothing,
  // while right moves the bar by exactly one.
  drop(IDC_DV_UPPER_LEFT_BAR, 0);
  EXPECT_EQ(view->layout().bars.upperLeft, 4 * cw);
  EXPECT_FALSE(enabled(kDvUpperLeftBarLeft));
  Command(*view, kDvUpperLeftBarLeft);
  EXPECT_EQ(view->layout().bars.upperLeft, 4 * cw);
  Command(*view, kDvUpperLeftBarRight);
  EXPECT_EQ(view->layout().bars.upperLeft, 4 * cw + 1);
  // A drop far past the bottom is clamped to height - 2 * ch. One step up gives height - 2 * ch -
  // 1.
  drop(IDC_DV_HORIZONTAL_BAR, 100000);
  EXPECT_EQ(view->layout().bars.horizontal + 2 * view->ch(), view->layout().height);
  EXPECT_FALSE(enabled(kDvHorizontalBarDown));
  Command(*view, kDvHorizontalBarUp);
  EXPECT_EQ(view->layout().bars.horizontal + 2 * view->ch() + 1, view->layout().height);
  // The horizontal bar's lower limit is 6 * ch.
  drop(IDC_DV_HORIZONTAL_BAR, 0);
  EXPECT_EQ(view->layout().bars.horizontal, 6 * view->ch());
  // The lower bar stops 4 * cw short of the full width.
  drop(IDC_DV_LOWER_BAR, 100000);
  EXPECT_EQ(view->layout().bars.lower + 4 * cw, view->layout().width);
  // A position inside the limits is kept as dropped.
  drop(IDC_DV_UPPER_RIGHT_BAR, 500);
  EXPECT_EQ(view->layout().bars.upperRight, 500);

  // The size commands are checked on the subjects pane, which holds the focus for all of them.
  SetFocus(view->pane(kPaneSubjects).list);
  // Cells widen up to 7 * cw, and a further widen changes nothing. They narrow down to 3 * cw, and
  // rows rise up to 2 * ch in the subjects pane's row slot.
  untilGreyed(kDvWidenCells);
  EXPECT_EQ(view->sizes().cellUnits[kPaneSubjects], 7 * cw);
  Command(*view, kDvWidenCells);
  EXPECT_EQ(view->sizes().cellUnits[kPaneSubjects], 7 * cw);
  EXPECT_TRUE(enabled(kDvNarrowCells));
  untilGreyed(kDvNarrowCells);
  EXPECT_EQ(view->sizes().cellUnits[kPaneSubjects], 3 * cw);
  untilGreyed(kDvRaiseRows);
  EXPECT_EQ(view->sizes().rowHeights[PaneRowSlot(kPaneSubjects)], 2 * view->ch());

  // Copies the sizes before closing. Closing stores the bars in the settings, where slot 2 holds
  // the lower bar and slot 1 the upper-right bar's 500.
  ViewSizes kept = view->sizes();
  SendMessageA(view->Window(), WM_CLOSE, 0, 0);
  EXPECT_EQ(win::OpenDistributionViewObject(), nullptr);
  EXPECT_EQ(win::Settings().DistributionPaneSize(2), kept.bars.lower);
  EXPECT_EQ(win::Settings().DistributionPaneSize(1), 500);
  // Reopening must restore cell widths, row heights and bars, and the subjects listbox must really
  // use the restored row height.
  view = Open(frame.hwnd());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->sizes().cellUnits, kept.cellUnits);
  EXPECT_EQ(view->sizes().rowHeights, kept.rowHeights);
  EXPECT_EQ(view->layout().bars, kept.bars);
  EXPECT_EQ(SendMessageA(view->pane(kPaneSubjects).list, LB_GETITEMHEIGHT, 0, 0), 2 * view->ch());
}

TEST_F(DistributionWindowTest, ANoteTypedForALevelRowIsMarkedAndSaved) {
  TestFrame frame(0, 0, 1280, 1000);
  DistributionView* view = Open(frame.hwnd());
  ASSERT_NE(view, nullptr);
  SelectAll(*view);
  const DistributionList& subjects = view->ListOf(kPaneSubjects);
  int row = FirstLevelRow(subjects, false);
  ASSERT_GE(row, 0);
  // The row is copied, not referenced, since later steps can rebuild the list it lives in.
  const DistributionRow level = subjects.rows[row];
  HWND list = view->pane(kPaneSubjects).list;
  SetFocus(list);
  SendMessageA(list, LB_SETCURSEL, row, 0);
  SendMessageA(view->Window(), WM_COMMAND, MAKEWPARAM(IDC_DV_SUBJECTS, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list));
  // The cursor past the row's last cell stands for the row itself.
  for (int k = 0; k <= level.cellCount; ++k) SendMessageA(list, WM_KEYDOWN, VK_RIGHT, 0);
  HWND edit = view->noteEdit(0);
  // The subjects note edit is enabled only once the cursor stands for the row itself.
  ASSERT_TRUE(IsWindowEnabled(edit));
  // No note yet, so the figure has no "*" prefix.
  EXPECT_EQ(view->RowTexts(kPaneSubjects, level).first, std::to_string(level.hours));
  SetFocus(edit);
  // Typing alone stores nothing visible. Moving the focus back to the list stores the note, after
  // which the same row reads "*" plus its hours.
  SetWindowTextA(edit, "Revisar optativas");
  SetFocus(list);
  EXPECT_EQ(view->RowTexts(kPaneSubjects, subjects.rows[row]).first,
            "*" + std::to_string(level.hours));
  // The same key ExpectSameRows derives: owner 512 times the department, item kLevelRowItem plus
  // the level.
  NoteKey key{static_cast<uint16_t>(512 * level.department),
              static_cast<uint16_t>(kLevelRowItem + level.level)};
  ASSERT_TRUE(view->model().Notes().FindNote(key).has_value());
  // The stored note marks the document as due for saving.
  EXPECT_TRUE(win::Document().modified.IsSaveDue());

  // Saves through the window's own command, then reads the file into a fresh document and finds
  // the note by the same key.
  Command(*view, kDvSave);
  TimetableDocument saved;
  ScriptedPrompter ui;
  ASSERT_EQ(ReadTimetableFile(Narrow(dir.path() / "instituto.tod"), saved, ui, {}), 1);
  std::optional<NoteRecord> note = NoteTable(saved.notes, saved.modified).FindNote(key);
  ASSERT_TRUE(note.has_value());
  EXPECT_EQ(note->text, "Revisar optativas");
}

// --- Notes typed while something rebuilds, restores, saves or closes ---

constexpr int kClassics = 12;  // CLA: 2 teachers
// Two department numbers of the sample. With both selected, Classics' rows come first, so
// Economy's rows follow them.
constexpr int kEconomy = 13;   // ECO

// The notes of the window's document that hold text.
int NotesWithText(const std::string& text) {
  // Counts the window document's note records whose text is exactly the given text, so a copy
  // stored on a second row would count twice.
  int count = 0;
  for (const NoteRecord& note :
       NoteTable(win::Document().notes, win::Document().modified).Records()) {
    count += note.text == text ? 1 : 0;
  }
  return count;
}

// Copies the text out of the record, and returns nullopt when the key has no note.
std::optional<std::string> NoteText(TimetableDocument& doc, NoteKey key) {
  std::optional<NoteRecord> note = NoteTable(doc.notes, doc.modified).FindNote(key);
  if (!note) return std::nullopt;
  return std::string(note->text);
}

// view, row, key and notesBefore are filled by TypeNoteOnMovingRow, which every test of this
// fixture calls first.
class DistributionNotesTest : public DistributionWindowTest {
 protected:
  static constexpr const char* kTyped = "Optativa compartida";

  // Selects exactly Classics and Economy, puts the subjects pane's cursor on the first level row
  // of Economy (a row whose number changes when the rows above it change) and types a note for
  // it with the focus left in the note edit.
  void TypeNoteOnMovingRow(HWND frame) {
    // A plain click toggles, so only the items whose state differs from the wanted one are
    // clicked.
    view = Open(frame);
    ASSERT_NE(view, nullptr);
    HWND departments = view->departmentList();
    const std::vector<DepartmentListItem>& items = view->model().DepartmentList();
    for (size_t i = 0; i < items.size(); ++i) {
      bool wanted = items[i].department == kClassics || items[i].department == kEconomy;
      if (IsSelected(departments, static_cast<int>(i)) != wanted)
        Click(departments, static_cast<int>(i), false);
    }
    const DistributionList& subjects = view->ListOf(kPaneSubjects);
    // Takes Economy's first level row. ASSERT_GT requires Classics' rows above it, so its row
    // number moves whenever those rows change.
    row = -1;
    for (size_t r = 0; r < subjects.rows.size() && row < 0; ++r) {
      if (subjects.rows[r].kind == RowKind::kLevelRow && subjects.rows[r].department == kEconomy)
        row = static_cast<int>(r);
    }
    ASSERT_GT(row, 0);
    const DistributionRow level = subjects.rows[row];
    key = {static_cast<uint16_t>(512 * kEconomy),
           static_cast<uint16_t>(kLevelRowItem + level.level)};
    // The key starts without a note, and notesBefore lets the tests require exactly one more
    // record afterwards.
    ASSERT_FALSE(view->model().Notes().FindNote(key).has_value());
    notesBefore = view->model().Notes().Records().size();
    HWND list = view->pane(kPaneSubjects).list;
    SetFocus(list);
    SendMessageA(list, LB_SETCURSEL, row, 0);
    SendMessageA(view->Window(), WM_COMMAND, MAKEWPARAM(IDC_DV_SUBJECTS, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    // The right presses carry the cursor past the row's last cell, onto the row itself, which
    // enables the note edit.
    for (int k = 0; k <= level.cellCount; ++k) SendMessageA(list, WM_KEYDOWN, VK_RIGHT, 0);
    HWND edit = view->noteEdit(0);
    ASSERT_TRUE(IsWindowEnabled(edit));
    SetFocus(edit);
    SetWindowTextA(edit, kTyped);
    // The focus stays in the edit, so each test begins with the text typed but not yet committed
    // by a focus change.
    ASSERT_EQ(GetFocus(), edit);
  }

  // The typed text is the note of the row it was typed for, and of no other row.
  void ExpectNoteKeptOnItsRow() {
    // The note must sit on its own key, appear once, and be the only record added. A copy left on
    // whatever row took the old position would fail one of these.
    EXPECT_EQ(NoteText(win::Document(), key), kTyped);
    EXPECT_EQ(NotesWithText(kTyped), 1);
    EXPECT_EQ(NoteTable(win::Document().notes, win::Document().modified).Records().size(),
              notesBefore + 1);
  }

  // The focus leaves the edit as a click on the subjects pane takes it.
  void LeaveTheEdit() {
    // Looks the window up again rather than trusting the stored pointer, and fails if no window is
    // open.
    DistributionView* open = win::OpenDistributionViewObject();
    ASSERT_NE(open, nullptr);
    SetFocus(open->pane(kPaneSubjects).list);
  }

  DistributionView* view = nullptr;
  int row = -1;
  NoteKey key;
  size_t notesBefore = 0;
};

TEST_F(DistributionNotesTest, TeachersUnderSubjectsKeepsTheNoteOnItsRow) {
  TestFrame frame(0, 0, 1280, 1000);
  TypeNoteOnMovingRow(frame.hwnd());
  Command(*view, kDvTeachersUnderSubjects);
  // Classics' teachers now come before Economy: the row number shows another row.
  EXPECT_NE(view->ListOf(kPaneSubjects).rows[row].kind, RowKind::kLevelRow);
  LeaveTheEdit();
  ExpectNoteKeptOnItsRow();
  // Toggling back must still leave exactly the one note on Economy's row.
  Command(*view, kDvTeachersUnderSubjects);
  ExpectNoteKeptOnItsRow();
}

TEST_F(DistributionNotesTest, ADepartmentSelectionChangeKeepsTheNoteOnItsRow) {
  TestFrame frame(0, 0, 1280, 1000);
  TypeNoteOnMovingRow(frame.hwnd());
  HWND departments = view->departmentList();
  const std::vector<DepartmentListItem>& items = view->model().DepartmentList();
  int classics = -1;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].department == kClassics) classics = static_cast<int>(i);
  }
  ASSERT_GE(classics, 0);
  // The selection changes while the edit keeps the focus (the list notifies its parent).
  SendMessageA(departments, LB_SETSEL, FALSE, classics);
  SendMessageA(view->Window(), WM_COMMAND, MAKEWPARAM(IDC_DV_DEPARTMENTS, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(departments));
  // With Classics gone, Economy's rows now start the list.
  EXPECT_EQ(view->ListOf(kPaneSubjects).rows.front().department, kEconomy);
  LeaveTheEdit();
  ExpectNoteKeptOnItsRow();
}

// A Ctrl+right press shows a row's description and selects it without taking the focus from
// the edit; closing the window then keeps the note on the row it was typed for.
TEST_F(DistributionNotesTest, ClosingAfterTheCursorMovedKeepsTheNoteOnItsRow) {
  TestFrame frame(0, 0, 1280, 1000);
  TypeNoteOnMovingRow(frame.hwnd());
  HWND list = view->pane(kPaneSubjects).list;
  RECT r;
  // A Ctrl+right press on item 0 moves the selection to row 0 while the focus stays in the edit.
  SendMessageA(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&r));
  SendMessageA(list, WM_RBUTTONDOWN, MK_RBUTTON | MK_CONTROL, MAKELPARAM(r.left + 2, r.top + 2));
  EXPECT_EQ(view->pane(kPaneSubjects).scroll.selectedRow, 0);
  EXPECT_EQ(GetFocus(), view->noteEdit(0));
  // Closing with the edit still focused and the cursor elsewhere must store the note on Economy's
  // row, not on row 0.
  SendMessageA(view->Window(), WM_CLOSE, 0, 0);
  EXPECT_EQ(win::OpenDistributionViewObject(), nullptr);
  ExpectNoteKeptOnItsRow();
}

TEST_F(DistributionNotesTest, UndoRestoresTheSnapshotWithoutTheTypedNote) {
  TestFrame frame(0, 0, 1280, 1000);
  TypeNoteOnMovingRow(frame.hwnd());
  // The snapshot is reserved and taken while the text is still only in the edit, so
  // notesAtSnapshot holds no record for the key.
  ASSERT_TRUE(win::Undo().Reserve(win::Ui(), win::Document()));
  std::vector<uint8_t> notesAtSnapshot = win::Document().notes;
  ASSERT_EQ(win::Undo().TakeSnapshot(win::Document(), win::Ui(), kUndoActionEditNotes, -1), 1);
  ASSERT_EQ(GetFocus(), view->noteEdit(0));
  // Undo must restore that snapshot and keep the window open. After the focus leaves, the typed
  // text must not reappear as a note.
  Command(*view, kDvUndo);
  Settle();
  ASSERT_NE(win::OpenDistributionViewObject(), nullptr);
  LeaveTheEdit();
  EXPECT_EQ(win::Document().notes, notesAtSnapshot);
  EXPECT_EQ(NotesWithText(kTyped), 0);
  EXPECT_FALSE(NoteText(win::Document(), key).has_value());
}

TEST_F(DistributionNotesTest, SavingFromTheMenuSavesTheTypedNote) {
  TestFrame frame(0, 0, 1280, 1000);
  TypeNoteOnMovingRow(frame.hwnd());
  Command(*view, kDvSave);
  // Saving from the menu leaves the focus in the edit, yet the file read back already holds the
  // typed note.
  EXPECT_EQ(GetFocus(), view->noteEdit(0));
  TimetableDocument saved;
  ScriptedPrompter ui;
  ASSERT_EQ(ReadTimetableFile(Narrow(dir.path() / "instituto.tod"), saved, ui, {}), 1);
  EXPECT_EQ(NoteText(saved, key), kTyped);
  ExpectNoteKeptOnItsRow();
}

// Leaving the document (logging off, opening a recent file) asks AskSave while the window is
// still open: the typed note is a change to save.
TEST_F(DistributionNotesTest, AskSaveSeesTheTypedNote) {
  TestFrame frame(0, 0, 1280, 1000);
  TypeNoteOnMovingRow(frame.hwnd());
  // Clears the save-due state, so only the text waiting in the edit can make the frame ask to
  // save.
  win::Document().modified.SetLoadedOrSaved();
  bool asked = false;
  OnNextBox([&asked](HWND box) {
    asked = true;
    PostMessageA(box, WM_COMMAND, IDNO, 0);
  });
  // The frame's box is answered IDNO, and TRUE lets the session end. The question must have been
  // asked, and the note must still have been stored.
  EXPECT_EQ(SendMessageA(frame.hwnd(), WM_QUERYENDSESSION, 0, 0), TRUE);
  EXPECT_TRUE(asked);
  ExpectNoteKeptOnItsRow();
}

// A heading's note is marked in the heading of every pane: storing it repaints them all.
TEST_F(DistributionNotesTest, AHeadingNoteRepaintsTheHeadingInEveryPane) {
  TestFrame frame(0, 0, 1280, 1000);
  TypeNoteOnMovingRow(frame.hwnd());
  HWND subjects = view->pane(kPaneSubjects).list;
  SetFocus(subjects);
  // Row 0 is Classics' heading, the first selected department.
  SendMessageA(subjects, LB_SETCURSEL, 0, 0);  // Classics' heading
  SendMessageA(view->Window(), WM_COMMAND, MAKEWPARAM(IDC_DV_SUBJECTS, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(subjects));
  HWND edit = view->noteEdit(0);
  SetFocus(edit);
  SetWindowTextA(edit, "Jefatura");
  HWND teachers = view->pane(kPaneTeachers).list;
  // UpdateWindow validates the teachers pane, so any update region found after the commit comes
  // from storing the note.
  UpdateWindow(teachers);
  RECT none;
  ASSERT_FALSE(GetUpdateRect(teachers, &none, FALSE));
  // Committing must invalidate at least the heading's rectangle in the teachers pane, whose
  // heading then reads "*".
  view->CommitNoteEdit();
  RECT heading;
  SendMessageA(teachers, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&heading));
  RECT pending;
  ASSERT_TRUE(GetUpdateRect(teachers, &pending, FALSE));
  EXPECT_LE(pending.top, heading.top);
  EXPECT_GE(pending.bottom, heading.bottom);
  EXPECT_EQ(view->RowTexts(kPaneTeachers, view->ListOf(kPaneTeachers).rows[0]).first, "*");
}

// Classics (department 12) worked out by hand from samples/instituto.txt. Its teachers are
// RAUMU (20 weekly hours) and ROSIG (18). RAUMU takes RLE1 2 h, CCL2 2, ORA2 1, CCL3 twice 2,
// LAT4 3, LATB1 4 and GRIB1 4: 20 hours; ROSIG takes AED2 1, TUT2 1, CCL2 2, LEN3 4, LAT4 3 and
// LATB1 4: 15 hours. Without teacher: GRIB1, LATB2 and GRIB2, 4 hours each: 12. Hours
// 20 + 15 + 12 = 47; staff hours 20 + 18 = 38; surplus 47 - 38 = 9. By course level: 1ESO RLE1 2;
// 2ESO AED2 1 + TUT2 1 + CCL2 2 x 2 + ORA2 1 = 7; 3ESO LEN3 4 + CCL3 2 x 2 = 8; 4ESO LAT4 2 x 3
// = 6; 1BACH LATB1 2 x 4 + GRIB1 2 x 4 = 16 (4 without teacher); 2BACH LATB2 4 + GRIB2 4 = 8
// (8 without teacher).
TEST_F(DistributionWindowTest, ClassicsShowsItsHandWorkedFigures) {
  TestFrame frame(0, 0, 1280, 1000);
  DistributionView* view = Open(frame.hwnd());
  ASSERT_NE(view, nullptr);
  HWND departments = view->departmentList();
  const std::vector<DepartmentListItem>& items = view->model().DepartmentList();
  size_t classics = items.size();
  for (size_t i = 0; i < items.size(); ++i) {
    // Finds Classics' index and makes it the only selected department.
    if (items[i].department == 12) classics = i;
    if (IsSelected(departments, static_cast<int>(i)) != (items[i].department == 12))
      Click(departments, static_cast<int>(i), false);
  }
  ASSERT_LT(classics, items.size());
  DistributionView::ItemTexts item = view->DepartmentItemTexts(classics);
  EXPECT_EQ(item.label.substr(0, 3), "CLA");
  EXPECT_EQ(item.first, "47");
  EXPECT_EQ(item.second, "9");
  DistributionView::ItemTexts total = view->DepartmentItemTexts(items.size());
  // With only Classics selected, the total row repeats its 47 hours and surplus of 9.
  EXPECT_EQ(total.first, "47");
  EXPECT_EQ(total.second, "9");

  // Collects the two figures each row shows, in row order.
  auto figures = [&](int pane) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const DistributionRow& row : view->ListOf(pane).rows) {
      DistributionView::ItemTexts texts = view->RowTexts(pane, row);
      out.emplace_back(texts.first, texts.second);
    }
    return out;
  };
  using Figures = std::vector<std::pair<std::string, std::string>>;
  // Row 0 is the heading with no figures. Then come the six level rows from 1ESO to 2BACH, each
  // with hours and hours without teacher, and the total 47 and 12.
  EXPECT_EQ(figures(kPaneSubjects), (Figures{{"", ""},
                                             {"2", "0"},
                                             {"7", "0"},
                                             {"8", "0"},
                                             {"6", "0"},
                                             {"16", "4"},
                                             {"8", "8"},
                                             {"47", "12"}}));
  // RAUMU has 20 weekly hours and a load of 20, ROSIG 18 and 15, and the total row 38 and 35.
  EXPECT_EQ(figures(kPaneTeachers), (Figures{{"", ""}, {"20", "20"}, {"18", "15"}, {"38", "35"}}));

  // The cells: entries and entries without teacher of each subject; the teachers' runs.
  const DistributionList& subjects = view->ListOf(kPaneSubjects);
  std::vector<std::tuple<std::string, int, int>> firstBachillerato;
  // rows[5] is 1BACH, counting the heading as row 0. Each cell gives the subject's first five
  // letters, its entries and its entries without teacher, which is one for GRIB1.
  for (const DistributionCell& cell : subjects.CellsOf(subjects.rows[5])) {
    firstBachillerato.emplace_back(ShortText(win::Document(), kSubjects, cell.index).substr(0, 5),
                                   cell.entries, cell.unassigned);
  }
  EXPECT_EQ(firstBachillerato,
            (std::vector<std::tuple<std::string, int, int>>{{"LATB1", 2, 0}, {"GRIB1", 2, 1}}));
  const DistributionList& teachers = view->ListOf(kPaneTeachers);
  // Lists the entry count of each cell in a teacher row.
  auto runs = [&](int r) {
    std::vector<int> out;
    for (const DistributionCell& cell : teachers.CellsOf(teachers.rows[r])) {
      out.push_back(cell.entries);
    }
    return out;
  };
  EXPECT_EQ(ShortText(win::Document(), kTeachers, teachers.rows[1].teacher).substr(0, 5), "RAUMU");
  // RAUMU has seven cells, one with two entries, matching CCL3 taken twice. ROSIG has six cells of
  // one entry each.
  EXPECT_EQ(runs(1), (std::vector<int>{1, 1, 1, 2, 1, 1, 1}));
  EXPECT_EQ(ShortText(win::Document(), kTeachers, teachers.rows[2].teacher).substr(0, 5), "ROSIG");
  EXPECT_EQ(runs(2), (std::vector<int>{1, 1, 1, 1, 1, 1}));
}

// Set by the timer callback when it found and closed a menu.
bool g_menuSeen = false;

// Timer callback. It looks for a visible window of the system popup-menu class; if one is showing,
// it records the fact and ends the menu so the menu's loop returns.
void CALLBACK EndShownMenu(HWND, UINT, UINT_PTR, DWORD) {
  HWND menu = FindWindowA("#32768", nullptr);
  if (menu == nullptr || !IsWindowVisible(menu)) return;
  g_menuSeen = true;
  EndMenu();
}

// The right button (or the menu key) brings the context menu only when the options enable the
// context menus of the distribution window.
TEST_F(DistributionWindowTest, TheContextMenuFollowsTheOption) {
  TestFrame frame(0, 0, 1280, 1000);
  DistributionView* view = Open(frame.hwnd());
  ASSERT_NE(view, nullptr);
  // Clears only this bit of the context-menu bits and keeps the others, so the two cases differ in
  // this bit alone.
  constexpr uint16_t kDistributionMenus = 1 << 2;
  uint16_t others = win::Settings().ContextMenuBits() & ~kDistributionMenus;
  struct Case {
    uint16_t bits;
    bool shown;
  };
  for (const Case& c :
       {Case{others, false}, Case{static_cast<uint16_t>(others | kDistributionMenus), true}}) {
    win::Settings().SetContextMenuBits(c.bits);
    g_menuSeen = false;
    // A shown menu runs its own loop inside the SendMessage below. That loop dispatches this 50 ms
    // thread timer, which lets EndShownMenu close the menu.
    UINT_PTR timer = SetTimer(nullptr, 0, 50, EndShownMenu);
    RECT r = WindowRect(view->pane(kPaneSubjects).list);
    // The point is in screen coordinates, 20 pixels inside the subjects list's window rectangle.
    SendMessageA(view->Window(), WM_CONTEXTMENU,
                 reinterpret_cast<WPARAM>(view->pane(kPaneSubjects).list),
                 MAKELPARAM(r.left + 20, r.top + 20));
    Settle();
    // Each case kills its timer, so the next case starts with only its own.
    KillTimer(nullptr, timer);
    EXPECT_EQ(g_menuSeen, c.shown) << c.bits;
  }
}

TEST_F(DistributionWindowTest, DraggingACellStartsMoveModeAndEscapeEndsIt) {
  TestFrame frame(0, 0, 1280, 1000);
  DistributionView* view = Open(frame.hwnd());
  ASSERT_NE(view, nullptr);
  SelectAll(*view);
  const DistributionList& subjects = view->ListOf(kPaneSubjects);
  // The row is scrolled to the top, so its item rectangle is inside the visible list.
  int row = FirstLevelRow(subjects, true);
  ASSERT_GE(row, 0);
  HWND list = view->pane(kPaneSubjects).list;
  SendMessageA(list, LB_SETTOPINDEX, row, 0);
  RECT r;
  SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
  // Two pixels into the first cell column. The press only puts the cursor on cell 0; moving with
  // the button held is what starts move mode.
  int x = CellStart(kPaneSubjects, view->cw()) + 2;
  SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, r.top + 2));
  EXPECT_EQ(view->pane(kPaneSubjects).scroll.cursorColumn, 0);
  EXPECT_FALSE(view->moveMode);
  SendMessageA(list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 40, r.top + 30));
  EXPECT_TRUE(view->moveMode);
  // Move mode disables the departments list, the misplaced pane and the note edit.
  EXPECT_FALSE(IsWindowEnabled(view->departmentList()));
  EXPECT_FALSE(IsWindowEnabled(view->pane(kPaneMisplaced).list));
  EXPECT_FALSE(IsWindowEnabled(view->noteEdit(0)));
  int subject = subjects.CellsOf(subjects.rows[row])[0].index;
  // The prompt is the code-page-1252 text plus the dragged subject's short name, compared as the
  // ANSI window text.
  EXPECT_EQ(WindowText(GetDlgItem(view->Window(), IDC_DV_MOVE_PROMPT)),
            Cp1252("¿Destino? ") + ShortText(win::Document(), kSubjects, subject));
  // Cancelling re-enables the controls and empties the prompt.
  Command(*view, kDvCancelMode);
  EXPECT_FALSE(view->moveMode);
  EXPECT_TRUE(IsWindowEnabled(view->departmentList()));
  EXPECT_EQ(WindowText(GetDlgItem(view->Window(), IDC_DV_MOVE_PROMPT)), "");
}

TEST_F(DistributionWindowTest, BackgroundTableDialogAndCellScrolling) {
  TestFrame frame(0, 0, 1280, 1000);
  DistributionView* view = Open(frame.hwnd());
  ASSERT_NE(view, nullptr);
  struct Case {
    int button;
    int answer;
    int table;
  };
  // The radio at +2 confirmed gives table 2, the first radio cancelled keeps 2, and +3 confirmed
  // gives 3. The window option and the stored setting must agree each time.
  for (const Case& c :
       {Case{IDC_DV_TABLE_FIRST + 2, IDOK, 2}, Case{IDC_DV_TABLE_FIRST, IDCANCEL, 2},
        Case{IDC_DV_TABLE_FIRST + 3, IDOK, 3}}) {
    OnNextBox([&c](HWND box) {
      CheckRadioButton(box, IDC_DV_TABLE_FIRST, IDC_DV_TABLE_FIRST + 3, c.button);
      PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(c.answer), 0);
    });
    Command(*view, kDvBackgroundTable);
    EXPECT_EQ(view->options().backgroundTable, c.table);
    EXPECT_EQ(win::Settings().DistributionBackgroundTable(), c.table);
  }

  SelectAll(*view);
  win::GridPane& teachers = view->pane(kPaneTeachers);
  SetFocus(teachers.list);
  // A positive column limit leaves room to scroll. Ctrl with a downward wheel step moves the cells
  // one column right, and the scroll bar follows.
  ASSERT_GT(teachers.scroll.columnLimit, 0);
  SendMessageA(teachers.list, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, -WHEEL_DELTA), 0);
  EXPECT_EQ(teachers.scroll.firstColumn, 1);
  EXPECT_EQ(GetScrollPos(teachers.cells, SB_CTL), 1);
  // Back at column 0, the left command is greyed.
  Command(*view, kDvCellsLeft);
  EXPECT_EQ(teachers.scroll.firstColumn, 0);
  view->UpdateMenu(GetMenu(view->Window()));
  EXPECT_TRUE(GetMenuState(GetMenu(view->Window()), kDvCellsLeft, MF_BYCOMMAND) & MF_GRAYED);

  // The option toggles a stored settings flag both ways.
  Command(*view, kDvNoSurplusHighlight);
  EXPECT_TRUE(win::Settings().Flag(opt::kNoSurplusHighlight));
  Command(*view, kDvNoSurplusHighlight);
  EXPECT_FALSE(win::Settings().Flag(opt::kNoSurplusHighlight));
}

TEST_F(DistributionWindowTest, Screenshots) {
  for (SIZE size : {SIZE{800, 600}, SIZE{1280, 1024}}) {
    // Every bar's stored size is reset before each window opens, so neither screenshot starts from
    // sizes the previous iteration stored when it closed.
    for (int bar = 0; bar < kBarCount; ++bar) win::Settings().SetDistributionPaneSize(bar, 0);
    TestFrame frame(0, 0, size.cx, size.cy);
    DistributionView* view = Open(frame.hwnd());
    ASSERT_NE(view, nullptr);
    MoveWindow(view->Window(), 0, 0, size.cx, size.cy, TRUE);
    SelectAll(*view);
    SetFocus(view->pane(kPaneSubjects).list);
    // The subjects cursor goes on row 1 and is notified by hand, so the screenshot shows a
    // selected row.
    SendMessageA(view->pane(kPaneSubjects).list, LB_SETCURSEL, 1, 0);
    SendMessageA(view->Window(), WM_COMMAND, MAKEWPARAM(IDC_DV_SUBJECTS, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(view->pane(kPaneSubjects).list));
    SaveScreenshot("distribution-" + std::to_string(size.cx) + "x" + std::to_string(size.cy));
    // Each iteration closes its window, so the next Open creates a new one at the next size.
    SendMessageA(view->Window(), WM_CLOSE, 0, 0);
  }
}

}  // namespace
}  // namespace zekodis::gui
