// Dialog PideNumeroSelec under Wine: subjects MAT LEN MUS FIS in record order, the stored
// current selection (bit 0) MAT and FIS, saved selection 2 LEN and FIS, the others empty;
// selection 1 is named "Primeros". The columns, the enabled buttons of each mode, the
// description of a clicked element, and the names stored however it closes.
#include "datawin/win/selection_number_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/tod_file_builder.h"
#include "database/tod_reader.h"
#include "datawin/selection.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

std::vector<uint8_t> SchoolFile() {
  TodFileBuilder b;
  // Each entry's first three characters become the abbreviation, and the text after the space
  // becomes the name in code page 1252. For example, "MUS Música" gives MUS and Música.
  for (const char* s : {"MAT Matemáticas", "LEN Lengua", "MUS Música", "FIS Física"}) {
    const std::string text(s);
    b.AddSubject(text.substr(0, 3), Cp1252(text.substr(4)), 1, 64);
  }
  b.SetLabel(80, "Primeros");
  return b.Build();
}

// The first word of each entry of column n's list.
std::vector<std::string> Column(HWND dialog, int n) {
  // Column n is the list control n places after IDC_SELNUM_LIST_FIRST.
  HWND list = GetDlgItem(dialog, IDC_SELNUM_LIST_FIRST + n);
  std::vector<std::string> words;
  const auto count = SendMessageA(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    char text[64]{};
    SendMessageA(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
    // Each entry is cut at its first space. An entry with no space is kept whole, because substr
    // with npos takes the rest.
    words.push_back(std::string(text).substr(0, std::string(text).find(' ')));
  }
  return words;
}

std::vector<bool> ButtonsEnabled(HWND dialog) {
  std::vector<bool> enabled;
  // Reads the five buttons in order from IDC_SELNUM_BUTTON_FIRST, so the result compares with the
  // tests' five-element lists.
  for (int n = 0; n <= 4; ++n) {
    enabled.push_back(IsWindowEnabled(GetDlgItem(dialog, IDC_SELNUM_BUTTON_FIRST + n)) != FALSE);
  }
  return enabled;
}

std::string Text(HWND dialog, int id) {
  return Cp1252ToUtf8(WindowText(GetDlgItem(dialog, id)));
}

class SelectionNumberDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestSettings(dir.path()));
    TimetableDocument& doc = win::Document();
    ASSERT_EQ(ReadTimetableBytes(SchoolFile(), "escuela.tod", doc, win::Ui(), {}), 1);
    // Records 0 and 3 (MAT, FIS) get bit 0, and records 1 and 3 (LEN, FIS) get bit 2. These match
    // the columns the tests expect.
    for (int r : {0, 3}) SetSelectionBit(doc, kSubjects, r, 0, true);
    for (int r : {1, 3}) SetSelectionBit(doc, kSubjects, r, 2, true);
    // Clears the modified word, so the saving test can see that the dialog itself set kData.
    doc.modified.set_word(0);
  }
  void TearDown() override { win::Settings().Close(win::Ui()); }

  TempDir dir;
};

TEST_F(SelectionNumberDialogTest, SavingShowsTheColumnsAndStoresTheNames) {
  TestFrame frame;
  OnNextBox([](HWND dialog) {
    EXPECT_EQ(Cp1252ToUtf8(WindowText(dialog)), "Elija número selección de Asignatura");
    EXPECT_EQ(Text(dialog, IDC_SELNUM_CAPTION), "Guardar selección");
    // When saving, only button 0 is disabled. Button 1 stays enabled even though column 1 is
    // empty.
    EXPECT_EQ(ButtonsEnabled(dialog), (std::vector<bool>{false, true, true, true, true}));
    EXPECT_EQ(Column(dialog, 0), (std::vector<std::string>{"MAT", "FIS"}));
    EXPECT_TRUE(Column(dialog, 1).empty());
    EXPECT_EQ(Column(dialog, 2), (std::vector<std::string>{"LEN", "FIS"}));
    // Each count reads "S:" followed by the number of elements in its column.
    EXPECT_EQ(Text(dialog, IDC_SELNUM_COUNT_FIRST + 0), "S:2");
    EXPECT_EQ(Text(dialog, IDC_SELNUM_COUNT_FIRST + 1), "S:0");
    EXPECT_EQ(Text(dialog, IDC_SELNUM_COUNT_FIRST + 2), "S:2");
    EXPECT_EQ(Text(dialog, IDC_SELNUM_NAME_FIRST + 1), "Primeros");
    EXPECT_EQ(SendDlgItemMessageA(dialog, IDC_SELNUM_NAME_FIRST + 2, EM_GETLIMITTEXT, 0, 0), 32);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_SELNUM_NEW)));

    HWND list = GetDlgItem(dialog, IDC_SELNUM_LIST_FIRST + 2);
    // LB_SETCURSEL sends no notification, so LBN_SELCHANGE is sent by hand. This makes the dialog
    // describe entry 1 of column 2, which is FIS.
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_SELNUM_LIST_FIRST + 2, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    EXPECT_NE(Text(dialog, IDC_SELNUM_DESCRIPTION).find("Física"), std::string::npos);
    SetDlgItemTextA(dialog, IDC_SELNUM_NAME_FIRST + 2, "Optativas");
    SaveScreenshot("selection-number-dialog");
    // The click is posted rather than sent, so this handler returns before the dialog closes and
    // answers 2.
    PostMessageA(dialog, WM_COMMAND, IDC_SELNUM_BUTTON_FIRST + 2, 0);
  });
  SelectionNumberRequest saving;
  saving.saving = true;
  EXPECT_EQ(win::ChooseSelectionNumber(frame.hwnd(), kSubjects, saving), 2);
  // No modal level may be left open once the dialog has ended.
  EXPECT_EQ(win::ModalDepth(), 0);
  // Name 1 keeps the text it was read with, and name 2 holds the text typed before the button
  // closed the dialog.
  EXPECT_EQ(SelectionName(win::Document(), kSubjects, 1), "Primeros");
  EXPECT_EQ(SelectionName(win::Document(), kSubjects, 2), "Optativas");
  EXPECT_TRUE(win::Document().modified.word() & ModifiedFlags::kData);
}

// Recovering: only the selections with elements can be pressed. "Cancelar" after a name was
// changed asks first: Yes leaves the names, No stores them.
TEST_F(SelectionNumberDialogTest, CancelAsksBeforeStoringAChangedName) {
  TestFrame frame;
  struct Case {
    int answer;
    const char* stored;
  };
  // Each case types "Nada" into name 3 and then cancels. The answer IDYES, which abandons the
  // changes, leaves name 3 empty. The answer IDNO stores "Nada".
  for (const Case& c : {Case{IDYES, ""}, Case{IDNO, "Nada"}}) {
    std::string asked;
    OnNextBox([&](HWND dialog) {
      EXPECT_EQ(Text(dialog, IDC_SELNUM_CAPTION), "Recuperar selección");
      // When recovering, only buttons 0 and 2 are enabled. Those are the selections with elements:
      // MAT and FIS, and LEN and FIS.
      EXPECT_EQ(ButtonsEnabled(dialog), (std::vector<bool>{true, false, true, false, false}));
      SetDlgItemTextA(dialog, IDC_SELNUM_NAME_FIRST + 3, "Nada");
      // This inner handler is registered before the cancel, so it answers the question box that
      // the cancel raises.
      OnNextBox([&](HWND box) {
        asked = Cp1252ToUtf8(BoxText(box));
        PostMessageA(box, WM_COMMAND, c.answer, 0);
      });
      // The cancel is sent, not posted, so the question opens and is answered while this handler
      // is still running.
      SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    // Cancelling returns -1 whichever answer was given.
    EXPECT_EQ(win::ChooseSelectionNumber(frame.hwnd(), kSubjects, {}), -1);
    EXPECT_NE(asked.find("¿Abandonar los cambios?"), std::string::npos);
    EXPECT_EQ(SelectionName(win::Document(), kSubjects, 3), c.stored);
  }

  // "Nueva", where a caller offers it, answers 5; the title tells what the number is for.
  OnNextBox([](HWND dialog) {
    EXPECT_EQ(Cp1252ToUtf8(WindowText(dialog)),
              "Elija número selección de Asignatura a la que asignar la selección efectuada");
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_SELNUM_NEW)));
    PostMessageA(dialog, WM_COMMAND, IDC_SELNUM_NEW, 0);
  });
  // When a request has all three fields true, the title gains its purpose clause, "Nueva" becomes
  // visible, and pressing it answers 5.
  EXPECT_EQ(win::ChooseSelectionNumber(frame.hwnd(), kSubjects, {true, true, true}), 5);
}

}  // namespace
}  // namespace zekodis::gui
