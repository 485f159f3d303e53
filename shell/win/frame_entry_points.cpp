#include "shell/win/frame_entry_points.h"

#include "datawin/win/data_window.h"
#include "distribution/win/distribution_view.h"
#include "shell/win/app_windows.h"

namespace zekodis::win {

void OpenDataWindow(int kind) { OpenDataWindowOf(kind); }
void OpenDistributionWindow() { OpenDistributionView(); }
void ShowHelpForContext(int) {}
void CloseHelpWindow() {}

bool ClosePrintPreview() {
  HWND preview = App().preview;
  if (preview != nullptr && IsWindow(preview)) SendMessageA(preview, WM_CLOSE, 0, 0);
  return App().preview == nullptr || !IsWindow(App().preview);
}

}  // namespace zekodis::win
