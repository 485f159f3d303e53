// Entry point of zekodis.exe.
#include <windows.h>

#include "shell/win/startup.h"

// Hands the instance, command line and show command to RunProgram; its result becomes the exit
// code.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
  return zekodis::win::RunProgram(instance, commandLine, showCommand);
}
