#pragma once
// The base of the two work windows (the data window and the distribution window): what both do
// alike on top of WindowImpl. A work window is one overlapped window owned by the frame, the one
// open at a time (App().activeChild), with its own status bar, menu, accelerators and context
// menu, and commands that go to the frame for opening, saving, exit, help and the editor.
//
// T, derived as `class DataWindow : public WorkWindow<DataWindow>`, provides (public):
//   void LayOut();                        the children after a size change
//   void UpdateMenu(HMENU menu);          enabled and checked states (its command table)
//   int DefaultStatusId() const;          the status text when no menu item is selected
//   bool ContextMenusOn() const;          the window's bit of the context-menu option
//   void OnCommand(int id, HWND control, int code);
// and may hide OnMinimised() and WantsContextMenu(). Its OnMessage handles its own messages and
// passes the rest to OnWorkWindowMessage.
//
// On the frame's side: Open creates, records and shows it at its stored place;
// LeaveWorkWindow stores the place and gives the activation back to the frame before the
// window is destroyed; ActiveWorkWindow reaches the open one's hooks (WorkWindowHooks).
#include <windows.h>
#include <windowsx.h>

#include <memory>
#include <string>

#include "shell/win/app_windows.h"
#include "shell/win/frame_places.h"
#include "shell/win/window_base.h"

namespace zekodis::win {

// Status text id `id` in a work window's status bar.
void ShowWorkWindowStatus(HWND statusBar, int id);
// Sends a command to the frame (help, the editor, exit) keeping the window's help context.
void ForwardCommandToFrame(int id);
// Records the new window as the open work window and shows it.
void ShowAsWorkWindow(HWND window, bool maximised);
// The end of a work window: its place stored as `place`, the hover popup hidden, the frame
// active again, the window destroyed.
void LeaveWorkWindow(HWND window, int place);
// The window no longer takes the program's keys (on WM_DESTROY).
void ForgetWorkWindow(HWND window);

// What the frame asks of the open work window, whatever its class. Every work window has
// these; a window overrides the ones it needs.
class WorkWindowHooks {
 public:
  virtual ~WorkWindowHooks() = default;
  // Stores what the window's edits still hold: the frame asks before the document is saved
  // or left.
  virtual void CommitEdits() {}
};

// The hooks of the open work window, or nullptr when none is open.
WorkWindowHooks* ActiveWorkWindow();
// Makes `hooks` the ones ActiveWorkWindow finds for `window` (Open does it).
void RecordWorkWindowHooks(HWND window, WorkWindowHooks* hooks);

struct WorkWindowSpec {
  const char* className = nullptr;
  std::string title;
  HMENU menu = nullptr;
  int place = 0;  // its entry of the stored window places
};

template <typename T>
class WorkWindow : public WindowImpl<T>, public WorkWindowHooks {
 public:
  // The window, or nullptr (the object is gone then too).
  static HWND Open(std::unique_ptr<T> object, const WorkWindowSpec& spec);

  void ShowStatus(int id) { ShowWorkWindowStatus(statusBar_, id); }

 protected:
  // Messages every work window handles alike; false for the others.
  bool OnWorkWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  // Loads the context menu and the accelerators (which the message loop then uses).
  void LoadMenus(const char* contextMenu, const char* accelerators);
  void ReleaseMenus();  // on WM_DESTROY

  void SetStatusBar(HWND bar) { statusBar_ = bar; }
  HWND StatusBar() const { return statusBar_; }

  void OnMinimised() {}
  bool WantsContextMenu() { return true; }

 private:
  T& Self() { return static_cast<T&>(*this); }
  void OnSize(WPARAM state, LPARAM size);
  void OnContextMenu(LPARAM where);

  HWND statusBar_ = nullptr;
  HMENU contextMenu_ = nullptr;
  HACCEL accelerators_ = nullptr;
};

template <typename T>
HWND WorkWindow<T>::Open(std::unique_ptr<T> object, const WorkWindowSpec& spec) {
  ScreenPlace place = StoredWindowPlace(spec.place);
  WindowSpec window{spec.className, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, App().frame,
                    spec.title.c_str()};
  window.place = {place.x, place.y, place.width, place.height};
  window.menu = spec.menu;
  WorkWindowHooks* hooks = object.get();  // owned by the window once it is created
  HWND created = WindowImpl<T>::Create(std::move(object), window);
  if (created == nullptr) {
    if (spec.menu != nullptr) DestroyMenu(spec.menu);
    return nullptr;
  }
  RecordWorkWindowHooks(created, hooks);
  ShowAsWorkWindow(created, place.maximised);
  return created;
}

template <typename T>
bool WorkWindow<T>::OnWorkWindowMessage(UINT message, WPARAM wParam, LPARAM lParam,
                                        LRESULT& result) {
  result = 0;
  switch (message) {
    case WM_SIZE:
      OnSize(wParam, lParam);
      return true;
    case WM_INITMENUPOPUP:
      Self().UpdateMenu(reinterpret_cast<HMENU>(wParam));
      return true;
    case WM_MENUSELECT:
      if (HIWORD(wParam) != 0xFFFF && !(HIWORD(wParam) & MF_POPUP) && LOWORD(wParam) != 0) {
        ShowStatus(LOWORD(wParam));
      }
      return true;
    case WM_EXITMENULOOP:
      ShowStatus(Self().DefaultStatusId());
      return true;
    case WM_COMMAND:
      Self().OnCommand(LOWORD(wParam), reinterpret_cast<HWND>(lParam), HIWORD(wParam));
      return true;
    case WM_CONTEXTMENU:
      OnContextMenu(lParam);
      return true;
  }
  return false;
}

template <typename T>
void WorkWindow<T>::OnSize(WPARAM state, LPARAM size) {
  if (state == SIZE_MINIMIZED) {
    Self().OnMinimised();
    return;
  }
  if (statusBar_ != nullptr) SendMessageA(statusBar_, WM_SIZE, state, size);
  Self().LayOut();
}

template <typename T>
void WorkWindow<T>::OnContextMenu(LPARAM where) {
  if (!Self().WantsContextMenu()) return;
  if (contextMenu_ == nullptr || !Self().ContextMenusOn()) return;
  HMENU popup = GetSubMenu(contextMenu_, 0);
  Self().UpdateMenu(popup);
  POINT at{GET_X_LPARAM(where), GET_Y_LPARAM(where)};
  if (at.x == -1 && at.y == -1) GetCursorPos(&at);  // from the keyboard
  TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, this->Window(), nullptr);
}

template <typename T>
void WorkWindow<T>::LoadMenus(const char* contextMenu, const char* accelerators) {
  HINSTANCE instance = App().instance;
  contextMenu_ = LoadMenuA(instance, contextMenu);
  accelerators_ = LoadAcceleratorsA(instance, accelerators);
  App().activeChildAccelerators = accelerators_;
}

template <typename T>
void WorkWindow<T>::ReleaseMenus() {
  if (contextMenu_ != nullptr) DestroyMenu(contextMenu_);
  contextMenu_ = nullptr;
  ForgetWorkWindow(this->Window());
}

}  // namespace zekodis::win
