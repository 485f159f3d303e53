#pragma once
// The sample school's distribution window with Classics (department 12) selected, printing its
// panes to the PDF printer that scripts/cups.sh sets up, and the PDF's text read back.
//
// Classics, worked by hand from the sample's description (a subject's hours are the sum of its
// format's digits; cells in the subjects' display order):
//   RAUMU (20 weekly hours): RLE1 2 + CCL2 2 + ORA2 1 + CCL3 2 × 2 + LAT4 3 + LATB1 4 + GRIB1 4
//     = 20; ROSIG (18): AED2 1 + TUT2 1 + CCL2 2 + LEN3 4 + LAT4 3 + LATB1 4 = 15; without
//     teacher GRIB1, LATB2 and GRIB2, 4 each.
//   Level rows: 1ESO RLE1 1/0, 2 h; 2ESO AED2 1/0, TUT2 1/0, CCL2 2/0, ORA2 1/0, 7 h;
//     3ESO LEN3 1/0, CCL3 2/0, 8 h; 4ESO LAT4 2/0, 6 h; 1BACH LATB1 2/0, GRIB1 2/1, 16 h, 4
//     without teacher; 2BACH LATB2 1/1, GRIB2 1/1, 8 h, 8 without teacher.
//   Total 47 - 12; teachers' total 38 - 35.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "database/tod_reader.h"
#include "database/undo.h"
#include "distribution/view_commands.h"
#include "distribution/win/distribution_view.h"
#include "gui/distribution_gui.h"
#include "gui/gui_support.h"
#include "gui/pdf_support.h"
#include "gui/program_run.h"
#include "gui/sample_print_fixture.h"
#include "resources/print_ids.h"
#include "shell/centre_name.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"

namespace zekodis::gui {

namespace fs = std::filesystem;
using win::DistributionView;

constexpr int kClassics = 12;
constexpr int k2Bach = 6;

class PanePrintoutsTest : public SamplePrintTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(SamplePrintTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(OpenDistributionWindow());
    SelectOnlyDepartment(*view, kClassics);
  }

  // The title dialog (its caption, title and whether it offers "Imprimir notas" noted; the notes
  // ticked when asked), the printer set-up dialog and the font dialog accepted.
  void AcceptTitlePrinterAndFont(bool notes) {
    answers.Then([this, notes](HWND box) {
      titleText = Cp1252ToUtf8(WindowText(GetDlgItem(box, IDC_PT_TITLE)));
      notesOffered = IsWindowVisible(GetDlgItem(box, IDC_PT_NOTES)) != FALSE;
      CheckDlgButton(box, IDC_PT_NOTES, notes ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(box, IDC_PT_DATE_TIME, BST_UNCHECKED);
      SetDlgItemTextA(box, IDC_PT_RIGHT_FOOTER, "");
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
    answers.Then([](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); });  // printer
    answers.Then([](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); });  // font
  }

  // Runs the command and reads back the lines of the PDF it printed.
  std::vector<std::string> Print(int command) {
    const std::set<fs::path> before = PdfFiles(pdfFolder);
    SendMessageA(view->Window(), WM_COMMAND, command, 0);
    EXPECT_TRUE(answers.Done()) << answers.Answered();
    EXPECT_TRUE(IsWindowEnabled(view->Window()));
    const fs::path pdf = WaitForNewPdf(pdfFolder, before);
    EXPECT_FALSE(pdf.empty()) << "no PDF in " << pdfFolder;
    if (pdf.empty()) return {};
    const std::vector<std::string> lines = PdfLines(pdf);
    return lines;
  }

  std::string titleText;
  bool notesOffered = false;
};

// The lines after the page header, one text without blanks: where pdftotext breaks a row's
// continuation lines and whether it sees a blank between a figure and the next cell's text
// depend on the printer's font, not on the printout.
inline std::string BodyWithoutBlanks(const std::vector<std::string>& lines, size_t header) {
  std::string body;
  for (size_t i = header; i < lines.size(); ++i) {
    for (char c : lines[i]) {
      if (c != ' ') body += c;
    }
  }
  return body;
}

// Each piece found in the text after the one before.
inline void ExpectInOrder(const std::string& text, const std::vector<std::string>& pieces) {
  size_t from = 0;
  for (const std::string& piece : pieces) {
    const size_t at = text.find(piece, from);
    EXPECT_NE(at, std::string::npos) << piece << "\nnot after " << from << " in\n" << text;
    if (at != std::string::npos) from = at + piece.size();
  }
}

}  // namespace zekodis::gui
