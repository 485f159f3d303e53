// zekodis-cli [--settings FILE] save IN OUT: opens IN as the program's open flow does and writes
// the document to OUT with the program's writer, the old OUT handled by the document's
// backup-copy mode. Boxes go to standard error as "NNN text".
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "database/file_flows.h"
#include "database/file_system.h"
#include "database/parameter_limits.h"
#include "database/tod_writer.h"
#include "shell/centre_name.h"
#include "shell/console_prompter.h"
#include "shell/default_settings.h"

namespace zekodis::cli {
namespace {

constexpr const char* kUsage = "usage: zekodis-cli [--settings FILE] save IN OUT\n";

class ConsoleFlowHost : public FileFlowHost {
 public:
  std::string ConvertOldTimetable(const std::string& path, int) override {
    std::fprintf(
        stderr,
        "zekodis-cli: %s: files of this version need a conversion that is not available yet\n",
        path.c_str());
    return {};
  }
};

// The limits table of the named settings file, else of the one the program would install.
bool LimitsFrom(const std::string& settingsPath, ParameterLimits& limits, Prompter& ui) {
  std::vector<uint8_t> settings;
  if (settingsPath.empty()) {
    settings = DefaultSettingsContents();
  } else if (!ReadWholeFile(settingsPath, ui, settings)) {
    std::fprintf(stderr, "zekodis-cli: cannot read the settings file %s\n", settingsPath.c_str());
    return false;
  }
  limits = ParameterLimits::FromDescriptors(settings);
  return true;
}

}  // namespace

int RunSave(const std::vector<std::string>& args) {
  std::string settingsPath;
  std::vector<std::string> files;
  if (!SettingsAndFiles(args, 2, kUsage, settingsPath, files)) return 2;
  ConsolePrompter ui;
  TimetableDocument doc;
  ScriptedFileDialogs noDialogs;
  ConsoleFlowHost host;
  FileFlowContext ctx{doc, ui, noDialogs, PortableFileSystem(), host};
  if (!LimitsFrom(settingsPath, ctx.readOptions.limits, ui)) return 2;
  if (!settingsPath.empty()) ctx.centreName = ReadCentreName(CentreNamePath(settingsPath));

  if (!IsTimetableFileName(files[0])) return 1;
  if (OpenTimetableFile(ctx, files[0]) != FlowResult::kDone) {
    std::fprintf(stderr, "zekodis-cli: %s: not opened\n", files[0].c_str());
    return 1;
  }
  if (WriteTimetableFile(files[1], BackupModeOf(doc), doc, ctx.centreName, ui, ctx.files) !=
      FlowResult::kDone) {
    std::fprintf(stderr, "zekodis-cli: %s: not written\n", files[1].c_str());
    return 1;
  }
  return 0;
}

}  // namespace zekodis::cli
