/*
 * Asks DistributionCursorColourPlace for the settings entry that colours the cursor's element
 * under the current options and list colourings. It hands that entry to EditCursorColour and
 * repaints the window, the department list and every pane when the colour changed.
 */
#include "distribution/win/view_cursor_colour.h"

#include <windows.h>

#include <optional>

#include "datawin/win/colour_dialog.h"
#include "distribution/cursor_colour.h"
#include "distribution/win/distribution_view.h"
#include "shell/win/program_state.h"

namespace zekodis::win {

void CommandCursorColour(DistributionView& view, int) {
  const int pane = view.FocusedPane();
  if (pane < 0) return;
  CursorItem item = view.CursorItemOf(pane);
  std::optional<ColourPlace> place = DistributionCursorColourPlace(
      Document(), item.subject, item.teacher, view.options(), Settings().ListColouring(kSubjects),
      Settings().ListColouring(kTeachers));
  if (!place || !EditCursorColour(*place)) return;
  InvalidateRect(view.Window(), nullptr, TRUE);
  InvalidateRect(view.departmentList(), nullptr, TRUE);
  for (int p = 0; p < kPaneCount; ++p) InvalidateRect(view.pane(p).list, nullptr, TRUE);
}

}  // namespace zekodis::win
