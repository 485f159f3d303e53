// The element list on its own, in a plain window that hosts it (no data window): seven subjects
// in cells of 60 x 20 in a list of 180 x 60, so three rows and three columns, column 0 holding
// positions 0-2, column 1 positions 3-5 and column 2 position 6, with one more column to scroll
// to. Keys, type-ahead, clicks with Shift and Ctrl, double and right clicks, the keys it leaves
// to its host, and greyed and marked elements as they are drawn.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "database/tod_file_builder.h"
#include "database/tod_reader.h"
#include "datawin/cell_size.h"
#include "datawin/win/element_list_control.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

constexpr char kHostClass[] = "ZekodisListHostProbe";
constexpr int kListId = 200;

// Everything the list tells its host, and what the host answers.
struct RecordingHost : win::ElementListHost {
  bool ListGreyed(int record) const override { return record == 2 || record == 4; }
  bool ListMarked(int record) const override { return record == marked; }
  void OnListCursorMoved() override { ++cursorMoves; }
  void OnListToggle(const std::vector<int>& positions) override { toggled.push_back(positions); }
  void OnListDoubleClick(int position) override { doubleClicks.push_back(position); }
  void OnListRightClick(int position, POINT, WPARAM keys) override {
    rightClicks.push_back(position);
  }
  bool OnListKey(WPARAM key) override {
    keys.push_back(static_cast<int>(key));
    return true;
  }

  int marked = -1;
  int cursorMoves = 0;
  std::vector<std::vector<int>> toggled;
  std::vector<int> doubleClicks;
  std::vector<int> rightClicks;
  std::vector<int> keys;
};

std::vector<uint8_t> SevenSubjects() {
  TodFileBuilder b;
  for (const char* a : {"MAT", "LEN", "MUS", "FIS", "HIS", "MED", "ART"}) b.AddSubject(a, a, 1, 64);
  return b.Build();
}

class ElementListControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestSettings(dir.path()));
    ASSERT_EQ(ReadTimetableBytes(SevenSubjects(), "lista.tod", win::Document(), win::Ui(), {}), 1);
    StoreCellSize(win::Document(), kSubjects, 60, 20);
    win::Settings().SetListColouring(kSubjects, 0);  // no element colours

    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    wc.lpszClassName = kHostClass;
    RegisterClassExA(&wc);
    window = CreateWindowExA(0, kHostClass, "Lista", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 400,
                             300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    cursor.kind = kSubjects;
    list = win::ElementListControl::Create(window, kListId, WS_VISIBLE | WS_HSCROLL, cursor, host,
                                           kSubjects);
    ASSERT_NE(list, nullptr);
    // The scroll bar below the cells, as the data window has it.
    MoveWindow(list->Window(), 10, 10, 180, 60 + GetSystemMetrics(SM_CYHSCROLL), TRUE);
    list->ApplyCellSize();
    list->SetCursorToPosition(0);
    SetFocus(list->Window());
    Settle();
  }

  void TearDown() override {
    DestroyWindow(window);
    win::Settings().Close(win::Ui());
  }

  void Key(WPARAM key) { SendMessageA(list->Window(), WM_KEYDOWN, key, 0); }
  void Char(char ch) { SendMessageA(list->Window(), WM_CHAR, static_cast<WPARAM>(ch), 0); }
  void Click(int x, int y, WPARAM keys = 0, UINT message = WM_LBUTTONDOWN) {
    SendMessageA(list->Window(), message, MK_LBUTTON | keys, MAKELPARAM(x, y));
    SendMessageA(list->Window(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  }
  int Position() const { return cursor.currentPosition; }

  TempDir dir;
  HWND window = nullptr;
  ListCursorState cursor;
  RecordingHost host;
  win::ElementListControl* list = nullptr;
};

TEST_F(ElementListControlTest, CursorKeysMoveByRowsColumnsAndTheVisibleColumns) {
  EXPECT_EQ(cursor.geometry.rows, 3);
  EXPECT_EQ(cursor.geometry.columns, 3);
  EXPECT_EQ(cursor.geometry.scrollMax, 1);
  struct Step {
    WPARAM key;
    int position, firstColumn;
  };
  const Step steps[] = {
      {VK_DOWN, 1, 0},  {VK_RIGHT, 4, 0},
      {VK_END, 6, 0},  // last of the visible columns (8) is beyond the list
      {VK_HOME, 0, 0},  {VK_RIGHT, 3, 0},
      {VK_RIGHT, 6, 0}, {VK_RIGHT, 6, 1},  // nothing further right: one column scrolled instead
      {VK_HOME, 3, 1},                     // first position of the first visible column
      {VK_UP, 2, 0},                       // column 0 comes back into view
      {VK_NEXT, 6, 0},  {VK_PRIOR, 0, 0},
  };
  for (const Step& s : steps) {
    Key(s.key);
    EXPECT_EQ(Position(), s.position) << s.key;
    EXPECT_EQ(cursor.firstColumn, s.firstColumn) << s.key;
  }
  EXPECT_EQ(cursor.currentRecord, 0);
  // Each of the ten keys that moved the cursor told the host, as did the first placing; the
  // scroll alone did not.
  EXPECT_EQ(host.cursorMoves, 1 + 10);
  EXPECT_TRUE(host.toggled.empty());
  // Keys that are not cursor keys go to the host.
  Key(VK_F2);
  Key(VK_RETURN);
  EXPECT_EQ(host.keys, (std::vector<int>{VK_F2, VK_RETURN}));
  EXPECT_EQ(Position(), 0);
}

TEST_F(ElementListControlTest, TypeAheadFindsTheNextAbbreviationWrapping) {
  struct Step {
    char ch;
    int position;
  };
  // MAT LEN MUS FIS HIS MED ART.
  const Step steps[] = {{'m', 2}, {'M', 5}, {'m', 0}, {'a', 6}, {'z', 6}, {'h', 4}, {'f', 3}};
  for (const Step& s : steps) {
    Char(s.ch);
    EXPECT_EQ(Position(), s.position) << s.ch;
  }
  EXPECT_EQ(cursor.currentRecord, 3);
}

TEST_F(ElementListControlTest, ClicksMoveTheCursorAndAskTheHostToToggle) {
  Click(65, 45);  // column 1, row 2
  EXPECT_EQ(Position(), 5);
  EXPECT_TRUE(host.toggled.empty());
  Click(125, 25);  // column 2, row 1: no element
  EXPECT_EQ(Position(), 5);
  Click(5, 25, MK_SHIFT);  // position 1: the range from the old cursor
  EXPECT_EQ(Position(), 1);
  Click(125, 5, MK_CONTROL);  // position 6: the old cursor
  EXPECT_EQ(Position(), 6);
  EXPECT_EQ(host.toggled, (std::vector<std::vector<int>>{{5, 4, 3, 2}, {1}}));
  EXPECT_TRUE(host.doubleClicks.empty());

  Click(65, 5, 0, WM_LBUTTONDBLCLK);  // position 3
  EXPECT_EQ(Position(), 3);
  EXPECT_EQ(host.doubleClicks, (std::vector<int>{3}));
  EXPECT_EQ(GetFocus(), list->Window());

  // The right button moves the cursor, but not with Ctrl; the host hears of both.
  SendMessageA(list->Window(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(65, 25));
  EXPECT_EQ(Position(), 4);
  SendMessageA(list->Window(), WM_RBUTTONDOWN, MK_RBUTTON | MK_CONTROL, MAKELPARAM(5, 5));
  EXPECT_EQ(Position(), 4);
  EXPECT_EQ(host.rightClicks, (std::vector<int>{4, 0}));
}

// The list drawn into a bitmap of its size: how many pixels of a cell have a colour, and the
// darkest grey level in it (text may be smoothed: its edges blend into the background).
class Drawing : public MemoryCanvas {
 public:
  explicit Drawing(HWND list) : MemoryCanvas(180, 60) {
    SendMessageA(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc()), PRF_CLIENT);
  }
  int Count(const RECT& r, int sysColour) const {
    const COLORREF colour = GetSysColor(sysColour);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) n += At(x, y) == colour ? 1 : 0;
    }
    return n;
  }
  int Darkest(const RECT& r) const {
    int darkest = 255;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) darkest = std::min<int>(darkest, GetRValue(At(x, y)));
    }
    return darkest;
  }
};

TEST_F(ElementListControlTest, GreyedElementsHaveGreyTextAndMarkedOnesTheCursorColours) {
  // Black text on white, grey text a level between them.
  ASSERT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
  ASSERT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
  const int grey = GetRValue(GetSysColor(COLOR_GRAYTEXT));
  ASSERT_GT(grey, 0);
  ASSERT_LT(grey, 255);
  host.marked = 6;  // ART
  list->SetCursorToPosition(3);
  Drawing drawing(list->Window());
  // Cells are 60 wide less half a character; 50 x 20 lies inside each whatever the font.
  auto cell = [](int column, int row) {
    return RECT{column * 60, row * 20, column * 60 + 50, row * 20 + 20};
  };
  const RECT mus = cell(0, 2), his = cell(1, 1), len = cell(0, 1), fis = cell(1, 0),
             art = cell(2, 0);
  // A greyed cell has text, none of it darker than the grey; a plain one's goes below the grey
  // (to black where a stroke is whole).
  for (const RECT& greyed : {mus, his}) {
    EXPECT_GE(drawing.Darkest(greyed), grey);
    EXPECT_LT(drawing.Darkest(greyed), 255);
    EXPECT_EQ(drawing.Count(greyed, COLOR_HIGHLIGHT), 0);
  }
  EXPECT_LT(drawing.Darkest(len), grey);
  // The cursor's cell (FIS) and the marked one (ART) are filled with the highlight.
  for (const RECT& highlighted : {fis, art}) {
    EXPECT_GT(drawing.Count(highlighted, COLOR_HIGHLIGHT), 50 * 20 / 2);
  }
  EXPECT_EQ(drawing.Count(len, COLOR_HIGHLIGHT), 0);
}

}  // namespace
}  // namespace zekodis::gui
