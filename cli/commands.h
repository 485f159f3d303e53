#pragma once
#include <string>
#include <vector>

namespace zekodis::cli {

// Runs one subcommand; returns the process exit code.
int RunCommandLine(const std::vector<std::string>& args);

}  // namespace zekodis::cli
