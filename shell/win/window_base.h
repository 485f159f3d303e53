#pragma once
// The base of the program's window classes. A window is created with its object through Create;
// the class's procedure is WindowImpl<T>::Proc. The object is attached on WM_NCCREATE from the
// creation parameters, receives every later message in T::OnMessage (a router calling named
// handlers), and is deleted after WM_NCDESTROY: the window owns it. No exception leaves Proc.
//
//   class Popup : public WindowImpl<Popup> {
//    public:
//     LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
//   };
//   HWND popup = Popup::Create(std::make_unique<Popup>(), {kPopupClass, WS_POPUP, owner});
#include <windows.h>

#include <cstring>
#include <memory>

#include "shell/win/exception_boundary.h"

namespace zekodis::win {

// What CreateWindowExA needs besides the object.
struct WindowSpec {
  const char* className = nullptr;
  DWORD style = 0;
  HWND parent = nullptr;  // parent or owner
  const char* title = "";
  DWORD exStyle = 0;
  RECT place{0, 0, 0, 0};        // left, top, width, height
  HMENU menu = nullptr;          // menu, or the child's id
  HINSTANCE instance = nullptr;  // the program's own when not given
};

template <typename T>
class WindowImpl {
 public:
  WindowImpl(const WindowImpl&) = delete;
  WindowImpl& operator=(const WindowImpl&) = delete;

  HWND Window() const { return window_; }

  // The object of a window of the class named className, or nullptr for any other window.
  static T* ObjectOf(HWND window, const char* className) {
    if (window == nullptr) return nullptr;
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    if (std::strcmp(name, className) != 0) return nullptr;
    return reinterpret_cast<T*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  }

  // The new window, or nullptr (the object is deleted then as well).
  static HWND Create(std::unique_ptr<T> object, const WindowSpec& spec) {
    return CreateWindowExA(
        spec.exStyle, spec.className, spec.title, spec.style, spec.place.left, spec.place.top,
        spec.place.right, spec.place.bottom, spec.parent, spec.menu,
        spec.instance != nullptr ? spec.instance : GetModuleHandleA(nullptr), &object);
  }

  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    T* self = message == WM_NCCREATE
                  ? Attach(window, lParam)
                  : reinterpret_cast<T*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self == nullptr) return DefWindowProcA(window, message, wParam, lParam);
    LRESULT result = 0;
    try {
      result = self->OnMessage(message, wParam, lParam);
    } catch (...) {
      result = ReportEscapedException(message);
    }
    if (message == WM_NCDESTROY) {
      SetWindowLongPtrA(window, GWLP_USERDATA, 0);
      delete self;
    }
    return result;
  }

 protected:
  WindowImpl() = default;
  ~WindowImpl() = default;

  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(window_, message, wParam, lParam);
  }

 private:
  static T* Attach(HWND window, LPARAM lParam) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    auto* owner = static_cast<std::unique_ptr<T>*>(create->lpCreateParams);
    if (owner == nullptr || *owner == nullptr) return nullptr;
    T* self = owner->release();
    self->window_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    return self;
  }

  HWND window_ = nullptr;
};

}  // namespace zekodis::win
