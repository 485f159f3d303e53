/*
 * Runs the number-entry dialog for a NumberRequest. It shows the prompt and the range, limits the
 * entry field's length and sets a spin control over the range. For signed requests, typed
 * characters pass through a subclassed entry proc. Leaving the field rewrites its text to the
 * clamped value, and Aceptar returns the text as it stands.
 */
#include "shell/win/number_dialog.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "resources/resource_ids.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/window_text.h"

namespace zekodis::win {
namespace {

constexpr int kSignedEntryChars = 4;
// Names the window property that holds the entry field's own proc while SignedEntryProc replaces
// it.
const char* const kOwnEntryProc = "ZekodisEntryProc";

struct NumberDialog : ModalDialog {
  explicit NumberDialog(const NumberRequest& r) : ModalDialog(IDCANCEL), request(r) {}

  const NumberRequest& request;
  std::string entry;

  void OnInit(HWND dialog) override;
  void OnEntryLostFocus(HWND dialog);
  void OnAccept(HWND dialog) override;
  bool OnCommand(HWND dialog, int id, int code) override;
};

// Counts characters, the minus sign included: 250 gives 3, -45 gives 2 + 1 = 3, and 0 gives 1.
int DigitCount(int value) {
  int digits = value < 0 ? 2 : 1;
  for (value = value < 0 ? -value : value; value >= 10; value /= 10) ++digits;
  return digits;
}

// The signed entry field lets through digits, the minus sign and control keys only.
LRESULT CALLBACK SignedEntryProc(HWND entry, UINT message, WPARAM wParam, LPARAM lParam) {
  auto previous = reinterpret_cast<WNDPROC>(GetPropA(entry, kOwnEntryProc));
  if (message == WM_CHAR && !SignedEntryAccepts(static_cast<char>(wParam))) return 0;
  // On the field's last message, the original proc is restored and the property removed before the
  // message is passed on.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(entry, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous));
    RemovePropA(entry, kOwnEntryProc);
  }
  return CallWindowProcA(previous, entry, message, wParam, lParam);
}

void NumberDialog::OnInit(HWND dialog) {
  CentreDialog(dialog);
  if (!request.prompt.empty()) SetDlgItemTextA(dialog, IDC_NUMBER_PROMPT, request.prompt.c_str());
  std::string range =
      "(" + std::to_string(request.lower) + "-" + std::to_string(request.upper) + ")";
  SetDlgItemTextA(dialog, IDC_NUMBER_RANGE, range.c_str());
  HWND entryField = GetDlgItem(dialog, IDC_NUMBER_ENTRY);
  // Unsigned entries are limited to the width of the upper bound, for example 3 characters for
  // 250. Signed entries get a fixed 4.
  int limit = request.isSigned ? kSignedEntryChars : DigitCount(request.upper);
  SendMessageA(entryField, EM_LIMITTEXT, static_cast<WPARAM>(limit), 0);
  if (request.isSigned) {
    auto previous =
        SetWindowLongPtrA(entryField, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SignedEntryProc));
    SetPropA(entryField, kOwnEntryProc, reinterpret_cast<HANDLE>(previous));
  }
  HWND spin = GetDlgItem(dialog, IDC_NUMBER_SPIN);
  SendMessageA(spin, UDM_SETRANGE32, static_cast<WPARAM>(request.lower), request.upper);
  // The initial value is clamped so the spin starts inside the range: initial 0 with range 1-9
  // shows 1.
  SendMessageA(spin, UDM_SETPOS32, 0, std::clamp(request.initial, request.lower, request.upper));
}

void NumberDialog::OnEntryLostFocus(HWND dialog) {
  HWND entryField = GetDlgItem(dialog, IDC_NUMBER_ENTRY);
  std::string text = WindowText(entryField);
  std::string clamped =
      std::to_string(ClampNumberEntry(text, request.lower, request.upper, request.isSigned));
  // Writes back only when clamping changed the text.
  if (clamped != text) SetWindowTextA(entryField, clamped.c_str());
}

void NumberDialog::OnAccept(HWND dialog) {
  entry = WindowText(GetDlgItem(dialog, IDC_NUMBER_ENTRY));
  EndDialog(dialog, IDOK);
}

bool NumberDialog::OnCommand(HWND dialog, int id, int code) {
  // Every notification from the entry field is claimed here; other ids go back to the base dialog.
  if (id != IDC_NUMBER_ENTRY) return false;
  if (code == EN_KILLFOCUS) OnEntryLostFocus(dialog);
  return true;
}

}  // namespace

std::optional<std::string> RunNumberPrompt(HWND parent, const NumberRequest& request) {
  NumberDialog dialog(request);
  const char* templateName = request.isSigned ? "PideNumeroNegEntre" : "PideNumeroEntre";
  if (dialog.Run(parent, templateName) != IDOK) return std::nullopt;
  return dialog.entry;
}

}  // namespace zekodis::win
