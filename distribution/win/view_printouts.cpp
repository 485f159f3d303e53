/*
 * Builds the distribution window's printouts. Each function gathers its lines from the view's
 * model, fills a PrintoutFrame with the help context, title, document name and layout settings,
 * and passes RunPrintout a callback that prints those lines into a PrintLayout. The callback
 * captures the gathered locals by reference, so it only holds valid data while the enclosing
 * function is running. The notes printout has two entry points, and both end in the owner-window
 * form.
 */
#include "distribution/win/view_printouts.h"

#include "distribution/department_hours_printout.h"
#include "distribution/notes_printout.h"
#include "distribution/pane_printout.h"
#include "distribution/win/distribution_view.h"
#include "output/win/print_engine.h"
#include "output/win/printout_runner.h"
#include "shell/messages.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// Help context shared by the department-hours and pane printouts; the notes printout uses
// kNotesPrintoutHelpContext instead.
constexpr int kDistributionHelpContext = 2503;
constexpr int kShortenedLines = 2;

}  // namespace

void PrintDepartmentHoursList(DistributionView& view) {
  const std::vector<DepartmentHoursLine> lines = DepartmentHoursLines(view.model());
  PrintoutFrame frame;
  frame.helpContext = kDistributionHelpContext;
  frame.titleId = msg::kDepartmentHoursCaption;
  frame.printoutBit = kDepartmentHoursPrintoutBit;
  frame.docNameId = msg::kDepartmentHoursCaption;
  frame.printoutKind = kDepartmentHoursPrintoutKind;
  frame.fontMask = kDepartmentHoursFontMask;
  frame.requiredColumns = kDepartmentHoursColumns;
  RunPrintout(view.Window(), frame,
              [&lines](PrintLayout& layout) { return PrintDepartmentHoursLines(layout, lines); });
}

void PrintPaneRows(DistributionView& view, int pane) {
  // Commits the pending note edit before the rows are read, as the number-field commands do before
  // they open their dialog.
  view.CommitNoteEdit();
  // Title, document name, font mask and shortened lines depend on which pane is printed; bit, kind
  // and columns are the same for all panes.
  const PanePrintoutFrame kind = PanePrintoutFrameOf(pane);
  PrintoutFrame frame;
  frame.helpContext = kDistributionHelpContext;
  frame.titleId = kind.titleId;
  frame.printoutBit = kPanePrintoutBit;
  frame.docNameId = kind.docNameId;
  frame.printoutKind = kPanePrintoutKind;
  frame.fontMask = kind.fontMask;
  frame.requiredColumns = kPanePrintoutColumns;
  frame.shortenedLines = kind.shortenedLines;
  PanePrintout printout;
  printout.model = &view.model();
  printout.pane = pane;
  printout.cellUnit = view.sizes().cellUnits[pane];
  printout.screenCharWidth = view.cw();
  RunPrintout(view.Window(), frame, [&printout](PrintLayout& layout) {
    // printNotes is read from the layout's choices inside the callback, not before RunPrintout, so
    // it follows the choices the layout holds when printing runs.
    printout.printNotes = layout.choices().printNotes;
    return PrintPaneLines(layout, printout);
  });
}

void PrintDistributionNotes(HWND owner, const NoteCommands& notes) {
  DistributionView* view = OpenDistributionViewObject();
  // With no open distribution view there is no model to read notes against, so nothing is printed.
  if (view == nullptr) return;
  const std::vector<NotesPrintoutItem> items = NotesPrintoutItems(notes, view->model());
  // Only help, titles and shortened lines are set, so every other PrintoutFrame field keeps its
  // default.
  PrintoutFrame frame;
  frame.helpContext = kNotesPrintoutHelpContext;
  frame.titleId = msg::kNotesPrintoutTitle;
  frame.docNameId = msg::kNotesPrintoutTitle;
  frame.shortenedLines = kShortenedLines;
  RunPrintout(owner, frame, [&items](PrintLayout& layout) {
    return PrintNotesItems(layout, *Engine().measurer, items);
  });
}

void PrintDistributionNotes(DistributionView& view) {
  // Builds the notes commands on the view's model, undo stack and prompter, then prints over the
  // view's own window.
  NoteCommands notes(view.model(), Undo(), Ui());
  PrintDistributionNotes(view.Window(), notes);
}

}  // namespace zekodis::win
