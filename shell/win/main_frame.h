#pragma once
// The main frame, class DiroVerTod.
#include <windows.h>

namespace zekodis::win {

inline constexpr char kFrameClass[] = "DiroVerTod";

bool RegisterFrameClass(HINSTANCE instance);
// Creates the frame (title message 499) and records it as the program's frame.
HWND CreateMainFrame(HINSTANCE instance, int x, int y, int width, int height);

}  // namespace zekodis::win
