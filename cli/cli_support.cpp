/*
 * Shared helpers for the subcommands: locating the program's folder, checking that a path names a
 * timetable file, opening it, and loading the limits table. The open sequence runs the name check,
 * the extension, the version test and the reader, stopping at the first step that fails. The
 * document is marked loaded and named only when every step succeeds. Settings come from the named
 * file, else the file beside the program, else the built-in defaults. The smaller helpers split
 * arguments, pad UTF-8 text by character count and quote JSON strings.
 */
#include "cli/cli_support.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "database/tod_reader.h"
#include "database/tod_version.h"
#include "shell/default_settings.h"

namespace zekodis::cli {

std::filesystem::path ExecutableFolder() {
#ifdef _WIN32
  // Uses _pgmptr, else argv[0]. With neither, the result is an empty path, so a file name appended
  // to it is looked up relative to the current folder.
  const char* path = _pgmptr != nullptr ? _pgmptr : (__argv != nullptr ? __argv[0] : nullptr);
  return path != nullptr ? std::filesystem::path(path).parent_path() : std::filesystem::path();
#else
  std::error_code error;
  // Reads the /proc/self/exe link. If it cannot be read, the result is an empty path, with the
  // same effect as on Windows.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe.parent_path();
#endif
}

namespace {

std::string LowerExtension(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

bool IsOlderTimetableExtension(const std::string& extension) {
  // Accepts exactly ".to3" through ".to7": four characters, the ".to" prefix and a final digit
  // from 3 to 7.
  return extension.size() == 4 && extension.starts_with(".to") && extension[3] >= '3' &&
         extension[3] <= '7';
}

}  // namespace

bool IsTimetableFileName(const std::string& path) {
  std::error_code error;
  // The error_code overload makes a path that cannot be examined count as missing instead of
  // throwing.
  if (!std::filesystem::is_regular_file(path, error)) {
    std::fprintf(stderr, "zekodis-cli: %s: no such file\n", path.c_str());
    return false;
  }
  std::string extension = LowerExtension(path);
  if (extension != ".tod" && !IsOlderTimetableExtension(extension)) {
    std::fprintf(stderr, "zekodis-cli: %s: not a timetable file (.tod)\n", path.c_str());
    return false;
  }
  return true;
}

OpenOutcome OpenTimetableAsProgram(const std::string& path, TimetableDocument& doc, Prompter& ui,
                                   const TodReadOptions& options) {
  if (!IsTimetableFileName(path)) return OpenOutcome::kFailed;
  std::filesystem::path file(path);
  // An older extension passes the name check but is not read here; the outcome tells the caller a
  // conversion is needed.
  if (LowerExtension(path) != ".tod") return OpenOutcome::kNeedsConversion;
  TodVersionTest version = TestTimetableVersionOfFile(path, ui);
  // Only a declined version test maps to kDeclined; every other result that is not kRead is a
  // failure.
  if (version.result != TodVersionResult::kRead) {
    return version.result == TodVersionResult::kDeclined ? OpenOutcome::kDeclined
                                                         : OpenOutcome::kFailed;
  }
  if (ReadTimetableFile(path, doc, ui, options) != 1) return OpenOutcome::kFailed;
  doc.modified.SetLoadedOrSaved();
  // The file name is the path without its extension: "/data/horario.tod" becomes "/data/horario".
  doc.fileName = (file.parent_path() / file.stem()).string();
  return OpenOutcome::kOpened;
}

bool LoadSettingsLimits(const std::string& settingsPath, Prompter& ui, ParameterLimits& limits) {
  std::vector<uint8_t> bytes;
  if (!settingsPath.empty()) {
    // Only a named settings file that cannot be read makes this return false.
    if (!ReadWholeFile(settingsPath, ui, bytes)) return false;
  } else {
    std::filesystem::path beside = ExecutableFolder() / "mensajer.inw";
    std::error_code error;
    // A missing or unreadable file beside the program falls back to the defaults silently.
    if (!std::filesystem::is_regular_file(beside, error) ||
        !ReadWholeFile(beside.string(), ui, bytes)) {
      bytes = DefaultSettingsContents();
    }
  }
  limits = ParameterLimits::FromDescriptors(bytes);
  return true;
}

bool SettingsAndFiles(const std::vector<std::string>& args, size_t count, const char* usage,
                      std::string& settingsPath, std::vector<std::string>& files) {
  for (size_t i = 0; i < args.size(); ++i) {
    // A trailing "--settings" with no value falls to the next branch and is a usage error.
    if (args[i] == "--settings" && i + 1 < args.size()) {
      settingsPath = args[++i];
    } else if (args[i].starts_with("--")) {
      // Clearing the files makes the count check fail whenever count is nonzero.
      files.clear();
      break;
    } else {
      files.push_back(args[i]);
    }
  }
  if (files.size() == count) return true;
  std::fputs(usage, stderr);
  return false;
}

std::string PadToWidth(std::string_view utf8, size_t width) {
  std::string text(utf8);
  size_t characters = 0;
  // Counts characters by skipping continuation bytes (10xxxxxx). "Núñez" is 7 bytes but 5
  // characters, so a width of 8 adds 3 blanks.
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  if (characters < width) text.append(width - characters, ' ');
  return text;
}

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (unsigned char c : utf8) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace zekodis::cli
