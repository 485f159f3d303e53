// The window printouts of the panes on a fake printer: a 1000-pixel page of 200 mm, characters
// 10 pixels wide, lines 20 high. With 60 columns the left margin is 100 (20 mm), 90 characters
// fit, the body starts at 60: column c starts at x = 100 + 10 c and line n (from 1) at
// y = 60 + 20 n. The panes' cell unit is 40 screen pixels with 8-pixel characters, so a printed
// unit is 50 pixels. Cells start at column 21 (x 310), the vertical line is at column 20.5
// (x 305); a cell must end by x 980 (two characters before the edge); continuation lines have
// their line at column 21.5 (x 315) and their cells from column 22 (x 320). A cell's text starts
// half a character (5 pixels) into the cell.
//
// The school: department 0 "CIE  Ciencias" (selected) and 1 "LEN  Lengua"; subject level 1
// "1ESO Primero". Subjects, all of level 1 and department 0 unless said:
//   0 FIS 4 h, 1 QUI 3 h, 2 BIO 2 h, 3 GEO 1 h, 4 TEC 2 h, 5 LAT 2 h (own department 1),
//   6 TUT 1 h (own department 64, none).
// Teacher 1 ANA (department 0, 18 weekly hours) takes FIS twice, QUI, BIO, GEO and TEC: five
// runs, load 8 + 3 + 2 + 1 + 2 = 16. Without teacher: FIS and LAT in department 0, TUT twice
// in SIN DEPTO (63).
//   Subjects pane: heading; level 1 with FIS 3/1, QUI 1/0, BIO 1/0, GEO 1/0, TEC 1/0, LAT 1/1,
//   hours 12 + 3 + 2 + 1 + 2 + 2 = 22, without teacher 4 + 2 = 6; total 22 - 6.
//   Teachers pane: heading; ANA 18 - 16; total 18 - 16.
//   SIN DEPTO pane: heading of 63; level 1 with TUT 2, hours 2; total 2.
//   Misplaced pane: heading; LAT (own 1) 2 - 2 in CIE 1/1; TUT (own 64) 2 - 2 in SIN DEPTO
//   2/2; total 4 - 4.
#include "distribution/pane_printout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "database/name_table.h"
#include "database/tod_layout.h"
#include "distribution/view_layout.h"
#include "output/print_fakes.h"
#include "shell/codepage.h"
#include "shell/messages.h"
#include "support/distribution_fixture.h"

namespace zekodis {
namespace {

using testing::FakeMeasurer;
using testing::FakeSink;

constexpr PrinterPage kPage{1000, 1000, 200, 200, 1000, 1000, 0, 0};
constexpr int kAna = 1;
constexpr int kFis = 0;
constexpr int kQui = 1;

// A text or a vertical line as the test reads it back: its line of the body, its left and right
// pixels (a line: its x twice), its text ("|" for a line), whether right-aligned.
struct Op {
  int line;
  int left;
  int right;
  std::string text;
  bool alignedRight = false;
  friend bool operator==(const Op&, const Op&) = default;
};

std::ostream& operator<<(std::ostream& os, const Op& o) {
  return os << "{" << o.line << ", " << o.left << ", " << o.right << ", \"" << o.text << "\""
            << (o.alignedRight ? ", right" : "") << "}";
}

Op Line(int line, int x) {
  return {line, x, x, "|"};
}

std::vector<Op> Ops(const RecordedPage& page) {
  std::vector<Op> ops;
  for (const PageOp& op : page.ops) {
    if (const auto* t = std::get_if<TextOp>(&op)) {
      if ((t->format & ~unsigned{kDrawRight}) != kCellFormat) continue;  // the header
      ops.push_back({(t->rect.top - 60) / 20, t->rect.left, t->rect.right, t->text,
                     (t->format & kDrawRight) != 0});
      EXPECT_EQ(t->rect.bottom - t->rect.top, 20) << t->text;
    } else {
      const LineOp& l = std::get<LineOp>(op);
      EXPECT_EQ(l.x1, l.x2);
      EXPECT_EQ(l.y2 - l.y1, 20);
      ops.push_back(Line((l.y1 - 60) / 20, l.x1));
    }
  }
  return ops;
}

// The ops of one line of the body.
std::vector<Op> OpsOfLine(const std::vector<Op>& ops, int line) {
  std::vector<Op> found;
  for (const Op& op : ops) {
    if (op.line == line) found.push_back(op);
  }
  return found;
}

TodFileBuilder PaneSchool() {
  TodFileBuilder b;
  b.SetLabel(LevelLabelIndex(kTeachers, 0), "CIE  Ciencias");
  b.SetLabel(LevelLabelIndex(kTeachers, 1), "LEN  Lengua");
  b.SetLabel(LevelLabelIndex(kSubjects, 1), "1ESO Primero");
  b.AddSubject("FIS", "Fisica", 1, 0, "22");
  b.AddSubject("QUI", "Quimica", 1, 0, "3");
  b.AddSubject("BIO", "Biologia", 1, 0, "2");
  b.AddSubject("GEO", "Geologia", 1, 0, "1");
  b.AddSubject("TEC", "Tecnologia", 1, 0, "11");
  b.AddSubject("LAT", "Latin", 1, 1, "2");
  b.AddSubject("TUT", "Tutoria", 1, 64, "1");
  b.AddTeacher("ANA", "Ana", 0, 18);
  for (int s : {0, 0, 1, 2, 3, 4}) b.AddEntry(kAna, 0, s);
  b.AddEntry(0, 0, 0);
  b.AddEntry(0, 0, 5);
  b.AddEntry(0, 63, 6);
  b.AddEntry(0, 63, 6);
  SetDepartmentBits(b, tod::kDepartmentSelectionOffset, {0});
  SetDepartmentBits(b, tod::kEmptyDepartmentSelectionOffset, {});
  return b;
}

// PaneSchool with notes on ANA's row, on the QUI cell of her row, on the level row and on its
// FIS cell.
TodFileBuilder NotedSchool(std::string_view anaNote = "Jefa de estudios") {
  TodFileBuilder b = PaneSchool();
  b.AddNote(kAna, kTeacherRowItem, anaNote);
  b.AddNote(kAna, kQui, "Laboratorio");
  b.AddNote(0, kLevelRowItem + 1, "Grupos de 30");
  b.AddNote(0, kFis, "Desdoble");
  return b;
}

struct Printed {
  OpenedDistribution o;
  FakeMeasurer measurer;
  FakeSink sink;
  PrintLayout layout;
  PanePrintout printout;

  Printed(const TodFileBuilder& b, int pane, bool notes = false) {
    EXPECT_TRUE(o.Open(b));
    printout.model = o.model.get();
    printout.pane = pane;
    printout.cellUnit = 40;
    printout.screenCharWidth = 8;
    printout.printNotes = notes;
    layout.SetRequiredColumns(kPanePrintoutColumns);
  }
  std::vector<Op> Print() {
    layout.Prepare(kPage, measurer, 19, "", PrintColourTable{});
    EXPECT_EQ(layout.charsPerLine(), 90);
    EXPECT_TRUE(layout.BeginPrintJob(sink));
    EXPECT_TRUE(layout.BeginFirstPage());
    EXPECT_TRUE(PrintPaneLines(layout, printout));
    layout.FinishDocument(1);
    EXPECT_EQ(layout.pages().size(), 1u);
    return layout.pages().empty() ? std::vector<Op>() : Ops(layout.pages()[0]);
  }
};

TEST(PanePrintout, CellUnitConvertedToThePrinter) {
  struct Case {
    int unit;
    int printerChar;
    int screenChar;
    int printed;
  };
  for (const Case& c :
       {Case{40, 10, 8, 50}, Case{35, 45, 7, 225}, Case{24, 41, 8, 123}, Case{56, 50, 8, 350}}) {
    EXPECT_EQ(PrintedCellUnit(c.unit, c.printerChar, c.screenChar), c.printed) << c.unit;
  }
}

TEST(PanePrintout, FrameOfEachPane) {
  EXPECT_EQ(PanePrintoutFrameOf(kPaneSubjects), (PanePrintoutFrame{4924, 4924, 19, 2}));
  EXPECT_EQ(PanePrintoutFrameOf(kPaneTeachers), (PanePrintoutFrame{4228, 4228, 19, 2}));
  EXPECT_EQ(PanePrintoutFrameOf(kPaneMisplaced), (PanePrintoutFrame{4898, 4917, 3, 0}));
  EXPECT_EQ(PanePrintoutFrameOf(kPaneNoDepartment), (PanePrintoutFrame{4923, 4923, 3, 2}));
  EXPECT_EQ(Cp1252ToUtf8(LoadMessage(msg::kDepartmentsPrintoutTitle)),
            "Impresión de departamentos");
  EXPECT_EQ(Cp1252ToUtf8(LoadMessage(msg::kTeachersPrintoutTitle)), "Impresión de profesores");
  EXPECT_EQ(LoadMessage(msg::kMisplacedPrintoutDocName), "Asig. varios departamentos");
  EXPECT_EQ(LoadMessage(msg::kNoDepartmentPrintoutTitle), "Departamentos sin profesor");
}

// ANA's five runs: four fit before x 980 (310, 460, 610, 760, each 150 wide), the fifth goes on
// a continuation line.
TEST(PanePrintout, TeacherRowColumnsAndItsContinuation) {
  Printed p(PaneSchool(), kPaneTeachers);
  const std::vector<Op> expected = {
      {1, 100, 1000, " 1 CIE    Ciencias"},
      {2, 100, 210, "ANA   CIE  "},
      {2, 220, 250, "18", true},
      {2, 260, 270, "-"},
      {2, 270, 300, "16", true},
      Line(2, 305),
      {2, 315, 410, "FIS   1ESO "},
      {2, 410, 460, "2", true},
      {2, 465, 560, "QUI   1ESO "},
      {2, 560, 610, "1", true},
      {2, 615, 710, "BIO   1ESO "},
      {2, 710, 760, "1", true},
      {2, 765, 860, "GEO   1ESO "},
      {2, 860, 910, "1", true},
      Line(3, 315),
      {3, 325, 420, "TEC   1ESO "},
      {3, 420, 470, "1", true},
      {4, 100, 210, "Total: "},
      {4, 220, 250, "18", true},
      {4, 260, 270, "-"},
      {4, 270, 300, "16", true},
      {4, 310, 1000, "(Horas - Asignadas)"},
  };
  EXPECT_EQ(p.Print(), expected);
}

// The row's note mark in column 11 and the cell's after its text, one character narrower; the
// notes themselves only with "Imprimir notas".
TEST(PanePrintout, NoteMarksWithoutTheNotes) {
  Printed p(NotedSchool(), kPaneTeachers);
  const std::vector<Op> ops = p.Print();
  const std::vector<Op> line2 = OpsOfLine(ops, 2);
  ASSERT_GE(line2.size(), 11u);
  EXPECT_EQ(line2[1], (Op{2, 210, 220, "*"}));
  EXPECT_EQ(line2[8], (Op{2, 465, 550, "QUI   1ESO "}));
  EXPECT_EQ(line2[9], (Op{2, 550, 560, "*"}));
  EXPECT_EQ(line2[10], (Op{2, 560, 610, "1", true}));
  EXPECT_EQ(OpsOfLine(ops, 4).front().text, "Total: ");
}

// Notes on: after the row and its continuation, the row's note and then the QUI cell's, each
// labelled with its element's text cut to five characters; a long note goes on from column 6.
// From column 6 to the margin there is room for 84 characters.
TEST(PanePrintout, TeacherNotesAfterTheRow) {
  const std::string longNote = std::string(80, 'x') + " " + std::string(10, 'y');
  Printed p(NotedSchool(longNote), kPaneTeachers, true);
  const std::vector<Op> ops = p.Print();
  EXPECT_EQ(OpsOfLine(ops, 3).size(), 3u);  // the continuation: line, TEC, 1
  const std::vector<Op> notes = {
      {4, 100, 150, "ANA  "},        {4, 150, 160, ":"},     {4, 160, 1000, std::string(80, 'x')},
      {5, 160, 1000, "yyyyyyyyyy"},  {6, 100, 150, "QUI  "}, {6, 150, 160, ":"},
      {6, 160, 1000, "Laboratorio"},
  };
  std::vector<Op> printed;
  for (int line = 4; line <= 6; ++line) {
    for (const Op& op : OpsOfLine(ops, line)) printed.push_back(op);
  }
  EXPECT_EQ(printed, notes);
  EXPECT_EQ(OpsOfLine(ops, 7).front().text, "Total: ");
}

// The level row of the subjects pane: cells of three units (abbreviation, entries, without
// teacher), the sixth on a continuation line; its notes (the row's, then the FIS cell's) after.
TEST(PanePrintout, LevelRowOfTheSubjectsPane) {
  Printed p(NotedSchool(), kPaneSubjects, true);
  const std::vector<Op> ops = p.Print();
  const std::vector<Op> expected = {
      {2, 100, 210, "1ESO :Primero"},
      {2, 210, 220, "*"},
      {2, 220, 250, "22", true},
      {2, 260, 270, "-"},
      {2, 270, 300, "6", true},
      Line(2, 305),
      {2, 315, 350, "FIS"},
      {2, 350, 360, "*"},
      {2, 360, 410, "3", true},
      {2, 410, 460, "1", true},
      {2, 465, 510, "QUI"},
      {2, 510, 560, "1", true},
      {2, 560, 610, "0", true},
      {2, 615, 660, "BIO"},
      {2, 660, 710, "1", true},
      {2, 710, 760, "0", true},
      {2, 765, 810, "GEO"},
      {2, 810, 860, "1", true},
      {2, 860, 910, "0", true},
      Line(3, 315),
      {3, 325, 370, "TEC"},
      {3, 370, 420, "1", true},
      {3, 420, 470, "0", true},
      {3, 475, 520, "LAT"},
      {3, 520, 570, "1", true},
      {3, 570, 620, "1", true},
      {4, 100, 150, "1ESO "},
      {4, 150, 160, ":"},
      {4, 160, 1000, "Grupos de 30"},
      {5, 100, 150, "FIS"},
      {5, 150, 160, ":"},
      {5, 160, 1000, "Desdoble"},
      {6, 100, 210, "Total: "},
      {6, 220, 250, "22", true},
      {6, 260, 270, "-"},
      {6, 270, 300, "6", true},
      {6, 310, 1000, "(Horas - Sin asignar a prof.)"},
  };
  ASSERT_FALSE(ops.empty());
  EXPECT_EQ(ops.front(), (Op{1, 100, 1000, " 1 CIE    Ciencias"}));
  EXPECT_EQ(std::vector<Op>(ops.begin() + 1, ops.end()), expected);
}

// The SIN DEPTO pane: its level rows show the hours and, per subject, the entries only, in
// cells of two units; its total's caption is "(Horas)".
TEST(PanePrintout, LevelRowOfTheNoDepartmentPane) {
  Printed p(PaneSchool(), kPaneNoDepartment);
  const std::vector<Op> expected = {
      {1, 100, 1000, "SIN DEPTO: Asignaturas a impartir por varios departamentos o ninguno"},
      {2, 100, 210, "1ESO :Primero"},
      {2, 220, 250, "2", true},
      Line(2, 305),
      {2, 315, 360, "TUT"},
      {2, 360, 410, "2", true},
      {3, 100, 210, "Total: "},
      {3, 220, 250, "2", true},
      {3, 310, 1000, "(Horas)"},
  };
  EXPECT_EQ(p.Print(), expected);
}

// The misplaced pane: each subject with its figures and, per department, the department's label
// cut to six characters, its entries and its entries without teacher; no notes.
TEST(PanePrintout, MisplacedSubjectsWithTheirDepartments) {
  Printed p(PaneSchool(), kPaneMisplaced, true);
  const std::vector<Op> expected = {
      {1, 100, 1000, "Asignaturas no impartidas por su departamento (o impartidas por varios)"},
      {2, 100, 210, "LAT   1ESO "},
      {2, 220, 250, "2", true},
      {2, 260, 270, "-"},
      {2, 270, 300, "2", true},
      Line(2, 305),
      {2, 315, 360, "CIE  :"},
      {2, 360, 410, "1", true},
      {2, 410, 460, "1", true},
      {3, 100, 210, "TUT   1ESO "},
      {3, 220, 250, "2", true},
      {3, 260, 270, "-"},
      {3, 270, 300, "2", true},
      Line(3, 305),
      {3, 315, 360, "VARIO:"},
      {3, 360, 410, "2", true},
      {3, 410, 460, "2", true},
      {4, 100, 210, "Total: "},
      {4, 220, 250, "4", true},
      {4, 260, 270, "-"},
      {4, 270, 300, "4", true},
      {4, 310, 1000, "(Horas - Sin asignar a prof.)"},
  };
  EXPECT_EQ(p.Print(), expected);
}

// In several-fonts mode the teacher's text prints in the teachers' font and colour, the
// subjects of the cells in the subjects', the figures in the general font.
TEST(PanePrintout, ElementsInTheirFonts) {
  Printed p(PaneSchool(), kPaneTeachers);
  PrintChoices several;
  several.severalFonts = true;
  p.layout.SetChoices(several);
  p.Print();
  const std::vector<PageOp>& page = p.layout.pages().at(0).ops;
  auto fontOf = [&](std::string_view text) {
    for (const PageOp& op : page) {
      const auto* t = std::get_if<TextOp>(&op);
      if (t != nullptr && t->text == text) return t->font.font;
    }
    return -1;
  };
  EXPECT_EQ(fontOf("ANA   CIE  "), kFontTeachers);
  EXPECT_EQ(fontOf("FIS   1ESO "), kFontSubjects);
  EXPECT_EQ(fontOf("18"), kFontGeneral);
  EXPECT_EQ(fontOf("(Horas - Asignadas)"), kFontGeneral);
}

// A cell wider than the room after column 22 still prints, alone on its line, and the row does
// not loop: with a unit of 300 pixels each run takes 900.
TEST(PanePrintout, CellWiderThanTheLinePrintsAlone) {
  Printed p(PaneSchool(), kPaneTeachers);
  p.printout.cellUnit = 240;
  const std::vector<Op> ops = p.Print();
  for (int line = 3; line <= 6; ++line) {
    const std::vector<Op> of = OpsOfLine(ops, line);
    ASSERT_FALSE(of.empty()) << line;
    EXPECT_EQ(of.front(), Line(line, 315));
  }
  EXPECT_EQ(
      OpsOfLine(ops, 6),
      (std::vector<Op>{Line(6, 315), {6, 325, 920, "TEC   1ESO "}, {6, 920, 1220, "1", true}}));
  EXPECT_EQ(OpsOfLine(ops, 7).front().text, "Total: ");
}

}  // namespace
}  // namespace zekodis
