#pragma once
// The program's real boxes: modal, owned by the frontmost window of the program, centred over
// it, focus given back afterwards.
#include "shell/prompter.h"

namespace zekodis::win {

class WinPrompter : public Prompter {
 public:
  void RestoreArrowCursor() override;

 protected:
  int ShowBox(const BoxRequest& request) override;
  std::optional<std::string> RunNumberDialog(const NumberRequest& request) override;
};

// The one prompter of the Windows program.
WinPrompter& Ui();

}  // namespace zekodis::win
