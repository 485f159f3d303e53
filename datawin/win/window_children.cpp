// The data window's children: the title statics, the element list with its cursor cell, one
// control per field, the status bar; placing them as the layout says, the list's geometry and
// scroll bar, the area texts and the field values of the current record.
#include <windows.h>
// The common controls' header needs the Windows types first.
#include <commctrl.h>

#include <algorithm>

#include "datawin/selection.h"
#include "datawin/win/data_window.h"
#include "datawin/win/field_editing.h"
#include "datawin/win/window_sorting.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

// Children are created at zero size and placed later by LayOut; the id travels in the menu
// parameter, as Windows expects for child windows, and a child shows only if its style includes
// WS_VISIBLE.
HWND Child(HWND parent, const char* cls, const char* text, DWORD style, int id, DWORD ex = 0) {
  return CreateWindowExA(ex, cls, text, WS_CHILD | style, 0, 0, 0, 0, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), App().instance,
                         nullptr);
}

// Characters an edit field holds.
int FieldTextLimit(int fieldId) {
  // Edit fields other than the three named here take 16 characters; CreateChildren sets the limit
  // once for each edit box.
  switch (fieldId) {
    case kFieldAbbreviation:
      return 5;
    case kFieldName:
      return 35;
    case kFieldWeeklyHours:
      return 3;
    default:
      return 16;
  }
}

// Drops trailing spaces only: "Ab   " gives "Ab", and a text of spaces, or an empty one, gives an
// empty string.
std::string TrimRight(std::string_view text) {
  size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

// A null child, such as a field without a spin bar, is skipped; a rectangle inverted by a small
// client area gives zero size rather than a negative one.
void Place(HWND child, const DataRect& r) {
  if (child == nullptr) return;
  MoveWindow(child, r.left, r.top, std::max(0, r.Width()), std::max(0, r.Height()), TRUE);
}

}  // namespace

bool AcceptsTyping(HWND edit) {
  // EnableFields reads this to keep a spin bar disabled beside a read-only box.
  return (GetWindowLongPtrA(edit, GWL_STYLE) & ES_READONLY) == 0;
}

void DataWindow::CreateChildren() {
  const SharedGdiObjects& gdi = Program().gdi;
  metrics_ = SharedFontMetrics();
  dataFont_ = DataFontOrStock();
  // Fonts fall back to stock ones when the shared objects have none, and the titles use the label
  // font.
  labelFont_ =
      gdi.listFont != nullptr ? gdi.listFont : static_cast<HFONT>(GetStockObject(ANSI_VAR_FONT));
  titleFont_ = labelFont_;

  const DWORD staticStyle = WS_VISIBLE | SS_NOPREFIX | SS_LEFTNOWORDWRAP | SS_CENTERIMAGE;
  const int areaIds[3] = {kDwSelectionCountId, kDwPositionId, kDwSortKeysId};
  for (int a = 0; a < 3; ++a) {
    // areaStatics_[a] shows area a + 1; LayOut and ShowAreaTexts use the same offset.
    areaStatics_[a] = Child(Window(), "STATIC", "", staticStyle, areaIds[a]);
    SendMessageA(areaStatics_[a], WM_SETFONT, reinterpret_cast<WPARAM>(titleFont_), FALSE);
  }
  list_ = ElementListControl::Create(Window(), kDwElementListId,
                                     WS_VISIBLE | WS_BORDER | WS_HSCROLL | WS_TABSTOP, state_,
                                     *this, state_.kind);

  fields_.clear();
  for (const FieldSpec& spec : FieldCatalogue(state_.kind)) {
    FieldControlPlace f;
    f.spec = spec;
    const DWORD common = WS_VISIBLE | WS_BORDER | WS_TABSTOP;
    // Button fields are owner-drawn and, with BS_NOTIFY, send BN_SETFOCUS, which
    // OnFieldNotification uses to open their chooser.
    if (spec.control == FieldControl::kButton) {
      f.control = Child(Window(), "BUTTON", "", common | BS_OWNERDRAW | BS_NOTIFY, spec.id);
    } else {
      DWORD style = common | ES_AUTOHSCROLL;
      // Number fields refuse non-digits and get a vertical scroll bar whose id is the field id
      // plus kDwSpinIdOffset.
      if (spec.control == FieldControl::kNumber) style |= ES_NUMBER;
      f.control = Child(Window(), "EDIT", "", style, spec.id);
      SendMessageA(f.control, EM_LIMITTEXT, FieldTextLimit(spec.id), 0);
    }
    if (spec.control == FieldControl::kNumber) {
      f.spin = Child(Window(), "SCROLLBAR", "", WS_VISIBLE | SBS_VERT, spec.id + kDwSpinIdOffset);
    }
    SendMessageA(f.control, WM_SETFONT, reinterpret_cast<WPARAM>(dataFont_), FALSE);
    // fields_ keeps FieldCatalogue's order, which LayOut pairs index by index with the layout's
    // fields.
    fields_.push_back(f);
  }
  SetStatusBar(Child(Window(), STATUSCLASSNAMEA, "", WS_VISIBLE | SBARS_SIZEGRIP, kDwStatusBarId));
  // Runs only after every field control exists.
  PrepareFieldControls(*this);
}

void DataWindow::LayOut() {
  // There is nothing to place before CreateChildren, and a minimised window's empty client area
  // would shrink every child to nothing.
  if (list_ == nullptr || IsIconic(Window())) return;
  RECT client;
  GetClientRect(Window(), &client);
  int statusHeight = 0;
  if (StatusBar() != nullptr) {
    RECT r;
    GetWindowRect(StatusBar(), &r);
    statusHeight = r.bottom - r.top;
  }
  HDC dc = GetDC(Window());
  HGDIOBJ old = SelectObject(dc, labelFont_);
  // Label widths are measured with the label font selected into dc; the lambda holds dc, so it is
  // used only within ComputeDataLayout's call, before the font is restored and the DC released.
  LabelWidthFn labelWidth = [dc](std::string_view text) {
    RECT r{0, 0, 0, 0};
    DrawTextA(dc, text.data(), static_cast<int>(text.size()), &r,
              DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
    return static_cast<int>(r.right - r.left);
  };
  layout_ = ComputeDataLayout(state_.kind, metrics_, client.right, client.bottom, statusHeight,
                              labelWidth);
  SelectObject(dc, old);
  ReleaseDC(Window(), dc);

  for (int a = 0; a < 3; ++a) Place(areaStatics_[a], layout_.areas[a + 1]);
  Place(list(), layout_.list);
  // Stops at the shorter of the two lists should their sizes differ.
  for (size_t i = 0; i < fields_.size() && i < layout_.fields.size(); ++i) {
    fields_[i].place = layout_.fields[i];
    Place(fields_[i].control, layout_.fields[i].control);
    Place(fields_[i].spin, layout_.fields[i].spin);
  }
  // Applied after the list has its new size.
  list_->ApplyCellSize();
  // Erases the whole client area so the labels and the window-drawn areas repaint at their new
  // places.
  InvalidateRect(Window(), nullptr, TRUE);
}

// Areas 1 (selection count, recounted: the element under the cursor counts), 2 (position) and
// 3 (sort keys) are statics; area 0 and, for subjects, area 4 ("NAR:") are drawn by the window.
void DataWindow::ShowAreaTexts() {
  std::string selection = RecountSelection(state_, Document());
  SetWindowTextA(areaStatics_[0], selection.c_str());
  SetWindowTextA(areaStatics_[1], PositionText(state_).c_str());
  SetWindowTextA(areaStatics_[2], SortKeysText(state_.kind).c_str());
  // Areas 4 and 0 are painted by the window itself, so only their rectangles are invalidated.
  RECT area4{layout_.areas[4].left, layout_.areas[4].top, layout_.areas[4].right,
             layout_.areas[4].bottom};
  InvalidateRect(Window(), &area4, TRUE);
  RECT area0{layout_.areas[0].left, layout_.areas[0].top, layout_.areas[0].right,
             layout_.areas[0].bottom};
  InvalidateRect(Window(), &area0, TRUE);
}

void DataWindow::LoadFields(int fieldId) {
  TimetableDocument& doc = Document();
  const int record = state_.currentRecord;
  for (const FieldControlPlace& f : fields_) {
    // fieldId 0 loads every field; any other id loads only that field.
    if (fieldId != 0 && f.spec.id != fieldId) continue;
    // Button fields draw their value themselves, so they are only repainted.
    if (f.spec.control == FieldControl::kButton) {
      InvalidateRect(f.control, nullptr, TRUE);
      continue;
    }
    std::string text;
    // Without a current record every box is emptied.
    if (record >= 0) {
      RecordView r(doc.RecordAt(state_.kind, record));
      // Ids not listed here leave the box empty.
      switch (f.spec.id) {
        case kFieldAbbreviation:
          text = TrimRight(r.Abbreviation());
          break;
        case kFieldName:
          text = TrimRight(r.Name());
          break;
        case kFieldCode:
          text = TrimRight(r.Code());
          break;
        case kFieldFormat:
          text = doc.SubjectAt(record).FormatText(doc.Days());
          break;
        case kFieldWeeklyHours:
          text = std::to_string(doc.TeacherAt(record).WeeklyHours());
          break;
      }
    }
    SetWindowTextA(f.control, text.c_str());
  }
  // Enabling depends on the current record, so it is refreshed after each load.
  EnableFields();
}

// Every field control is disabled while an element is being moved or when there is no element;
// a spin bar also while its box is read-only.
void DataWindow::EnableFields() {
  bool enabled = !state_.Moving() && state_.currentRecord >= 0;
  for (const FieldControlPlace& f : fields_) {
    // EnableWindow is called only when the state actually changes.
    if ((IsWindowEnabled(f.control) != FALSE) != enabled) EnableWindow(f.control, enabled);
    bool spinEnabled = enabled && AcceptsTyping(f.control);
    if (f.spin != nullptr && (IsWindowEnabled(f.spin) != FALSE) != spinEnabled) {
      EnableWindow(f.spin, spinEnabled);
    }
  }
}

}  // namespace zekodis::win
