/*
 * Runs a splitter bar's drag under mouse capture: the press records how far into the bar the
 * pointer is and captures the mouse, each move while captured sends kSplitterDragging to the
 * parent, and the release frees the capture and sends kSplitterDropped. Both messages carry the
 * bar's control id and where its leading edge would be in the parent's client coordinates, and the
 * parent does the layout.
 */
#include "distribution/win/splitter_bar.h"

#include <windowsx.h>

#include <memory>

#include "shell/win/window_classes.h"

namespace zekodis::win {

HWND SplitterBar::CreateChild(HWND parent, bool westEast, int id) {
  WindowSpec spec{westEast ? kSplitterWestEastClass : kSplitterNorthSouthClass,
                  WS_CHILD | WS_VISIBLE, parent};
  // A child window's id travels in the menu field; Notify reads it back with GetDlgCtrlID.
  spec.menu = reinterpret_cast<HMENU>(static_cast<INT_PTR>(id));
  return Create(std::make_unique<SplitterBar>(westEast), spec);
}

LRESULT SplitterBar::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_LBUTTONDOWN:
      OnButtonDown(at);
      return 0;
    case WM_MOUSEMOVE:
      OnMouseMove(at);
      return 0;
    case WM_LBUTTONUP:
      OnButtonUp(at);
      return 0;
  }
  return Default(message, wParam, lParam);
}

void SplitterBar::OnButtonDown(POINT at) {
  grab_ = westEast_ ? at.x : at.y;
  SetCapture(Window());
}

void SplitterBar::OnMouseMove(POINT at) {
  // Moves without the capture, a pointer merely passing over the bar, send nothing.
  if (GetCapture() == Window()) Notify(kSplitterDragging, at);
}

void SplitterBar::OnButtonUp(POINT at) {
  if (GetCapture() != Window()) return;
  ReleaseCapture();
  Notify(kSplitterDropped, at);
}

void SplitterBar::Notify(UINT message, POINT at) {
  HWND parent = GetParent(Window());
  MapWindowPoints(Window(), parent, &at, 1);
  // Taking off the grab offset gives the edge, not the pointer: pressed 3 pixels into the bar,
  // with the pointer at parent x 203, the edge is 200.
  const int edge = (westEast_ ? at.x : at.y) - grab_;
  SendMessageA(parent, message, static_cast<WPARAM>(GetDlgCtrlID(Window())),
               static_cast<LPARAM>(edge));
}

}  // namespace zekodis::win
