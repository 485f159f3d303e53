#pragma once
// The school's name, shown in the main frame's caption, at the top of printed pages and HTML
// pages, and written into saved timetables. It is this program's own setting, kept in a small
// file beside the shared settings file: the Windows-1252 bytes of the name and nothing else.
#include <string>
#include <string_view>
#include <vector>

#include "shell/prompter.h"

namespace zekodis {

inline constexpr char kCentreNameFileName[] = "zekodis.cen";
inline constexpr size_t kCentreNameMaxChars = 100;
inline constexpr char kCentreNameLineBreak = '\xA0';  // separates the lines of the name

// The centre-name file in the folder of the settings file at settingsPath.
std::string CentreNamePath(std::string_view settingsPath);

// The stored name: at most 100 characters, up to the first zero byte or line end; empty when the
// file is missing or unreadable (no message: a missing name means none).
std::string ReadCentreName(const std::string& path);

// Stores name (cut to 100 characters at a zero byte or line end); an empty name removes the file.
// Message 166 when it cannot be written.
bool WriteCentreName(Prompter& ui, const std::string& path, std::string_view name);

// The cleaned name as ReadCentreName would give it back.
std::string NormaliseCentreName(std::string_view name);

// The lines of the name, split at character 160.
std::vector<std::string> CentreNameLines(std::string_view name);

// The name as the dialog's edit box shows it: its lines separated by CR LF.
std::string CentreNameEditText(std::string_view name);

enum class CentreNameEntry { kAccepted, kTooLong, kTooManyLines };

// The name typed in the dialog's edit box (lines ended by CR LF or LF): blanks at the ends of
// each line and empty lines at the end are dropped, a character 160 typed in a line becomes a
// blank, and the lines are joined with character 160. At most two lines and 100 characters in
// all (the separator counts); name is set only when the entry is accepted.
CentreNameEntry CentreNameFromEditText(std::string_view text, std::string& name);

// The main frame's caption: message 499, and " - " and the name when one is set.
std::string MainFrameTitle(std::string_view centreName);

}  // namespace zekodis
