#pragma once
// Drawing the rows of the notes lists (dialogs NotasReparto and NotasQuitadas): department
// headings and note lines, their labels on the departments' colours, the texts shifted sideways
// by the lists' scroll bar 224.
#include <windows.h>

#include <string_view>

#include "distribution/note_commands.h"

namespace zekodis::win {

// Steps of the shift bar (range 0..100); each step shifts the texts by two characters.
inline constexpr int kNoteShiftRange = 100;

// The list's rows in the fixed-pitch font, one character high plus a pixel above and below;
// the shift bar set to its range.
void PrepareNotesList(HWND list, HWND shiftBar);
// The shift after a WM_HSCROLL of the bar (code, thumb), kept within the range; the bar and
// the list follow it.
int ShiftNotesList(HWND list, HWND shiftBar, int shift, int code, int thumb);

// One row of a notes list, drawn field by field from its left edge.
class NoteRowPainter {
 public:
  explicit NoteRowPainter(const DRAWITEMSTRUCT& item);

  // A field of `width` characters: the text blank-padded, on department d's colour (-1: the
  // row's own colours).
  void Field(std::string_view text, size_t width, int department);
  // The rest of the row: the text without its first `skip` characters.
  void Rest(std::string_view text, size_t skip = 0);
  // The two labels and the text of a note line, the text shifted by `shift` steps.
  void Line(const NoteLine& line, int shift);

 private:
  HDC dc_;
  RECT row_;
  int cw_ = 8;
  int x_;
  COLORREF back_;
  COLORREF fore_;
};

}  // namespace zekodis::win
