/*
 * Implements the text editor window: an overlapped window owned by the frame, whose only child is
 * a multi-line EDIT control with id 1 that is resized to fill it. App().editor and
 * App().editorActive are the shared state. Focus and showing set the flag, and closing hides the
 * window instead of destroying it and clears the flag. The text and font functions reach the
 * control through App().editor and do nothing before it exists.
 */
#include "shell/win/editor_host.h"

#include <memory>

#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/window_base.h"
#include "shell/win/window_classes.h"

namespace zekodis::win {
namespace {

constexpr int kEditControlId = 1;

// nullptr until CreateEditorWindow has stored the window.
HWND EditControl() {
  HWND editor = App().editor;
  return editor != nullptr ? GetDlgItem(editor, kEditControlId) : nullptr;
}

class EditorWindow : public WindowImpl<EditorWindow> {
 public:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void OnCreate();
  void OnSize(int width, int height);
  void OnSetFocus();
  void OnClose();
};

void EditorWindow::OnCreate() {
  HWND edit = CreateWindowExA(0, "EDIT", "",
                              WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_BORDER | ES_MULTILINE |
                                  ES_AUTOVSCROLL | ES_WANTRETURN,
                              0, 0, 0, 0, Window(), reinterpret_cast<HMENU>(kEditControlId),
                              GetModuleHandleA(nullptr), nullptr);
  // With no data font yet, the control keeps its default font until SetEditorFont is called.
  if (Program().gdi.dataFont != nullptr) {
    SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(Program().gdi.dataFont), FALSE);
  }
}

void EditorWindow::OnSize(int width, int height) {
  HWND editor = Window();
  MoveWindow(GetDlgItem(editor, kEditControlId), 0, 0, width, height, TRUE);
  // Resizing also tracks whether the editor can be the active view: a hidden or minimised editor
  // cannot.
  App().editorActive = IsWindowVisible(editor) && !IsIconic(editor);
}

void EditorWindow::OnSetFocus() {
  App().editorActive = true;
  SetFocus(GetDlgItem(Window(), kEditControlId));
}

// WM_CLOSE is handled without Default, so the window survives and ShowEditorWindow can show it
// again.
void EditorWindow::OnClose() {
  ShowWindow(Window(), SW_HIDE);
  App().editorActive = false;
}

LRESULT EditorWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      OnCreate();
      return 0;
    case WM_SIZE:
      OnSize(LOWORD(lParam), HIWORD(lParam));
      return 0;
    case WM_SETFOCUS:
      OnSetFocus();
      return 0;
    case WM_CLOSE:
      OnClose();
      return 0;
  }
  return Default(message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK EditorWindowProc(HWND editor, UINT message, WPARAM wParam, LPARAM lParam) {
  return EditorWindow::Proc(editor, message, wParam, lParam);
}

HWND CreateEditorWindow(HINSTANCE instance, HWND frame) {
  std::string title(LoadMessage(msg::kEditorTitle));
  WindowSpec spec{kEditorClass, WS_OVERLAPPEDWINDOW, frame, title.c_str()};
  spec.place = {0, 0, 400, 300};
  spec.instance = instance;
  HWND editor = EditorWindow::Create(std::make_unique<EditorWindow>(), spec);
  // Stored even when creation failed, so the other functions see nullptr.
  App().editor = editor;
  if (editor != nullptr) MoveEditorToStoredPlace();
  return editor;
}

void MoveEditorToStoredPlace() {
  HWND editor = App().editor;
  HWND frame = App().frame;
  if (editor == nullptr || frame == nullptr) return;
  WindowPlacement place = Settings().Placement(kPlaceTextEditor);
  RECT frameRect;
  GetWindowRect(frame, &frameRect);
  POINT clientOrigin{0, 0};
  ClientToScreen(frame, &clientOrigin);
  // Stored sizes of zero or less fall back to 400 by 300.
  int width = place.width > 0 ? place.width : 400;
  int height = place.height > 0 ? place.height : 300;
  // Left is measured from the frame's outer edge but top from its client origin. With a stored
  // left of 10, a top of 20 and the frame's client top at screen y 150, the editor goes to the
  // frame's left + 10 and to y 170.
  SetWindowPos(editor, nullptr, frameRect.left + place.left, clientOrigin.y + place.top, width,
               height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ShowEditorWindow() {
  HWND editor = App().editor;
  if (editor == nullptr) return;
  // Re-enabled first, since a modal level may have disabled it.
  EnableWindow(editor, TRUE);
  bool maximised = Settings().Placement(kPlaceTextEditor).IsMaximised();
  ShowWindow(editor, maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(editor);
  SetFocus(editor);
  App().editorActive = true;
}

bool EditorHasText() {
  HWND edit = EditControl();
  return edit != nullptr && GetWindowTextLengthA(edit) > 0;
}

std::string EditorText() {
  HWND edit = EditControl();
  if (edit == nullptr) return {};
  int length = GetWindowTextLengthA(edit);
  // One extra byte for the terminator that GetWindowTextA writes, trimmed afterwards.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  GetWindowTextA(edit, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return text;
}

void SetEditorText(const std::string& text) {
  if (HWND edit = EditControl()) SetWindowTextA(edit, text.c_str());
}

void SetEditorFont(HFONT font) {
  if (HWND edit = EditControl())
    SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

}  // namespace zekodis::win
