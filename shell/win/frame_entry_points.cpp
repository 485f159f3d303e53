/*
 * Entry points through which the frame reaches other windows: the distribution view opens through
 * its own module, the help calls do nothing yet, and the print preview closes by WM_CLOSE.
 */
#include "shell/win/frame_entry_points.h"

#include "distribution/win/distribution_view.h"
#include "shell/win/app_windows.h"

namespace zekodis::win {

void OpenDistributionWindow() {
  OpenDistributionView();
}
void ShowHelpForContext(int) {}
void CloseHelpWindow() {}

bool ClosePrintPreview() {
  HWND preview = App().preview;
  if (preview != nullptr && IsWindow(preview)) SendMessageA(preview, WM_CLOSE, 0, 0);
  return App().preview == nullptr || !IsWindow(App().preview);
}

}  // namespace zekodis::win
