#pragma once
// The standard open and save dialogs, and dialog AnexarArc, for the file-name flows.
#include <windows.h>

#include "database/file_flows.h"

namespace zekodis::win {

class Win32FileDialogs : public FileDialogs {
 public:
  explicit Win32FileDialogs(HWND owner) : owner_(owner) {}
  std::optional<std::string> Choose(const FileDialogRequest& request) override;
  int AskReplaceOrAppend(const std::string& path) override;

 private:
  HWND owner_;
};

// The filter string of the dialogs: each pattern as its own description and filter.
std::string FilterOf(const std::vector<std::string>& patterns);

}  // namespace zekodis::win
