#pragma once
// The keys of a data window's element list: the new cursor, a column scroll, and the positions
// whose selection Shift or Ctrl would toggle. Pure; the window applies the result.
#include <vector>

#include "datawin/list_geometry.h"

namespace zekodis {

class TimetableDocument;

enum class ListKey { kUp, kDown, kLeft, kRight, kPageUp, kPageDown, kHome, kEnd };

struct ListKeyInput {
  int position = -1;    // CurrentPosition
  int firstColumn = 0;  // of the list as shown
  bool shift = false;
  bool ctrl = false;
};

struct ListKeyResult {
  int position = -1;          // the new cursor (unchanged when the key did not move it)
  bool moved = false;         // position differs: the window calls RefreshAfterCursorMove
  int scrollTo = -1;          // >= 0: set the first column to this and repaint (cursor kept)
  std::vector<int> toggled;   // positions whose selection flips, in order
};

ListKeyResult NavigateList(ListKey key, const ListKeyInput& in, const ListGeometry& g);

// Type-ahead: starting after position and wrapping, the next position whose element's
// abbreviation begins with ch (compared upper-cased, Windows-1252); -1 when none.
int TypeAheadPosition(const TimetableDocument& doc, int kind, int position, char ch);

// Upper case of a Windows-1252 character (letters with accents included).
char UpperCp1252(char c);

}  // namespace zekodis
