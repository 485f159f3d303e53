// The main frame in-process: status help of menus and popups, the menu open, the close question.
#include <gtest/gtest.h>

#include "gui/gui_support.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/hover_popup.h"
#include "shell/win/keyboard_filter.h"
#include "shell/win/main_frame.h"
#include "shell/win/program_state.h"

namespace zekodis::gui {
namespace {

using win::StatusBarText;

// Turns the loaded message into a std::string so it can be compared with the status text.
std::string Message(int id) {
  return std::string(LoadMessage(id));
}

// Sends the WM_MENUSELECT a popup at the given menu-bar position produces; MF_POPUP makes the low
// word a position, not an id.
void SelectPopup(HWND frame, int position) {
  SendMessageA(frame, WM_MENUSELECT, MAKEWPARAM(position, MF_POPUP),
               reinterpret_cast<LPARAM>(GetMenu(frame)));
}

// Sends the WM_MENUSELECT of a command item, identified by its id within the given menu.
void SelectItem(HWND frame, HMENU menu, int id) {
  SendMessageA(frame, WM_MENUSELECT, MAKEWPARAM(id, 0), reinterpret_cast<LPARAM>(menu));
}

TEST(FrameGuiTest, MenuSelectionShowsTheStatusHelpOfItemsAndPopups) {
  TestFrame frame(40, 30, 800, 576);
  struct Case {
    int position;
    int message;
  };
  // Each top-level popup has its own status message, and the last one, at position 5, starts with
  // "Ayuda".
  for (const Case& c :
       {Case{0, 1000}, Case{1, 1100}, Case{2, 2502}, Case{3, 1011}, Case{4, 998}, Case{5, 1161}}) {
    SelectPopup(frame.hwnd(), c.position);
    EXPECT_EQ(StatusBarText(), Message(c.message)) << c.position;
  }
  EXPECT_EQ(StatusBarText().substr(0, 5), "Ayuda");
  HMENU file = GetSubMenu(GetMenu(frame.hwnd()), 0);
  SelectPopup(frame.hwnd(), 0);
  SendMessageA(frame.hwnd(), WM_MENUSELECT, MAKEWPARAM(5, MF_POPUP),
               reinterpret_cast<LPARAM>(file));
  EXPECT_EQ(StatusBarText(), Message(1021));  // "&Imprimir" under "&Archivo"
  SelectItem(frame.hwnd(), file, kCmdSaveAs);
  EXPECT_EQ(StatusBarText(), Message(kCmdSaveAs));
  // Selecting an item also sets the program's help context to that command.
  EXPECT_EQ(win::Program().helpContext, kCmdSaveAs);
  SelectItem(frame.hwnd(), file, kCmdModified);
  // For the Modified item, the help context becomes kCmdReopenLast rather than the item's own id.
  EXPECT_EQ(win::Program().helpContext, kCmdReopenLast);
  win::Document().fileName = "C:\\centros\\instituto";
  win::ShowFileNameInStatus();
  EXPECT_EQ(StatusBarText(), "Archivo: C:\\centros\\instituto");
  // Clears the shared document's name so later tests start without a file name.
  win::Document().fileName.clear();
}

TEST(FrameGuiTest, SaveIsGreyedWithoutAFileNameAndLaterCommandsStayGreyed) {
  TestFrame frame;
  win::UpdateFrameMenu();
  HMENU menu = GetMenu(frame.hwnd());
  // With no file name, Save and the file manager are greyed, while Save As and the subject and
  // teacher lists stay enabled.
  EXPECT_TRUE(GetMenuState(menu, kCmdSave, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_FALSE(GetMenuState(menu, kCmdSaveAs, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_TRUE(GetMenuState(menu, kCmdFileManager, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_FALSE(GetMenuState(menu, kCmdSubjects, MF_BYCOMMAND) & MF_GRAYED);
  EXPECT_FALSE(GetMenuState(menu, kCmdTeachers, MF_BYCOMMAND) & MF_GRAYED);
  win::Document().fileName = "C:\\centros\\instituto";
  win::UpdateFrameMenu();
  EXPECT_FALSE(GetMenuState(menu, kCmdSave, MF_BYCOMMAND) & MF_GRAYED);
  win::Document().fileName.clear();
}

// Globals, because the timer callback receives no context of its own.
std::string g_statusWhileOpen;
bool g_menuShot = false;

// Runs inside the menu loop: once the "Archivo" popup is shown with its first item
// highlighted, takes the status text and ends the menu.
void CALLBACK ShootOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  // "#32768" is the system class of menu popups. Until the popup is visible with its first item
  // highlighted, the callback returns and waits for the next tick.
  HWND popup = FindWindowA("#32768", nullptr);
  HMENU file = GetSubMenu(GetMenu(win::App().frame), 0);
  if (popup == nullptr || !IsWindowVisible(popup) ||
      (GetMenuState(file, 0, MF_BYPOSITION) & MF_HILITE) == 0) {
    return;
  }
  // The timer is killed before EndMenu so it cannot fire again.
  KillTimer(nullptr, timer);
  g_statusWhileOpen = StatusBarText();
  SaveScreenshot("frame-menu-archivo-open");
  g_menuShot = true;
  EndMenu();
}

TEST(FrameGuiTest, MenuOpenWithTheStatusHelpOfItsFirstItem) {
  TestFrame frame(40, 30, 800, 576);
  win::UpdateFrameMenu();
  win::ShowFileNameInStatus();
  // A thread timer with no window keeps firing inside the menu's modal loop every 30 ms.
  UINT_PTR timer = SetTimer(nullptr, 0, 30, ShootOpenMenu);
  // SC_KEYMENU with 'a' opens the menu by its keyboard mnemonic, as the keyboard would.
  PostMessageA(frame.hwnd(), WM_SYSCOMMAND, SC_KEYMENU, 'a');
  EXPECT_TRUE(WaitUntil([] { return g_menuShot; }, 5000));
  KillTimer(nullptr, timer);
  // While the menu is open, the status bar shows the help of its first item, Nuevo.
  EXPECT_EQ(g_statusWhileOpen, Message(kCmdNew));
}

TEST(FrameGuiTest, HoverPopupSitsAboveThePointCentredOnIt) {
  TestFrame frame(40, 30, 800, 576);
  HWND popup = win::CreateHoverPopup(GetModuleHandleA(nullptr), frame.hwnd());
  win::Document().fileName = "C:\\centros\\instituto";
  POINT at{300, 200};
  win::ShowHoverText(frame.hwnd(), at, 1000, win::Document().fileName, true);
  EXPECT_TRUE(IsWindowVisible(popup));
  RECT r = WindowRect(popup);
  POINT screen = at;
  ClientToScreen(frame.hwnd(), &screen);
  // The popup's bottom must not be below the point, and its centre must lie within 1 pixel of the
  // point's x.
  EXPECT_LT(r.bottom, screen.y + 1);
  EXPECT_NEAR((r.left + r.right) / 2, screen.x, 1);
  SaveScreenshot("frame-hover-popup");
  win::HideHoverText();
  EXPECT_FALSE(IsWindowVisible(popup));
  // Destroys the popup and clears the stored handle so later code does not reach a destroyed
  // window.
  DestroyWindow(popup);
  win::App().hoverPopup = nullptr;
  win::Document().fileName.clear();
}

TEST(FrameGuiTest, HoverPopupGoesBelowWhenThereIsNoRoomAboveAndStaysInsideTheWindow) {
  SIZE size{100, 40};
  // At y 30 there is no room above for a popup 40 high, so it goes below, with its top at 30 +
  // 2×16 = 62, and its left edge is held at the bound 0.
  RECT below = win::PlaceHoverPopup({20, 30}, size, 0, 500, 10, 16);
  EXPECT_EQ(below.top, 30 + 2 * 16);
  EXPECT_EQ(below.left, 0);
  // Near the right bound the popup is shifted left so its right edge is 500. With room above, its
  // bottom sits at the point's y, 300.
  RECT right = win::PlaceHoverPopup({490, 300}, size, 0, 500, 10, 16);
  EXPECT_EQ(right.right, 500);
  EXPECT_EQ(right.bottom, 300);
}

TEST(FrameGuiTest, KeyboardFilterTurnsDialogKeysIntoCommands) {
  struct Case {
    WPARAM key;
    bool control, shift;
    int command;
    bool swallowed;
  };
  // Control+Shift arrows and End become commands that are swallowed. F2, F4, F9 and F11 become
  // commands that still pass through. Control+Left without Shift, F3 and F10 give no command.
  for (const Case& c :
       {Case{VK_LEFT, true, true, 31037, true}, Case{VK_DOWN, true, true, 31040, true},
        Case{VK_END, true, true, 31000, true}, Case{VK_F2, false, false, 31113, false},
        Case{VK_F4, false, false, 31115, false}, Case{VK_F9, false, false, 31120, false},
        Case{VK_F11, false, false, 31122, false}, Case{VK_LEFT, true, false, 0, false},
        Case{VK_F3, false, false, 0, false}, Case{VK_F10, false, false, 0, false}}) {
    win::FilteredKey k = win::DialogKeyCommand(c.key, c.control, c.shift);
    EXPECT_EQ(k.command, c.command) << c.key;
    EXPECT_EQ(k.swallow, c.swallowed) << c.key;
  }
}

TEST(FrameGuiTest, CloseWithChangesAsksToSaveAndCancelKeepsTheProgram) {
  TestFrame frame;
  win::Document().modified.MarkData();
  // The question is the document's save-prompt text followed by "¿Grabar?" on its own line.
  std::string expected = win::Document().modified.SavePromptText() + "\n" + Cp1252("¿Grabar?");
  OnNextBox([&](HWND box) {
    EXPECT_EQ(BoxText(box), expected);
    SaveScreenshot("frame-close-save-question");
    // Cancel must leave the frame open.
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
  });
  SendMessageA(frame.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(IsWindow(frame.hwnd()));
  // No closes the frame without saving.
  OnNextBox([&](HWND box) { PostMessageA(box, WM_COMMAND, IDNO, 0); });
  SendMessageA(frame.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(frame.hwnd()));
  // Restores the shared document and program flags so later tests start unmodified and not ending.
  win::Document().modified.SetLoadedOrSaved();
  win::Program().ending = false;
}

}  // namespace
}  // namespace zekodis::gui
