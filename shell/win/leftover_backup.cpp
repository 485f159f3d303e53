/*
 * Deals with the backup file a run leaves behind. At start the user either sends it to the recycle
 * bin or renames it through a small dialog; at the end of a run it is deleted outright. Paths come
 * from the shared Program() state and every question goes through Ui().
 */
#include "shell/win/leftover_backup.h"

#include <windows.h>
#include <shellapi.h>

#include "resources/resource_ids.h"
#include "shell/frame_command_line.h"
#include "shell/messages.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

bool Exists(const std::string& path) {
  return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Reads at most MAX_PATH - 1 characters plus the terminator, the same limit OnInit puts on the
// name field.
std::string ItemText(HWND dialog, int id) {
  char buffer[MAX_PATH] = {};
  GetDlgItemTextA(dialog, id, buffer, sizeof buffer);
  return buffer;
}

class RenameFileDialog : public ModalDialog {
 public:
  RenameFileDialog(const std::string& oldPath, const std::string& name)
      : ModalDialog(IDCANCEL), oldPath_(oldPath), name_(name) {}
  const std::string& Name() const { return name_; }

 private:
  void OnInit(HWND dialog) override;
  void OnAccept(HWND dialog) override;

  // Refers to the caller's string, so the dialog must not outlive the path it was given.
  const std::string& oldPath_;
  std::string name_;
};

void RenameFileDialog::OnInit(HWND dialog) {
  CentreDialog(dialog);
  SetDlgItemTextA(dialog, IDC_RENAME_OLD, oldPath_.c_str());
  SetDlgItemTextA(dialog, IDC_RENAME_NAME, name_.c_str());
  SendDlgItemMessageA(dialog, IDC_RENAME_NAME, EM_LIMITTEXT, MAX_PATH - 1, 0);
}

void RenameFileDialog::OnAccept(HWND dialog) {
  name_ = ItemText(dialog, IDC_RENAME_NAME);
  EndDialog(dialog, IDOK);
}

std::string InProgramFolder(const std::string& name) {
  // A name is absolute when its second character is a colon ("D:\x.tod") or it starts with two
  // backslashes. Anything else, a single leading backslash included, is appended to the program
  // folder, which already ends with a backslash.
  bool absolute = name.size() > 1 && (name[1] == ':' || (name[0] == '\\' && name[1] == '\\'));
  return absolute ? name : Program().paths.folder + name;
}

}  // namespace

std::optional<std::string> AskNewFileName(HWND owner, const std::string& oldPath,
                                          const std::string& suggestion) {
  RenameFileDialog dialog(oldPath, suggestion);
  if (dialog.Run(owner, "RenombrarArchivo") != IDOK) return std::nullopt;
  return dialog.Name();
}

bool MoveToRecycleBin(HWND owner, const std::string& path) {
  std::string from = path + '\0';  // the list ends with a second zero
  SHFILEOPSTRUCTA operation{};
  operation.hwnd = owner;
  operation.wFunc = FO_DELETE;
  operation.pFrom = from.c_str();
  operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  // Success needs all three: the shell call returned zero, nothing was aborted, and the file is
  // really gone afterwards.
  return SHFileOperationA(&operation) == 0 && !operation.fAnyOperationsAborted && !Exists(path);
}

bool DealWithLeftoverBackup(HWND owner) {
  const std::string& backup = Program().paths.backup;
  if (!Exists(backup)) return true;
  if (Ui().AskYesNoLead(msg::kDeleteFileQuestion, kBoxQuestionNoDefault, msg::kFileExists,
                        backup) == kAnswerYes) {
    return MoveToRecycleBin(owner, backup);
  }
  // Declining both the deletion and the rename returns false.
  if (Ui().AskYesNoLead(msg::kRenameOrMoveFile, kBoxQuestionNoDefault, 0, backup) != kAnswerYes) {
    return false;
  }
  std::string suggestion = Program().paths.folder;
  // Each failed move reports the error and reopens the dialog with the name just typed, so the
  // user can correct it. Only Cancel leaves the loop without a move.
  for (;;) {
    std::optional<std::string> name = AskNewFileName(owner, backup, suggestion);
    if (!name) return false;
    std::string target = InProgramFolder(WithTodExtension(*name));
    if (MoveFileA(backup.c_str(), target.c_str())) return true;
    Ui().ShowErrorWithText(msg::kRenameError, backup, '\n');
    suggestion = *name;
  }
}

void DeleteLeftoverBackup() {
  const std::string& backup = Program().paths.backup;
  if (backup.empty() || !Exists(backup)) return;
  if (!DeleteFileA(backup.c_str())) Ui().ShowError(msg::kCannotDeleteFile);
}

}  // namespace zekodis::win
