/*
 * Helpers for GUI tests that launch zekodis.exe as a child process with a test folder as its
 * program folder, find its windows by process id and class name, read their text across processes,
 * post commands to them and wait for its exit. ProgramRun keeps the PROCESS_INFORMATION that Start
 * fills in. Its wait methods and destructor use those handles and that process id, so they only
 * mean something after a successful Start. Separate helpers write the default settings file and
 * open it in this process for windows tested in-process.
 */
#include "gui/program_run.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <vector>

#include "shell/codepage.h"
#include "shell/default_settings.h"
#include "shell/platform.h"
#include "shell/win/program_state.h"
#include "shell/win/shared_gdi.h"
#include "shell/win/win_prompter.h"

namespace zekodis::gui {
namespace {

// Shared with FindProcessWindow through the LPARAM; found is set only on a match.
struct Search {
  DWORD processId;
  const char* className;
  bool mustBeEnabled;
  HWND found = nullptr;
};

BOOL CALLBACK FindProcessWindow(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<Search*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  if (search->mustBeEnabled && !IsWindowEnabled(window)) return TRUE;
  char className[64] = {};
  GetClassNameA(window, className, sizeof className);
  if (lstrcmpiA(className, search->className) != 0) return TRUE;
  search->found = window;
  // Returning FALSE stops EnumWindows at the first matching window.
  return FALSE;
}

HWND WaitForWindow(DWORD processId, const char* className, bool enabled, int milliseconds) {
  Search search{processId, className, enabled};
  WaitUntil(
      [&] {
        // Reset on each poll so the result reflects only the current enumeration.
        search.found = nullptr;
        EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
      },
      milliseconds);
  return search.found;
}

BOOL CALLBACK LongestStatic(HWND child, LPARAM best) {
  char className[32] = {};
  GetClassNameA(child, className, sizeof className);
  if (lstrcmpiA(className, "Static") == 0) {
    std::string text = RemoteText(child);
    auto* longest = reinterpret_cast<std::string*>(best);
    // Only a strictly longer text replaces the kept one, so among equal lengths the first static
    // enumerated wins.
    if (text.size() > longest->size()) *longest = text;
  }
  return TRUE;
}

}  // namespace

std::string Narrow(const std::filesystem::path& path) {
  std::u8string utf8 = path.u8string();
  // The path's UTF-8 form is converted to the program's code page.
  return Cp1252(std::string_view(reinterpret_cast<const char*>(utf8.data()), utf8.size()));
}

std::string ProgramPath() {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string path(self);
  // Cuts the file name, then the executable's own folder, keeping the trailing backslash:
  // C:\b\tests\t.exe becomes C:\b\tests, then C:\b\, giving C:\b\zekodis.exe.
  path.erase(path.find_last_of('\\'));
  path.erase(path.find_last_of('\\') + 1);
  return path + "zekodis.exe";
}

void WriteSettingsFile(const std::filesystem::path& folder, long size) {
  std::vector<uint8_t> bytes = DefaultSettingsContents();
  // A negative size keeps the full default contents; otherwise resize truncates or pads with zero
  // bytes.
  if (size >= 0) bytes.resize(static_cast<size_t>(size));
  std::ofstream out(folder / "mensajer.inw", std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void OpenTestSettings(const std::filesystem::path& folder) {
  WriteSettingsFile(folder);
  ASSERT_EQ(win::Settings().Open(Win32Platform(), win::Ui(), Narrow(folder / "mensajer.inw")),
            SettingsOpenStatus::kOpened);
  // A null list font means the shared brushes and fonts were not made yet in this process.
  if (win::Program().gdi.listFont == nullptr) {
    win::CreateSystemBrushes();
    win::CreateSharedFonts();
  }
}

ProgramRun::ProgramRun(std::filesystem::path folder) : folder_(std::move(folder)) {}

ProgramRun::~ProgramRun() {
  // Nothing to end or close when no process was started.
  if (info_.hProcess == nullptr) return;
  if (Running()) {
    TerminateProcess(info_.hProcess, 99);
    // Waits up to 5 seconds for the terminated process before its handles are closed.
    WaitForSingleObject(info_.hProcess, 5000);
  }
  CloseHandle(info_.hProcess);
  CloseHandle(info_.hThread);
}

bool ProgramRun::Start(const std::string& arguments) {
  std::string program = ProgramPath();
  std::string commandLine = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
  // The child inherits this process's environment because none is passed. The variable is cleared
  // afterwards so it does not stay set in the test process.
  SetEnvironmentVariableA("ZEKODIS_PROGRAM_FOLDER", Narrow(folder_).c_str());
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  BOOL started = CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                nullptr, Narrow(folder_).c_str(), &startup, &info_);
  SetEnvironmentVariableA("ZEKODIS_PROGRAM_FOLDER", nullptr);
  return started != 0;
}

HWND ProgramRun::WaitForFrame(int milliseconds) {
  return WaitForWindow(info_.dwProcessId, "DiroVerTod", false, milliseconds);
}

HWND ProgramRun::WaitForBox(int milliseconds) {
  return WaitForWindow(info_.dwProcessId, "#32770", true, milliseconds);
}

HWND ProgramRun::WaitForNextBox(HWND answered, int milliseconds) {
  DWORD start = GetTickCount();
  if (!WaitUntil([&] { return !IsWindow(answered); }, milliseconds)) return nullptr;
  // Time left from the shared budget: 15000 with 4000 already spent leaves 11000, and an overrun
  // is clamped to 0.
  int left = milliseconds - static_cast<int>(GetTickCount() - start);
  return WaitForBox(std::max(left, 0));
}

int ProgramRun::WaitForExit(int milliseconds) {
  // The exit code is read only once the process has ended; a timeout or failed wait gives -1.
  if (WaitForSingleObject(info_.hProcess, static_cast<DWORD>(milliseconds)) != WAIT_OBJECT_0) {
    return -1;
  }
  DWORD code = 0;
  GetExitCodeProcess(info_.hProcess, &code);
  return static_cast<int>(code);
}

bool ProgramRun::Running() const {
  return info_.hProcess != nullptr && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

std::string RemoteText(HWND window) {
  char buffer[1024] = {};
  DWORD_PTR copied = 0;
  // SMTO_ABORTIFHUNG with a 2-second timeout keeps a hung program from blocking the test. copied
  // is the number of characters returned, so a failed call yields an empty string.
  SendMessageTimeoutA(window, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer),
                      SMTO_ABORTIFHUNG, 2000, &copied);
  return std::string(buffer, static_cast<size_t>(copied));
}

std::string RemoteBoxText(HWND box) {
  std::string longest;
  EnumChildWindows(box, LongestStatic, reinterpret_cast<LPARAM>(&longest));
  return longest;
}

std::string StatusBarText(HWND frame) {
  HWND bar = FindWindowExA(frame, nullptr, STATUSCLASSNAMEA, nullptr);
  return bar != nullptr ? RemoteText(bar) : std::string();
}

void Press(HWND box, int button) {
  // The button id goes in the low word with notification code 0. Posting returns at once instead
  // of waiting for the box to handle it.
  PostMessageA(box, WM_COMMAND, static_cast<WPARAM>(button), 0);
}
void Command(HWND frame, int id) {
  PostMessageA(frame, WM_COMMAND, static_cast<WPARAM>(id), 0);
}

}  // namespace zekodis::gui
