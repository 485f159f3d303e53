/*
 * Prepares and draws the owner-drawn notes lists. PrepareNotesList sets the list's font, its item
 * height and the shift bar's range. ShiftNotesList turns scroll-bar codes into a new shift.
 * NoteRowPainter draws one item from left to right: Field draws a fixed-width label and advances
 * the x position, and Rest draws the remaining text up to the row's right edge. The x position is
 * the state these calls share, so each Field call comes before Rest.
 */
#include "distribution/win/note_lines.h"

#include <algorithm>
#include <string>

#include "distribution/row_text.h"
#include "shell/settings_layout.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

COLORREF DepartmentBackground(int d) {
  // The department number is clamped to 0..63 before its colour entry is looked up.
  uint32_t stored = Settings().BackgroundColour(Settings().DistributionBackgroundTable(),
                                                DepartmentColourEntry(std::clamp(d, 0, 63)));
  // A default colour gives the system window colour; otherwise the stored value's low 24 bits are
  // used as the colour.
  return IsDefaultColour(stored) ? GetSysColor(COLOR_WINDOW)
                                 : static_cast<COLORREF>(stored & 0xFFFFFF);
}

}  // namespace

void PrepareNotesList(HWND list, HWND shiftBar) {
  HFONT font = Program().gdi.fixedFont;
  if (font != nullptr) SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  HDC dc = GetDC(list);
  // The list's current font is selected into the DC only to read its metrics, and the old object
  // is put back before the DC is released.
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(list, WM_GETFONT, 0, 0)));
  TEXTMETRICA tm{};
  GetTextMetricsA(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  // The item height is the text height plus two pixels, and never less than 1.
  SendMessageA(list, LB_SETITEMHEIGHT, 0, std::max<LONG>(1, tm.tmHeight + 2));
  SetScrollRange(shiftBar, SB_CTL, 0, kNoteShiftRange, TRUE);
}

int ShiftNotesList(HWND list, HWND shiftBar, int shift, int code, int thumb) {
  switch (code) {
    // Line steps move by 1 and page steps by 10. For example, shift 95 with SB_PAGERIGHT gives
    // 105, which the clamp below turns into 100.
    case SB_LINELEFT:
      shift -= 1;
      break;
    case SB_LINERIGHT:
      shift += 1;
      break;
    case SB_PAGELEFT:
      shift -= 10;
      break;
    case SB_PAGERIGHT:
      shift += 10;
      break;
    case SB_LEFT:
      shift = 0;
      break;
    case SB_RIGHT:
      shift = kNoteShiftRange;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      shift = thumb;
      break;
    default:
      // Other codes, such as SB_ENDSCROLL, return the shift unchanged without touching the bar or
      // the list.
      return shift;
  }
  shift = std::clamp(shift, 0, kNoteShiftRange);
  SetScrollPos(shiftBar, SB_CTL, shift, TRUE);
  // The whole list is redrawn because every row's text moves.
  InvalidateRect(list, nullptr, TRUE);
  return shift;
}

NoteRowPainter::NoteRowPainter(const DRAWITEMSTRUCT& item)
    : dc_(item.hDC), row_(item.rcItem), x_(item.rcItem.left) {
  TEXTMETRICA tm{};
  GetTextMetricsA(dc_, &tm);
  // The average character width, at least 1, is the unit for every field width and gap.
  cw_ = std::max<LONG>(1, tm.tmAveCharWidth);
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  back_ = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW);
  fore_ = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  SetBkColor(dc_, back_);
  // The empty opaque ExtTextOut fills the whole row with its background before any field is drawn.
  ExtTextOutA(dc_, 0, 0, ETO_OPAQUE, &row_, "", 0, nullptr);
  // Drawing starts half a character in from the row's left edge.
  x_ += cw_ / 2;
}

void NoteRowPainter::Field(std::string_view text, size_t width, int department) {
  std::string shown(text.substr(0, width));
  // The text is cut or blank-padded to exactly `width` characters; for example, "ABC" in width 5
  // becomes "ABC  ".
  shown.resize(width, ' ');
  // The field's box stops at the row's right edge, so a field never draws past the row.
  RECT box{x_, row_.top, std::min<LONG>(x_ + static_cast<LONG>(width) * cw_, row_.right),
           row_.bottom};
  bool coloured = department >= 0;
  SetBkColor(dc_, coloured ? DepartmentBackground(department) : back_);
  SetTextColor(dc_, coloured ? GetSysColor(COLOR_WINDOWTEXT) : fore_);
  ExtTextOutA(dc_, x_, row_.top + 1, ETO_OPAQUE | ETO_CLIPPED, &box, shown.c_str(),
              static_cast<UINT>(shown.size()), nullptr);
  // The next field starts one character after this one, leaving a one-character gap.
  x_ += static_cast<int>(width + 1) * cw_;
}

void NoteRowPainter::Rest(std::string_view text, size_t skip) {
  text.remove_prefix(std::min(skip, text.size()));
  RECT box{x_, row_.top, row_.right, row_.bottom};
  // Nothing is drawn once the fields have reached the row's right edge.
  if (box.left >= box.right) return;
  SetBkColor(dc_, back_);
  SetTextColor(dc_, fore_);
  ExtTextOutA(dc_, x_, row_.top + 1, ETO_CLIPPED, &box, text.data(), static_cast<UINT>(text.size()),
              nullptr);
}

void NoteRowPainter::Line(const NoteLine& line, int shift) {
  // An empty label is drawn in the row's own colours rather than on a department's colour.
  Field(line.first, kNoteLabelWidth, line.first.empty() ? -1 : line.firstDepartment);
  Field(line.second, kNoteLabelWidth, line.second.empty() ? -1 : line.secondDepartment);
  // Each shift step skips two characters of the text, so shift 3 drops the first 6; a negative
  // shift counts as 0.
  Rest(line.text, 2 * static_cast<size_t>(std::max(shift, 0)));
}

}  // namespace zekodis::win
