#pragma once
// Dragging a row of the reorder dialogs of the levels and types editors: when a press becomes a
// drag, which rows take a drop, and what a drop does to the arrangement.
#include <vector>

#include "datawin/level_reorder.h"
#include "shell/prompter.h"

namespace zekodis {

// A press becomes a drag once the pointer has gone more than half a character across or more
// than half a line up or down from where the button went down.
bool IsDragMove(int dx, int dy, int charWidth, int lineHeight);

// A row can be dragged and take a drop when it can move: never the last (level 63, type 16).
bool IsDraggableRow(const CodeArrangement& arrangement, int position);

enum class DropOutcome {
  kNothing,         // no move: the same row, a fixed row, or no row at all
  kRowMoved,        // the dragged row alone went to the target position
  kSelectionMoved,  // the selection gathered around the target
};

// The row dragged from `dragged` is dropped on the row at `target`. With two or more rows
// selected and the target not among them, asks "¿Mover selección?": Yes gathers the selected rows
// and the dragged one next to the target (those before it just before it, those after it just
// after it, each group in its order); No, or any other case, moves only the dragged row to the
// target position.
DropOutcome DropDraggedRow(CodeArrangement& arrangement, int dragged, int target,
                           const std::vector<bool>& selected, Prompter& ui);

}  // namespace zekodis
