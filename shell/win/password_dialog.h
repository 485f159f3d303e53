#pragma once
// Dialog ClaveAcceso: the masked entry of the access password.
#include <windows.h>

#include <optional>
#include <string>

#include "shell/password.h"

namespace zekodis::win {

class Win32PasswordDialog : public PasswordDialog {
 public:
  // Owned by the program's current modal owner; its help button opens help topic helpContext.
  explicit Win32PasswordDialog(int helpContext) : helpContext_(helpContext) {}
  std::optional<std::string> Ask(int captionId) override;

 private:
  int helpContext_;
};

}  // namespace zekodis::win
