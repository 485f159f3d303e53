// The access password at start and the command "Clave acceso...", over dialog ClaveAcceso.
#include <windows.h>

#include "shell/frame_commands.h"
#include "shell/password.h"
#include "shell/win/frame_entry_points.h"
#include "shell/win/password_dialog.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {

int CheckPasswordAtStart() {
  Win32PasswordDialog dialog(kCmdPassword);
  return CheckAccessPassword(Settings(), Ui(), dialog);
}

void ChangePasswordCommand() {
  Win32PasswordDialog dialog(kCmdPassword);
  ChangeAccessPassword(Settings(), Ui(), dialog, [] { return Program().passwordKeys.Draw(); });
}

}  // namespace zekodis::win
