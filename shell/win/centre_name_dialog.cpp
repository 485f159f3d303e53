/*
 * Runs the dialog that edits the school's name. It reads the stored name from the file beside the
 * settings and shows it in its edit form, then checks and writes an accepted entry. The frame's
 * caption is then rebuilt from the name read back. OnCancel compares the entry with the text first
 * shown and asks before abandoning a change.
 */
#include "shell/win/centre_name_dialog.h"

#include <string>

#include "resources/resource_ids.h"
#include "shell/centre_name.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// Two lines of 100 characters and the line end between them: longer entries are refused with a
// message rather than cut.
constexpr int kEntryLimit = static_cast<int>(kCentreNameMaxChars) + 2;

// Sizes the buffer from the reported length plus one for the terminator, then trims it to the
// count GetWindowTextA actually copied.
std::string EntryText(HWND dialog) {
  HWND entry = GetDlgItem(dialog, IDC_CENTRE_NAME);
  std::string text(static_cast<size_t>(GetWindowTextLengthA(entry)) + 1, '\0');
  text.resize(
      static_cast<size_t>(GetWindowTextA(entry, text.data(), static_cast<int>(text.size()))));
  return text;
}

class CentreNameDialog : public ModalDialog {
 public:
  CentreNameDialog(std::string path, std::string name)
      : ModalDialog(IDCANCEL), path_(std::move(path)), shown_(CentreNameEditText(name)) {}

 private:
  void OnInit(HWND dialog) override {
    CentreDialog(dialog);
    SetCurrentDialog(dialog);
    HWND entry = GetDlgItem(dialog, IDC_CENTRE_NAME);
    SendMessageA(entry, EM_LIMITTEXT, kEntryLimit, 0);
    SetWindowTextA(entry, shown_.c_str());
    SetInitialFocus(entry);
    // Selecting the whole text lets typing replace the stored name at once.
    SendMessageA(entry, EM_SETSEL, 0, -1);
  }

  void OnAccept(HWND dialog) override {
    std::string name;
    switch (CentreNameFromEditText(EntryText(dialog), name)) {
      case CentreNameEntry::kTooLong:
        Ui().ShowError(msg::kCentreNameTooLong);
        return;
      case CentreNameEntry::kTooManyLines:
        Ui().ShowError(msg::kCentreNameTooManyLines);
        return;
      case CentreNameEntry::kAccepted:
        break;
    }
    // When the write returns false the dialog stays open, so the entry is not lost.
    if (!WriteCentreName(Ui(), path_, name)) return;
    EndDialog(dialog, IDOK);
  }

  // Unchanged text closes at once; a changed entry needs a Yes, and any other answer leaves the
  // dialog open.
  void OnCancel(HWND dialog) override {
    if (EntryText(dialog) != shown_ &&
        Ui().AskYesNo(msg::kAbandonChanges, kBoxQuestionNoDefault) != kAnswerYes) {
      return;
    }
    EndDialog(dialog, IDCANCEL);
  }

  std::string path_;
  std::string shown_;
};

}  // namespace

bool EditCentreName() {
  std::string path = CentreNamePath(Program().paths.settings);
  CentreNameDialog dialog(path, ReadCentreName(path));
  if (dialog.Run(ModalOwner(), "EscribaNombreCentro") != IDOK) return false;
  // The caption comes from the name read back from the file, not from the entry itself.
  SetWindowTextA(App().frame, MainFrameTitle(ReadCentreName(path)).c_str());
  return true;
}

}  // namespace zekodis::win
