// Dialog ClaveAcceso under Wine: captions by mode, a masked entry of 30 characters with the
// focus, and what "Aceptar" and "Cancelar" return.
#include "shell/win/password_dialog.h"

#include <gtest/gtest.h>

#include "gui/gui_support.h"
#include "message_ids.h"
#include "resources/password_ids.h"
#include "shell/win/modal.h"

namespace zekodis::gui {
namespace {

// Help context given to each dialog under test; the tests only pass it through.
constexpr int kPasswordHelpContext = 1017;

// Characters go in as WM_CHAR so the entry handles them as typed keys, with its 30-character limit
// in force.
void TypeInto(HWND field, const std::string& keys) {
  for (char c : keys) SendMessageA(field, WM_CHAR, static_cast<unsigned char>(c), 0);
}

// For msg::kNewPassword the caption is "Nueva clave:"; the focused entry is a password field with
// a mask character and a 30-character limit, and OK returns exactly the typed text.
TEST(PasswordDialogGuiTest, MaskedEntryReturnsTheTypedText) {
  TestFrame frame;
  win::Win32PasswordDialog dialog(kPasswordHelpContext);
  OnNextBox([&](HWND box) {
    EXPECT_EQ(WindowText(box), "Nueva clave:");
    HWND entry = GetDlgItem(box, IDC_PASSWORD_ENTRY);
    EXPECT_EQ(GetFocus(), entry);
    EXPECT_TRUE(GetWindowLongA(entry, GWL_STYLE) & ES_PASSWORD);
    EXPECT_NE(SendMessageA(entry, EM_GETPASSWORDCHAR, 0, 0), 0);
    EXPECT_EQ(SendMessageA(entry, EM_GETLIMITTEXT, 0, 0), 30);
    EXPECT_EQ(WindowText(GetDlgItem(box, IDC_PASSWORD_LABEL)), "Introduzca clave:");
    EXPECT_EQ(WindowText(GetDlgItem(box, IDC_PASSWORD_HELP)), "Ay&uda");
    // The frame stays disabled while the password dialog is modal.
    EXPECT_FALSE(IsWindowEnabled(frame.hwnd()));
    TypeInto(entry, "Secreta1");
    SaveScreenshot("password-dialog");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  std::optional<std::string> typed = dialog.Ask(msg::kNewPassword);
  ASSERT_TRUE(typed.has_value());
  EXPECT_TRUE(*typed == "Secreta1");  // compared without printing it
  EXPECT_TRUE(IsWindowEnabled(frame.hwnd()));
  EXPECT_EQ(win::ModalDepth(), 0);
}

// The caption follows the message passed to Ask; Cancel returns no value even though text was
// typed.
TEST(PasswordDialogGuiTest, CaptionsByModeAndCancel) {
  TestFrame frame;
  win::Win32PasswordDialog dialog(kPasswordHelpContext);
  struct Case {
    int caption;
    const char* text;
  };
  for (Case c : {Case{msg::kEnterPassword, "Introduzca clave de acceso:"},
                 Case{msg::kConfirmPassword, "Confirme clave:"}}) {
    OnNextBox([&](HWND box) {
      EXPECT_EQ(WindowText(box), c.text);
      TypeInto(GetDlgItem(box, IDC_PASSWORD_ENTRY), "abc");
      PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_FALSE(dialog.Ask(c.caption).has_value()) << c.text;
  }
  // Both cancelled dialogs leave no modal level behind.
  EXPECT_EQ(win::ModalDepth(), 0);
}

}  // namespace
}  // namespace zekodis::gui
