/*
 * Converts between the frame's screen geometry and the placements kept in the settings file. Work
 * windows' places are stored as offsets from the frame's left edge and client top:
 * StoredWindowPlace adds that origin and StoreWindowPlace subtracts it. The frame moves made here
 * set Program().movedByProgram around the restore and the move. The default-places command writes
 * the frame's entry and, for the chosen bits, all 44 secondary entries.
 */
#include "shell/win/frame_places.h"

#include <windows.h>

#include "shell/win/app_windows.h"
#include "shell/win/editor_host.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

// Work windows start this many pixels below the frame's client top.
constexpr int kBelowClientTop = 24;
constexpr int kDefaultFrameWidth = 800;
constexpr int kDefaultFrameHeight = 576;

struct FrameGeometry {
  RECT window{};
  POINT clientOrigin{};
  // For example, a window bottom of 600 and a client top of 50 give 600 - (50 + 24) = 526.
  int HeightBelowClient() const { return window.bottom - (clientOrigin.y + kBelowClientTop); }
  int Width() const { return window.right - window.left; }
};

FrameGeometry Geometry() {
  FrameGeometry g;
  GetWindowRect(App().frame, &g.window);
  ClientToScreen(App().frame, &g.clientOrigin);
  return g;
}

void RestoreFrame() {
  HWND frame = App().frame;
  // Only a maximised or minimised frame is restored; movedByProgram is left set afterwards, and
  // MoveFrameToStoredPlace clears it after its move.
  if (IsZoomed(frame) || IsIconic(frame)) {
    Program().movedByProgram = true;
    ShowWindow(frame, SW_RESTORE);
  }
}

}  // namespace

void ResetSecondaryPlaces(bool maximised) {
  if (App().frame == nullptr) return;
  FrameGeometry g = Geometry();
  for (int place = 0; place < kSecondaryPlaces; ++place) {
    WindowPlacement p;
    p.left = 0;
    // Every entry gets left 0; places 38 and 39 get top 40 and place 25 gets width 470. The values
    // are stored as int16_t.
    p.top = static_cast<int16_t>(place == 38 || place == 39 ? 40 : 0);
    p.width = static_cast<int16_t>(place == 25 ? 470 : g.Width());
    p.height = static_cast<int16_t>(g.HeightBelowClient());
    p.maximised = maximised ? 1 : 0;
    Settings().SetPlacement(place, p);
  }
}

void MoveFrameToStoredPlace() {
  RestoreFrame();
  WindowPlacement p = Settings().Placement(kPlaceMainFrame);
  Program().movedByProgram = true;
  // The flag is set only while MoveWindow runs, so the messages it sends to the frame
  // synchronously see it.
  MoveWindow(App().frame, p.left, p.top, p.width, p.height, TRUE);
  Program().movedByProgram = false;
}

void MoveFrameToCorner() {
  RestoreFrame();
  WindowPlacement p = Settings().Placement(kPlaceMainFrame);
  p.left = 0;
  p.top = 0;
  // The corner move also drops the maximised flag; the entry is stored before moving because
  // MoveFrameToStoredPlace reads it back from the settings.
  p.maximised = 0;
  Settings().SetPlacement(kPlaceMainFrame, p);
  MoveFrameToStoredPlace();
}

void ApplyDefaultPlaces(int bits) {
  WindowPlacement frame = Settings().Placement(kPlaceMainFrame);
  if (bits & kDefaultFrameSize) {
    frame.width = kDefaultFrameWidth;
    frame.height = kDefaultFrameHeight;
  }
  if (bits & kDefaultFramePosition) {
    frame.left = 0;
    frame.top = 0;
  }
  // The frame is stored and moved only when a position or size bit is set; the editor goes back to
  // its stored place in every case.
  if (bits & (kDefaultFramePosition | kDefaultFrameSize)) {
    frame.maximised = 0;
    Settings().SetPlacement(kPlaceMainFrame, frame);
    MoveFrameToStoredPlace();
  }
  if (bits & (kDefaultSecondaryPlaces | kAllWindowsMaximised)) {
    ResetSecondaryPlaces((bits & kAllWindowsMaximised) != 0);
  }
  MoveEditorToStoredPlace();
}

void PlaceWorkWindowOverFrame() {
  HWND child = App().activeChild;
  // There is nothing to place without an open work window and a frame.
  if (child == nullptr || App().frame == nullptr) return;
  FrameGeometry g = Geometry();
  MoveWindow(child, g.clientOrigin.x, g.clientOrigin.y, g.Width(),
             g.window.bottom - (g.clientOrigin.y + kBelowClientTop), TRUE);
}

namespace {

// Stored places of work windows are relative to the frame's left edge and client top.
POINT FrameOrigin() {
  POINT origin{0, 0};
  // With no frame the origin is 0,0, so stored offsets are used as screen coordinates.
  if (App().frame == nullptr) return origin;
  FrameGeometry g = Geometry();
  return {g.window.left, g.clientOrigin.y};
}

}  // namespace

ScreenPlace StoredWindowPlace(int place) {
  WindowPlacement p = Settings().Placement(place);
  POINT origin = FrameOrigin();
  ScreenPlace s;
  s.maximised = p.IsMaximised();
  // An entry whose width or height is not positive counts as nothing stored; if there is also no
  // frame, the ScreenPlace defaults (CW_USEDEFAULT, 800 by 560) stay.
  if (p.width > 0 && p.height > 0) {
    s.x = origin.x + p.left;
    s.y = origin.y + p.top;
    s.width = p.width;
    s.height = p.height;
  } else if (App().frame != nullptr) {
    FrameGeometry g = Geometry();
    s.x = origin.x;
    s.y = origin.y + kBelowClientTop;
    s.width = g.Width();
    // With a client top of 50, y is 74, and a frame bottom of 600 gives a height of 526.
    s.height = g.window.bottom - s.y;
  }
  return s;
}

void StoreWindowPlace(HWND window, int place) {
  WindowPlacement p = Settings().Placement(place);
  // A maximised window keeps its last stored normal size; a minimised one writes its entry back
  // unchanged.
  if (IsZoomed(window)) {
    p.maximised = 1;
  } else if (!IsIconic(window)) {
    RECT r;
    GetWindowRect(window, &r);
    POINT origin = FrameOrigin();
    // Offsets and sizes are cut to int16_t to fit the placement entry.
    p.left = static_cast<int16_t>(r.left - origin.x);
    p.top = static_cast<int16_t>(r.top - origin.y);
    p.width = static_cast<int16_t>(r.right - r.left);
    p.height = static_cast<int16_t>(r.bottom - r.top);
    p.maximised = 0;
  }
  Settings().SetPlacement(place, p);
}

}  // namespace zekodis::win
