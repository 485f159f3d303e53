#pragma once
// The drag image of the distribution window (class DiroVerCasillaReparto): a hidden child that
// follows the pointer while an occurrence is dragged, showing its window text in the highlight
// colours. It never keeps the focus.
#include <windows.h>

#include "shell/win/window_base.h"

namespace zekodis::win {

class DragImage : public WindowImpl<DragImage> {
 public:
  // A hidden drag image of `parent` with that control id.
  static HWND CreateChild(HWND parent, int id);

  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void OnSetFocus();
  void OnPaint();
};

}  // namespace zekodis::win
