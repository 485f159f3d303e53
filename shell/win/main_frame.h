#pragma once
// The main frame, class DiroVerTod: its window procedure, status bar, menu state and the
// services other windows call (status help, AskSave, CloseWorkWindow).
#include <windows.h>

#include <string>

#include "shell/frame_commands.h"

namespace zekodis::win {

inline constexpr char kFrameClass[] = "DiroVerTod";

LRESULT CALLBACK FrameWindowProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);

// Registers the program's window classes (the frame's among them).
bool RegisterFrameClass(HINSTANCE instance);
// Creates the frame (title message 499) with its status bar and records it as the program's frame.
HWND CreateMainFrame(HINSTANCE instance, int x, int y, int width, int height);

// --- Status bar (frame_status.cpp) ---
// Shows the status text of a command or message id; add 0x8000 to refresh the same id.
void ShowStatusHelp(int id);
void ShowFileNameInStatus();
std::string StatusBarText();
// lead and path, the path shortened with "..." so that the whole fits the status bar.
std::string FitToStatusWidth(const std::string& lead, const std::string& path);

// --- Menu (frame_menu.cpp) ---
void UpdateFrameMenu();
// Refills the recent-file items of the frame's menu (mode 1) or, after a file was opened or
// saved, puts it at the top first (mode 0).
void UpdateFrameRecentFiles(int mode);
// Status help for a WM_MENUSELECT.
void OnFrameMenuSelect(HMENU menu, UINT item, UINT flags);

// --- Document and work window ---
// Yes, No, Cancel, or 0 when there was nothing to save; Yes saves with the save-as flow.
int AskSave(HWND owner);
// Asks the open work window to close; true when one is still open.
bool CloseWorkWindow();
// Before the document is saved or left: the open work window stores what its edits still hold.
void CommitWorkWindowEdits();

// --- Commands (frame_command_handlers.cpp) ---
using FrameCommandHandler = void (*)(HWND frame);
using FrameCommandTable = CommandTable<FrameMenuSnapshot, FrameCommandHandler>;
// Every command of the frame but the recent files, whose items the settings fill.
const FrameCommandTable& FrameCommands();
MenuItemState FrameMenuItemState(int id, const FrameMenuSnapshot& snapshot);
void OnFrameCommand(HWND frame, int id);

}  // namespace zekodis::win
