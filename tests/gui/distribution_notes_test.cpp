// The notes commands of the distribution window on the sample school with only Classics
// (department 12) selected: a note typed under the subjects pane and deleted with F4, the notes
// of the department deleted with Ctrl+F4, dialog NotasReparto with ElijaEleNota, its find and
// its deletions, and Ctrl+A / Ctrl+S / Alt+F2 on notes put in the document.
//
// Classics' subjects pane: row 0 the heading, rows 1..6 the levels 1ESO..2BACH, row 7 the total;
// 1ESO (row 1) has the one cell RLE1, 4ESO (row 4) the one cell LAT4.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "database/tod_reader.h"
#include "database/undo.h"
#include "distribution/win/distribution_view.h"
#include "gui/distribution_gui.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/win/app_windows.h"
#include "shell/win/keyboard_filter.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

using win::DistributionView;

constexpr int kClassics = 12;
constexpr uint16_t kClassicsOwner = 512 * kClassics;

NoteTable WindowNotes() {
  return NoteTable(win::Document().notes, win::Document().modified);
}

std::optional<std::string> NoteText(NoteKey key) {
  std::optional<NoteRecord> note = WindowNotes().FindNote(key);
  if (!note) return std::nullopt;
  return std::string(note->text);
}

// The keys of the notes of the document, packed.
std::set<uint32_t> NoteKeys() {
  std::set<uint32_t> keys;
  for (const NoteRecord& r : WindowNotes().Records()) keys.insert(r.key.Packed());
  return keys;
}

std::string ItemText(HWND list, int item) {
  std::string text(512, '\0');
  LRESULT length = SendMessageA(list, LB_GETTEXT, item, reinterpret_cast<LPARAM>(text.data()));
  text.resize(length == LB_ERR ? 0 : static_cast<size_t>(length));
  return text;
}

class DistributionNotesCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenSampleSchoolForGui(dir.path()));
    frame = std::make_unique<TestFrame>(0, 0, 1280, 1000);
    view = OpenDistributionFromFrame(frame->hwnd());
    ASSERT_NE(view, nullptr);
    SelectOnlyDepartment(*view, kClassics);
    ASSERT_EQ(view->ListOf(kPaneSubjects).rows.size(), 8u);
  }

  void TearDown() override {
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    frame.reset();
    win::Settings().Close(win::Ui());
  }

  // The pane's cursor on that row and column, the pane focused, as the user's clicks and keys
  // leave them (the list notifies the window, the note edits follow the cursor).
  void PutCursor(int pane, int row, int column) {
    PutPaneCursor(*view, pane, row, column);
    view->RefreshNoteEdits();
  }

  void Run(int command) {
    SendMessageA(view->Window(), WM_COMMAND, static_cast<WPARAM>(command), 0);
    Settle();
  }

  // Answers the next box, keeping its text.
  void Answer(int answer) {
    OnNextBox([this, answer](HWND box) {
      asked = Cp1252ToUtf8(BoxText(box));
      PostMessageA(box, WM_COMMAND, answer, 0);
    });
  }

  const DistributionRow& SubjectsRow(int row) { return view->ListOf(kPaneSubjects).rows[row]; }

  NoteKey LevelKey(int row) {
    return {kClassicsOwner, static_cast<uint16_t>(kLevelRowItem + SubjectsRow(row).level)};
  }

  int Action() const {
    const UndoHistory::Slot* slot = win::Undo().SlotOfAge(0);
    return slot == nullptr ? -1 : slot->action;
  }

  // 2516 answered Yes: Classics keeps no note.
  void DeleteClassicsNotes() {
    Answer(IDYES);
    Run(kDvDeleteDepartmentNotes);
    ASSERT_FALSE(view->model().DepartmentHasNotes(kClassics));
  }

  TempDir dir;
  std::unique_ptr<TestFrame> frame;
  DistributionView* view = nullptr;
  std::string asked;
};

TEST_F(DistributionNotesCommandsTest, ANoteTypedForALevelRowAndDeletedWithF4) {
  ASSERT_NO_FATAL_FAILURE(DeleteClassicsNotes());
  EXPECT_NE(asked.find("¿Borrar todas las notas de los departamentos seleccionados?"),
            std::string::npos)
      << asked;
  EXPECT_EQ(Action(), kUndoActionDeleteNotes);
  size_t others = WindowNotes().Records().size();

  // 1ESO: the cursor past its one cell stands for the row itself.
  PutCursor(kPaneSubjects, 1, 1);
  HWND edit = view->noteEdit(0);
  ASSERT_TRUE(IsWindowEnabled(edit));
  SetFocus(edit);
  SetWindowTextA(edit, "Revisar optativas  ");
  SetFocus(view->pane(kPaneSubjects).list);
  EXPECT_EQ(NoteText(LevelKey(1)), "Revisar optativas");
  EXPECT_EQ(view->RowTexts(kPaneSubjects, SubjectsRow(1)).first, "*2");

  Answer(IDNO);
  Run(kDvDeleteCursorNote);
  EXPECT_EQ(asked.find("Revisar optativas"), 0u) << asked;
  EXPECT_NE(asked.find("¿Borrar nota anterior?"), std::string::npos) << asked;
  EXPECT_EQ(NoteText(LevelKey(1)), "Revisar optativas");

  Answer(IDYES);
  Run(kDvDeleteCursorNote);
  EXPECT_FALSE(NoteText(LevelKey(1)).has_value());
  EXPECT_EQ(view->RowTexts(kPaneSubjects, SubjectsRow(1)).first, "2");
  EXPECT_EQ(WindowNotes().Records().size(), others);
  EXPECT_EQ(Action(), kUndoActionDeleteNotes);
  EXPECT_EQ(GetWindowTextLengthA(edit), 0);

  // The heading of the teachers pane carries no note: the teachers' edit is disabled there.
  PutCursor(kPaneTeachers, 0, 0);
  EXPECT_FALSE(IsWindowEnabled(view->noteEdit(1)));
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(view->Window(), IDC_DV_TEACHER_NOTE_LABEL)));
}

// In NotasReparto: two notes added through ElijaEleNota (its first item each time) and typed,
// the first found with F2 and deleted, a third added and left empty; "Aceptar" on the second.
TEST_F(DistributionNotesCommandsTest, TheNotesDialogAddsFindsEditsAndDeletes) {
  ASSERT_NO_FATAL_FAILURE(DeleteClassicsNotes());
  const std::set<uint32_t> before = NoteKeys();
  auto added = [&before]() {
    std::vector<uint32_t> keys;
    for (uint32_t k : NoteKeys()) {
      if (!before.contains(k)) keys.push_back(k);
    }
    return keys;
  };
  PutCursor(kPaneSubjects, 4, 0);
  std::string caption, chooserCaption, firstChoice, found, deleteQuestion;
  int chooserItems = -1;
  std::vector<int> counts;
  std::vector<std::vector<uint32_t>> addedAfter;
  OnNextBox([&](HWND dialog) {
    caption = Cp1252ToUtf8(WindowText(dialog));
    HWND list = GetDlgItem(dialog, IDC_NOTES_LIST);
    HWND edit = GetDlgItem(dialog, IDC_NOTES_TEXT);
    auto add = [&](bool keep) {
      OnNextBox([&, keep](HWND chooser) {
        chooserCaption = Cp1252ToUtf8(WindowText(chooser));
        HWND items = GetDlgItem(chooser, IDC_NOTE_ITEM_LIST);
        chooserItems = static_cast<int>(SendMessageA(items, LB_GETCOUNT, 0, 0));
        firstChoice = Cp1252ToUtf8(ItemText(items, 0));
        if (keep) SaveScreenshot("note-item-dialog");
        PostMessageA(chooser, WM_COMMAND, IDOK, 0);
      });
      SendMessageA(dialog, WM_COMMAND, IDC_NOTES_ADD, 0);
    };
    counts.push_back(static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)));  // the heading
    add(true);
    EXPECT_EQ(GetFocus(), edit);
    SetWindowTextA(edit, "zeta nueva");
    SetFocus(list);
    counts.push_back(static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)));
    addedAfter.push_back(added());
    add(false);
    SetWindowTextA(edit, "otra nota");
    SetFocus(list);
    addedAfter.push_back(added());

    // F2 from the heading finds the first note.
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_NOTES_LIST, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    OnNextBox([](HWND find) {
      SetWindowTextA(GetDlgItem(find, IDC_FIND_TEXT), "ZETA");
      CheckRadioButton(find, IDC_FIND_UP, IDC_FIND_DOWN, IDC_FIND_DOWN);
      CheckDlgButton(find, IDC_FIND_CASE, BST_UNCHECKED);
      PostMessageA(find, WM_COMMAND, IDOK, 0);
    });
    SendMessageA(dialog, WM_COMMAND, win::DialogKeyCommand(VK_F2, false, false).command, 0);
    int at = static_cast<int>(SendMessageA(list, LB_GETCURSEL, 0, 0));
    found = WindowText(edit);
    SendMessageA(list, LB_SETTOPINDEX, 0, 0);
    SaveScreenshot("notes-list-dialog");

    OnNextBox([&deleteQuestion](HWND box) {
      deleteQuestion = Cp1252ToUtf8(BoxText(box));
      PostMessageA(box, WM_COMMAND, IDYES, 0);
    });
    SendMessageA(dialog, WM_COMMAND, IDC_NOTES_DELETE, 0);
    counts.push_back(static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)));
    addedAfter.push_back(added());

    add(false);  // left empty: gone again
    SetFocus(list);
    counts.push_back(static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)));
    addedAfter.push_back(added());

    // "Aceptar" on the remaining note.
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_NOTES_LIST, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    EXPECT_EQ(WindowText(edit), "otra nota");
    EXPECT_EQ(at, 1);  // the heading's note comes right after the heading
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  Run(kDvEditNotes);
  EXPECT_EQ(caption, "Notas ordenadas por departamentos");
  EXPECT_EQ(chooserCaption, "Elija el elemento de la nota");
  EXPECT_EQ(found, "zeta nueva");
  EXPECT_NE(deleteQuestion.find("¿Borrar la nota del cursor?"), std::string::npos);
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 2, 2}));
  ASSERT_EQ(addedAfter.size(), 4u);
  EXPECT_EQ(firstChoice.substr(0, 6), "13 CLA");  // Classics' heading
  // Classics' rows without notes in pane order: the heading first, then the 1ESO row itself.
  const uint32_t heading = NoteKey{kClassicsOwner, kHeadingItem}.Packed();
  const uint32_t firstLevel = LevelKey(1).Packed();
  EXPECT_EQ(addedAfter[0], (std::vector<uint32_t>{heading}));
  EXPECT_EQ(addedAfter[1], (std::vector<uint32_t>{firstLevel, heading}));  // by key
  EXPECT_EQ(addedAfter[2], (std::vector<uint32_t>{firstLevel}));
  EXPECT_EQ(addedAfter[3], (std::vector<uint32_t>{firstLevel}));
  EXPECT_EQ(NoteText(LevelKey(1)), "otra nota");
  EXPECT_EQ(Action(), kUndoActionEditNotes);
  // The window went to the note's item: the subjects pane's 1ESO row past its one cell.
  EXPECT_EQ(view->pane(kPaneSubjects).scroll.selectedRow, 1);
  EXPECT_EQ(view->pane(kPaneSubjects).scroll.cursorColumn, 1);
  EXPECT_EQ(WindowText(view->noteEdit(0)), "otra nota");
  EXPECT_EQ(view->RowTexts(kPaneSubjects, SubjectsRow(0)).first, "");
  EXPECT_EQ(view->RowTexts(kPaneSubjects, SubjectsRow(1)).first, "*2");
}

// Notes on the 2ESO row and on 4ESO's cell LAT4: Ctrl+S and Ctrl+A step between them, Alt+F2
// finds the cell's text.
TEST_F(DistributionNotesCommandsTest, SteppingAndFindingInTheNotes) {
  ASSERT_NO_FATAL_FAILURE(DeleteClassicsNotes());
  const DistributionList& subjects = view->ListOf(kPaneSubjects);
  const int lat4 = subjects.CellsOf(SubjectsRow(4))[0].index;
  const int cells2 = SubjectsRow(2).cellCount;
  ASSERT_TRUE(WindowNotes().StoreNote(win::Ui(), LevelKey(2), "alfa uno"));
  ASSERT_TRUE(
      WindowNotes().StoreNote(win::Ui(), {kClassicsOwner, static_cast<uint16_t>(lat4)}, "beta"));
  PutCursor(kPaneSubjects, 0, 0);
  struct Step {
    int command;
    int row;
    int column;
  };
  for (const Step& s : {Step{kDvNextNote, 2, cells2}, Step{kDvNextNote, 4, 0},
                        Step{kDvPreviousNote, 2, cells2}, Step{kDvNextNote, 4, 0}}) {
    Run(s.command);
    EXPECT_EQ(view->pane(kPaneSubjects).scroll.selectedRow, s.row) << s.command;
    EXPECT_EQ(view->pane(kPaneSubjects).scroll.cursorColumn, s.column) << s.command;
  }
  EXPECT_EQ(WindowText(view->noteEdit(0)), "beta");
  Answer(IDOK);
  Run(kDvNextNote);
  EXPECT_EQ(asked, "No se ha encontrado el dato");
  EXPECT_EQ(view->pane(kPaneSubjects).scroll.selectedRow, 4);

  PutCursor(kPaneSubjects, 5, 0);
  OnNextBox([](HWND find) {
    SetWindowTextA(GetDlgItem(find, IDC_FIND_TEXT), "ALFA");
    CheckRadioButton(find, IDC_FIND_UP, IDC_FIND_DOWN, IDC_FIND_DOWN);
    PostMessageA(find, WM_COMMAND, IDOK, 0);
  });
  Run(kDvFindInNotes);
  EXPECT_EQ(view->pane(kPaneSubjects).scroll.selectedRow, 2);
  EXPECT_EQ(WindowText(view->noteEdit(0)), "alfa uno");
  // The box comes after the find dialog has ended.
  OnNextBox([this](HWND find) {
    SetWindowTextA(GetDlgItem(find, IDC_FIND_TEXT), "gamma");
    SendMessageA(find, WM_COMMAND, IDOK, 0);
    Answer(IDOK);
  });
  Run(kDvFindInNotes);
  EXPECT_EQ(asked, "No se encuentra");
  EXPECT_EQ(view->pane(kPaneSubjects).scroll.selectedRow, 2);
}

}  // namespace
}  // namespace zekodis::gui
