#pragma once
// What several subcommands share: where the program lives, the settings limits and JSON text.
#include <filesystem>
#include <string>
#include <string_view>

#include "database/parameter_limits.h"
#include "shell/prompter.h"

namespace zekodis::cli {

std::filesystem::path ExecutableFolder();

// The limits table of the settings file named, else of mensajer.inw beside the program, else of
// the settings file the program would install. False when the named file cannot be read.
bool LoadSettingsLimits(const std::string& settingsPath, Prompter& ui, ParameterLimits& limits);

// A JSON string literal of UTF-8 text.
std::string JsonString(std::string_view utf8);

}  // namespace zekodis::cli
