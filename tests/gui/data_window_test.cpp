// The subjects and teachers windows in-process on the sample school: what the list cells show
// against the document's display order, the cursor keys and type-ahead, the field panel and
// Tab, the size and names commands, the move mode (keys, double click, Escape), the order
// commands on a small school sorted by level, the weekly-hours spin, reopening after "Abrir",
// the teachers' fixed first element, an empty table, the real program opening them from its
// frame, and screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "database/tod_file_builder.h"
#include "database/tod_reader.h"
#include "datawin/cell_size.h"
#include "datawin/cell_text.h"
#include "datawin/data_menu.h"
#include "datawin/element_sort.h"
#include "datawin/hover_help.h"
#include "datawin/list_navigation.h"
#include "datawin/sort_keys.h"
#include "datawin/win/data_window.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/platform.h"
#include "shell/win/app_windows.h"
#include "shell/win/hover_popup.h"
#include "shell/win/program_state.h"
#include "shell/win/shared_gdi.h"
#include "shell/win/win_prompter.h"
#include "support/sample_school_fixture.h"
#include "support/sort_on_opening.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

namespace fs = std::filesystem;
using win::DataWindow;

// Strips trailing spaces only: "LEN  " gives end 2 and "LEN"; an empty or all-space text gives
// npos and an empty string. Stored text fields are compared with control text through it.
std::string Trimmed(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// The display order of a kind: the record shown at each position.
std::vector<int> DisplayOrder(int kind) {
  // Position p of the result holds the record shown at p, so n elements give n record indexes; the
  // tests compare whole vectors to check moves and sorts.
  std::vector<int> order;
  for (int p = 0; p < win::Document().Count(kind); ++p) {
    order.push_back(win::Document().RecordAtPosition(kind, p));
  }
  return order;
}

// Each test reads the sample school into the program's document from bytes, with settings in its
// own temporary folder; each test makes its frame at the size it needs.
class DataWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestSettings(dir.path()));
    // SampleSchoolBytes reports problems as test failures, so HasFailure stops SetUp before a
    // broken image is read.
    bytes = SampleSchoolBytes();
    ASSERT_FALSE(HasFailure());
    // A read result of 1 means the bytes were accepted as a timetable.
    ASSERT_EQ(ReadTimetableBytes(bytes, "instituto.tod", win::Document(), win::Ui(), {}), 1);
    // The document is named inside the temporary folder, so anything saved stays there.
    win::Document().fileName = Narrow(dir.path() / "instituto");
    // Positions remembered from earlier windows are cleared, so each test's windows open without
    // them.
    win::RememberedPositions() = {};
  }

  void TearDown() override {
    // A data window still active is destroyed before the settings are closed; the frames are
    // locals of the tests.
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    win::Settings().Close(win::Ui());
  }

  // Opens the window of kind with the frame's command (as "Asignaturas" or "Profesores").
  DataWindow* Open(HWND frame, int kind) {
    // The wait ends on any active data window, so callers open with none active or close the
    // previous one first; on a timeout it returns nullptr, which callers assert against.
    SendMessageA(frame, WM_COMMAND, kind == kSubjects ? kCmdSubjects : kCmdTeachers, 0);
    WaitUntil([] { return win::ActiveDataWindow() != nullptr; }, 5000);
    Settle();
    return win::ActiveDataWindow();
  }

  static void Command(DataWindow& window, int id) {
    SendMessageA(window.Window(), WM_COMMAND, static_cast<WPARAM>(id), 0);
  }

  // Sent straight to the list, so the list's own key handling runs without the accelerator table.
  static void Key(DataWindow& window, WPARAM key) {
    SendMessageA(window.list(), WM_KEYDOWN, key, 0);
  }

  // A key through the window's own accelerator table, as the message loop translates it.
  static bool WindowKey(DataWindow& window, WPARAM key, bool ctrl = false) {
    // Loads the accelerator table named for the window's kind on each call and destroys it before
    // returning.
    HACCEL keys = LoadAcceleratorsA(GetModuleHandleA(nullptr),
                                    window.kind() == kSubjects ? "DIROVERDATA" : "DIROVERDATP");
    BYTE state[256]{};
    GetKeyboardState(state);
    // TranslateAcceleratorA reads the thread's keyboard state for Ctrl, so the state is set before
    // and cleared after; the result tells whether the key matched an entry and was sent as a
    // command.
    state[VK_CONTROL] = ctrl ? 0x80 : 0;
    SetKeyboardState(state);
    MSG message{window.list(), WM_KEYDOWN, key, 0};
    bool translated = TranslateAcceleratorA(window.Window(), keys, &message) != 0;
    state[VK_CONTROL] = 0;
    SetKeyboardState(state);
    DestroyAcceleratorTable(keys);
    return translated;
  }

  static std::string AreaText(DataWindow& window, int id) {
    return WindowText(GetDlgItem(window.Window(), id));
  }

  static bool Greyed(DataWindow& window, int id) {
    // Menu states are set by UpdateDataMenu, so it runs before MF_GRAYED is read.
    window.UpdateDataMenu(GetMenu(window.Window()));
    return (GetMenuState(GetMenu(window.Window()), static_cast<UINT>(id), MF_BYCOMMAND) &
            MF_GRAYED) != 0;
  }

  // The field panel shows the current record's abbreviation, name and code.
  static void ExpectFieldsOfCurrent(DataWindow& window) {
    int record = window.state().currentRecord;
    // An empty table has no current record, so the check stops before indexing with -1.
    ASSERT_GE(record, 0);
    RecordView r(win::Document().RecordAt(window.kind(), record));
    EXPECT_EQ(WindowText(window.FieldControl(kFieldAbbreviation)), Trimmed(r.Abbreviation()));
    EXPECT_EQ(WindowText(window.FieldControl(kFieldName)), Trimmed(r.Name()));
    EXPECT_EQ(WindowText(window.FieldControl(kFieldCode)), Trimmed(r.Code()));
  }

  TempDir dir;
  std::vector<uint8_t> bytes;
};

TEST_F(DataWindowTest, CellsShowTheElementsInDisplayOrder) {
  // A large frame gives a grid of several rows and columns.
  TestFrame frame(0, 0, 1280, 1000);
  for (int kind : {kSubjects, kTeachers}) {
    DataWindow* window = Open(frame.hwnd(), kind);
    ASSERT_NE(window, nullptr);
    // The opened window is the frame's active child and carries the kind's title.
    EXPECT_EQ(win::App().activeChild, window->Window());
    EXPECT_EQ(WindowText(window->Window()), kind == kSubjects ? "Asignaturas" : "Profesores");
    const int count = win::Document().Count(kind);
    // The checks below need more than ten elements.
    ASSERT_GT(count, 10);
    // The cursor starts at position 0, shown one-based as 1 over the count.
    EXPECT_EQ(AreaText(*window, kDwPositionId), "1/" + std::to_string(count));
    std::vector<win::ElementListControl::ShownCell> cells = window->elementList().VisibleCells();
    const ListGeometry& g = window->state().geometry;
    // Only the cells that fit show: rows × columns of them when that is smaller than the count,
    // otherwise one per element.
    ASSERT_EQ(static_cast<int>(cells.size()), std::min(count, g.rows * g.columns));
    for (const win::ElementListControl::ShownCell& cell : cells) {
      // Positions run down each column: with 12 rows, the cell at column 2, row 3 shows position 2
      // × 12 + 3 = 27.
      int position = cell.column * g.rows + cell.row;
      int record = win::Document().RecordAtPosition(kind, position);
      EXPECT_EQ(cell.record, record) << position;
      CellText text = ElementCellText(win::Document(), kind, record, false);
      EXPECT_EQ(cell.text.main, text.main) << position;
      EXPECT_EQ(cell.text.level, text.level) << position;
    }
    ExpectFieldsOfCurrent(*window);
    // Teachers keep record 0 at position 0 and editing starts at position 1.
    if (kind == kTeachers) {
      EXPECT_EQ(win::Document().RecordAtPosition(kTeachers, 0), 0);
      EXPECT_EQ(window->state().firstEditablePosition, 1);
    }
    // Closing leaves no active data window and no active child, which the next Open of the loop
    // relies on.
    SendMessageA(window->Window(), WM_CLOSE, 0, 0);
    EXPECT_EQ(win::ActiveDataWindow(), nullptr);
    EXPECT_EQ(win::App().activeChild, nullptr);
  }
}

TEST_F(DataWindowTest, TheFrameKeysOpenBothWindows) {
  TestFrame frame(0, 0, 1024, 768);
  // The frame's accelerator table, loaded from the running module's resources.
  HACCEL keys = LoadAcceleratorsA(GetModuleHandleA(nullptr), "DiroVerTod");
  ASSERT_NE(keys, nullptr);
  BYTE state[256]{};
  GetKeyboardState(state);
  // Ctrl is held for both letters and released after the loop.
  state[VK_CONTROL] = 0x80;
  SetKeyboardState(state);
  for (auto [letter, title] : {std::pair{'A', "Asignaturas"}, std::pair{'P', "Profesores"}}) {
    // Ctrl+A opens the subjects window and Ctrl+P the teachers window; Settle lets the command
    // finish before the active window is read.
    MSG message{frame.hwnd(), WM_KEYDOWN, static_cast<WPARAM>(letter), 0};
    EXPECT_NE(TranslateAcceleratorA(frame.hwnd(), keys, &message), 0);
    Settle();
    DataWindow* window = win::ActiveDataWindow();
    ASSERT_NE(window, nullptr) << letter;
    EXPECT_EQ(WindowText(window->Window()), title);
  }
  state[VK_CONTROL] = 0;
  SetKeyboardState(state);
  DestroyAcceleratorTable(keys);
}

TEST_F(DataWindowTest, KeysMoveTheCursorAsTheNavigationSays) {
  TestFrame frame(0, 0, 1024, 768);
  DataWindow* window = Open(frame.hwnd(), kSubjects);
  ASSERT_NE(window, nullptr);
  const int count = win::Document().Count(kSubjects);
  const ListGeometry& g = window->state().geometry;
  // More than one row, so Right and Down reach different positions.
  ASSERT_GT(g.rows, 1);

  // Right moves a whole column, from 0 to position rows, clamped to the last element; Down then
  // adds one. With 10 rows and 50 elements: 0, 10, 11.
  Key(*window, VK_RIGHT);
  EXPECT_EQ(window->state().currentPosition, std::min(g.rows, count - 1));
  Key(*window, VK_DOWN);
  EXPECT_EQ(window->state().currentPosition, std::min(g.rows, count - 1) + 1);
  ExpectFieldsOfCurrent(*window);

  // The expected End position comes from NavigateList with the window's own position, first column
  // and geometry, so the test follows the navigation rules without restating them.
  ListKeyInput in{window->state().currentPosition, window->state().firstColumn, false, false};
  int end = NavigateList(ListKey::kEnd, in, g).position;
  Key(*window, VK_END);
  EXPECT_EQ(window->state().currentPosition, end);
  // The position area shows the cursor one-based over the count.
  EXPECT_EQ(AreaText(*window, kDwPositionId),
            std::to_string(end + 1) + "/" + std::to_string(count));

  // Ctrl+Page Down through the window's own keys.
  EXPECT_TRUE(WindowKey(*window, VK_NEXT, true));
  // Ctrl+Page Down goes to the last element, count − 1.
  EXPECT_EQ(window->state().currentPosition, count - 1);
  EXPECT_EQ(AreaText(*window, kDwPositionId), std::to_string(count) + "/" + std::to_string(count));
  // The cursor's column became visible: the list scrolled to it.
  EXPECT_TRUE(g.ColumnVisible(window->state().firstColumn, g.ColumnOf(count - 1)));
  // Going to the first element also scrolls back to column 0.
  Command(*window, kDwFirstElement);
  EXPECT_EQ(window->state().currentPosition, 0);
  EXPECT_EQ(window->state().firstColumn, 0);

  // Type-ahead: the next element whose abbreviation starts with the letter, wrapping; a letter
  // that starts none leaves the cursor.
  RecordView third(
      win::Document().RecordAt(kSubjects, win::Document().RecordAtPosition(kSubjects, 3)));
  // The letter is the upper-case first letter of the abbreviation at position 3; the search from
  // position 0 may stop earlier on another element with that letter, so only a position of 1 or
  // more is asserted.
  char letter = UpperCp1252(third.Abbreviation()[0]);
  int expected = TypeAheadPosition(win::Document(), kSubjects, 0, letter);
  ASSERT_GE(expected, 1);
  SendMessageA(window->list(), WM_CHAR, static_cast<WPARAM>(letter), 0);
  EXPECT_EQ(window->state().currentPosition, expected);
  ExpectFieldsOfCurrent(*window);
  int before = window->state().currentPosition;
  // '~' starts no abbreviation, so TypeAheadPosition gives -1 and the keystroke must leave the
  // cursor.
  ASSERT_EQ(TypeAheadPosition(win::Document(), kSubjects, before, '~'), -1);
  SendMessageA(window->list(), WM_CHAR, '~', 0);
  EXPECT_EQ(window->state().currentPosition, before);
}

TEST_F(DataWindowTest, TabCyclesTheFieldsAndEscapeReloadsAField) {
  TestFrame frame(0, 0, 1024, 768);
  DataWindow* window = Open(frame.hwnd(), kSubjects);
  ASSERT_NE(window, nullptr);
  const auto& fields = window->fields();
  const int n = static_cast<int>(fields.size());
  // The subjects panel has seven fields.
  ASSERT_EQ(n, 7);
  EXPECT_EQ(window->state().currentField, 0);
  for (int step = 1; step <= n; ++step) {
    Command(*window, kDwNextField);
    // step % n wraps: after the seventh Tab the current field is 0 again.
    int index = step % n;
    EXPECT_EQ(window->state().currentField, index);
    // A button field leaves the focus on the list, since giving the focus to its control opens its
    // chooser; other fields focus their control.
    HWND expected = fields[index].spec.control == FieldControl::kButton ? window->list()
                                                                        : fields[index].control;
    EXPECT_EQ(GetFocus(), expected) << index;
  }
  // Previous from field 0 wraps to the last, n − 1.
  Command(*window, kDwPreviousField);
  EXPECT_EQ(window->state().currentField, n - 1);

  // Escape in a field: the typed text goes, the stored one comes back, the list has the focus.
  HWND name = window->FieldControl(kFieldName);
  std::string stored = WindowText(name);
  SetFocus(name);
  // The typed text is only in the box, not yet stored.
  SetWindowTextA(name, "Texto tecleado");
  Command(*window, kDwCancel);
  EXPECT_EQ(WindowText(name), stored);
  EXPECT_EQ(GetFocus(), window->list());
}

TEST_F(DataWindowTest, EnterInAFieldMovesByTheEnterDirection) {
  TestFrame frame(0, 0, 1024, 768);
  DataWindow* window = Open(frame.hwnd(), kSubjects);
  ASSERT_NE(window, nullptr);
  // Each case pairs a direction command with where Enter from the name field leaves the cursor and
  // the focus.
  struct Case {
    int command;
    int positionStep;
    int field;  // field index focused afterwards, -1: the list
  };
  // From the name field (index 1) of the element at position 5.
  const Case cases[] = {
      {kDwEnterNone, 0, -1}, {kDwEnterNorth, -1, 1}, {kDwEnterSouth, 1, 1},
      {kDwEnterEast, 0, 2},  {kDwEnterWest, 0, 0},
  };
  for (const Case& c : cases) {
    // The direction command is checked in the menu and saved in the settings as its offset from
    // kDwEnterNone.
    Command(*window, c.command);
    window->UpdateDataMenu(GetMenu(window->Window()));
    EXPECT_TRUE(GetMenuState(GetMenu(window->Window()), c.command, MF_BYCOMMAND) & MF_CHECKED);
    // Each case starts from the same place: position 5 with field 1, the name, focused.
    window->SetCursorToPosition(5);
    window->FocusField(1);
    ASSERT_EQ(GetFocus(), window->FieldControl(kFieldName));
    Command(*window, kDwEnter);
    // North and South change the element and keep the field; East and West keep the element and go
    // to field 2 or 0; None returns the focus to the list.
    EXPECT_EQ(window->state().currentPosition, 5 + c.positionStep) << c.command;
    HWND expected = c.field < 0 ? window->list() : window->fields()[c.field].control;
    EXPECT_EQ(GetFocus(), expected) << c.command;
    if (c.field >= 0) EXPECT_EQ(window->state().currentField, c.field) << c.command;
    EXPECT_EQ(win::Settings().CursorMoveAfterEdit(), c.command - kDwEnterNone);
  }
  // Enter in the list goes into the current field.
  SetFocus(window->list());
  // Enter in the list enters the current field, here field 0, the abbreviation.
  window->SetCurrentField(0);
  Command(*window, kDwEnter);
  EXPECT_EQ(GetFocus(), window->FieldControl(kFieldAbbreviation));
}

TEST_F(DataWindowTest, ThePlaceIsStoredOnClosingAndUsedOnOpening) {
  // The frame sits at (20, 10), so screen coordinates and stored ones differ.
  TestFrame frame(20, 10, 1024, 768);
  DataWindow* window = Open(frame.hwnd(), kSubjects);
  ASSERT_NE(window, nullptr);
  POINT origin{0, 0};
  // origin is the frame's client top-left on the screen.
  ClientToScreen(frame.hwnd(), &origin);
  RECT frameRect = WindowRect(frame.hwnd());
  // The coordinates given are screen ones: the left 30 past the frame's outer left edge, the top
  // 40 below its client top.
  MoveWindow(window->Window(), frameRect.left + 30, origin.y + 40, 700, 500, TRUE);
  SendMessageA(window->Window(), WM_CLOSE, 0, 0);
  // The stored placement measures the left from the frame's outer edge and the top from its client
  // area, as the 30 and 40 read back show.
  WindowPlacement p = win::Settings().Placement(kPlaceWorkWindow);
  EXPECT_EQ(p.left, 30);
  EXPECT_EQ(p.top, 40);
  EXPECT_EQ(p.width, 700);
  EXPECT_EQ(p.height, 500);
  EXPECT_FALSE(p.IsMaximised());
  // The teachers window opens where the subjects window was left: both kinds share
  // kPlaceWorkWindow.
  window = Open(frame.hwnd(), kTeachers);
  ASSERT_NE(window, nullptr);
  RECT r = WindowRect(window->Window());
  EXPECT_EQ(r.left, frameRect.left + 30);
  EXPECT_EQ(r.top, origin.y + 40);
  EXPECT_EQ(r.right - r.left, 700);
  EXPECT_EQ(r.bottom - r.top, 500);
}

TEST_F(DataWindowTest, ABrokenOrderIsReportedAndResetBeforeTheListShowsIt) {
  TestFrame frame(0, 0, 1024, 768);
  TimetableDocument& doc = win::Document();
  // Two positions showing the same subject: not a permutation.
  RecordView(doc.RecordAt(kSubjects, 1))
      .SetOrderEntry(RecordView(doc.RecordAt(kSubjects, 0)).OrderEntry());
  // The modified word is kept to show the order reset does not mark the data modified.
  uint32_t modified = doc.modified.word();
  std::string shown;
  // The error box appears during the opening, so its answer is registered before Open.
  OnNextBox([&shown](HWND box) {
    shown = BoxText(box);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  DataWindow* window = Open(frame.hwnd(), kSubjects);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(shown, "Error en orden de asignaturas");
  std::vector<int> order = DisplayOrder(kSubjects);
  std::vector<int> sorted = order;
  std::sort(sorted.begin(), sorted.end());
  // After the reset each record appears exactly once: once sorted, position p holds p.
  for (size_t p = 0; p < sorted.size(); ++p) EXPECT_EQ(sorted[p], static_cast<int>(p));
  // Only the data bit is compared.
  EXPECT_EQ(doc.modified.word() & ModifiedFlags::kData, modified & ModifiedFlags::kData);
}

TEST_F(DataWindowTest, SizeCommandsPersistInTheDocumentAndStopAtTheirLimits) {
  TestFrame frame(0, 0, 1024, 768);
  DataWindow* window = Open(frame.hwnd(), kSubjects);
  ASSERT_NE(window, nullptr);
  TimetableDocument& doc = win::Document();
  // W and H are the window's character metrics, the units of the size limits below.
  const int W = window->metrics().W;
  const int H = window->metrics().H;
  CellSize before = StoredCellSize(doc, kSubjects);
  // Cleared so the bits set by the size commands can be seen alone.
  doc.modified.set_word(0);
  Command(*window, kDwWider);
  Command(*window, kDwTaller);
  CellSize after = StoredCellSize(doc, kSubjects);
  // Each command adds one to the stored size of the kind, and the list's geometry takes the new
  // width at once.
  EXPECT_EQ(after.width, before.width + 1);
  EXPECT_EQ(after.height, before.height + 1);
  EXPECT_EQ(window->state().geometry.cellWidth, after.width);
  // A size change marks the environment, not the data.
  EXPECT_TRUE(doc.modified.word() & ModifiedFlags::kEnvironment);
  EXPECT_FALSE(doc.modified.IsDataModified());

  // 40W wide and 2H high are the upper limits: wider and taller are greyed there, narrower is not.
  StoreCellSize(doc, kSubjects, 40 * W, 2 * H);
  EXPECT_TRUE(Greyed(*window, kDwWider));
  EXPECT_TRUE(Greyed(*window, kDwTaller));
  EXPECT_FALSE(Greyed(*window, kDwNarrower));
  // Wider at the limit leaves the width at 40W.
  Command(*window, kDwWider);
  EXPECT_EQ(StoredCellSize(doc, kSubjects).width, 40 * W);
  // 9W/2 wide and H high are the lower limits, with integer division: for W = 7 the width is 31.
  // Narrower and lower are greyed, wider is not.
  StoreCellSize(doc, kSubjects, 9 * W / 2, H);
  EXPECT_TRUE(Greyed(*window, kDwNarrower));
  EXPECT_TRUE(Greyed(*window, kDwLower));
  EXPECT_FALSE(Greyed(*window, kDwWider));

  // Names instead of abbreviations: the flag of the pair, a check mark, names in the cells.
  Command(*window, kDwNames);
  // The names flag is stored with the size pair and checked in the menu; the cells then show
  // trimmed names.
  EXPECT_TRUE(StoredCellSize(doc, kSubjects).names);
  window->UpdateDataMenu(GetMenu(window->Window()));
  EXPECT_TRUE(GetMenuState(GetMenu(window->Window()), kDwNames, MF_BYCOMMAND) & MF_CHECKED);
  std::vector<win::ElementListControl::ShownCell> cells = window->elementList().VisibleCells();
  ASSERT_FALSE(cells.empty());
  RecordView first(doc.RecordAt(kSubjects, cells[0].record));
  EXPECT_EQ(cells[0].text.main, Trimmed(first.Name()));
  // A second Names goes back to abbreviations.
  Command(*window, kDwNames);
  EXPECT_FALSE(StoredCellSize(doc, kSubjects).names);

  // A stored width beyond 40W is put back to 9W on the next opening.
  StoreCellSize(doc, kSubjects, 41 * W, H + 2);
  // On the next opening a width above 40W is reset to 9W, while the height H + 2, within range,
  // stays.
  SendMessageA(window->Window(), WM_CLOSE, 0, 0);
  window = Open(frame.hwnd(), kSubjects);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(StoredCellSize(doc, kSubjects).width, 9 * W);
  EXPECT_EQ(StoredCellSize(doc, kSubjects).height, H + 2);
}

TEST_F(DataWindowTest, MoveModeShowsTheDestinationPromptAndEscapeLeavesTheOrder) {
  TestFrame frame(0, 0, 1024, 768);
  DataWindow* window = Open(frame.hwnd(), kSubjects);
  ASSERT_NE(window, nullptr);
  // Two Downs put the cursor on position 2.
  Key(*window, VK_DOWN);
  Key(*window, VK_DOWN);
  std::vector<int> order = DisplayOrder(kSubjects);
  int record = window->state().currentRecord;
  // F9 through the window's keys starts the move with the cursor's record as its source.
  EXPECT_TRUE(WindowKey(*window, VK_F9));
  ASSERT_TRUE(window->state().Moving());
  EXPECT_EQ(window->state().moveSource, record);
  // Area 0 shows the destination prompt followed by the source element's list text.
  std::string title = window->AreaZeroText();
  EXPECT_EQ(title.rfind("Elija destino: ", 0), 0u) << title;
  EXPECT_NE(title.find(ElementListText(win::Document(), kSubjects, record, false)),
            std::string::npos);
  // The field panel is disabled while moving.
  EXPECT_FALSE(IsWindowEnabled(window->FieldControl(kFieldName)));
  // Other commands are ignored while moving.
  Command(*window, kDwWider);
  // Wider and Next field are ignored during the move, so the current field stays 0.
  Command(*window, kDwNextField);
  EXPECT_EQ(window->state().currentField, 0);
  // The cursor still moves; Escape then ends the move and leaves the order as it was.
  Key(*window, VK_DOWN);
  EXPECT_TRUE(WindowKey(*window, VK_ESCAPE));
  EXPECT_FALSE(window->state().Moving());
  EXPECT_EQ(DisplayOrder(kSubjects), order);
  // Area 0 is back to the window title and the fields are enabled again.
  EXPECT_EQ(window->AreaZeroText(), "Asignaturas");
  EXPECT_TRUE(IsWindowEnabled(window->FieldControl(kFieldName)));
}

TEST_F(DataWindowTest, EnterOrADoubleClickCarriesOutTheMoveAndTheOrderIsThenCancelled) {
  TestFrame frame(0, 0, 1024, 768);
  // Once by keys and once by mouse, each on a freshly opened window, with the order read again
  // first since the previous pass changed it.
  for (bool doubleClick : {false, true}) {
    DataWindow* window = Open(frame.hwnd(), kSubjects);
    ASSERT_NE(window, nullptr);
    std::vector<int> before = DisplayOrder(kSubjects);
    ASSERT_GT(before.size(), 6u);
    window->SetCursorToPosition(2);
    const int record = before[2];
    EXPECT_TRUE(WindowKey(*window, VK_F9));
    ASSERT_TRUE(window->state().Moving());
    if (doubleClick) {
      // A point 3 pixels inside the cell at position 6.
      LPARAM at = MAKELPARAM(window->elementList().CellRectOfPosition(6).left + 3,
                             window->elementList().CellRectOfPosition(6).top + 3);
      // The first press of the double click only moves the cursor.
      SendMessageA(window->list(), WM_LBUTTONDOWN, MK_LBUTTON, at);
      SendMessageA(window->list(), WM_LBUTTONUP, 0, at);
      Settle();
      EXPECT_TRUE(window->state().Moving());
      // The double click carries out the move; its end is polled for up to two seconds.
      SendMessageA(window->list(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
      SendMessageA(window->list(), WM_LBUTTONUP, 0, at);
      EXPECT_TRUE(WaitUntil([&] { return !window->state().Moving(); }, 2000));
    } else {
      // Four Downs take the cursor from 2 to 6, where Enter carries out the move.
      for (int i = 0; i < 4; ++i) Key(*window, VK_DOWN);
      Command(*window, kDwEnter);
      EXPECT_FALSE(window->state().Moving());
    }
    // The element went from position 2 to 6; the four after it moved up one place.
    std::vector<int> expected = before;
    // The record at 2 is removed and inserted at 6: a b c d e f g h becomes a b d e f g c h.
    expected.erase(expected.begin() + 2);
    expected.insert(expected.begin() + 6, record);
    EXPECT_EQ(DisplayOrder(kSubjects), expected) << doubleClick;
    // The cursor follows the moved element to position 6.
    EXPECT_EQ(window->state().currentPosition, 6);
    EXPECT_EQ(window->state().currentRecord, record);
    // A hand move cancels the stored order.
    EXPECT_TRUE(OrderCancelled(win::Document(), kSubjects));
    // The order area shows no keys while the order is cancelled.
    EXPECT_EQ(AreaText(*window, kDwSortKeysId), "Orden: ");
    SendMessageA(window->Window(), WM_CLOSE, 0, 0);
  }
}

// Six subjects of three levels, kept sorted by level: records 0 LEN 2, 1 MAT 1, 2 FIS 2,
// 3 BIO 1, 4 HIS 2, 5 ART 3 show as MAT BIO | LEN FIS HIS | ART.
std::vector<uint8_t> SubjectsSortedByLevelBytes() {
  TodFileBuilder b;
  const std::pair<const char*, int> subjects[] = {{"LEN", 2}, {"MAT", 1}, {"FIS", 2},
                                                  {"BIO", 1}, {"HIS", 2}, {"ART", 3}};
  for (auto [abbreviation, level] : subjects) b.AddSubject(abbreviation, abbreviation, level, 64);
  // The file asks for a sort by level on opening; equal levels keep entry order, so level 1 gives
  // MAT, BIO (records 1, 3), level 2 LEN, FIS, HIS (0, 2, 4), and level 3 ART (5).
  SortByLevelOnOpening(b, kSubjects);
  return b.Build();
}

TEST_F(DataWindowTest, OrderCommandsCancelReorderAndWalkEqualElements) {
  TimetableDocument& doc = win::Document();
  // The six-subject file replaces the sample school before any window opens.
  ASSERT_EQ(ReadTimetableBytes(SubjectsSortedByLevelBytes(), "niveles.tod", doc, win::Ui(), {}), 1);
  TestFrame frame(0, 0, 1024, 768);
  DataWindow* window = Open(frame.hwnd(), kSubjects);
  ASSERT_NE(window, nullptr);
  // Opening sorted the list by its key.
  EXPECT_EQ(DisplayOrder(kSubjects), (std::vector<int>{1, 3, 0, 2, 4, 5}));
  // The order area names the key of the sort.
  EXPECT_EQ(AreaText(*window, kDwSortKeysId), "Orden: A-Nivel");
  EXPECT_FALSE(Greyed(*window, kDwReorder));

  // Cancelling the order clears the keys from the area and greys the commands that need an order.
  Command(*window, kDwCancelOrder);
  EXPECT_TRUE(OrderCancelled(doc, kSubjects));
  EXPECT_EQ(AreaText(*window, kDwSortKeysId), "Orden: ");
  EXPECT_TRUE(Greyed(*window, kDwCancelOrder));
  EXPECT_TRUE(Greyed(*window, kDwLastEqualOrder));

  // MAT moved to the end, then Reorder with the cursor on LEN.
  window->SetCursorToPosition(0);
  // MAT, record 1, moved from position 0 to 5 leaves 3 0 2 4 5 1.
  Command(*window, kDwMove);
  window->SetCursorToPosition(5);
  Command(*window, kDwEnter);
  ASSERT_EQ(DisplayOrder(kSubjects), (std::vector<int>{3, 0, 2, 4, 5, 1}));
  // Position 1 then holds LEN, record 0.
  window->SetCursorToPosition(1);
  ASSERT_EQ(window->state().currentRecord, 0);
  // Reorder sorts by level again, restoring the first order, and LEN is now at position 2.
  Command(*window, kDwReorder);
  EXPECT_FALSE(OrderCancelled(doc, kSubjects));
  EXPECT_EQ(DisplayOrder(kSubjects), (std::vector<int>{1, 3, 0, 2, 4, 5}));
  EXPECT_EQ(window->state().currentRecord, 0);  // the cursor stays on its element
  EXPECT_EQ(window->state().currentPosition, 2);
  EXPECT_EQ(AreaText(*window, kDwSortKeysId), "Orden: A-Nivel");

  // The elements of level 2 are at positions 2 to 4.
  Command(*window, kDwLastEqualOrder);
  // Level 2 spans positions 2 to 4: last equal goes to 4 and first equal back to 2.
  EXPECT_EQ(window->state().currentPosition, 4);
  Command(*window, kDwFirstEqualOrder);
  EXPECT_EQ(window->state().currentPosition, 2);
  // ART is alone at level 3, so first equal from 5 stays at 5.
  window->SetCursorToPosition(5);
  Command(*window, kDwFirstEqualOrder);
  EXPECT_EQ(window->state().currentPosition, 5);

  // The command is checked in the menu and turns off sorting on opening.
  Command(*window, kDwNoReorderOnEntry);
  window->UpdateDataMenu(GetMenu(window->Window()));
  EXPECT_TRUE(GetMenuState(GetMenu(window->Window()), kDwNoReorderOnEntry, MF_BYCOMMAND) &
              MF_CHECKED);
  EXPECT_FALSE(SortsOnOpening(doc, kSubjects));
}

TEST_F(DataWindowTest, GoToAndFindMoveTheCursor) {
  TestFrame frame(0, 0, 1024, 768);
  DataWindow* window = Open(frame.hwnd(), kSubjects);
  ASSERT_NE(window, nullptr);
  OnNextBox([](HWND box) {
    // The number typed is one-based: 12 goes to position 11.
    SetDlgItemTextA(box, IDC_NUMBER_ENTRY, "12");
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  Command(*window, kDwGoTo);
  EXPECT_EQ(window->state().currentPosition, 11);

  // The name at position 40 is searched, so the sample school needs more than 40 subjects.
  int target = 40;
  RecordView wanted(
      win::Document().RecordAt(kSubjects, win::Document().RecordAtPosition(kSubjects, target)));
  std::string name = Trimmed(wanted.Name());
  OnNextBox([&name](HWND box) {
    SetDlgItemTextA(box, IDC_FIND_TEXT, name.c_str());
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  Command(*window, kDwFind);
  int found = window->state().currentPosition;
  RecordView shown(win::Document().RecordAt(kSubjects, window->state().currentRecord));
  // The search may stop on any element whose name contains the text, so only containment is
  // checked, with the field panel following the cursor.
  EXPECT_NE(found, 11);
  EXPECT_NE(Trimmed(shown.Name()).find(name), std::string::npos) << found;
  ExpectFieldsOfCurrent(*window);
}

TEST_F(DataWindowTest, SortDialogSortsTheListAndTheCursorKeepsItsElement) {
  TestFrame frame(0, 0, 1024, 768);
  DataWindow* window = Open(frame.hwnd(), kTeachers);
  ASSERT_NE(window, nullptr);
  // The record at position 9 is kept to check that the cursor stays on it after the sort.
  window->SetCursorToPosition(9);
  int record = window->state().currentRecord;
  OnNextBox([](HWND box) {
    // The first key offered after "Introd": descending abbreviation.
    CheckRadioButton(box, IDC_SORT_ASCENDING, IDC_SORT_DESCENDING, IDC_SORT_DESCENDING);
    HWND fields = GetDlgItem(box, IDC_SORT_FIELDS);
    SendMessageA(fields, LB_SETCURSEL, 1, 0);
    // The double-click notification, sent as the list would send it, adds the selected line as a
    // key.
    SendMessageA(box, WM_COMMAND, MAKEWPARAM(IDC_SORT_FIELDS, LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(fields));
    // The focus is put on OK before the click is posted.
    SetFocus(GetDlgItem(box, IDOK));
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, IDOK)));
  });
  // F6 through the window's keys opens the sort dialog, which the callback answers.
  EXPECT_TRUE(WindowKey(*window, VK_F6));
  TimetableDocument& doc = win::Document();
  // Exactly one key, descending.
  SortKeys keys = ReadSortKeys(doc, kTeachers);
  ASSERT_EQ(keys.Count(), 1);
  EXPECT_TRUE(keys.Descending(0));
  // The shown order is the one SortedRecords gives for the same keys, with teacher record 0 still
  // at position 0.
  EXPECT_EQ(DisplayOrder(kTeachers), SortedRecords(doc, kTeachers, keys));
  EXPECT_EQ(doc.RecordAtPosition(kTeachers, 0), 0);
  // The cursor stays on its record, and the area shows the keys as OrderAreaText writes them.
  EXPECT_EQ(window->state().currentRecord, record);
  EXPECT_EQ(AreaText(*window, kDwSortKeysId), OrderAreaText(doc, kTeachers));
}

TEST_F(DataWindowTest, TeacherOneStaysFirstAndIsNotMovable) {
  TestFrame frame(0, 0, 1024, 768);
  DataWindow* window = Open(frame.hwnd(), kTeachers);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(win::Document().RecordAtPosition(kTeachers, 0), 0);
  EXPECT_EQ(window->state().currentPosition, 0);
  // Move is greyed on the first teacher, and the command does nothing.
  EXPECT_TRUE(Greyed(*window, kDwMove));
  Command(*window, kDwMove);
  EXPECT_FALSE(window->state().Moving());
  // Teacher 1 cannot be edited: Enter shows message 260.
  std::string shown;
  // The message box is answered with OK; the focus then stays on the list.
  OnNextBox([&shown](HWND box) {
    shown = BoxText(box);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  Command(*window, kDwEnter);
  EXPECT_EQ(shown, "El aula 1 y el profesor 1 no son editables");
  EXPECT_EQ(GetFocus(), window->list());
}

TEST_F(DataWindowTest, AnEmptyTableShowsZeroOfZero) {
  // ResetDocument empties the document; the checks that follow need zero subjects.
  ASSERT_TRUE(win::Document().ResetDocument(win::Ui(), true));
  ASSERT_EQ(win::Document().Count(kSubjects), 0);
  TestFrame frame(0, 0, 800, 600);
  DataWindow* window = Open(frame.hwnd(), kSubjects);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(AreaText(*window, kDwPositionId), "0/0");
  // With no elements the cursor has no record and no position: both are -1.
  EXPECT_EQ(window->state().currentRecord, -1);
  // Keys, a typed letter and commands on an empty list must leave it unchanged and must not start
  // a move.
  for (WPARAM key : {VK_RIGHT, VK_END, VK_NEXT, VK_DOWN, VK_HOME}) Key(*window, key);
  SendMessageA(window->list(), WM_CHAR, 'A', 0);
  Command(*window, kDwMove);
  Command(*window, kDwEnter);
  Command(*window, kDwLastElement);
  EXPECT_FALSE(window->state().Moving());
  EXPECT_EQ(window->state().currentPosition, -1);
  EXPECT_EQ(WindowText(window->FieldControl(kFieldName)), "");
  // Commands that need an element are greyed.
  for (int id : {kDwMove, kDwDelete, kDwFirstElement, kDwLastElement, kDwSelect}) {
    EXPECT_TRUE(Greyed(*window, id)) << id;
  }
  // Focus and a paint before the screenshot show the list as the user sees it.
  SetFocus(window->list());
  UpdateWindow(window->list());
  SaveScreenshot("data-window-empty-800x600");
}

// The hover popup of the test's frame, for the help and element popups.
struct HoverPopup {
  // Creates the hover popup for the frame and stores it in App().hoverPopup; the destructor
  // destroys it and clears the handle so later tests see no stale one. Declared after the test's
  // frame, it is destroyed before it.
  explicit HoverPopup(HWND frame) {
    win::App().hoverPopup = win::CreateHoverPopup(GetModuleHandleA(nullptr), frame);
  }
  ~HoverPopup() {
    DestroyWindow(win::App().hoverPopup);
    win::App().hoverPopup = nullptr;
  }
};

TEST_F(DataWindowTest, HelpOfTheCurrentFieldAndTheElementPopup) {
  TestFrame frame(0, 0, 1024, 768);
  HoverPopup popup(frame.hwnd());
  DataWindow* window = Open(frame.hwnd(), kTeachers);
  ASSERT_NE(window, nullptr);
  // Down to position 1, the first editable teacher, Next field to field 1, then field help for it.
  Key(*window, VK_DOWN);
  Command(*window, kDwNextField);
  Command(*window, kDwFieldHelp);
  EXPECT_EQ(win::Program().hoverText, HoverHelpText(kTeachers, {HoverSpotKind::kField, 1}, false));
  EXPECT_NE(win::Program().hoverText.find("Nombre completo del profesor"), std::string::npos);
  EXPECT_FALSE(win::HoverTextVisible());  // Insert is not held: it goes at once

  // Ctrl+right button on an element: its description, and its background number when coloured.
  win::Settings().SetListColouring(kTeachers, 1);  // by levels
  // The cell rect and record of position 3 and the cursor before the press.
  int position = 3;
  RECT cell = window->elementList().CellRectOfPosition(position);
  int record = win::Document().RecordAtPosition(kTeachers, position);
  int cursor = window->state().currentPosition;
  // Ctrl with the right button describes the element and, coloured by levels, adds its background
  // slot after "Fondo ".
  SendMessageA(window->list(), WM_RBUTTONDOWN, MK_RBUTTON | MK_CONTROL,
               MAKELPARAM(cell.left + 2, cell.top + 2));
  std::string described = win::Document().DescribeElement(kTeachers, record);
  EXPECT_EQ(win::Program().hoverText,
            described + "\nFondo " + std::to_string(win::ElementColourSlotOf(kTeachers, record)));
  EXPECT_EQ(window->state().currentPosition, cursor);  // Ctrl keeps the cursor
  // Without Ctrl the press moves the cursor.
  SendMessageA(window->list(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(cell.left + 2, cell.top + 2));
  // Without Ctrl the press moves the cursor to the cell.
  EXPECT_EQ(window->state().currentPosition, position);
}

TEST_F(DataWindowTest, TooltipsOffTellsHowToReachThem) {
  TestFrame frame(0, 0, 1024, 768);
  DataWindow* window = Open(frame.hwnd(), kSubjects);
  ASSERT_NE(window, nullptr);
  // Tooltips are turned on first if needed, so the command below turns them off.
  bool on = win::Settings().Flag(opt::HoverHelp(kSubjects));
  if (!on) Command(*window, kDwTooltips);
  ASSERT_TRUE(win::Settings().Flag(opt::HoverHelp(kSubjects)));
  std::string shown;
  OnNextBox([&shown](HWND box) {
    shown = BoxText(box);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  Command(*window, kDwTooltips);
  EXPECT_FALSE(win::Settings().Flag(opt::HoverHelp(kSubjects)));
  // The box text is in the program's code page, so the expected text is converted with Cp1252.
  EXPECT_EQ(shown, Cp1252("Las tooltips siguen siendo accesibles pulsando control mas el botón "
                          "derecho del ratón"));
}

TEST_F(DataWindowTest, ColourDialogSetsTheModeAndTable) {
  TestFrame frame(0, 0, 1024, 768);
  DataWindow* window = Open(frame.hwnd(), kSubjects);
  ASSERT_NE(window, nullptr);
  win::Settings().SetListColouring(kSubjects, 0x50);  // bits 4-6 belong to the cursor colour
  win::Document().modified.set_word(0);
  std::string caption;
  OnNextBox([&caption](HWND box) {
    caption = WindowText(box);
    // Mode button 1 and table button 2 are chosen.
    CheckRadioButton(box, IDC_DW_COLOUR_MODE_FIRST, IDC_DW_COLOUR_MODE_FIRST + 3,
                     IDC_DW_COLOUR_MODE_FIRST + 1);
    CheckRadioButton(box, IDC_DW_COLOUR_TABLE_FIRST, IDC_DW_COLOUR_TABLE_FIRST + 3,
                     IDC_DW_COLOUR_TABLE_FIRST + 2);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  Command(*window, kDwElementColours);
  EXPECT_EQ(caption, "Elija forma de colorear fondos de Asignaturas");
  // The mode sits in bits 0-1 and the table in bits 2-3, with the cursor bits kept: 0x50 | 8 | 1 =
  // 0x59.
  EXPECT_EQ(win::Settings().ListColouring(kSubjects), 0x50 | (2 << 2) | 1);
  // The change sets the kind's marks bit in the modified word.
  EXPECT_TRUE(win::Document().modified.word() & ModifiedFlags::KindMarks(kSubjects));
  // Cancel changes nothing.
  OnNextBox([](HWND box) { PostMessageA(box, WM_COMMAND, IDCANCEL, 0); });
  // Cancel leaves 0x59.
  Command(*window, kDwElementColours);
  EXPECT_EQ(win::Settings().ListColouring(kSubjects), 0x50 | (2 << 2) | 1);
  // Coloured by levels every element has a slot: its colour can be edited.
  EXPECT_FALSE(Greyed(*window, kDwCursorColour));
  // The window fills the frame for the screenshot.
  MoveWindow(window->Window(), 0, 0, 1024, 768, TRUE);
  SaveScreenshot("data-window-subjects-coloured-by-level");
}

TEST_F(DataWindowTest, CellSizeGoesToTheDialogListsOnYes) {
  TestFrame frame(0, 0, 1024, 768);
  DataWindow* window = Open(frame.hwnd(), kTeachers);
  ASSERT_NE(window, nullptr);
  CellSize size = StoredCellSize(win::Document(), kTeachers);
  // The teachers' first dialog size pair is made to differ from the window's stored size.
  int pair = DialogCellSizePairs(kTeachers).front();
  StoreCellSize(win::Document(), pair, size.width + 7, size.height + 1);
  std::string asked;
  OnNextBox([&asked](HWND box) {
    asked = BoxText(box);
    // No keeps the pair; the question names the teachers' dialogs.
    PostMessageA(box, WM_COMMAND, IDNO, 0);
  });
  Command(*window, kDwSizeToDialogs);
  EXPECT_NE(asked.find(Cp1252("Cuadros de diálogo de Profesores")), std::string::npos);
  EXPECT_EQ(StoredCellSize(win::Document(), pair).width, size.width + 7);
  // Yes copies the window's stored width and height to the pair.
  OnNextBox([](HWND box) { PostMessageA(box, WM_COMMAND, IDYES, 0); });
  Command(*window, kDwSizeToDialogs);
  EXPECT_EQ(StoredCellSize(win::Document(), pair).width, size.width);
  EXPECT_EQ(StoredCellSize(win::Document(), pair).height, size.height);
}

TEST_F(DataWindowTest, DraggingShowsTheFloatingCellAndDoubleClickStartsTheMove) {
  TestFrame frame(0, 0, 1024, 768);
  DataWindow* window = Open(frame.hwnd(), kSubjects);
  ASSERT_NE(window, nullptr);
  RECT from = window->elementList().CellRectOfPosition(2);
  RECT to = window->elementList().CellRectOfPosition(5);
  int record = win::Document().RecordAtPosition(kSubjects, 2);
  POINT start{from.left + 3, from.top + 3};
  // The press moves the cursor to position 2.
  SendMessageA(window->list(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(start.x, start.y));
  EXPECT_EQ(window->state().currentPosition, 2);
  // A move within half a character does not start the drag.
  SendMessageA(window->list(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(start.x + 1, start.y));
  // A one-pixel move starts no drag.
  EXPECT_FALSE(window->elementList().Dragging());
  // Moving onto position 5 starts the drag: position 2's record becomes the move source, the
  // floating cell shows and the list captures the mouse.
  SendMessageA(window->list(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.left + 3, to.top + 3));
  ASSERT_TRUE(window->elementList().Dragging());
  EXPECT_EQ(window->state().moveSource, record);
  EXPECT_TRUE(IsWindowVisible(window->elementList().FloatingCell()));
  EXPECT_EQ(GetCapture(), window->list());
  // The floating cell is placed at the cell under the pointer, not at the pointer: its top-left in
  // list client coordinates equals that cell's.
  RECT floating = WindowRect(window->elementList().FloatingCell());
  POINT origin{0, 0};
  ClientToScreen(window->list(), &origin);
  EXPECT_EQ(floating.left - origin.x, to.left);
  EXPECT_EQ(floating.top - origin.y, to.top);
  // Releasing ends the drag: no source, the floating cell hidden and the capture released.
  SendMessageA(window->list(), WM_LBUTTONUP, 0, MAKELPARAM(to.left + 3, to.top + 3));
  EXPECT_FALSE(window->elementList().Dragging());
  EXPECT_EQ(window->state().moveSource, -1);
  EXPECT_FALSE(IsWindowVisible(window->elementList().FloatingCell()));
  EXPECT_NE(GetCapture(), window->list());

  // A double click moves the cursor to the cell and starts the move mode, which Cancel then
  // leaves.
  SendMessageA(window->list(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(to.left + 3, to.top + 3));
  Settle();
  EXPECT_EQ(window->state().currentPosition, 5);
  EXPECT_TRUE(window->state().Moving());
  Command(*window, kDwCancel);
  EXPECT_FALSE(window->state().Moving());
}

TEST_F(DataWindowTest, TheWeeklyHoursSpinAndWheelChangeTheBoxWhileItHasTheFocus) {
  TestFrame frame(0, 0, 1024, 768);
  DataWindow* window = Open(frame.hwnd(), kTeachers);
  ASSERT_NE(window, nullptr);
  window->SetCursorToPosition(1);
  const int record = window->state().currentRecord;
  const int hours = win::Document().TeacherAt(record).WeeklyHours();
  // The steps below reach hours + 2 and hours − 3, so the start must be above 3 and below 250.
  ASSERT_LT(hours, 250);
  ASSERT_GT(hours, 3);
  // The box shows the stored hours and the spin is enabled.
  HWND box = window->FieldControl(kFieldWeeklyHours);
  HWND spin = GetDlgItem(window->Window(), kDwWeeklyHoursSpinId);
  ASSERT_NE(spin, nullptr);
  EXPECT_EQ(WindowText(box), std::to_string(hours));
  EXPECT_TRUE(IsWindowEnabled(spin));
  // Without the focus in the box nothing changes.
  SetFocus(window->list());
  // A spin step while the list has the focus leaves the box as it was.
  SendMessageA(window->Window(), WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(spin));
  EXPECT_EQ(WindowText(box), std::to_string(hours));
  SetFocus(box);
  ASSERT_EQ(GetFocus(), box);
  // Line and page steps both change the box by one: hours + 1, + 2, + 1, then back to hours.
  const std::pair<int, int> steps[] = {
      {SB_LINEUP, 1}, {SB_PAGEUP, 1}, {SB_LINEDOWN, -1}, {SB_PAGEDOWN, -1}};
  int shown = hours;
  for (auto [code, step] : steps) {
    SendMessageA(window->Window(), WM_VSCROLL, static_cast<WPARAM>(code),
                 reinterpret_cast<LPARAM>(spin));
    shown += step;
    EXPECT_EQ(WindowText(box), std::to_string(shown)) << code;
  }
  // Each wheel notch of WHEEL_DELTA sent to the window changes the box by one, so 1, −1 and −3 end
  // at hours − 3.
  for (int notches : {1, -1, -3}) {
    SendMessageA(window->Window(), WM_MOUSEWHEEL, MAKEWPARAM(0, notches * WHEEL_DELTA), 0);
    shown += notches;
    EXPECT_EQ(WindowText(box), std::to_string(shown)) << notches;
  }
  // Stored when the box loses the focus.
  EXPECT_EQ(win::Document().TeacherAt(record).WeeklyHours(), hours);
  // None of the steps is stored until the box loses the focus.
  SetFocus(window->list());
  EXPECT_EQ(win::Document().TeacherAt(record).WeeklyHours(), hours - 3);
}

TEST_F(DataWindowTest, OpeningAFileReopensTheWindowAndAnOpenThatFailsKeepsIt) {
  fs::path other = dir.path() / "otro.tod";
  std::vector<uint8_t> otherBytes = SubjectsSortedByLevelBytes();
  WriteFileBytes(other, otherBytes);
  // The head of a file without the rest: "Error de datos".
  fs::path cut = dir.path() / "cortado.tod";
  // The first 100 bytes of the same valid file.
  WriteFileBytes(cut, std::vector<uint8_t>(otherBytes.begin(), otherBytes.begin() + 100));
  TestFrame frame(0, 0, 1024, 768);
  DataWindow* window = Open(frame.hwnd(), kSubjects);
  ASSERT_NE(window, nullptr);
  const HWND before = window->Window();
  const int count = win::Document().Count(kSubjects);
  window->SetCursorToPosition(3);
  // With nothing modified, no save question comes before the open dialog.
  win::Document().modified.set_word(0);  // nothing to save first
  // Answers the open dialog with path (empty: Cancel); error, when given, gets the text of the
  // box that follows.
  auto choose = [](std::string path, std::string* error) {
    // The error box's answer is registered from inside the dialog's callback, so it waits for the
    // box that follows the dialog, not the dialog itself.
    OnNextBox([path, error](HWND dialog) {
      if (path.empty()) {
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        return;
      }
      // The path goes into the file dialog's name field before OK is posted.
      SetWindowTextA(FileDialogNameField(dialog), path.c_str());
      if (error != nullptr) {
        OnNextBox([error](HWND box) {
          *error = BoxText(box);
          PostMessageA(box, WM_COMMAND, IDOK, 0);
        });
      }
      PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });
  };
  // Cancelled, then a file that cannot be read: the same window on the same document.
  choose("", nullptr);
  // Cancelled: the same window, still at position 3.
  Command(*window, kDwOpen);
  EXPECT_TRUE(IsWindow(before));
  ASSERT_EQ(win::ActiveDataWindow(), window);
  EXPECT_EQ(window->Window(), before);
  EXPECT_EQ(window->state().currentPosition, 3);
  std::string error;
  // A cut file gives "Error de datos" and keeps the window, the document and the cursor.
  choose(Narrow(cut), &error);
  Command(*window, kDwOpen);
  EXPECT_EQ(error, "Error de datos");
  EXPECT_TRUE(IsWindow(before));
  ASSERT_EQ(win::ActiveDataWindow(), window);
  EXPECT_EQ(win::Document().Count(kSubjects), count);
  EXPECT_EQ(window->state().currentPosition, 3);

  // A file opened: a new window on the new document.
  choose(Narrow(other), nullptr);
  // A file opened replaces the window: the old handle is gone, and a new one shows the six sorted
  // subjects with the cursor at position 3, shown as 4/6.
  Command(*window, kDwOpen);
  EXPECT_FALSE(IsWindow(before));
  DataWindow* reopened = win::ActiveDataWindow();
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(win::Document().Count(kSubjects), 6);
  EXPECT_EQ(AreaText(*reopened, kDwPositionId), "4/6");
  EXPECT_EQ(DisplayOrder(kSubjects), (std::vector<int>{1, 3, 0, 2, 4, 5}));
}

TEST_F(DataWindowTest, WheelScrollsByWholeColumns) {
  TestFrame frame(0, 0, 800, 600);
  // Wide cells, so that the subjects need more columns than the window shows.
  int W = std::max<int>(1, win::Program().gdi.dataChar.cx);
  // At least 1, in case the character width is not yet measured.
  CellSize size = StoredCellSize(win::Document(), kSubjects);
  // Cells 30 characters wide, so the subjects need more columns than an 800×600 frame shows and
  // scrollMax is above 0.
  StoreCellSize(win::Document(), kSubjects, 30 * W, size.height);
  DataWindow* window = Open(frame.hwnd(), kSubjects);
  ASSERT_NE(window, nullptr);
  const ListGeometry& g = window->state().geometry;
  ASSERT_GT(g.scrollMax, 0);
  SetFocus(window->list());
  // One notch down scrolls right by the system's wheel lines, counted as columns and clamped to
  // scrollMax; the 3 stays if the query fails.
  SendMessageA(window->list(), WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
  UINT lines = 3;
  SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  EXPECT_EQ(window->state().firstColumn, std::min<int>(static_cast<int>(lines), g.scrollMax));
  // Ten notches up clamp at column 0.
  SendMessageA(window->list(), WM_MOUSEWHEEL, MAKEWPARAM(0, 10 * WHEEL_DELTA), 0);
  EXPECT_EQ(window->state().firstColumn, 0);
  // SB_RIGHT goes straight to the last scroll position.
  SendMessageA(window->list(), WM_HSCROLL, SB_RIGHT, 0);
  EXPECT_EQ(window->state().firstColumn, g.scrollMax);
}

TEST_F(DataWindowTest, TheProgramOpensThemFromItsFrame) {
  fs::path school = dir.path() / "centro.tod";
  // The sample bytes go to a file the real program opens, with its settings in a separate folder.
  WriteFileBytes(school, bytes);
  fs::path folder = dir.path() / "programa";
  fs::create_directories(folder);
  WriteSettingsFile(folder);
  ProgramRun program(folder);
  ASSERT_TRUE(program.Start(Narrow(school)));
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  // The status bar shows more than "Archivo: " once the file is loaded.
  ASSERT_TRUE(WaitUntil([&] { return StatusBarText(frame) != "Archivo: "; }));
  for (auto [command, title] :
       {std::pair{kCmdSubjects, "Asignaturas"}, std::pair{kCmdTeachers, "Profesores"}}) {
    // Each command goes to the running program's frame, and the test waits for a visible window of
    // class DiroVerDat titled for the kind.
    gui::Command(frame, command);
    HWND window = nullptr;
    EXPECT_TRUE(WaitUntil([&] {
      window = FindWindowA("DiroVerDat", nullptr);
      return window != nullptr && IsWindowVisible(window) && RemoteText(window) == title;
    })) << title;
  }
  // Only one work window at a time.
  int windows = 0;
  // Counts the top-level windows of that class: after both commands only one is left.
  for (HWND w = FindWindowA("DiroVerDat", nullptr); w != nullptr;
       w = FindWindowExA(nullptr, w, "DiroVerDat", nullptr)) {
    ++windows;
  }
  EXPECT_EQ(windows, 1);
  gui::Command(frame, kCmdExit);
  HWND save = nullptr;
  // Opening may have sorted or repaired the lists: leave without saving if asked.
  WaitUntil(
      [&] {
        // Polls for a box in 200 ms steps for up to five seconds, stopping early if the program
        // ends.
        save = program.WaitForBox(200);
        return save != nullptr || !program.Running();
      },
      5000);
  // No leaves without saving, and the exit code must be 0.
  if (save != nullptr) Press(save, IDNO);
  EXPECT_EQ(program.WaitForExit(), 0);
}

TEST_F(DataWindowTest, Screenshots) {
  // Two frame sizes and both kinds, each in its own frame with the window filling it.
  for (SIZE size : {SIZE{800, 600}, SIZE{1280, 1024}}) {
    for (int kind : {kSubjects, kTeachers}) {
      TestFrame frame(0, 0, size.cx, size.cy);
      DataWindow* window = Open(frame.hwnd(), kind);
      ASSERT_NE(window, nullptr);
      MoveWindow(window->Window(), 0, 0, size.cx, size.cy, TRUE);
      // Down, Right and Next field show a moved cursor and a current field; the focus goes back to
      // the list before the shot.
      Key(*window, VK_DOWN);
      Key(*window, VK_RIGHT);
      Command(*window, kDwNextField);
      SetFocus(window->list());
      SaveScreenshot(std::string("data-window-") + (kind == kSubjects ? "subjects-" : "teachers-") +
                     std::to_string(size.cx) + "x" + std::to_string(size.cy));
      // Closing the window leaves none active for the next Open.
      SendMessageA(window->Window(), WM_CLOSE, 0, 0);
    }
  }
}

}  // namespace
}  // namespace zekodis::gui
