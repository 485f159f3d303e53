/*
 * Keeps the recent-files list of the settings file: reads the ten entries, moves a path to the top
 * and turns entries into menu texts. UpdateRecentFiles reads the whole list from the file each
 * call, changes it only in add mode, writes it back, then sets the menu items that may have
 * changed and redraws the menu.
 */
#include "shell/settings_recent.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "shell/settings_file.h"
#include "shell/settings_layout.h"

namespace zekodis {
namespace {

// k is not checked: it must be 0..9 and the slice must hold the whole list.
const uint8_t* Entry(std::span<const uint8_t> slice, int k) {
  return slice.data() + kRecentEntrySize * static_cast<size_t>(k);
}

// Letters A-Z and the accented capitals of Windows-1252 (except the multiplication sign).
unsigned char FoldCase(unsigned char c) {
  // Adding 32 maps 'A'..'Z' to 'a'..'z' and 0xC0..0xDE to 0xE0..0xFE.
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  return c;
}

size_t TextLength(const uint8_t* p, size_t max) {
  // A field with no zero byte counts as max bytes long.
  const void* zero = std::memchr(p, 0, max);
  return zero == nullptr ? max : static_cast<size_t>(static_cast<const uint8_t*>(zero) - p);
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return FoldCase(static_cast<unsigned char>(x)) ==
                  FoldCase(static_cast<unsigned char>(y));
         });
}

std::string RecentEntryPath(std::span<const uint8_t> slice, int k) {
  const uint8_t* path = Entry(slice, k) + kRecentPrefixSize;
  return std::string(reinterpret_cast<const char*>(path), TextLength(path, kRecentPathSize));
}

int MoveToTopOfRecentFiles(std::span<uint8_t> slice, std::string_view path) {
  // A path of 261 bytes or more would leave no room for a terminator, and one holding a zero would
  // read back shortened, so both are refused.
  if (path.empty() || path.size() >= kRecentPathSize || path.find('\0') != path.npos) return -1;
  // found stays 10 when no entry matches.
  int found = static_cast<int>(kRecentFileCount);
  for (int k = 0; k < static_cast<int>(kRecentFileCount); ++k) {
    if (EqualsIgnoringCase(RecentEntryPath(slice, k), path)) {
      found = k;
      break;
    }
  }
  if (found == 0) return -1;
  // No match gives 9, so every path moves down and entry 9's is lost; a match at 3 moves paths
  // 0..2 to 1..3, overwriting the old copy. Prefixes never move.
  int last = std::min(found, static_cast<int>(kRecentFileCount) - 1);
  // Copying from the bottom up moves each path before its slot is overwritten.
  for (int k = last; k > 0; --k) {
    std::memcpy(slice.data() + kRecentEntrySize * k + kRecentPrefixSize,
                slice.data() + kRecentEntrySize * (k - 1) + kRecentPrefixSize, kRecentPathSize);
  }
  uint8_t* top = slice.data() + kRecentPrefixSize;
  std::memset(top, 0, kRecentPathSize);
  std::memcpy(top, path.data(), path.size());
  return last;
}

std::string RecentMenuText(std::span<const uint8_t> slice, int k) {
  const uint8_t* entry = Entry(slice, k);
  // The text runs from the prefix's first byte to the first zero of the 265 bytes, so an empty
  // path leaves only the prefix.
  std::string text(reinterpret_cast<const char*>(entry), TextLength(entry, kRecentEntrySize));
  for (char& c : text) {
    // Only ASCII capitals are lowered here, unlike FoldCase.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  if (text.size() > static_cast<size_t>(kRecentMenuTextMax)) {
    // 4 + 3 + 57 = 64; a 100-character text keeps its first 4 and last 57 characters.
    constexpr size_t kTail = kRecentMenuTextMax - kRecentPrefixSize - 3;  // 57
    text = text.substr(0, kRecentPrefixSize) + "..." + text.substr(text.size() - kTail);
  }
  return text;
}

bool UpdateRecentFiles(SettingsFile& settings, Prompter& ui, int mode, std::string_view currentPath,
                       RecentFilesMenu& menu) {
  std::array<uint8_t, kRecentFilesSize> slice;
  if (!settings.ReadAt(ui, kRecentFilesOffset, slice)) return false;
  int last = static_cast<int>(kRecentFileCount) - 1;
  if (mode == kRecentAddCurrent) {
    last = MoveToTopOfRecentFiles(slice, currentPath);
    // Nothing changed, so neither the file nor the menu is touched.
    if (last < 0) return true;
    if (!settings.WriteAt(ui, kRecentFilesOffset, slice)) return false;
  }
  // Only entries 0..last can have changed; a move from entry 3 resets items 0..3, the refresh
  // modes all ten.
  for (int k = last; k >= 0; --k) {
    std::string text = RecentMenuText(slice, k);
    // A text shorter than 4 means a zero inside the prefix, and the item is disabled.
    menu.SetItem(k, text, text.size() >= kRecentPrefixSize);
  }
  menu.Redraw();
  return true;
}

}  // namespace zekodis
