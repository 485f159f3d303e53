/*
 * Keeps the school's name in its own file and reshapes it between its forms. Reading and writing
 * both pass the text through NormaliseCentreName, so a name written and read back comes out the
 * same. The stored form joins the lines with kCentreNameLineBreak, while the dialog shows them
 * separated by CR LF. CentreNameLines splits the stored form, and CentreNameFromEditText checks
 * and joins what was typed.
 */
#include "shell/centre_name.h"

#include <algorithm>
#include <cstdio>

#include "shell/file_helpers.h"
#include "shell/messages.h"

namespace zekodis {

std::string CentreNamePath(std::string_view settingsPath) {
  // With neither slash nor backslash the folder is empty, so the file is looked for in the current
  // folder; "C:\x\s.dat" gives "C:\x\zekodis.cen".
  size_t slash = settingsPath.find_last_of("\\/");
  std::string folder(slash == std::string_view::npos ? std::string_view()
                                                     : settingsPath.substr(0, slash + 1));
  return folder + kCentreNameFileName;
}

std::string NormaliseCentreName(std::string_view name) {
  // The three-character view is needed so the zero byte counts as a stop; the cut falls at the
  // first zero, CR or LF, or at 100 characters, whichever is first.
  size_t end = name.find_first_of(std::string_view("\0\r\n", 3));
  if (end == std::string_view::npos) end = name.size();
  return std::string(name.substr(0, std::min(end, kCentreNameMaxChars)));
}

std::string ReadCentreName(const std::string& path) {
  FileHandle file = FileHandle::Open(path, "rb");
  if (!file) return {};
  // Reading 100 bytes is enough because normalising cuts there anyway; a short read only gives a
  // shorter name.
  char buffer[kCentreNameMaxChars];
  size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
  return NormaliseCentreName(std::string_view(buffer, got));
}

bool WriteCentreName(Prompter& ui, const std::string& path, std::string_view name) {
  std::string text = NormaliseCentreName(name);
  // An empty name deletes the file rather than writing an empty one, and a missing file is fine,
  // so the result is true whatever remove returns.
  if (text.empty()) {
    std::remove(path.c_str());
    return true;
  }
  FileHandle file = FileHandle::Open(path, "wb");
  if (!file) {
    ui.ShowError(msg::kFileWriteError);
    return false;
  }
  // The checked close is attempted only after a write that reported more than zero, and both must
  // succeed.
  return WriteFileAll(ui, file, text.size(), text.data()) > 0 && CloseFileChecked(ui, file);
}

std::vector<std::string> CentreNameLines(std::string_view name) {
  std::vector<std::string> lines;
  // An empty name gives no lines, while a trailing separator gives a final empty line: "A" plus
  // the separator yields "A" and "".
  if (name.empty()) return lines;
  size_t start = 0;
  for (;;) {
    size_t end = name.find(kCentreNameLineBreak, start);
    lines.emplace_back(name.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

std::string CentreNameEditText(std::string_view name) {
  std::string text;
  for (const std::string& line : CentreNameLines(name)) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

CentreNameEntry CentreNameFromEditText(std::string_view text, std::string& name) {
  std::vector<std::string> lines;
  size_t start = 0;
  // The <= makes an empty text yield one empty line, which is dropped below, so an empty entry is
  // accepted as an empty name.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    std::replace(line.begin(), line.end(), kCentreNameLineBreak, ' ');
    // Trimming CR as well as blanks makes CR LF and bare LF line ends give the same lines.
    size_t first = line.find_first_not_of(" \t\r");
    size_t last = line.find_last_not_of(" \t\r");
    lines.push_back(first == std::string::npos ? std::string()
                                               : line.substr(first, last - first + 1));
    start = end + 1;
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // Only trailing empty lines are dropped, so "A\n\nB" still has three lines and is refused.
  if (lines.size() > 2) return CentreNameEntry::kTooManyLines;
  std::string joined;
  for (const std::string& line : lines) {
    // Comparing addresses puts the separator before every line but the first, so "AB" and "C" join
    // to four characters.
    if (&line != &lines.front()) joined += kCentreNameLineBreak;
    joined += line;
  }
  // The length is checked after joining so the separator counts; on any refusal name keeps its old
  // value.
  if (joined.size() > kCentreNameMaxChars) return CentreNameEntry::kTooLong;
  name = std::move(joined);
  return CentreNameEntry::kAccepted;
}

std::string MainFrameTitle(std::string_view centreName) {
  std::string title(LoadMessage(msg::kProgramTitle));
  if (!centreName.empty()) {
    title += " - ";
    title += centreName;
  }
  return title;
}

}  // namespace zekodis
