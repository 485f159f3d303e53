/*
 * Entry points for distribution-window commands: each takes the view and its arguments and does
 * nothing.
 */
#include "distribution/win/later_commands.h"

namespace zekodis::win {

void RunDistributionChange(DistributionView&, int) {}
void RunNotesCommand(DistributionView&, int) {}
void RunAddingCommand(DistributionView&, int) {}
void RunFindCommand(DistributionView&, int) {}
void EditCursorColour(DistributionView&) {}
void RunDistributionPrintout(DistributionView&, int) {}
void DropMovingOccurrence(DistributionView&, int, int, int) {}

}  // namespace zekodis::win
