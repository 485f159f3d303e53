// Selection in the subjects window in-process: "Seleccionar", the count in area 1 with the
// element under the cursor, "Invertir selección", Escape keeping the marks and "Recuperar
// selección actual" showing them again, "Seleccionar todos", a condition combined through
// dialog PideTipoSel, the field of PideCampoDatosAP, and the question of the commands that
// want a selection.
#include <gtest/gtest.h>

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
#include "shell/platform.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/shared_gdi.h"
#include "shell/win/win_prompter.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

using win::DataWindow;

// Six subjects in entry order (the order cancelled, so opening does not sort them):
// 0 MAT 1, 1 LEN 2, 2 mat 2, 3 FIS 1, 4 MAT 3, 5 BIO 2 (abbreviation, level).
std::vector<uint8_t> SixSubjectsBytes() {
  TodFileBuilder b;
  const std::pair<const char*, int> subjects[] = {{"MAT", 1}, {"LEN", 2}, {"mat", 2},
                                                  {"FIS", 1}, {"MAT", 3}, {"BIO", 2}};
  for (auto [abbreviation, level] : subjects) b.AddSubject(abbreviation, abbreviation, level, 64);
  b.general()[tod::kOrderFlagsOffset + kSubjects] = kOrderCancelledBit;
  return b.Build();
}

class DataSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSettingsFile(dir.path());
    ASSERT_EQ(win::Settings().Open(Win32Platform(), win::Ui(), Narrow(dir.path() / "mensajer.inw")),
              SettingsOpenStatus::kOpened);
    if (win::Program().gdi.listFont == nullptr) {
      win::CreateSystemBrushes();
      win::CreateSharedFonts();
    }
    ASSERT_EQ(ReadTimetableBytes(SixSubjectsBytes(), "seis.tod", win::Document(), win::Ui(), {}), 1);
    win::DataWindowMemory() = {};
    SendMessageA(frame.hwnd(), WM_COMMAND, kCmdSubjects, 0);
    WaitUntil([] { return win::ActiveDataWindow() != nullptr; }, 5000);
    Settle();
    window = win::ActiveDataWindow();
    ASSERT_NE(window, nullptr);
    for (int p = 0; p < 6; ++p) ASSERT_EQ(win::Document().RecordAtPosition(kSubjects, p), p);
  }

  void TearDown() override {
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    win::Settings().Close(win::Ui());
  }

  void Command(int id) { SendMessageA(window->Window(), WM_COMMAND, static_cast<WPARAM>(id), 0); }
  std::string Count() { return WindowText(GetDlgItem(window->Window(), kDwSelectionCountId)); }
  bool Greyed(int id) {
    window->UpdateDataMenu(GetMenu(window->Window()));
    return (GetMenuState(GetMenu(window->Window()), static_cast<UINT>(id), MF_BYCOMMAND) &
            MF_GRAYED) != 0;
  }
  // The records whose current-selection mark is set.
  std::vector<int> Marked() {
    std::vector<int> marked;
    for (int r = 0; r < 6; ++r) {
      if (HasSelectionBit(win::Document(), kSubjects, r, 0)) marked.push_back(r);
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

  TempDir dir;
  TestFrame frame{0, 0, 1024, 768};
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
