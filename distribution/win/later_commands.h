#pragma once
// Entry points of the distribution window's commands that belong to its later parts: changing
// the distribution, the notes, adding subjects and hours, finding, colours and the printouts.
// Until each is in the program its menu items stay greyed (DistributionCommandAvailable) and
// its entry point does nothing.
namespace zekodis::win {

class DistributionView;

void RunDistributionChange(DistributionView& view, int command);  // assign, move, delete ...
void RunNotesCommand(DistributionView& view, int command);
void RunAddingCommand(DistributionView& view, int command);  // subjects, teachers' hours, blocks
void RunFindCommand(DistributionView& view, int command);
void EditCursorColour(DistributionView& view);
void RunDistributionPrintout(DistributionView& view, int command);
// A dragged occurrence released over a target pane, at that row and cell column.
void DropMovingOccurrence(DistributionView& view, int pane, int row, int column);

}  // namespace zekodis::win
