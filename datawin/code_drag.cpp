/*
 * Decides, for the reorder dialogs, when a press turns into a drag and what a drop does to a
 * CodeArrangement. Only positions below movable() can be dragged or dropped on. A drop either
 * moves the one dragged row or, once the user agrees, moves the selection together with the
 * dragged row.
 */
#include "datawin/code_drag.h"

#include <cstdlib>

#include "shell/messages.h"

namespace zekodis {

bool IsDragMove(int dx, int dy, int charWidth, int lineHeight) {
  // Twice the distance against the full size keeps odd sizes exact.
  return 2 * std::abs(dx) > charWidth || 2 * std::abs(dy) > lineHeight;
}

bool IsDraggableRow(const CodeArrangement& arrangement, int position) {
  return position >= 0 && position < arrangement.movable();
}

DropOutcome DropDraggedRow(CodeArrangement& arrangement, int dragged, int target,
                           const std::vector<bool>& selected, Prompter& ui) {
  if (!IsDraggableRow(arrangement, dragged) || !IsDraggableRow(arrangement, target) ||
      dragged == target) {
    return DropOutcome::kNothing;
  }
  auto isSelected = [&](int p) {
    // Selection flags past the vector's end, or on fixed rows, do not count.
    return p < static_cast<int>(selected.size()) && selected[p] && IsDraggableRow(arrangement, p);
  };
  int selectedCount = 0;
  for (int p = 0; p < arrangement.count(); ++p) selectedCount += isSelected(p) ? 1 : 0;
  // The question comes only with at least two movable rows selected and a target outside them;
  // otherwise the dragged row moves alone.
  if (selectedCount >= 2 && !isSelected(target) &&
      ui.AskYesNo(msg::kMoveSelectionQuestion, kBoxQuestionNoDefault) == kAnswerYes) {
    // The dragged row goes with the selection even when it was not selected itself.
    std::vector<bool> group(arrangement.count(), false);
    for (int p = 0; p < arrangement.count(); ++p) group[p] = isSelected(p);
    group[dragged] = true;
    arrangement.MoveSelection(group, target);
    return DropOutcome::kSelectionMoved;
  }
  arrangement.MoveRow(dragged, target);
  return DropOutcome::kRowMoved;
}

}  // namespace zekodis
