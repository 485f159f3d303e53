/*
 * Builds the HTML page of a distribution listing as a list of strings and saves it. PageWriter
 * gathers text in current_, and each LineEnd moves it, ended by CR LF, into pieces_. Write puts
 * the template head first, then one block per department that has a heading row, then the closing
 * template lines. The first block is preceded by the document heading, the others by the separator
 * message. Each row is its own one-row table whose cell is opened by Cell and closed by CellEnd,
 * EndRowTable or CloseRowTable, so these calls must stay paired. The free functions turn colour
 * records into page colours, escape data text and pass the pieces to the file flow.
 */
#include "output/html_writer.h"

#include <cstdio>

#include "database/element_kind.h"
#include "distribution/distribution_table.h"
#include "distribution/note_table.h"
#include "distribution/occurrence_cursor.h"
#include "output/text_fitting.h"
#include "shell/centre_name.h"
#include "shell/messages.h"
#include "shell/settings_layout.h"

namespace zekodis {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr int kColourDigits = 6;
// Written as a single digit into the table-start template, so it must stay between 0 and 9.
constexpr int kTableBorder = 0;

// Cell widths in screen characters.
struct CellWidths {
  int wide;     // level rows and the department total
  int figure;   // the figures
  int heading;  // the hours listing's department heading
};
// A figure cell is 5 characters in the distribution listing and 8 in the hours listing, i.e. 40 or
// 64 pixels at the default 8-pixel character width.
constexpr CellWidths kDistributionWidths{50, 5, 40};
constexpr CellWidths kHoursWidths{65, 8, 40};
constexpr int kIndentWidth = 3;
constexpr int kNameCellWidth = 36;
constexpr int kNameChars = 35;  // the names as their records keep them
constexpr int kLevelWidth = 6;
constexpr int kNoteIndentWidth = 6;
constexpr int kNoteWidth = 50;

enum class Align { kLeft, kCentre };

// The document writer: the primitives of the page, collected in pieces that end at line ends.
class PageWriter {
 public:
  // The widths are chosen once, by the listing variant.
  explicit PageWriter(const HtmlListing& l)
      : l_(l), widths_(l.variant == ListingVariant::kHours ? kHoursWidths : kDistributionWidths) {}

  std::vector<std::string> Write() {
    WriteTemplateHead();
    bool first = true;
    // Departments go in ascending number and those without a heading row are skipped, so the
    // document heading precedes the first block actually written and the separator only falls
    // between blocks.
    for (int d = 0; d < kDistributionNoDepartment; ++d) {
      const int at = HeadingOf(d);
      if (at < 0) continue;
      if (!first) Put(LoadMessage(msg::kHtmlSeparator));
      if (first) WriteDocumentHeading();
      first = false;
      WriteBlock(at);
    }
    PutLine(LoadMessage(msg::kHtmlBodyClose));
    PutLine(LoadMessage(msg::kHtmlClose));
    if (!current_.empty()) pieces_.push_back(std::move(current_));
    return std::move(pieces_);
  }

 private:
  bool Hours() const { return l_.variant == ListingVariant::kHours; }
  const TimetableDocument& Doc() const { return *l_.doc; }
  // The listing's labels are numbered from 1, so Label(2) is labels[1].
  const std::string& Label(int n) const { return l_.labels[n - 1]; }

  // --- Primitives ---
  void Put(std::string_view text) { current_ += text; }
  void Text(std::string_view text) { current_ += HtmlEscaped(text); }
  void Number(int n) { current_ += std::to_string(n); }
  // clear() after the move leaves current_ surely empty, since a moved-from string's contents are
  // not specified.
  void LineEnd() {
    current_ += kLineEnd;
    pieces_.push_back(std::move(current_));
    current_.clear();
  }
  void PutLine(std::string_view text) {
    Put(text);
    LineEnd();
  }
  void TableStart() {
    std::string start(LoadMessage(msg::kHtmlTableStart));
    // The border digit replaces the template's next-to-last character; a template shorter than two
    // characters is written unchanged.
    if (start.size() >= 2) start[start.size() - 2] = static_cast<char>('0' + kTableBorder);
    Put(start);
  }
  void TableEnd() { Put("</table>"); }
  void RowStart() { Put("<tr>"); }
  void RowEnd() { Put("</tr>"); }
  // Opens a cell whose width in pixels is the width in characters times the screen's character
  // width; the cell stays open until one of the closing helpers runs.
  void Cell(Align align, int width) {
    Put(LoadMessage(msg::kHtmlCellWidth));
    Number(width * l_.charWidth);
    Put(LoadMessage(align == Align::kLeft ? msg::kHtmlAlignLeft : msg::kHtmlAlignCentre));
  }
  void CentredCell() {
    Put(LoadMessage(msg::kHtmlCellOpen));
    Put(LoadMessage(msg::kHtmlAlignCentre));
  }
  void CellEnd() {
    Put("</td>");
    LineEnd();
  }
  void ColourStart(int entry) {
    std::string font(LoadMessage(msg::kHtmlFontColour));
    // With a colour table, the six digits after the template's first '#' become the entry's
    // colour; with "Ninguna" the template's colour stays.
    if (!l_.colours.none) ReplaceDigits(font, font.find('#') + 1, entry);
    Put(font);
  }
  void ColourEnd() { Put("</font>"); }
  void Break() {
    Put("<br>");
    LineEnd();
  }
  void Blanks(int n) {
    for (int i = 0; i < n; ++i) Put("&nbsp");
  }

  void ReplaceDigits(std::string& line, size_t at, int entry) const {
    // Nothing is replaced when six digits would not fit from at on.
    if (at + kColourDigits > line.size()) return;
    line.replace(at, kColourDigits, HtmlColourDigits(HtmlEntryColour(l_.colours, entry)));
  }

  // A cell holding a number, closed.
  void NumberCell(Align align, int width, int n) {
    Cell(align, width);
    Number(n);
    CellEnd();
  }
  // A cell holding a text of the data, closed.
  void TextCell(Align align, int width, std::string_view text) {
    Cell(align, width);
    Text(text);
    CellEnd();
  }
  // The end of a one-row table: cell end, row end, line end, "</table>".
  void EndRowTable() {
    CellEnd();
    CloseRowTable();
  }
  // The end of a one-row table whose last cell is closed: row end, line end, "</table>".
  void CloseRowTable() {
    RowEnd();
    LineEnd();
    TableEnd();
  }
  // A teacher's (or the teachers') weekly hours and load, closing the row's table.
  void TeacherFigures(const DistributionRow& row) {
    NumberCell(Align::kCentre, widths_.figure, row.weeklyHours);
    NumberCell(Align::kCentre, widths_.figure, row.load);
    CloseRowTable();
  }
  // The first cell of an indented line: three characters of one blank.
  void IndentCell() {
    Cell(Align::kLeft, kIndentWidth);
    Blanks(1);
    CellEnd();
  }
  void ColouredCell(int width, int entry, std::string_view text) {
    Cell(Align::kLeft, width);
    ColourStart(entry);
    Text(text);
    ColourEnd();
    CellEnd();
  }

  // --- The page ---
  void WriteTemplateHead() {
    for (int id = msg::kHtmlOpen; id <= msg::kHtmlBodyOpen; ++id) {
      std::string line(LoadMessage(id));
      // The template lines are the consecutive messages from kHtmlOpen to kHtmlBodyOpen; only the
      // body-open line gets a colour, the page text colour, whose six digits start eight
      // characters before its end.
      if (id == msg::kHtmlBodyOpen && !l_.colours.none && line.size() >= 8) {
        ReplaceDigits(line, line.size() - 8, kHtmlPageTextColour);
      }
      PutLine(line);
    }
  }

  void WriteDocumentHeading() {
    // The centre heading is a one-row table holding the name's lines joined by <br> in an h2; an
    // empty name writes no table.
    if (!l_.centreName.empty()) {
      TableStart();
      RowStart();
      CentredCell();
      Put("<h2>");
      bool first = true;
      for (const std::string& line : CentreNameLines(l_.centreName)) {
        if (!first) Put("<br>");
        first = false;
        Text(line);
      }
      Put("</h2>");
      Put("</td>");
      RowEnd();
      TableEnd();
      LineEnd();
    }
    if (!l_.title.empty()) {
      Put("<h3>");
      Put("<center>");
      Text(l_.title);
      Put("</center>");
      Put("</h3>");
      Break();
    }
    // This break is written even when there is neither centre name nor title.
    Break();
  }

  // A linear search for the first heading row of department d; -1 tells Write the department has
  // nothing to write.
  int HeadingOf(int d) const {
    const std::vector<DistributionRow>& rows = l_.rows->rows;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].kind == RowKind::kDepartmentHeading && rows[i].department == d) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }

  // The note of a row or cell, when notes are printed and it has one.
  bool WriteNote(const DistributionRow& row, const DistributionCell* cell) {
    // Returns true only when a note was written, so a caller can drop the break the note's table
    // stands in for.
    if (!l_.printNotes) return false;
    std::optional<NoteKey> key = NoteKeyOf(row, cell);
    if (!key) return false;
    std::optional<NoteRecord> note = NoteList(Doc().notes).FindNote(*key);
    if (!note) return false;
    // The current piece is ended first, so the note's table begins a piece of its own.
    LineEnd();
    TableStart();
    RowStart();
    Cell(Align::kLeft, kNoteIndentWidth);
    Blanks(1);
    CellEnd();
    Cell(Align::kLeft, kNoteWidth);
    std::string_view text = note->text;
    size_t at = 0;
    // The note's lines are split at CR LF, CR or LF and joined with <br>; e.g. "a\r\nb\nc" becomes
    // a<br>b<br>c, each line escaped.
    while (at < text.size()) {
      size_t end = text.find_first_of("\r\n", at);
      if (end == std::string_view::npos) end = text.size();
      Text(text.substr(at, end - at));
      if (end == text.size()) break;
      Put("<br>");
      at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    CellEnd();
    CloseRowTable();
    return true;
  }

  // The rows from the department's heading on, until the block ends.
  void WriteBlock(int at) {
    const std::vector<DistributionRow>& rows = l_.rows->rows;
    const int d = rows[at].department;
    WriteHeading(rows[at]);
    // A later heading of the same department is written again and one of another department ends
    // the block; the hours listing ends it at the department total and skips the teachers, while
    // the distribution listing ends it after the teachers' total.
    for (size_t i = static_cast<size_t>(at) + 1; i < rows.size(); ++i) {
      const DistributionRow& row = rows[i];
      switch (row.kind) {
        case RowKind::kDepartmentHeading:
          if (row.department != d) return;
          WriteHeading(row);
          break;
        case RowKind::kLevelRow:
          WriteLevelRow(row);
          break;
        case RowKind::kDepartmentTotal:
          WriteDepartmentTotal(row);
          if (Hours()) return;
          break;
        case RowKind::kTeacherRow:
          if (!Hours()) WriteTeacherRow(row);
          break;
        case RowKind::kTeachersTotal:
          if (Hours()) break;
          WriteTeachersTotal(row);
          return;
        default:
          break;
      }
    }
  }

  void WriteHeading(const DistributionRow& row) {
    const std::string name = ListingHeadingText(Doc(), row.department);
    // The hours listing's heading is a table row with the name and labels 3 to 6 as column heads;
    // the distribution listing writes the name in bold.
    if (Hours()) {
      TableStart();
      RowStart();
      TextCell(Align::kLeft, widths_.heading, name);
      for (int label = 3; label <= 6; ++label)
        TextCell(Align::kCentre, widths_.figure, Label(label));
      RowEnd();
      TableEnd();
    } else {
      Put("<b>");
      Text(name);
      Put("</b>");
    }
    // A written note stands in for the first of the two breaks.
    if (!WriteNote(row, nullptr)) Break();
    Break();
  }

  void WriteLevelRow(const DistributionRow& row) {
    TableStart();
    RowStart();
    TextCell(Align::kLeft, widths_.wide, Doc().LevelLabel(kSubjects, row.level));
    if (Hours()) {
      // The last figure cell is left open here and closed by EndRowTable.
      Cell(Align::kCentre, widths_.figure);
      Number(row.hours);
    } else {
      NumberCell(Align::kCentre, widths_.figure, row.hours);
      Cell(Align::kCentre, widths_.figure);
      Number(row.unassignedHours);
    }
    EndRowTable();
    WriteNote(row, nullptr);
    // One indented row per subject cell of the level follows, each with its own note under it.
    for (const DistributionCell& cell : l_.rows->CellsOf(row)) {
      TableStart();
      RowStart();
      IndentCell();
      ColouredCell(kNameCellWidth, kHtmlSubjectsColour,
                   PrintElementName(Doc(), kSubjects, cell.index, kNameChars));
      if (Hours()) {
        // The hours listing shows entries, the subject's hours and their product; e.g. 3 entries
        // of a 2-hour subject show 3, 2 and 6.
        const int hours = FormatHours(Doc().RecordAt(kSubjects, cell.index));
        NumberCell(Align::kCentre, widths_.figure, cell.entries);
        NumberCell(Align::kCentre, widths_.figure, hours);
        Cell(Align::kCentre, widths_.figure);
        Number(cell.entries * hours);
      } else {
        NumberCell(Align::kCentre, widths_.figure, cell.entries);
        Cell(Align::kCentre, widths_.figure);
        Number(cell.unassigned);
      }
      EndRowTable();
      WriteNote(row, &cell);
    }
  }

  void WriteDepartmentTotal(const DistributionRow& row) {
    TableStart();
    RowStart();
    // Label 2 alone in the hours listing; the distribution listing appends label 3 and also shows
    // the unassigned hours.
    TextCell(Align::kLeft, widths_.wide, Hours() ? Label(2) : Label(2) + Label(3));
    NumberCell(Align::kCentre, widths_.figure, row.hours);
    if (!Hours()) NumberCell(Align::kCentre, widths_.figure, row.unassignedHours);
    CloseRowTable();
    WriteNote(row, nullptr);
    Break();
    // The hours listing's block ends here, so two more breaks separate it from the next one.
    if (Hours()) {
      Break();
      Break();
    }
  }

  void WriteTeacherRow(const DistributionRow& row) {
    TableStart();
    RowStart();
    ColouredCell(kNameCellWidth, kHtmlTeachersColour,
                 PrintElementName(Doc(), kTeachers, row.teacher, kNameChars));
    TeacherFigures(row);
    WriteNote(row, nullptr);
    for (const DistributionCell& cell : l_.rows->CellsOf(row)) {
      // Each subject line shows the subject's own level label before its name, and its entries
      // left-aligned.
      const int level = ConstSubjectRecord(Doc().RecordAt(kSubjects, cell.index)).Level();
      TableStart();
      RowStart();
      IndentCell();
      ColouredCell(kLevelWidth, kHtmlSubjectsColour, Doc().LevelLabel(kSubjects, level));
      ColouredCell(kNameCellWidth, kHtmlSubjectsColour,
                   PrintElementName(Doc(), kSubjects, cell.index, kNameChars));
      NumberCell(Align::kLeft, widths_.figure, cell.entries);
      CloseRowTable();
      WriteNote(row, &cell);
    }
  }

  void WriteTeachersTotal(const DistributionRow& row) {
    TableStart();
    RowStart();
    // Label 2 followed by label 4, in a cell as wide as the teachers' names, then the teachers'
    // weekly hours and load.
    TextCell(Align::kLeft, kNameCellWidth, Label(2) + Label(4));
    TeacherFigures(row);
    WriteNote(row, nullptr);
    Break();
    Break();
  }

  const HtmlListing& l_;
  CellWidths widths_;
  std::string current_;
  std::vector<std::string> pieces_;
};

}  // namespace

size_t HtmlColourRecordOffset(int choice) {
  // The records follow one another from kColourRecordsOffset, so choice 2 lies two record sizes
  // after it.
  return kColourRecordsOffset + kColourRecordSize * static_cast<size_t>(choice);
}

PrintColourTable DecodeHtmlColourRecord(std::span<const uint8_t, kHtmlColourRecordSize> bytes) {
  PrintColourTable table{};
  // Each colour is four bytes read with LoadU32, in table order.
  for (int i = 0; i < kColourTableEntries; ++i) table[i] = LoadU32(bytes.data() + 4 * i);
  return table;
}

uint32_t HtmlEntryColour(const HtmlColours& colours, int entry) {
  const uint32_t colour = colours.table[entry];
  // A colour that IsDefaultColour rejects is used as it stands; otherwise a default entry 6 gives
  // the window text colour, entry 7 the window colour and entry 10 black.
  if (!IsDefaultColour(colour)) return colour;
  if (entry >= kHtmlPageTextColour) return 0;
  return entry % 2 == 0 ? colours.windowText : colours.window;
}

std::string HtmlColourDigits(uint32_t colour) {
  // Eight chars hold the six digits and the terminator, each byte being masked to 0..255 so it
  // prints as two digits; e.g. 0x00336699 gives 996633.
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF,
                (colour >> 16) & 0xFF);
  return digits;
}

std::string HtmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // Only these three characters change; every other byte, quotes and bytes above 127 included,
  // passes unchanged.
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::vector<std::string> HtmlPage(const HtmlListing& listing) {
  return PageWriter(listing).Write();
}

FlowResult SaveHtmlPage(FileFlowContext& ctx, const std::vector<std::string>& page) {
  // The spans point into the page's strings, so the page must stay alive until AuxFileFlow
  // returns.
  std::vector<std::span<const uint8_t>> pieces;
  pieces.reserve(page.size());
  for (const std::string& piece : page) {
    pieces.emplace_back(reinterpret_cast<const uint8_t*>(piece.data()), piece.size());
  }
  AuxFileData data;
  data.pieces = pieces;
  FlowResult result = AuxFileFlow(ctx, kAuxHtml, FileFlowMode::kSaveWithDialog, data);
  // The success message appears only for kDone; a cancel or failure returns without it.
  if (result == FlowResult::kDone) ctx.ui.ShowInfo(msg::kFinishedOk);
  return result;
}

}  // namespace zekodis
