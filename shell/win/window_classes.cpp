/*
 * Registers the program's window classes from one table, each entry giving its procedure, style,
 * cursor, background colour and optional menu. Registration stops at the first class that fails. A
 * class registered earlier in the same run counts as success.
 */
#include "shell/win/window_classes.h"

#include "datawin/win/data_window.h"
#include "datawin/win/element_list_control.h"
#include "distribution/win/distribution_view.h"
#include "distribution/win/drag_image.h"
#include "distribution/win/splitter_bar.h"
#include "shell/win/editor_host.h"
#include "shell/win/hover_popup.h"
#include "shell/win/main_frame.h"

namespace zekodis::win {
namespace {

// The windows of these classes come with their own procedures; until then they behave as
// plain windows.
LRESULT CALLBACK PlainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// Background holds a system colour index, which Register turns into a class brush value by adding
// 1.
struct ClassEntry {
  const char* name;
  WNDPROC procedure;
  UINT style;
  LPCSTR cursor;
  int background;  // system colour index
  const char* menu;
};

constexpr UINT kSized = CS_HREDRAW | CS_VREDRAW;

// Some classes use their own name as their menu resource name. The list and distribution classes
// also receive double-clicks, and each splitter shows the resize cursor for its direction.
const ClassEntry kClasses[] = {
    {kFrameClass, FrameWindowProc, kSized, IDC_ARROW, COLOR_WINDOW, kFrameClass},
    {kEditorClass, EditorWindowProc, kSized, IDC_ARROW, COLOR_WINDOW, kEditorClass},
    {kFileManagerClass, PlainWindowProc, kSized, IDC_ARROW, COLOR_WINDOW, kFileManagerClass},
    {kDataWindowClass, DataWindow::Proc, kSized, IDC_ARROW, COLOR_WINDOW, nullptr},
    {kDataListClass, ElementListControl::Proc, kSized | CS_DBLCLKS, IDC_ARROW, COLOR_WINDOW,
     nullptr},
    {kDistributionClass, DistributionView::Proc, kSized | CS_DBLCLKS, IDC_ARROW, COLOR_WINDOW,
     kDistributionClass},
    {kDataCellClass, FloatingCellProc, kSized, IDC_ARROW, COLOR_HIGHLIGHT, nullptr},
    {kDistributionCellClass, DragImage::Proc, kSized, IDC_ARROW, COLOR_WINDOW, nullptr},
    {kLabelCellClass, DragImage::Proc, kSized, IDC_ARROW, COLOR_WINDOW, nullptr},
    {kHoverPopupClass, HoverPopupProc, kSized, IDC_ARROW, COLOR_INFOBK, nullptr},
    {kSplitterNorthSouthClass, SplitterBar::Proc, kSized, IDC_SIZENS, COLOR_3DLIGHT, nullptr},
    {kSplitterWestEastClass, SplitterBar::Proc, kSized, IDC_SIZEWE, COLOR_WINDOW, nullptr},
};

bool Register(HINSTANCE instance, const ClassEntry& entry) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = entry.style;
  wc.lpfnWndProc = entry.procedure;
  wc.hInstance = instance;
  // Every class gets icon resource 1.
  wc.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(1));
  wc.hCursor = LoadCursorA(nullptr, entry.cursor);
  // For example, COLOR_WINDOW is stored as COLOR_WINDOW + 1, the form Windows expects for a system
  // colour background.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(entry.background + 1));
  // A class menu that the resources do not carry would make every window of the class fail.
  if (entry.menu != nullptr &&
      FindResourceA(instance, entry.menu, MAKEINTRESOURCEA(4)) != nullptr) {
    wc.lpszMenuName = entry.menu;
  }
  wc.lpszClassName = entry.name;
  // An already registered class is accepted, so registering twice does not fail start-up.
  return RegisterClassExA(&wc) != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

}  // namespace

bool RegisterWindowClasses(HINSTANCE instance) {
  // Classes registered before a failure stay registered.
  for (const ClassEntry& entry : kClasses) {
    if (!Register(instance, entry)) return false;
  }
  return true;
}

}  // namespace zekodis::win
