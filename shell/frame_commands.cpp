#include "shell/frame_commands.h"

#include <algorithm>

namespace zekodis {
namespace {

constexpr int kMenuCommands[] = {
    kCmdNew,          kCmdOpen,           kCmdSave,          kCmdSaveAs,
    kCmdPrintSubjects, kCmdPrintTeachers, kCmdPrintDistribution, kCmdPrintDepartmentHours,
    kCmdFileManager,  kCmdExit,           kCmdSubjects,      kCmdTeachers,
    kCmdDistribution, kCmdInitialConditions, kCmdDataFont,   kCmdDefaultPlaces,
    kCmdFrameToCorner, kCmdColours,       kCmdPrintFonts,    kCmdContextMenus,
    kCmdCentreName,   kCmdChangeCursor, kCmdReopenLast,     kCmdModified,      kCmdPassword,
    kCmdEditor,       kCmdHelpContents,   kCmdHelpIndex,     kCmdVisitWebPage,
    kCmdAbout,
};

constexpr int kAwaitingWindows[] = {
    kCmdPrintSubjects,     kCmdPrintTeachers, kCmdPrintDistribution, kCmdPrintDepartmentHours,
    kCmdFileManager,
    kCmdInitialConditions, kCmdDefaultPlaces, kCmdColours,           kCmdPrintFonts,
    kCmdContextMenus,      kCmdHelp,          kCmdHelpContents,      kCmdHelpIndex,
    kCmdVisitWebPage,
};

constexpr int kOwnHelpContexts[] = {
    994,  999,  1001, 1002, 1003, 1004, 1005, 1009, 1012, 1017, 1019, 1020, 1021, 1022,
    1025, 1039, 1047, 1059, 1101, 1104, 1110, 1125, 1163, 2503, 2561, 2579, 3313,
};

bool Contains(std::span<const int> ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

std::span<const int> FrameMenuCommands() { return kMenuCommands; }

bool FrameCommandAvailable(int id) { return !Contains(kAwaitingWindows, id); }

bool DocumentAllows(int id, const FrameMenuSnapshot& s) {
  switch (id) {
    case kCmdSave: return s.hasFileName;
    case kCmdPrintSubjects: return s.subjects > 0;
    case kCmdPrintTeachers: return s.teachers > 1;
    case kCmdDistribution: return s.subjects > 0;
    case kCmdPrintDistribution:
    case kCmdPrintDepartmentHours: return s.distributionEntries > 0;
  }
  return true;
}

MenuItemState FrameMenuItemState(int id, const FrameMenuSnapshot& s) {
  MenuItemState state;
  state.enabled = FrameCommandAvailable(id) && DocumentAllows(id, s);
  state.checked = (id == kCmdChangeCursor && s.changeCursor) || (id == kCmdReopenLast && s.reopenLast);
  return state;
}

int StatusHelpContext(int id) {
  if (id == kFileNameStatusId) return -1;
  if (id == kCmdModified) return kCmdReopenLast;
  if (id >= kCmdRecentFirst - 1 && id <= kCmdRecentLast) return kRecentHelpContext;
  return Contains(kOwnHelpContexts, id) ? id : 0;
}

int PopupStatusId(int firstId, int levels) {
  if (firstId == 1046 || firstId == 2454) return firstId;
  return firstId - levels;
}

bool CommandIgnoresPreview(int id) {
  switch (id) {
    case kCmdExit:
    case kCmdModified:
    case kCmdHelp:
    case kCmdHelpContents:
    case kCmdHelpIndex:
    case kCmdVisitWebPage: return true;
  }
  return false;
}

}  // namespace zekodis
