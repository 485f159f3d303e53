/*
 * Maps the distribution window's sizes and options to and from their slots in the settings file.
 * Reading clamps row heights and cell units to ranges set by the font metrics, but takes bar
 * positions as stored, for LayOutView to keep or reset. Writing narrows every size to 16 bits. The
 * CanStep helpers guard the one-pixel size commands.
 */
#include "distribution/view_settings.h"

#include "shell/settings_file.h"

namespace zekodis {
namespace {

// Cell units take list-size slots 5..8, right after the five row heights, in pane index order.
constexpr int kCellUnitSlot = kViewRowHeightCount;  // units follow the row heights
// Bar slots in the file: horizontal, upper right, lower, upper left.
constexpr Bar kBarOfSlot[kBarCount] = {Bar::kHorizontal, Bar::kUpperRight, Bar::kLower,
                                       Bar::kUpperLeft};

}  // namespace

int ClampedRowHeight(int stored, int ch) {
  const int least = ch + 1;
  // With ch 16, a height of 17..34 is kept and any other becomes 21.
  return stored < least || stored > 2 * least ? 5 * least / 4 : stored;
}

int ClampedCellUnit(int stored, int cw) {
  // With cw 8, a unit of 24..56 is kept and any other becomes 40.
  return stored < 3 * cw || stored > 7 * cw ? 5 * cw : stored;
}

ViewSizes ReadViewSizes(const SettingsFile& settings, int cw, int ch) {
  ViewSizes sizes;
  for (int i = 0; i < kViewRowHeightCount; ++i) {
    sizes.rowHeights[i] = ClampedRowHeight(settings.DistributionListSize(i), ch);
  }
  for (int p = 0; p < kPaneCount; ++p) {
    sizes.cellUnits[p] = ClampedCellUnit(settings.DistributionListSize(kCellUnitSlot + p), cw);
  }
  for (int i = 0; i < kBarCount; ++i) {
    sizes.bars.Set(kBarOfSlot[i], settings.DistributionPaneSize(i));
  }
  return sizes;
}

void WriteBarPositions(SettingsFile& settings, const BarPositions& bars) {
  for (int i = 0; i < kBarCount; ++i) {
    // Narrowed to int16_t, the slot size, so a position outside its range is not kept as it is.
    settings.SetDistributionPaneSize(i, static_cast<int16_t>(bars.Get(kBarOfSlot[i])));
  }
}

void WriteViewSizes(SettingsFile& settings, const ViewSizes& sizes) {
  for (int i = 0; i < kViewRowHeightCount; ++i) {
    settings.SetDistributionListSize(i, static_cast<int16_t>(sizes.rowHeights[i]));
  }
  for (int p = 0; p < kPaneCount; ++p) {
    settings.SetDistributionListSize(kCellUnitSlot + p, static_cast<int16_t>(sizes.cellUnits[p]));
  }
  // Bars go through WriteBarPositions, so both writers use the same slot order.
  WriteBarPositions(settings, sizes.bars);
}

ViewOptions ReadViewOptions(const SettingsFile& settings) {
  ViewOptions o;
  o.teachersUnderSubjects = settings.Flag(opt::kTeachersBelowSubjects);
  o.notesHidden = settings.Flag(opt::kHideNotes);
  o.subjectsInDataColour = settings.Flag(opt::kSubjectsInDataColour);
  o.teachersInDataColour = settings.Flag(opt::kTeachersInDataColour);
  o.misplacedInDataOrder = settings.Flag(opt::kMisplacedInDataOrder);
  o.noSurplusHighlight = settings.Flag(opt::kNoSurplusHighlight);
  o.backgroundTable = settings.DistributionBackgroundTable();
  return o;
}

void WriteViewOptions(SettingsFile& settings, const ViewOptions& o) {
  settings.SetFlag(opt::kTeachersBelowSubjects, o.teachersUnderSubjects);
  settings.SetFlag(opt::kHideNotes, o.notesHidden);
  settings.SetFlag(opt::kSubjectsInDataColour, o.subjectsInDataColour);
  settings.SetFlag(opt::kTeachersInDataColour, o.teachersInDataColour);
  settings.SetFlag(opt::kMisplacedInDataOrder, o.misplacedInDataOrder);
  settings.SetFlag(opt::kNoSurplusHighlight, o.noSurplusHighlight);
  settings.SetDistributionBackgroundTable(o.backgroundTable);
}

bool CanStepRowHeight(int height, int delta, int ch) {
  const int next = height + delta;
  // With ch 16 a step may land on 17..32; a zero delta never counts as a step.
  return delta != 0 && next >= ch + 1 && next <= 2 * ch;
}

bool CanStepCellUnit(int unit, int delta, int cw) {
  // With cw 8 a step may land on 24..56, the same bounds ClampedCellUnit keeps.
  const int next = unit + delta;
  return delta != 0 && next >= 3 * cw && next <= 7 * cw;
}

}  // namespace zekodis
