// Selection in the subjects window in-process: "Seleccionar", the count in area 1 with the
// element under the cursor, "Invertir selección", Escape keeping the marks and "Recuperar
// selección actual" showing them again, "Seleccionar todos", a condition combined through
// dialog PideTipoSel, the field of PideCampoDatosAP, and the question of the commands that
// want a selection.
#include <gtest/gtest.h>

#include <optional>

#include "database/tod_file_builder.h"
#include "database/tod_layout.h"
#include "database/tod_reader.h"
#include "datawin/data_layout.h"
#include "datawin/data_menu.h"
#include "datawin/selection.h"
#include "datawin/sort_keys.h"
#include "datawin/win/data_window.h"
#include "datawin/win/window_selection.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

using win::DataWindow;

// Six subjects in entry order (the order cancelled, so opening does not sort them):
// 0 MAT 1, 1 LEN 2, 2 mat 2, 3 FIS 1, 4 MAT 3, 5 BIO 2 (abbreviation, level); LEN and BIO are
// taught by teachers' level 3, FIS by 7. Teachers after "sin profesor": 1 ANA post 2, 2 LUIS
// post 5, 3 EVA post 0 with post 2 as her second.
std::vector<uint8_t> SmallSchoolBytes() {
  TodFileBuilder b;
  const std::pair<const char*, int> subjects[] = {{"MAT", 1}, {"LEN", 2}, {"mat", 2},
                                                  {"FIS", 1}, {"MAT", 3}, {"BIO", 2}};
  for (auto [abbreviation, level] : subjects) b.AddSubject(abbreviation, abbreviation, level, 64);
  b.Subject(1).SetDepartment(3);
  b.Subject(5).SetDepartment(3);
  b.Subject(3).SetDepartment(7);
  const std::pair<const char*, int> teachers[] = {{"ANA", 2}, {"LUIS", 5}, {"EVA", 0}};
  for (auto [abbreviation, post] : teachers) {
    b.Teacher(b.AddTeacher(abbreviation, abbreviation, 3, 18)).SetPost(post);
  }
  b.Teacher(3).SetSecondPost(2 + 1);  // stored one above the post
  for (int kind : {kSubjects, kTeachers}) {
    b.general()[tod::kOrderFlagsOffset + kind] = kOrderCancelledBit;
  }
  return b.Build();
}

class DataSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestSettings(dir.path()));
    frame.emplace(0, 0, 1024, 768);
    ASSERT_EQ(ReadTimetableBytes(SmallSchoolBytes(), "chico.tod", win::Document(), win::Ui(), {}),
              1);
    win::RememberedPositions() = {};
    Open(kSubjects);
  }

  void Open(int kind) {
    window = nullptr;
    SendMessageA(frame->hwnd(), WM_COMMAND, kind == kSubjects ? kCmdSubjects : kCmdTeachers, 0);
    WaitUntil(
        [kind] {
          return win::ActiveDataWindow() != nullptr && win::ActiveDataWindow()->kind() == kind;
        },
        5000);
    Settle();
    window = win::ActiveDataWindow();
    ASSERT_NE(window, nullptr);
    const int count = win::Document().Count(kind);
    for (int p = 0; p < count; ++p) ASSERT_EQ(win::Document().RecordAtPosition(kind, p), p);
  }

  void TearDown() override {
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    frame.reset();
    win::Settings().Close(win::Ui());
  }

  // The list box's lines of a dialog.
  static int LineCount(HWND box, int id) {
    return static_cast<int>(SendDlgItemMessageA(box, id, LB_GETCOUNT, 0, 0));
  }
  static std::string Line(HWND box, int id, int line) {
    char text[128]{};
    SendDlgItemMessageA(box, id, LB_GETTEXT, static_cast<WPARAM>(line),
                        reinterpret_cast<LPARAM>(text));
    return text;
  }

  void Command(int id) { SendMessageA(window->Window(), WM_COMMAND, static_cast<WPARAM>(id), 0); }
  std::string Count() { return WindowText(GetDlgItem(window->Window(), kDwSelectionCountId)); }
  bool Greyed(int id) {
    window->UpdateDataMenu(GetMenu(window->Window()));
    return (GetMenuState(GetMenu(window->Window()), static_cast<UINT>(id), MF_BYCOMMAND) &
            MF_GRAYED) != 0;
  }
  // The records of the window's kind whose current-selection mark is set.
  std::vector<int> Marked() {
    std::vector<int> marked;
    for (int r = 0; r < win::Document().Count(window->kind()); ++r) {
      if (HasSelectionBit(win::Document(), window->kind(), r, 0)) marked.push_back(r);
    }
    return marked;
  }
  // The next PideTipoSel is answered with a button, the check box ticked when negated; what
  // it showed is kept.
  void AnswerSelectionType(int button, bool negate = false) {
    OnNextBox([this, button, negate](HWND box) {
      typeTitle = Cp1252ToUtf8(WindowText(box));
      combineEnabled = IsWindowEnabled(GetDlgItem(box, IDC_SELTYPE_AND)) != 0 &&
                       IsWindowEnabled(GetDlgItem(box, IDC_SELTYPE_OR)) != 0;
      if (negate) CheckDlgButton(box, IDC_SELTYPE_NEGATE, BST_CHECKED);
      PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
    });
  }

  // The next PideNumeroSelec is answered with its "Selección n" button, and the PideTipoSel
  // that follows it (recovering 1..4) with `type`.
  void AnswerSelectionNumber(int n, int type = 0) {
    OnNextBox([this, n, type](HWND box) {
      const int button = IDC_SELNUM_BUTTON_FIRST + n;
      PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
      // Timers come after posted messages: the dialog is closed before the next box is looked for.
      if (type != 0) AnswerSelectionType(type);
    });
  }
  // The records of the window's kind in saved selection n.
  std::vector<int> SavedIn(int n) {
    std::vector<int> saved;
    for (int r = 0; r < win::Document().Count(window->kind()); ++r) {
      if (HasSelectionBit(win::Document(), window->kind(), r, n)) saved.push_back(r);
    }
    return saved;
  }

  TempDir dir;
  std::optional<TestFrame> frame;
  DataWindow* window = nullptr;
  std::string typeTitle;
  bool combineEnabled = false;
};

TEST_F(DataSelectionTest, HandSelectionInvertEscapeAndRecover) {
  EXPECT_EQ(Count(), "");
  EXPECT_TRUE(Greyed(kDwInvertSelection));
  window->SetCursorToPosition(1);
  Command(kDwSelect);
  EXPECT_EQ(Count(), "S:1");
  // The element under the cursor counts with the selection.
  window->SetCursorToPosition(3);
  EXPECT_EQ(Count(), "S:2");
  EXPECT_EQ(Marked(), (std::vector<int>{1}));
  EXPECT_FALSE(Greyed(kDwInvertSelection));

  // FIS joins, then every mark flips: MAT, mat, MAT and BIO; the cursor on the last of them.
  Command(kDwInvertSelection);
  EXPECT_EQ(Marked(), (std::vector<int>{0, 2, 4, 5}));
  EXPECT_EQ(window->state().currentPosition, 5);
  EXPECT_EQ(Count(), "S:4");

  // Escape in the list ends the shown selection and keeps its marks; Ctrl+S shows them again.
  SetFocus(window->list());
  Command(kDwCancel);
  EXPECT_EQ(Count(), "");
  EXPECT_FALSE(IsSelected(window->state(), win::Document(), 0));
  EXPECT_EQ(Marked(), (std::vector<int>{0, 2, 4, 5}));
  EXPECT_FALSE(Greyed(kDwRecoverCurrentSelection));
  EXPECT_TRUE(Greyed(kDwInvertSelection));
  window->SetCursorToPosition(0);
  Command(kDwRecoverCurrentSelection);
  EXPECT_EQ(Count(), "S:4");
  EXPECT_EQ(window->state().currentPosition, 5);
  EXPECT_TRUE(IsSelected(window->state(), win::Document(), 2));
  EXPECT_TRUE(Greyed(kDwRecoverCurrentSelection));
}

TEST_F(DataSelectionTest, SavedSelectionComesBackAloneOrCombined) {
  EXPECT_TRUE(Greyed(kDwSaveSelectionAs));
  // MAT, mat and MAT, saved as selection 2.
  window->SetCursorToPosition(0);
  AnswerSelectionType(IDC_SELTYPE_START);
  Command(kDwEqualAbbreviation);
  ASSERT_EQ(Marked(), (std::vector<int>{0, 2, 4}));
  EXPECT_FALSE(Greyed(kDwSaveSelectionAs));
  AnswerSelectionNumber(2);
  Command(kDwSaveSelectionAs);
  EXPECT_EQ(SavedIn(2), (std::vector<int>{0, 2, 4}));
  EXPECT_TRUE(SavedIn(1).empty());

  // The others (LEN, FIS, BIO), then selection 2 joined with "o": all six.
  AnswerSelectionType(IDC_SELTYPE_START, true);
  Command(kDwEqualAbbreviation);
  ASSERT_EQ(Marked(), (std::vector<int>{1, 3, 5}));
  AnswerSelectionNumber(2, IDC_SELTYPE_OR);
  Command(kDwRecoverSelection);
  EXPECT_EQ(Marked(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(Count(), "S:6");

  // Escape, then selection 2 alone ("Comenzar"): the MATs again, the cursor on the last.
  SetFocus(window->list());
  Command(kDwCancel);
  AnswerSelectionNumber(2, IDC_SELTYPE_START);
  Command(kDwRecoverSelection);
  EXPECT_EQ(Marked(), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(window->state().currentPosition, 4);
  EXPECT_EQ(Count(), "S:3");
}

// The list's cursor keys with Shift or Ctrl held build the selection; it is saved as selection
// 2, left with Escape, and brought back alone.
TEST_F(DataSelectionTest, ASelectionBuiltByKeysIsSavedAsTwoAndRecovered) {
  auto key = [this](WPARAM k, bool shift, bool ctrl) {
    BYTE state[256]{};
    GetKeyboardState(state);
    state[VK_SHIFT] = shift ? 0x80 : 0;
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(state);
    SendMessageA(window->list(), WM_KEYDOWN, k, 0);
    state[VK_SHIFT] = state[VK_CONTROL] = 0;
    SetKeyboardState(state);
  };
  SetFocus(window->list());
  window->SetCursorToPosition(3);
  key(VK_DOWN, false, true);  // Ctrl+Down from 3: 3 selected, the cursor on 4 counts too
  EXPECT_EQ(Marked(), (std::vector<int>{3}));
  EXPECT_EQ(Count(), "S:2");
  key(VK_UP, false, false);  // the cursor alone
  key(VK_UP, false, false);
  key(VK_UP, true, false);  // Shift+Up from 2 to 1 and again to 0: 2 and 1 flip
  key(VK_UP, true, false);
  EXPECT_EQ(window->state().currentPosition, 0);
  EXPECT_EQ(Marked(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Count(), "S:4");

  // Saved as 2 with the cursor's element, which joins the marks.
  AnswerSelectionNumber(2);
  Command(kDwSaveSelectionAs);
  EXPECT_EQ(SavedIn(2), (std::vector<int>{0, 1, 2, 3}));

  // Escape, a new selection of 5 alone, then selection 2 with "Comenzar".
  Command(kDwCancel);
  EXPECT_EQ(Count(), "");
  window->SetCursorToPosition(5);
  key(VK_UP, false, true);
  EXPECT_EQ(Marked(), (std::vector<int>{5}));
  AnswerSelectionNumber(2, IDC_SELTYPE_START);
  Command(kDwRecoverSelection);
  EXPECT_EQ(Marked(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(window->state().currentPosition, 3);
  EXPECT_EQ(Count(), "S:4");
}

TEST_F(DataSelectionTest, SelectAllCountsEveryElement) {
  Command(kDwSelectAll);
  EXPECT_EQ(Count(), "S:6");
  EXPECT_EQ(Marked(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(window->state().currentPosition, 5);
  // Toggling two out by hand: four are left and the cursor's element is one of them.
  Command(kDwSelect);
  window->SetCursorToPosition(0);
  Command(kDwSelect);
  window->SetCursorToPosition(1);
  EXPECT_EQ(Count(), "S:4");
}

TEST_F(DataSelectionTest, AConditionNarrowsTheShownSelectionWithY) {
  // Without a shown selection "y" and "o" are disabled; "Cancelar" changes nothing.
  AnswerSelectionType(IDCANCEL);
  Command(kDwEqualAbbreviation);
  EXPECT_EQ(typeTitle, "Elija tipo de selección de Asignatura");
  EXPECT_FALSE(combineEnabled);
  EXPECT_EQ(Count(), "");
  EXPECT_TRUE(Marked().empty());

  // Select all, then "Igual abreviatura" on MAT with "y": MAT, mat and MAT remain.
  Command(kDwSelectAll);
  window->SetCursorToPosition(0);
  AnswerSelectionType(IDC_SELTYPE_AND);
  Command(kDwEqualAbbreviation);
  EXPECT_TRUE(combineEnabled);
  EXPECT_EQ(Marked(), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(window->state().currentPosition, 4);
  EXPECT_EQ(Count(), "S:3");

  // "Comenzar" negated: every element whose abbreviation is not MAT.
  AnswerSelectionType(IDC_SELTYPE_START, true);
  Command(kDwEqualAbbreviation);
  EXPECT_EQ(Marked(), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(window->state().currentPosition, 5);
  EXPECT_EQ(Count(), "S:3");

  // "y" with a condition that nothing shown satisfies ends the shown selection.
  window->SetCursorToPosition(0);
  AnswerSelectionType(IDC_SELTYPE_AND);
  Command(kDwEqualAbbreviation);
  EXPECT_TRUE(Marked().empty());
  EXPECT_EQ(Count(), "");
}

TEST_F(DataSelectionTest, EqualValueOfTheChosenField) {
  // The level field, chosen in PideCampoDatosAP, with "Comenzar": the subjects of level 2.
  window->SetCursorToPosition(1);
  std::string fieldTitle;
  OnNextBox([&](HWND box) {
    fieldTitle = Cp1252ToUtf8(WindowText(box));
    HWND list = GetDlgItem(box, IDC_SELFIELD_LIST);
    int count = static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
      if (SendMessageA(list, LB_GETITEMDATA, static_cast<WPARAM>(i), 0) == kKeyLevel) {
        SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(i), 0);
      }
    }
    AnswerSelectionType(IDC_SELTYPE_START);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  Command(kDwSelectEqualValue);
  EXPECT_EQ(fieldTitle, "Elija campo para selección de Asignatura");
  EXPECT_EQ(Marked(), (std::vector<int>{1, 2, 5}));
  EXPECT_EQ(Count(), "S:3");
}

TEST_F(DataSelectionTest, SubjectsByTheTeachersLevelsChosenInElijaDepas) {
  // The departments listed are those the subjects use, 3 and 7; 4 is chosen.
  int lines = 0;
  std::string first;
  OnNextBox([&](HWND box) {
    lines = LineCount(box, IDC_DEPARTMENT_LIST);
    first = Line(box, IDC_DEPARTMENT_LIST, 0);
    SendDlgItemMessageA(box, IDC_DEPARTMENT_LIST, LB_SETSEL, TRUE, 0);
    AnswerSelectionType(IDC_SELTYPE_START);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  Command(kDwSelectByTeacherLevels);
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(first.substr(0, 3), " 4 ") << first;
  EXPECT_EQ(Marked(), (std::vector<int>{1, 5}));
  EXPECT_EQ(Count(), "S:2");
}

TEST_F(DataSelectionTest, TeachersByThePostsChosenInElijaCargo2) {
  Open(kTeachers);
  // Post 3 (index 2) is ANA's post and EVA's second post; with "Cancelar" nothing changes.
  int lines = 0;
  OnNextBox([&](HWND box) {
    lines = LineCount(box, IDC_POSTS_LIST);
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
  });
  Command(kDwSelectByPosts);
  EXPECT_EQ(lines, 63);
  EXPECT_TRUE(Marked().empty());

  OnNextBox([&](HWND box) {
    SendDlgItemMessageA(box, IDC_POSTS_LIST, LB_SETSEL, TRUE, 2);
    AnswerSelectionType(IDC_SELTYPE_START);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  Command(kDwSelectByPosts);
  EXPECT_EQ(Marked(), (std::vector<int>{1, 3}));
  EXPECT_EQ(window->state().currentPosition, 3);
  EXPECT_EQ(Count(), "S:2");
}

TEST_F(DataSelectionTest, CommandsThatWantASelectionAskMessage123) {
  std::string asked;
  OnNextBox([&asked](HWND box) {
    asked = Cp1252ToUtf8(BoxText(box));
    PostMessageA(box, WM_COMMAND, IDNO, 0);
  });
  EXPECT_FALSE(win::RequireShownSelection(*window));
  EXPECT_NE(asked.find("No hay selección."), std::string::npos) << asked;

  OnNextBox([](HWND box) { PostMessageA(box, WM_COMMAND, IDYES, 0); });
  EXPECT_TRUE(win::RequireShownSelection(*window));

  // With a selection shown nothing is asked.
  Command(kDwSelect);
  EXPECT_TRUE(win::RequireShownSelection(*window));
}

}  // namespace
}  // namespace zekodis::gui
