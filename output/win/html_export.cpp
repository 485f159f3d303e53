/*
 * Collects an HTML listing export. The TituloHtml dialog edits the page title and picks a colour
 * table, and that choice is kept in a file-level variable from one export to the next. The chosen
 * table's record is read from the settings file. System colours, the fixed character width and the
 * centre name complete the listing. HtmlPage then builds the page's lines and a file flow saves
 * them.
 */
#include "output/win/html_export.h"

#include <array>
#include <span>

#include "output/html_writer.h"
#include "output/print_settings.h"
#include "resources/listing_ids.h"
#include "shell/centre_name.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/dialog_base.h"
#include "shell/win/document_services.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "shell/win/window_text.h"

namespace zekodis::win {
namespace {

// TituloHtml's colour choice, kept for the rest of the run; table 1 at first.
int rememberedColourChoice = 0;

class HtmlTitleDialog : public ModalDialog {
 public:
  HtmlTitleDialog(std::string& title, int& choice)
      : ModalDialog(IDCANCEL), title_(title), choice_(choice) {}

 private:
  void OnInit(HWND dialog) override {
    CentreDialog(dialog);
    SetCurrentDialog(dialog);
    HWND entry = GetDlgItem(dialog, IDC_HTML_TITLE);
    SendMessageA(entry, EM_LIMITTEXT, kTitleFieldChars, 0);
    // The initial text is cut to the same limit set by EM_LIMITTEXT, so the field never starts
    // longer than the user could type.
    SetWindowTextA(entry, title_.substr(0, kTitleFieldChars).c_str());
    // The group runs from IDC_HTML_TABLE_FIRST to the no-colour button at offset
    // kHtmlNoColourTable, and choice_ is an offset into it.
    CheckRadioButton(dialog, IDC_HTML_TABLE_FIRST, IDC_HTML_TABLE_FIRST + kHtmlNoColourTable,
                     IDC_HTML_TABLE_FIRST + choice_);
    // The background table is not offered: its button names "Ninguna" after its caption.
    HWND background = GetDlgItem(dialog, IDC_HTML_BACKGROUND_TABLE);
    SetWindowTextA(background,
                   (WindowText(background) + std::string(LoadMessage(msg::kNoneChoice))).c_str());
    EnableWindow(background, FALSE);
    SetInitialFocus(entry);
    SendMessageA(entry, EM_SETSEL, 0, -1);
  }

  void OnAccept(HWND dialog) override {
    // The stored title is cut to kPrintTitleMaxChars, a separate limit from the field's
    // kTitleFieldChars.
    title_ = WindowText(GetDlgItem(dialog, IDC_HTML_TITLE)).substr(0, kPrintTitleMaxChars);
    // Every button of the group is scanned and the last checked one wins; if none is checked,
    // choice_ keeps its earlier value.
    for (int c = 0; c < kHtmlColourChoices; ++c) {
      if (IsDlgButtonChecked(dialog, IDC_HTML_TABLE_FIRST + c) == BST_CHECKED) choice_ = c;
    }
    EndDialog(dialog, IDOK);
  }

  std::string& title_;
  int& choice_;
};

}  // namespace

bool AskHtmlTitle(std::string& title, int& colourChoice) {
  HtmlTitleDialog dialog(title, colourChoice);
  return dialog.Run(ModalOwner(), "TituloHtml") == IDOK;
}

void ExportHtml(const HtmlExportRequest& request) {
  HtmlListing listing;
  listing.doc = request.doc;
  listing.rows = request.rows;
  listing.variant = request.variant;
  listing.labels = request.labels;
  listing.printNotes = request.printNotes;
  listing.title = request.labels[0];
  // A working copy, so a cancelled dialog leaves the remembered choice as it was.
  int choice = rememberedColourChoice;
  if (!AskHtmlTitle(listing.title, choice)) return;
  rememberedColourChoice = choice;

  listing.colours.none = choice == kHtmlNoColourTable;
  if (!listing.colours.none) {
    std::array<uint8_t, kHtmlColourRecordSize> record{};
    // ReadAt gets Ui() to report through; a failed read ends the export before any page is built.
    if (!Settings().ReadAt(Ui(), HtmlColourRecordOffset(choice), record)) return;
    listing.colours.table = DecodeHtmlColourRecord(record);
  }
  listing.colours.windowText = GetSysColor(COLOR_WINDOWTEXT);
  listing.colours.window = GetSysColor(COLOR_WINDOW);
  listing.charWidth = Program().gdi.fixedChar.cx;
  listing.centreName = ReadCentreName(CentreNamePath(Program().paths.settings));
  const std::vector<std::string> page = HtmlPage(listing);
  // The page built above is handed to SaveHtmlPage through the file flow, which runs the save
  // dialog.
  RunFileFlow(ModalOwner(), [&page](FileFlowContext& ctx) { return SaveHtmlPage(ctx, page); });
}

}  // namespace zekodis::win
