#pragma once
// "Editar color cursor..." (1732, Alt+F12) of the distribution window.

namespace zekodis::win {

class DistributionView;

// The colour editor of the data windows on the background entry that colours the element under
// the focused pane's cursor (the cell's subject, else the row's teacher), in the table that
// colours it there; everything is repainted when the colour changed.
void CommandCursorColour(DistributionView& view, int id);

}  // namespace zekodis::win
