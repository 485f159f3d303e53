#pragma once
// Driving the distribution window as the user's clicks would: the departments chosen in its
// department list and the cursor of a pane.
#include "distribution/win/distribution_view.h"

namespace zekodis::gui {

// Only that department selected, each list item clicked whose state has to change.
void SelectOnlyDepartment(win::DistributionView& view, int department);

// The pane focused with its cursor on that row and column; the list tells the window of its
// selection as a click does.
void PutPaneCursor(win::DistributionView& view, int pane, int row, int column);

}  // namespace zekodis::gui
