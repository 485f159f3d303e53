#include "datawin/win/window_labels.h"

#include "database/undo.h"
#include "datawin/label_lists.h"
#include "datawin/win/data_window.h"
#include "datawin/win/label_editor_dialog.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// The snapshot comes first; a levels editor whose repeated abbreviation was not accepted opens
// again on the names it stored.
void RunEditor(DataWindow& window, LabelListKind list, int action) {
  Undo().TakeSnapshot(Document(), Ui(), action, -1);
  int result = 0;
  do {
    result = RunLabelEditor(window.Window(), list, window.kind());
  } while (result == 0);
  if (result < 0) return;
  window.LoadFields();
  window.CommandRepaint();
}

}  // namespace

void CommandEditLevels(DataWindow& window) {
  RunEditor(window, LabelListKind::kLevels, kUndoActionEditLevels);
}

void CommandEditTypes(DataWindow& window) {
  RunEditor(window, LabelListKind::kTypes, kUndoActionEditTypes);
}

void CommandEditPosts(DataWindow& window) {
  RunEditor(window, LabelListKind::kPosts, kUndoActionEditPosts);
}

}  // namespace zekodis::win
