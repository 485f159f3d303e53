// Dialog ElijaDato under Wine, opened in-process with ChooseElement: seven subjects by record
// MAT LEN MUS FIS HIS MED ART (shown in record order), and the teachers' record 0 and ANA, LUIS.
// Choosing with the keys, Escape, a greyed element, "Ir a:", sorting inside the chooser, the
// captions, the remembered position of each kind, the size, names and find commands, and the
// backward-search check box.
#include "shell/win/element_chooser_dialog.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "database/tod_file_builder.h"
#include "database/tod_reader.h"
#include "datawin/cell_size.h"
#include "datawin/sort_keys.h"
#include "datawin/win/element_list_control.h"
#include "datawin/win/find_dialog.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/settings_file.h"
#include "shell/win/keyboard_filter.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "shell/win/window_classes.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

// Builds the test timetable with subjects at records 0 to 6 in the order given, so MAT is record 0
// and ART record 6. The chooser tests count three teachers, "1/3" to "3/3": record 0, then ANA and
// LUIS as records 1 and 2.
std::vector<uint8_t> SchoolFile() {
  TodFileBuilder b;
  const char* subjects[][2] = {{"MAT", "Matemáticas"}, {"LEN", "Lengua"},   {"MUS", "Música"},
                               {"FIS", "Física"},      {"HIS", "Historia"}, {"MED", "Medicina"},
                               {"ART", "Arte"}};
  // The names pass through Cp1252 because the dialog texts are read back in that code page and
  // turned into UTF-8 before they are compared with literals such as "Física".
  for (const auto& s : subjects) b.AddSubject(s[0], Cp1252(s[1]), 1, 64);
  b.AddTeacher("ANA", "Ana", 0, 18);
  b.AddTeacher("LUIS", "Luis", 0, 18);
  return b.Build();
}

// Reads a control's text and converts it from code page 1252 to UTF-8, so it compares directly
// with the UTF-8 literals in the tests.
std::string Text(HWND dialog, int id) {
  return Cp1252ToUtf8(WindowText(GetDlgItem(dialog, id)));
}
HWND List(HWND dialog) {
  return GetDlgItem(dialog, IDC_CHOOSER_LIST);
}
// Recovers the list object behind the list's window, for what the window alone does not give: cell
// rectangles, the cursor and names mode.
win::ElementListControl* ListObject(HWND dialog) {
  return win::ElementListControl::ObjectOf(List(dialog), win::kDataListClass);
}
// A key as the user presses it: through the dialog's own loop, so Enter and Escape reach the
// dialog's buttons.
void PressKey(HWND dialog, WPARAM key) {
  // Posted, not sent, so the key is handled only after the callback returns; each test therefore
  // presses Enter or Escape as its callback's last step.
  PostMessageA(List(dialog), WM_KEYDOWN, key, 0);
}
// Sent straight to the list, so the cursor has moved before the next expectation is checked.
void ListKey(HWND dialog, WPARAM key) {
  SendMessageA(List(dialog), WM_KEYDOWN, key, 0);
}
// Imitates a click synchronously: the command, with BN_CLICKED and the control's handle, is fully
// handled before this returns.
void Button(HWND dialog, int id) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
// Lists the records of a kind in the document's display order, so an order can be compared before,
// inside and after the chooser.
std::vector<int> Shown(int kind) {
  std::vector<int> records;
  for (int p = 0; p < win::Document().Count(kind); ++p) {
    records.push_back(win::Document().RecordAtPosition(kind, p));
  }
  return records;
}

class ElementChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets fresh settings in its own temporary folder, and the built file must read as
    // one timetable.
    ASSERT_NO_FATAL_FAILURE(OpenTestSettings(dir.path()));
    ASSERT_EQ(ReadTimetableBytes(SchoolFile(), "escuela.tod", win::Document(), win::Ui(), {}), 1);
    // Clears every remembered position, then puts the teachers at 1. The subject tests can then
    // check that choosing a subject leaves the teachers' position alone.
    win::RememberedPositions() = {};
    win::RememberedPositions().currentPosition[kTeachers] = 1;
    // The owner window that ChooseElement receives as its parent.
    frame_ = std::make_unique<TestFrame>(0, 0, 800, 600);
  }
  void TearDown() override {
    // The frame goes before the settings are closed.
    frame_.reset();
    win::Settings().Close(win::Ui());
  }
  HWND frame() const { return frame_->hwnd(); }

  TempDir dir;
  std::unique_ptr<TestFrame> frame_;
};

TEST_F(ElementChooserTest, KeysAndEnterChooseAndTheChoiceIsTheKindsPosition) {
  // The callback runs once the next dialog box is up, inside its loop; the ChooseElement call
  // below is what opens it. Starting position 1 shows as "2/7" because positions count from 0 and
  // the text from 1. Two Down keys move to position 3, shown as "4/7".
  OnNextBox([](HWND dialog) {
    EXPECT_EQ(Cp1252ToUtf8(WindowText(dialog)), "Elija Asignatura");
    EXPECT_EQ(Text(dialog, IDC_CHOOSER_TITLE), "Asignaturas");
    EXPECT_EQ(Text(dialog, IDC_CHOOSER_POSITION), "2/7");
    EXPECT_NE(Text(dialog, IDC_CHOOSER_DESCRIPTION).find("Lengua"), std::string::npos);
    EXPECT_EQ(GetFocus(), List(dialog));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_CHOOSER_BACKWARD)));
    ListKey(dialog, VK_DOWN);
    ListKey(dialog, VK_DOWN);
    EXPECT_EQ(Text(dialog, IDC_CHOOSER_POSITION), "4/7");
    EXPECT_NE(Text(dialog, IDC_CHOOSER_DESCRIPTION).find("Física"), std::string::npos);
    SaveScreenshot("element-chooser");
    PressKey(dialog, VK_RETURN);
  });
  // Enter on position 3 (FIS) returns 3, which also becomes the subjects' remembered position.
  EXPECT_EQ(win::ChooseElement(frame(), 1, kChooseEvery, kSubjects), 3);
  // Once it returns, no modal level is left open and no dialog is current.
  EXPECT_EQ(win::ModalDepth(), 0);
  EXPECT_EQ(win::CurrentDialog(), nullptr);
  EXPECT_EQ(win::RememberedPositions().currentPosition[kSubjects], 3);
  EXPECT_EQ(win::RememberedPositions().currentPosition[kTeachers], 1);

  // The next chooser of subjects starts there; a double click on HIS (position 4) chooses it.
  OnNextBox([](HWND dialog) {
    EXPECT_EQ(Text(dialog, IDC_CHOOSER_POSITION), "4/7");
    // The double click lands 3 pixels inside the corner of HIS's cell, so it hits position 4
    // whatever the cell size.
    RECT cell = ListObject(dialog)->CellRectOfPosition(4);
    SendMessageA(List(dialog), WM_LBUTTONDBLCLK, MK_LBUTTON,
                 MAKELPARAM(cell.left + 3, cell.top + 3));
    // A real double click ends with the button coming up, so that is sent too.
    SendMessageA(List(dialog), WM_LBUTTONUP, 0, MAKELPARAM(cell.left + 3, cell.top + 3));
  });
  // Here this is 3, from the first choice, so the chooser opens at "4/7".
  const int remembered = win::RememberedPositions().currentPosition[kSubjects];
  EXPECT_EQ(win::ChooseElement(frame(), remembered, kChooseEvery, kSubjects), 4);
  EXPECT_EQ(win::RememberedPositions().currentPosition[kSubjects], 4);
  EXPECT_EQ(win::RememberedPositions().currentPosition[kTeachers], 1);
}

TEST_F(ElementChooserTest, EscapeCancelsAndAGreyedElementGivesNoChoice) {
  OnNextBox([](HWND dialog) {
    ListKey(dialog, VK_DOWN);
    // The cursor has moved to position 1, but Escape returns -1 and the remembered position stays
    // 0.
    PressKey(dialog, VK_ESCAPE);
  });
  EXPECT_EQ(win::ChooseElement(frame(), 0, kChooseEvery, kSubjects), -1);
  EXPECT_EQ(win::RememberedPositions().currentPosition[kSubjects], 0);

  // Marking 1: teacher record 0 cannot be chosen. A negative position is the first entry.
  OnNextBox([](HWND dialog) {
    EXPECT_EQ(Cp1252ToUtf8(WindowText(dialog)), "Elija Profesor");
    EXPECT_EQ(Text(dialog, IDC_CHOOSER_POSITION), "1/3");
    Button(dialog, IDOK);
  });
  // -5 is clamped to the first entry, teacher record 0. With kChooseEveryButFirst that record is
  // greyed, so OK there gives -2, not the -1 of a cancel, and the remembered teacher position
  // stays 1.
  EXPECT_EQ(win::ChooseElement(frame(), -5, kChooseEveryButFirst, kTeachers), -2);
  EXPECT_EQ(win::RememberedPositions().currentPosition[kTeachers], 1);

  // The caller's own marks: only LUIS (record 2); a position beyond the list is the last entry.
  ChooserMarks marks{0, 0, 1};
  // Start 9 lies beyond the three entries, so the chooser opens on the last one, "3/3".
  ChooserSetup setup{kTeachers, 9, 2, ChooserMode::kPlain, -1};
  OnNextBox([](HWND dialog) {
    EXPECT_EQ(Text(dialog, IDC_CHOOSER_POSITION), "3/3");
    PressKey(dialog, VK_RETURN);
  });
  EXPECT_EQ(win::ChooseElement(frame(), setup, marks), 2);
  EXPECT_EQ(win::RememberedPositions().currentPosition[kTeachers], 2);
}

TEST_F(ElementChooserTest, GoToIsClampedToTheList) {
  OnNextBox([](HWND dialog) {
    HWND field = GetDlgItem(dialog, IDC_CHOOSER_GOTO);
    int low = 0, high = 0;
    // The spin range follows the list: 1 to 7 for seven subjects.
    SendDlgItemMessageA(dialog, IDC_CHOOSER_GOTO_SPIN, UDM_GETRANGE32,
                        reinterpret_cast<WPARAM>(&low), reinterpret_cast<LPARAM>(&high));
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 7);
    SetFocus(field);
    // The field takes four characters, so the fifth 9 is dropped. 9999 is clamped to 7, which is
    // position 6.
    for (char ch : std::string("99999")) SendMessageA(field, WM_CHAR, ch, 0);
    EXPECT_EQ(WindowText(field), "9999");  // four characters
    EXPECT_EQ(Text(dialog, IDC_CHOOSER_POSITION), "7/7");
    EXPECT_EQ(ListObject(dialog)->cursor().currentPosition, 6);
    SetWindowTextA(field, "3");
    EXPECT_EQ(Text(dialog, IDC_CHOOSER_POSITION), "3/7");
    // 0 is below the range and is clamped to the first entry.
    SetWindowTextA(field, "0");
    EXPECT_EQ(Text(dialog, IDC_CHOOSER_POSITION), "1/7");
    SetWindowTextA(field, "5");
    PressKey(dialog, VK_RETURN);
  });
  // "5" sets position 4, which Enter returns.
  EXPECT_EQ(win::ChooseElement(frame(), 2, kChooseEvery, kSubjects), 4);
}

// Sorting by abbreviation inside the chooser shows ART FIS HIS LEN MAT MED MUS with FIS still
// selected; afterwards the subjects are shown in record order as before, the keys kept.
TEST_F(ElementChooserTest, SortingInsideLeavesTheDataWindowsOrder) {
  const std::vector<int> before{0, 1, 2, 3, 4, 5, 6};
  ASSERT_EQ(Shown(kSubjects), before);
  std::vector<int> shownInside;
  // The list seen inside the chooser is captured by reference and checked after the chooser has
  // closed.
  OnNextBox([&shownInside](HWND dialog) {
    // A second callback for the sort dialog that the chooser's Sort button opens within this
    // callback.
    OnNextBox([](HWND sort) {
      HWND fields = GetDlgItem(sort, IDC_SORT_FIELDS);
      SendMessageA(fields, LB_SETCURSEL, 1, 0);  // "Abrev."
      // The double click takes the selected field as a sort key; the test later finds the
      // abbreviation as the first stored key.
      SendMessageA(sort, WM_COMMAND, MAKEWPARAM(IDC_SORT_FIELDS, LBN_DBLCLK),
                   reinterpret_cast<LPARAM>(fields));
      SetFocus(GetDlgItem(sort, IDOK));  // Enter in the field list would choose the field
      // Posted, so OK is handled in the sort dialog's own loop once the field has been taken.
      PostMessageA(sort, WM_COMMAND, IDOK, 0);
    });
    // Sent, so this returns only after the sort dialog has closed and the list has been re-sorted.
    Button(dialog, IDC_CHOOSER_SORT);
    shownInside = Shown(kSubjects);
    // FIS (start 3) stays selected and is second in the sorted order, so "2/7".
    EXPECT_EQ(Text(dialog, IDC_CHOOSER_POSITION), "2/7");
    EXPECT_EQ(win::CurrentDialog(), dialog);
    EXPECT_EQ(GetFocus(), List(dialog));
    ListKey(dialog, VK_DOWN);  // HIS
    PressKey(dialog, VK_RETURN);
  });
  // The test expects the sorted position of HIS (2) to be remembered, while the returned value, 4,
  // is HIS's position in record order.
  EXPECT_EQ(win::ChooseElement(frame(), 3, kChooseEvery, kSubjects), 4);
  // Records in abbreviation order: ART 6, FIS 3, HIS 4, LEN 1, MAT 0, MED 5, MUS 2.
  EXPECT_EQ(shownInside, (std::vector<int>{6, 3, 4, 1, 0, 5, 2}));
  EXPECT_EQ(Shown(kSubjects), before);
  // The display order is restored, but the sort key chosen inside is kept in the document.
  EXPECT_EQ(ReadSortKeys(win::Document(), kSubjects).ids[0], kKeyAbbreviation);
  EXPECT_EQ(win::RememberedPositions().currentPosition[kSubjects], 2);
}

TEST_F(ElementChooserTest, ReplacementCaptionAndBackwardSearch) {
  OnNextBox([](HWND dialog) {
    EXPECT_EQ(Cp1252ToUtf8(WindowText(dialog)), "Elija Asignatura para sustituir por Física");
    PressKey(dialog, VK_ESCAPE);
  });
  // The extra argument, 3, is the record named in the caption: Física.
  EXPECT_EQ(win::ChooseElement(frame(), 0, kChooseEvery, kSubjects, ChooserMode::kReplacement, 3),
            -1);

  // Only the subjects' flag is off, so the box opens unchecked. Checking it and pressing OK turns
  // that flag on and leaves the other flag as it was.
  win::Settings().SetFlag(opt::kBackwardSearchSubjects, false);
  win::Settings().SetFlag(opt::kBackwardSearchOthers, true);
  OnNextBox([](HWND dialog) {
    HWND box = GetDlgItem(dialog, IDC_CHOOSER_BACKWARD);
    EXPECT_TRUE(IsWindowVisible(box));
    EXPECT_EQ(Text(dialog, IDC_CHOOSER_BACKWARD), "Búsqueda atrás");
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_CHOOSER_BACKWARD), BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_CHOOSER_BACKWARD, BST_CHECKED);
    SaveScreenshot("element-chooser-backward-search");
    Button(dialog, IDOK);
  });
  // OK without moving returns the starting position, 5.
  EXPECT_EQ(win::ChooseElement(frame(), 5, kChooseEvery, kSubjects, ChooserMode::kBackwardSearch),
            5);
  EXPECT_TRUE(win::Settings().Flag(opt::kBackwardSearchSubjects));
  EXPECT_TRUE(win::Settings().Flag(opt::kBackwardSearchOthers));
}

// The list's cell size is pair 4 (the subjects' first dialog pair), not the data window's pair 0;
// the keyboard filter's Ctrl+Shift+End and F2 commands reach the chooser.
TEST_F(ElementChooserTest, SizeNamesAndFindCommands) {
  const DataMetrics metrics = win::SharedFontMetrics();
  // Pair 4 is set to 12 character widths by one line plus 3 pixels, which stays inside what the
  // cell size accepts.
  StoreCellSize(win::Document(), 4, 12 * metrics.W, metrics.H + 3);  // within the limits
  const CellSize dataWindow = StoredCellSize(win::Document(), kSubjects);
  const CellSize before = StoredCellSize(win::Document(), 4);
  ASSERT_FALSE(before.names);
  // The find dialog starts from empty search text.
  win::SearchText().clear();
  OnNextBox([](HWND dialog) {
    // Two Wider commands and one Lower leave the stored size at width +2 and height -1, checked
    // after the dialog closes.
    Button(dialog, IDM_DW_WIDER);
    Button(dialog, IDM_DW_WIDER);
    Button(dialog, IDM_DW_LOWER);
    EXPECT_EQ(GetFocus(), List(dialog));
    // The command that the keyboard filter maps to Ctrl+Shift+End turns names mode on.
    SendMessageA(dialog, WM_COMMAND, win::DialogKeyCommand(VK_END, true, true).command, 0);
    EXPECT_TRUE(ListObject(dialog)->NamesMode());
    OnNextBox([](HWND find) {
      SetDlgItemTextA(find, IDC_FIND_TEXT, "istor");
      // The edit-change notice is sent so the find dialog sees text that was set by a message.
      SendMessageA(find, WM_COMMAND, MAKEWPARAM(IDC_FIND_TEXT, CBN_EDITCHANGE),
                   reinterpret_cast<LPARAM>(GetDlgItem(find, IDC_FIND_TEXT)));
      PostMessageA(find, WM_COMMAND, IDOK, 0);
    });
    // F2 opens find. "istor" matches "Historia", so the cursor goes to HIS, "5/7", and the chooser
    // is current again afterwards.
    SendMessageA(dialog, WM_COMMAND, win::DialogKeyCommand(VK_F2, false, false).command, 0);
    EXPECT_EQ(Text(dialog, IDC_CHOOSER_POSITION), "5/7");
    EXPECT_EQ(win::CurrentDialog(), dialog);
    SaveScreenshot("element-chooser-names");
    PressKey(dialog, VK_ESCAPE);
  });
  // Escape still returns -1, but the size and names change in pair 4 are stored anyway.
  EXPECT_EQ(win::ChooseElement(frame(), 0, kChooseEvery, kSubjects), -1);
  EXPECT_EQ(StoredCellSize(win::Document(), 4),
            (CellSize{before.width + 2, before.height - 1, true}));
  // The data window's own pair is left alone.
  EXPECT_EQ(StoredCellSize(win::Document(), kSubjects), dataWindow);
  EXPECT_EQ(win::ChooserCellSizePair(kTeachers), 7);
}

}  // namespace
}  // namespace zekodis::gui
