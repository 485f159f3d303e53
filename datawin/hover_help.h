#pragma once
// Hover help ("tooltips") of the data windows: which help a spot of the window has, and the
// timing of showing and hiding it, as a step function of time and spot driven by the window's
// 200 ms timer (id 2).
#include <cstdint>
#include <string>
#include <string_view>

#include "datawin/data_layout.h"

namespace zekodis {

inline constexpr int kHoverTimerId = 2;
inline constexpr int kHoverTickMs = 200;
inline constexpr int kHoverShowAfterMs = 701;
inline constexpr int kHoverHideAfterMs = 30000;

enum class HoverSpotKind { kNone, kTitleArea, kField };

struct HoverSpot {
  HoverSpotKind kind = HoverSpotKind::kNone;
  int index = 0;  // title area 0..4, or field index in the catalogue
  bool operator==(const HoverSpot&) const = default;
};

// The spot under a point of the window's client area.
HoverSpot HoverSpotAt(const DataLayout& layout, int x, int y);
// The rectangle of a spot (empty for none).
DataRect HoverSpotRect(const DataLayout& layout, const HoverSpot& spot);

// Whether a label has a marked letter ("&" before a character other than "&").
bool LabelHasMarkedLetter(std::string_view label);

// The help message of a spot: area 0 13096 + kind (13180 while moving), areas 1-4
// 13181-13184; a field 12970 + index (subjects) or 13028 + index (teachers). 0 for none.
int HoverHelpMessage(int kind, const HoverSpot& spot, bool moving);
// The help text (Windows-1252): the message, and for a field whose label has a marked letter
// message 12969 appended.
std::string HoverHelpText(int kind, const HoverSpot& spot, bool moving);

enum class HoverAction { kNone, kShow, kHide };

// Shows the help after the mouse has rested 701 ms on a spot; hides it after 30 000 ms, when
// the spot changes, on a click and on closing. A help hidden by time or click comes back only
// after the spot changes.
class HoverTimer {
 public:
  // Called on every tick with the time (ms, any origin) and the spot under the mouse.
  HoverAction Tick(uint32_t nowMs, const HoverSpot& spot);
  // Any click in the window.
  HoverAction Click();
  // The window closes or tooltips are switched off.
  HoverAction Stop();
  bool shown() const { return shown_; }
  const HoverSpot& spot() const { return spot_; }

 private:
  HoverSpot spot_;
  uint32_t since_ = 0;  // when the mouse arrived on spot_
  uint32_t shownAt_ = 0;
  bool started_ = false;
  bool shown_ = false;
  bool dismissed_ = false;
};

}  // namespace zekodis
