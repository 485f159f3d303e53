// The data window's element commands in-process on the sample school: a teacher replaced by
// another through the chooser, a subject added and another inserted, the inserted one deleted
// and a used one refused, the file saved and read back, then everything undone; the add modes
// and the skip-confirmation check marks; screenshots of the dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "database/tod_reader.h"
#include "datawin/data_menu.h"
#include "datawin/element_references.h"
#include "datawin/win/data_window.h"
#include "distribution/distribution_table.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/platform.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

namespace fs = std::filesystem;
using win::DataWindow;

// The abbreviation is taken as trimmed text from the start of a record of any kind, so teachers
// and subjects can be compared by what the list shows rather than by record index.
std::string Abbreviation(const TimetableDocument& doc, int kind, int record) {
  return TrimmedText(doc.RecordAt(kind, record), kAbbreviationWidth);
}

// Every entry as (teacher's abbreviation, department, subject's abbreviation), sorted: what the
// distribution says whatever the records' indices.
using NamedEntry = std::tuple<std::string, int, std::string>;
// Entries are turned into names so the comparison survives index changes: after a replacement the
// teacher's index differs but the names still line up. Duplicate entries are kept.
std::vector<NamedEntry> NamedEntries(const TimetableDocument& doc) {
  std::vector<NamedEntry> out;
  for (int i = 0; i < doc.DistributionEntryCount(); ++i) {
    DistributionEntry e = EntryAt(doc.distribution, i);
    out.emplace_back(Abbreviation(doc, kTeachers, e.Teacher()), e.Department(),
                     Abbreviation(doc, kSubjects, e.Subject()));
  }
  // Sorting makes entry order irrelevant; the expected list built in the test is sorted the same
  // way before the two are compared.
  std::sort(out.begin(), out.end());
  return out;
}

// The result follows display position, not record index. For example, an element inserted at
// position 2 pushes the old position-2 abbreviation to index 3.
std::vector<std::string> ShownAbbreviations(const TimetableDocument& doc, int kind) {
  std::vector<std::string> out;
  for (int p = 0; p < doc.Count(kind); ++p) {
    out.push_back(Abbreviation(doc, kind, doc.RecordAtPosition(kind, p)));
  }
  return out;
}

// Each test gets a fresh temporary directory holding the sample school as instituto, plus a
// 1024x768 frame. The documents and settings are shared program state reached through win::, not
// members.
class DataElementCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenSampleSchoolForGui(dir.path(), Narrow(dir.path() / "instituto")));
    frame.emplace(0, 0, 1024, 768);
  }

  void TearDown() override {
    // The active child window is destroyed before the frame it lives in is reset. Settings are
    // closed last.
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    frame.reset();
    win::Settings().Close(win::Ui());
  }

  // Only kSubjects opens the subjects window; every other kind sends the teachers command. The
  // wait also checks the kind, because a window of the other kind may still be active when a
  // second window is opened. The result may be null, so callers assert.
  DataWindow* Open(int kind) {
    SendMessageA(frame->hwnd(), WM_COMMAND, kind == kSubjects ? kCmdSubjects : kCmdTeachers, 0);
    WaitUntil([kind] {
      return win::ActiveDataWindow() != nullptr && win::ActiveDataWindow()->kind() == kind;
    });
    Settle();
    return win::ActiveDataWindow();
  }
  static void Command(DataWindow& window, int id) {
    SendMessageA(window.Window(), WM_COMMAND, static_cast<WPARAM>(id), 0);
  }
  static bool Checked(DataWindow& window, int id) {
    // The menu is brought up to date before its state is read, so the check mark reflects the
    // command just sent.
    window.UpdateDataMenu(GetMenu(window.Window()));
    return (GetMenuState(GetMenu(window.Window()), static_cast<UINT>(id), MF_BYCOMMAND) &
            MF_CHECKED) != 0;
  }

  // The next box is looked at (its text kept, a screenshot taken when named) and answered.
  void AnswerBox(int button, const char* screenshot = nullptr) {
    OnNextBox([this, button, screenshot](HWND box) {
      // Texts are kept in arrival order, so the test can check each question by its index in
      // boxTexts.
      boxTexts.push_back(Cp1252ToUtf8(BoxText(box)));
      if (screenshot != nullptr) SaveScreenshot(screenshot);
      PostMessageA(box, WM_COMMAND, button, 0);
    });
  }

  TempDir dir;
  std::optional<TestFrame> frame;
  std::vector<std::string> boxTexts;
};

TEST_F(DataElementCommandsTest, ReplaceAddDeleteSaveReadBackAndUndo) {
  TimetableDocument& doc = win::Document();
  const std::vector<NamedEntry> original = NamedEntries(doc);
  const int subjects = doc.Count(kSubjects);

  // --- Replace the teacher at position 1 by the one after him.
  DataWindow* teachers = Open(kTeachers);
  ASSERT_NE(teachers, nullptr);
  teachers->SetCursorToPosition(1);
  // Records a and b sit at positions 1 and 2. The chooser's Down key moves one entry on, which is
  // why b is the expected replacement.
  const int a = doc.RecordAtPosition(kTeachers, 1);
  const int b = doc.RecordAtPosition(kTeachers, 2);
  const std::string nameA = Abbreviation(doc, kTeachers, a);
  const std::string nameB = Abbreviation(doc, kTeachers, b);
  // A teacher's Level is what the distribution entries carry as department, so a's entries must
  // take b's value.
  const int departmentB = doc.TeacherAt(b).Level();
  // A must be in use, otherwise the later check that its use count is zero would prove nothing.
  ASSERT_NE(FindElementUse(doc, kTeachers, a), 0);
  std::string caption;
  OnNextBox([&](HWND chooser) {
    caption = Cp1252ToUtf8(WindowText(chooser));
    HWND list = GetDlgItem(chooser, IDC_CHOOSER_LIST);
    SendMessageA(list, WM_KEYDOWN, VK_DOWN, 0);
    SaveScreenshot("element-replace-chooser");
    // The save-as offer that follows is cancelled: the replacement goes on.
    OnNextBox([](HWND save) { PostMessageA(save, WM_COMMAND, IDCANCEL, 0); });
    // Enter is posted rather than sent, so the chooser handles it from its own loop after the
    // save-as handler has been registered.
    PostMessageA(list, WM_KEYDOWN, VK_RETURN, 0);
  });
  Command(*teachers, kDwReplace);
  // rfind with start 0 returns 0 only when the caption begins with the text, which tests it as a
  // prefix.
  EXPECT_EQ(caption.rfind("Elija Profesor para sustituir por ", 0), 0u) << caption;
  EXPECT_EQ(FindElementUse(doc, kTeachers, a), 0);
  std::vector<NamedEntry> expected;
  // Every entry of a is renamed to b and given b's department; all other entries stay unchanged.
  for (auto [teacher, department, subject] : original) {
    if (teacher == nameA) {
      teacher = nameB;
      department = departmentB;
    }
    expected.emplace_back(teacher, department, subject);
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(NamedEntries(doc), expected);

  // --- Subjects: add one at the end, insert one at position 2, delete the inserted one.
  DataWindow* window = Open(kSubjects);
  ASSERT_NE(window, nullptr);
  window->SetCursorToPosition(2);
  AnswerBox(IDYES, "element-add-question");
  Command(*window, kDwAddKey);
  ASSERT_EQ(doc.Count(kSubjects), subjects + 1);
  // An added element goes to the end. With n subjects the cursor is at 0-based position n and the
  // label reads "n+1/n+1".
  EXPECT_EQ(window->state().currentPosition, subjects);
  EXPECT_EQ(WindowText(GetDlgItem(window->Window(), kDwPositionId)),
            std::to_string(subjects + 1) + "/" + std::to_string(subjects + 1));
  // The abbreviation is written straight into the document, and LoadFields refreshes the window.
  // This lets the added subject be recognised as the last one shown after the insert and delete.
  doc.SubjectAt(subjects).SetAbbreviation("NUEVA");
  window->LoadFields();
  window->SetCursorToPosition(2);
  // The abbreviation at position 2 is captured before the insert. It moves to 3 when the insert
  // happens and returns to 2 after the delete.
  const std::string atTwo = ShownAbbreviations(doc, kSubjects)[2];
  AnswerBox(IDYES);
  Command(*window, kDwInsert);
  ASSERT_EQ(doc.Count(kSubjects), subjects + 2);
  EXPECT_EQ(window->state().currentPosition, 2);
  EXPECT_EQ(ShownAbbreviations(doc, kSubjects)[3], atTwo);
  SaveScreenshot("element-inserted");
  AnswerBox(IDYES, "element-delete-question");
  Command(*window, kDwDelete);
  EXPECT_EQ(doc.Count(kSubjects), subjects + 1);
  EXPECT_EQ(ShownAbbreviations(doc, kSubjects)[2], atTwo);
  EXPECT_EQ(ShownAbbreviations(doc, kSubjects).back(), "NUEVA");

  // A used subject is refused with the places it is used in.
  window->SetCursorToPosition(0);
  // The subject at position 0 appears in the distribution, so deleting it only brings up a box
  // answered with OK. The count stays at subjects+1.
  AnswerBox(IDOK, "element-delete-refused");
  Command(*window, kDwDelete);
  EXPECT_EQ(doc.Count(kSubjects), subjects + 1);
  // The four boxes are the add, insert and delete questions and the refusal. Any extra or missing
  // box fails here, before the texts are indexed.
  ASSERT_EQ(boxTexts.size(), 4u);
  EXPECT_EQ(boxTexts[0], "¿Añadir elemento?");
  EXPECT_EQ(boxTexts[1], "¿Insertar elemento?");
  EXPECT_EQ(boxTexts[2], "¿Borrar asignatura del cursor?");
  EXPECT_EQ(boxTexts[3], "No puede borrarse. Figura en\nReparto de asignaturas por departamentos");

  // --- Saved and read back.
  Command(*window, kDwSave);
  TimetableDocument reread;
  // A return of 1 is what the reader gives for a successful read, as the assertion requires.
  ASSERT_EQ(ReadTimetableFile(Narrow(dir.path() / "instituto.tod"), reread, win::Ui(), {}), 1);
  EXPECT_EQ(reread.Count(kSubjects), subjects + 1);
  EXPECT_EQ(ShownAbbreviations(reread, kSubjects), ShownAbbreviations(doc, kSubjects));
  EXPECT_EQ(NamedEntries(reread), expected);
  EXPECT_EQ(FindElementUse(reread, kTeachers, a), 0);

  // --- Undo: the snapshot taken before the replacement gives the school back as it was.
  int replaceRow = -1;
  OnNextBox([&](HWND box) {
    for (int row = 0; row < IDC_UNDO_ROWS; ++row) {
      std::string caption = Cp1252ToUtf8(WindowText(GetDlgItem(box, IDC_UNDO_CAPTION_FIRST + row)));
      if (caption == "Profesores - Sustituir") replaceRow = row;
    }
    SaveScreenshot("element-undo");
    // If no row carries the replacement caption, the dialog is cancelled so it closes and the
    // assertion after the command fails instead of waiting.
    PostMessageA(box, WM_COMMAND, replaceRow >= 0 ? IDC_UNDO_TIME_FIRST + replaceRow : IDCANCEL, 0);
  });
  Command(*window, kDwUndo);
  ASSERT_GE(replaceRow, 0);
  // Restoring the snapshot from before the replacement also drops the subject added after it, so
  // the count returns to the original.
  EXPECT_EQ(doc.Count(kSubjects), subjects);
  EXPECT_EQ(NamedEntries(doc), original);
  EXPECT_NE(FindElementUse(doc, kTeachers, a), 0);
}

TEST_F(DataElementCommandsTest, AddModesAndSkipConfirmationCarryCheckMarks) {
  DataWindow* window = Open(kTeachers);
  ASSERT_NE(window, nullptr);
  // The new-element source is reset first, so the check marks below start from a known state.
  win::Settings().SetNewElementSource(kTeachers, 0);
  Command(*window, kDwAddModeDrag);
  EXPECT_TRUE(Checked(*window, kDwAddModeDrag));
  EXPECT_FALSE(Checked(*window, kDwAddModePattern));
  Command(*window, kDwAddModePattern);
  // Drag and pattern modes exclude each other, and sending pattern a second time clears it.
  EXPECT_FALSE(Checked(*window, kDwAddModeDrag));
  EXPECT_TRUE(Checked(*window, kDwAddModePattern));
  Command(*window, kDwAddModePattern);
  EXPECT_FALSE(Checked(*window, kDwAddModePattern));

  // Drag mode with the skip bit: the teacher under the cursor's fields, no question.
  TimetableDocument& doc = win::Document();
  const int count = doc.Count(kTeachers);
  window->SetCursorToPosition(3);
  const int source = window->state().currentRecord;
  Command(*window, kDwAddModeDrag);
  EXPECT_FALSE(Checked(*window, kDwSkipAddConfirmation));
  Command(*window, kDwSkipAddConfirmation);
  EXPECT_TRUE(Checked(*window, kDwSkipAddConfirmation));
  Command(*window, kDwAdd);
  ASSERT_EQ(doc.Count(kTeachers), count + 1);
  // The new teacher is record count. It copies the level and weekly hours of the teacher under the
  // cursor, yet IsBlank reports it as blank.
  EXPECT_EQ(doc.TeacherAt(count).Level(), doc.TeacherAt(source).Level());
  EXPECT_EQ(doc.TeacherAt(count).WeeklyHours(), doc.TeacherAt(source).WeeklyHours());
  EXPECT_TRUE(doc.TeacherAt(count).IsBlank());
  EXPECT_EQ(window->state().currentRecord, count);
  // Sending the command again turns the skip mark off, confirming it toggles.
  Command(*window, kDwSkipAddConfirmation);
  EXPECT_FALSE(Checked(*window, kDwSkipAddConfirmation));
}

}  // namespace
}  // namespace zekodis::gui
