// The bases of the program's windows: an object attached from the creation parameters and
// deleted with its window, exceptions stopped at the window procedure with their message shown,
// and what every work window does alike.
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>

#include <memory>
#include <new>

#include "gui/gui_support.h"
#include "shell/codepage.h"
#include "shell/messages.h"
#include "shell/operation_error.h"
#include "shell/settings_file.h"
#include "shell/win/app_windows.h"
#include "shell/win/frame_places.h"
#include "shell/win/main_frame.h"
#include "shell/win/window_base.h"
#include "shell/win/work_window.h"

namespace zekodis::gui {
namespace {

// These private messages sit above WM_APP so that they never clash with system messages. They make
// the probe throw either exception kind, or report whether its object is attached.
constexpr UINT kThrowOperationError = WM_APP + 1;
constexpr UINT kThrowBadAlloc = WM_APP + 2;
constexpr UINT kAnswer = WM_APP + 3;
constexpr char kProbeClass[] = "ZekodisProbeWindow";
constexpr char kWorkProbeClass[] = "ZekodisWorkProbe";

// A window whose object sets the caller's flag when it is destroyed, so a test can see when the
// window base frees it. With throwOnCreate it throws from WM_CREATE.
class ProbeWindow : public win::WindowImpl<ProbeWindow> {
 public:
  ProbeWindow(bool& deleted, bool throwOnCreate)
      : deleted_(deleted), throwOnCreate_(throwOnCreate) {}
  ~ProbeWindow() { deleted_ = true; }

  // kAnswer returns 42 only while Window() gives a handle, which proves that the object was
  // attached from the creation parameters. Messages that are not handled go to Default.
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_CREATE:
        if (throwOnCreate_) throw std::bad_alloc();
        return 0;
      case kThrowOperationError:
        throw OperationError(msg::kFileReadError);
      case kThrowBadAlloc:
        throw std::bad_alloc();
      case kAnswer:
        return Window() != nullptr ? 42 : 0;
    }
    return Default(message, wParam, lParam);
  }

 private:
  // A reference to the test's own flag, which must outlive the window.
  bool& deleted_;
  bool throwOnCreate_;
};

// A second RegisterClassExA under the same name fails, and its result is ignored here, so every
// test can call this before creating its window.
void RegisterClassOnce(const char* name, WNDPROC procedure) {
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = procedure;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  RegisterClassExA(&wc);
}

// Create takes the object. In these tests it returns nullptr when creation fails, and the object
// is freed in that case as well.
HWND CreateProbe(HWND owner, bool& deleted, bool throwOnCreate = false) {
  RegisterClassOnce(kProbeClass, ProbeWindow::Proc);
  win::WindowSpec spec{kProbeClass, WS_OVERLAPPED, owner};
  spec.place = {10, 10, 100, 80};
  return ProbeWindow::Create(std::make_unique<ProbeWindow>(deleted, throwOnCreate), spec);
}

// Answers the next box, keeping its text.
void AnswerNextBox(std::string& text) {
  // The box is modal, so posting IDOK is what lets the call that raised it return.
  OnNextBox([&text](HWND box) {
    text = BoxText(box);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
}

// The object lives exactly as long as its window: the flag stays false while the window answers,
// and is set by DestroyWindow.
TEST(WindowBaseGuiTest, TheWindowOwnsItsObjectAndDeletesItWhenDestroyed) {
  TestFrame frame;
  bool deleted = false;
  HWND probe = CreateProbe(frame.hwnd(), deleted);
  ASSERT_NE(probe, nullptr);
  EXPECT_EQ(SendMessageA(probe, kAnswer, 0, 0), 42);
  EXPECT_FALSE(deleted);
  DestroyWindow(probe);
  EXPECT_TRUE(deleted);
}

// Both exception kinds stop at the window procedure: the SendMessage returns 0, the box shows the
// message for each, and the same object keeps answering 42 afterwards.
TEST(WindowBaseGuiTest, AnOperationsErrorIsShownAndTheWindowGoesOn) {
  TestFrame frame;
  bool deleted = false;
  HWND probe = CreateProbe(frame.hwnd(), deleted);
  ASSERT_NE(probe, nullptr);
  std::string shown;
  AnswerNextBox(shown);
  EXPECT_EQ(SendMessageA(probe, kThrowOperationError, 0, 0), 0);
  EXPECT_EQ(shown, Cp1252("Error al leer el archivo"));
  EXPECT_EQ(SendMessageA(probe, kAnswer, 0, 0), 42);
  AnswerNextBox(shown);
  EXPECT_EQ(SendMessageA(probe, kThrowBadAlloc, 0, 0), 0);
  EXPECT_EQ(shown, "No hay memoria");
  EXPECT_EQ(SendMessageA(probe, kAnswer, 0, 0), 42);
  EXPECT_FALSE(deleted);
  DestroyWindow(probe);
}

// A throw inside WM_CREATE makes Create return nullptr and still shows "No hay memoria". The
// object is deleted even though no window was left to own it.
TEST(WindowBaseGuiTest, AFailureWhileCreatingFailsTheCreationAndFreesTheObject) {
  TestFrame frame;
  bool deleted = false;
  std::string shown;
  AnswerNextBox(shown);
  EXPECT_EQ(CreateProbe(frame.hwnd(), deleted, true), nullptr);
  EXPECT_EQ(shown, "No hay memoria");
  EXPECT_TRUE(deleted);
}

// A work window whose counters record which of the WorkWindow base's hooks have been called, and
// how often.
class WorkProbe : public win::WorkWindow<WorkProbe> {
 public:
  int layOuts = 0;
  int lastCommand = 0;
  int minimised = 0;
  int commits = 0;

  void CommitEdits() override { ++commits; }

  // The status bar is made in WM_CREATE and handed to the base with SetStatusBar, which is where
  // the menu help is shown. WM_CLOSE leaves through LeaveWorkWindow with the window's place. Any
  // other message is offered to OnWorkWindowMessage first; it sets result and returns true when it
  // handled the message.
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_CREATE:
        SetStatusBar(CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                     Window(), reinterpret_cast<HMENU>(1),
                                     GetModuleHandleA(nullptr), nullptr));
        return 0;
      case WM_CLOSE:
        win::LeaveWorkWindow(Window(), kPlaceWorkWindow);
        return 0;
      case WM_DESTROY:
        ReleaseMenus();
        return 0;
    }
    LRESULT result = 0;
    if (OnWorkWindowMessage(message, wParam, lParam, result)) return result;
    return Default(message, wParam, lParam);
  }

  void LayOut() { ++layOuts; }
  void UpdateMenu(HMENU) {}
  int DefaultStatusId() const { return msg::kProgramTitle; }
  bool ContextMenusOn() const { return false; }
  void OnCommand(int id, HWND, int) { lastCommand = id; }
  void OnMinimised() { ++minimised; }
  // Reads the text of part 0 of the status bar into a zeroed buffer of 256 bytes.
  std::string Status() const {
    char text[256] = {};
    SendMessageA(StatusBar(), SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(text));
    return text;
  }
};

// Open makes the window the application's active child, shows it, and lays it out at least once.
TEST(WorkWindowGuiTest, OpensAsTheWorkWindowAndShowsMenuHelpInItsOwnStatusBar) {
  TestFrame frame;
  RegisterClassOnce(kWorkProbeClass, WorkProbe::Proc);
  auto object = std::make_unique<WorkProbe>();
  WorkProbe* probe = object.get();
  HWND window =
      WorkProbe::Open(std::move(object), {kWorkProbeClass, "probe", nullptr, kPlaceWorkWindow});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(win::App().activeChild, window);
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_GE(probe->layOuts, 1);

  // Selecting menu item 1004 shows that item's help. A popup selection leaves the text alone, and
  // leaving the menu loop brings back the text of DefaultStatusId.
  SendMessageA(window, WM_MENUSELECT, MAKEWPARAM(1004, 0), 0);
  EXPECT_EQ(probe->Status(), "Graba el reparto en un archivo con otro nombre");
  SendMessageA(window, WM_MENUSELECT, MAKEWPARAM(2, MF_POPUP), 0);  // a popup changes nothing
  EXPECT_EQ(probe->Status(), "Graba el reparto en un archivo con otro nombre");
  SendMessageA(window, WM_EXITMENULOOP, FALSE, 0);
  EXPECT_EQ(probe->Status(), "Programa ZEKODIS");

  // The command id reaches OnCommand from the low word of wParam.
  SendMessageA(window, WM_COMMAND, MAKEWPARAM(1234, 0), 0);
  EXPECT_EQ(probe->lastCommand, 1234);
  int layOuts = probe->layOuts;
  // A minimise calls OnMinimised without laying out, while a restore to 300 by 200 lays out once
  // more.
  SendMessageA(window, WM_SIZE, SIZE_MINIMIZED, 0);
  EXPECT_EQ(probe->layOuts, layOuts);
  EXPECT_EQ(probe->minimised, 1);
  SendMessageA(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(300, 200));
  EXPECT_EQ(probe->layOuts, layOuts + 1);

  // Closing destroys the window and clears the active child.
  SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(win::App().activeChild, nullptr);
}

// CommitWorkWindowEdits does nothing while no work window is open. With one open it calls
// CommitEdits exactly once, and ActiveWorkWindow returns the object until the window closes.
TEST(WorkWindowGuiTest, TheFrameAsksTheOpenWorkWindowToCommitItsEdits) {
  TestFrame frame;
  RegisterClassOnce(kWorkProbeClass, WorkProbe::Proc);
  win::CommitWorkWindowEdits();  // none open: nothing to ask
  EXPECT_EQ(win::ActiveWorkWindow(), nullptr);
  auto object = std::make_unique<WorkProbe>();
  WorkProbe* probe = object.get();
  HWND window =
      WorkProbe::Open(std::move(object), {kWorkProbeClass, "probe", nullptr, kPlaceWorkWindow});
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(win::ActiveWorkWindow(), probe);
  win::CommitWorkWindowEdits();
  EXPECT_EQ(probe->commits, 1);
  SendMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_EQ(win::ActiveWorkWindow(), nullptr);
}

}  // namespace
}  // namespace zekodis::gui
