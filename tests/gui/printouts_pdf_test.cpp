// The distribution printouts and the levels list printed on the PDF printer that scripts/cups.sh
// sets up, read back page by page with pdftotext, on the sample school (samples/instituto.txt).
// Every figure below is worked out by hand from that description; a subject's hours are the sum
// of its format's digits, and entries go to their teacher's department when the window opens.
//
// Notes kept after the window opens (DAVMO's note on MAT1 is an orphan: DAVMO does not teach
// MAT1): NURSA's row (Matemáticas), the cell DIV3 of 3ESO in Matemáticas, the headings of Física
// y Química and Orientación.
//
// Cultura Clásica (department 12, printed "13 CLA"), level by level:
//   1ESO  RLE1 1 entry (RAUMU)                                       2 h
//   2ESO  AED2 1 (ROSIG), TUT2 1 (ROSIG), CCL2 2, ORA2 1 (RAUMU)      1 + 1 + 4 + 1 = 7 h
//   3ESO  CCL3 2 (RAUMU), LEN3 1 (ROSIG)                             4 + 4 = 8 h
//   4ESO  LAT4 2                                                      6 h
//   1BACH LATB1 2, GRIB1 2 (one without teacher)                      8 + 8 = 16 h, 4 unassigned
//   2BACH LATB2 1, GRIB2 1 (both without teacher)                     4 + 4 = 8 h, 8 unassigned
//   hours 47, unassigned 12; RAUMU 20 weekly, load 2 + 2 + 1 + 4 + 3 + 4 + 4 = 20; ROSIG 18
//   weekly, load 1 + 1 + 2 + 4 + 3 + 4 = 15; teachers' total 38 - 35.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "database/element_kind.h"
#include "datawin/label_lists.h"
#include "datawin/win/label_editor_dialog.h"
#include "distribution/view_commands.h"
#include "distribution/win/distribution_view.h"
#include "gui/distribution_gui.h"
#include "gui/gui_support.h"
#include "gui/pdf_support.h"
#include "gui/program_run.h"
#include "gui/sample_print_fixture.h"
#include "resources/label_editor_ids.h"
#include "resources/listing_ids.h"
#include "resources/print_ids.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::gui {
namespace {

namespace fs = std::filesystem;
using Pages = std::vector<std::vector<std::string>>;
using Lines = std::vector<std::string>;

constexpr int kMaths = 0;
constexpr int kPhysics = 6;
constexpr int kClassics = 12;
constexpr int kGuidance = 14;
constexpr int kSampleDepartments = 15;  // 0..14, each with entries and teachers
constexpr const char* kCentre = kSampleCentreName;

// The body lines of every page one after the other: the centre name and the page numbers left
// out.
Lines BodyLines(const Pages& pages) {
  Lines body;
  for (const Lines& page : pages) {
    for (const std::string& line : page) {
      const bool number = line.find_first_not_of("0123456789") == std::string::npos;
      if (line != kCentre && !number) body.push_back(line);
    }
  }
  return body;
}

// The body lines from the line equal to `first` up to the next line that starts with `next`
// (or the end).
Lines Section(const Pages& pages, const std::string& first, const std::string& next) {
  const Lines body = BodyLines(pages);
  auto from = std::find(body.begin(), body.end(), first);
  if (from == body.end()) return {};
  auto to = std::find_if(from + 1, body.end(),
                         [&](const std::string& line) { return line.rfind(next, 0) == 0; });
  return Lines(from, to);
}

bool Contains(const Pages& pages, const std::string& text) {
  for (const Lines& page : pages) {
    for (const std::string& line : page) {
      if (line.find(text) != std::string::npos) return true;
    }
  }
  return false;
}

// The first line of each page below the centre name (and the title on page 1).
Lines PageStarts(const Pages& pages, const std::string& title) {
  Lines starts;
  for (const Lines& page : pages) {
    size_t i = 0;
    while (i < page.size() && (page[i] == kCentre || page[i] == title)) ++i;
    starts.push_back(i < page.size() ? page[i] : std::string());
  }
  return starts;
}

// The department headings of the sample school, in department order.
const Lines kHeadings = {
    "1 MAT Matemáticas",
    "2 LEN Lengua Castellana y Literatura",
    "3 ING Inglés",
    "4 FRA Francés",
    "5 GEH Geografía e Historia",
    "6 BYG Biología y Geología",
    "7 FYQ Física y Química",
    "8 TEC Tecnología",
    "9 EFI Educación Física",
    "10 MUS Música",
    "11 DIB Dibujo",
    "12 FIL Filosofía",
    "13 CLA Cultura Clásica",
    "14 ECO Economía",
    "15 ORI Orientación",
};

// Cultura Clásica in the distribution listing: level rows (hours - unassigned hours) with their
// subjects (entries, unassigned entries), then the department's total.
const Lines kClassicsSubjects = {
    "13 CLA Cultura Clásica",
    "1ESO :Primero de ESO 2- 0",
    "Refuerzo de Lengua 1 0",
    "2ESO :Segundo de ESO 7- 0",
    "Atención Educativa 1 0",
    "Tutoría 1 0",
    "Cultura Clásica 2 0",
    "Oratoria 1 0",
    "3ESO :Tercero de ESO 8- 0",
    "Lengua Castellana y Literatura 1 0",
    "Cultura Clásica 2 0",
    "4ESO :Cuarto de ESO 6- 0",
    "Latín 2 0",
    "1BACH:Primero de Bachillerato 16- 4",
    "Latín I 2 0",
    "Griego I 2 1",
    "2BACH:Segundo de Bachillerato 8- 8",
    "Latín II 1 1",
    "Griego II 1 1",
    "Total: (Horas - Sin asignar a prof.) 47- 12",
};

// Its teachers (weekly hours - load) with their runs (level, subject, run length), then the
// teachers' total.
const Lines kClassicsTeachers = {
    "Raúl Muñoz Álvarez 20- 20",
    "1ESO : Refuerzo de Lengua 1",
    "2ESO : Cultura Clásica 1",
    "2ESO : Oratoria 1",
    "3ESO : Cultura Clásica 2",
    "4ESO : Latín 1",
    "1BACH: Latín I 1",
    "1BACH: Griego I 1",
    "Rosa Iglesias Vázquez 18- 15",
    "2ESO : Atención Educativa 1",
    "2ESO : Tutoría 1",
    "2ESO : Cultura Clásica 1",
    "3ESO : Lengua Castellana y Literatura 1",
    "4ESO : Latín 1",
    "1BACH: Latín I 1",
    "Total: (Horas - Asignadas) 38- 35",
};

// Cultura Clásica in the hours listing: the column labels on the heading, each level's hours,
// each subject's entries, hours and entries × hours, the department's hours.
const Lines kClassicsHours = {
    "13 CLA Cultura Clásica Grupos Horas Total Totales",
    "1ESO :Primero de ESO 2",
    "Refuerzo de Lengua 1 2 2",
    "2ESO :Segundo de ESO 7",
    "Atención Educativa 1 1 1",
    "Tutoría 1 1 1",
    "Cultura Clásica 2 2 4",
    "Oratoria 1 1 1",
    "3ESO :Tercero de ESO 8",
    "Lengua Castellana y Literatura 1 4 4",
    "Cultura Clásica 2 2 4",
    "4ESO :Cuarto de ESO 6",
    "Latín 2 3 6",
    "1BACH:Primero de Bachillerato 16",
    "Latín I 2 4 8",
    "Griego I 2 4 8",
    "2BACH:Segundo de Bachillerato 8",
    "Latín II 1 4 4",
    "Griego II 1 4 4",
    "Total: 47",
};

Lines Joined(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class PrintoutsPdfTest : public SamplePrintTest {
 protected:
  // The distribution window with these departments selected.
  void OpenWindowWith(const std::set<int>& departments) {
    ASSERT_NO_FATAL_FAILURE(OpenDistributionWindow());
    ASSERT_FALSE(departments.empty());
    SelectOnlyDepartment(*view, *departments.begin());
    for (int d : departments) {
      if (d != *departments.begin()) AddDepartment(d);
    }
    Settle();
  }

  // The title dialog with its title kept, without date and time, printed on paper (or shown in
  // the preview); the printer set-up dialog and the font dialog accepted.
  void AcceptTitlePrinterAndFont(bool preview = false) {
    answers.Then([this, preview](HWND box) {
      title = Cp1252ToUtf8(WindowText(GetDlgItem(box, IDC_PT_TITLE)));
      CheckDlgButton(box, IDC_PT_PREVIEW, preview ? BST_CHECKED : BST_UNCHECKED);
      CheckDlgButton(box, IDC_PT_DATE_TIME, BST_UNCHECKED);
      CheckDlgButton(box, IDC_PT_CENTRE_NAME, BST_CHECKED);
      SetDlgItemTextA(box, IDC_PT_RIGHT_FOOTER, "");
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
    answers.Then([](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); });  // printer
    answers.Then([](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); });  // font
  }

  // Dialog PideImpReparto or PideImpHorReparto: notes off, the page change as asked, "Aceptar".
  void AcceptListingDialog(bool pagePerDepartment) {
    answers.Then([this, pagePerDepartment](HWND box) {
      listingCaption = Cp1252ToUtf8(WindowText(box));
      CheckDlgButton(box, IDC_LISTING_PRINT_NOTES, BST_UNCHECKED);
      CheckDlgButton(box, IDC_LISTING_PAGE_PER_DEPARTMENT,
                     pagePerDepartment ? BST_CHECKED : BST_UNCHECKED);
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
    AcceptTitlePrinterAndFont();
  }

  // Runs start, which prints, and reads the PDF that comes out.
  Pages PrintAndRead(const std::function<void()>& start) {
    const std::set<fs::path> before = PdfFiles(pdfFolder);
    start();
    EXPECT_TRUE(answers.Done()) << "dialogs answered: " << answers.Answered();
    const fs::path pdf = WaitForNewPdf(pdfFolder, before);
    EXPECT_FALSE(pdf.empty()) << "no PDF in " << pdfFolder;
    if (pdf.empty()) return {};
    return PdfPages(pdf);
  }

  Pages PrintFromWindow(int command) {
    return PrintAndRead([&] { SendMessageA(view->Window(), WM_COMMAND, command, 0); });
  }

  // The frame's listings of the whole distribution (no window open): the orphan notes' box comes
  // first the first time the distribution is opened.
  Pages PrintFromFrame(int command, bool pagePerDepartment, bool orphansBox) {
    if (orphansBox) answers.Then([](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); });
    AcceptListingDialog(pagePerDepartment);
    return PrintAndRead([&] { SendMessageA(frame->hwnd(), WM_COMMAND, command, 0); });
  }

  std::string title;
  std::string listingCaption;
};

// The notes of Matemáticas, Física y Química and Orientación: each heading before its notes,
// the labels of each note (a level-cell note: level and subject; a teacher's: the teacher; a
// heading's: none) and its text; the same lines from "Imprimir" of NotasReparto, where Cultura
// Clásica, without notes, prints no heading.
TEST_F(PrintoutsPdfTest, NotesOfTheSelectedDepartments) {
  ASSERT_NO_FATAL_FAILURE(OpenWindowWith({kMaths, kPhysics, kGuidance}));
  AcceptTitlePrinterAndFont();
  const Pages pages = PrintFromWindow(kDvPrintNotes);
  EXPECT_EQ(title, "Notas:");
  const Pages expected = {{
      kCentre,
      "Notas:",
      "1 MAT Matemáticas",
      "3ESO DIV3 Ámbito compartido con Tecnología",
      "NURSA Jefe de departamento: dos horas de reducción",
      "7 FYQ Física y Química",
      "Falta por cubrir media jornada",
      "15 ORI Orientación",
      "Orientadora compartida con el CEIP vecino",
      "1",
  }};
  EXPECT_EQ(pages, expected);

  AddDepartment(kClassics);
  Pages fromDialog;
  OnNextBox([&](HWND dialog) {
    AcceptTitlePrinterAndFont();
    fromDialog = PrintAndRead([&] {
      SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_NOTES_PRINT, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_NOTES_PRINT)));
    });
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  SendMessageA(view->Window(), WM_COMMAND, kDvEditNotes, 0);
  EXPECT_EQ(fromDialog, expected);
}

// 2546 on every department of the sample: with "Cambiar página al cambiar departamento" each of
// the 15 departments fills one page of its own (the subjects pane holds no teacher rows while
// the teachers pane is shown); without it the departments follow one another on fewer pages.
TEST_F(PrintoutsPdfTest, GeneralListingWithAndWithoutAPagePerDepartment) {
  std::set<int> all;
  for (int d = 0; d < kSampleDepartments; ++d) all.insert(d);
  ASSERT_NO_FATAL_FAILURE(OpenWindowWith(all));
  const std::string listingTitle = "Impresión reparto departamentos";
  AcceptListingDialog(true);
  const Pages paged = PrintFromWindow(kDvPrintGeneralDepartments);
  EXPECT_EQ(listingCaption, listingTitle);
  EXPECT_EQ(title, listingTitle);
  ASSERT_EQ(paged.size(), kHeadings.size());
  EXPECT_EQ(PageStarts(paged, listingTitle), kHeadings);
  // Only the last page has its number.
  EXPECT_EQ(paged[0].back(), "Total: (Horas - Sin asignar a prof.) 184- 15");
  EXPECT_EQ(paged.back().back(), "15");
  Lines classicsPage(paged[kClassics].begin() + 1, paged[kClassics].end());
  EXPECT_EQ(classicsPage, kClassicsSubjects);

  AcceptListingDialog(false);
  const Pages joined = PrintFromWindow(kDvPrintGeneralDepartments);
  EXPECT_GT(joined.size(), 1u);
  EXPECT_LT(joined.size(), kHeadings.size());
  Lines headings;
  for (const std::string& line : BodyLines(joined)) {
    if (std::find(kHeadings.begin(), kHeadings.end(), line) != kHeadings.end())
      headings.push_back(line);
  }
  EXPECT_EQ(headings, kHeadings);
  EXPECT_EQ(Section(joined, "13 CLA Cultura Clásica", "14 ECO"), kClassicsSubjects);
}

// The hours listing of the window with the teachers shown under the subjects: the teacher rows
// of the pane are not printed.
TEST_F(PrintoutsPdfTest, HoursListingPrintsNoTeacherRows) {
  ASSERT_NO_FATAL_FAILURE(OpenWindowWith({kClassics}));
  SendMessageA(view->Window(), WM_COMMAND, kDvTeachersUnderSubjects, 0);
  Settle();
  AcceptListingDialog(false);
  const Pages pages = PrintFromWindow(kDvPrintDepartmentHours);
  EXPECT_EQ(listingCaption, "Impresión horas departamentos");
  EXPECT_EQ(BodyLines(pages), Joined({"Impresión horas departamentos"}, kClassicsHours));
}

// The main frame's listings of the whole distribution: 2561 with a page per department (every
// department starts a page; Cultura Clásica with its teachers), then 2579 without (no teacher
// anywhere).
TEST_F(PrintoutsPdfTest, WholeDistributionListingsOfTheFrame) {
  const std::string listingTitle = "Impresión reparto departamentos";
  const Pages listing = PrintFromFrame(kCmdPrintDistribution, true, true);
  EXPECT_EQ(title, listingTitle);
  Lines starts;
  for (const std::string& start : PageStarts(listing, listingTitle)) {
    if (std::find(kHeadings.begin(), kHeadings.end(), start) != kHeadings.end())
      starts.push_back(start);
  }
  EXPECT_EQ(starts, kHeadings);
  EXPECT_EQ(Section(listing, "13 CLA Cultura Clásica", "14 ECO"),
            Joined(kClassicsSubjects, kClassicsTeachers));

  const Pages hours = PrintFromFrame(kCmdPrintDepartmentHours, false, false);
  EXPECT_EQ(title, "Impresión horas departamentos");
  EXPECT_EQ(Section(hours, kClassicsHours[0], "14 ECO"), kClassicsHours);
  EXPECT_FALSE(Contains(hours, "Raúl Muñoz Álvarez"));
  EXPECT_FALSE(Contains(hours, "Nuria Sanz Ortega"));
  EXPECT_FALSE(Contains(hours, "Asignadas"));
  EXPECT_TRUE(Contains(hours, "15 ORI Orientación Grupos Horas Total Totales"));
}

// The preview of the notes printout: at page width only the vertical scroll bar is shown (the
// sheet is as wide as the room beside it), the whole page needs neither; screenshots of both
// zooms at 800 × 600 and 1280 × 1024.
TEST_F(PrintoutsPdfTest, PreviewShowsOnlyTheBarsItNeeds) {
  ASSERT_NO_FATAL_FAILURE(OpenWindowWith({kMaths, kPhysics, kGuidance}));
  AcceptTitlePrinterAndFont(true);
  SendMessageA(view->Window(), WM_COMMAND, kDvPrintNotes, 0);
  ASSERT_TRUE(WaitUntil([] { return win::App().preview != nullptr; }));
  HWND preview = win::App().preview;
  auto bars = [preview] {
    const LONG style = GetWindowLongA(preview, GWL_STYLE);
    return std::string((style & WS_HSCROLL) != 0 ? "H" : "") +
           ((style & WS_VSCROLL) != 0 ? "V" : "");
  };
  for (SIZE size : {SIZE{800, 600}, SIZE{1280, 1024}}) {
    const std::string tag = std::to_string(size.cx) + "x" + std::to_string(size.cy);
    MoveWindow(preview, 0, 0, size.cx, size.cy, TRUE);
    SendMessageA(preview, WM_COMMAND, IDC_PV_PAGE_WIDTH, 0);
    Settle();
    EXPECT_EQ(bars(), "V") << tag;
    SaveScreenshot("preview_notes_page_width_" + tag);
    SendMessageA(preview, WM_COMMAND, IDC_PV_WHOLE_PAGE, 0);
    Settle();
    EXPECT_EQ(bars(), "") << tag;
    SaveScreenshot("preview_notes_whole_page_" + tag);
  }
  DestroyWindow(preview);
}

// "Imprimir" of the subjects' levels editor, after the name of level 3 was typed over: one line
// per level with its number, abbreviation and name (the sample names levels 2 to 7, and level 63
// is the fixed one).
TEST_F(PrintoutsPdfTest, LevelsListFromTheEditorsBoxes) {
  Pages pages;
  OnNextBox([&](HWND editor) {
    AcceptTitlePrinterAndFont();
    SetWindowTextA(GetDlgItem(editor, IDC_LABELS_SECOND_BOX + 2), "Segundo curso");
    pages = PrintAndRead([&] {
      SendMessageA(editor, WM_COMMAND, MAKEWPARAM(IDC_LABELS_PRINT, BN_CLICKED),
                   reinterpret_cast<LPARAM>(GetDlgItem(editor, IDC_LABELS_PRINT)));
    });
    answers.Then([](HWND box) { PostMessageA(box, WM_COMMAND, IDYES, 0); });  // abandon
    PostMessageA(editor, WM_COMMAND, IDCANCEL, 0);
  });
  EXPECT_EQ(win::RunLabelEditor(frame->hwnd(), LabelListKind::kLevels, kSubjects), -1);
  EXPECT_EQ(title, "Impresión de niveles");
  Lines expected = {kCentre,
                    "Impresión de niveles",
                    "1",
                    "2 1ESO Primero de ESO",
                    "3 2ESO Segundo curso",
                    "4 3ESO Tercero de ESO",
                    "5 4ESO Cuarto de ESO",
                    "6 1BACH Primero de Bachillerato",
                    "7 2BACH Segundo de Bachillerato"};
  for (int level = 8; level <= 62; ++level) expected.push_back(std::to_string(level));
  expected.push_back("63 FIC FICTICIOS");
  expected.push_back("1");  // the page number
  EXPECT_EQ(pages, Pages{expected});
}

}  // namespace
}  // namespace zekodis::gui
