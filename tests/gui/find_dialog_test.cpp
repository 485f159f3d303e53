// Dialogs BuscarCad and ElijaCorrespondencia under Wine: the find dialog opens with the history
// and the options, "Aceptar" follows the text, accepting stores text, options and history; the
// correspondence dialog shows both sides with their counts, pairs, unpairs and searches.
#include "datawin/win/find_dialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "database/records.h"
#include "datawin/correspondence.h"
#include "datawin/win/correspondence_dialog.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "message_ids.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/messages.h"
#include "shell/platform.h"
#include "shell/settings_file.h"
#include "shell/win/keyboard_filter.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

// Before each test: opens a settings file in a fresh temporary directory, seeds the find history
// and search options, clears the last search text and resets the document. TearDown closes the
// settings again.
class FindDialogGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSettingsFile(dir_.path());
    ASSERT_EQ(
        win::Settings().Open(Win32Platform(), win::Ui(), Narrow(dir_.path() / "mensajer.inw")),
        SettingsOpenStatus::kOpened);
    // The history is a fixed-size, zero-filled block of NUL-separated texts, newest first, and the
    // zeros after the last text end the list. The length 9 counts "Juan", "Ana" and their two
    // NULs: 4+1+3+1.
    std::vector<uint8_t> history(kFindHistorySize, 0);
    std::string texts("Juan\0Ana\0", 9);
    std::copy(texts.begin(), texts.end(), history.begin());
    ASSERT_TRUE(win::Settings().WriteAt(win::Ui(), kFindHistoryOffset, history));
    // The dialog shows these options as Down and Accents checked and Case unchecked.
    StoreSearchOptions(win::Settings(), {false, false, true});
    // With no previous search text, the dialog's edit starts with the newest history entry.
    win::SearchText().clear();
    ASSERT_TRUE(win::Document().ResetDocument(win::Ui(), true));
  }
  void TearDown() override { win::Settings().Close(win::Ui()); }

  // Reads every list entry of the combo box into a string, each through a 64-byte buffer.
  static std::vector<std::string> ComboEntries(HWND combo) {
    std::vector<std::string> entries;
    LRESULT n = SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
      char text[64] = {};
      SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      entries.emplace_back(text);
    }
    return entries;
  }

  TempDir dir_;
};

TEST_F(FindDialogGuiTest, OpensWithTheHistoryAndAcceptStoresTheText) {
  TestFrame frame;
  OnNextBox([&](HWND dialog) {
    EXPECT_EQ(WindowText(dialog),
              Cp1252("Buscar cadena en abreviatura, nombre y código de Profesor"));
    HWND combo = GetDlgItem(dialog, IDC_FIND_TEXT);
    EXPECT_EQ(ComboEntries(combo), (std::vector<std::string>{"Juan", "Ana"}));
    EXPECT_EQ(WindowText(combo), "Juan");  // no search yet: the newest entry
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_FIND_DOWN), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_FIND_ACCENTS), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_FIND_CASE), BST_UNCHECKED);
    HWND accept = GetDlgItem(dialog, IDOK);
    EXPECT_TRUE(IsWindowEnabled(accept));

    // Setting the text by hand does not tell the dialog, so the test sends the edit notification
    // itself, which makes the dialog re-evaluate Aceptar.
    SetWindowTextA(combo, "");
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_FIND_TEXT, CBN_EDITCHANGE),
                 reinterpret_cast<LPARAM>(combo));
    EXPECT_FALSE(IsWindowEnabled(accept));
    // CB_SETCURSEL selects "Ana" but does not notify, so CBN_SELCHANGE is sent by hand. Choosing
    // an entry re-enables Aceptar even though the edit had been emptied.
    SendMessageA(combo, CB_SETCURSEL, 1, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_FIND_TEXT, CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
    EXPECT_TRUE(IsWindowEnabled(accept));
    SetWindowTextA(combo, "");
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_FIND_TEXT, CBN_EDITCHANGE),
                 reinterpret_cast<LPARAM>(combo));
    // Sent rather than posted, so the dialog has handled OK before IsWindow checks that it is
    // still open.
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);  // Enter with no text does nothing
    EXPECT_TRUE(IsWindow(dialog));

    SetWindowTextA(combo, "Pedro");
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_FIND_TEXT, CBN_EDITCHANGE),
                 reinterpret_cast<LPARAM>(combo));
    EXPECT_TRUE(IsWindowEnabled(accept));
    CheckRadioButton(dialog, IDC_FIND_UP, IDC_FIND_DOWN, IDC_FIND_UP);
    CheckDlgButton(dialog, IDC_FIND_CASE, BST_CHECKED);
    SaveScreenshot("find-dialog");
    // Posted so the callback can return before the dialog ends its modal loop.
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  // FindDialog returns 1 when the dialog is accepted and 0 when it is cancelled.
  EXPECT_EQ(win::FindDialog(frame.hwnd(), kTeachers, kFindTitleKind), 1);
  EXPECT_EQ(win::SearchText(), "Pedro");
  EXPECT_EQ(win::CurrentSearchOptions(), (SearchOptions{true, true, true}));
  std::vector<std::string> history;
  ASSERT_TRUE(win::Settings().ReadFindHistory(win::Ui(), history));
  // The accepted text goes to the front of the history, and the older entries follow in their
  // order.
  EXPECT_EQ(history, (std::vector<std::string>{"Pedro", "Juan", "Ana"}));
  // Depth 0 and an enabled frame show that the closed dialog gave control back to its owner.
  EXPECT_EQ(win::ModalDepth(), 0);
  EXPECT_TRUE(IsWindowEnabled(frame.hwnd()));

  // Cancel keeps everything; the title of mode 2 is short.
  OnNextBox([&](HWND dialog) {
    EXPECT_EQ(WindowText(dialog), "Buscar cadena");
    // Now that a search text is stored, the edit starts with it instead of the newest history
    // entry.
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_FIND_TEXT)), "Pedro");
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(win::FindDialog(frame.hwnd(), kSubjects, kFindTitleShort), 0);
  EXPECT_EQ(win::SearchText(), "Pedro");
}

TEST_F(FindDialogGuiTest, FindElementAndGoTo) {
  TestFrame frame;
  // The three subjects are added after SetUp reset the document, so they are the only subjects in
  // it.
  for (const char* name : {"Lengua", "Matemáticas", "Música"}) {
    win::Document()
        .SubjectAt(win::Document().AddRecord(win::Ui(), kSubjects))
        .SetName(Cp1252(name));
  }
  OnNextBox([&](HWND dialog) {
    SetDlgItemTextA(dialog, IDC_FIND_TEXT, "MU");
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  // "MU" has to match "Música" although case and the accent differ. The returned 2 is the position
  // of "Música", found by searching from element 0.
  EXPECT_EQ(win::FindElement(frame.hwnd(), kSubjects, 0), 2);

  OnNextBox([&](HWND dialog) {
    EXPECT_EQ(WindowText(dialog), "Pedir n\xFAmero");
    SetDlgItemTextA(dialog, IDC_NUMBER_ENTRY, "2");
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  // The typed number is one-based: entering 2 yields index 1.
  EXPECT_EQ(win::GoToElement(frame.hwnd(), kSubjects), 1);
}

// Records of one side in their file layout.
std::vector<uint8_t> Teachers(const std::vector<const char*>& abbreviations) {
  // Builds one buffer of back-to-back records. Each record is first initialised with its own index
  // and then gets its abbreviation, a name made from it, and level 1. Index 0 has an empty
  // abbreviation on both sides.
  std::vector<uint8_t> bytes(kRecordSize[kTeachers] * abbreviations.size());
  for (size_t i = 0; i < abbreviations.size(); ++i) {
    uint8_t* r = bytes.data() + i * kRecordSize[kTeachers];
    InitNewRecord(kTeachers, r, static_cast<int>(i));
    TeacherRecord t(r);
    t.SetAbbreviation(abbreviations[i]);
    t.SetName(std::string("Profesor ") + abbreviations[i]);
    t.SetLevel(1);
  }
  return bytes;
}

TEST_F(FindDialogGuiTest, CorrespondenceDialogPairsUnpairsAndSearches) {
  TestFrame frame;
  // Index 0, ANA, EVA and JUAN appear on both sides, JUAN at a different index on each. LUIS
  // appears only among the current records, PEPE and ROSA only in the file, which gives the
  // unpaired counts of 1 and 2 checked below.
  std::vector<uint8_t> current = Teachers({"", "ANA", "LUIS", "EVA", "JUAN"});
  std::vector<uint8_t> file = Teachers({"", "ANA", "PEPE", "EVA", "ROSA", "JUAN"});
  Correspondence c(kTeachers, {current.data(), 5, kRecordSize[kTeachers]},
                   {file.data(), 6, kRecordSize[kTeachers]});
  // The command id is taken from the keyboard filter, so the test sends the same command that
  // pressing F2 would produce.
  int f2 = win::DialogKeyCommand(VK_F2, false, false).command;
  OnNextBox([&](HWND dialog) {
    EXPECT_EQ(WindowText(dialog), std::string("Correspondencia de Profesor") +
                                      std::string(LoadMessage(msg::kUnpairedAddedRestMerged)));
    HWND left = GetDlgItem(dialog, IDC_CORR_CURRENT);
    HWND right = GetDlgItem(dialog, IDC_CORR_FILE);
    EXPECT_EQ(SendMessageA(left, LB_GETCOUNT, 0, 0), 5);
    EXPECT_EQ(SendMessageA(right, LB_GETCOUNT, 0, 0), 6);
    EXPECT_EQ(SendMessageA(left, LB_GETCURSEL, 0, 0), 2);  // LUIS: the first not paired to itself
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_CORR_CURRENT_UNPAIRED)), "Sin corresp.: 1");
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_CORR_FILE_UNPAIRED)), "Sin corresp.: 2");
    SaveScreenshot("correspondence-dialog");

    // Pair LUIS with PEPE by a double click on PEPE.
    SendMessageA(right, LB_SETCURSEL, 2, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_CORR_FILE, LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(right));
    EXPECT_EQ(c.PartnerOfCurrent(2), 2);
    EXPECT_EQ(WindowText(GetDlgItem(dialog, IDC_CORR_CURRENT_UNPAIRED)), "Sin corresp.: 0");

    // Pairing again is refused with 4361.
    OnNextBox([](HWND box) {
      EXPECT_NE(BoxText(box).find("Para asignar"), std::string::npos);
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_CORR_FILE, LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(right));

    // The next unpaired file element after PEPE is ROSA.
    SendMessageA(dialog, WM_COMMAND, IDC_CORR_NEXT_FILE, 0);
    EXPECT_EQ(SendMessageA(right, LB_GETCURSEL, 0, 0), 4);

    // F2 in the left list finds "eva" after the selection.
    SendMessageA(left, LB_SETCURSEL, 0, 0);
    SetFocus(left);
    OnNextBox([](HWND find) {
      EXPECT_EQ(WindowText(find), "Buscar cadena");
      SetDlgItemTextA(find, IDC_FIND_TEXT, "eva");
      PostMessageA(find, WM_COMMAND, IDOK, 0);
    });
    SendMessageA(dialog, WM_COMMAND, f2, 0);
    EXPECT_EQ(SendMessageA(left, LB_GETCURSEL, 0, 0), 3);
    EXPECT_EQ(win::CurrentDialog(), dialog);

    // A double click on a paired current element unpairs it.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_CORR_CURRENT, LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(left));
    EXPECT_EQ(c.PartnerOfCurrent(3), -1);
    SaveScreenshot("correspondence-dialog-edited");
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  // Returns 1 on OK, and the pairing edits stay in c after the dialog closes.
  EXPECT_EQ(win::ChooseCorrespondence(frame.hwnd(), c, kCorrespondenceAlwaysMode), 1);
  EXPECT_EQ(c.PartnerOfCurrent(3), -1);
  EXPECT_EQ(win::ModalDepth(), 0);
}

}  // namespace
}  // namespace zekodis::gui
