// Dragging rows in the reorder dialog of the teachers' levels on the sample school, with the
// mouse messages a user's drag sends: one level dragged before another, a selection gathered
// around a target after "¿Mover selección?", a destination chosen by double click after "Mover
// selección"; the teachers and subjects renumbered as worked out from the sample's departments.
// And the field panel's weekly-hours box in the colours of values set.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "database/tod_reader.h"
#include "database/undo.h"
#include "datawin/data_layout.h"
#include "datawin/data_menu.h"
#include "datawin/win/data_window.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/label_editor_ids.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "shell/win/window_classes.h"
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

// A teacher of each of the sample's first seven departments (teachers' levels 1 to 7), and one
// without department (level value 63).
const std::map<std::string, std::string> kTeacherOf = {
    {"MAT", "NURSA"}, {"LEN", "DAVMO"}, {"ING", "PILRU"}, {"FRA", "FRAGA"},
    {"GEH", "BEAMO"}, {"BYG", "ANDTO"}, {"FYQ", "NURAL"}, {"SIN", "LAUGA"}};

// Runs action on the next dialog with that caption (a closing one may be found first).
void OnDialog(std::string caption, std::function<void(HWND)> action) {
  OnNextBox([caption, action](HWND box) {
    if (WindowText(box) != caption) return OnDialog(caption, action);
    action(box);
  });
}

void Press(HWND dialog, int id) {
  SetFocus(GetDlgItem(dialog, id));
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// The list's item i as text, and its centre in the list's client coordinates.
std::string Item(HWND list, int i) {
  char text[128] = {};
  SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
  return Cp1252ToUtf8(text);
}
POINT CentreOf(HWND list, int i) {
  RECT r{};
  SendMessageA(list, LB_GETITEMRECT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&r));
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// A mouse message at a point of the list, the pointer put there as well.
void Mouse(HWND list, UINT message, WPARAM keys, POINT at) {
  POINT screen = at;
  ClientToScreen(list, &screen);
  SetCursorPos(screen.x, screen.y);
  SendMessageA(list, message, keys, MAKELPARAM(at.x, at.y));
}

HWND VisibleDragCell(HWND list) {
  HWND cell = FindWindowExA(list, nullptr, win::kLabelCellClass, nullptr);
  return cell != nullptr && IsWindowVisible(cell) ? cell : nullptr;
}

// The abbreviations of the first n items: "MAT LEN ...".
std::string Order(HWND list, int n) {
  std::string order;
  for (int i = 0; i < n; ++i) {
    const std::string text = Item(list, i);
    const size_t from = text.find(") ") + 2;
    order += text.substr(from, text.find(':') - from) + (i + 1 < n ? " " : "");
  }
  return order;
}

class ReorderDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestSettings(dir.path()));
    ASSERT_EQ(
        ReadTimetableBytes(SampleSchoolBytes(), "instituto.tod", win::Document(), win::Ui(), {}),
        1);
    win::Undo().ResetUndo(win::Document());
    win::RememberedPositions() = {};
    frame = std::make_unique<TestFrame>(0, 0, 1024, 768);
    SendMessageA(frame->hwnd(), WM_COMMAND, kCmdTeachers, 0);
    ASSERT_TRUE(WaitUntil([] { return win::ActiveDataWindow() != nullptr; }, 5000));
    Settle();
  }
  void TearDown() override {
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    frame.reset();
    win::Settings().Close(win::Ui());
  }

  // Opens the levels editor and its reorder dialog; `move` works in the dialog, which is then
  // accepted, and so is the editor.
  void Reorder(std::function<void(HWND dialog, HWND list)> move) {
    OnNextBox([move](HWND editor) {
      OnDialog("Mover u ordenar niveles", [move](HWND dialog) {
        move(dialog, GetDlgItem(dialog, IDC_MOVE_LIST));
        Press(dialog, IDOK);
      });
      SendMessageA(editor, WM_COMMAND, MAKEWPARAM(IDC_LABELS_MOVE, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(editor, IDC_LABELS_MOVE)));
      Press(editor, IDOK);
    });
    SendMessageA(win::ActiveDataWindow()->Window(), WM_COMMAND, kDwEditLevels, 0);
  }

  // "MAT=1 ...": the level (1-based) of the teacher of each department given.
  static std::string Levels(const std::vector<std::string>& departments) {
    const TimetableDocument& doc = win::Document();
    std::string levels;
    for (const std::string& department : departments) {
      const std::string& abbreviation = kTeacherOf.at(department);
      int level = -1;
      for (int r = 0; r < doc.Count(kTeachers); ++r) {
        std::string stored(doc.TeacherAt(r).Abbreviation());
        if (stored.substr(0, stored.find_last_not_of(' ') + 1) == abbreviation) {
          level = doc.TeacherAt(r).Level();
        }
      }
      levels += department + "=" + std::to_string(level + 1) + " ";
    }
    return levels;
  }

  TempDir dir;
  std::unique_ptr<TestFrame> frame;
};

const std::vector<std::string> kChecked = {"MAT", "LEN", "ING", "FRA", "GEH", "BYG", "FYQ", "SIN"};

TEST_F(ReorderDragTest, ALevelDraggedBeforeAnotherRenumbersTheTeachers) {
  ASSERT_EQ(Levels(kChecked), "MAT=1 LEN=2 ING=3 FRA=4 GEH=5 BYG=6 FYQ=7 SIN=64 ");
  bool cellShown = false;
  std::string before;
  std::string after;
  Reorder([&](HWND, HWND list) {
    before = Order(list, 7);
    EXPECT_EQ(Item(list, 2), " 3) ING:Inglés");
    // ING (level 3) taken and dropped on MAT (level 1).
    const POINT from = CentreOf(list, 2);
    const POINT to = CentreOf(list, 0);
    Mouse(list, WM_LBUTTONDOWN, MK_LBUTTON, from);
    Mouse(list, WM_MOUSEMOVE, MK_LBUTTON, {from.x + 2, from.y + 1});
    EXPECT_EQ(VisibleDragCell(list), nullptr) << "within half a character and half a line";
    Mouse(list, WM_MOUSEMOVE, MK_LBUTTON, {to.x + 12, to.y + 4});
    HWND cell = VisibleDragCell(list);
    cellShown = cell != nullptr;
    EXPECT_EQ(cell != nullptr ? Cp1252ToUtf8(WindowText(cell)) : "", " 3) ING:Inglés");
    SaveScreenshot("reorder-drag-floating-cell");
    // Nothing was selected: no question comes.
    Mouse(list, WM_LBUTTONUP, 0, to);
    EXPECT_EQ(VisibleDragCell(list), nullptr);
    after = Order(list, 7);
    EXPECT_EQ(Item(list, 0), " 1) ING:Inglés");
    EXPECT_EQ(SendMessageA(list, LB_GETSELCOUNT, 0, 0), 0);
    SaveScreenshot("reorder-drag-dropped");
  });
  EXPECT_TRUE(cellShown);
  EXPECT_EQ(before, "MAT LEN ING FRA GEH BYG FYQ");
  EXPECT_EQ(after, "ING MAT LEN FRA GEH BYG FYQ");
  EXPECT_EQ(Levels(kChecked), "MAT=2 LEN=3 ING=1 FRA=4 GEH=5 BYG=6 FYQ=7 SIN=64 ");
  EXPECT_TRUE(win::Document().modified.IsDataModified());
}

TEST_F(ReorderDragTest, ASelectionDraggedOntoATargetGathersAroundItAfterYes) {
  std::string question;
  std::string after;
  Reorder([&](HWND, HWND list) {
    // MAT, ING and BYG selected; BYG (itself selected) dragged onto FRA.
    for (int i : {0, 2, 5}) SendMessageA(list, LB_SETSEL, TRUE, i);
    const POINT from = CentreOf(list, 5);
    const POINT to = CentreOf(list, 3);
    Mouse(list, WM_LBUTTONDOWN, MK_LBUTTON, from);
    Mouse(list, WM_MOUSEMOVE, MK_LBUTTON, to);
    EXPECT_NE(VisibleDragCell(list), nullptr);
    // The press did not take BYG out of the selection.
    EXPECT_GT(SendMessageA(list, LB_GETSEL, 5, 0), 0);
    SaveScreenshot("reorder-drag-selection");
    OnNextBox([&](HWND box) {
      question = Cp1252ToUtf8(BoxText(box));
      PostMessageA(box, WM_COMMAND, IDYES, 0);
    });
    Mouse(list, WM_LBUTTONUP, 0, to);
    after = Order(list, 7);
  });
  EXPECT_EQ(question, "¿Mover selección?");
  // MAT and ING came from before FRA: just before it; BYG from after it: just after it.
  EXPECT_EQ(after, "LEN MAT ING FRA BYG GEH FYQ");
  EXPECT_EQ(Levels(kChecked), "MAT=2 LEN=1 ING=3 FRA=4 GEH=6 BYG=5 FYQ=7 SIN=64 ");
}

TEST_F(ReorderDragTest, TheFixedLastLevelTakesNoDrop) {
  std::string after;
  Reorder([&](HWND, HWND list) {
    ASSERT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 63);
    const POINT from = CentreOf(list, 1);
    const POINT last = CentreOf(list, 62);
    Mouse(list, WM_LBUTTONDOWN, MK_LBUTTON, from);
    Mouse(list, WM_MOUSEMOVE, MK_LBUTTON, last);
    Mouse(list, WM_LBUTTONUP, 0, last);
    // Nor is the last level dragged.
    Mouse(list, WM_LBUTTONDOWN, MK_LBUTTON, last);
    Mouse(list, WM_MOUSEMOVE, MK_LBUTTON, from);
    EXPECT_EQ(VisibleDragCell(list), nullptr);
    Mouse(list, WM_LBUTTONUP, 0, from);
    after = Order(list, 3) + " / " + Item(list, 62);
  });
  EXPECT_EQ(after, "MAT LEN ING / 63) FIC:FICTICIOS");
  EXPECT_EQ(Levels(kChecked), "MAT=1 LEN=2 ING=3 FRA=4 GEH=5 BYG=6 FYQ=7 SIN=64 ");
}

TEST_F(ReorderDragTest, MoveSelectionTakesTheDestinationFromADoubleClick) {
  std::string prompt;
  bool enabledAfterDeselect = true;
  std::string after;
  Reorder([&](HWND dialog, HWND list) {
    HWND moveSelection = GetDlgItem(dialog, IDC_MOVE_SELECTION);
    // A click selects, "Deseleccionar todos" clears.
    Mouse(list, WM_LBUTTONDOWN, MK_LBUTTON, CentreOf(list, 6));
    Mouse(list, WM_LBUTTONUP, 0, CentreOf(list, 6));
    EXPECT_GT(SendMessageA(list, LB_GETSEL, 6, 0), 0);
    EXPECT_TRUE(IsWindowEnabled(moveSelection));
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_MOVE_DESELECT, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_MOVE_DESELECT)));
    EXPECT_EQ(SendMessageA(list, LB_GETSELCOUNT, 0, 0), 0);
    enabledAfterDeselect = IsWindowEnabled(moveSelection) != FALSE;
    // LEN and GEH selected by clicks, then "Mover selección" and a double click on ING.
    for (int i : {1, 4}) {
      Mouse(list, WM_LBUTTONDOWN, MK_LBUTTON, CentreOf(list, i));
      Mouse(list, WM_LBUTTONUP, 0, CentreOf(list, i));
    }
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_MOVE_SELECTION, BN_CLICKED),
                 reinterpret_cast<LPARAM>(moveSelection));
    prompt = Cp1252ToUtf8(WindowText(GetDlgItem(dialog, IDC_MOVE_PROMPT)));
    const POINT ing = CentreOf(list, 2);
    Mouse(list, WM_LBUTTONDOWN, MK_LBUTTON, ing);
    Mouse(list, WM_LBUTTONUP, 0, ing);
    Mouse(list, WM_LBUTTONDBLCLK, MK_LBUTTON, ing);
    Mouse(list, WM_LBUTTONUP, 0, ing);
    Settle();
    after = Order(list, 6);
  });
  EXPECT_FALSE(enabledAfterDeselect);
  EXPECT_EQ(prompt, "Elija destino: ");
  EXPECT_EQ(after, "MAT LEN ING GEH FRA BYG");
  EXPECT_EQ(Levels(kChecked), "MAT=1 LEN=2 ING=3 FRA=5 GEH=4 BYG=6 FYQ=7 SIN=64 ");
}

TEST_F(ReorderDragTest, WeeklyHoursOtherThanZeroShowInTheColoursOfValuesSet) {
  win::DataWindow* window = win::ActiveDataWindow();
  window->SetCursorToPosition(1);
  Settle();
  HWND box = window->FieldControl(kFieldWeeklyHours);
  ASSERT_NE(box, nullptr);
  // NURSA, the first teacher, has 20 hours.
  ASSERT_EQ(WindowText(box), "20");
  auto colours = [&] {
    MemoryCanvas canvas(4, 4);
    SendMessageA(window->Window(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(canvas.dc()),
                 reinterpret_cast<LPARAM>(box));
    return std::make_pair(GetTextColor(canvas.dc()), GetBkColor(canvas.dc()));
  };
  // The test settings' first colour table keeps dark red on light yellow for values set.
  EXPECT_EQ(colours(), std::make_pair(RGB(192, 0, 0), RGB(255, 255, 210)));
  SaveScreenshot("field-panel-weekly-hours-colour");
  RECT inside{};
  GetClientRect(box, &inside);
  HDC dc = GetDC(box);
  EXPECT_EQ(GetPixel(dc, inside.right - 2, 1), RGB(255, 255, 210));
  ReleaseDC(box, dc);
  SetWindowTextA(box, "0");
  EXPECT_EQ(colours(), std::make_pair(GetSysColor(COLOR_WINDOWTEXT), GetSysColor(COLOR_WINDOW)));
  SetWindowTextA(box, "20");
}

}  // namespace
}  // namespace zekodis::gui
