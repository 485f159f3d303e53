#pragma once
// The cursor of an element list (the data windows' and the dialogs' that show one): where it
// stands and what a cursor move must repaint; the keys' new cursor, a column scroll, and the
// positions whose selection Shift or Ctrl would toggle. Pure; the list control applies them.
#include <string>
#include <vector>

#include "datawin/list_geometry.h"

namespace zekodis {

class TimetableDocument;

// The cursor and the scrolling of a list of one kind's elements shown in the document's display
// order.
struct ListCursorState {
  int kind = 0;
  int currentRecord = -1;    // record under the cursor; -1 when the table is empty
  int currentPosition = -1;  // display position of the cursor; -1 when the table is empty
  int firstColumn = 0;       // leftmost visible list column
  GridCell cursorCell;       // cell of the cursor as last shown
  ListGeometry geometry;     // of the list as last laid out

  bool HasCursor() const { return currentPosition >= 0; }
};

// Sets the geometry after a re-size: the first column goes back to 0.
void SetListGeometry(ListCursorState& s, const ListGeometry& g);

// What the list must repaint after the cursor moved.
struct CursorRefresh {
  bool scrolled = false;  // firstColumn changed: set the scroll bar and repaint the whole list
  int firstColumn = 0;
  GridCell oldCell;  // when not scrolled: invalidate these two cells
  GridCell newCell;
};

// After any change of currentPosition: scrolls when the cursor's column is not visible (the
// cursor column becomes the last visible one), remembers the cursor cell and sets
// currentRecord from the position.
CursorRefresh RefreshAfterCursorMove(ListCursorState& s, const TimetableDocument& doc);
// currentRecord = r clamped to 0..count-1 (-1 for negative r), the position of that record,
// then RefreshAfterCursorMove.
CursorRefresh SetCursorToRecord(ListCursorState& s, const TimetableDocument& doc, int record);
// Sets the cursor to a position (clamped to 0..count-1, -1 when empty), then
// RefreshAfterCursorMove.
CursorRefresh SetCursorToPosition(ListCursorState& s, const TimetableDocument& doc, int position);

// The position and the count: position + 1, "/" and the count ("3/45"; "0/0" when empty).
std::string PositionText(const ListCursorState& s);

enum class ListKey { kUp, kDown, kLeft, kRight, kPageUp, kPageDown, kHome, kEnd };

struct ListKeyInput {
  int position = -1;    // CurrentPosition
  int firstColumn = 0;  // of the list as shown
  bool shift = false;
  bool ctrl = false;
};

struct ListKeyResult {
  int position = -1;         // the new cursor (unchanged when the key did not move it)
  bool moved = false;        // position differs: the window calls RefreshAfterCursorMove
  int scrollTo = -1;         // >= 0: set the first column to this and repaint (cursor kept)
  std::vector<int> toggled;  // positions whose selection flips, in order
};

ListKeyResult NavigateList(ListKey key, const ListKeyInput& in, const ListGeometry& g);

// The positions from one up to, not including, another, in walking order (Shift with a key or
// a click: their selection flips).
std::vector<int> PositionsBetween(int from, int to);
// A left click moving the cursor from old to position: Shift flips the positions between them,
// otherwise Ctrl flips the old cursor; nothing without an old cursor or when it stays.
std::vector<int> ClickToggledPositions(int old, int position, bool shift, bool ctrl);

// Type-ahead: starting after position and wrapping, the next position whose element's
// abbreviation begins with ch (compared upper-cased, Windows-1252); -1 when none.
int TypeAheadPosition(const TimetableDocument& doc, int kind, int position, char ch);

// Upper case of a Windows-1252 character (letters with accents included).
char UpperCp1252(char c);

}  // namespace zekodis
