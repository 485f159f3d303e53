// Painting of the data window: the title strip's drawn areas (0 and 4), the field labels with
// the current one highlighted and the owner-drawn field buttons (the element list paints
// itself).
#include <windows.h>

#include <algorithm>

#include "datawin/field_button_text.h"
#include "datawin/win/data_window.h"
#include "shell/messages.h"
#include "shell/win/program_state.h"
#include "shell/win/shared_gdi.h"

namespace zekodis::win {
namespace {

RECT ToRect(const DataRect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

void DrawLine(HDC dc, const std::string& text, RECT r, UINT format) {
  DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r,
            format | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

std::string DataWindow::AreaZeroText() const {
  if (state_.Moving()) {
    return MoveTitleText(Document(), state_.kind, state_.moveSource, NamesMode());
  }
  return DataWindowTitle(state_.kind);
}

void DataWindow::PaintWindow(HDC dc) {
  TimetableDocument& doc = Document();
  HGDIOBJ old = SelectObject(dc, titleFont_);
  SetBkMode(dc, OPAQUE);

  // Area 0: the title, or the element being moved in the highlight colours.
  RECT area0 = ToRect(layout_.areas[0]);
  const int back = state_.Moving() ? COLOR_HIGHLIGHT : COLOR_WINDOW;
  FillRect(dc, &area0, GetSysColorBrush(back));
  SetTextColor(dc, GetSysColor(state_.Moving() ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(back));
  DrawLine(dc, AreaZeroText(), area0, DT_LEFT | DT_VCENTER);

  // Area 4 of the subjects window: the subject's occurrences in the distribution.
  if (state_.kind == kSubjects && !layout_.areas[4].IsEmpty()) {
    RECT area4 = ToRect(layout_.areas[4]);
    FillRect(dc, &area4, GetSysColorBrush(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    DrawLine(dc, NarText(doc, state_.currentRecord), area4, DT_LEFT | DT_TOP);
  }

  // Field labels, the current field's in the highlight colours.
  SelectObject(dc, labelFont_);
  for (size_t i = 0; i < fields_.size(); ++i) {
    const FieldControlPlace& f = fields_[i];
    RECT r = ToRect(f.place.label);
    bool current = static_cast<int>(i) == state_.currentField;
    int back = current ? COLOR_HIGHLIGHT : COLOR_WINDOW;
    FillRect(dc, &r, GetSysColorBrush(back));
    SetTextColor(dc, GetSysColor(current ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(back));
    DrawLine(dc, std::string(LoadMessage(f.spec.labelMessage)), r, DT_LEFT | DT_VCENTER);
  }
  SelectObject(dc, old);
}

void DataWindow::DrawFieldButton(const DRAWITEMSTRUCT& item) {
  if (item.CtlType != ODT_BUTTON) return;
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  bool disabled = (item.itemState & ODS_DISABLED) != 0;
  COLORREF colour;
  bool coloured = !disabled && ElementBackground(state_.kind, state_.currentRecord, colour);
  if (coloured) {
    FillRect(dc, &r, SolidColourBrush(colour));
    SetTextColor(dc, RGB(0, 0, 0));
  } else {
    FillRect(dc, &r, GetSysColorBrush(COLOR_WINDOW));
    SetTextColor(dc, GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
  }
  SetBkMode(dc, TRANSPARENT);
  HGDIOBJ old = SelectObject(dc, dataFont_);
  std::string text =
      FieldButtonText(Document(), state_.kind, state_.currentRecord, static_cast<int>(item.CtlID));
  DrawLine(dc, text, r, DT_CENTER | DT_VCENTER);
  if (item.itemState & ODS_FOCUS) {
    RECT focus = r;
    InflateRect(&focus, -2, -2);
    DrawFocusRect(dc, &focus);
  }
  SelectObject(dc, old);
}

}  // namespace zekodis::win
