/*
 * Runs a general listing. The listing's variant follows from the title message, and the dialog
 * opens with the labels kept from the last listing of the same title. The choices then lead either
 * to an HTML export or to a printout whose frame is filled here. RunGeneralListing takes rows
 * already gathered. PrintWholeDistribution first opens a distribution model on the document and
 * lists the whole distribution.
 */
#include "distribution/win/general_listing_command.h"

#include "distribution/general_listing.h"
#include "distribution/listing_printout.h"
#include "distribution/win/distribution_view.h"
#include "distribution/win/listing_dialog.h"
#include "output/win/html_export.h"
#include "output/win/printout_runner.h"
#include "shell/frame_commands.h"
#include "shell/messages.h"
#include "shell/win/frame_entry_points.h"
#include "shell/win/main_frame.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

constexpr int kPrintoutHelpContext = 2503;  // the distribution's help while a listing prints
constexpr int kListingPrintoutBit = 1;
constexpr int kListingFontMask = 19;

// The label strings of the listings, kept for the rest of the run.
ListingLabelStore& KeptLabels() {
  // A function-local static built on first use, so labels typed in one listing come back as the
  // starting labels of the next listing with the same title.
  static ListingLabelStore store;
  return store;
}

void PrintListing(int titleId, const ListingPrintout& printout, bool useDefaults) {
  PrintoutFrame frame;
  frame.helpContext = kPrintoutHelpContext;
  frame.titleId = titleId;
  // The printout's title is its first label string.
  frame.title = printout.labels[0];
  frame.printoutBit = kListingPrintoutBit;
  frame.docNameId = titleId;
  frame.fontMask = kListingFontMask;
  // Required columns follow the variant, and shortened lines follow the page-per-department
  // choice.
  frame.requiredColumns = ListingRequiredColumns(printout.variant);
  frame.shortenedLines = ListingShortenedLines(printout.pagePerDepartment);
  frame.useDefaults = useDefaults;
  RunPrintout(ModalOwner(), frame,
              [&printout](PrintLayout& layout) { return PrintListingLines(layout, printout); });
}

}  // namespace

void RunGeneralListing(int titleId, const TimetableDocument& doc, const DistributionList& rows) {
  const ListingVariant variant = VariantOfListing(titleId);
  // Set before the dialog opens, so help asked for from it is the department-hours help for the
  // hours variant and the distribution help for every other variant.
  Program().helpContext =
      variant == ListingVariant::kHours ? kCmdPrintDepartmentHours : kCmdPrintDistribution;
  ListingChoices choices;
  // The dialog works on a copy of the kept labels, and only a non-cancelled answer writes them
  // back, so cancelling leaves the kept labels as they were.
  choices.labels = KeptLabels().For(titleId);
  const ListingAction action = AskListing(titleId, choices);
  if (action == ListingAction::kCancel) return;
  KeptLabels().For(titleId) = choices.labels;
  if (action == ListingAction::kHtml) {
    // The HTML page gets the labels and the notes choice but not the page-per-department choice.
    ExportHtml({&doc, &rows, variant, choices.labels, choices.printNotes});
    return;
  }
  const ListingPrintout printout{
      &doc, &rows, variant, choices.labels, choices.printNotes, choices.pagePerDepartment};
  // Defaults are used only for kPrintWithDefaults; kPrint prints with useDefaults false.
  PrintListing(titleId, printout, action == ListingAction::kPrintWithDefaults);
}

void PrintWholeDistribution(int titleId) {
  // Nothing is listed when CloseWorkWindow returns true.
  if (CloseWorkWindow()) return;
  WindowRemovedNotesNotice notice;
  // The model is built on the current document with a notice for removed notes, and is opened
  // before its rows are read.
  DistributionModel model(Document(), Ui(), notice);
  model.Open();
  const DistributionList rows = WholeDistributionListing(model);
  RunGeneralListing(titleId, Document(), rows);
}

}  // namespace zekodis::win
