#pragma once
// The program's run: start-up, the message loop with its accelerator routing, and shutdown.
#include <windows.h>

#include <string>

namespace zekodis::win {

// The exit code of the quit message; 0 when start-up fails.
int RunProgram(HINSTANCE instance, const char* commandLine, int showCommand);

// The program's folder with a trailing backslash: the executable's, or the folder named by the
// environment variable ZEKODIS_PROGRAM_FOLDER (tests run the program on their own settings).
std::string ProgramFolder();

}  // namespace zekodis::win
