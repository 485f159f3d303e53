#pragma once
// Runs the real zekodis.exe from a GUI test: its program folder is a temporary folder of the
// test (ZEKODIS_PROGRAM_FOLDER), and the test finds its windows, answers its boxes by posting
// button commands and waits for its exit code.
#include <windows.h>

#include <filesystem>
#include <string>

#include "gui/gui_support.h"

namespace zekodis::gui {

class ProgramRun {
 public:
  explicit ProgramRun(std::filesystem::path folder);
  ~ProgramRun();  // ends the program if it still runs
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  // Starts zekodis.exe (beside the test executable's folder) with the given arguments.
  bool Start(const std::string& arguments = "");
  DWORD processId() const { return info_.dwProcessId; }

  // The visible main frame of the program; nullptr when it did not appear in time.
  HWND WaitForFrame(int milliseconds = 15000);
  // The program's visible, enabled box or dialog.
  HWND WaitForBox(int milliseconds = 15000);
  // The box or dialog that follows answered, once answered has closed.
  HWND WaitForNextBox(HWND answered, int milliseconds = 15000);
  // The exit code; -1 when the program did not end in time.
  int WaitForExit(int milliseconds = 15000);
  bool Running() const;

 private:
  std::filesystem::path folder_;
  PROCESS_INFORMATION info_{};
};

// The path of the program under test: zekodis.exe in the folder above the tests' executable.
std::string ProgramPath();

// A settings file as the installation writes it, in folder; size overrides its length.
void WriteSettingsFile(const std::filesystem::path& folder, long size = -1);
// For windows tested in this process: the program's settings opened from a new settings file in
// folder, and the shared brushes and fonts made (once for the run).
void OpenTestSettings(const std::filesystem::path& folder);

// The text of another process's window (WM_GETTEXT goes across processes).
std::string RemoteText(HWND window);
// The longest static text of a box of another process.
std::string RemoteBoxText(HWND box);
// The text of part 0 of the frame's status bar.
std::string StatusBarText(HWND frame);

// Posts a button press to a box: IDYES, IDNO, IDOK, IDCANCEL.
void Press(HWND box, int button);
// Posts a frame command.
void Command(HWND frame, int id);

// The path in the program's code page (Windows-1252), as the program gets it.
std::string Narrow(const std::filesystem::path& path);

}  // namespace zekodis::gui
