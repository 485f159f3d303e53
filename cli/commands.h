#pragma once
#include <string>
#include <vector>

namespace zekodis::cli {

// Runs one subcommand; returns the process exit code.
int RunCommandLine(const std::vector<std::string>& args);

int RunCheck(const std::vector<std::string>& args);  // [--settings FILE] check [--json] FILE...
int RunMakeSample(const std::vector<std::string>& args);  // make-sample DESCRIPTION.txt OUT.tod
int RunTotals(
    const std::vector<std::string>& args);  // totals [--json] [--departments all|saved] FILE

int RunInitSettings(const std::vector<std::string>& args);  // init-settings DIR
int RunSettings(
    const std::vector<std::string>& args);          // settings show FILE | centre-name DIR [TEXT]
int RunSave(const std::vector<std::string>& args);  // [--settings FILE] save IN OUT
int RunConvert(const std::vector<std::string>& args);  // [--settings FILE] convert IN OUT.tod
int RunHtml(const std::vector<std::string>& args);     // [--settings FILE] html [...] FILE OUT

}  // namespace zekodis::cli
