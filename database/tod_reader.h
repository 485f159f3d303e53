#pragma once
// Reading a timetable file (version 18, kind 6) into the document. The whole structure is
// checked before anything is taken, so a rejected file leaves the document as it was. The file
// layout is described in docs/tod-format.md.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "database/parameter_limits.h"
#include "database/parameter_normalisation.h"
#include "database/timetable_document.h"
#include "shell/prompter.h"

namespace zekodis {

struct TodReadOptions {
  ParameterLimits limits = ParameterLimits::Unlimited();
  // The character the cell sizes are checked against when the file's own data font cannot be
  // measured.
  CharacterCell cell;
  // Measures the data font a file brings (its 60-byte font description); nullopt when it names
  // no font the program can make.
  std::function<std::optional<CharacterCell>(std::span<const uint8_t> dataFont)> measureDataFont;
};

// 1 when the file was read into the document; 0 after the message that says why.
int ReadTimetableFile(const std::string& path, TimetableDocument& doc, Prompter& ui,
                      const TodReadOptions& options);

// The same from bytes already in memory; fileName is shown in message 304.
int ReadTimetableBytes(std::span<const uint8_t> bytes, const std::string& fileName,
                       TimetableDocument& doc, Prompter& ui, const TodReadOptions& options);

// Reads a whole file into bytes; false after message 161.
bool ReadWholeFile(const std::string& path, Prompter& ui, std::vector<uint8_t>& bytes);

}  // namespace zekodis
