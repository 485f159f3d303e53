// The HTML page of the general listings, byte for byte on a school of one department worked out
// by hand, its edge cases, and its save: 621 when written, 166 and no file at any failed write.
#include "output/html_writer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/memory_file_system.h"
#include "database/name_table.h"
#include "distribution/general_listing.h"
#include "shell/codepage.h"
#include "shell/messages.h"
#include "shell/settings_layout.h"
#include "support/distribution_fixture.h"

namespace zekodis {
namespace {

// Department 0 "CIE  Ciencias & Letras" with Ana (18 weekly hours); subject FYQ1 "Física <y>
// Química", level 1 ("1ESO Primero"), 4 hours, taught twice: once by Ana, once unassigned.
TodFileBuilder TinySchool() {
  TodFileBuilder b;
  b.SetLabel(LevelLabelIndex(kTeachers, 0), "CIE  Ciencias & Letras");
  b.SetLabel(LevelLabelIndex(kSubjects, 1), "1ESO Primero");
  b.AddSubject("FYQ1", Cp1252("Física <y> Química"), 1, 0, "22");
  b.AddTeacher("ANA", "Ana", 0, 18);
  b.AddEntry(1, 0, 0);
  b.AddEntry(0, 0, 0);
  return b;
}

// A name's 35-character field.
std::string Field(std::string_view name) {
  // resize pads shorter names with spaces and cuts longer ones to 35 characters.
  std::string field(name);
  field.resize(35, ' ');
  return field;
}

std::string Join(const std::vector<std::string>& pieces) {
  std::string all;
  for (const std::string& p : pieces) all += p;
  return all;
}

// listing holds pointers to o.doc and rows, so a Listed has to stay where it was built for the
// page to read valid data.
struct Listed {
  OpenedDistribution o;
  DistributionList rows;
  HtmlListing listing;

  explicit Listed(const TodFileBuilder& b, ListingVariant variant = ListingVariant::kDistribution) {
    EXPECT_TRUE(o.Open(b));
    rows = WholeDistributionListing(*o.model);
    listing.doc = &o.doc;
    listing.rows = &rows;
    listing.variant = variant;
    // The preset labels follow the variant, which is where the total lines of the tests come from.
    listing.labels =
        PresetListingLabels(variant == ListingVariant::kHours ? msg::kHoursListingTitle
                                                              : msg::kDistributionListingTitle);
    listing.title = "Listado";
    // The 0xA0 byte in the centre name comes out as the <br> inside the h2 of kCentre.
    listing.centreName = "IES Uno\xA0Madrid";
    // Cell widths are characters times charWidth: 288 is 36 x 8, 400 is 50 x 8, 40 is 5 x 8, and
    // 24 is 3 x 8.
    listing.charWidth = 8;
  }
  std::string Page() const { return Join(HtmlPage(listing)); }
};

const std::string kHead =
    "<html>\r\n"
    "  <head>\r\n"
    "    <title>Horario Generado por ZEKO</title>\r\n"
    "    <meta name=\"generator\" content=\"ZEKO v18.0\">\r\n"
    "    <meta name=\"autor\" content=\"VELMARA, S.L.\">\r\n"
    "  </head>\r\n"
    "  <body bgcolor=\"#ffffff\" text=\"#000000\">\r\n";
const std::string kCentre =
    "<table border=0><tr><td align=\"center\"><h2>IES Uno<br>Madrid</h2></td></tr></table>\r\n";
const std::string kTitle = "<h3><center>Listado</center></h3><br>\r\n";
const std::string kTail = "  </body>\r\n</html>\r\n";
// The name "Física <y> Química" has 18 characters and is followed by 17 spaces. It is padded to 35
// before it is escaped, so the escape entities do not count towards the field.
const std::string kSubjectName = Cp1252("Física &lt;y&gt; Química") + "                 ";

TEST(HtmlWriter, DistributionPageOfOneDepartmentByteForByte) {
  Listed l(TinySchool());
  NoteTable notes(l.o.doc.notes, l.o.doc.modified);
  // The note goes on cell {0, 0}. With printNotes on, it appears in its own table after the
  // subject row, its CRLF turned into <br> and its angle brackets escaped.
  ASSERT_TRUE(notes.AppendNote(l.o.ui, {0, 0}, Cp1252("línea 1\r\nlínea <2>")));
  l.listing.printNotes = true;
  l.listing.colours.none = true;
  const std::string expected =
      kHead + kCentre + kTitle + "<br>\r\n" +
      // heading, no note: a break, then a break
      "<b>1 CIE    Ciencias &amp; Letras</b><br>\r\n<br>\r\n"
      // level row 1ESO: 8 hours, 4 unassigned
      "<table border=0><tr><td width=400 align=\"left\">1ESO :Primero</td>\r\n"
      "<td width=40 align=\"center\">8</td>\r\n"
      "<td width=40 align=\"center\">4</td>\r\n"
      "</tr>\r\n"
      "</table>"
      // its subject: 2 entries, 1 unassigned, and the cell's note of two lines
      "<table border=0><tr><td width=24 align=\"left\">&nbsp</td>\r\n"
      "<td width=288 align=\"left\"><font color=\"#000000\">" +
      kSubjectName +
      "</font></td>\r\n"
      "<td width=40 align=\"center\">2</td>\r\n"
      "<td width=40 align=\"center\">1</td>\r\n"
      "</tr>\r\n"
      "</table>\r\n"
      "<table border=0><tr><td width=48 align=\"left\">&nbsp</td>\r\n"
      "<td width=400 align=\"left\">" +
      Cp1252("línea 1<br>línea &lt;2&gt;") +
      "</td>\r\n"
      "</tr>\r\n"
      "</table>"
      // department total
      "<table border=0><tr><td width=400 align=\"left\">Total: (Horas - Sin asignar a "
      "prof.)</td>\r\n"
      "<td width=40 align=\"center\">8</td>\r\n"
      "<td width=40 align=\"center\">4</td>\r\n"
      "</tr>\r\n"
      "</table><br>\r\n"
      // Ana: 18 weekly hours, load 4, and her one run
      "<table border=0><tr><td width=288 align=\"left\"><font color=\"#000000\">" +
      Field("Ana") +
      "</font></td>\r\n"
      "<td width=40 align=\"center\">18</td>\r\n"
      "<td width=40 align=\"center\">4</td>\r\n"
      "</tr>\r\n"
      "</table>"
      "<table border=0><tr><td width=24 align=\"left\">&nbsp</td>\r\n"
      "<td width=48 align=\"left\"><font color=\"#000000\">1ESO :Primero</font></td>\r\n"
      "<td width=288 align=\"left\"><font color=\"#000000\">" +
      kSubjectName +
      "</font></td>\r\n"
      "<td width=40 align=\"left\">1</td>\r\n"
      "</tr>\r\n"
      "</table>"
      // teachers' total, two breaks
      "<table border=0><tr><td width=288 align=\"left\">Total: (Horas - Asignadas)</td>\r\n"
      "<td width=40 align=\"center\">18</td>\r\n"
      "<td width=40 align=\"center\">4</td>\r\n"
      "</tr>\r\n"
      "</table><br>\r\n<br>\r\n" +
      kTail;
  EXPECT_EQ(l.Page(), expected);
}

TEST(HtmlWriter, EveryPieceEndsWithItsLineEnd) {
  Listed l(TinySchool());
  // A piece holds exactly one line, since its only CRLF is at its end. The failed-write test below
  // relies on pieces being separate writes.
  for (const std::string& piece : HtmlPage(l.listing)) {
    ASSERT_GE(piece.size(), 2u);
    EXPECT_EQ(piece.substr(piece.size() - 2), "\r\n") << piece;
    EXPECT_EQ(piece.find("\r\n"), piece.size() - 2) << piece;
  }
}

// The hours variant lists no teachers. Its block opens with a row of column titles and closes with
// three breaks after the total. The subject row shows 2 groups of 4 hours, 8 in all.
TEST(HtmlWriter, HoursPageSkipsTeachersAndEndsTheBlockAfterItsTotal) {
  Listed l(TinySchool(), ListingVariant::kHours);
  l.listing.title.clear();
  l.listing.centreName.clear();
  const std::string expected =
      kHead + "<br>\r\n" +
      "<table border=0><tr><td width=320 align=\"left\">1 CIE    Ciencias &amp; Letras</td>\r\n"
      "<td width=64 align=\"center\">Grupos</td>\r\n"
      "<td width=64 align=\"center\">Horas</td>\r\n"
      "<td width=64 align=\"center\">Total</td>\r\n"
      "<td width=64 align=\"center\">Totales</td>\r\n"
      "</tr></table><br>\r\n<br>\r\n"
      "<table border=0><tr><td width=520 align=\"left\">1ESO :Primero</td>\r\n"
      "<td width=64 align=\"center\">8</td>\r\n"
      "</tr>\r\n"
      "</table>"
      // 2 entries of 4 hours: 8
      "<table border=0><tr><td width=24 align=\"left\">&nbsp</td>\r\n"
      "<td width=288 align=\"left\"><font color=\"#000000\">" +
      kSubjectName +
      "</font></td>\r\n"
      "<td width=64 align=\"center\">2</td>\r\n"
      "<td width=64 align=\"center\">4</td>\r\n"
      "<td width=64 align=\"center\">8</td>\r\n"
      "</tr>\r\n"
      "</table>"
      "<table border=0><tr><td width=520 align=\"left\">Total: </td>\r\n"
      "<td width=64 align=\"center\">8</td>\r\n"
      "</tr>\r\n"
      "</table><br>\r\n<br>\r\n<br>\r\n" +
      kTail;
  EXPECT_EQ(l.Page(), expected);
}

TEST(HtmlWriter, CellWidthsAreScreenCharacters) {
  Listed l(TinySchool());
  l.listing.charWidth = 8;
  EXPECT_NE(l.Page().find("<td width=288 align=\"left\">"), std::string::npos);
  // At width 7 every cell shrinks: 36 x 7 is 252 and 50 x 7 is 350, so no 288 remains.
  l.listing.charWidth = 7;
  const std::string page = l.Page();
  EXPECT_EQ(page.find("<td width=288 "), std::string::npos);
  EXPECT_NE(page.find("<td width=252 align=\"left\">"), std::string::npos);      // 36 x 7
  EXPECT_NE(page.find("<td width=350 align=\"left\">1ESO"), std::string::npos);  // 50 x 7
}

TEST(HtmlWriter, EmptyTitleAndCentreNameWriteNoHeadings) {
  Listed l(TinySchool());
  l.listing.title.clear();
  l.listing.centreName.clear();
  const std::string page = l.Page();
  EXPECT_EQ(page.find("<h2>"), std::string::npos);
  EXPECT_EQ(page.find("<h3>"), std::string::npos);
  // "<br>\r\n" is 6 bytes, and the department heading follows it straight away because no centre
  // or title is written.
  EXPECT_EQ(page.substr(0, kHead.size() + 6), kHead + "<br>\r\n");
  EXPECT_EQ(page.substr(kHead.size() + 6, 3), "<b>");
}

// The title, the centre name and a label typed by the user are all escaped. No raw "<i>" or "& "
// survives anywhere on the page.
TEST(HtmlWriter, TypedTextsAreEscaped) {
  Listed l(TinySchool());
  l.listing.title = "A & B <i>";
  l.listing.centreName = "IES <Uno> & Dos";
  l.listing.labels[1] = "Suma & ";
  const std::string page = l.Page();
  EXPECT_NE(page.find("<h3><center>A &amp; B &lt;i&gt;</center></h3>"), std::string::npos);
  EXPECT_NE(page.find("<h2>IES &lt;Uno&gt; &amp; Dos</h2>"), std::string::npos);
  EXPECT_NE(page.find(">Suma &amp; (Horas - Sin asignar a prof.)</td>"), std::string::npos);
  EXPECT_EQ(page.find("<i>"), std::string::npos);
  EXPECT_EQ(page.find("& "), std::string::npos);
}

// Table 1: subjects red, teachers blue, page text green; "no colour" elsewhere.
PrintColourTable ColourTable() {
  // Every entry is filled with the default marker first, so only the three set entries carry
  // colours.
  PrintColourTable t;
  t.fill(kDefaultColourMarker);
  t[kHtmlSubjectsColour] = Rgb(0xC0, 0x10, 0x02);
  t[kHtmlTeachersColour] = Rgb(0x00, 0x00, 0xFF);
  t[kHtmlPageTextColour] = Rgb(0x00, 0x80, 0x00);
  return t;
}

// The page text entry colours the body text. The subjects colour also goes to the level cell of
// the teacher's run, the teachers colour goes to Ana, and no black is left anywhere.
TEST(HtmlWriter, ColourTableGivesTheFontsAndTheBodyTheirColours) {
  Listed l(TinySchool());
  l.listing.colours.none = false;
  l.listing.colours.table = ColourTable();
  const std::string page = l.Page();
  EXPECT_NE(page.find("  <body bgcolor=\"#ffffff\" text=\"#008000\">\r\n"), std::string::npos);
  EXPECT_NE(page.find("<font color=\"#c01002\">" + kSubjectName), std::string::npos);
  EXPECT_NE(page.find("<font color=\"#c01002\">1ESO :Primero"), std::string::npos);
  EXPECT_NE(page.find("<font color=\"#0000ff\">" + Field("Ana")), std::string::npos);
  EXPECT_EQ(page.find("#000000"), std::string::npos);
}

// With none set, the table is ignored: the template's black stays in kHead and in all four font
// tags.
TEST(HtmlWriter, NoneLeavesEveryTemplateColour) {
  Listed l(TinySchool());
  l.listing.colours.none = true;
  l.listing.colours.table = ColourTable();
  const std::string page = l.Page();
  EXPECT_NE(page.find(kHead), std::string::npos);
  EXPECT_EQ(page.find("#c01002"), std::string::npos);
  EXPECT_EQ(page.find("#0000ff"), std::string::npos);
  size_t fonts = 0;
  for (size_t at = page.find("<font color=\"#000000\">"); at != std::string::npos;
       at = page.find("<font color=\"#000000\">", at + 1))
    ++fonts;
  EXPECT_EQ(fonts, 4u);  // subject, teacher, the run's level and subject
}

TEST(HtmlWriter, NoColourFallsBackToTheSystemColours) {
  Listed l(TinySchool());
  l.listing.colours.none = false;
  l.listing.colours.table.fill(kDefaultColourMarker);
  l.listing.colours.windowText = Rgb(0x11, 0x22, 0x33);
  l.listing.colours.window = Rgb(0xAA, 0xBB, 0xCC);
  const std::string page = l.Page();
  // Entries 0 and 6 are even: window text; entry 10 (page text) black.
  EXPECT_NE(page.find("<font color=\"#112233\">" + kSubjectName), std::string::npos);
  EXPECT_NE(page.find("<font color=\"#112233\">" + Field("Ana")), std::string::npos);
  EXPECT_NE(page.find("text=\"#000000\">"), std::string::npos);
  // With no colour set in the table, odd entry 1 takes the window background, and entry 11 gives
  // 0.
  EXPECT_EQ(HtmlEntryColour(l.listing.colours, 1), Rgb(0xAA, 0xBB, 0xCC));
  EXPECT_EQ(HtmlEntryColour(l.listing.colours, 11), 0u);
}

TEST(HtmlWriter, ColourRecordOfEachTable) {
  // The third table's record starts 192 bytes after the first one, so each table's record takes 64
  // bytes.
  EXPECT_EQ(HtmlColourRecordOffset(0), 6451u);
  EXPECT_EQ(HtmlColourRecordOffset(3), 6451u + 192u);
  std::array<uint8_t, kHtmlColourRecordSize> bytes{};
  bytes[0] = 0x01;
  bytes[1] = 0x02;
  bytes[2] = 0x03;
  bytes[44] = 0xFF;
  bytes[47] = 0xFF;
  // Each entry is read from four bytes, low byte first: bytes 0 to 2 give entry 0 the value
  // 0x030201, and bytes 44 to 47 (11 x 4) give entry 11 the value 0xFF0000FF. The digits are
  // written in red, green, blue order, in lower case.
  PrintColourTable t = DecodeHtmlColourRecord(bytes);
  EXPECT_EQ(t[0], 0x030201u);
  EXPECT_EQ(t[11], 0xFF0000FFu);
  EXPECT_EQ(HtmlColourDigits(Rgb(0x01, 0xAB, 0xFF)), "01abff");
}

// Two departments: the second block follows the separator, without a line end before it.
TEST(HtmlWriter, BlocksAreSeparatedByARule) {
  // Label index 2 is shown as department "3 LEN". The rule goes between the two blocks only, never
  // before the first one.
  TodFileBuilder b = TinySchool();
  b.SetLabel(LevelLabelIndex(kTeachers, 2), "LEN  Lengua");
  b.AddTeacher("LUIS", "Luis", 2, 0);
  Listed l(b);
  l.listing.colours.none = true;
  const std::string page = l.Page();
  EXPECT_NE(
      page.find("</table><br>\r\n<br>\r\n<hr align=\"center\"><b>3 LEN    Lengua</b><br>\r\n"),
      std::string::npos);
  // Luis: no entries, so heading, teacher row and teachers' total only.
  EXPECT_EQ(page.find("<hr align=\"center\">"), page.rfind("<hr align=\"center\">"));
}

// The chosen name has no extension, so ".htm" is added to it. The whole page is written, the only
// question asked is kFinishedOk, and the dialog offers only "*.htm".
TEST(HtmlWriter, SaveConfirmsAndWritesThePage) {
  Listed l(TinySchool());
  const std::vector<std::string> page = HtmlPage(l.listing);
  MemoryFileSystem files;
  ScriptedFileDialogs dialogs;
  dialogs.Choose("/out/listado");
  FileFlowHost host;
  ScriptedPrompter ui;
  FileFlowContext ctx(l.o.doc, ui, dialogs, files, host);
  EXPECT_EQ(SaveHtmlPage(ctx, page), FlowResult::kDone);
  EXPECT_EQ(files.Text("/out/listado.htm"), Join(page));
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kFinishedOk});
  ASSERT_EQ(dialogs.requests().size(), 1u);
  EXPECT_EQ(dialogs.requests()[0].patterns, std::vector<std::string>{"*.htm"});
}

// A cancelled dialog writes no file and shows no message.
TEST(HtmlWriter, SaveCancelledWritesNothingAndSaysNothing) {
  Listed l(TinySchool());
  MemoryFileSystem files;
  ScriptedFileDialogs dialogs;
  dialogs.Cancel();
  FileFlowHost host;
  ScriptedPrompter ui;
  FileFlowContext ctx(l.o.doc, ui, dialogs, files, host);
  EXPECT_EQ(SaveHtmlPage(ctx, HtmlPage(l.listing)), FlowResult::kCancelled);
  EXPECT_TRUE(files.files.empty());
  EXPECT_TRUE(ui.AskedIds().empty());
}

// Each pass fails the n-th write, covering every piece of a page long enough to have notes. Each
// time the save fails with kFileWriteError as its only message, no new file is left behind, and
// the file that was already there is kept.
TEST(HtmlWriter, AFailedWriteAnywhereLeavesNoFileAndNoConfirmation) {
  Listed l(TinySchool());
  l.listing.printNotes = true;
  const std::vector<std::string> page = HtmlPage(l.listing);
  ASSERT_GT(page.size(), 30u);
  for (int n = 0; n < static_cast<int>(page.size()); ++n) {
    SCOPED_TRACE(n);
    MemoryFileSystem files;
    files.files["/out/old.htm"] = {'o', 'l', 'd'};
    files.failWriteAt = n;
    ScriptedFileDialogs dialogs;
    dialogs.Choose("/out/listado.htm");
    FileFlowHost host;
    ScriptedPrompter ui;
    FileFlowContext ctx(l.o.doc, ui, dialogs, files, host);
    EXPECT_EQ(SaveHtmlPage(ctx, page), FlowResult::kFailed);
    EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kFileWriteError});
    ASSERT_EQ(files.files.size(), 1u);
    EXPECT_EQ(files.files.begin()->first, "/out/old.htm");
  }
}

}  // namespace
}  // namespace zekodis
