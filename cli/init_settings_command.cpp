// zekodis-cli init-settings DIR: installs the default settings file the program needs beside it.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "cli/commands.h"
#include "message_ids.h"
#include "shell/console_prompter.h"
#include "shell/default_settings.h"
#include "shell/file_helpers.h"
#include "shell/settings_layout.h"

namespace zekodis::cli {

// Exits 2 on a wrong argument count, 1 when the folder, the open or the write fails, and 0 both
// when the file is written and when one is already there.
int RunInitSettings(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: zekodis-cli init-settings DIR\n");
    return 2;
  }
  ConsolePrompter ui;
  std::filesystem::path dir(args[0]);
  std::string path = (dir / kSettingsFileName).string();
  std::error_code ec;
  // An existing settings file is never overwritten: the box is shown and the run still counts as
  // success. If exists itself fails it sets ec and returns false, so the code goes on to create
  // the file.
  if (std::filesystem::exists(path, ec)) {
    ui.ShowErrorWithText(msg::kFileExists, path, '\n');
    std::printf("%s: kept as it is\n", path.c_str());
    return 0;
  }
  // The error from create_directories is not checked; the is_directory test below decides whether
  // the folder is usable.
  std::filesystem::create_directories(dir, ec);
  if (!std::filesystem::is_directory(dir, ec)) {
    std::fprintf(stderr, "zekodis-cli: %s: cannot make the folder\n", args[0].c_str());
    return 1;
  }
  FileHandle file = FileHandle::Open(path, "wb");
  if (!file) {
    ui.ShowError(msg::kFileWriteError);
    return 1;
  }
  std::vector<uint8_t> contents = DefaultSettingsContents();
  // A failed write or close removes the partial file, so a later run does not find it and keep it
  // as it is.
  if (WriteFileAll(ui, file, contents.size(), contents.data()) < 0 || !CloseFileChecked(ui, file)) {
    std::filesystem::remove(path, ec);
    return 1;
  }
  std::printf("%s: written (%zu bytes)\n", path.c_str(), contents.size());
  return 0;
}

}  // namespace zekodis::cli
