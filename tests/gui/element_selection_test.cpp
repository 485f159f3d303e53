// Dialog HazSelImpresion under Wine on the sample school: "Seleccionar por niveles o tipos..."
// of the subjects window choosing 1st Bachillerato by its level, one subject unchosen with the
// keys and the result started as the window's selection; "Sin profesor" greyed and never chosen
// among the teachers; 2523 of the distribution window deleting every GRIB1 chosen in it; and the
// dialog at 800x600 and 1280x1024.
//
// The sample's 1st Bachillerato (level 5) has 24 subjects, all abbreviated "...B1". Classics by
// hand: 47 hours, surplus 9; its GRIB1 occurrences are one of RAUMU's and one without teacher,
// 4 hours each, so deleting them leaves 39 hours and a surplus of 1.
#include "output/win/element_selection_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "database/records.h"
#include "database/tod_reader.h"
#include "datawin/selection.h"
#include "datawin/win/data_window.h"
#include "datawin/win/element_list_control.h"
#include "distribution/distribution_table.h"
#include "distribution/win/distribution_view.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/win/app_windows.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "shell/win/window_classes.h"
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

// The line of the levels list that is ticked.
constexpr int kBachillerato1 = 5;
// The department whose line of the distribution view is read below.
constexpr int kClassics = 12;
// The 24 subjects that ticking the level must choose.
const std::vector<std::string> kBachillerato1Subjects = {
    "LENB1", "INGB1", "FILB1", "EFIB1", "MATB1", "MCSB1", "FYQB1", "BYGB1",
    "DTEB1", "TECB1", "LATB1", "GRIB1", "ECOB1", "HMCB1", "LUNB1", "FRAB1",
    "TICB1", "ANAB1", "RELB1", "TUTB1", "MUSB1", "EMPB1", "CCIB1", "PSIB1"};

// Converts from code page 1252 to UTF-8 so the text compares with UTF-8 literals.
std::string Text(HWND dialog, int id) {
  return Cp1252ToUtf8(WindowText(GetDlgItem(dialog, id)));
}
HWND List(HWND dialog) {
  return GetDlgItem(dialog, IDC_SELSET_LIST);
}
win::ElementListControl* ListObject(HWND dialog) {
  return win::ElementListControl::ObjectOf(List(dialog), win::kDataListClass);
}
void Button(HWND dialog, int id) {
  // A click with BN_CLICKED and the control's handle, handled before this returns.
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
// Ticks a line of the levels or types list as a click does.
void Tick(HWND dialog, int id, int line) {
  HWND list = GetDlgItem(dialog, id);
  // LB_SETSEL moves the caret too, so the caret index is moved with it.
  SendMessageA(list, LB_SETSEL, TRUE, line);
  SendMessageA(list, LB_SETCARETINDEX, line, 0);
  // Selecting by message sends no notice to the parent, so the dialog is told of the change by
  // hand, as a click would tell it.
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}
// A linear search by trimmed abbreviation. It returns -1 when nothing matches, which the tests
// assert against.
int RecordOf(int kind, const std::string& abbreviation) {
  for (int r = 0; r < win::Document().Count(kind); ++r) {
    if (TrimmedText(win::Document().RecordAt(kind, r), kAbbreviationWidth) == abbreviation) {
      return r;
    }
  }
  return -1;
}
// The cursor of the list on the element, and the space bar pressed there.
void ToggleWithSpace(HWND dialog, int kind, int record) {
  // The list's cursor goes by display position, so the record is turned into its position first.
  ListObject(dialog)->SetCursorToPosition(win::Document().PositionOf(kind, record));
  SendMessageA(List(dialog), WM_KEYDOWN, VK_SPACE, 0);
}
void Accept(HWND dialog) {
  // Posted, so the dialog closes only after the callback returns, and a box registered after this
  // call is still waiting when the next box opens.
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}

class ElementSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenSampleSchoolForGui(dir.path()));
    // A frame large enough for the data windows.
    frame = std::make_unique<TestFrame>(0, 0, 1280, 1000);
  }
  void TearDown() override {
    // The open data or distribution window is destroyed before its frame.
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    frame.reset();
    win::Settings().Close(win::Ui());
  }

  win::DataWindow* OpenData(int kind) {
    // Only subjects and teachers are handled; any other kind opens the teachers window.
    SendMessageA(frame->hwnd(), WM_COMMAND, kind == kSubjects ? kCmdSubjects : kCmdTeachers, 0);
    // The command opens the window asynchronously, so the test waits until a data window of that
    // kind is active.
    WaitUntil(
        [kind] {
          return win::ActiveDataWindow() != nullptr && win::ActiveDataWindow()->kind() == kind;
        },
        5000);
    Settle();
    return win::ActiveDataWindow();
  }
  // The next PideTipoSel (after the selection dialog closed) is answered "Comenzar".
  static void AnswerStart() {
    OnNextBox([](HWND box) {
      // Posted, so the start button is handled inside that box's own loop.
      PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDC_SELTYPE_START, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(box, IDC_SELTYPE_START)));
    });
  }
  // Abbreviations of the records with selection bit 0 set, sorted so the comparison does not
  // depend on record order.
  static std::vector<std::string> Marked(int kind) {
    std::vector<std::string> marked;
    for (int r = 0; r < win::Document().Count(kind); ++r) {
      if (HasSelectionBit(win::Document(), kind, r, 0)) {
        marked.push_back(TrimmedText(win::Document().RecordAt(kind, r), kAbbreviationWidth));
      }
    }
    std::sort(marked.begin(), marked.end());
    return marked;
  }

  TempDir dir;
  std::unique_ptr<TestFrame> frame;
};

TEST_F(ElementSelectionTest, SubjectsWindowSelectsByLevel) {
  win::DataWindow* window = OpenData(kSubjects);
  ASSERT_NE(window, nullptr);
  const int latin = RecordOf(kSubjects, "LATB1");
  ASSERT_GE(latin, 0);
  OnNextBox([latin](HWND dialog) {
    EXPECT_EQ(Cp1252ToUtf8(WindowText(dialog)), "Elija Asignaturas");
    EXPECT_EQ(Text(dialog, IDC_SELSET_TITLE), "Asignaturas");
    EXPECT_EQ(GetFocus(), List(dialog));
    // Nothing is chosen yet, so OK and Choose stay disabled until a level is ticked.
    EXPECT_EQ(Text(dialog, IDC_SELSET_COUNT), "0");
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_SELSET_CHOOSE)));
    Tick(dialog, IDC_SELSET_LEVELS, kBachillerato1);
    EXPECT_EQ(Text(dialog, IDC_SELSET_LEVEL_COUNT), "1");
    EXPECT_NE(Text(dialog, IDC_SELSET_DESCRIPTION).find("1BACH"), std::string::npos);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_SELSET_CHOOSE)));
    Button(dialog, IDC_SELSET_CHOOSE);
    // Choose adds all 24 subjects of the level, then clears the ticks, so the level count goes
    // back to 0.
    EXPECT_EQ(Text(dialog, IDC_SELSET_COUNT), "24");
    EXPECT_EQ(Text(dialog, IDC_SELSET_LEVEL_COUNT), "0");
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_SELSET_LEVELS, LB_GETSELCOUNT, 0, 0), 0);
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    // Space on LATB1 unchooses it, 24 to 23, and its description is shown.
    ToggleWithSpace(dialog, kSubjects, latin);
    EXPECT_EQ(Text(dialog, IDC_SELSET_COUNT), "23");
    EXPECT_NE(Text(dialog, IDC_SELSET_DESCRIPTION).find("Lat"), std::string::npos);
    Accept(dialog);
    // Registered before the posted OK runs, so it catches the PideTipoSel box that follows the
    // dialog.
    AnswerStart();
  });
  // Sent, so this returns only after both boxes have been answered.
  SendMessageA(window->Window(), WM_COMMAND, kDwSelectByLevelsTypes, 0);
  Settle();
  std::vector<std::string> expected = kBachillerato1Subjects;
  expected.erase(std::find(expected.begin(), expected.end(), "LATB1"));
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Marked(kSubjects), expected);
  EXPECT_EQ(win::ModalDepth(), 0);
}

// "Sin profesor" stays greyed and unchosen through "Todos"; "Cancelar" changes nothing.
TEST_F(ElementSelectionTest, TeachersWindowNeverChoosesSinProfesor) {
  win::DataWindow* window = OpenData(kTeachers);
  ASSERT_NE(window, nullptr);
  const int teachers = win::Document().Count(kTeachers);
  OnNextBox([](HWND dialog) {
    EXPECT_EQ(Cp1252ToUtf8(WindowText(dialog)), "Elija Profesores");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_SELSET_EQUAL_ABBREVIATION)));
    Button(dialog, IDC_SELSET_ALL);
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  SendMessageA(window->Window(), WM_COMMAND, kDwSelectByLevelsTypes, 0);
  Settle();
  EXPECT_TRUE(Marked(kTeachers).empty());

  std::string count;
  OnNextBox([&count](HWND dialog) {
    Button(dialog, IDC_SELSET_ALL);
    // Space on record 0 changes nothing, so the count stays one short of all the teachers.
    ToggleWithSpace(dialog, kTeachers, 0);
    count = Text(dialog, IDC_SELSET_COUNT);
    Accept(dialog);
    AnswerStart();
  });
  SendMessageA(window->Window(), WM_COMMAND, kDwSelectByLevelsTypes, 0);
  Settle();
  EXPECT_EQ(count, std::to_string(teachers - 1));
  EXPECT_EQ(Marked(kTeachers).size(), static_cast<size_t>(teachers - 1));
  EXPECT_FALSE(HasSelectionBit(win::Document(), kTeachers, 0, 0));
}

TEST_F(ElementSelectionTest, DeleteChosenSubjectsInTheDistributionWindow) {
  // The first box that opening the distribution window shows is answered OK.
  OnNextBox([](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); });  // the sample's orphans
  SendMessageA(frame->hwnd(), WM_COMMAND, kCmdDistribution, 0);
  WaitUntil([] { return win::OpenDistributionViewObject() != nullptr; }, 5000);
  Settle();
  win::DistributionView* view = win::OpenDistributionViewObject();
  ASSERT_NE(view, nullptr);
  const int greek = RecordOf(kSubjects, "GRIB1");
  ASSERT_GE(greek, 0);
  // Counts the distribution entries for a subject record; GRIB1 must start with 2.
  auto entriesOf = [](int subject) {
    int n = 0;
    for (int i = 0; i < win::Document().DistributionEntryCount(); ++i) {
      n += EntryAt(win::Document().distribution, i).Subject() == subject;
    }
    return n;
  };
  ASSERT_EQ(entriesOf(greek), 2);
  const int entries = win::Document().DistributionEntryCount();
  // The Classics line of the department list as "first/second"; empty when that department is
  // absent.
  auto classics = [view] {
    const std::vector<DepartmentListItem>& items = view->model().DepartmentList();
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].department != kClassics) continue;
      win::DistributionView::ItemTexts texts = view->DepartmentItemTexts(i);
      return texts.first + "/" + texts.second;
    }
    return std::string();
  };
  ASSERT_EQ(classics(), "47/9");

  OnNextBox([greek](HWND dialog) {
    EXPECT_EQ(Cp1252ToUtf8(WindowText(dialog)), "Elija asignaturas");
    // Only GRIB1 is chosen, so the count reads "1".
    ToggleWithSpace(dialog, kSubjects, greek);
    EXPECT_EQ(Text(dialog, IDC_SELSET_COUNT), "1");
    Accept(dialog);
  });
  SendMessageA(view->Window(), WM_COMMAND, kDvDeleteChosenSubjects, 0);
  Settle();
  EXPECT_EQ(entriesOf(greek), 0);
  // Both GRIB1 entries are deleted and no others.
  EXPECT_EQ(win::Document().DistributionEntryCount(), entries - 2);
  EXPECT_EQ(classics(), "39/1");
  // The deletion can be undone.
  EXPECT_TRUE(win::Undo().HasSnapshot());

  // Cancelled: nothing changes and no snapshot is taken.
  win::Undo().ResetUndo(win::Document());
  OnNextBox([](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
  SendMessageA(view->Window(), WM_COMMAND, kDvDeleteChosenSubjects, 0);
  Settle();
  EXPECT_EQ(win::Document().DistributionEntryCount(), entries - 2);
  EXPECT_FALSE(win::Undo().HasSnapshot());
}

TEST_F(ElementSelectionTest, Screenshots) {
  for (SIZE size : {SIZE{800, 600}, SIZE{1280, 1024}}) {
    // A frame of each screen size, which the dialog must fit inside.
    TestFrame shown(0, 0, size.cx, size.cy);
    RECT inside{};
    OnNextBox([size, &inside](HWND dialog) {
      Tick(dialog, IDC_SELSET_LEVELS, kBachillerato1);
      Button(dialog, IDC_SELSET_CHOOSE);
      Tick(dialog, IDC_SELSET_TYPES, 0);
      CheckDlgButton(dialog, IDC_SELSET_SELECTION_FIRST + 1, BST_CHECKED);
      ListObject(dialog)->SetCursorToPosition(
          win::Document().PositionOf(kSubjects, RecordOf(kSubjects, "PSIB1")));
      // The dialog's rectangle is kept for the bounds checks after it closes.
      inside = WindowRect(dialog);
      SaveScreenshot("element-selection-" + std::to_string(size.cx) + "x" +
                     std::to_string(size.cy));
      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    ChooserMarks marks;
    // Cancelled, so -1 is returned whatever was ticked.
    EXPECT_EQ(
        win::ChooseSelection(shown.hwnd(), "Elija asignaturas", kChooseEvery, kSubjects, marks),
        -1);
    // The whole dialog lies within the frame's size at both sizes.
    EXPECT_GE(inside.left, 0);
    EXPECT_GE(inside.top, 0);
    EXPECT_LE(inside.right, size.cx);
    EXPECT_LE(inside.bottom, size.cy);
  }
}

}  // namespace
}  // namespace zekodis::gui
