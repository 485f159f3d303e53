/*
 * Prints the rows of one distribution pane onto a PrintLayout in fixed character columns, using
 * the same texts the window shows. PrintPaneLines builds a PanePrinter, which walks the pane's
 * rows in order. For each row it opens a line, prints the left part, then either a heading, a
 * total caption or the row's cells, and then the notes when they were asked for. Every step that
 * opens a line can get false from the layout, and that false stops all printing and goes back to
 * the caller. PanePrintoutFrameOf separately gives each pane's title, spooler name, font mask and
 * foot lines.
 */
#include "distribution/pane_printout.h"

#include <span>
#include <string>
#include <vector>

#include "distribution/occurrence_cursor.h"
#include "distribution/pane_row_texts.h"
#include "distribution/view_layout.h"
#include "output/note_wrapping.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// Columns of the left part of a row.
constexpr int kLabelEnd = 11;
// The mark takes the column just past the label, whose cell ends at kLabelEnd.
constexpr int kNoteMarkColumn = 11;
constexpr int kFirstFigure = 12;
constexpr int kFirstFigureEnd = 15;
constexpr int kDashColumn = 16;
constexpr int kSecondFigure = 17;
constexpr int kSecondFigureEnd = 20;
// The vertical line and the first cell: of the row's line, and of its continuation lines.
constexpr int kLineHalves = 41;  // column 20.5
constexpr int kCellsColumn = 21;
constexpr int kContinuationLineHalves = 43;  // column 21.5
constexpr int kContinuationCellsColumn = 22;
// Cells must end this many printer characters before the page's right edge.
constexpr int kRightFreeChars = 2;
// A note: its element's text cut to five characters and ":", the text from column 6.
constexpr int kNoteLabelChars = 5;
constexpr int kNoteColumn = 6;
// Passed to every AdvanceLine call.
constexpr int kPageNumbers = 1;

// Lives for one PrintPaneLines call, with the layout, the printout and the printed cell unit fixed
// at construction.
class PanePrinter {
 public:
  PanePrinter(PrintLayout& layout, const PanePrintout& printout)
      : p_(layout),
        o_(printout),
        list_(PaneList(*printout.model, printout.pane)),
        unit_(PrintedCellUnit(printout.cellUnit, layout.charWidth(), printout.screenCharWidth)) {}

  // Stops at the first row that reports false, so no rows are printed after the layout says stop.
  bool Print() {
    for (const DistributionRow& row : list_.rows) {
      if (!PrintRow(row)) return false;
    }
    return true;
  }

 private:
  bool Line() { return p_.AdvanceLine(kPageNumbers); }

  // The row's text in the font and colour of its element: teachers, subjects, or the general.
  void Label(const DistributionRow& row, const std::string& text) {
    // Any other kind keeps whatever font and colour the layout last had selected.
    if (row.kind == RowKind::kTeacherRow) {
      p_.SetFontSelector(kFontTeachers);
      p_.SetColourSelector(kColourTeachers);
    } else if (row.kind == RowKind::kSubjectRow) {
      p_.SetFontSelector(kFontSubjects);
      p_.SetColourSelector(kColourSubjects);
    }
    p_.PrintCell(text, 0, kLabelEnd);
  }

  void LeftPart(const DistributionRow& row, const PaneRowTexts& texts) {
    Label(row, texts.label);
    if (texts.noted) p_.PrintCell("*", kNoteMarkColumn, kNoteMarkColumn + 1);
    p_.PrintCell(texts.first, kFirstFigure, kFirstFigureEnd, kDrawRight);
    // With no second figure there is no dash either, as on a SIN DEPTO level row.
    if (texts.second.empty()) return;
    p_.PrintCell("-", kDashColumn, kDashColumn + 1);
    p_.PrintCell(texts.second, kSecondFigure, kSecondFigureEnd, kDrawRight);
  }

  bool PrintRow(const DistributionRow& row) {
    // The texts come before the line is opened, so a stop leaves nothing half printed.
    const PaneRowTexts texts = PaneRowTextsOf(*o_.model, o_.pane, row);
    if (!Line()) return false;
    switch (row.kind) {
      case RowKind::kDepartmentHeading:
      case RowKind::kMisplacedHeading:
        // A heading has no figures or cells, and its text may run across the whole line.
        p_.PrintCell(texts.label, 0, p_.charsPerLine());
        return true;
      case RowKind::kDepartmentTotal:
      case RowKind::kTeachersTotal:
      case RowKind::kMisplacedTotal:
        LeftPart(row, texts);
        // Total rows print their caption where the cells would go, and never print cells or notes.
        p_.PrintCell(PaneTotalCaption(o_.pane, row), kCellsColumn, p_.charsPerLine());
        return true;
      case RowKind::kLevelRow:
      case RowKind::kTeacherRow:
      case RowKind::kSubjectRow:
        break;
    }
    LeftPart(row, texts);
    const std::vector<PaneCellTexts> cells = PaneCellTextsOf(*o_.model, o_.pane, row);
    if (!Cells(row, cells)) return false;
    // Subject rows never print notes, and the other rows print them only with "Imprimir notas".
    if (!o_.printNotes || row.kind == RowKind::kSubjectRow) return true;
    if (!Note(texts.label, NoteKeyOf(row, nullptr))) return false;
    std::span<const DistributionCell> shown = list_.CellsOf(row);
    // The cell texts were built from cell 0, so index k names the same cell in both lists. The
    // loop stops at the shorter list.
    for (size_t k = 0; k < cells.size() && k < shown.size(); ++k) {
      if (!Note(cells[k].text, NoteKeyOf(row, &shown[k]))) return false;
    }
    return true;
  }

  // The cells after the vertical line, going on in continuation lines at the right edge.
  bool Cells(const DistributionRow& row, const std::vector<PaneCellTexts>& cells) {
    p_.PrintColumnLine(kLineHalves);
    int start = p_.ColumnX(kCellsColumn);
    int x = start;
    // The limit is in printer pixels. For example, a page width of 4800 and a character width of
    // 80 give 4800 - 2 * 80 = 4640.
    const int limit = p_.pageWidth() - kRightFreeChars * p_.charWidth();
    for (const PaneCellTexts& cell : cells) {
      const int width = cell.units * unit_;
      // A line moves on only when the cell does not fit and is not the first cell on its line. A
      // cell wider than the whole space is therefore printed past the limit instead of opening
      // empty lines without end.
      if (x + width > limit && x != start) {
        if (!Line()) return false;
        p_.PrintColumnLine(kContinuationLineHalves);
        // Resetting start lets the first cell of the new line print there whatever its width.
        start = x = p_.ColumnX(kContinuationCellsColumn);
      }
      Cell(row, cell, x);
      x += width;
    }
    return true;
  }

  // The cell's text over its first units (a character less when the cell has a note, then
  // "*"), each figure right-aligned in one unit. The text starts half a character in, clear of
  // the figure of the cell before it.
  void Cell(const DistributionRow& row, const PaneCellTexts& cell, int x) {
    const int top = p_.LineTop();
    const int bottom = top + p_.lineHeight();
    // The figures begin where the text's firstUnits end.
    const int textEnd = x + cell.firstUnits * unit_;
    const int markWidth = cell.noted ? p_.charWidth() : 0;
    // Cells of level and teacher rows name subjects, so they switch to the subjects font. A
    // subject row's label has already selected it.
    if (row.kind != RowKind::kSubjectRow) {
      p_.SetFontSelector(kFontSubjects);
      p_.SetColourSelector(kColourSubjects);
    }
    p_.PrintText(cell.text, {x + p_.charWidth() / 2, top, textEnd - markWidth, bottom},
                 kCellFormat);
    // The mark takes the last character of the text's space.
    if (cell.noted) p_.PrintText("*", {textEnd - markWidth, top, textEnd, bottom}, kCellFormat);
    int figureX = textEnd;
    // Each figure gets one unit. With the default 3 units and 1 for the text, two figures fill
    // units 2 and 3. A teacher cell's text takes 2 units, so its single figure fills unit 3.
    for (const std::string& figure : cell.figures) {
      p_.PrintText(figure, {figureX, top, figureX + unit_, bottom}, kCellFormat | kDrawRight);
      figureX += unit_;
    }
  }

  bool Note(const std::string& label, std::optional<NoteKey> key) {
    // Without a key, a measurer or a stored note, nothing is printed and printing goes on.
    if (!key || p_.measurer() == nullptr) return true;
    std::optional<NoteRecord> note = o_.model->Notes().FindNote(*key);
    if (!note) return true;
    const int right = p_.charsPerLine();
    const int width = p_.ColumnX(right) - p_.ColumnX(kNoteColumn);
    const std::vector<std::string> lines =
        WrapNoteText(note->text, *p_.measurer(), kNormalFont, width);
    // The loop runs at least once, so the label and ":" still print when wrapping yields no lines.
    for (size_t i = 0; i < lines.size() || i == 0; ++i) {
      if (!Line()) return false;
      if (i == 0) {
        p_.PrintCell(label.substr(0, kNoteLabelChars), 0, kNoteLabelChars);
        p_.PrintCell(":", kNoteLabelChars, kNoteColumn);
      }
      if (i < lines.size()) p_.PrintCell(lines[i], kNoteColumn, right);
    }
    return true;
  }

  PrintLayout& p_;
  const PanePrintout& o_;
  const DistributionList& list_;
  int unit_;
};

}  // namespace

// Scales screen pixels to printer pixels with integer division. For example, a unit of 24, a
// printer character of 50 and a screen character of 8 give 24 * 50 / 8 = 150. A screen width of
// zero or less returns the unit unscaled.
int PrintedCellUnit(int cellUnit, int printerCharWidth, int screenCharWidth) {
  if (screenCharWidth <= 0) return cellUnit;
  return cellUnit * printerCharWidth / screenCharWidth;
}

bool PrintPaneLines(PrintLayout& layout, const PanePrintout& printout) {
  // A printout with no model prints nothing and counts as finished.
  if (printout.model == nullptr) return true;
  return PanePrinter(layout, printout).Print();
}

PanePrintoutFrame PanePrintoutFrameOf(int pane) {
  constexpr int kShortened = 2;
  // The default covers the departments pane and any other index. Only the misplaced pane has a
  // separate document name and keeps no foot lines free.
  switch (pane) {
    case kPaneTeachers:
      return {msg::kTeachersPrintoutTitle, msg::kTeachersPrintoutTitle, 19, kShortened};
    case kPaneMisplaced:
      return {msg::kMisplacedSubjectsTitle, msg::kMisplacedPrintoutDocName, 3, 0};
    case kPaneNoDepartment:
      return {msg::kNoDepartmentPrintoutTitle, msg::kNoDepartmentPrintoutTitle, 3, kShortened};
    default:
      return {msg::kDepartmentsPrintoutTitle, msg::kDepartmentsPrintoutTitle, 19, kShortened};
  }
}

}  // namespace zekodis
