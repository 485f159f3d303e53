/*
 * Paints the distribution window's rows with GDI, one rectangle per piece: Box fills each
 * rectangle with its background and writes its text clipped to it. Small helpers pick the colours,
 * reading the system colours at each call, and Shaded turns every text grey while a list is
 * disabled. A cell row is drawn in this order: its left part, a divider line, the cells visible
 * from firstColumn, a marker when more cells follow, then the cursor cell if it lies past the
 * row's cells. DrawPaneRow dispatches a PaneRow variant to the heading, cell or total drawer.
 */
#include "distribution/win/row_drawing.h"

#include <algorithm>

#include "distribution/view_layout.h"
#include "distribution/win/dc_scope.h"

namespace zekodis::win {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kSurplusBackground = RGB(255, 190, 190);
// Drawn centred in two character widths just past the last shown cell when the row has more cells
// than fit.
constexpr char kMoreCells[] = "\xBB";  // more cells follow

// Read at each call, so a change of the system colours shows at the next repaint.
COLORREF Sys(int index) {
  return GetSysColor(index);
}

struct Colours {
  COLORREF back;
  COLORREF text;
};

Colours Normal() {
  return {Sys(COLOR_WINDOW), Sys(COLOR_WINDOWTEXT)};
}
Colours Selected() {
  return {Sys(COLOR_HIGHLIGHT), Sys(COLOR_HIGHLIGHTTEXT)};
}
Colours Greyed() {
  return {Sys(COLOR_WINDOW), Sys(COLOR_GRAYTEXT)};
}
Colours ButtonFace() {
  return {Sys(COLOR_BTNFACE), Sys(COLOR_BTNTEXT)};
}
Colours OnColour(COLORREF back) {
  return {back, kBlack};
}
Colours OnColourOrNormal(const std::optional<COLORREF>& back) {
  return back ? OnColour(*back) : Normal();
}

// Every text of a disabled list is grey on the window background.
Colours Shaded(Colours c, const RowStyle& style) {
  // Only the flag decides: a disabled list drops every chosen colour, a department's included.
  return style.greyed ? Greyed() : c;
}

enum Align { kLeft, kCentre, kRight };

// Fills r and writes text in it, clipped to it.
void Box(HDC dc, RECT r, std::string_view text, Colours c, Align align = kLeft) {
  // ETO_OPAQUE fills all of r with c.back even for empty text, which is how the blank boxes below
  // paint background. Left text starts 1 pixel in and right text ends 1 pixel in; centred text in
  // r 0..100 that is 40 wide starts at x = 30, and wider text starts left of r and is cut by
  // ETO_CLIPPED.
  SetBkColor(dc, c.back);
  SetTextColor(dc, c.text);
  SIZE extent{};
  GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &extent);
  int x = r.left + 1;
  if (align == kCentre) x = r.left + (r.right - r.left - extent.cx) / 2;
  if (align == kRight) x = r.right - extent.cx - 1;
  int y = r.top + (r.bottom - r.top - extent.cy) / 2;
  ExtTextOutA(dc, x, y, ETO_OPAQUE | ETO_CLIPPED, &r, text.data(), static_cast<UINT>(text.size()),
              nullptr);
}

RECT Span(const RECT& row, int left, int right) {
  return {row.left + left, row.top, std::min<LONG>(row.right, row.left + right), row.bottom};
}

int Width(const RECT& r) {
  return r.right - r.left;
}

void VerticalLine(HDC dc, const RECT& row, int x) {
  HPEN pen = CreatePen(PS_SOLID, 1, Sys(COLOR_GRAYTEXT));
  {
    // The braces end the selection's scope before the pen is deleted.
    SelectedObject selected(dc, pen);
    MoveToEx(dc, row.left + x, row.top, nullptr);
    LineTo(dc, row.left + x, row.bottom);
  }
  DeleteObject(pen);
}

void FrameCell(HDC dc, const RECT& cell) {
  FrameRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
}

RECT CellRect(const RECT& r, const RowStyle& style, int offset) {
  // offset counts from firstColumn: with CellStart 200 and CellWidth 30, offset 2 gives 260..290
  // from the row's left edge, cut at the row's right by Span.
  const int start = CellStart(style.pane, style.cw);
  const int width = CellWidth(style.pane, style.cellUnit);
  return Span(r, start + offset * width, start + (offset + 1) * width);
}

// The cursor cell of a row without cells, or beyond its last cell.
void EmptyCursorCell(HDC dc, const RECT& r, const RowStyle& style, int cells) {
  const int column = style.cursorColumn;
  // Nothing is drawn off the cursor row (-1), on an existing cell (those are drawn by
  // DrawCellRow), or left of the first column shown; with 3 cells, firstColumn 1 and the cursor at
  // 4, the offset is 3 and the cell shows if visibleColumns exceeds 3.
  if (column < 0 || column < cells || column < style.firstColumn) return;
  const int offset = column - style.firstColumn;
  if (offset >= style.visibleColumns) return;
  RECT cell = CellRect(r, style, offset);
  // Focused, the cell is filled with cursorColour; unfocused, it is only framed, and not at all on
  // a row with no cells, such as headings and totals, which pass 0.
  if (style.focused) {
    Box(dc, cell, "", OnColour(style.cursorColour));
  } else if (cells > 0) {
    FrameCell(dc, cell);
  }
}

// Text in 11 cw, the first figure in 4.5 cw, "-" and the second figure up to the divider.
void DrawLeftPart(HDC dc, const RECT& r, const RowLeftPart& left, const RowStyle& style) {
  const int cw = style.cw;
  const int divider = DividerX(style.pane, cw);
  const Colours normal = Shaded(Normal(), style);
  // The label's colour is the part's own, else the normal one, then shaded; total rows align it
  // right.
  Box(dc, Span(r, 0, 11 * cw), left.label, Shaded(OnColourOrNormal(left.colour), style),
      left.labelRight ? kRight : kLeft);
  // The first figure ends 4.5 character widths after the label: cw 8 gives 88 + 36 = 124, and cw 7
  // gives 77 + 31, the half pixel dropped.
  const int figures = 11 * cw + 9 * cw / 2;
  Box(dc, Span(r, 11 * cw, figures), left.first, normal, kCentre);
  if (!left.second.empty()) {
    // The "-" takes one character width, and the second figure is centred from there up to the
    // divider, on the surplus colour when marked.
    Box(dc, Span(r, figures, figures + cw), "-", normal, kLeft);
    Box(dc, Span(r, figures + cw, divider), left.second,
        Shaded(left.secondMarked ? OnColour(kSurplusBackground) : Normal(), style), kCentre);
  } else {
    Box(dc, Span(r, figures, divider), "", Normal());
  }
  // Blanks from the divider to the row's end; DrawCellRow then draws the cells over it, and
  // DrawTotalRow its caption.
  Box(dc, Span(r, divider, Width(r)), "", Normal());
}

Colours CellColours(const ShownCell& cell, bool cursor, bool focused) {
  // The order sets precedence: a highlighted department wins over the cursor, the focused cursor
  // over greyed, greyed over the cell's own colour; an unfocused cursor keeps these colours and
  // DrawCellRow frames it.
  if (cell.highlighted) return Selected();
  if (cursor && focused) return cell.greyed ? ButtonFace() : Selected();
  if (cell.greyed) return Greyed();
  return OnColourOrNormal(cell.colour);
}

void DrawCell(HDC dc, const RECT& r, const ShownCell& cell, Colours colours) {
  // The cell is cut into `units` equal parts; the first text spans firstUnits, every other text
  // one part, and the last reaches the right edge to take the remainder: width 32 and units 3 give
  // parts of 10, so three texts land on 0..10, 10..20, 20..32.
  const int unit = Width(r) / cell.units;
  int left = r.left;
  int units = 0;
  for (size_t k = 0; k < cell.texts.size(); ++k) {
    units += k == 0 ? cell.firstUnits : 1;
    const bool last = k + 1 == cell.texts.size();
    const int right = last ? r.right : r.left + units * unit;
    // The first text is left-aligned, the others centred.
    Box(dc, {left, r.top, right, r.bottom}, cell.texts[k], colours, k == 0 ? kLeft : kCentre);
    left = right;
  }
}

}  // namespace

void DrawDepartmentRow(HDC dc, const RECT& r, const DepartmentRow& row, const RowStyle& style) {
  const int cw = style.cw;
  // A greyed row ignores its colour and its selection.
  Colours label = row.greyed ? Greyed() : OnColourOrNormal(row.colour);
  Box(dc, Span(r, 0, 6 * cw), row.label, label);
  Colours figures = row.greyed ? Greyed() : row.selected ? Selected() : Normal();
  Box(dc, Span(r, 6 * cw, 10 * cw), row.hours, figures, kRight);
  // The figures' colours fill from 10 cw to the row's end first, and the surplus box then paints
  // over its first four character widths, so this order matters.
  Box(dc, Span(r, 10 * cw, Width(r)), "", figures);
  Box(dc, Span(r, 10 * cw, 14 * cw), row.surplus,
      row.surplusMarked ? OnColour(kSurplusBackground) : figures, kRight);
}

void DrawHeadingRow(HDC dc, const RECT& r, const HeadingRow& row, const RowStyle& style) {
  const int cw = style.cw;
  const int width = Width(r);
  Colours c = Shaded(OnColour(row.colour), style);
  // The whole row is filled first, so any space beyond the texts keeps the heading's colour.
  Box(dc, r, "", c);
  if (!row.split) {
    Box(dc, Span(r, 0, width), row.text, c);
  } else {
    // Split, the first ten characters fill 10 cw, the note mark "*" one cw, and the rest starts at
    // 11 cw; the size check keeps substr from starting past the end.
    Box(dc, Span(r, 0, 10 * cw), row.text.substr(0, 10), c);
    Box(dc, Span(r, 10 * cw, 11 * cw), row.noted ? "*" : "", c);
    Box(dc, Span(r, 11 * cw, width), row.text.size() > 10 ? row.text.substr(10) : "", c);
  }
  // A heading has no cells, so the cursor shows there only as a focused filled cell.
  EmptyCursorCell(dc, r, style, 0);
}

void DrawCellRow(HDC dc, const RECT& r, const CellRow& row, const RowStyle& style) {
  DrawLeftPart(dc, r, row.left, style);
  VerticalLine(dc, r, DividerX(style.pane, style.cw));
  // row.shown begins at firstColumn, so at most the smaller of what fits and what was given is
  // drawn.
  const int shown = std::min<int>(style.visibleColumns, static_cast<int>(row.shown.size()));
  for (int k = 0; k < shown; ++k) {
    RECT cell = CellRect(r, style, k);
    // The cursor column and firstColumn are both absolute column numbers.
    const bool cursor = style.cursorColumn == style.firstColumn + k;
    DrawCell(dc, cell, row.shown[k],
             Shaded(CellColours(row.shown[k], cursor, style.focused), style));
    if (cursor && !style.focused) FrameCell(dc, cell);
  }
  // With firstColumn 2, 5 visible and 9 cells, 7 is less than 9, so the marker goes where a sixth
  // cell would be.
  if (style.firstColumn + style.visibleColumns < row.cellCount) {
    const RECT more = CellRect(r, style, style.visibleColumns);
    Box(dc, Span(r, more.left - r.left, more.left - r.left + 2 * style.cw), kMoreCells, Normal(),
        kCentre);
  }
  // The cursor may stand past the row's last cell; that case is drawn here.
  EmptyCursorCell(dc, r, style, row.cellCount);
}

void DrawTotalRow(HDC dc, const RECT& r, const TotalRow& row, const RowStyle& style) {
  DrawLeftPart(dc, r, row.left, style);
  // The caption takes the space from where the cells would start to the row's end.
  Box(dc, Span(r, CellStart(style.pane, style.cw), Width(r)), row.caption, Shaded(Normal(), style));
  EmptyCursorCell(dc, r, style, 0);
}

void DrawPaneRow(HDC dc, const RECT& r, const PaneRow& row, const RowStyle& style) {
  struct Draw {
    HDC dc;
    const RECT& r;
    const RowStyle& style;
    void operator()(const HeadingRow& row) const { DrawHeadingRow(dc, r, row, style); }
    void operator()(const CellRow& row) const { DrawCellRow(dc, r, row, style); }
    void operator()(const TotalRow& row) const { DrawTotalRow(dc, r, row, style); }
  };
  // std::visit calls the overload for whichever alternative the row holds.
  std::visit(Draw{dc, r, style}, row);
}

void DrawCaption(HDC dc, const RECT& r, std::string_view text) {
  Box(dc, r, text, ButtonFace());
}

}  // namespace zekodis::win
