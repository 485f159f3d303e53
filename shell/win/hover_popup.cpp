/*
 * Shows hover help in one popup window, created once and kept in App().hoverPopup. ShowHoverText
 * stores the text in Program().hoverText, measures it with the default GUI font, then sizes,
 * places and shows the popup without activating it. OnPaint draws that same stored text with the
 * same font and with margins that match the extra size added. Unless the text is lasting, the call
 * pumps the popup's messages until the hold key is up or a minute has passed, then hides the
 * popup.
 */
#include "shell/win/hover_popup.h"

#include <algorithm>
#include <memory>

#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/window_base.h"
#include "shell/win/window_classes.h"

namespace zekodis::win {
namespace {

// Upper bound for WaitWhileHeld in milliseconds, even if the key stays down.
constexpr DWORD kLongestWaitMs = 60000;

HFONT PopupFont() {
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

struct TextMeasure {
  SIZE text{};
  SIZE character{};
};

// The text is measured twice: first unwrapped to find its natural width, then wrapped at the
// smaller of that width and widthLimit to get the height; a 300-pixel line with a limit of 200
// wraps at 200.
TextMeasure Measure(HWND window, const std::string& text, int widthLimit) {
  TextMeasure m;
  HDC dc = GetDC(window);
  HGDIOBJ old = SelectObject(dc, PopupFont());
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  m.character = {metrics.tmAveCharWidth, metrics.tmHeight};
  RECT r{0, 0, 0, 0};
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_NOPREFIX);
  int width = std::min<int>(r.right, widthLimit);
  RECT wrapped{0, 0, width, 0};
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &wrapped,
            DT_CALCRECT | DT_NOPREFIX | DT_WORDBREAK);
  m.text = {width, wrapped.bottom};
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  return m;
}

class HoverPopup : public WindowImpl<HoverPopup> {
 public:
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

 private:
  void OnPaint();
};

void HoverPopup::OnPaint() {
  HWND popup = Window();
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(popup, &ps);
  HGDIOBJ old = SelectObject(dc, PopupFont());
  TEXTMETRICA metrics{};
  GetTextMetricsA(dc, &metrics);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
  RECT r;
  GetClientRect(popup, &r);
  // One average character width at each side and half a character height at the top, matching the
  // extra width and height that ShowHoverText adds to the measured text.
  r.left += metrics.tmAveCharWidth;
  r.right -= metrics.tmAveCharWidth;
  r.top += metrics.tmHeight / 2;
  const std::string& text = Program().hoverText;
  DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_NOPREFIX | DT_WORDBREAK);
  SelectObject(dc, old);
  EndPaint(popup, &ps);
}

bool HoldKeyDown() {
  // With swapped buttons the secondary button is the left one, so this always tests the secondary
  // button.
  int button = GetSystemMetrics(SM_SWAPBUTTON) ? VK_LBUTTON : VK_RBUTTON;
  return (GetAsyncKeyState(button) & 0x8000) != 0 || (GetAsyncKeyState(VK_INSERT) & 0x8000) != 0;
}

void WaitWhileHeld() {
  DWORD start = GetTickCount();
  while (HoldKeyDown() && GetTickCount() - start < kLongestWaitMs) {
    MSG message;
    while (PeekMessageA(&message, App().hoverPopup, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(20);
  }
}

LRESULT HoverPopup::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      OnPaint();
      return 0;
    case WM_MOUSEACTIVATE:
      // A click on the popup does not take activation from the window under it.
      return MA_NOACTIVATE;
  }
  return Default(message, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK HoverPopupProc(HWND popup, UINT message, WPARAM wParam, LPARAM lParam) {
  return HoverPopup::Proc(popup, message, wParam, lParam);
}

HWND CreateHoverPopup(HINSTANCE instance, HWND owner) {
  WindowSpec spec{kHoverPopupClass, WS_POPUP | WS_BORDER, owner};
  spec.exStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  spec.place = {0, 0, 10, 10};
  spec.instance = instance;
  HWND popup = HoverPopup::Create(std::make_unique<HoverPopup>(), spec);
  App().hoverPopup = popup;
  return popup;
}

RECT PlaceHoverPopup(POINT p, SIZE popup, int left, int right, int top, int charHeight) {
  int width = static_cast<int>(popup.cx);
  int height = static_cast<int>(popup.cy);
  // x centres the popup on the point and is then limited to end by right and start at or after
  // left, with left taking precedence when the popup is wider than the range; for example, point
  // 100, width 80, left 0 and right 1000 give x = 60.
  int x = std::max(left, std::min<int>(p.x - width / 2, right - width));
  int y = p.y - height;
  // When placing it above would cross top, it goes two character heights below the point instead.
  if (y < top) y = p.y + 2 * charHeight;
  return {x, y, x + width, y + height};
}

void ShowHoverText(HWND window, POINT point, int limit, const std::string& text, bool lasting) {
  HWND popup = App().hoverPopup;
  // Ignored while the popup is already showing, so the first text stays until it is hidden.
  if (popup == nullptr || IsWindowVisible(popup)) return;
  Program().hoverText = text;
  RECT area;
  GetWindowRect(window, &area);
  // Measuring "x" only yields the character width used to turn limit into pixels; limit 40 with
  // 7-pixel characters allows 280 pixels, or the window's width if that is narrower.
  TextMeasure probe = Measure(window, "x", 1000);
  int widthLimit =
      std::min<int>(area.right - area.left, limit * static_cast<int>(probe.character.cx));
  TextMeasure m = Measure(window, text, widthLimit);
  int border = GetSystemMetrics(SM_CXBORDER);
  SIZE size{m.text.cx + 2 * (border + m.character.cx),
            m.text.cy + m.character.cy + 2 * GetSystemMetrics(SM_CYBORDER)};
  POINT screen = point;
  ClientToScreen(window, &screen);
  RECT place = PlaceHoverPopup(screen, size, area.left, area.right, area.top, m.character.cy);
  SetWindowPos(popup, HWND_TOPMOST, place.left, place.top, size.cx, size.cy,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  InvalidateRect(popup, nullptr, TRUE);
  UpdateWindow(popup);
  // A lasting popup stays up until HideHoverText is called.
  if (lasting) return;
  WaitWhileHeld();
  HideHoverText();
}

void HideHoverText() {
  if (App().hoverPopup != nullptr) ShowWindow(App().hoverPopup, SW_HIDE);
}

bool HoverTextVisible() {
  return App().hoverPopup != nullptr && IsWindowVisible(App().hoverPopup);
}

}  // namespace zekodis::win
