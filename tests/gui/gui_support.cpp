/*
 * Supports in-process GUI tests. A global test environment registers the common controls and the
 * frame class once, and TestFrame creates and tears down a real main frame. OnNextBox answers the
 * next modal dialog from a thread timer that fires inside that dialog's own message loop. The
 * pending action and the timer id are file-level state shared by OnNextBox and PollForBox, so only
 * one action waits at a time. WaitUntil handles this thread's messages while it polls a condition,
 * and Settle builds on it by waiting for an idle queue; SaveScreenshot, MemoryCanvas and the
 * sample-school loaders give tests pixels and a loaded document to check.
 */
#include "gui/gui_support.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "database/tod_reader.h"
#include "database/undo.h"
#include "gui/program_run.h"
#include "shell/win/app_windows.h"
#include "shell/win/main_frame.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/sample_school_fixture.h"

namespace zekodis::gui {
namespace {

// Runs once before any test. The dialogs the tests drive need the Win95 and up-down control
// classes, and TestFrame needs the frame class registered under this module's instance.
class GuiEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&controls);
    // The instance is stored before the class is registered, so later frame creation uses the same
    // module handle the class was registered with.
    win::App().instance = GetModuleHandleA(nullptr);
    ASSERT_TRUE(win::RegisterFrameClass(win::App().instance));
  }
};

// The namespace-scope initializer adds the environment before the tests run, and gtest takes
// ownership of the object.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new GuiEnvironment);

// The one action waiting for a modal window, and the id of the thread timer that polls for it;
// both are cleared when the action fires.
std::function<void(HWND)> g_pendingAction;
UINT_PTR g_timer = 0;

// EnumThreadWindows callback: returning FALSE ends the enumeration, so only the first visible,
// enabled dialog-class window in enumeration order is stored through found.
BOOL CALLBACK FindModalWindow(HWND window, LPARAM found) {
  char className[32] = {};
  GetClassNameA(window, className, sizeof className);
  if (std::string(className) == "#32770" && IsWindowVisible(window) && IsWindowEnabled(window)) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

// Timer procedure that runs every 30 ms from whichever message loop is active, including a modal
// box's own loop, which is how the action reaches a box while the code that opened it is still
// blocked. The timer is killed and the action moved out before it runs, so an action that calls
// OnNextBox starts a fresh timer for the next box instead of being overwritten or rerun.
void CALLBACK PollForBox(HWND, UINT, UINT_PTR, DWORD) {
  HWND box = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindModalWindow, reinterpret_cast<LPARAM>(&box));
  // With no box yet, or nothing pending, the timer keeps running and tries again on the next tick.
  if (box == nullptr || !g_pendingAction) return;
  KillTimer(nullptr, g_timer);
  g_timer = 0;
  auto action = std::move(g_pendingAction);
  g_pendingAction = nullptr;
  action(box);
}

// Keeps the longest text among static children; only a strictly longer text replaces it, so on a
// tie the first one seen stays.
BOOL CALLBACK CollectStaticText(HWND child, LPARAM best) {
  char className[32] = {};
  GetClassNameA(child, className, sizeof className);
  if (lstrcmpiA(className, "Static") == 0) {
    std::string text = WindowText(child);
    auto* longest = reinterpret_cast<std::string*>(best);
    if (text.size() > longest->size()) *longest = text;
  }
  return TRUE;
}

// A bottom-up 24-bit RGB bitmap of a size.
BITMAPINFO Rgb24Bitmap(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

// Dispatches every message waiting for this thread; a quit message is left to nobody, as the
// frame posts one when a test destroys it.
void HandleWaitingMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace

// Waits up to five seconds for the frame to become visible and then for its queue to drain, so a
// test starts with a painted window.
TestFrame::TestFrame(int x, int y, int width, int height) {
  hwnd_ = win::CreateMainFrame(win::App().instance, x, y, width, height);
  ShowWindow(hwnd_, SW_SHOWNORMAL);
  UpdateWindow(hwnd_);
  SetForegroundWindow(hwnd_);
  WaitUntil([this] { return IsWindowVisible(hwnd_) != FALSE; }, 5000);
  Settle();
}

TestFrame::~TestFrame() {
  DestroyWindow(hwnd_);
  // The frame ends the message loop when destroyed; the next test needs a loop.
  MSG message;
  // Only WM_QUIT is removed here; any other message stays for the next pump.
  while (PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  // Cleared so the program's record does not keep pointing at the destroyed window.
  win::App().frame = nullptr;
}

// Replaces any action that has not run yet. The timer is started only when none is running, so a
// call made from inside an action, where the timer was just killed, starts a new one.
void OnNextBox(std::function<void(HWND)> action) {
  g_pendingAction = std::move(action);
  if (g_timer == 0) g_timer = SetTimer(nullptr, 0, 30, PollForBox);
}

// The buffer is one byte longer than the reported length to hold the terminator, and it is then
// trimmed to that length; a window with no text gives an empty string.
std::string WindowText(HWND window) {
  int length = GetWindowTextLengthA(window);
  std::string text(static_cast<size_t>(length) + 1, '\0');
  GetWindowTextA(window, text.data(), length + 1);
  text.resize(static_cast<size_t>(length));
  return text;
}

std::string BoxText(HWND box) {
  std::string longest;
  EnumChildWindows(box, CollectStaticText, reinterpret_cast<LPARAM>(&longest));
  return longest;
}

RECT WindowRect(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

HWND FileDialogNameField(HWND dialog) {
  constexpr int kFileNameEdit = 0x480;   // edt1
  constexpr int kFileNameCombo = 0x47C;  // cmb13, where edt1 is absent
  HWND field = GetDlgItem(dialog, kFileNameEdit);
  return field != nullptr ? field : GetDlgItem(dialog, kFileNameCombo);
}

// The deadline is an unsigned tick count and the time left is the signed difference, so the
// comparison still works when the tick counter wraps. Messages are handled and the condition
// checked before the first wait, so a condition that already holds returns at once. Between checks
// the thread sleeps at most 20 ms, or until input arrives.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds) {
  DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
  for (;;) {
    HandleWaitingMessages();
    if (condition()) return true;
    int left = static_cast<int>(end - GetTickCount());
    if (left <= 0) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(std::min(left, 20)),
                              QS_ALLINPUT);
  }
}

// Counts consecutive checks in which nothing but timer messages is waiting; one busy check resets
// the count to zero. Timers are masked out because the polling timer OnNextBox starts would
// otherwise keep the queue from ever looking idle.
bool Settle(int milliseconds) {
  int quietChecks = 0;
  return WaitUntil(
      [&] {
        bool quiet = (HIWORD(GetQueueStatus(QS_ALLINPUT)) & ~QS_TIMER) == 0;
        quietChecks = quiet ? quietChecks + 1 : 0;
        return quietChecks >= 2;
      },
      milliseconds);
}

// The previously selected object is kept in old_ so the destructor can select it back before
// deleting the bitmap, since a bitmap still selected into a DC must not be deleted.
MemoryCanvas::MemoryCanvas(int width, int height) : dc_(CreateCompatibleDC(nullptr)) {
  BITMAPINFO info = Rgb24Bitmap(width, height);
  void* bits = nullptr;
  bitmap_ = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  old_ = SelectObject(dc_, bitmap_);
  PatBlt(dc_, 0, 0, width, height, WHITENESS);
}

MemoryCanvas::~MemoryCanvas() {
  SelectObject(dc_, old_);
  DeleteObject(bitmap_);
  DeleteDC(dc_);
}

// Settles even when no folder is set, so a call still waits for pending drawing; without the
// variable nothing is written and the result is empty.
std::string SaveScreenshot(const std::string& name) {
  const char* dir = std::getenv("ZEKODIS_SCREENSHOTS");
  Settle();
  if (dir == nullptr || *dir == '\0') return {};
  HDC screen = GetDC(nullptr);
  int width = GetDeviceCaps(screen, HORZRES);
  int height = GetDeviceCaps(screen, VERTRES);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info = Rgb24Bitmap(width, height);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // The copy lands in the DIB section, whose bits pointer then holds the screen pixels; GdiFlush
  // makes sure the batched GDI work has finished before those bits are read.
  BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  SelectObject(memory, old);
  GdiFlush();
  // Each row is padded to a multiple of four bytes: a width of 1 gives 3 + 3 = 6, masked to 4, and
  // a width of 1024 gives exactly 3072.
  DWORD stride = ((static_cast<DWORD>(width) * 3 + 3) & ~3u);
  DWORD imageSize = stride * static_cast<DWORD>(height);
  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;
  // The pixels follow straight after the two headers with no colour table, as a 24-bit image has
  // none.
  header.bfOffBits = sizeof header + sizeof info.bmiHeader;
  header.bfSize = header.bfOffBits + imageSize;
  std::string path = std::string(dir) + "\\" + name + ".bmp";
  // When the file cannot be opened the path is cleared so the caller gets an empty string; the GDI
  // objects are released either way.
  if (FILE* out = std::fopen(path.c_str(), "wb")) {
    std::fwrite(&header, sizeof header, 1, out);
    std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, out);
    std::fwrite(bits, 1, imageSize, out);
    std::fclose(out);
  } else {
    path.clear();
  }
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return path;
}

void ReadSampleSchoolForGui(const std::string& fileName) {
  std::vector<uint8_t> bytes = SampleSchoolBytes();
  // Stops here if building the sample bytes already recorded a failure in the current test.
  ASSERT_FALSE(::testing::Test::HasFailure());
  ASSERT_EQ(ReadTimetableBytes(bytes, "instituto.tod", win::Document(), win::Ui(), {}), 1);
  win::Document().fileName = fileName;
  ASSERT_TRUE(win::Undo().Reserve(win::Ui(), win::Document()));
  win::Undo().ResetUndo(win::Document());
  win::RememberedPositions() = {};
}

// ASSERT_NO_FATAL_FAILURE returns from here after a fatal failure in either helper, so callers
// wrapping this call stop as well.
void OpenSampleSchoolForGui(const std::filesystem::path& folder, const std::string& fileName) {
  ASSERT_NO_FATAL_FAILURE(OpenTestSettings(folder));
  ASSERT_NO_FATAL_FAILURE(ReadSampleSchoolForGui(fileName));
}

}  // namespace zekodis::gui
