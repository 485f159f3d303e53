/*
 * Shows the Windows file dialogs. Choose fills the common open or save dialog from a request and
 * returns the path chosen, or nothing when the user cancels. AskReplaceOrAppend shows the modal
 * AppendDialog, which answers replace, append or cancel, over the same owner window.
 */
#include "database/win/file_dialogs_win.h"

#include <commdlg.h>

#include <array>
#include <cstring>

#include "resources/resource_ids.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"

namespace zekodis::win {
namespace {

// AnexarArc: replace the file, append to it, or cancel.
class AppendDialog : public ModalDialog {
 public:
  // path_ is a reference, so the string passed in must outlive the dialog, as it does in
  // AskReplaceOrAppend.
  explicit AppendDialog(const std::string& path) : ModalDialog(kAppendCancel), path_(path) {}

 private:
  void OnInit(HWND dialog) override;
  bool OnCommand(HWND dialog, int id, int code) override;

  const std::string& path_;
};

void AppendDialog::OnInit(HWND dialog) {
  CentreDialog(dialog);
  SetDlgItemTextA(dialog, IDC_APPEND_NAME, path_.c_str());
}

bool AppendDialog::OnCommand(HWND dialog, int id, int) {
  switch (id) {
    case IDC_APPEND_REPLACE:
      EndDialog(dialog, kAppendReplace);
      return true;
    case IDC_APPEND_DATA:
      EndDialog(dialog, kAppendData);
      return true;
  }
  // Other ids are left to the base dialog.
  return false;
}

}  // namespace

// Each pattern serves as both its description and its filter: {"*.tod"} gives "*.tod\0*.tod\0\0",
// the extra zero ending the list.
std::string FilterOf(const std::vector<std::string>& patterns) {
  std::string filter;
  for (const std::string& pattern : patterns) {
    filter += pattern;
    filter += '\0';
    filter += pattern;
    filter += '\0';
  }
  filter += '\0';
  return filter;
}

std::optional<std::string> Win32FileDialogs::Choose(const FileDialogRequest& request) {
  std::array<char, MAX_PATH> name{};
  // A longer name is cut to MAX_PATH - 1 characters; the zeroed array keeps it terminated.
  std::strncpy(name.data(), request.fileName.c_str(), name.size() - 1);
  std::string filter = FilterOf(request.patterns);
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner_;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.lpstrInitialDir = request.folder.empty() ? nullptr : request.folder.c_str();
  dialog.lpstrDefExt =
      request.defaultExtension.empty() ? nullptr : request.defaultExtension.c_str();
  // OFN_NOCHANGEDIR keeps the process's current folder unchanged after the dialog.
  dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
  BOOL chosen = FALSE;
  {
    ModalScope modal;
    chosen = request.save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
  }
  if (!chosen) return std::nullopt;
  return std::string(name.data());
}

int Win32FileDialogs::AskReplaceOrAppend(const std::string& path) {
  AppendDialog dialog(path);
  INT_PTR answer = dialog.Run(owner_, "AnexarArc");
  // A negative result counts as Cancel.
  return answer < 0 ? kAppendCancel : static_cast<int>(answer);
}

}  // namespace zekodis::win
