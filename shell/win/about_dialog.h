#pragma once
#include <windows.h>

#include <string>

namespace zekodis::win {

// Dialog AcercaDe: the program's title, version 1.0, credits and the free physical memory.
void ShowAboutBox(HWND owner);

// "<kilobytes> " followed by message 842.
std::string FreeMemoryLine(unsigned long long freeBytes);

}  // namespace zekodis::win
