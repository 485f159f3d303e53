/*
 * Finds what the mouse is over in a data window's layout, picks the hover help message for it and
 * times when that help appears and disappears. HoverSpotAt and HoverSpotRect map between points
 * and spots, and HoverHelpMessage and HoverHelpText turn a spot into text. HoverTimer keeps the
 * show and hide state across its Tick, Click and Stop calls.
 */
#include "datawin/hover_help.h"

#include "database/element_kind.h"
#include "shell/messages.h"

namespace zekodis {

HoverSpot HoverSpotAt(const DataLayout& layout, int x, int y) {
  // Title areas are tested before fields, so a point inside both gives the area.
  for (int i = 0; i < static_cast<int>(layout.areas.size()); ++i) {
    if (layout.areas[i].Contains(x, y)) return {HoverSpotKind::kTitleArea, i};
  }
  for (int i = 0; i < static_cast<int>(layout.fields.size()); ++i) {
    if (layout.fields[i].control.Contains(x, y)) return {HoverSpotKind::kField, i};
  }
  return {};
}

DataRect HoverSpotRect(const DataLayout& layout, const HoverSpot& spot) {
  const int i = spot.index;
  // An index out of range, or kNone, gives an empty rect.
  if (spot.kind == HoverSpotKind::kTitleArea && i >= 0 && i < 5) return layout.areas[i];
  if (spot.kind == HoverSpotKind::kField && i >= 0 && i < static_cast<int>(layout.fields.size())) {
    return layout.fields[i].control;
  }
  return {};
}

bool LabelHasMarkedLetter(std::string_view label) {
  // "&&" is a literal ampersand and is skipped as a pair; a lone "&" before another character
  // marks a letter, and a trailing "&" does not. Example: "A&&B" is false, "&Name" is true.
  for (size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != '&') continue;
    if (label[i + 1] != '&') return true;
    ++i;
  }
  return false;
}

int HoverHelpMessage(int kind, const HoverSpot& spot, bool moving) {
  switch (spot.kind) {
    case HoverSpotKind::kNone:
      return 0;
    case HoverSpotKind::kTitleArea:
      if (spot.index == 0) {
        // Area 0 gives the move text while moving, otherwise one title message per kind counted
        // from the subjects' one; areas 1..4 give consecutive messages from kHoverSelectionCount.
        return moving ? msg::kHoverMoveTitle : msg::kHoverSubjectsTitle + kind;
      }
      return spot.index >= 1 && spot.index <= 4 ? msg::kHoverSelectionCount + spot.index - 1 : 0;
    case HoverSpotKind::kField: {
      const std::span<const FieldSpec> fields = FieldCatalogue(kind);
      if (spot.index < 0 || spot.index >= static_cast<int>(fields.size())) return 0;
      return fields[spot.index].hoverMessage;
    }
  }
  return 0;
}

std::string HoverHelpText(int kind, const HoverSpot& spot, bool moving) {
  const int id = HoverHelpMessage(kind, spot, moving);
  if (id == 0) return {};
  std::string text(LoadMessage(id));
  if (spot.kind == HoverSpotKind::kField &&
      LabelHasMarkedLetter(LoadMessage(FieldCatalogue(kind)[spot.index].labelMessage))) {
    text += LoadMessage(msg::kHoverMarkedLetter);
  }
  return text;
}

HoverAction HoverTimer::Tick(uint32_t nowMs, const HoverSpot& spot) {
  // The first tick or a new spot restarts the wait and lifts any dismissal; a help already shown
  // is hidden.
  if (!started_ || spot != spot_) {
    const bool wasShown = shown_;
    started_ = true;
    spot_ = spot;
    since_ = nowMs;
    shown_ = false;
    dismissed_ = false;
    return wasShown ? HoverAction::kHide : HoverAction::kNone;
  }
  if (shown_) {
    // Unsigned subtraction keeps the elapsed time right across a wraparound of the millisecond
    // counter.
    if (nowMs - shownAt_ >= static_cast<uint32_t>(kHoverHideAfterMs)) {
      shown_ = false;
      dismissed_ = true;
      return HoverAction::kHide;
    }
    return HoverAction::kNone;
  }
  // After a timed hide or a click, dismissed_ keeps the help hidden until the spot changes; the
  // kNone spot never shows.
  if (!dismissed_ && spot_.kind != HoverSpotKind::kNone &&
      nowMs - since_ >= static_cast<uint32_t>(kHoverShowAfterMs)) {
    shown_ = true;
    shownAt_ = nowMs;
    return HoverAction::kShow;
  }
  return HoverAction::kNone;
}

HoverAction HoverTimer::Click() {
  // Dismisses even before the help appears, so it will not show for this spot.
  dismissed_ = true;
  if (!shown_) return HoverAction::kNone;
  shown_ = false;
  return HoverAction::kHide;
}

HoverAction HoverTimer::Stop() {
  const bool wasShown = shown_;
  *this = HoverTimer{};
  return wasShown ? HoverAction::kHide : HoverAction::kNone;
}

}  // namespace zekodis
