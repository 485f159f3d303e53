#pragma once
#include <windows.h>

// Where the frame and the program's other windows go: the stored places of the settings file,
// "Posición y tamaño por defecto" and "Posicionar ventana esquina superior izquierda".
namespace zekodis::win {

// Bits of the result of dialog PosicTamanVen.
enum DefaultPlaceBits : int {
  kDefaultSecondaryPlaces = 1 << 0,
  kDefaultFramePosition = 1 << 1,
  kDefaultFrameSize = 1 << 2,
  kAllWindowsMaximised = 1 << 3,
};

inline constexpr int kSecondaryPlaces = 44;

// Places 0..43 over the frame: left 0, top 40 for places 38 and 39 (else 0), the frame's width
// (470 for place 25), height from 24 pixels below the frame's client top to its bottom.
void ResetSecondaryPlaces(bool maximised);
void ApplyDefaultPlaces(int bits);
// Restores the frame when maximised or minimised and moves it to its stored place.
void MoveFrameToStoredPlace();
void MoveFrameToCorner();
// The open work window over the frame: at its client origin, the frame's width, from 24 pixels
// below the client top to the frame's bottom.
void PlaceWorkWindowOverFrame();

// A window's place on the screen from the settings entry `place` (stored relative to the frame's
// left edge and client top); with nothing stored, over the frame from 24 pixels below its client
// top to its bottom.
struct ScreenPlace {
  int x = CW_USEDEFAULT;
  int y = CW_USEDEFAULT;
  int width = 800;
  int height = 560;
  bool maximised = false;
};
ScreenPlace StoredWindowPlace(int place);
// Stores the window's place in the settings entry `place`, relative to the frame; a maximised
// window stores only its flag, a minimised one nothing.
void StoreWindowPlace(HWND window, int place);

}  // namespace zekodis::win
