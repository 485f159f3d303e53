// Real boxes under Wine: centring, modal nesting, focus, captions and the Spanish texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "gui/gui_support.h"
#include "shell/codepage.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/modal.h"
#include "shell/win/win_prompter.h"

namespace zekodis::gui {
namespace {

using win::Ui;

// Expects the box centred over the frame using integer division: a 700-wide frame at 60 with a
// 300-wide box gives 60 + (700 - 300) / 2 = 260 for the left edge.
void ExpectCentredOver(HWND box, HWND frame) {
  RECT b = WindowRect(box), f = WindowRect(frame);
  EXPECT_EQ(b.left, f.left + ((f.right - f.left) - (b.right - b.left)) / 2);
  EXPECT_EQ(b.top, f.top + ((f.bottom - f.top) - (b.bottom - b.top)) / 2);
}

TEST(MessageBoxGuiTest, QuestionIsCentredOverTheFrameWithItsCaptionAndText) {
  TestFrame frame(60, 40, 700, 520);
  bool frameWasDisabled = false;
  bool flagWasSet = false;
  OnNextBox([&](HWND box) {
    ExpectCentredOver(box, frame.hwnd());
    EXPECT_EQ(WindowText(box), "Pregunta");
    EXPECT_EQ(BoxText(box), Cp1252("¿Abandonar los cambios?"));
    // Read inside the box's loop: while the box shows, the frame must be disabled and the box flag
    // set, and both must be back once it closes.
    frameWasDisabled = !IsWindowEnabled(frame.hwnd());
    flagWasSet = win::MessageBoxShowing();
    SaveScreenshot("question-box-over-frame");
    PostMessageA(box, WM_COMMAND, IDNO, 0);
  });
  EXPECT_EQ(Ui().AskYesNo(msg::kAbandonChanges, kBoxQuestionNoDefault), kAnswerNo);
  EXPECT_TRUE(frameWasDisabled);
  EXPECT_TRUE(flagWasSet);
  EXPECT_FALSE(win::MessageBoxShowing());
  EXPECT_TRUE(IsWindowEnabled(frame.hwnd()));
  EXPECT_EQ(win::ModalDepth(), 0);
  EXPECT_EQ(GetFocus(), frame.hwnd());  // nobody had the focus: it goes to the owner
}

TEST(MessageBoxGuiTest, MinimisedFrameIsRestoredAndTheBoxCentredOverIt) {
  TestFrame frame(200, 150, 600, 400);
  ShowWindow(frame.hwnd(), SW_MINIMIZE);
  Settle();
  // The test waits until the frame is minimised before asking for the box, so it can see the box
  // restore it.
  ASSERT_TRUE(WaitUntil([&] { return IsIconic(frame.hwnd()) != FALSE; }, 5000));
  OnNextBox([&](HWND box) {
    EXPECT_FALSE(IsIconic(frame.hwnd()));
    ExpectCentredOver(box, frame.hwnd());
    EXPECT_EQ(BoxText(box), Cp1252("Error al leer el archivo\nC:\\Año\\Ñandú.tod"));
    SaveScreenshot("error-box-with-file-name");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  Ui().ShowErrorWithText(msg::kFileReadError, Cp1252("C:\\Año\\Ñandú.tod"), '\n');
}

TEST(MessageBoxGuiTest, NestingKeepsTheFrameDisabledUntilTheOutermostCloses) {
  TestFrame frame;
  // The test's scope counts as one modal level, so the outer box makes two and the inner three;
  // the frame is enabled again only when the scope is released.
  auto dialog = std::make_unique<win::ModalScope>();  // as a dialog of the program has
  EXPECT_FALSE(IsWindowEnabled(frame.hwnd()));
  bool disabledAfterInnerBox = false;
  OnNextBox([&](HWND outerBox) {
    OnNextBox([&](HWND innerBox) {
      EXPECT_EQ(win::ModalDepth(), 3);
      EXPECT_EQ(BoxText(innerBox), Cp1252("¿Está seguro?"));
      SaveScreenshot("nested-confirmation-box");
      PostMessageA(innerBox, WM_COMMAND, IDYES, 0);
    });
    // Asked from inside the outer box's action, so the inner box's loop runs nested in the
    // outer's; OnNextBox was called first because the pending action is cleared before an action
    // runs.
    EXPECT_EQ(Ui().AskYesNo(msg::kAreYouSure, kBoxExclamationNoDefault), kAnswerYes);
    disabledAfterInnerBox = !IsWindowEnabled(frame.hwnd());
    PostMessageA(outerBox, WM_COMMAND, IDOK, 0);
  });
  Ui().ShowError(msg::kFileWriteError);
  EXPECT_TRUE(disabledAfterInnerBox);
  EXPECT_FALSE(IsWindowEnabled(frame.hwnd()));
  EXPECT_EQ(win::ModalDepth(), 1);
  dialog.reset();
  EXPECT_TRUE(IsWindowEnabled(frame.hwnd()));
  EXPECT_EQ(win::ModalDepth(), 0);
}

TEST(MessageBoxGuiTest, FocusGoesBackToTheWindowThatHadIt) {
  TestFrame frame;
  HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 24,
                              frame.hwnd(), nullptr, GetModuleHandleA(nullptr), nullptr);
  SetFocus(edit);
  ASSERT_EQ(GetFocus(), edit);
  // Cancel is posted, and the edit that had the focus before the box must have it again
  // afterwards.
  OnNextBox([&](HWND box) { PostMessageA(box, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_EQ(Ui().AskYesNoCancel(msg::kAbandonChanges, kBoxIconQuestion), kAnswerCancel);
  EXPECT_EQ(GetFocus(), edit);
}

TEST(MessageBoxGuiTest, MissingMessageShowsNothing) {
  TestFrame frame;
  // A message number with no text shows no box, returns kNoBox and leaves the modal depth at zero.
  EXPECT_EQ(Ui().AskYesNo(29999, 0), kNoBox);
  EXPECT_EQ(win::ModalDepth(), 0);
}

}  // namespace
}  // namespace zekodis::gui
