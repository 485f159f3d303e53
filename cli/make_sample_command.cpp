// zekodis-cli make-sample DESCRIPTION.txt OUT.tod: builds a timetable file from a school
// described in text (database/sample_school.h gives the statements).
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/commands.h"
#include "database/sample_school.h"
#include "database/tod_reader.h"
#include "shell/console_prompter.h"
#include "shell/file_helpers.h"

namespace zekodis::cli {

// Exits 2 on a wrong argument count, 1 on any failure, and 0 only after OUT is fully written and
// closed.
int RunMakeSample(const std::vector<std::string>& args) {
  if (args.size() != 2) {
    std::fputs("usage: zekodis-cli make-sample DESCRIPTION.txt OUT.tod\n", stderr);
    return 2;
  }
  std::error_code error;
  // A missing or non-regular input path gets this plain message and exit 1 before any reading is
  // tried.
  if (!std::filesystem::is_regular_file(args[0], error)) {
    std::fprintf(stderr, "zekodis-cli: %s: no such file\n", args[0].c_str());
    return 1;
  }
  ConsolePrompter ui;
  std::vector<uint8_t> text;
  if (!ReadWholeFile(args[0], ui, text)) return 1;
  TodFileBuilder builder;
  std::string mistake;
  // The file's bytes are viewed as text without copying; on failure the message BuildSampleSchool
  // leaves in mistake is printed after the input name.
  if (!BuildSampleSchool(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()),
                         builder, mistake)) {
    std::fprintf(stderr, "zekodis-cli: %s: %s\n", args[0].c_str(), mistake.c_str());
    return 1;
  }
  // The whole file is built in memory before OUT is opened, so a bad description never creates or
  // truncates OUT.
  std::vector<uint8_t> bytes = builder.Build();
  FileHandle out = FileHandle::Open(args[1], "wb");
  if (!out) {
    std::fprintf(stderr, "zekodis-cli: cannot create %s\n", args[1].c_str());
    return 1;
  }
  // Success needs WriteFileAll to return exactly 1 and the close to succeed.
  if (WriteFileAll(ui, out, bytes.size(), bytes.data()) != 1 || !CloseFileChecked(ui, out)) {
    // Drops this handle on the file before the remove below.
    out = FileHandle();
    std::filesystem::remove(args[1], error);  // no half-written file left behind
    std::fprintf(stderr, "zekodis-cli: %s: not written\n", args[1].c_str());
    return 1;
  }
  std::printf("%s: %zu bytes\n", args[1].c_str(), bytes.size());
  return 0;
}

}  // namespace zekodis::cli
