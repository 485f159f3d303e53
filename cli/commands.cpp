/*
 * Dispatches the command line through one table that holds each subcommand's name, usage, summary
 * and handler. Help prints that table's usage and summary columns. A leading global "--settings
 * FILE" is first moved behind the subcommand name, and the line is dispatched again. Each handler
 * then parses the option as its own.
 */
#include "cli/commands.h"

#include <cstdio>
#include <functional>
#include <string_view>

namespace zekodis::cli {
namespace {

// Each row is one help line. Only name is matched when dispatching.
struct Subcommand {
  const char* name;
  const char* usage;
  const char* summary;
  int (*run)(const std::vector<std::string>& args);
};

// Declared ahead because the table below refers to it.
int PrintHelp(const std::vector<std::string>&);

// "settings" has two rows, one for each usage line. Lookup takes the first match and both rows
// share a handler, so the second row only adds a help line.
constexpr Subcommand kSubcommands[] = {
    {"help", "help", "lists the subcommands", PrintHelp},
    {"check", "[--settings FILE] check [--json] FILE...",
     "opens each file as the program does and reports it", RunCheck},
    {"make-sample", "make-sample DESCRIPTION.txt OUT.tod",
     "builds a timetable file from a school described in text", RunMakeSample},
    {"totals", "[--settings FILE] totals [--json] [--departments all|saved] FILE",
     "opens a file as the distribution window does and prints its figures", RunTotals},
    {"init-settings", "init-settings DIR", "writes a default DIR/mensajer.inw unless one exists",
     RunInitSettings},
    {"settings", "settings show FILE", "prints the options and recent files of a settings file",
     RunSettings},
    {"settings", "settings centre-name DIR [TEXT]",
     "shows or sets the school's name kept beside DIR/mensajer.inw", RunSettings},
    {"save", "[--settings FILE] save IN OUT", "opens IN as the program does and writes it to OUT",
     RunSave},
    {"convert", "[--settings FILE] convert IN OUT.tod",
     "converts an older timetable file to the current version", RunConvert},
    {"html",
     "[--settings FILE] html [--hours] [--title TEXT] [--colours 1|2|3|4|none] [--notes] "
     "[--char-width N] [--centre-name TEXT] FILE.tod OUT.htm",
     "writes the listing of the whole distribution as the program's HTML page", RunHtml},
};

int PrintHelp(const std::vector<std::string>&) {
  std::printf("usage: zekodis-cli SUBCOMMAND [ARGS]\n\nSubcommands:\n");
  // The usage is padded to 34 columns; a longer usage pushes its summary to the right.
  for (const auto& s : kSubcommands) std::printf("  %-34s %s\n", s.usage, s.summary);
  return 0;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args) {
  if (args.empty() || args[0] == "--help" || args[0] == "-h") return PrintHelp(args);
  // The global --settings FILE goes to the subcommand as its first arguments.
  if (args[0] == "--settings" && args.size() >= 3) {
    // ["--settings", "s.inw", "check", "a.tod"] becomes ["check", "--settings", "s.inw", "a.tod"].
    // With only two arguments the line falls through and is reported as an unknown subcommand.
    std::vector<std::string> moved = {args[2], args[0], args[1]};
    moved.insert(moved.end(), args.begin() + 3, args.end());
    return RunCommandLine(moved);
  }
  for (const auto& s : kSubcommands) {
    // The handler receives only the arguments after the subcommand's name.
    if (args[0] == s.name) return s.run(std::vector<std::string>(args.begin() + 1, args.end()));
  }
  std::fprintf(stderr, "zekodis-cli: unknown subcommand '%s' (see zekodis-cli --help)\n",
               args[0].c_str());
  // An unknown subcommand returns 2, the same code the subcommands return for usage errors.
  return 2;
}

}  // namespace zekodis::cli
