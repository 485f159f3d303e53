/*
 * Tests the recent files list, a slice of ten entries of kRecentEntrySize bytes, each a four-byte
 * menu prefix followed by a path. Moving a name to the top shifts only the entries above its old
 * place and returns the deepest index it changed, or -1 when nothing changes. UpdateRecentFiles
 * stores the slice through the settings file and sets menu items from that deepest change up to
 * entry 0, then redraws.
 */
#include "shell/settings_recent.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "shell/default_settings.h"
#include "shell/scripted_prompter.h"
#include "shell/settings_file.h"
#include "support/temp_dir.h"

namespace zekodis {
namespace {

using Slice = std::array<uint8_t, kRecentFilesSize>;

// Prefixes "&0) ".."&9) ", entry k holding path "C:\DOCS\Fk" (or nothing past count).
Slice ListOf(int count) {
  // Entry k gets the prefix "&k) " by overwriting the second byte of the template; entries at or
  // past count keep an empty path.
  Slice s{};
  for (int k = 0; k < 10; ++k) {
    uint8_t* e = s.data() + kRecentEntrySize * k;
    std::memcpy(e, "&0) ", 4);
    e[1] = static_cast<uint8_t>('0' + k);
    if (k < count) {
      std::string path = "C:\\DOCS\\F" + std::to_string(k);
      std::memcpy(e + 4, path.data(), path.size());
    }
  }
  return s;
}

std::vector<std::string> Paths(const Slice& s) {
  std::vector<std::string> paths;
  // Reads all ten paths, empty ones included, so whole lists can be compared.
  for (int k = 0; k < 10; ++k) paths.push_back(RecentEntryPath(s, k));
  return paths;
}

TEST(RecentFilesTest, ReopeningEntryThreeMovesOnlyTheEntriesAbove) {
  Slice s = ListOf(10);
  Slice before = s;
  // The existing entry 3 is matched regardless of case and the given spelling is stored at the
  // top; 3 is the deepest entry changed.
  EXPECT_EQ(MoveToTopOfRecentFiles(s, "c:\\docs\\f3"), 3);  // matched without regard to case
  std::vector<std::string> want = Paths(before);
  want = {"c:\\docs\\f3", want[0], want[1], want[2], want[4],
          want[5],        want[6], want[7], want[8], want[9]};
  EXPECT_EQ(Paths(s), want);
  // Entries 4 to 9, six in all, keep every byte.
  EXPECT_EQ(std::memcmp(s.data() + 4 * kRecentEntrySize, before.data() + 4 * kRecentEntrySize,
                        6 * kRecentEntrySize),
            0);
  // Only paths move; each prefix stays with its slot.
  for (int k = 0; k < 10; ++k) EXPECT_EQ(s[kRecentEntrySize * k + 1], '0' + k);  // prefixes stay
}

TEST(RecentFilesTest, NewNameDropsEntryNineAndTopEntryChangesNothing) {
  Slice s = ListOf(10);
  std::vector<std::string> old = Paths(s);
  // A name not in the list pushes everything down, drops entry 9 and reports 9.
  EXPECT_EQ(MoveToTopOfRecentFiles(s, "D:\\NUEVO"), 9);
  std::vector<std::string> want = {"D:\\NUEVO"};
  want.insert(want.end(), old.begin(), old.begin() + 9);
  EXPECT_EQ(Paths(s), want);

  Slice same = s;
  // Nothing changes when the name is already at the top, is empty, or is too long for an entry;
  // each case returns -1.
  EXPECT_EQ(MoveToTopOfRecentFiles(s, "d:\\nuevo"), -1);
  EXPECT_EQ(MoveToTopOfRecentFiles(s, ""), -1);
  EXPECT_EQ(MoveToTopOfRecentFiles(s, std::string(261, 'x')), -1);  // no room for it
  EXPECT_EQ(s, same);

  Slice shortList = ListOf(2);
  // With only two paths the result is still 9, as all ten slots shift; the first empty slot moves
  // down to 3.
  EXPECT_EQ(MoveToTopOfRecentFiles(shortList, "E:\\A"), 9);
  EXPECT_EQ(Paths(shortList)[2], "C:\\DOCS\\F1");
  EXPECT_EQ(Paths(shortList)[3], "");
}

TEST(RecentFilesTest, MenuTextsAreLowercasedAndLongPathsShortened) {
  Slice s = ListOf(0);
  // A 100-character path is shown as "..." plus its last 57 characters after the four-byte prefix:
  // 4 + 3 + 57 = 64.
  std::string longPath = "C:\\" + std::string(89, 'A') + "\\HORARIO";  // 100 characters
  ASSERT_EQ(longPath.size(), 100u);
  std::memcpy(s.data() + 4, longPath.data(), longPath.size());
  std::string text = RecentMenuText(s, 0);
  std::string tail = longPath.substr(100 - 57);
  for (char& c : tail) c = static_cast<char>(std::tolower(c));
  EXPECT_EQ(text, "&0) ..." + tail);
  EXPECT_EQ(text.size(), 64u);
  EXPECT_EQ(RecentEntryPath(s, 0), longPath);  // the stored path keeps its case
  // Case is ignored for these high bytes too, unlike in the menu text.
  EXPECT_TRUE(EqualsIgnoringCase("C:\\\xC1RBOL", "c:\\\xE1rbol"));
  EXPECT_FALSE(EqualsIgnoringCase("C:\\A", "C:\\B"));

  std::memcpy(s.data() + kRecentEntrySize + 4,
              "C:\\\xC1"
              "B\\X",
              7);
  EXPECT_EQ(RecentMenuText(s, 1),
            "&1) c:\\\xC1"
            "b\\x");  // only A-Z are lowercased
  // An entry with no path shows just its prefix.
  EXPECT_EQ(RecentMenuText(s, 2), "&2) ");
  // A zero inside the prefix ends the text there.
  s[kRecentEntrySize * 3 + 2] = 0;
  EXPECT_EQ(RecentMenuText(s, 3), "&3");
}

// Records each item change and each redraw so the order of a refresh can be checked.
struct RecordingMenu : RecentFilesMenu {
  void SetItem(int k, std::string_view text, bool enabled) override {
    items.push_back({k, std::string(text), enabled});
  }
  void Redraw() override { ++redraws; }
  struct Item {
    int k;
    std::string text;
    bool enabled;
  };
  std::vector<Item> items;
  int redraws = 0;
};

TEST(RecentFilesTest, UpdateWritesTheListAndRefreshesFromTheLastChange) {
  TempDir dir;
  std::vector<uint8_t> bytes = DefaultSettingsContents();
  std::string path = dir.Write(kSettingsFileName, std::string(bytes.begin(), bytes.end()));
  ScriptedPrompter ui;
  SettingsFile settings;
  ASSERT_EQ(settings.Open(PortablePlatform(), ui, path), SettingsOpenStatus::kOpened);

  RecordingMenu menu;
  // A new name changes all ten entries; items are set from the deepest change up, so entry 0 comes
  // last.
  ASSERT_TRUE(UpdateRecentFiles(settings, ui, kRecentAddCurrent, "C:\\Horarios\\IES", menu));
  ASSERT_EQ(menu.items.size(), 10u);  // a new name changes all ten entries
  EXPECT_EQ(menu.items.back().k, 0);
  EXPECT_EQ(menu.items.back().text, "&0) c:\\horarios\\ies");
  EXPECT_EQ(settings.RecentFilePath(ui, 0), "C:\\Horarios\\IES");
  ASSERT_TRUE(UpdateRecentFiles(settings, ui, kRecentAddCurrent, "C:\\B", menu));

  menu = {};
  // Matching entry 1 changes entries 1 and 0 only, set in that order, then one redraw.
  ASSERT_TRUE(UpdateRecentFiles(settings, ui, kRecentAddCurrent, "c:\\horarios\\ies", menu));
  ASSERT_EQ(menu.items.size(), 2u);
  EXPECT_EQ(menu.items[0].k, 1);
  EXPECT_EQ(menu.redraws, 1);

  menu = {};
  ASSERT_TRUE(UpdateRecentFiles(settings, ui, kRecentAddCurrent, "C:\\Horarios\\IES", menu));
  EXPECT_TRUE(menu.items.empty());  // already at the top: no change, no refresh
  // The refresh request sets all ten items again without changing the list.
  ASSERT_TRUE(UpdateRecentFiles(settings, ui, kRecentRefreshChild, "", menu));
  EXPECT_EQ(menu.items.size(), 10u);
  EXPECT_EQ(settings.RecentFilePath(ui, 1), "C:\\B");
  EXPECT_EQ(settings.RecentFilePath(ui, 2), "");
  EXPECT_TRUE(settings.Close(ui));
  EXPECT_TRUE(ui.Boxes().empty());
}

}  // namespace
}  // namespace zekodis
