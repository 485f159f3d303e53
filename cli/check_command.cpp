// zekodis-cli [--settings FILE] check [--json] FILE...: opens each file as the program's open
// flow does and reports what the program would have shown. Boxes go to standard error as
// "NNN text"; with --json one object per file goes to standard output.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "database/parameter_limits.h"
#include "database/timetable_document.h"
#include "database/tod_reader.h"
#include "shell/console_prompter.h"
#include "shell/default_settings.h"
#include "shell/messages.h"

namespace zekodis::cli {
namespace {

constexpr const char* kUsage = "usage: zekodis-cli [--settings FILE] check [--json] FILE...\n";

// Prints boxes as the console does and keeps, for each, the ids of the messages whose texts it
// shows, in the order they appear.
class CheckPrompter : public ConsolePrompter {
 public:
  std::vector<std::vector<int>> boxes;

 protected:
  int ShowBox(const BoxRequest& request) override {
    std::vector<int> ids;
    // A lead text made of another message comes before the box's own message.
    std::string_view lead = LoadMessage(msg::kLooksLikeVersion);
    if (request.messageId != msg::kLooksLikeVersion && request.text.starts_with(lead)) {
      ids.push_back(msg::kLooksLikeVersion);
    }
    ids.push_back(request.messageId);
    boxes.push_back(std::move(ids));
    return ConsolePrompter::ShowBox(request);
  }
};

bool LoadLimits(const std::string& settingsPath, ParameterLimits& limits) {
  ConsolePrompter ui;
  if (LoadSettingsLimits(settingsPath, ui, limits)) return true;
  std::fprintf(stderr, "zekodis-cli: cannot read the settings file %s\n", settingsPath.c_str());
  return false;
}

// The open flow for one file: 1 opened, 0 failed, -1 declined.
int OpenForCheck(const std::string& path, TimetableDocument& doc, Prompter& ui,
                 const TodReadOptions& options) {
  switch (OpenTimetableAsProgram(path, doc, ui, options)) {
    case OpenOutcome::kOpened:
      return 1;
    case OpenOutcome::kDeclined:
      return -1;
    case OpenOutcome::kNeedsConversion:
      std::fprintf(stderr,
                   "zekodis-cli: %s: files of this kind need a conversion that is not "
                   "available yet\n",
                   path.c_str());
      return 0;
    case OpenOutcome::kFailed:
      return 0;
  }
  return 0;
}

void PrintJson(const std::string& path, int result, const CheckPrompter& ui,
               const TimetableDocument& doc) {
  std::string boxes;
  for (const auto& box : ui.boxes) {
    if (!boxes.empty()) boxes += ", ";
    boxes += '[';
    for (size_t i = 0; i < box.size(); ++i) {
      if (i > 0) boxes += ", ";
      boxes += std::to_string(box[i]);
    }
    boxes += ']';
  }
  std::printf(
      "{\"file\": %s, \"result\": %d, \"boxes\": [%s], \"subjects\": %d, \"teachers\": %d, "
      "\"entries\": %d, \"notes\": %d, \"text_bytes\": %zu, \"params\": {\"days\": %d, "
      "\"periods\": %d, \"word2\": %d, \"word10\": %d, \"word11\": %d, \"word47\": %d}}\n",
      JsonString(path).c_str(), result, boxes.c_str(), doc.Count(kSubjects), doc.Count(kTeachers),
      doc.DistributionEntryCount(), doc.NoteCount(), doc.notesText.size(), doc.ParameterWord(0),
      doc.ParameterWord(1), doc.ParameterWord(2), doc.ParameterWord(10), doc.ParameterWord(11),
      doc.ParameterWord(47));
}

}  // namespace

int RunCheck(const std::vector<std::string>& args) {
  bool json = false;
  std::string settingsPath;
  std::vector<std::string> files;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--json") {
      json = true;
    } else if (args[i] == "--settings" && i + 1 < args.size()) {
      settingsPath = args[++i];
    } else if (args[i].starts_with("--")) {
      std::fputs(kUsage, stderr);
      return 2;
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  TodReadOptions options;
  if (!LoadLimits(settingsPath, options.limits)) return 2;

  TimetableDocument doc;
  int exitCode = 0;
  for (const std::string& path : files) {
    CheckPrompter ui;
    int result = OpenForCheck(path, doc, ui, options);
    if (result != 1) exitCode = 1;
    if (json) {
      PrintJson(path, result, ui, doc);
    } else if (result == 1) {
      // Teacher record 0 stands for "no teacher": it is not counted as one.
      std::printf("%s: opened (%d subjects, %d teachers, %d entries, %d notes)\n", path.c_str(),
                  doc.Count(kSubjects), doc.Count(kTeachers) - 1, doc.DistributionEntryCount(),
                  doc.NoteCount());
    } else {
      std::printf("%s: not opened\n", path.c_str());
    }
    std::fflush(stdout);
  }
  return exitCode;
}

}  // namespace zekodis::cli
