// The data window's hover help: the 200 ms timer feeds the portable hover machine with the spot
// under the mouse, and the frame's hover popup shows what it says; Insert shows the current
// field's help at once; a right click shows an element's description.
#include <windows.h>

#include <string>

#include "datawin/win/data_window.h"
#include "shell/win/hover_popup.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

constexpr int kHoverWidthLimit = 60;  // characters
constexpr int kElementInfoWidthLimit = 90;

}  // namespace

void DataWindow::StartHoverTimer() {
  SetTimer(Window(), kHoverTimerId, kHoverTickMs, nullptr);
}

void DataWindow::StopHoverTimer() {
  KillTimer(Window(), kHoverTimerId);
  if (hover.Stop() == HoverAction::kHide) HideHoverText();
}

void DataWindow::OnHoverTimer() {
  POINT at;
  GetCursorPos(&at);
  HoverSpot spot;
  HWND under = WindowFromPoint(at);
  if (under == Window() || (under != nullptr && GetParent(under) == Window())) {
    ScreenToClient(Window(), &at);
    spot = HoverSpotAt(layout_, at.x, at.y);
  }
  switch (hover.Tick(GetTickCount(), spot)) {
    case HoverAction::kShow:
      ShowSpotHelp(spot, true);
      break;
    case HoverAction::kHide:
      HideHoverText();
      break;
    case HoverAction::kNone:
      break;
  }
}

std::string DataWindow::HoverTextAt(POINT windowPoint) const {
  return HoverHelpText(state_.kind, HoverSpotAt(layout_, windowPoint.x, windowPoint.y),
                       state_.Moving());
}

// The help goes below the spot's centre (the popup moves above it when there is room).
void DataWindow::ShowSpotHelp(const HoverSpot& spot, bool lasting) {
  std::string text = HoverHelpText(state_.kind, spot, state_.Moving());
  if (text.empty()) return;
  DataRect r = HoverSpotRect(layout_, spot);
  POINT at{(r.left + r.right) / 2, r.top};
  ShowHoverText(Window(), at, kHoverWidthLimit, text, lasting);
}

void DataWindow::ShowCurrentFieldHelp() {
  if (fields_.empty()) return;
  if (HoverTextVisible()) HideHoverText();
  ShowSpotHelp({HoverSpotKind::kField, state_.currentField}, false);
}

void DataWindow::ShowElementInfo(int position, POINT listPoint) {
  TimetableDocument& doc = Document();
  int record = doc.RecordAtPosition(state_.kind, position);
  std::string text = doc.DescribeElement(state_.kind, record);
  int slot = ElementColourSlotOf(state_.kind, record);
  if (slot >= 0) text += "\nFondo " + std::to_string(slot);
  if (HoverTextVisible()) HideHoverText();
  ShowHoverText(list(), listPoint, kElementInfoWidthLimit, text);
}

}  // namespace zekodis::win
