// Dialogs PideNumeroEntre and PideNumeroNegEntre under Wine.
#include <gtest/gtest.h>

#include "gui/gui_support.h"
#include "message_ids.h"
#include "resources/resource_ids.h"
#include "shell/win/modal.h"
#include "shell/win/win_prompter.h"

namespace zekodis::gui {
namespace {

using win::Ui;

// Sends each character as WM_CHAR, so the edit control's own key filtering decides what stays; the
// cast to unsigned char keeps characters above 127 from becoming negative wParam values.
void TypeInto(HWND field, const std::string& keys) {
  for (char c : keys) SendMessageA(field, WM_CHAR, static_cast<unsigned char>(c), 0);
}

// Each entry comes back limited to the range 1..99: "150" gives 99, an empty entry gives the
// minimum 1, and "42" is returned unchanged.
TEST(NumberDialogGuiTest, AcceptClampsTheTypedNumber) {
  TestFrame frame;
  struct Case {
    const char* entry;
    int expected;
  } cases[] = {{"150", 99}, {"", 1}, {"42", 42}};
  for (const auto& c : cases) {
    // The handler answers the dialog that the call below opens, and checks that the frame is
    // disabled while that dialog is shown.
    OnNextBox([&](HWND dialog) {
      EXPECT_EQ(WindowText(dialog), "Pedir n\xFAmero");
      EXPECT_FALSE(IsWindowEnabled(frame.hwnd()));
      SetDlgItemTextA(dialog, IDC_NUMBER_ENTRY, c.entry);
      PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(Ui().AskNumberInRange(5, 0, 1, 99), c.expected) << c.entry;
  }
  // Once all three dialogs have closed, the frame is enabled again and no modal level or current
  // dialog is left.
  EXPECT_TRUE(IsWindowEnabled(frame.hwnd()));
  EXPECT_EQ(win::ModalDepth(), 0);
  EXPECT_EQ(win::CurrentDialog(), nullptr);
}

TEST(NumberDialogGuiTest, ShowsRangePromptAndInitialValueAndCancelsToMinusOne) {
  TestFrame frame;
  OnNextBox([&](HWND dialog) {
    char range[32] = {}, entry[32] = {};
    GetDlgItemTextA(dialog, IDC_NUMBER_RANGE, range, sizeof range);
    GetDlgItemTextA(dialog, IDC_NUMBER_ENTRY, entry, sizeof entry);
    EXPECT_STREQ(range, "(1-99)");
    EXPECT_STREQ(entry, "99");  // initial 150 clamped to the range
    TypeInto(GetDlgItem(dialog, IDC_NUMBER_ENTRY), "x");
    GetDlgItemTextA(dialog, IDC_NUMBER_ENTRY, entry, sizeof entry);
    EXPECT_STREQ(entry, "99");  // digits only, and at most two of them
    SaveScreenshot("number-dialog");
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(Ui().AskNumberInRange(150, msg::kContinue, 1, 99), -1);
}

// The signed entry keeps only the minus sign and digits of "-a1b2", giving -12; Cancel answers
// -51, one below the lowest allowed value -50.
TEST(NumberDialogGuiTest, SignedEntryTakesMinusAndDigitsOnly) {
  TestFrame frame;
  OnNextBox([&](HWND dialog) {
    HWND field = GetDlgItem(dialog, IDC_NUMBER_ENTRY);
    SetWindowTextA(field, "");
    TypeInto(field, "-a1b2");
    EXPECT_EQ(WindowText(field), "-12");
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(Ui().AskSignedNumberInRange(0, 0, -50, 50), -12);
  OnNextBox([&](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_EQ(Ui().AskSignedNumberInRange(0, 0, -50, 50), -51);
}

TEST(NumberDialogGuiTest, LeavingTheEntryClampsItInPlace) {
  TestFrame frame;
  OnNextBox([&](HWND dialog) {
    HWND field = GetDlgItem(dialog, IDC_NUMBER_ENTRY);
    SetWindowTextA(field, "-90");
    // Sent rather than posted, so -90 has already been clamped to the lower bound -20 when the
    // check below runs; OK is posted and is handled after the handler returns.
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_NUMBER_ENTRY, EN_KILLFOCUS),
                 reinterpret_cast<LPARAM>(field));
    EXPECT_EQ(WindowText(field), "-20");
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(Ui().AskSignedNumberInRange(0, 0, -20, 20), -20);
}

}  // namespace
}  // namespace zekodis::gui
