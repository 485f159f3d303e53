#pragma once
// The command line's Prompter: prints each box as "NNN text" on standard error (UTF-8) and
// answers No, or Cancel where it is offered; number dialogs are cancelled.
#include <cstdio>

#include "shell/prompter.h"

namespace zekodis {

class ConsolePrompter : public Prompter {
 public:
  explicit ConsolePrompter(std::FILE* out = stderr) : out_(out) {}

 protected:
  int ShowBox(const BoxRequest& request) override;
  std::optional<std::string> RunNumberDialog(const NumberRequest& request) override;

 private:
  std::FILE* out_;
};

}  // namespace zekodis
