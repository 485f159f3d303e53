#pragma once
// The recent-files list of the settings file: 10 entries of 265 bytes, entry 0 the most recent.
// An entry is a 4-byte menu prefix ("&0) ", set by the installation and never changed) and a
// document path without extension, zero-terminated, in 261 bytes. Only the paths move.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zekodis {

class Prompter;
class SettingsFile;

inline constexpr int kRecentMenuTextMax = 64;  // longer texts are shortened with "..."

// The stored path of entry k (up to its terminator; at most 261 bytes).
std::string RecentEntryPath(std::span<const uint8_t> slice, int k);

// Puts path at the top of the list held in slice (the whole 2650 bytes), matching an existing
// entry without regard to case. Returns the index of the last entry that changed, or -1 when
// nothing changed: the path is already entry 0, or it is empty or too long to be stored.
int MoveToTopOfRecentFiles(std::span<uint8_t> slice, std::string_view path);

// The text of entry k's menu item: the whole entry lowercased (A-Z only), read as text from its
// first byte; above 64 characters, the prefix, "..." and the last 57 characters of the path.
std::string RecentMenuText(std::span<const uint8_t> slice, int k);

// A window menu that carries the ten recent-file items (commands 2200..2209).
class RecentFilesMenu {
 public:
  virtual ~RecentFilesMenu() = default;
  virtual void SetItem(int k, std::string_view text, bool enabled) = 0;
  virtual void Redraw() = 0;
};

enum RecentFilesMode : int {
  kRecentAddCurrent = 0,    // put the current document at the top, refresh the main frame's menu
  kRecentRefreshMain = 1,   // refresh the main frame's menu
  kRecentRefreshChild = 2,  // refresh the active child window's menu
};

// menu is the main frame's for modes 0 and 1, the active child window's for mode 2; currentPath
// is the document's file name (full path without extension). False after a read or write
// failure (message 161 or 166 shown).
bool UpdateRecentFiles(SettingsFile& settings, Prompter& ui, int mode, std::string_view currentPath,
                       RecentFilesMenu& menu);

// Windows-1252 comparison without regard to case, as the list matches paths.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace zekodis
