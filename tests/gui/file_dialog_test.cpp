// The save dialog of the file-name flows under Wine: its filter and preselected name, and the
// question before an existing file is replaced.
#include "database/win/file_dialogs_win.h"

#include <gtest/gtest.h>

#include "database/file_flows.h"
#include "database/file_system.h"
#include "gui/gui_support.h"
#include "shell/win/win_prompter.h"
#include "support/flow_result_print.h"
#include "support/temp_dir.h"
#include "support/tod_builder.h"

namespace zekodis::gui {
namespace {

// Used with GetDlgItem inside the dialog callback to read which filter entry the save dialog
// preselected.
constexpr int kFileTypeCombo = 0x470;  // cmb1 of the common dialogs

// Returns the text of the combo box's current selection. CB_GETCURSEL gives a negative index when
// nothing is selected, and then the result is an empty string. The 128-byte buffer bounds the text
// that is read.
std::string SelectedText(HWND combo) {
  LRESULT index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
  if (index < 0) return {};
  char text[128] = {};
  SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
  return text;
}

TEST(FileDialogGuiTest, FilterHoldsEachPatternTwice) {
  // Each pattern appears twice, as the shown text and as the pattern, each ending in a NUL, and
  // one more NUL ends the list. The explicit length is needed because a string built from the
  // literal alone would stop at the first NUL: 4 pieces of 5 characters plus 4 NULs make 24, and
  // the final NUL makes 25.
  EXPECT_EQ(win::FilterOf({"*.tod", "*.to6"}), std::string("*.tod\0*.tod\0*.to6\0*.to6\0\0", 25));
}

TEST(FileDialogGuiTest, SaveDialogShowsTheKindsFilterAndAsksBeforeReplacing) {
  TestFrame frame;
  TempDir dir;
  TimetableDocument doc;
  ScriptedPrompter loading;
  ASSERT_EQ(LoadTod(SmallSchool().Build(), doc, loading), 1);
  // The name is stored without an extension, and the dialog must preselect it as "centro".
  doc.fileName = (dir.path() / "centro").string();
  // With backup mode 1, the file that gets replaced keeps its old content under the name read at
  // the end of the test.
  doc.SetParameterWord(tod::kBackupModeWord, 1);
  std::string existing = dir.Write("existe.tod", "viejo");

  win::Win32FileDialogs dialogs(frame.hwnd());
  FileFlowHost host;
  FileFlowContext ctx(doc, win::Ui(), dialogs, PortableFileSystem(), host);
  std::string question;
  // The handler runs when the flow opens the save dialog. The nested handler for the replace
  // question is registered before OK is posted, so the question is caught when it appears.
  OnNextBox([&](HWND dialog) {
    EXPECT_EQ(SelectedText(GetDlgItem(dialog, kFileTypeCombo)), "*.tod");
    HWND name = FileDialogNameField(dialog);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(WindowText(name), "centro");
    // A different extension is typed, yet the question names "existe.tod" and the stored name ends
    // in "existe", so the flow puts the kind's extension in place of the typed one.
    SetWindowTextA(name, "existe.txt");
    SaveScreenshot("save-dialog");
    OnNextBox([&](HWND box) {
      question = BoxText(box);
      SaveScreenshot("save-replace-question");
      PostMessageA(box, WM_COMMAND, IDYES, 0);
    });
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  ASSERT_EQ(FileNameFlow(ctx, kFileKindTimetable, FileFlowMode::kSaveWithDialog),
            FlowResult::kDone);
  EXPECT_NE(question.find("existe.tod"), std::string::npos);
  EXPECT_NE(question.find("Este archivo existe ya"), std::string::npos);
  EXPECT_EQ(dir.Read("existe.to\xB1"), "viejo");
  EXPECT_TRUE(doc.fileName.ends_with("existe")) << doc.fileName;
}

}  // namespace
}  // namespace zekodis::gui
