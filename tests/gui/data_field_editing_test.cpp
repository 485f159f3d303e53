// Editing the field panel of the data windows on the sample school, in-process: a subject
// renamed, a subject's level through ElijaNivel0, a teacher's weekly hours with the spin bar,
// a code copied to a selection of five; saved and read back; and undo going back to the school
// as it was. The choosers ElijaTipos, ElijaCargo0, ElijaDepar (teachers' level), ElijaNivel2 and
// dialog PrefeSelec, each shown and answered.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "database/tod_reader.h"
#include "database/tod_writer.h"
#include "database/undo.h"
#include "datawin/data_layout.h"
#include "datawin/data_menu.h"
#include "datawin/selection.h"
#include "datawin/win/data_window.h"
#include "datawin/win/field_choosers.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/messages.h"
#include "shell/scripted_prompter.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"
#include "support/tod_builder.h"

namespace zekodis::gui {
namespace {

using win::DataWindow;

// Strips trailing spaces only, since the stored text fields come back space-padded.
// find_last_not_of gives the last non-space index, so "MAT   " gives end 2 and "MAT". An empty or
// all-space text gives npos and an empty string. Leading spaces stay.
std::string Trimmed(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// Each test starts from the sample school opened in its own temporary folder, with a 1024×768 test
// frame; the document, settings and undo are program-wide state reached through win::, not members
// of the fixture.
class DataFieldEditingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The school is opened under the name "instituto" in the temporary folder, which is where the
    // first test's save writes instituto.tod and where it reads it back; ASSERT_NO_FATAL_FAILURE
    // stops SetUp if the helper asserted.
    ASSERT_NO_FATAL_FAILURE(OpenSampleSchoolForGui(dir.path(), Narrow(dir.path() / "instituto")));
    frame = std::make_unique<TestFrame>(0, 0, 1024, 768);
  }

  // The active data window is destroyed while its frame still exists, then the frame, and only
  // then are the settings closed with the program's prompter.
  void TearDown() override {
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    frame.reset();
    win::Settings().Close(win::Ui());
  }

  // Waits up to five seconds for an active data window of the wanted kind, not just any one,
  // because the first test opens teachers and then asks for subjects while the teachers window is
  // still active; on a timeout it returns whatever is active, so callers assert on the result.
  DataWindow* Open(int kind) {
    SendMessageA(frame->hwnd(), WM_COMMAND, kind == kSubjects ? kCmdSubjects : kCmdTeachers, 0);
    WaitUntil(
        [kind] {
          return win::ActiveDataWindow() != nullptr && win::ActiveDataWindow()->kind() == kind;
        },
        5000);
    // Settle lets the messages queued by the opening run before the window is used.
    Settle();
    return win::ActiveDataWindow();
  }

  // SendMessageA returns only after the window has handled the command, so its effects can be
  // checked on the next line.
  static void Command(DataWindow& window, int id) {
    SendMessageA(window.Window(), WM_COMMAND, static_cast<WPARAM>(id), 0);
  }
  // Turns a field id into its index in the field panel of the window's kind, the form FocusField
  // and SetCurrentField take.
  static int Index(DataWindow& window, int fieldId) { return FieldIndexOf(window.kind(), fieldId); }
  // Types text into an edit field, as the user does; the box keeps the focus.
  static void TypeInto(DataWindow& window, int fieldId, const std::string& text) {
    window.FocusField(Index(window, fieldId));
    ASSERT_EQ(GetFocus(), window.FieldControl(fieldId));
    // Only the box text changes here; the record is written when the box loses the focus, as the
    // first test checks before and after Leave.
    SetWindowTextA(window.FieldControl(fieldId), text.c_str());
  }
  // Moving the focus to the list is what stores an edited field.
  static void Leave(DataWindow& window) { SetFocus(window.list()); }

  // The button field takes the focus: its chooser opens, and `answer` runs on it.
  static void EnterButton(DataWindow& window, int fieldId, std::function<void(HWND)> answer) {
    // The current field is set before the focus arrives, so the button control is handled as that
    // field; the answer is registered first because the chooser is modal and opens once the
    // control has the focus.
    window.SetCurrentField(Index(window, fieldId));
    OnNextBox(std::move(answer));
    SetFocus(window.FieldControl(fieldId));
    Settle();
  }
  // Posted with BN_CLICKED and the button's handle, as a real click notifies; posting lets the
  // answer callback return before the dialog handles it in its own loop.
  static void Click(HWND box, int id) {
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
  }
  // Reads one line of the chooser list into a zeroed 128-byte buffer, so a line that cannot be
  // read gives an empty string.
  static std::string Line(HWND box, int line) {
    char text[128]{};
    SendDlgItemMessageA(box, IDC_FIELDCHOOSER_LIST, LB_GETTEXT, static_cast<WPARAM>(line),
                        reinterpret_cast<LPARAM>(text));
    return text;
  }
  // Shows a selection of the elements at first .. last (their marks set with "Seleccionar"),
  // the cursor then at last + 1 and counted in.
  static void SelectPositions(DataWindow& window, int first, int last) {
    // Example: first 5 and last 8 mark positions 5 to 8 and leave the cursor unmarked on 9, a
    // selection that counts five elements.
    for (int p = first; p <= last; ++p) {
      window.SetCursorToPosition(p);
      Command(window, kDwSelect);
    }
    window.SetCursorToPosition(last + 1);
    // Refreshes the area texts so the count shows the new selection.
    window.ShowAreaTexts();
  }

  // dir is declared before frame, so the frame is destroyed first and the folder last.
  TempDir dir;
  std::unique_ptr<TestFrame> frame;
};

TEST_F(DataFieldEditingTest, EditsAreStoredSavedAndUndone) {
  // The teachers window is opened first, so opening subjects replaces an active window of another
  // kind.
  ASSERT_NE(Open(kTeachers), nullptr);
  DataWindow* window = Open(kSubjects);
  ASSERT_NE(window, nullptr);
  TimetableDocument& doc = win::Document();
  // The file image before any edit, compared byte for byte after the undo at the end.
  const std::vector<uint8_t> before = TimetableFileBytes(doc, "");
  // The cell sizes and notes text are kept to be put back before that comparison.
  const auto cellSizes = doc.cellSizes;
  const std::string notesText = doc.notesText;

  // A subject renamed.
  window->SetCursorToPosition(2);
  // currentRecord is the record index under the cursor, which the later checks and the read-back
  // file use.
  const int renamed = window->state().currentRecord;
  const std::string name = "Lengua Castellana y Literatura";
  TypeInto(*window, kFieldName, name);
  SaveScreenshot("field-panel-editing-name");
  // Before the box loses the focus the record still has its old name.
  EXPECT_NE(Trimmed(RecordView(doc.RecordAt(kSubjects, renamed)).Name()), name);
  Leave(*window);
  EXPECT_EQ(Trimmed(RecordView(doc.RecordAt(kSubjects, renamed)).Name()), name);
  EXPECT_TRUE(doc.modified.IsDataModified());

  // A subject's level through its chooser.
  window->SetCursorToPosition(3);
  const int levelled = window->state().currentRecord;
  const int oldLevel = doc.SubjectAt(levelled).Level();
  // Picks 5, or 6 when the level already is 5, so the choice always differs from the stored one.
  const int newLevel = oldLevel == 5 ? 6 : 5;
  std::string caption;
  std::string title;
  int preselected = -1;
  EnterButton(*window, kFieldLevel, [&](HWND box) {
    caption = WindowText(box);
    title = Cp1252ToUtf8(WindowText(GetDlgItem(box, IDC_FIELDCHOOSER_TITLE)));
    preselected =
        static_cast<int>(SendDlgItemMessageA(box, IDC_FIELDCHOOSER_LIST, LB_GETCURSEL, 0, 0));
    EXPECT_EQ(Line(box, 62), doc.LevelLabel(kSubjects, 62));
    SaveScreenshot("chooser-level-ElijaNivel0");
    SendDlgItemMessageA(box, IDC_FIELDCHOOSER_LIST, LB_SETCURSEL, static_cast<WPARAM>(newLevel), 0);
    Click(box, IDOK);
  });
  EXPECT_EQ(caption, "Niveles de Asignaturas");
  // rfind at position 0 checks that the title starts with the prefix.
  EXPECT_EQ(title.rfind("Elija nivel de A4 ", 0), 0u) << title;
  EXPECT_EQ(preselected, oldLevel);
  EXPECT_EQ(doc.SubjectAt(levelled).Level(), newLevel);
  // After the choice the focus is back on the list and enterAdvances is off.
  EXPECT_EQ(GetFocus(), window->list());
  EXPECT_FALSE(window->enterAdvances);

  // A teacher's weekly hours with the spin bar.
  window = Open(kTeachers);
  ASSERT_NE(window, nullptr);
  window->SetCursorToPosition(2);
  const int teacher = window->state().currentRecord;
  const int hours = doc.TeacherAt(teacher).WeeklyHours();
  ASSERT_LT(hours, 250);
  // The spin acts only while the hours box has the focus; each SB_LINEUP, sent to the window with
  // the spin's handle as a spin control reports it, raises the box by one, so two give hours + 2,
  // stored when Leave takes the focus away.
  SetFocus(window->FieldControl(kFieldWeeklyHours));
  HWND spin = GetDlgItem(window->Window(), kDwWeeklyHoursSpinId);
  for (int i = 0; i < 2; ++i) {
    SendMessageA(window->Window(), WM_VSCROLL, SB_LINEUP, reinterpret_cast<LPARAM>(spin));
  }
  Settle();
  SaveScreenshot("field-panel-weekly-hours-spin");
  Leave(*window);
  EXPECT_EQ(doc.TeacherAt(teacher).WeeklyHours(), hours + 2);

  // A code copied to a selection of five.
  window = Open(kSubjects);
  ASSERT_NE(window, nullptr);
  // Positions 5 to 8 marked and the cursor on 9 make the five counted.
  SelectPositions(*window, 5, 8);
  ASSERT_EQ(window->state().selectionCount, 5);
  std::vector<int> five;
  // The five records are those at positions 5 to 9, the cursor's included.
  for (int p = 5; p <= 9; ++p) five.push_back(doc.RecordAtPosition(kSubjects, p));
  // The element right after them must keep its code.
  const int outside = doc.RecordAtPosition(kSubjects, 10);
  const std::string outsideCode(RecordView(doc.RecordAt(kSubjects, outside)).Code());
  std::string question;
  // The question appears when the code box loses the focus, so its answer is registered before
  // typing; Yes copies the value to the whole shown selection.
  OnNextBox([&question](HWND box) {
    question = Cp1252ToUtf8(BoxText(box));
    PostMessageA(box, WM_COMMAND, IDYES, 0);
  });
  TypeInto(*window, kFieldCode, "COPIA-5");
  Leave(*window);
  Settle();
  EXPECT_EQ(question, "¿Poner a toda la selección el mismo valor?");
  for (int r : five)
    EXPECT_EQ(Trimmed(RecordView(doc.RecordAt(kSubjects, r)).Code()), "COPIA-5") << r;
  EXPECT_EQ(RecordView(doc.RecordAt(kSubjects, outside)).Code(), outsideCode);
  // Copying the value ends the shown selection.
  EXPECT_EQ(window->state().selectionCount, 0);

  // Saved and read back.
  Command(*window, kDwSave);
  TimetableDocument saved;
  ScriptedPrompter ui;
  // The save just above wrote instituto.tod, the name given in SetUp; it is read into a separate
  // document with a scripted prompter, so nothing on screen answers, and 1 is the result of a
  // successful read.
  ASSERT_EQ(ReadTimetableFile(Narrow(dir.path() / "instituto.tod"), saved, ui, {}), 1);
  EXPECT_EQ(Trimmed(RecordView(saved.RecordAt(kSubjects, renamed)).Name()), name);
  EXPECT_EQ(saved.SubjectAt(levelled).Level(), newLevel);
  EXPECT_EQ(saved.TeacherAt(teacher).WeeklyHours(), hours + 2);
  for (int r : five) EXPECT_EQ(Trimmed(RecordView(saved.RecordAt(kSubjects, r)).Code()), "COPIA-5");

  // Undo to the oldest snapshot, the one before the renaming: the school as it was.
  int oldest = -1;
  // The oldest snapshot is the highest age whose slot is filled.
  for (int age = 0; age < kUndoSlots; ++age) {
    if (win::Undo().SlotOfAge(age) != nullptr) oldest = age;
  }
  // The oldest filled slot must be at age 4 or more and hold the renaming: its action and element
  // are those of the first edit.
  ASSERT_GE(oldest, 4);
  EXPECT_EQ(win::Undo().SlotOfAge(oldest)->action, kUndoActionEditNumberField);
  EXPECT_EQ(win::Undo().SlotOfAge(oldest)->element, renamed);
  // The dialog's oldest row is the last one with its button enabled.
  OnNextBox([](HWND box) {
    SaveScreenshot("undo-after-field-edits");
    // Rows map to consecutive ids from IDC_UNDO_TIME_FIRST; walking down from the last row to the
    // first enabled one finds the oldest, stopping at row 0 if none is enabled.
    int row = kUndoSlots - 1;
    while (row > 0 && !IsWindowEnabled(GetDlgItem(box, IDC_UNDO_TIME_FIRST + row))) --row;
    PostMessageA(box, WM_COMMAND, IDC_UNDO_TIME_FIRST + row, 0);
  });
  // Opens the undo dialog, which the callback answers with that row.
  Command(*window, kDwUndo);
  Settle();
  // Two parts of the file are not the school's data: restoring a snapshot normalises the cell
  // sizes to the program's font, and the notes text is the text editor's (here absent), outside
  // undo.
  doc.cellSizes = cellSizes;
  doc.notesText = notesText;
  const std::vector<uint8_t> after = TimetableFileBytes(doc, "");
  // mismatch gives the first differing pair; the size check after it catches the case where after
  // is a prefix of before, where mismatch finds no difference.
  const auto differs = std::mismatch(after.begin(), after.end(), before.begin(), before.end());
  EXPECT_EQ(differs.first, after.end())
      << "first difference at " << (differs.first - after.begin());
  EXPECT_EQ(after.size(), before.size());
}

TEST_F(DataFieldEditingTest, PrefeSelecCopiesTheChangedCharactersOfAName) {
  DataWindow* window = Open(kSubjects);
  ASSERT_NE(window, nullptr);
  TimetableDocument& doc = win::Document();
  // Positions 0 and 1 are marked and the cursor on 2 is the element whose name is typed, so the
  // change goes to the two marked ones.
  SelectPositions(*window, 0, 1);
  const int current = window->state().currentRecord;
  const std::vector<int> others = {doc.RecordAtPosition(kSubjects, 0),
                                   doc.RecordAtPosition(kSubjects, 1)};
  std::vector<std::string> names;
  for (int r : others) names.push_back(std::string(RecordView(doc.RecordAt(kSubjects, r)).Name()));
  // The untrimmed name, padding included.
  const std::string old(RecordView(doc.RecordAt(kSubjects, current)).Name());
  // The first character becomes "#": only that position changes in the others.
  std::string typed = Trimmed(old);
  // Only character 0 of the typed name differs from the stored one, so "changes" has just that
  // character to copy.
  typed[0] = '#';
  bool changesEnabled = false;
  std::string caption;
  // The callback reads the caption, checks that the changes button is enabled and clicks it.
  OnNextBox([&](HWND box) {
    caption = Cp1252ToUtf8(WindowText(box));
    changesEnabled = IsWindowEnabled(GetDlgItem(box, IDC_PREFESELEC_CHANGES)) != 0;
    SaveScreenshot("dialog-PrefeSelec");
    Click(box, IDC_PREFESELEC_CHANGES);
  });
  TypeInto(*window, kFieldName, typed);
  Leave(*window);
  Settle();
  EXPECT_EQ(caption, "Cambios o valor selección");
  EXPECT_TRUE(changesEnabled);
  // Each marked name keeps every other character, padding included, since the comparison is
  // untrimmed.
  for (size_t i = 0; i < others.size(); ++i) {
    std::string want = names[i];
    want[0] = '#';
    EXPECT_EQ(std::string(RecordView(doc.RecordAt(kSubjects, others[i])).Name()), want);
  }
  // The newest undo snapshot records a field change.
  EXPECT_EQ(win::Undo().SlotOfAge(0)->action, kUndoActionFieldChange);
}

TEST_F(DataFieldEditingTest, TypesAreAddedThroughElijaTipos) {
  DataWindow* window = Open(kSubjects);
  ASSERT_NE(window, nullptr);
  TimetableDocument& doc = win::Document();
  window->SetCursorToPosition(1);
  const int record = window->state().currentRecord;
  doc.SubjectAt(record).SetTypes(0x0001);
  bool firstSelected = false;
  EnterButton(*window, kFieldType, [&](HWND box) {
    firstSelected = SendDlgItemMessageA(box, IDC_FIELDCHOOSER_LIST, LB_GETSEL, 0, 0) > 0;
    SendDlgItemMessageA(box, IDC_FIELDCHOOSER_LIST, LB_SETSEL, FALSE, 0);
    SendDlgItemMessageA(box, IDC_FIELDCHOOSER_LIST, LB_SETSEL, TRUE, 2);
    SaveScreenshot("chooser-types-ElijaTipos");
    Click(box, IDC_TYPES_ADD);
  });
  EXPECT_TRUE(firstSelected);
  EXPECT_EQ(doc.SubjectAt(record).Types(), 0x0005);
  // Remove is clicked without changing the lines; from 0x0005 it leaves 0x0000.
  EnterButton(*window, kFieldType, [&](HWND box) { Click(box, IDC_TYPES_REMOVE); });
  EXPECT_EQ(doc.SubjectAt(record).Types(), 0x0000);
  // Cancel leaves the types as they were.
  EnterButton(*window, kFieldType, [&](HWND box) { Click(box, IDCANCEL); });
  EXPECT_EQ(doc.SubjectAt(record).Types(), 0x0000);
}

TEST_F(DataFieldEditingTest, TheTeachersLevelIsChosenInElijaDepar) {
  DataWindow* window = Open(kSubjects);
  ASSERT_NE(window, nullptr);
  TimetableDocument& doc = win::Document();
  window->SetCursorToPosition(4);
  const int record = window->state().currentRecord;
  // The teachers' level field reads and writes Department(), and its list line equals the stored
  // value, as the preselection check shows.
  const int old = doc.SubjectAt(record).Department();
  // 2, or 3 when the value already is 2, so the choice differs.
  const int chosen = old == 2 ? 3 : 2;
  int preselected = -1;
  EnterButton(*window, kFieldTeachersLevel, [&](HWND box) {
    preselected =
        static_cast<int>(SendDlgItemMessageA(box, IDC_DEPARTMENT_LIST, LB_GETCURSEL, 0, 0));
    SendDlgItemMessageA(box, IDC_DEPARTMENT_LIST, LB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    SaveScreenshot("chooser-teachers-level-ElijaDepar");
    Click(box, IDOK);
  });
  EXPECT_EQ(preselected, old);
  EXPECT_EQ(doc.SubjectAt(record).Department(), chosen);
}

TEST_F(DataFieldEditingTest, APostAndASecondPostInElijaCargo0) {
  DataWindow* window = Open(kTeachers);
  ASSERT_NE(window, nullptr);
  TimetableDocument& doc = win::Document();
  window->SetCursorToPosition(1);
  const int record = window->state().currentRecord;
  // Clearing the second post first makes the clear button start disabled.
  doc.TeacherAt(record).SetSecondPost(0);
  bool clearEnabled = true;
  EnterButton(*window, kFieldPost, [&](HWND box) {
    clearEnabled = IsWindowEnabled(GetDlgItem(box, IDC_FIELDCHOOSER_CLEAR_SECOND)) != 0;
    SendDlgItemMessageA(box, IDC_FIELDCHOOSER_LIST, LB_SETCURSEL, 7, 0);
    SaveScreenshot("chooser-post-ElijaCargo0");
    Click(box, IDC_FIELDCHOOSER_SET_SECOND);
  });
  EXPECT_FALSE(clearEnabled);
  EXPECT_EQ(doc.TeacherAt(record).SecondPost(), 8);
  EnterButton(*window, kFieldPost, [&](HWND box) {
    // With a second post set the clear button is enabled, and clicking it stores 0.
    clearEnabled = IsWindowEnabled(GetDlgItem(box, IDC_FIELDCHOOSER_CLEAR_SECOND)) != 0;
    Click(box, IDC_FIELDCHOOSER_CLEAR_SECOND);
  });
  EXPECT_TRUE(clearEnabled);
  EXPECT_EQ(doc.TeacherAt(record).SecondPost(), 0);
}

TEST_F(DataFieldEditingTest, TeacherOneRefusesItsFieldsWithMessage260) {
  DataWindow* window = Open(kTeachers);
  ASSERT_NE(window, nullptr);
  // Position 0 of the teachers list is record 0, the fixed first teacher.
  window->SetCursorToPosition(0);
  // A fingerprint of the whole document, compared at the end to show nothing changed.
  const std::vector<uint8_t> before = Fingerprint(win::Document());
  int boxes = 0;
  std::string shown;
  OnNextBox([&](HWND box) {
    ++boxes;
    shown = BoxText(box);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  // Focusing a field of that element shows the message once and sends the focus back to the list.
  SetFocus(window->FieldControl(kFieldName));
  Settle();
  EXPECT_EQ(shown, "El aula 1 y el profesor 1 no son editables");
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(GetFocus(), window->list());
  EXPECT_EQ(Fingerprint(win::Document()), before);
}

TEST_F(DataFieldEditingTest, ElijaNivel2ReturnsTheChosenLevels) {
  ASSERT_NE(Open(kSubjects), nullptr);
  OnNextBox([](HWND box) {
    for (int level : {1, 4}) {
      SendDlgItemMessageA(box, IDC_FIELDCHOOSER_LIST, LB_SETSEL, TRUE, level);
    }
    SaveScreenshot("chooser-levels-ElijaNivel2");
    Click(box, IDOK);
  });
  std::optional<std::vector<int>> chosen = win::ChooseLevelsToDuplicate(kSubjects);
  ASSERT_TRUE(chosen.has_value());
  // The selected line indexes come back as levels, in ascending order.
  EXPECT_EQ(*chosen, (std::vector<int>{1, 4}));
}

}  // namespace
}  // namespace zekodis::gui
