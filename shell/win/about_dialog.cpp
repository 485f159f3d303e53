/*
 * Shows the about box modally, centred, with the program title and the free physical memory in
 * whole kilobytes followed by a message text.
 */
#include "shell/win/about_dialog.h"

#include "resources/resource_ids.h"
#include "shell/messages.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"

namespace zekodis::win {
namespace {

class AboutDialog : public ModalDialog {
 public:
  AboutDialog() : ModalDialog(IDOK) {}

 private:
  void OnInit(HWND dialog) override;
};

void AboutDialog::OnInit(HWND dialog) {
  CentreDialog(dialog);
  std::string title(LoadMessage(msg::kProgramTitle));
  SetDlgItemTextA(dialog, IDC_ABOUT_TITLE, title.c_str());
  MEMORYSTATUSEX memory{};
  // GlobalMemoryStatusEx requires dwLength to hold the structure's size before the call.
  memory.dwLength = sizeof memory;
  GlobalMemoryStatusEx(&memory);
  SetDlgItemTextA(dialog, IDC_ABOUT_MEMORY, FreeMemoryLine(memory.ullAvailPhys).c_str());
}

}  // namespace

std::string FreeMemoryLine(unsigned long long freeBytes) {
  // Rounds down: 1,048,575 free bytes give "1023 " followed by the message.
  return std::to_string(freeBytes / 1024) + " " + std::string(LoadMessage(msg::kFreeMemory));
}

void ShowAboutBox(HWND owner) {
  AboutDialog dialog;
  dialog.Run(owner, "AcercaDe");
}

}  // namespace zekodis::win
