// zekodis-cli: the program's core from the command line, for batch use, scripting and tests.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return zekodis::cli::RunCommandLine(args);
}
