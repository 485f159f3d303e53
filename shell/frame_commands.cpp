/*
 * Implements the frame's menu rules as plain tests of a FrameMenuSnapshot, and maps ids to help
 * contexts and status texts.
 */
#include "shell/frame_commands.h"

#include <algorithm>
#include <span>

namespace zekodis {
namespace {

constexpr int kOwnHelpContexts[] = {
    994,  999,  1001, 1002, 1003, 1004, 1005, 1009, 1012, 1017, 1019, 1020, 1021, 1022,
    1025, 1039, 1047, 1059, 1101, 1104, 1110, 1125, 1163, 2503, 2561, 2579, 3313,
};

bool Contains(std::span<const int> ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

namespace frame_rules {
bool HasFileName(const FrameMenuSnapshot& s) {
  return s.hasFileName;
}
bool HasSubjects(const FrameMenuSnapshot& s) {
  return s.subjects > 0;
}
bool HasEditableTeachers(const FrameMenuSnapshot& s) {
  return s.teachers > 1;
}
bool HasDistribution(const FrameMenuSnapshot& s) {
  return s.distributionEntries > 0;
}
bool ChangeCursorOn(const FrameMenuSnapshot& s) {
  return s.changeCursor;
}
bool ReopenLastOn(const FrameMenuSnapshot& s) {
  return s.reopenLast;
}
}  // namespace frame_rules

int StatusHelpContext(int id) {
  // The file-name status text keeps the current context. The modified indicator uses the
  // reopen-last command's context.
  if (id == kFileNameStatusId) return -1;
  if (id == kCmdModified) return kCmdReopenLast;
  // The range starts one below the first recent-file command, so that id also maps to the
  // recent-files context. Unlisted ids give 0.
  if (id >= kCmdRecentFirst - 1 && id <= kCmdRecentLast) return kRecentHelpContext;
  return Contains(kOwnHelpContexts, id) ? id : 0;
}

int PopupStatusId(int firstId, int levels) {
  // These two ids are returned as they are. Any other moves back by levels: 1100 with levels 1
  // gives 1099.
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
    case kCmdVisitWebPage:
      return true;
  }
  return false;
}

}  // namespace zekodis
