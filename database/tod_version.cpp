/*
 * Sorts a timetable file by its first byte alone into read, convert once the user agrees, or fail
 * with a message; TestTimetableVersionOfFile reads only the first two bytes and hands them on.
 */
#include "database/tod_version.h"

#include "database/tod_layout.h"
#include "shell/file_helpers.h"
#include "shell/messages.h"

namespace zekodis {

int TodVersionTest::Code() const {
  switch (result) {
    case TodVersionResult::kRead:
    case TodVersionResult::kConvert:
      return 1;
    case TodVersionResult::kDeclined:
      return -1;
    case TodVersionResult::kFailed:
      break;
  }
  return 0;
}

TodVersionTest TestTimetableVersion(std::span<const uint8_t> head, Prompter& ui) {
  if (head.empty()) {
    ui.ShowError(msg::kDataError);
    return {};
  }
  int version = head[0];
  // The stage is the version minus 2, so 18 gives 16 and 12 gives 10.
  if (version == tod::kVersion) return {TodVersionResult::kRead, 16};
  if (version >= 7 && version <= 17) {
    std::string lead(LoadMessage(msg::kLooksLikeVersion));
    lead += std::to_string(version);
    if (ui.AskYesNoLead(msg::kRecover, kBoxQuestionNoDefault, 0, lead) != kAnswerYes) {
      return {TodVersionResult::kDeclined, 0};
    }
    return {TodVersionResult::kConvert, version - 2};
  }
  // Versions 3 to 6 and 19 to 29 are named in the message; any other first byte is a plain data
  // error.
  if ((version >= 3 && version <= 6) || (version >= 19 && version <= 29)) {
    ui.ShowErrorWithText(msg::kLooksLikeVersion, std::to_string(version), ' ');
    return {};
  }
  ui.ShowError(msg::kDataError);
  return {};
}

TodVersionTest TestTimetableVersionOfFile(const std::string& path, Prompter& ui) {
  FileHandle file = FileHandle::Open(path, "rb");
  if (!file) {
    ui.RestoreArrowCursor();
    ui.ShowError(msg::kFileReadError);
    return {};
  }
  uint8_t head[2] = {};
  int64_t got = ReadFileAt(ui, file, sizeof head, 0, head);
  if (got < 0) return {};
  return TestTimetableVersion(std::span<const uint8_t>(head, static_cast<size_t>(got)), ui);
}

}  // namespace zekodis
