// The status bar of the main frame: menu help and the current file name.
#include <windows.h>
#include <commctrl.h>

#include "shell/frame_commands.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/main_frame.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

constexpr char kEllipsis[] = "...";

int StatusTextWidth() {
  RECT r{};
  if (App().statusBar != nullptr) GetClientRect(App().statusBar, &r);
  // The width is 8 pixels less than the bar's client width; with no bar it is -8, but
  // FitToStatusWidth returns before measuring in that case.
  return r.right - r.left - 8;
}

int TextWidth(HDC dc, const std::string& text) {
  SIZE size{};
  GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size.cx;
}

constexpr int kRecentStatusIds = 20;

std::string StatusTextOf(int id) {
  // Ids from kCmdRecentFirst to kCmdRecentFirst + 19 show a recent file's path with no lead; such
  // an id that is not a recent-file command, or a closed settings file, gives empty text.
  if (id >= kCmdRecentFirst && id < kCmdRecentFirst + kRecentStatusIds) {
    std::string path;
    if (IsRecentFileCommand(id) && Settings().IsOpen()) {
      path = Settings().RecentFilePath(Ui(), id - kCmdRecentFirst);
    }
    return FitToStatusWidth("", path);
  }
  std::string text(LoadMessage(id));
  // Only the file-name message gets the document's file name appended, fitted to the bar.
  if (id == kFileNameStatusId) return FitToStatusWidth(text, Document().fileName);
  return text;
}

}  // namespace

std::string FitToStatusWidth(const std::string& lead, const std::string& path) {
  HWND bar = App().statusBar;
  std::string fitted = lead + path;
  if (bar == nullptr || path.empty()) return fitted;
  HDC dc = GetDC(bar);
  // The bar's own font is selected so that the measured widths match what the bar draws.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(bar, WM_GETFONT, 0, 0)));
  int width = StatusTextWidth();
  if (TextWidth(dc, fitted) > width) {
    // Keep the drive and the file's own name; drop folders from the front of the rest.
    size_t afterDrive = path.find('\\') != std::string::npos ? path.find('\\') + 1 : 0;
    std::string tail = path.substr(afterDrive);
    // Each pass drops one more character after the ellipsis, so parts of folder names go too, and
    // the file name itself goes once nothing else is left; for example, "C:\a\b\x.tod" first
    // becomes "C:\...\b\x.tod".
    do {
      tail.erase(0, 1);
      fitted = lead + path.substr(0, afterDrive) + kEllipsis + tail;
    } while (!tail.empty() && TextWidth(dc, fitted) > width);
  }
  SelectObject(dc, old);
  ReleaseDC(bar, dc);
  return fitted;
}

void ShowStatusHelp(int id) {
  ProgramState& program = Program();
  // A repeat of the shown id does nothing. The check runs before masking, so the 0x8000 bit added
  // by ShowFileNameInStatus never matches the stored, masked id, and the file name is always
  // redrawn.
  if (id == program.shownStatusId) return;
  id &= 0xFFF;
  program.shownStatusId = id;
  std::string text = StatusTextOf(id);
  if (App().statusBar != nullptr)
    SendMessageA(App().statusBar, SB_SETTEXTA, 0, reinterpret_cast<LPARAM>(text.c_str()));
  int context = StatusHelpContext(id);
  // A negative context leaves the help context as it was.
  if (context >= 0) program.helpContext = context;
}

void ShowFileNameInStatus() {
  ShowStatusHelp(kFileNameStatusId | 0x8000);
}

std::string StatusBarText() {
  HWND bar = App().statusBar;
  if (bar == nullptr) return {};
  int length = LOWORD(SendMessageA(bar, SB_GETTEXTLENGTHA, 0, 0));
  // One extra character holds the terminating null that SB_GETTEXTA writes; it is cut off after
  // the call.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessageA(bar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

}  // namespace zekodis::win
