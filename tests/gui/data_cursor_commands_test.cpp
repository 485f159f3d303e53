// The subjects window in-process on six subjects sorted by level: Enter after a field's chooser
// closed with Enter (the direction applies, a button field takes the focus again), Shift with the
// first/last and equal-order commands extending the selection and "Seleccionados al final"
// moving it, the next and previous equal field, and the cursor colour editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "database/tod_file_builder.h"
#include "database/tod_reader.h"
#include "datawin/data_layout.h"
#include "datawin/data_menu.h"
#include "datawin/selection.h"
#include "datawin/sort_keys.h"
#include "datawin/win/data_window.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "shell/frame_commands.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/sort_on_opening.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

using win::DataWindow;

// Subjects by record: 0 MAT 1, 1 LEN 2, 2 FIS 1, 3 HIS 3, 4 ART 2, 5 BIO 1 (abbreviation,
// level), sorted by level on opening: positions show records 0 2 5 1 4 3.
std::vector<uint8_t> SchoolBytes() {
  TodFileBuilder b;
  const std::pair<const char*, int> subjects[] = {{"MAT", 1}, {"LEN", 2}, {"FIS", 1},
                                                  {"HIS", 3}, {"ART", 2}, {"BIO", 1}};
  for (auto [abbreviation, level] : subjects) b.AddSubject(abbreviation, abbreviation, level, 64);
  SortByLevelOnOpening(b, kSubjects);
  return b.Build();
}

// The windows that received the focus while it is alive.
class FocusRecorder {
 public:
  FocusRecorder() {
    current_ = this;
    hook_ = SetWindowsHookExA(WH_CALLWNDPROC, &Record, nullptr, GetCurrentThreadId());
  }
  ~FocusRecorder() {
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
  }
  int TimesFocused(HWND window) const {
    return static_cast<int>(std::count(focused_.begin(), focused_.end(), window));
  }

 private:
  static LRESULT CALLBACK Record(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && message->message == WM_SETFOCUS && current_ != nullptr) {
      current_->focused_.push_back(message->hwnd);
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
  }
  static inline FocusRecorder* current_ = nullptr;
  HHOOK hook_ = nullptr;
  std::vector<HWND> focused_;
};

class DataCursorCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestSettings(dir.path()));
    ASSERT_EQ(ReadTimetableBytes(SchoolBytes(), "niveles.tod", win::Document(), win::Ui(), {}), 1);
    win::RememberedPositions() = {};
  }
  void TearDown() override {
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    frame.reset();
    win::Settings().Close(win::Ui());
  }
  void Open() {
    frame.emplace(0, 0, 1024, 768);
    SendMessageA(frame->hwnd(), WM_COMMAND, kCmdSubjects, 0);
    WaitUntil([] { return win::ActiveDataWindow() != nullptr; }, 5000);
    Settle();
    window = win::ActiveDataWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(DisplayOrder(), (std::vector<int>{0, 2, 5, 1, 4, 3}));
  }
  static std::vector<int> DisplayOrder() {
    std::vector<int> order;
    for (int p = 0; p < win::Document().Count(kSubjects); ++p) {
      order.push_back(win::Document().RecordAtPosition(kSubjects, p));
    }
    return order;
  }
  void Command(int id) { SendMessageA(window->Window(), WM_COMMAND, static_cast<WPARAM>(id), 0); }
  // A key through the window's accelerator table with Shift and Ctrl held as given.
  void AcceleratorKey(WPARAM key, bool shift, bool ctrl) {
    HACCEL keys = LoadAcceleratorsA(GetModuleHandleA(nullptr), "DIROVERDATA");
    HoldKeys(shift, ctrl);
    MSG message{window->list(), WM_KEYDOWN, key, 0};
    EXPECT_NE(TranslateAcceleratorA(window->Window(), keys, &message), 0) << key;
    HoldKeys(false, false);
    DestroyAcceleratorTable(keys);
  }
  static void HoldKeys(bool shift, bool ctrl) {
    BYTE state[256]{};
    GetKeyboardState(state);
    state[VK_SHIFT] = shift ? 0x80 : 0;
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(state);
  }
  // Records with the current-selection mark, in record order.
  static std::vector<int> Marked() {
    std::vector<int> marked;
    for (int r = 0; r < win::Document().Count(kSubjects); ++r) {
      if (HasSelectionBit(win::Document(), kSubjects, r, 0)) marked.push_back(r);
    }
    return marked;
  }
  std::string Count() { return WindowText(GetDlgItem(window->Window(), kDwSelectionCountId)); }
  int Position() const { return window->state().currentPosition; }

  TempDir dir;
  std::optional<TestFrame> frame;
  DataWindow* window = nullptr;
};

void SetReturnKeyDown(bool down) {
  BYTE state[256]{};
  GetKeyboardState(state);
  state[VK_RETURN] = down ? 0x80 : 0;
  SetKeyboardState(state);
}

TEST_F(DataCursorCommandsTest, AChooserClosedWithEnterLetsTheDirectionMoveAndFocusTheButtonAgain) {
  Open();
  const int level = FieldIndexOf(kSubjects, kFieldLevel);
  HWND button = window->FieldControl(kFieldLevel);
  struct Case {
    int direction;
    int from, to;
    int focused;  // times the level button took the focus: the chooser, then again after the move
  } cases[] = {
      {kDwEnterSouth, 1, 2, 2},
      {kDwEnterNorth, 4, 3, 2},
      {kDwEnterNorth, 0, 0, 1},  // nowhere to go: the focus stays in the list
      {kDwEnterSouth, 5, 5, 1},
  };
  for (const Case& c : cases) {
    Command(c.direction);
    window->SetCursorToPosition(c.from);
    FocusRecorder recorder;
    // The button's chooser closes with Enter (the key down as the dialog's last message left
    // it): the flag is set and the window posts itself Enter. A chooser opened again on the
    // next element is cancelled.
    const bool again = c.focused == 2;
    OnNextBox([again](HWND box) {
      SetReturnKeyDown(true);
      PostMessageA(box, WM_COMMAND, IDOK, 0);
      if (again) OnNextBox([](HWND next) { PostMessageA(next, WM_COMMAND, IDCANCEL, 0); });
    });
    SetFocus(button);
    Settle();
    SetReturnKeyDown(false);
    EXPECT_EQ(Position(), c.to) << c.direction << " " << c.from;
    EXPECT_EQ(window->state().currentField, level) << c.direction;
    EXPECT_EQ(recorder.TimesFocused(button), c.focused) << c.direction << " " << c.from;
    EXPECT_FALSE(window->enterAdvances);
    EXPECT_EQ(GetFocus(), window->list());
  }
  // With the flag Enter applies the direction from the list too; without it, it enters the field.
  Command(kDwEnterSouth);
  window->SetCursorToPosition(2);
  window->SetCurrentField(FieldIndexOf(kSubjects, kFieldName));
  SetFocus(window->list());
  window->enterAdvances = true;
  Command(kDwEnter);
  EXPECT_EQ(Position(), 3);
  EXPECT_EQ(GetFocus(), window->FieldControl(kFieldName));
  SetFocus(window->list());
  Command(kDwEnter);
  EXPECT_EQ(Position(), 3);
  EXPECT_EQ(GetFocus(), window->FieldControl(kFieldName));
}

TEST_F(DataCursorCommandsTest, ShiftWithTheCommandsExtendsTheSelectionAndSelectedLastMovesIt) {
  Open();
  SetFocus(window->list());
  // LEN (position 3) to the last of level 2 with Shift+F11: LEN joins the selection.
  window->SetCursorToPosition(3);
  AcceleratorKey(VK_F11, true, false);
  EXPECT_EQ(Position(), 4);
  EXPECT_EQ(Marked(), (std::vector<int>{1}));
  EXPECT_EQ(Count(), "S:2");
  // Without Shift the cursor moves alone.
  AcceleratorKey(VK_F11, false, true);
  EXPECT_EQ(Position(), 3);
  EXPECT_EQ(Marked(), (std::vector<int>{1}));
  // Shift with "Primer elemento" from ART (4): positions 4 3 2 1 flip.
  window->SetCursorToPosition(4);
  HoldKeys(true, false);
  Command(kDwFirstElement);
  HoldKeys(false, false);
  EXPECT_EQ(Position(), 0);
  EXPECT_EQ(Marked(), (std::vector<int>{2, 4, 5}));
  EXPECT_EQ(Count(), "S:4");
  // "Seleccionados al final" (Ctrl+Shift+Y): LEN and HIS first, then the selected ones with MAT,
  // which the cursor stays on.
  AcceleratorKey('Y', true, true);
  EXPECT_EQ(DisplayOrder(), (std::vector<int>{1, 3, 0, 2, 5, 4}));
  EXPECT_EQ(window->state().currentRecord, 0);
  EXPECT_EQ(Position(), 2);
  EXPECT_TRUE(OrderCancelled(win::Document(), kSubjects));
}

TEST_F(DataCursorCommandsTest, NextAndPreviousEqualFieldFollowTheCurrentField) {
  Open();
  window->SetCurrentField(FieldIndexOf(kSubjects, kFieldLevel));
  window->SetCursorToPosition(0);
  const struct {
    WPARAM key;
    bool shift, ctrl;
    int position;
  } steps[] = {
      {VK_F2, false, true, 1},  // Ctrl+F2: FIS, level 1 as MAT
      {VK_F2, false, true, 2},  // BIO
      {VK_F2, false, true, 0},  // round to MAT
      {VK_F2, true, false, 2},  // Shift+F2 back round to BIO
  };
  for (const auto& step : steps) {
    AcceleratorKey(step.key, step.shift, step.ctrl);
    EXPECT_EQ(Position(), step.position);
  }
  // No other element has HIS's level: the cursor stays.
  window->SetCursorToPosition(5);
  Command(kDwNextEqualField);
  EXPECT_EQ(Position(), 5);
  Command(kDwPreviousEqualField);
  EXPECT_EQ(Position(), 5);
}

TEST_F(DataCursorCommandsTest, CursorColourEditsTheSlotOfTheElementInTheTableOfTheOpening) {
  // By levels in table 0; the cursor colour edits table 2 (bits 4-6).
  win::Settings().SetListColouring(kSubjects, 0x21);
  Open();
  window->SetCursorToPosition(3);  // LEN, level 2: slot 10
  const uint32_t table0 = win::Settings().BackgroundColour(0, 10);
  std::string caption;
  OnNextBox([&caption](HWND box) {
    caption = WindowText(box);
    SetDlgItemTextA(box, 706, "10");  // red, green and blue of the full colour dialog
    SetDlgItemTextA(box, 707, "20");
    SetDlgItemTextA(box, 708, "30");
    SaveScreenshot("data-window-cursor-colour");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  Command(kDwCursorColour);
  EXPECT_FALSE(caption.empty());
  EXPECT_EQ(win::Settings().BackgroundColour(2, 10), static_cast<uint32_t>(RGB(10, 20, 30)));
  EXPECT_EQ(win::Settings().BackgroundColour(0, 10), table0);
  // "Cancelar" leaves it.
  OnNextBox([](HWND box) {
    SetDlgItemTextA(box, 706, "99");
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
  });
  Command(kDwCursorColour);
  EXPECT_EQ(win::Settings().BackgroundColour(2, 10), static_cast<uint32_t>(RGB(10, 20, 30)));
}

}  // namespace
}  // namespace zekodis::gui
