// Commands 2555 "Añadir asignaturas..." and 2505 "Editar horas de profesores..." of the
// distribution window under Wine on the sample school, through dialog EditaCampoDatos.
//
// Worked out by hand from samples/instituto.txt, Classics (CLA, department 12): subjects CCL2,
// CCL3 (2 h), LAT4 (3 h), LATB1, GRIB1, LATB2, GRIB2 (4 h each); teachers RAUMU 20 h and
// ROSIG 18 h, so 47 hours and a surplus of 47 - 38 = 9. GRIB1, LATB2 and GRIB2 have one
// unassigned occurrence each in CLA (12 unassigned hours). GRIB1 typed from 1 to 3 and LATB2
// and GRIB2 given 2 through a selection add 2 + 1 + 1 occurrences of 4 hours: 63 hours,
// surplus 25, 28 unassigned hours.
// Physical Education (EFI, department 8) has five teachers of 18, 18, 19, 20 and 20 hours (95);
// all five at 18 give 90, so its surplus grows by 5.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/records.h"
#include "database/tod_reader.h"
#include "datawin/win/element_list_control.h"
#include "distribution/distribution_table.h"
#include "distribution/win/distribution_view.h"
#include "gui/distribution_gui.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/scripted_prompter.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "shell/win/window_classes.h"
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

using win::DistributionView;

constexpr int kPhysicalEducation = 8;
constexpr int kClassics = 12;

// Dialog text comes in code page 1252 and is turned into UTF-8 so that it can be compared with the
// UTF-8 literals below.
std::string Text(HWND dialog, int id) {
  return Cp1252ToUtf8(WindowText(GetDlgItem(dialog, id)));
}
HWND List(HWND dialog) {
  return GetDlgItem(dialog, IDC_NUMFIELD_LIST);
}
win::ElementListControl* ListObject(HWND dialog) {
  // The list's control object is found from its window handle and class, so that its cursor can be
  // moved directly.
  return win::ElementListControl::ObjectOf(List(dialog), win::kDataListClass);
}
void Button(HWND dialog, int id) {
  // Sends the notification a real click would send, with the button's handle as lParam.
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}
// A linear search on the trimmed abbreviation field. It gives -1 when no record matches, which the
// tests catch with ASSERT_GE.
int RecordOf(const TimetableDocument& doc, int kind, const std::string& abbreviation) {
  for (int r = 0; r < doc.Count(kind); ++r) {
    if (TrimmedText(doc.RecordAt(kind, r), kAbbreviationWidth) == abbreviation) return r;
  }
  return -1;
}
int RecordOf(int kind, const std::string& abbreviation) {
  return RecordOf(win::Document(), kind, abbreviation);
}
void CursorOn(HWND dialog, int kind, int record) {
  // The list shows records at positions, so the record number is turned into its position first.
  ListObject(dialog)->SetCursorToPosition(win::Document().PositionOf(kind, record));
}
// Enter on the list: edit 1000 opens over the caret's value; the text typed and Enter again.
// A question that follows (129) is answered Yes.
void TypeValue(HWND dialog, const std::string& typed, bool answerYes) {
  // IDOK with the focus on the list acts as Enter on it, so the focus is set first.
  SetFocus(List(dialog));
  SendMessageA(dialog, WM_COMMAND, IDOK, 0);
  HWND edit = GetDlgItem(dialog, IDC_NUMFIELD_EDIT);
  ASSERT_TRUE(IsWindowVisible(edit));
  EXPECT_FALSE(IsWindowEnabled(List(dialog)));
  SetWindowTextA(edit, typed.c_str());
  if (answerYes) {
    // Registered before the second IDOK, because the question comes up while that message is being
    // handled.
    OnNextBox([](HWND box) {
      EXPECT_EQ(Cp1252ToUtf8(BoxText(box)), "¿Poner a toda la selección el mismo valor?");
      PostMessageA(box, WM_COMMAND, IDYES, 0);
    });
  }
  SendMessageA(dialog, WM_COMMAND, IDOK, 0);
  EXPECT_FALSE(IsWindowVisible(edit));
  EXPECT_TRUE(IsWindowEnabled(List(dialog)));
}
// "Aceptar" pressed with the mouse: the focus is on the button.
void Accept(HWND dialog) {
  SetFocus(GetDlgItem(dialog, IDOK));
  // Posted rather than sent, so the dialog handles it only after this callback has returned.
  PostMessageA(dialog, WM_COMMAND, IDOK, 0);
}
int EntriesOf(const TimetableDocument& doc, int subject, int department) {
  // Works on a copy of the document's distribution bytes.
  std::vector<uint8_t> bytes = doc.distribution;
  DistributionTable table(bytes);
  int n = 0;
  for (int i = 0; i < table.Count(); ++i) {
    // Counts the entries equal to one built from 0, the department and the subject. By the
    // sample's figures, GRIB1 in CLA has one such entry before 3 is typed and three after.
    n += table.At(i) == DistributionEntry::Make(0, department, subject) ? 1 : 0;
  }
  return n;
}

class AddSubjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test starts from a fresh copy of the sample school in its own temporary folder, with
    // the distribution window opened from a 1280 × 1000 frame.
    ASSERT_NO_FATAL_FAILURE(OpenSampleSchoolForGui(dir.path(), Narrow(dir.path() / "instituto")));
    frame = std::make_unique<TestFrame>(0, 0, 1280, 1000);
    view = OpenDistributionFromFrame(frame->hwnd());
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    // The distribution window is destroyed while the frame still exists; then the frame goes and
    // the settings are closed.
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    frame.reset();
    win::Settings().Close(win::Ui());
  }

  // Hours and surplus of a department as its item of the department list shows them.
  std::string Figures(int department) const {
    // The item is matched by department number rather than by index. An empty string comes back
    // for a department that is not listed, so the comparison fails.
    const std::vector<DepartmentListItem>& items = view->model().DepartmentList();
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].department != department) continue;
      DistributionView::ItemTexts texts = view->DepartmentItemTexts(i);
      return texts.first + "/" + texts.second;
    }
    return std::string();
  }

  TempDir dir;
  std::unique_ptr<TestFrame> frame;
  DistributionView* view = nullptr;
};

TEST_F(AddSubjectsTest, TheKeysOfBothCommands) {
  HACCEL table = LoadAcceleratorsA(win::App().instance, "DIROVERREPARTO");
  ASSERT_NE(table, nullptr);
  // Called first with no buffer to get the number of entries, then again to fill them.
  std::vector<ACCEL> keys(static_cast<size_t>(CopyAcceleratorTableA(table, nullptr, 0)));
  CopyAcceleratorTableA(table, keys.data(), static_cast<int>(keys.size()));
  auto command = [&](WORD key, BYTE shift) {
    for (const ACCEL& a : keys) {
      // Only the Shift, Ctrl and Alt bits are compared, so F8 alone and Shift+F8 are told apart.
      if (a.key == key && (a.fVirt & (FSHIFT | FCONTROL | FALT)) == shift) return a.cmd;
    }
    return WORD{0};
  };
  EXPECT_EQ(command(VK_F8, 0), kDvAddSubjects);
  EXPECT_EQ(command(VK_F8, FSHIFT), kDvEditTeacherHours);
}

TEST_F(AddSubjectsTest, WantedNumbersTypedAndGivenToASelectionThenTeachersHours) {
  const int grib1 = RecordOf(kSubjects, "GRIB1");
  const int latb2 = RecordOf(kSubjects, "LATB2");
  const int grib2 = RecordOf(kSubjects, "GRIB2");
  ASSERT_GE(std::min({grib1, latb2, grib2}), 0);
  ASSERT_EQ(Figures(kClassics), "47/9");
  EXPECT_EQ(view->model().Department(kClassics).unassigned, 12);
  // Kept so that the test can check that the command adds exactly four entries.
  const int entries = win::Document().DistributionEntryCount();

  OnNextBox([&](HWND dialog) {
    EXPECT_EQ(Cp1252ToUtf8(WindowText(dialog)),
              "Asignaturas: Elija número de cada asignatura (sin profesor en su departamento) a "
              "repartir");
    EXPECT_EQ(Text(dialog, IDC_NUMFIELD_CAPTION),
              "Asignatura - sin profesor en su departamento - con profesor o en otro "
              "departamento");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_NUMFIELD_PREVIOUS)));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_NUMFIELD_NEXT)));
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_NUMFIELD_EQUAL_ABBREVIATION)));
    EXPECT_EQ(GetFocus(), List(dialog));
    // GRIB1 typed: 3.
    CursorOn(dialog, kSubjects, grib1);
    // The position field shows the list position counted from 1.
    EXPECT_EQ(Text(dialog, IDC_NUMFIELD_POSITION),
              std::to_string(win::Document().PositionOf(kSubjects, grib1) + 1));
    EXPECT_NE(Text(dialog, IDC_NUMFIELD_DESCRIPTION).find("Griego I"), std::string::npos);
    TypeValue(dialog, "3", false);
    // LATB2 and GRIB2 selected with the space bar; 2 typed on GRIB2 goes to both.
    CursorOn(dialog, kSubjects, latb2);
    SendMessageA(List(dialog), WM_KEYDOWN, VK_SPACE, 0);
    CursorOn(dialog, kSubjects, grib2);
    SendMessageA(List(dialog), WM_KEYDOWN, VK_SPACE, 0);
    // The count field shows how many items are selected. It reads 0 after the value is given with
    // Yes, so giving the value clears the selection.
    EXPECT_EQ(Text(dialog, IDC_NUMFIELD_COUNT), "2");
    TypeValue(dialog, "2", true);
    EXPECT_EQ(Text(dialog, IDC_NUMFIELD_COUNT), "0");
    Settle();
    SaveScreenshot("edit-number-field-wanted");
    Accept(dialog);
  });
  // The callback registered above runs while this command's dialog is open.
  SendMessageA(view->Window(), WM_COMMAND, kDvAddSubjects, 0);
  Settle();
  // Two more GRIB1 entries and one more each for LATB2 and GRIB2 make four.
  EXPECT_EQ(win::Document().DistributionEntryCount(), entries + 4);
  EXPECT_EQ(EntriesOf(win::Document(), grib1, kClassics), 3);
  EXPECT_EQ(EntriesOf(win::Document(), latb2, kClassics), 2);
  EXPECT_EQ(EntriesOf(win::Document(), grib2, kClassics), 2);
  EXPECT_EQ(Figures(kClassics), "63/25");
  EXPECT_EQ(view->model().Department(kClassics).unassigned, 28);
  EXPECT_TRUE(win::Document().modified.IsDataModified());
  // The newest undo slot holds the whole edit as one action.
  EXPECT_EQ(win::Undo().SlotOfAge(0)->action, kUndoActionEditNumberField);

  // Shift+F8: the five EFI teachers chosen by their level's initial, 18 hours for all.
  const std::string before = Figures(kPhysicalEducation);
  const int hours = view->model().Department(kPhysicalEducation).hours;
  const int surplus = view->model().Department(kPhysicalEducation).Surplus();
  ASSERT_EQ(view->model().Department(kPhysicalEducation).staffHours, 95);
  std::vector<int> efi;
  // Starts at record 1 because record 0 cannot be edited. A teacher counts as EFI when its level
  // equals the department number.
  for (int t = 1; t < win::Document().Count(kTeachers); ++t) {
    if (win::Document().TeacherAt(t).Level() == kPhysicalEducation) efi.push_back(t);
  }
  ASSERT_EQ(efi.size(), 5u);
  OnNextBox([&](HWND dialog) {
    EXPECT_EQ(Cp1252ToUtf8(WindowText(dialog)), "Profesores: Horas semanales");
    EXPECT_EQ(Text(dialog, IDC_NUMFIELD_CAPTION), "Horas semanales:");
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_NUMFIELD_EQUAL_ABBREVIATION)));
    HWND levels = GetDlgItem(dialog, IDC_NUMFIELD_LEVELS);
    // LB_SETSEL selects the level by index but sends no notification, so LBN_SELCHANGE is sent by
    // hand for the dialog to update its level count.
    EXPECT_EQ(SendMessageA(levels, LB_GETCOUNT, 0, 0), 63);
    SendMessageA(levels, LB_SETSEL, TRUE, kPhysicalEducation);
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_NUMFIELD_LEVELS, LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(levels));
    EXPECT_EQ(Text(dialog, IDC_NUMFIELD_LEVEL_COUNT), "1");
    // Choose selects the teachers of the chosen levels; here that is five.
    Button(dialog, IDC_NUMFIELD_CHOOSE);
    EXPECT_EQ(Text(dialog, IDC_NUMFIELD_COUNT), "5");
    // Teacher record 0 is not editable.
    CursorOn(dialog, kTeachers, 0);
    OnNextBox([](HWND box) {
      EXPECT_EQ(Cp1252ToUtf8(BoxText(box)), "El aula 1 y el profesor 1 no son editables");
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
    SetFocus(List(dialog));
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_NUMFIELD_EDIT)));
    CursorOn(dialog, kTeachers, efi[2]);
    // Typed on one of the five selected teachers and answered Yes, so all five get 18.
    TypeValue(dialog, "18", true);
    Settle();
    SaveScreenshot("edit-number-field-hours");
    Accept(dialog);
  });
  SendMessageA(view->Window(), WM_COMMAND, kDvEditTeacherHours, 0);
  Settle();
  for (int t : efi) EXPECT_EQ(win::Document().TeacherAt(t).WeeklyHours(), 18) << t;
  EXPECT_EQ(view->model().Department(kPhysicalEducation).staffHours, 90);
  // Only staff hours change, so the department's hours stay as read before and only the surplus
  // moves.
  EXPECT_EQ(Figures(kPhysicalEducation), std::to_string(hours) + "/" + std::to_string(surplus + 5));
  EXPECT_NE(Figures(kPhysicalEducation), before);

  // Saved and read again.
  SendMessageA(view->Window(), WM_COMMAND, kDvSave, 0);
  Settle();
  TimetableDocument saved;
  ScriptedPrompter ui;
  // The saved file is read into a fresh document, and record numbers are looked up again in it
  // below.
  ASSERT_EQ(ReadTimetableFile(Narrow(dir.path() / "instituto.tod"), saved, ui, {}), 1);
  EXPECT_EQ(EntriesOf(saved, RecordOf(saved, kSubjects, "GRIB1"), kClassics), 3);
  EXPECT_EQ(EntriesOf(saved, RecordOf(saved, kSubjects, "LATB2"), kClassics), 2);
  EXPECT_EQ(EntriesOf(saved, RecordOf(saved, kSubjects, "GRIB2"), kClassics), 2);
  EXPECT_EQ(saved.DistributionEntryCount(), entries + 4);
  for (int t : efi) EXPECT_EQ(saved.TeacherAt(t).WeeklyHours(), 18) << t;
}

TEST_F(AddSubjectsTest, CancelledWithChangesAsksAndKeepsTheDistribution) {
  const int grib1 = RecordOf(kSubjects, "GRIB1");
  const int entries = win::Document().DistributionEntryCount();
  OnNextBox([&](HWND dialog) {
    CursorOn(dialog, kSubjects, grib1);
    // No question comes up here, since only one item is touched.
    TypeValue(dialog, "5", false);
    OnNextBox([](HWND box) {
      EXPECT_EQ(Cp1252ToUtf8(BoxText(box)), "¿Abandonar los cambios?");
      PostMessageA(box, WM_COMMAND, IDYES, 0);
    });
    // The focus is moved to Cancel, as a mouse press would leave it.
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  SendMessageA(view->Window(), WM_COMMAND, kDvAddSubjects, 0);
  Settle();
  // Yes to leaving the changes keeps the entry count and the figures as they were before the
  // dialog.
  EXPECT_EQ(win::Document().DistributionEntryCount(), entries);
  EXPECT_EQ(Figures(kClassics), "47/9");
}

}  // namespace
}  // namespace zekodis::gui
