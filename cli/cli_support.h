#pragma once
// What several subcommands share: where the program lives, the settings limits and JSON text.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "database/parameter_limits.h"
#include "database/timetable_document.h"
#include "database/tod_reader.h"
#include "shell/prompter.h"

namespace zekodis::cli {

std::filesystem::path ExecutableFolder();

// The limits table of the settings file named, else of mensajer.inw beside the program, else of
// the settings file the program would install. False when the named file cannot be read.
bool LoadSettingsLimits(const std::string& settingsPath, Prompter& ui, ParameterLimits& limits);

enum class OpenOutcome {
  kOpened,
  kFailed,           // missing or not a timetable file (both said on standard error), or the
                     // version test or reader said why
  kDeclined,         // the version test's question was answered No
  kNeedsConversion,  // a ".to3" to ".to7" file
};

// Opens a timetable file as the program's open flow does: an existing ".tod", its version test,
// then the reader. Opened, the document is clean and carries the file's name.
OpenOutcome OpenTimetableAsProgram(const std::string& path, TimetableDocument& doc, Prompter& ui,
                                   const TodReadOptions& options);

// False, after saying why on standard error, when PATH names no file or a file whose name is not
// a timetable file's (".tod", or ".to3" to ".to7" for the conversion).
bool IsTimetableFileName(const std::string& path);

// Splits a subcommand's arguments into "--settings FILE" and exactly count files; for any other
// option or another number of files, prints the usage and returns false.
bool SettingsAndFiles(const std::vector<std::string>& args, size_t count, const char* usage,
                      std::string& settingsPath, std::vector<std::string>& files);

// UTF-8 text followed by blanks up to width characters (not bytes); longer text is left whole.
std::string PadToWidth(std::string_view utf8, size_t width);

// A JSON string literal of UTF-8 text.
std::string JsonString(std::string_view utf8);

}  // namespace zekodis::cli
