/*
 * Computes the list cursor's moves. NavigateList maps a key to a new position, an optional column
 * scroll and the positions whose selection flips. The SetCursor functions clamp a record or
 * position, and RefreshAfterCursorMove then scrolls the cursor's column into view and reads the
 * record at that position from the document. ListCursorState carries the cursor, first column and
 * last geometry between these calls. TypeAheadPosition and UpperCp1252 serve letter keys.
 */
#include "datawin/list_navigation.h"

#include <algorithm>

#include "database/timetable_document.h"

namespace zekodis {
namespace {

// An empty table gives -1, the same value that means no cursor.
int Clamp(int p, int count) {
  return count == 0 ? -1 : std::clamp(p, 0, count - 1);
}

}  // namespace

char UpperCp1252(char c) {
  const auto u = static_cast<unsigned char>(c);
  // ASCII letters become upper case by subtracting 32.
  if (u >= 'a' && u <= 'z') return static_cast<char>(u - 32);
  // à..þ except ÷ map to À..Þ; š œ ž ÿ to Š Œ Ž Ÿ.
  if (u >= 0xE0 && u <= 0xFE && u != 0xF7) return static_cast<char>(u - 32);
  switch (u) {
    case 0x9A:
      return static_cast<char>(0x8A);
    case 0x9C:
      return static_cast<char>(0x8C);
    case 0x9E:
      return static_cast<char>(0x8E);
    case 0xFF:
      return static_cast<char>(0x9F);
  }
  return c;
}

ListKeyResult NavigateList(ListKey key, const ListKeyInput& in, const ListGeometry& g) {
  const int count = g.count;
  const int old = in.position;
  ListKeyResult r;
  r.position = old;
  if (count == 0) return r;
  int p = old;
  switch (key) {
    case ListKey::kUp:
      p = std::max(old - 1, 0);
      break;
    case ListKey::kDown:
      p = std::min(old + 1, count - 1);
      break;
    case ListKey::kLeft:
      // Left steps back one list column (rows positions), clamped to 0, so p equals old only at
      // position 0; only then does the list scroll one column instead.
      p = std::max(old - g.rows, 0);
      if (p == old && in.firstColumn > 0) r.scrollTo = in.firstColumn - 1;
      break;
    case ListKey::kRight:
      // Right stays put only at the last element; only then does it scroll right, and only while
      // below scrollMax.
      p = std::min(old + g.rows, count - 1);
      if (p == old && in.firstColumn < g.scrollMax) r.scrollTo = in.firstColumn + 1;
      break;
    case ListKey::kPageUp:
      p = in.ctrl ? 0 : std::max(old - g.page, 0);
      break;
    case ListKey::kPageDown:
      p = in.ctrl ? count - 1 : std::min(old + g.page, count - 1);
      break;
    case ListKey::kHome:
      // Home goes to the first cell of the first visible column, End to the last cell of the last
      // visible one: firstColumn 2, rows 5, columns 3 gives 10 and 24, then clamped to count - 1.
      p = Clamp(in.firstColumn * g.rows, count);
      break;
    case ListKey::kEnd:
      p = Clamp((in.firstColumn + g.columns) * g.rows - 1, count);
      break;
  }
  // Clamping again keeps p within 0..count-1 even when the old position was -1.
  p = Clamp(p, count);
  r.position = p;
  r.moved = p != old;
  const bool pageKey = key == ListKey::kPageUp || key == ListKey::kPageDown;
  // Shift flips old up to, but not including, the new position. Ctrl alone flips only the old one,
  // except with the page keys, where Ctrl jumps to the ends instead.
  if (in.shift && old >= 0) {
    r.toggled = PositionsBetween(old, p);
  } else if (in.ctrl && !pageKey && old >= 0) {
    r.toggled.push_back(old);
  }
  return r;
}

std::vector<int> PositionsBetween(int from, int to) {
  std::vector<int> positions;
  // Empty when from equals to; otherwise steps by 1 or -1 toward to.
  for (int p = from; p != to; p += to > from ? 1 : -1) positions.push_back(p);
  return positions;
}

std::vector<int> ClickToggledPositions(int old, int position, bool shift, bool ctrl) {
  if (old < 0 || position == old) return {};
  if (shift) return PositionsBetween(old, position);
  if (ctrl) return {old};
  return {};
}

void SetListGeometry(ListCursorState& s, const ListGeometry& g) {
  s.geometry = g;
  s.firstColumn = 0;
  s.cursorCell = g.CellOf(s.currentPosition);
}

CursorRefresh RefreshAfterCursorMove(ListCursorState& s, const TimetableDocument& doc) {
  const ListGeometry& g = s.geometry;
  CursorRefresh r;
  const GridCell cell = g.CellOf(s.currentPosition);
  if (g.ColumnVisible(s.firstColumn, cell.column)) {
    r.oldCell = s.cursorCell;
    r.newCell = cell;
  } else {
    // The cursor column becomes the last visible one, whichever way it left the view: columns 4
    // and cursor column 9 give first column 6, while columns 0..3 give 0.
    s.firstColumn = cell.column <= g.columns - 1 ? 0 : cell.column - (g.columns - 1);
    r.scrolled = true;
    // A scroll repaints the whole list, so both cells are set to the new one.
    r.oldCell = r.newCell = cell;
  }
  r.firstColumn = s.firstColumn;
  s.cursorCell = cell;
  s.currentRecord = s.currentPosition < 0 ? -1 : doc.RecordAtPosition(s.kind, s.currentPosition);
  return r;
}

CursorRefresh SetCursorToPosition(ListCursorState& s, const TimetableDocument& doc, int position) {
  const int count = doc.Count(s.kind);
  s.geometry.count = count;
  s.currentPosition = count == 0 ? -1 : std::clamp(position, 0, count - 1);
  return RefreshAfterCursorMove(s, doc);
}

CursorRefresh SetCursorToRecord(ListCursorState& s, const TimetableDocument& doc, int record) {
  const int count = doc.Count(s.kind);
  if (record < 0 || count == 0) {
    s.geometry.count = count;
    s.currentPosition = -1;
    return RefreshAfterCursorMove(s, doc);
  }
  // A record beyond the table is clamped to the last one, then converted to its display position.
  record = std::min(record, count - 1);
  return SetCursorToPosition(s, doc, doc.PositionOf(s.kind, record));
}

std::string PositionText(const ListCursorState& s) {
  return std::to_string(s.currentPosition + 1) + "/" + std::to_string(s.geometry.count);
}

int TypeAheadPosition(const TimetableDocument& doc, int kind, int position, char ch) {
  const int count = doc.Count(kind);
  if (count == 0) return -1;
  const char wanted = UpperCp1252(ch);
  // Position -1 starts the search at 0. Count 5 from position 3 checks 4, 0, 1, 2 and finally 3,
  // so the current element is tried last.
  const int start = std::max(position, -1);
  for (int i = 1; i <= count; ++i) {
    const int p = (start + i) % count;
    const int record = doc.RecordAtPosition(kind, p);
    // Only the first byte of the record's text is compared.
    const char first = static_cast<char>(doc.RecordAt(kind, record)[0]);
    if (UpperCp1252(first) == wanted) return p;
  }
  return -1;
}

}  // namespace zekodis
