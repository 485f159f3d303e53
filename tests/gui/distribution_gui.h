#pragma once
// Driving the distribution window as the user's clicks would: the departments chosen in its
// department list, the cursor of a pane, a drag from a cell and the window's keys.
#include <string>

#include "distribution/win/distribution_view.h"

namespace zekodis::gui {

// Opens the distribution window with the frame's command and waits until it takes clicks.
// orphanNotes: the document has notes that the opening removes, whose box comes first and is
// accepted. A box that should not come is answered too, so that the test goes on to fail; the
// answer is withdrawn once the window is open, so that it cannot meet a later box.
win::DistributionView* OpenDistributionFromFrame(HWND frame, bool orphanNotes = true);

// Only that department selected, each list item clicked whose state has to change.
void SelectOnlyDepartment(win::DistributionView& view, int department);

// The pane focused with its cursor on that row and column; the list tells the window of its
// selection as a click does.
void PutPaneCursor(win::DistributionView& view, int pane, int row, int column);

// The hours and surplus the department list shows for department d; empty when it is not
// listed.
void DepartmentFigureTexts(win::DistributionView& view, int d, std::string& hours,
                           std::string& surplus);

// The two figures the left part of a row of a pane shows; left as they are when the pane has
// no such row.
void RowFigureTexts(win::DistributionView& view, int pane, int row, std::string& first,
                    std::string& second);

// The centre of a row of a pane (its left part, or the cell of a column) in the coordinates of
// the window `to`.
POINT PanePoint(win::DistributionView& view, int pane, int row, int column, HWND to);

// Presses the left button on a cell of a pane and moves the pointer away with it (Shift held
// when `all`): the drag begins.
void BeginDrag(win::DistributionView& view, int pane, int row, int column, bool all);

// Releases the dragged occurrence at a point of the window (which has the mouse captured).
void ReleaseDrag(win::DistributionView& view, POINT point);

// A key pressed in the focused pane with the modifiers held, through the window's accelerator
// table DiroVerReparto as the message loop translates it; false when the table has no such key.
bool WindowKey(win::DistributionView& view, WPARAM key, bool shift, bool ctrl, bool alt);

}  // namespace zekodis::gui
