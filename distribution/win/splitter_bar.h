#pragma once
// The splitter bars (classes DiroVerIDDesplaz, west-east, and DiroVerDesplaz, north-south): the
// mouse drags a bar and its parent is told where, in its client coordinates, while dragging and
// at the release; the parent decides where the bar may go and lays itself out.
#include <windows.h>

#include "shell/win/window_base.h"

namespace zekodis::win {

// wParam: the bar's control id; lParam: the position of the bar's left or top edge.
inline constexpr UINT kSplitterDragging = WM_APP + 40;
inline constexpr UINT kSplitterDropped = WM_APP + 41;

class SplitterBar : public WindowImpl<SplitterBar> {
 public:
  // A west-east bar moves left and right, a north-south one up and down.
  explicit SplitterBar(bool westEast) : westEast_(westEast) {}
  // A visible bar of `parent` with that control id.
  static HWND CreateChild(HWND parent, bool westEast, int id);

  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void OnButtonDown(POINT at);
  void OnMouseMove(POINT at);
  void OnButtonUp(POINT at);
  // Tells the parent where the bar's edge is with the pointer at `at` (the bar's coordinates).
  void Notify(UINT message, POINT at);

  bool westEast_;
  int grab_ = 0;  // how far from the bar's edge it was grabbed
};

}  // namespace zekodis::win
