// Drawing of the distribution window: the rows of the four grid panes and the items of the
// department list as they are shown (ShownPaneRow, ShownDepartmentRow), drawn by the functions
// of row_drawing.h in full when the list asks for them (only visible rows are asked).
#include <algorithm>
#include <optional>
#include <string>

#include "database/colour_slots.h"
#include "database/element_kind.h"
#include "distribution/pane_row_texts.h"
#include "distribution/row_text.h"
#include "distribution/win/dc_scope.h"
#include "distribution/win/distribution_view.h"
#include "shell/messages.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

COLORREF Sys(int index) {
  return GetSysColor(index);
}

std::string Number(int value) {
  return std::to_string(value);
}

// Data-window colour of an element: the slot its list colouring gives it, in the colouring's
// background table; false when that colouring gives it none.
bool DataColour(int kind, int level, int group, COLORREF& colour) {
  uint8_t colouring = Settings().ListColouring(kind);
  int mode = colouring & 3;
  int table = (colouring >> 2) & 3;
  int slot = ListColourSlot(mode, level, group);
  if (slot == kNoColourSlot) return false;
  uint32_t stored = Settings().BackgroundColour(table, slot);
  if (IsDefaultColour(stored)) return false;
  colour = static_cast<COLORREF>(stored & 0xFFFFFF);
  return true;
}

}  // namespace

// d is clamped to 0..63, so any index reaches a table entry. A default entry gives the system
// window colour.
COLORREF DistributionView::DepartmentColour(int d) const {
  uint32_t stored = Settings().BackgroundColour(options_.backgroundTable,
                                                DepartmentColourEntry(std::clamp(d, 0, 63)));
  return IsDefaultColour(stored) ? Sys(COLOR_WINDOW) : static_cast<COLORREF>(stored & 0xFFFFFF);
}

// With data colours on, the subject may have no colour; in department colouring it always gets
// one. Its department is capped at 63.
bool DistributionView::SubjectColour(int subject, COLORREF& colour) const {
  SubjectRecord record = Document().SubjectAt(subject);
  if (options_.subjectsInDataColour) {
    return DataColour(kSubjects, record.Level(), record.ColourGroup(), colour);
  }
  colour = DepartmentColour(std::min(record.Department(), 63));
  return true;
}

// Outside data colours the teacher is coloured through the department table by its level.
bool DistributionView::TeacherColour(int teacher, COLORREF& colour) const {
  TeacherRecord record = Document().TeacherAt(teacher);
  if (options_.teachersInDataColour) {
    return DataColour(kTeachers, record.Level(), record.ColourGroup(), colour);
  }
  colour = DepartmentColour(record.Level());
  return true;
}

std::string DistributionView::HeadingText(int d) const {
  return DepartmentHeadingText(Document(), d);
}

// An index past the department items is the total row, with the total caption, hours and surplus.
DistributionView::ItemTexts DistributionView::DepartmentItemTexts(size_t i) const {
  const std::vector<DepartmentListItem>& items = model_.DepartmentList();
  if (i < items.size()) {
    int d = items[i].department;
    return {DepartmentShortLabel(Document(), d), Number(model_.DepartmentHours(d)),
            Number(model_.Surplus(d))};
  }
  TotalRowFigures total = model_.TotalRow();
  return {std::string(LoadMessage(msg::kTotalCaption)), Number(total.hours), Number(total.surplus)};
}

DistributionView::ItemTexts DistributionView::RowTexts(int p, const DistributionRow& row) const {
  PaneRowTexts texts = PaneRowTextsOf(model_, p, row);
  // The "*" marks a noted row in front of its first figure.
  return {texts.label, (texts.noted ? "*" : "") + texts.first, texts.second};
}

void DistributionView::MeasureItem(MEASUREITEMSTRUCT& item) const {
  // Every item is one pixel taller than the character height, and never under 1.
  item.itemHeight = static_cast<UINT>(std::max(1, ch_ + 1));
}

void DistributionView::PaintCaption(HDC dc) const {
  const ViewRect& r = layout_.Child(kChildDepartmentCaption).rect;
  if (r.IsEmpty()) return;
  DcStateScope state(dc);
  SelectObject(dc, font_);
  DrawCaption(dc, RECT{r.left, r.top, r.right, r.bottom},
              LoadMessage(msg::kDepartmentHoursCaption));
}

RowStyle DistributionView::PaneRowStyle(int p, bool cursorRow) const {
  const GridPane& pane = panes_[p];
  RowStyle style;
  style.pane = p;
  style.cw = cw_;
  style.cellUnit = sizes_.cellUnits[p];
  style.firstColumn = pane.scroll.firstColumn;
  style.visibleColumns = pane.scroll.visibleColumns;
  // Only the cursor row gets a cursor column; other rows get -1 and draw no cursor cell.
  style.cursorColumn = cursorRow ? pane.scroll.cursorColumn : -1;
  style.focused = GetFocus() == pane.list;
  style.greyed = !IsWindowEnabled(pane.list);
  // The cursor colour is entry 0 of the chosen background table, or the system highlight colour
  // when that entry is default.
  uint32_t stored = Settings().BackgroundColour(options_.backgroundTable, 0);
  style.cursorColour =
      IsDefaultColour(stored) ? Sys(COLOR_HIGHLIGHT) : static_cast<COLORREF>(stored & 0xFFFFFF);
  return style;
}

DepartmentRow DistributionView::ShownDepartmentRow(size_t i, bool selected) const {
  const std::vector<DepartmentListItem>& items = model_.DepartmentList();
  const bool listed = i < items.size();
  ItemTexts texts = DepartmentItemTexts(i);
  DepartmentRow row;
  row.label = texts.label;
  row.hours = texts.first;
  row.surplus = texts.second;
  // Rows are greyed in move mode and while the list is disabled.
  row.greyed = moveMode || !IsWindowEnabled(departmentList_);
  if (listed) row.colour = DepartmentColour(items[i].department);
  // The total row gets no colour and is never shown as selected.
  row.selected = listed && selected;
  const int surplus = listed ? model_.Surplus(items[i].department) : model_.TotalRow().surplus;
  // A non-zero surplus is marked unless the option turns marking off or the row is greyed.
  row.surplusMarked = surplus != 0 && !options_.noSurplusHighlight && !row.greyed;
  return row;
}

namespace {

// The colour that colourOf(element, colour) gives the element, if any.
template <typename ColourOf>
std::optional<COLORREF> ColourIfAny(ColourOf colourOf, int element) {
  COLORREF colour = 0;
  if (!colourOf(element, colour)) return std::nullopt;
  return colour;
}

RowLeftPart LeftPartOf(const DistributionView::ItemTexts& texts) {
  RowLeftPart left;
  left.label = texts.label;
  left.first = texts.first;
  left.second = texts.second;
  return left;
}

}  // namespace

PaneRow DistributionView::ShownPaneRow(int p, const DistributionRow& row,
                                       const RowStyle& style) const {
  // Headings and totals are returned at once; level, teacher and subject rows fall through to the
  // cell row.
  ItemTexts texts = RowTexts(p, row);
  switch (row.kind) {
    case RowKind::kMisplacedHeading:
      return HeadingRow{std::string(LoadMessage(msg::kMisplacedSubjectsTitle)), false, false,
                        DepartmentColour(63)};
    case RowKind::kDepartmentHeading: {
      // The heading counts as noted when its first text is just the marker "*".
      const bool noted = texts.first == "*";
      // Department 63 shows the marker in front of its label, with the second field false.
      if (row.department == 63) {
        return HeadingRow{texts.first + texts.label, false, noted, DepartmentColour(63)};
      }
      return HeadingRow{texts.label, true, noted, DepartmentColour(row.department)};
    }
    case RowKind::kDepartmentTotal:
    case RowKind::kTeachersTotal:
    case RowKind::kMisplacedTotal: {
      RowLeftPart left = LeftPartOf(texts);
      left.labelRight = true;
      return TotalRow{left, PaneTotalCaption(p, row)};
    }
    case RowKind::kLevelRow:
    case RowKind::kTeacherRow:
    case RowKind::kSubjectRow:
      break;
  }
  CellRow shown;
  shown.left = LeftPartOf(texts);
  auto subjectColour = [this](int subject, COLORREF& colour) {
    return SubjectColour(subject, colour);
  };
  auto teacherColour = [this](int teacher, COLORREF& colour) {
    return TeacherColour(teacher, colour);
  };
  if (row.kind == RowKind::kTeacherRow) {
    shown.left.colour = ColourIfAny(teacherColour, row.teacher);
  } else if (row.kind == RowKind::kSubjectRow) {
    shown.left.colour = ColourIfAny(subjectColour, row.subject);
    shown.left.secondMarked = row.highlighted;
  }
  shown.cellCount = row.cellCount;
  for (PaneCellTexts& texts :
       PaneCellTextsOf(model_, p, row, style.firstColumn, style.visibleColumns)) {
    ShownCell cell;
    cell.units = texts.units;
    cell.firstUnits = texts.firstUnits;
    cell.greyed = texts.greyed;
    cell.highlighted = texts.highlighted;
    // In a subject row a cell's index is a department and always has a colour. In the other rows
    // it is a subject, and the cell has no colour when that subject gets none.
    if (row.kind == RowKind::kSubjectRow) {
      cell.colour = DepartmentColour(texts.index);
    } else {
      cell.colour = ColourIfAny(subjectColour, texts.index);
    }
    cell.texts = {std::move(texts.text)};
    for (size_t f = 0; f < texts.figures.size(); ++f) {
      // Only the first figure carries the note marker.
      cell.texts.push_back((f == 0 && texts.noted ? "*" : "") + texts.figures[f]);
    }
    shown.shown.push_back(std::move(cell));
  }
  return shown;
}

// The list's owner drawing: the row of the item's number, drawn as shown.
void DistributionView::DrawItem(const DRAWITEMSTRUCT& item) {
  // An item id of -1 comes from an empty list box and there is nothing to draw.
  if (item.itemID == static_cast<UINT>(-1)) return;
  DcStateScope state(item.hDC);
  SelectObject(item.hDC, font_);
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  if (item.CtlID == IDC_DV_DEPARTMENTS) {
    RowStyle style;
    style.cw = cw_;
    DrawDepartmentRow(item.hDC, item.rcItem, ShownDepartmentRow(item.itemID, selected), style);
    return;
  }
  const int p = PaneOfListId(static_cast<int>(item.CtlID));
  if (p < 0) return;
  const DistributionList& list = ListOf(p);
  // Rows past the model's list are skipped, so a list box out of step with the model draws nothing
  // there.
  if (item.itemID >= list.rows.size()) return;
  const RowStyle style = PaneRowStyle(p, selected);
  DrawPaneRow(item.hDC, item.rcItem, ShownPaneRow(p, list.rows[item.itemID], style), style);
}

}  // namespace zekodis::win
