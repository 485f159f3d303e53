// The access password at start and the command "Clave acceso...", over the ClaveAcceso dialog.
#include <windows.h>

#include <optional>
#include <string>

#include "shell/password.h"
#include "shell/win/frame_entry_points.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// Stands for dialog ClaveAcceso until the program carries it: every request is a cancel, so a
// set password keeps the program closed rather than open.
class UnavailablePasswordDialog : public PasswordDialog {
 public:
  std::optional<std::string> Ask(int) override { return std::nullopt; }
};

PasswordDialog& AccessPasswordDialog() {
  static UnavailablePasswordDialog dialog;
  return dialog;
}

}  // namespace

int CheckPasswordAtStart() {
  return CheckAccessPassword(Settings(), Ui(), AccessPasswordDialog());
}

void ChangePasswordCommand() { ChangeAccessPassword(Settings(), Ui(), AccessPasswordDialog()); }

}  // namespace zekodis::win
