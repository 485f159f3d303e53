#pragma once
// The drop of an occurrence dragged in move mode: where the window hands it over to the move
// of the distribution. The move itself is not in the program yet: until it is, a drop over a
// pane changes nothing (and the menu's moving commands stay greyed).
namespace zekodis::win {

class DistributionView;

// A dragged occurrence released over a target pane, at that row and cell column.
void DropMovingOccurrence(DistributionView& view, int pane, int row, int column);

}  // namespace zekodis::win
