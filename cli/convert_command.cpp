// zekodis-cli [--settings FILE] convert IN OUT.tod: brings a timetable file of an older version up
// to version 18 through the program's conversion chain, as the program does when its question
// "¿Recuperar?" is answered Yes, and checks the result with the reader. The chain's temporary
// files are made in OUT's folder; on failure none of them and no OUT are left. Boxes go to
// standard error as "NNN text".
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "database/conversion/tod_conversion.h"
#include "database/file_flows.h"
#include "database/file_system.h"
#include "database/tod_reader.h"
#include "shell/console_prompter.h"
#include "shell/messages.h"

namespace zekodis::cli {
namespace {

constexpr const char* kUsage = "usage: zekodis-cli [--settings FILE] convert IN OUT.tod\n";

// The user who asks for a conversion has answered the program's question already; every other box
// is printed and answered as the console does.
class ConvertPrompter : public ConsolePrompter {
 protected:
  int ShowBox(const BoxRequest& request) override {
    if (request.messageId == msg::kRecover) return kAnswerYes;
    return ConsolePrompter::ShowBox(request);
  }
};

int NotConverted(const std::string& path) {
  std::fprintf(stderr, "zekodis-cli: %s: not converted\n", path.c_str());
  return 1;
}

// Puts the chain's result at out, replacing any file there: its temporary file is renamed; a
// version-18 input, which needs no step, is copied.
bool PlaceResult(FileSystem& files, const ConversionResult& converted, const std::string& in,
                 const std::string& out) {
  if (converted.path == in) {
    std::error_code error;
    std::filesystem::copy_file(in, out, std::filesystem::copy_options::overwrite_existing, error);
    return !error;
  }
  if (files.Rename(converted.path, out)) return true;
  files.Remove(converted.path);
  return false;
}

}  // namespace

int RunConvert(const std::vector<std::string>& args) {
  std::string settingsPath;
  std::vector<std::string> files;
  if (!SettingsAndFiles(args, 2, kUsage, settingsPath, files)) return 2;
  const std::string& in = files[0];
  const std::string& out = files[1];
  ConvertPrompter ui;
  TodReadOptions options;
  if (!LoadSettingsLimits(settingsPath, ui, options.limits)) {
    std::fprintf(stderr, "zekodis-cli: cannot read the settings file %s\n", settingsPath.c_str());
    return 2;
  }
  if (!IsTimetableFileName(in)) return 1;

  int stage = 0;
  if (ConversionStageOf(in, ui, stage) != FlowResult::kDone) return NotConverted(in);
  FileSystem& fs = PortableFileSystem();
  TimetableDocument doc;
  ConversionSetup setup{fs, FolderOf(out), SourcesFrom(doc)};
  ConversionResult converted = ConvertToCurrentVersion(setup, in, stage);
  if (!converted.ok()) {
    ui.ShowError(converted.message);
    return NotConverted(in);
  }
  if (!PlaceResult(fs, converted, in, out)) {
    std::fprintf(stderr, "zekodis-cli: %s: not written\n", out.c_str());
    return 1;
  }
  if (ReadTimetableFile(out, doc, ui, options) != 1) {
    fs.Remove(out);
    return NotConverted(in);
  }
  return 0;
}

}  // namespace zekodis::cli
