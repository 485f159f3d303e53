/*
 * Shows the listing dialog for a title and turns the button that closes it into a ListingAction.
 * The check boxes start from the settings and the label edits from the caller's choices. Every
 * closing path but cancel goes through Finish. Finish writes the labels and check boxes into the
 * choices, stores both flags in the settings and ends the dialog with the action as its result.
 */
#include "distribution/win/listing_dialog.h"

#include "resources/listing_ids.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/window_text.h"

namespace zekodis::win {
namespace {

class ListingDialog : public ModalDialog {
 public:
  ListingDialog(int titleId, ListingChoices& choices)
      : ModalDialog(static_cast<INT_PTR>(ListingAction::kCancel)),
        titleId_(titleId),
        shown_(ListingLabelsShown(VariantOfListing(titleId))),
        choices_(choices) {}

 private:
  void OnInit(HWND dialog) override {
    CentreDialog(dialog);
    SetCurrentDialog(dialog);
    SetWindowTextA(dialog, std::string(LoadMessage(titleId_)).c_str());
    CheckDlgButton(dialog, IDC_LISTING_PRINT_NOTES,
                   Settings().Flag(opt::kListingsPrintNotes) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_LISTING_PAGE_PER_DEPARTMENT,
                   Settings().Flag(opt::kListingsPagePerDepartment) ? BST_CHECKED : BST_UNCHECKED);
    for (int i = 0; i < shown_; ++i) {
      HWND edit = GetDlgItem(dialog, IDC_LISTING_LABEL_FIRST + i);
      // Each edit is limited to kListingLabelMaxChars, the same length Finish cuts its text to.
      SendMessageA(edit, EM_LIMITTEXT, kListingLabelMaxChars, 0);
      SetWindowTextA(edit, choices_.labels[i].c_str());
    }
  }

  bool OnCommand(HWND dialog, int id, int code) override {
    // Only clicks of the defaults and HTML buttons end the dialog here; the accept button reaches
    // OnAccept instead.
    if (code != BN_CLICKED) return false;
    if (id == IDC_LISTING_DEFAULTS) return Finish(dialog, ListingAction::kPrintWithDefaults);
    if (id == IDC_LISTING_HTML) return Finish(dialog, ListingAction::kHtml);
    return false;
  }

  void OnAccept(HWND dialog) override { Finish(dialog, ListingAction::kPrint); }

  bool Finish(HWND dialog, ListingAction action) {
    for (int i = 0; i < shown_; ++i) {
      // The substr keeps each stored label within kListingLabelMaxChars whatever the edit holds.
      choices_.labels[i] = WindowText(GetDlgItem(dialog, IDC_LISTING_LABEL_FIRST + i))
                               .substr(0, kListingLabelMaxChars);
    }
    choices_.printNotes = IsDlgButtonChecked(dialog, IDC_LISTING_PRINT_NOTES) == BST_CHECKED;
    choices_.pagePerDepartment =
        IsDlgButtonChecked(dialog, IDC_LISTING_PAGE_PER_DEPARTMENT) == BST_CHECKED;
    Settings().SetFlag(opt::kListingsPrintNotes, choices_.printNotes);
    Settings().SetFlag(opt::kListingsPagePerDepartment, choices_.pagePerDepartment);
    // The action's enum value is the dialog result that AskListing casts back.
    EndDialog(dialog, static_cast<INT_PTR>(action));
    return true;
  }

  int titleId_;
  int shown_;
  ListingChoices& choices_;
};

}  // namespace

ListingAction AskListing(int titleId, ListingChoices& choices) {
  const bool hours = VariantOfListing(titleId) == ListingVariant::kHours;
  ListingDialog dialog(titleId, choices);
  // The hours variant uses the PideImpHorReparto template and every other variant uses
  // PideImpReparto.
  const INT_PTR result = dialog.Run(ModalOwner(), hours ? "PideImpHorReparto" : "PideImpReparto");
  // A negative result from Run is read as cancel.
  if (result < 0) return ListingAction::kCancel;
  return static_cast<ListingAction>(result);
}

}  // namespace zekodis::win
