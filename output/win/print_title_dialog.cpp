// AskPrintTitle: dialog TituloImpresion ("Título impresión"), or its defaults when the printout
// runs with "Impr. defecto".
#include <string>

#include "output/print_settings.h"
#include "output/win/print_engine.h"
#include "resources/print_ids.h"
#include "shell/win/dialog_base.h"
#include "shell/win/frame_entry_points.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/window_text.h"

namespace zekodis::win {
namespace {

// The printouts whose title dialog offers "Imprimir notas": the window printouts.
bool OffersNotes(uint32_t titleId) {
  // Only the low 16 bits of titleId are compared, so ids that differ only in their upper half give
  // the same answer.
  const uint32_t id = titleId & 0xFFFF;
  return id == 4923 || id == 4924 || id == 4228;
}

// Starts from a copy of the printout's loaded choices, and on accept copies every control back
// into that copy. The caller reads choices() and withDefaults() once Run has returned.
class PrintTitleDialog : public ModalDialog {
 public:
  PrintTitleDialog(std::string title, uint32_t titleId, PrintChoices choices)
      : ModalDialog(IDCANCEL), title_(std::move(title)), titleId_(titleId), choices_(choices) {}

  const PrintChoices& choices() const { return choices_; }
  bool withDefaults() const { return withDefaults_; }

 private:
  // The title is cut to kTitleFieldChars both as the edit's limit and as its starting text. The
  // preview box always starts unticked whatever was stored. The whole title is selected so that
  // typing replaces it.
  void OnInit(HWND dialog) override {
    CentreDialog(dialog);
    SetCurrentDialog(dialog);
    HWND title = GetDlgItem(dialog, IDC_PT_TITLE);
    SendMessageA(title, EM_LIMITTEXT, kTitleFieldChars, 0);
    SetWindowTextA(title, title_.substr(0, kTitleFieldChars).c_str());
    Check(dialog, IDC_PT_CENTRE_NAME, choices_.printCentreName);
    Check(dialog, IDC_PT_PREVIEW, false);
    Check(dialog, IDC_PT_COLOUR, choices_.colourPrinting);
    Check(dialog, IDC_PT_SEVERAL_FONTS, choices_.severalFonts);
    Check(dialog, IDC_PT_NOTES, choices_.printNotes);
    // The notes box is ticked from the stored choice even when hidden, and OnAccept still reads
    // it, so a hidden box keeps its stored value.
    ShowWindow(GetDlgItem(dialog, IDC_PT_NOTES), OffersNotes(titleId_) ? SW_SHOW : SW_HIDE);
    Check(dialog, IDC_PT_DATE_TIME, choices_.printDateTime);
    HWND footer = GetDlgItem(dialog, IDC_PT_RIGHT_FOOTER);
    SendMessageA(footer, EM_LIMITTEXT, kRightFooterMaxChars, 0);
    SetWindowTextA(footer, choices_.rightFooter.c_str());
    SetInitialFocus(title);
    SendMessageA(title, EM_SETSEL, 0, -1);
  }

  bool OnCommand(HWND dialog, int id, int code) override {
    switch (id) {
      // The defaults button accepts exactly like OK, reading all the controls, and also sets the
      // flag that AskPrintTitle copies to the engine's printWithDefaults.
      case IDC_PT_DEFAULTS:
        withDefaults_ = true;
        OnAccept(dialog);
        return true;
      case IDC_PT_NOTES:
        // The setting follows the box at once.
        if (code == BN_CLICKED) Settings().SetFlag(opt::kTitlePrintNotes, Checked(dialog, id));
        return true;
      case IDC_PT_HELP:
        ShowHelpForContext(Program().helpContext);
        return true;
      default:
        return false;
    }
  }

  // The title is cut again, to kPrintTitleMaxChars, when read back. IDOK is returned for both the
  // OK and the defaults paths.
  void OnAccept(HWND dialog) override {
    choices_.title = WindowText(GetDlgItem(dialog, IDC_PT_TITLE)).substr(0, kPrintTitleMaxChars);
    choices_.printCentreName = Checked(dialog, IDC_PT_CENTRE_NAME);
    choices_.preview = Checked(dialog, IDC_PT_PREVIEW);
    choices_.colourPrinting = Checked(dialog, IDC_PT_COLOUR);
    choices_.severalFonts = Checked(dialog, IDC_PT_SEVERAL_FONTS);
    choices_.printNotes = Checked(dialog, IDC_PT_NOTES);
    choices_.printDateTime = Checked(dialog, IDC_PT_DATE_TIME);
    choices_.rightFooter =
        WindowText(GetDlgItem(dialog, IDC_PT_RIGHT_FOOTER)).substr(0, kRightFooterMaxChars);
    EndDialog(dialog, IDOK);
  }

  static void Check(HWND dialog, int id, bool on) {
    CheckDlgButton(dialog, id, on ? BST_CHECKED : BST_UNCHECKED);
  }
  static bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

  std::string title_;
  uint32_t titleId_;
  PrintChoices choices_;
  bool withDefaults_ = false;
};

}  // namespace

// Returns 1 to go on with the printout and 0 when the dialog was cancelled. With printWithDefaults
// already set, no dialog is shown: the title comes from DefaultsPrintTitle, preview is off, and
// only the masks are stored. On cancel the loaded choices still reach the layout, with preview
// off, and nothing is stored.
int AskPrintTitle(HWND parent, std::string_view title, uint32_t titleId, uint32_t printoutBit) {
  PrintChoices choices = LoadPrintChoices(Settings(), printoutBit);
  if (Engine().printWithDefaults) {
    choices.title = DefaultsPrintTitle(title);
    choices.preview = false;
    StorePrintMasks(Settings(), printoutBit, choices);
    Engine().layout.SetChoices(choices);
    return 1;
  }
  PrintTitleDialog dialog(std::string(title), titleId, choices);
  if (dialog.Run(parent, "TituloImpresion") != IDOK) {
    choices.preview = false;
    Engine().layout.SetChoices(choices);
    return 0;
  }
  // Pressing the defaults button leaves printWithDefaults set in the engine, so later title
  // requests skip the dialog until something clears it.
  Engine().printWithDefaults = dialog.withDefaults();
  StorePrintChoices(Settings(), printoutBit, dialog.choices());
  Engine().layout.SetChoices(dialog.choices());
  return 1;
}

}  // namespace zekodis::win
