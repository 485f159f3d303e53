#include "database/win/file_dialogs_win.h"

#include <commdlg.h>

#include <array>
#include <cstring>

#include "resources/resource_ids.h"
#include "shell/win/modal.h"

namespace zekodis::win {
namespace {

INT_PTR CALLBACK AppendProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      CentreDialog(dialog);
      SetDlgItemTextA(dialog, IDC_APPEND_NAME, reinterpret_cast<const char*>(lParam));
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_APPEND_REPLACE: EndDialog(dialog, kAppendReplace); return TRUE;
        case IDC_APPEND_DATA: EndDialog(dialog, kAppendData); return TRUE;
        case IDCANCEL: EndDialog(dialog, kAppendCancel); return TRUE;
      }
      break;
  }
  return FALSE;
}

}  // namespace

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
  std::strncpy(name.data(), request.fileName.c_str(), name.size() - 1);
  std::string filter = FilterOf(request.patterns);
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner_;
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = name.data();
  dialog.nMaxFile = static_cast<DWORD>(name.size());
  dialog.lpstrInitialDir = request.folder.empty() ? nullptr : request.folder.c_str();
  dialog.lpstrDefExt = request.defaultExtension.empty() ? nullptr : request.defaultExtension.c_str();
  dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
  BeginModal();
  BOOL chosen = request.save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
  EndModalDialog();
  if (!chosen) return std::nullopt;
  return std::string(name.data());
}

int Win32FileDialogs::AskReplaceOrAppend(const std::string& path) {
  BeginModal();
  INT_PTR answer = DialogBoxParamA(GetModuleHandleA(nullptr), "AnexarArc", owner_, AppendProc,
                                   reinterpret_cast<LPARAM>(path.c_str()));
  EndModalDialog();
  return answer < 0 ? kAppendCancel : static_cast<int>(answer);
}

}  // namespace zekodis::win
