// The frame's menu: enabled and checked states, the recent files, and the status help of the
// item under the mouse.
#include <windows.h>

#include "shell/frame_commands.h"
#include "shell/settings_recent.h"
#include "shell/win/app_windows.h"
#include "shell/win/main_frame.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// The counts and flags that the table's rules look at are read once before the loop, so every item
// is judged on the same state.
FrameMenuSnapshot TakeMenuSnapshot() {
  const TimetableDocument& doc = Document();
  const SettingsFile& settings = Settings();
  FrameMenuSnapshot s;
  s.hasFileName = !doc.fileName.empty();
  s.subjects = doc.Count(kSubjects);
  s.teachers = doc.Count(kTeachers);
  s.distributionEntries = doc.DistributionEntryCount();
  s.changeCursor = settings.ChangeCursorInTooltips();
  s.reopenLast = settings.Flag(opt::kReopenLastFile);
  return s;
}

// Rewrites a recent-file item in place by its command id, kCmdRecentFirst + k, greyed when
// disabled; UpdateRecentFiles supplies the texts and calls Redraw.
class FrameRecentMenu : public RecentFilesMenu {
 public:
  explicit FrameRecentMenu(HWND window) : window_(window) {}
  void SetItem(int k, std::string_view text, bool enabled) override {
    HMENU menu = GetMenu(window_);
    std::string item(text);
    ModifyMenuA(menu, kCmdRecentFirst + k, MF_BYCOMMAND | MF_STRING | (enabled ? 0 : MF_GRAYED),
                kCmdRecentFirst + k, item.c_str());
  }
  void Redraw() override { DrawMenuBar(window_); }

 private:
  HWND window_;
};

// The first item with an id under a popup, and how many levels down it was found.
int FirstIdUnder(HMENU popup, int& levels) {
  // The popup itself counts as level 1, and each step into a first-item submenu adds 1; for
  // example, a popup whose first item opens a submenu starting with id 200 gives 200 with levels
  // 2.
  levels = 1;
  while (popup != nullptr && GetMenuItemCount(popup) > 0) {
    UINT id = GetMenuItemID(popup, 0);
    // GetMenuItemID gives -1 for an item that opens a submenu, so the walk goes down into it.
    if (id != static_cast<UINT>(-1)) return static_cast<int>(id);
    popup = GetSubMenu(popup, 0);
    ++levels;
  }
  // 0 for an empty popup, which OnFrameMenuSelect takes as no help to show.
  return 0;
}

}  // namespace

void UpdateFrameMenu() {
  HWND frame = App().frame;
  HMENU menu = frame != nullptr ? GetMenu(frame) : nullptr;
  if (menu == nullptr) return;
  FrameMenuSnapshot snapshot = TakeMenuSnapshot();
  // Only ids in the command table are touched; recent-file items keep the state FrameRecentMenu
  // gave them.
  for (const FrameCommandTable::Row& row : FrameCommands().Rows()) {
    MenuItemState state = FrameMenuItemState(row.id, snapshot);
    EnableMenuItem(menu, row.id, MF_BYCOMMAND | (state.enabled ? MF_ENABLED : MF_GRAYED));
    CheckMenuItem(menu, row.id, MF_BYCOMMAND | (state.checked ? MF_CHECKED : MF_UNCHECKED));
  }
  DrawMenuBar(frame);
}

void UpdateFrameRecentFiles(int mode) {
  // Skipped before the frame exists or while the settings file is closed, because the recent list
  // is read from the settings.
  if (App().frame == nullptr || !Settings().IsOpen()) return;
  FrameRecentMenu menu(App().frame);
  UpdateRecentFiles(Settings(), Ui(), mode, Document().fileName, menu);
}

void OnFrameMenuSelect(HMENU menu, UINT item, UINT flags) {
  if (flags == 0xFFFF && menu == nullptr) return;  // the menu closed
  // The system menu has no status help of its own, so the file name is shown again.
  if (flags & MF_SYSMENU) {
    ShowFileNameInStatus();
    return;
  }
  if (flags & MF_POPUP) {
    int levels = 0;
    // For a popup, item is a position rather than an id; the help text comes from the first id
    // under it and its depth.
    int firstId = FirstIdUnder(GetSubMenu(menu, static_cast<int>(item)), levels);
    if (firstId > 0) ShowStatusHelp(PopupStatusId(firstId, levels));
    return;
  }
  // Separators, whose id is 0, show nothing.
  if (static_cast<int>(item) >= 1) ShowStatusHelp(static_cast<int>(item));
}

}  // namespace zekodis::win
