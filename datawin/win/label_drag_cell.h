#pragma once
// The floating cell of the reorder dialogs of the levels and types editors (class
// ProgDatCasNivTip): a hidden child of the list that shows the dragged row's text and follows
// the pointer while a row is dragged. It never keeps the focus.
#include <windows.h>

#include "shell/win/window_base.h"

namespace zekodis::win {

class LabelDragCell : public WindowImpl<LabelDragCell> {
 public:
  // A hidden cell over `list`, drawn in the list's font.
  static HWND CreateOver(HWND list);

  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void OnSetFocus();
  void OnPaint();

  HFONT font_ = nullptr;
};

}  // namespace zekodis::win
