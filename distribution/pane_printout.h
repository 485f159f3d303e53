#pragma once
// The window printouts of the distribution: 2541 "Imprimir ventana departamentos..." (the
// subjects pane), 2542 "Imprimir ventana profesores..." (the teachers pane), 2543 "Imprimir
// asig. no impartidas departamento..." (the misplaced subjects pane) and 2544 "Imprimir ventana
// Sin departamento..." (the SIN DEPTO pane). One printed line per row of the pane with every
// cell of the row whatever the pane's horizontal scroll, with the texts the pane shows
// (pane_row_texts.h), laid out in printer character columns:
//
//   columns 0-10 the row's text, 11 "*" when the row has a note, the first figure right-aligned
//   in 12-15, "-" in 16, the second figure right-aligned in 17-20; a vertical line at column
//   20.5 and the cells from column 21, each as wide as on the screen in printer characters.
//   A row whose cells pass the right edge of the page (two characters kept free) goes on in
//   continuation lines, each with its own vertical line at 21.5 and its cells from column 22.
//   Headings print their text; total rows "Total: ", the figures and the row's caption.
//
// With "Imprimir notas" each teacher or level row is followed by its note and then the notes of
// its cells in cell order: the element's text cut to five characters and ":" in 0-5, the note
// from column 6 cut into lines that fill the page.
#include "distribution/distribution_model.h"
#include "output/page_layout.h"

namespace zekodis {

struct PanePrintout {
  const DistributionModel* model = nullptr;
  int pane = 0;             // PaneIndex
  int cellUnit = 1;         // the pane's cell unit on the screen, pixels
  int screenCharWidth = 1;  // the average character width of the panes' font, pixels
  bool printNotes = false;  // the title dialog's "Imprimir notas"
};

// The printer width of one cell unit: unit × printer character width ÷ screen character width.
int PrintedCellUnit(int cellUnit, int printerCharWidth, int screenCharWidth);

// Prints the pane's rows on a prepared layout whose first page has begun. False as soon as the
// layout says stop.
bool PrintPaneLines(PrintLayout& layout, const PanePrintout& printout);

// The frame of each pane's printout: its title and the spooler's document name (message ids),
// the fonts that decide the layout in several-fonts mode and whether its page keeps two lines
// free at the foot. Every one of them needs 60 columns, printer kind 0 and family bit 1.
struct PanePrintoutFrame {
  int titleId = 0;
  int docNameId = 0;
  int fontMask = 1;
  int shortenedLines = 0;
  friend bool operator==(const PanePrintoutFrame&, const PanePrintoutFrame&) = default;
};
PanePrintoutFrame PanePrintoutFrameOf(int pane);

inline constexpr int kPanePrintoutColumns = 60;
inline constexpr int kPanePrintoutKind = 0;
inline constexpr int kPanePrintoutBit = 1;

}  // namespace zekodis
