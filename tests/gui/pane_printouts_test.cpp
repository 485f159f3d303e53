// 2542 "Imprimir ventana profesores..." of the sample school's Classics on the PDF printer,
// read back with pdftotext (the hand-worked figures are in pane_printouts_gui.h); the rows of
// 2541-2544 in the window's command table.
#include "gui/pane_printouts_gui.h"

namespace zekodis::gui {
namespace {

TEST_F(PanePrintoutsTest, TeachersWindowWithoutNotes) {
  const DistributionModel& model = view->model();
  EXPECT_EQ(model.WeeklyHoursTotal(kClassics), 38);
  EXPECT_EQ(model.AssignedHours(kClassics), 35);
  NoteTable notes = view->model().Notes();
  ASSERT_TRUE(notes.AppendNote(win::Ui(), {512 * kClassics, kTeachersTotalItem}, "No sale"));
  AcceptTitlePrinterAndFont(false);
  const std::vector<std::string> lines = Print(kDvPrintTeachers);
  EXPECT_EQ(titleText, "Impresión de profesores");
  EXPECT_TRUE(notesOffered);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[1], "Impresión de profesores");
  // Each teacher: short text, weekly hours "-" load, then per run the subject's short text and
  // the run length, on as many lines as the page needs.
  const std::string body = BodyWithoutBlanks(lines, 2);
  ExpectInOrder(body, {"13CLACulturaClásica",
                       "RAUMUCLA20-20RLE11ESO1CCL22ESO1ORA22ESO1CCL33ESO2LAT44ESO1LATB11BACH1"
                       "GRIB11BACH1",
                       "ROSIGCLA18-15AED22ESO1TUT22ESO1CCL22ESO1LEN33ESO1LAT44ESO1LATB11BACH1",
                       "Total:*38-35(Horas-Asignadas)"});
  EXPECT_EQ(body.find("Nosale"), std::string::npos);
}

// 2541-2544 wait for a selected department and are blocked while an occurrence moves; 2542
// also needs the teachers pane shown.
TEST(PanePrintoutCommands, EnabledByTheirRules) {
  const win::DistributionCommandTable& table = DistributionView::Commands();
  const int commands[] = {kDvPrintDepartments, kDvPrintTeachers, kDvPrintMisplaced,
                          kDvPrintNoDepartment};
  DistributionViewState s;
  s.anyDepartmentSelected = true;
  for (int id : commands) {
    ASSERT_NE(table.Find(id), nullptr) << id;
    EXPECT_TRUE(table.Find(id)->blockedWhileMoving) << id;
    EXPECT_TRUE(table.StateOf(id, s).enabled) << id;
  }
  s.options.teachersUnderSubjects = true;
  for (int id : commands) EXPECT_EQ(table.StateOf(id, s).enabled, id != kDvPrintTeachers) << id;
  s.options.teachersUnderSubjects = false;
  s.anyDepartmentSelected = false;
  for (int id : commands) EXPECT_FALSE(table.StateOf(id, s).enabled) << id;
}

}  // namespace
}  // namespace zekodis::gui
