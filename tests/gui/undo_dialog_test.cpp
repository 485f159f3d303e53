// Dialog DeshacerCambios under Wine: the rows of the snapshots, "(*)" and disabled buttons, the
// element lines, and what a row's button restores.
#include "database/win/undo_dialog_win.h"

#include <gtest/gtest.h>

#include "database/tod_writer.h"
#include "gui/gui_support.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/tod_builder.h"

namespace zekodis::gui {
namespace {

// The state of one row of the dialog as a test sees it: the text and enabled state of its time
// button, whether its mark is visible, and its caption.
struct Row {
  std::string time;
  bool enabled;
  bool marked;
  std::string caption;
};

// Rows are counted by age, 0 being the current state, and each kind of control has consecutive ids
// from its FIRST id, so adding the age to each FIRST id gives that row's button, mark and caption.
Row ReadRow(HWND dialog, int age) {
  HWND button = GetDlgItem(dialog, IDC_UNDO_TIME_FIRST + age);
  return {WindowText(button), IsWindowEnabled(button) != 0,
          IsWindowVisible(GetDlgItem(dialog, IDC_UNDO_MARK_FIRST + age)) != 0,
          WindowText(GetDlgItem(dialog, IDC_UNDO_CAPTION_FIRST + age))};
}

// Three snapshots are taken an hour apart, the dialog is read, and the second-newest snapshot is
// restored through its button. The dialog is then opened again to see the rows after the restore.
TEST(UndoDialogGuiTest, RowsShowTheSnapshotsAndAButtonRestoresOne) {
  TestFrame frame;
  TimetableDocument doc;
  ScriptedPrompter loading;
  // LoadTod returns 1 when the school loads, and the whole test depends on that.
  ASSERT_EQ(LoadTod(SmallSchool().Build(), doc, loading), 1);
  UndoHistory undo;
  // Snapshots can only be taken after Reserve succeeds, and ResetUndo starts the history empty.
  ASSERT_TRUE(undo.Reserve(win::Ui(), doc));
  undo.ResetUndo(doc);
  // 9*3600 + 5*60 + 7 is 32707 seconds, shown as " 9:05:07". Each snapshot moves the clock on by
  // 3600, so the snapshots are stamped 9:05:07, 10:05:07 and 11:05:07, and the clock stops at
  // 12:05:07, which the current row shows.
  int clock = 9 * 3600 + 5 * 60 + 7;
  undo.SetClock([&clock] { return clock; });

  // before[n] holds the file bytes just before snapshot n and the teacher rename that follows it.
  // Snapshot n therefore holds before[n], and the rows read oldest at age 3 (before[0]) to newest
  // at age 1 (before[2]).
  std::vector<std::vector<uint8_t>> before;
  undo.SetActiveWindow(DataWindowId(kTeachers));
  for (int n = 0; n < 3; ++n) {
    before.push_back(TimetableFileBytes(doc, ""));
    ASSERT_EQ(undo.TakeSnapshot(doc, win::Ui(), kUndoActionReplace, n + 1), 1);
    doc.TeacherAt(1).SetName("Cambio " + std::to_string(n));
    doc.modified.MarkData();
    clock += 3600;
  }
  // The active window is cleared before the dialog opens, and the current row is then expected to
  // read "Ventana principal - Deshacer".
  undo.SetActiveWindow(-1);

  int helpWhileShown = 0;
  // This runs once the dialog is shown. Row 0 is the current state: disabled and marked. Row 3 is
  // the oldest snapshot, with a space-padded hour. Row 4 holds no snapshot, so its button is
  // disabled.
  OnNextBox([&](HWND box) {
    EXPECT_EQ(WindowText(box), "Elija horario a recuperar");
    helpWhileShown = win::Program().helpContext;
    Row current = ReadRow(box, 0);
    EXPECT_EQ(current.time, "12:05:07");
    EXPECT_FALSE(current.enabled);
    EXPECT_TRUE(current.marked);
    EXPECT_EQ(current.caption, Cp1252("Ventana principal - Deshacer"));
    Row third = ReadRow(box, 3);
    EXPECT_EQ(third.time, " 9:05:07");
    EXPECT_TRUE(third.enabled);
    EXPECT_FALSE(third.marked);
    EXPECT_EQ(third.caption, "Profesores - Sustituir");
    EXPECT_FALSE(ReadRow(box, 4).enabled);
    EXPECT_EQ(WindowText(GetDlgItem(box, IDC_UNDO_LABEL_FIRST)), "Actual:");
    EXPECT_EQ(WindowText(GetDlgItem(box, IDC_UNDO_LABEL_FIRST + 8)), "8)");
    SaveScreenshot("undo-dialog");
    // Pressing the button of age 2 ends the dialog with 2 and restores before[1], the bytes from
    // before the second rename.
    PostMessageA(box, WM_COMMAND, IDC_UNDO_TIME_FIRST + 2, 0);
  });
  EXPECT_EQ(win::UndoDialog(frame.hwnd(), undo, doc, win::Ui()), 2);
  EXPECT_EQ(helpWhileShown, win::kUndoHelpContext);
  EXPECT_EQ(TimetableFileBytes(doc, ""), before[1]);
  // The modal depth must be back to 0 once the dialog has closed.
  EXPECT_EQ(win::ModalDepth(), 0);

  // After the restore, the current row can be pressed, and the row of the restored snapshot
  // becomes the disabled, marked one.
  OnNextBox([&](HWND box) {
    EXPECT_TRUE(ReadRow(box, 0).enabled);
    EXPECT_FALSE(ReadRow(box, 2).enabled);
    EXPECT_TRUE(ReadRow(box, 2).marked);
    SaveScreenshot("undo-dialog-after-restore");
    PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
  });
  // Cancel gives a negative result and leaves the restored bytes unchanged.
  EXPECT_LT(win::UndoDialog(frame.hwnd(), undo, doc, win::Ui()), 0);
  EXPECT_EQ(TimetableFileBytes(doc, ""), before[1]);
}

}  // namespace
}  // namespace zekodis::gui
