#pragma once
// Support for GUI tests that run in-process under Wine with an X display: a real frame, boxes
// answered from timers that fire inside their modal loops, window texts and screenshots.
#include <windows.h>

#include <filesystem>
#include <functional>
#include <string>

namespace zekodis::gui {

// A shown main frame at a known place, recorded as the program's frame.
class TestFrame {
 public:
  TestFrame(int x = 100, int y = 80, int width = 640, int height = 480);
  ~TestFrame();
  TestFrame(const TestFrame&) = delete;
  TestFrame& operator=(const TestFrame&) = delete;
  HWND hwnd() const { return hwnd_; }

 private:
  HWND hwnd_;
};

// Runs `action` once with the program's next modal box or dialog (the enabled, visible dialog
// window of this thread), from a timer that fires inside its modal loop.
void OnNextBox(std::function<void(HWND box)> action);

// The text a message box shows (its longest static text), the window's own text.
std::string BoxText(HWND box);
std::string WindowText(HWND window);

RECT WindowRect(HWND window);

// The file-name field of an open or save dialog of the common dialogs.
HWND FileDialogNameField(HWND dialog);

// Polls until condition holds, handling this thread's messages meanwhile (so the program's own
// windows work while a test waits on them); false when it did not hold in time. The one wait of
// the GUI tests: every wait is for something the test can see.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = 10000);

// Handles this thread's messages until none but timers is waiting, twice in a row: what was
// posted has happened and every window is drawn. False when that did not happen in time.
bool Settle(int milliseconds = 3000);

// A white 24-bit bitmap of a size selected into a memory DC, to draw on and read back.
class MemoryCanvas {
 public:
  MemoryCanvas(int width, int height);
  ~MemoryCanvas();
  MemoryCanvas(const MemoryCanvas&) = delete;
  MemoryCanvas& operator=(const MemoryCanvas&) = delete;
  HDC dc() const { return dc_; }
  COLORREF At(int x, int y) const { return GetPixel(dc_, x, y); }

 private:
  HDC dc_;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ old_ = nullptr;
};

// The sample school as the program leaves it after opening a file: read into the program's
// document (named fileName; empty: unnamed), undo space reserved, no snapshot yet, no list
// positions remembered. Call under ASSERT_NO_FATAL_FAILURE.
void ReadSampleSchoolForGui(const std::string& fileName = {});

// Test settings opened in folder, then the sample school read as above.
void OpenSampleSchoolForGui(const std::filesystem::path& folder, const std::string& fileName = {});

// Saves the screen as <ZEKODIS_SCREENSHOTS>/<name>.bmp when that variable is set; returns the
// path written, or an empty string.
std::string SaveScreenshot(const std::string& name);

}  // namespace zekodis::gui
