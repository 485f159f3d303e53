// 2541 "Imprimir ventana departamentos..." with the title dialog's "Imprimir notas" ticked: the
// sample school's Classics with a note on its 2BACH level row.
#include "gui/pane_printouts_gui.h"

namespace zekodis::gui {
namespace {

using PaneNotesPrintoutTest = PanePrintoutsTest;

// Alone in its run: a second printing test in the same run after "Imprimir notas" was ticked
// meets message 162 "Error al cerrar el archivo" on its settings file.
TEST_F(PaneNotesPrintoutTest, DepartmentsWindowWithItsNotes) {
  const DistributionModel& model = view->model();
  EXPECT_EQ(model.DepartmentHours(kClassics), 47);
  EXPECT_EQ(model.UnassignedHours(kClassics), 12);
  NoteTable notes = view->model().Notes();
  ASSERT_TRUE(notes.AppendNote(win::Ui(), {512 * kClassics, kLevelRowItem + k2Bach},
                               "Sin profesor hasta enero"));
  AcceptTitlePrinterAndFont(true);
  const std::vector<std::string> lines = Print(kDvPrintDepartments);
  EXPECT_EQ(titleText, "Impresión de departamentos");
  EXPECT_TRUE(notesOffered);
  const std::vector<std::string> header = {"IES Valle del Tajo", "Impresión de departamentos"};
  ASSERT_GE(lines.size(), header.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 2), header);
  // Each level row: its label in eleven columns (pdftotext also reads the clipped rest of a long
  // label, so the "*" is looked for on its own), "*" for the noted 2BACH, hours "-" hours
  // without teacher, then per subject its abbreviation, entries and entries without teacher.
  ExpectInOrder(
      BodyWithoutBlanks(lines, header.size()),
      {"13CLACulturaClásica", "1ESO", "2-0RLE110", "2ESO", "7-0AED210TUT210CCL220", "ORA210",
       "3ESO", "8-0LEN310CCL320", "4ESO", "6-0LAT420", "1BACH", "16-4LATB120GRIB121", "2BACH", "*",
       "8-8LATB211GRIB211", "2BACH:Sinprofesorhastaenero", "Total:47-12(Horas-Sinasignaraprof.)"});
}

}  // namespace
}  // namespace zekodis::gui
