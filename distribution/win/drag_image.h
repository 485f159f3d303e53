#pragma once
// The drag image of the distribution window (class DiroVerCasillaReparto): a hidden child that
// follows the pointer while an occurrence is dragged, showing its window text in the highlight
// colours, in the list font or the font given with WM_SETFONT. It never keeps the focus. The
// reorder dialogs of the levels and types editors drag their rows with one of another class.
#include <windows.h>

#include "shell/win/window_base.h"

namespace zekodis::win {

class DragImage : public WindowImpl<DragImage> {
 public:
  // A hidden drag image of `parent` with that control id, of the distribution's cell class or of
  // className.
  static HWND CreateChild(HWND parent, int id, const char* className = nullptr);

  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void OnSetFocus();
  void OnPaint();

  HFONT font_ = nullptr;
};

}  // namespace zekodis::win
