#include "cli/cli_support.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "database/tod_reader.h"
#include "shell/default_settings.h"

namespace zekodis::cli {

std::filesystem::path ExecutableFolder() {
#ifdef _WIN32
  const char* path = _pgmptr != nullptr ? _pgmptr : (__argv != nullptr ? __argv[0] : nullptr);
  return path != nullptr ? std::filesystem::path(path).parent_path() : std::filesystem::path();
#else
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : exe.parent_path();
#endif
}

bool LoadSettingsLimits(const std::string& settingsPath, Prompter& ui, ParameterLimits& limits) {
  std::vector<uint8_t> bytes;
  if (!settingsPath.empty()) {
    if (!ReadWholeFile(settingsPath, ui, bytes)) return false;
  } else {
    std::filesystem::path beside = ExecutableFolder() / "mensajer.inw";
    std::error_code error;
    if (!std::filesystem::is_regular_file(beside, error) ||
        !ReadWholeFile(beside.string(), ui, bytes)) {
      bytes = DefaultSettingsContents();
    }
  }
  limits = ParameterLimits::FromDescriptors(bytes);
  return true;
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
