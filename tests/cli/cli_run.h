#pragma once
// Runs one zekodis-cli command line in this process and keeps what it printed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/commands.h"
#include "database/tod_file_builder.h"
#include "support/temp_dir.h"

namespace zekodis::cli {

struct CliResult {
  int exitCode = 0;
  std::string out;  // standard output
  std::string err;  // standard error
};

inline CliResult RunCli(const std::vector<std::string>& args) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  CliResult result;
  result.exitCode = RunCommandLine(args);
  result.out = testing::internal::GetCapturedStdout();
  result.err = testing::internal::GetCapturedStderr();
  return result;
}

// A command line that must fail: its exit code, nothing on standard output, this on standard
// error.
struct FailingRun {
  std::vector<std::string> args;
  int exitCode;
  std::string err;
};

inline void ExpectFailures(const std::vector<FailingRun>& runs) {
  for (const FailingRun& run : runs) {
    SCOPED_TRACE(run.args.back());
    CliResult r = RunCli(run.args);
    EXPECT_EQ(r.exitCode, run.exitCode);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, run.err);
  }
}

// Writes the built timetable file into the folder and returns its path.
inline std::string WriteTod(const TempDir& dir, const std::string& name, const TodFileBuilder& b) {
  std::vector<uint8_t> bytes = b.Build();
  return dir.Write(name, std::string(bytes.begin(), bytes.end()));
}

}  // namespace zekodis::cli
