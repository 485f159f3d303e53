#pragma once
// The file named on the program's command line, and the extensions timetable names are given.
#include <string>
#include <string_view>

namespace zekodis {

// The file name the command line carries: from a leading double quote to the next one (or the
// end), otherwise the whole line without its trailing blanks; then WithTimetableExtension.
// Empty when the line names nothing.
std::string CommandLineFileName(std::string_view commandLine);

// The name as the open flow takes it: an extension among ".to3" ... ".to7" and ".tod" (in any
// case) is kept; any other is replaced by ".tod", which is appended when there is none.
std::string WithTimetableExtension(std::string_view name);

// The name with its extension, if any, replaced by ".tod" (recent-file entries).
std::string WithTodExtension(std::string_view name);

// Where the extension of name begins (its dot), or name.size() when it has none.
size_t ExtensionStart(std::string_view name);

}  // namespace zekodis
