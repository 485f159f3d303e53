#pragma once
// What the fuzz targets share: a prompter that answers every box with No and every number
// dialog with Cancel, and a folder of the process's own for the readers that take a path.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "database/tod_file_builder.h"
#include "database/tod_reader.h"
#include "shell/prompter.h"

namespace zekodis::fuzz {

class QuietPrompter : public Prompter {
 protected:
  int ShowBox(const BoxRequest&) override { return kAnswerNo; }
  std::optional<std::string> RunNumberDialog(const NumberRequest&) override { return std::nullopt; }
};

// A new folder under the system's temporary folder, made on first use and removed when the
// process ends; the fuzzers never write into the folder they run in.
const std::string& PrivateFolder();

// Writes bytes as file name of the private folder (replacing it) and returns its path.
std::string WritePrivateFile(std::string_view name, std::span<const uint8_t> bytes);

// One department, one subject and one teacher giving one of its two entries.
TodFileBuilder OneDepartmentSchool();

// Walks a document that was read: every element's description and short label, every label,
// the entry and note counts, and the display-order check.
void WalkDocument(TimetableDocument& doc, Prompter& ui);

// Reads bytes as a timetable file into a new document and walks the document when the reader
// takes the file; whether it did.
bool ReadAndWalk(std::span<const uint8_t> bytes, const std::string& name,
                 const TodReadOptions& options);

// Keeps a value alive so the walk over a read result is not optimised away.
template <typename T>
void Touch(const T& value) {
  volatile T sink = value;
  (void)sink;
}

}  // namespace zekodis::fuzz
