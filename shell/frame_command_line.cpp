/*
 * Works out where a name's extension starts, normalises timetable extensions and takes the file
 * name from a command line.
 */
#include "shell/frame_command_line.h"

#include <array>

#include "shell/settings_recent.h"

namespace zekodis {

size_t ExtensionStart(std::string_view name) {
  size_t dot = name.rfind('.');
  // A dot before the last separator belongs to a folder, so the name has no extension. Example:
  // "a.b\c" gives 5.
  size_t separator = name.find_last_of("\\/:");
  if (dot == std::string_view::npos) return name.size();
  if (separator != std::string_view::npos && dot < separator) return name.size();
  return dot;
}

std::string WithTodExtension(std::string_view name) {
  return std::string(name.substr(0, ExtensionStart(name))) + ".tod";
}

std::string WithTimetableExtension(std::string_view name) {
  static constexpr std::array<std::string_view, 6> kKept = {".to3", ".to4", ".to5",
                                                            ".to6", ".to7", ".tod"};
  std::string_view extension = name.substr(ExtensionStart(name));
  for (std::string_view kept : kKept) {
    // Example: "plan.TO5" is kept as it is, and "plan.txt" becomes "plan.tod".
    if (EqualsIgnoringCase(extension, kept)) return std::string(name);
  }
  return WithTodExtension(name);
}

std::string CommandLineFileName(std::string_view line) {
  std::string_view name;
  if (!line.empty() && line.front() == '"') {
    line.remove_prefix(1);
    // Without a closing quote, find gives npos and the rest of the line is taken.
    name = line.substr(0, line.find('"'));
  } else {
    // A line of blanks only gives npos, and so an empty name.
    size_t end = line.find_last_not_of(" \t");
    name = end == std::string_view::npos ? std::string_view() : line.substr(0, end + 1);
  }
  if (name.empty()) return {};
  return WithTimetableExtension(name);
}

}  // namespace zekodis
