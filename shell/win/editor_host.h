#pragma once
// The text editor window (class DiroVerProgEdi) as the frame and start-up need it: created
// hidden at start at its stored place, shown by "Editor", hidden again when closed, holding the
// document's notes text in a multi-line edit control.
#include <windows.h>

#include <string>

namespace zekodis::win {

LRESULT CALLBACK EditorWindowProc(HWND editor, UINT message, WPARAM wParam, LPARAM lParam);

HWND CreateEditorWindow(HINSTANCE instance, HWND frame);
void ShowEditorWindow();
// Moves the editor to place 20 of the placement table, relative to the frame's client area.
void MoveEditorToStoredPlace();

bool EditorHasText();
std::string EditorText();
void SetEditorText(const std::string& text);
void SetEditorFont(HFONT font);

}  // namespace zekodis::win
