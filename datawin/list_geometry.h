#pragma once
// Geometry of the element list of a data window: the list is filled column by column, position
// p in list column p / rows and row p mod rows. Pure integer arithmetic in pixels.
#include <optional>

namespace zekodis {

struct DataRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool operator==(const DataRect&) const = default;
};

// A cell of the grid: list column (absolute, not relative to the first visible one) and row.
struct GridCell {
  int column = 0;
  int row = -1;  // -1: no cell
  bool operator==(const GridCell&) const = default;
};

struct ListGeometry {
  // Inputs.
  int cellWidth = 1;
  int cellHeight = 1;
  int charWidth = 1;  // W, the data font's average character width
  int count = 0;      // elements of the table
  // Derived.
  int rows = 1;           // cells per list column that fit
  int columns = 1;        // list columns that fit (a partial one counts when wider than W)
  int page = 1;           // rows x columns
  int columnsNeeded = 1;  // always one more than the elements fill
  int scrollMax = 0;      // largest first column

  int ColumnOf(int position) const { return position < 0 ? 0 : position / rows; }
  int RowOf(int position) const { return position < 0 ? -1 : position % rows; }
  GridCell CellOf(int position) const { return {ColumnOf(position), RowOf(position)}; }
  bool ColumnVisible(int firstColumn, int column) const {
    return column >= firstColumn && column < firstColumn + columns;
  }
  // The drawn rectangle of a cell (list client coordinates): width cell width - W/2.
  DataRect CellRect(int firstColumn, int column, int row) const;
  // The visible cell (relative column, row) under a point of the list's client area; nullopt
  // outside the grid of visible cells.
  std::optional<GridCell> HitTest(int x, int y) const;
  // The position under a point, or -1 when there is none or it is not below count.
  int PositionAt(int firstColumn, int x, int y) const;
  // A first column within 0 .. scroll maximum.
  int ClampFirstColumn(int column) const;
  // While an element is dragged, the pointer at x (list client coordinates, the list clientWidth
  // wide) scrolls one column left (-1) in the band from 2W left of the list to W inside it when
  // the list is scrolled, one column right (+1) in the band from W inside the right edge to W
  // beyond it when it can scroll further; 0 elsewhere.
  int EdgeScrollStep(int x, int clientWidth, int firstColumn) const;
};

// Rows, columns, page, columns needed and scroll maximum for a list client size.
ListGeometry ComputeListGeometry(int clientWidth, int clientHeight, int cellWidth, int cellHeight,
                                 int charWidth, int count);

}  // namespace zekodis
