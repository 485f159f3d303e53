// Drawing of the distribution window: the rows of the four grid panes and the items of the
// department list, each drawn in full when the list asks for it (only visible rows are asked).
#include <algorithm>
#include <string>

#include "database/colour_slots.h"
#include "database/element_kind.h"
#include "distribution/row_text.h"
#include "distribution/win/distribution_view.h"
#include "shell/messages.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kSurplusBackground = RGB(255, 190, 190);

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

enum Align { kLeft, kCentre, kRight };

// Fills r and writes text in it, clipped to it.
void Box(HDC dc, RECT r, std::string_view text, Colours c, Align align = kLeft) {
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

std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string Number(int value) {
  return std::to_string(value);
}

void VerticalLine(HDC dc, const RECT& row, int x) {
  HPEN pen = CreatePen(PS_SOLID, 1, Sys(COLOR_GRAYTEXT));
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, row.left + x, row.top, nullptr);
  LineTo(dc, row.left + x, row.bottom);
  SelectObject(dc, old);
  DeleteObject(pen);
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

COLORREF DistributionView::DepartmentColour(int d) const {
  uint32_t stored = Settings().BackgroundColour(options_.backgroundTable,
                                                DepartmentColourEntry(std::clamp(d, 0, 63)));
  return IsDefaultColour(stored) ? Sys(COLOR_WINDOW) : static_cast<COLORREF>(stored & 0xFFFFFF);
}

bool DistributionView::SubjectColour(int subject, COLORREF& colour) const {
  SubjectRecord record = Document().SubjectAt(subject);
  if (options_.subjectsInDataColour) {
    return DataColour(kSubjects, record.Level(), record.ColourGroup(), colour);
  }
  colour = DepartmentColour(std::min(record.Department(), 63));
  return true;
}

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
  const TimetableDocument& doc = Document();
  std::string star = RowHasNote(row, p) ? "*" : "";
  bool noDepartment = p == kPaneNoDepartment;
  switch (row.kind) {
    case RowKind::kLevelRow:
      return {Trimmed(doc.LevelLabel(kSubjects, row.level)), star + Number(row.hours),
              noDepartment ? "" : Number(row.unassignedHours)};
    case RowKind::kTeacherRow:
      return {ShortText(doc, kTeachers, row.teacher), star + Number(row.weeklyHours),
              Number(row.load)};
    case RowKind::kSubjectRow:
      return {ShortText(doc, kSubjects, row.subject), Number(row.hours),
              Number(row.unassignedHours)};
    case RowKind::kDepartmentTotal:
    case RowKind::kMisplacedTotal:
      return {std::string(LoadMessage(msg::kTotalCaption)), star + Number(row.hours),
              noDepartment ? "" : Number(row.unassignedHours)};
    case RowKind::kTeachersTotal:
      return {std::string(LoadMessage(msg::kTotalCaption)), star + Number(row.weeklyHours),
              Number(row.load)};
    case RowKind::kDepartmentHeading:
      return {HeadingText(row.department), star, ""};
    case RowKind::kMisplacedHeading:
      return {std::string(LoadMessage(msg::kMisplacedSubjectsTitle)), "", ""};
  }
  return {};
}

void DistributionView::MeasureItem(MEASUREITEMSTRUCT& item) const {
  item.itemHeight = static_cast<UINT>(std::max(1, ch_ + 1));
}

void DistributionView::PaintCaption(HDC dc) const {
  const ViewRect& r = layout_.Child(kChildDepartmentCaption).rect;
  if (r.IsEmpty()) return;
  HGDIOBJ old = SelectObject(dc, font_);
  std::string caption(LoadMessage(msg::kDepartmentHoursCaption));
  Box(dc, RECT{r.left, r.top, r.right, r.bottom}, caption, ButtonFace());
  SelectObject(dc, old);
}

namespace {

// Everything one row drawing needs to know about its pane.
struct RowContext {
  const DistributionView* view;
  int pane;
  int cw;
  int unit;
  int firstColumn;
  int cursorColumn;  // -1: the row is not the cursor row
  bool focused;
};

}  // namespace

void DistributionView::DrawItem(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1)) return;
  HDC dc = item.hDC;
  HGDIOBJ oldFont = SelectObject(dc, font_);
  RECT rc = item.rcItem;
  const TimetableDocument& doc = Document();

  if (item.CtlID == IDC_DV_DEPARTMENTS) {
    const std::vector<DepartmentListItem>& items = model_.DepartmentList();
    size_t i = item.itemData;
    bool grey = moveMode || !IsWindowEnabled(departmentList_);
    int width = rc.right - rc.left;
    ItemTexts texts = DepartmentItemTexts(i);
    Colours labelColours = grey ? Greyed() : Normal();
    if (i < items.size() && !grey) labelColours = OnColour(DepartmentColour(items[i].department));
    Box(dc, Span(rc, 0, 6 * cw_), texts.label, labelColours);
    int surplus =
        i < items.size() ? model_.Surplus(items[i].department) : model_.TotalRow().surplus;
    bool selected = i < items.size() && (item.itemState & ODS_SELECTED);
    Colours figures = grey ? Greyed() : selected ? Selected() : Normal();
    Box(dc, Span(rc, 6 * cw_, 10 * cw_), texts.first, figures, kRight);
    bool mark = surplus != 0 && !options_.noSurplusHighlight && !grey;
    Box(dc, Span(rc, 10 * cw_, width), "", figures);
    Box(dc, Span(rc, 10 * cw_, 14 * cw_), texts.second,
        mark ? OnColour(kSurplusBackground) : figures, kRight);
    SelectObject(dc, oldFont);
    return;
  }

  int p = PaneOfListId(static_cast<int>(item.CtlID));
  if (p < 0) {
    SelectObject(dc, oldFont);
    return;
  }
  const DistributionList& list = ListOf(p);
  size_t r = item.itemData;
  if (r >= list.rows.size()) {
    SelectObject(dc, oldFont);
    return;
  }
  const DistributionRow& row = list.rows[r];
  const GridPane& pane = panes_[p];
  bool focused = GetFocus() == pane.list;
  bool isCursorRow = (item.itemState & ODS_SELECTED) != 0;
  int unit = sizes_.cellUnits[p];
  int cellStart = CellStart(p, cw_);
  int divider = DividerX(p, cw_);
  int cellWidth = CellWidth(p, unit);
  int width = rc.right - rc.left;
  std::string star = "*";

  // The cursor cell of a row without cells, or beyond its last cell.
  auto emptyCursorCell = [&](int cells) {
    if (!isCursorRow) return;
    int column = pane.scroll.cursorColumn;
    if (column < cells || column < pane.scroll.firstColumn) return;
    int offset = column - pane.scroll.firstColumn;
    if (offset >= pane.scroll.visibleColumns) return;
    RECT cell = Span(rc, cellStart + offset * cellWidth, cellStart + (offset + 1) * cellWidth);
    if (focused) {
      uint32_t stored = Settings().BackgroundColour(options_.backgroundTable, 0);
      Box(dc, cell, "",
          OnColour(IsDefaultColour(stored) ? Sys(COLOR_HIGHLIGHT)
                                           : static_cast<COLORREF>(stored & 0xFFFFFF)));
    } else if (cells > 0) {
      FrameRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    }
  };

  // Left part: text in 11cw, the first figure in 4.5cw, "-" and the second figure up to the
  // divider.
  ItemTexts texts = RowTexts(p, row);
  auto leftPart = [&](Colours textColours, bool secondMarked, Align textAlign = kLeft) {
    Box(dc, Span(rc, 0, 11 * cw_), texts.label, textColours, textAlign);
    Box(dc, Span(rc, 11 * cw_, 11 * cw_ + 9 * cw_ / 2), texts.first, Normal(), kCentre);
    int left = 11 * cw_ + 9 * cw_ / 2;
    if (!texts.second.empty()) {
      Box(dc, Span(rc, left, left + cw_), "-", Normal(), kLeft);
      Box(dc, Span(rc, left + cw_, divider), texts.second,
          secondMarked ? OnColour(kSurplusBackground) : Normal(), kCentre);
    } else {
      Box(dc, Span(rc, left, divider), "", Normal());
    }
    Box(dc, Span(rc, divider, width), "", Normal());
  };

  // The visible cells of the row and "»" when more follow.
  auto drawCells = [&](auto drawCell) {
    std::span<const DistributionCell> cells = list.CellsOf(row);
    int count = static_cast<int>(cells.size());
    int first = pane.scroll.firstColumn;
    int visible = pane.scroll.visibleColumns;
    for (int k = 0; k < visible && first + k < count; ++k) {
      RECT cell = Span(rc, cellStart + k * cellWidth, cellStart + (k + 1) * cellWidth);
      bool cursor = isCursorRow && pane.scroll.cursorColumn == first + k;
      drawCell(cell, cells[first + k], cursor);
      if (cursor && !focused) FrameRect(dc, &cell, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
    }
    if (first + visible < count) {
      Box(dc, Span(rc, cellStart + visible * cellWidth, cellStart + visible * cellWidth + 2 * cw_),
          "\xBB", Normal(), kCentre);
    }
    emptyCursorCell(count);
  };

  auto cellColours = [&](COLORREF elementColour, bool hasColour, bool cursor, bool greyed) {
    if (cursor && focused) return greyed ? ButtonFace() : Selected();
    if (greyed) return Greyed();
    return hasColour ? OnColour(elementColour) : Normal();
  };

  int d = row.department;
  switch (row.kind) {
    case RowKind::kDepartmentHeading:
    case RowKind::kMisplacedHeading: {
      bool misplaced = row.kind == RowKind::kMisplacedHeading;
      Colours c = OnColour(DepartmentColour(misplaced ? 63 : d));
      Box(dc, rc, "", c);
      if (misplaced) {
        Box(dc, Span(rc, 0, width), std::string(LoadMessage(msg::kMisplacedSubjectsTitle)), c);
      } else {
        const std::string& heading = texts.label;
        bool noted = texts.first == star;
        if (d == 63) {
          Box(dc, Span(rc, 0, width), (noted ? star : std::string()) + heading, c);
        } else {
          Box(dc, Span(rc, 0, 10 * cw_), heading.substr(0, 10), c);
          Box(dc, Span(rc, 10 * cw_, 11 * cw_), noted ? star : "", c);
          Box(dc, Span(rc, 11 * cw_, width), heading.size() > 10 ? heading.substr(10) : "", c);
        }
      }
      emptyCursorCell(0);
      break;
    }
    case RowKind::kLevelRow: {
      bool noDepartment = p == kPaneNoDepartment;
      leftPart(Normal(), false);
      VerticalLine(dc, rc, divider);
      drawCells([&](RECT cell, const DistributionCell& c, bool cursor) {
        COLORREF colour = 0;
        bool hasColour = SubjectColour(c.index, colour);
        bool greyed = !noDepartment && c.unassigned == 0;
        Colours cc = cellColours(colour, hasColour, cursor, greyed);
        std::string abbreviation =
            Trimmed(std::string(Document().SubjectAt(c.index).Abbreviation()));
        std::string entries = (CellHasNote(row, c) ? star : std::string()) + Number(c.entries);
        int u = (cell.right - cell.left) / (noDepartment ? 2 : 3);
        Box(dc, {cell.left, cell.top, cell.left + u, cell.bottom}, abbreviation, cc);
        if (noDepartment) {
          Box(dc, {cell.left + u, cell.top, cell.right, cell.bottom}, entries, cc, kCentre);
        } else {
          Box(dc, {cell.left + u, cell.top, cell.left + 2 * u, cell.bottom}, entries, cc, kCentre);
          Box(dc, {cell.left + 2 * u, cell.top, cell.right, cell.bottom}, Number(c.unassigned), cc,
              kCentre);
        }
      });
      break;
    }
    case RowKind::kTeacherRow: {
      COLORREF colour = 0;
      bool hasColour = TeacherColour(row.teacher, colour);
      leftPart(hasColour ? OnColour(colour) : Normal(), false);
      VerticalLine(dc, rc, divider);
      drawCells([&](RECT cell, const DistributionCell& c, bool cursor) {
        COLORREF subjectColour = 0;
        bool has = SubjectColour(c.index, subjectColour);
        Colours cc = cellColours(subjectColour, has, cursor, false);
        int u = (cell.right - cell.left) / 3;
        Box(dc, {cell.left, cell.top, cell.left + 2 * u, cell.bottom},
            ShortText(doc, kSubjects, c.index), cc);
        std::string count = (CellHasNote(row, c) ? star : std::string()) + Number(c.entries);
        Box(dc, {cell.left + 2 * u, cell.top, cell.right, cell.bottom}, count, cc, kCentre);
      });
      break;
    }
    case RowKind::kSubjectRow: {
      COLORREF colour = 0;
      bool hasColour = SubjectColour(row.subject, colour);
      leftPart(hasColour ? OnColour(colour) : Normal(), row.highlighted);
      VerticalLine(dc, rc, divider);
      drawCells([&](RECT cell, const DistributionCell& c, bool cursor) {
        Colours cc = c.highlighted ? Selected()
                                   : cellColours(DepartmentColour(c.index), true, cursor, false);
        if (cursor && focused) cc = Selected();
        int u = (cell.right - cell.left) / 3;
        Box(dc, {cell.left, cell.top, cell.left + u, cell.bottom},
            DepartmentShortLabel(doc, c.index), cc);
        Box(dc, {cell.left + u, cell.top, cell.left + 2 * u, cell.bottom}, Number(c.entries), cc,
            kCentre);
        Box(dc, {cell.left + 2 * u, cell.top, cell.right, cell.bottom}, Number(c.unassigned), cc,
            kCentre);
      });
      break;
    }
    case RowKind::kDepartmentTotal:
    case RowKind::kTeachersTotal:
    case RowKind::kMisplacedTotal: {
      bool noDepartment = p == kPaneNoDepartment;
      leftPart(Normal(), false, kRight);
      std::string caption(LoadMessage(row.kind == RowKind::kTeachersTotal
                                          ? msg::kHoursAssignedCaption
                                          : msg::kHoursUnassignedCaption));
      if (noDepartment) caption = caption.substr(0, 6) + ")";
      Box(dc, Span(rc, cellStart, width), caption, Normal());
      emptyCursorCell(0);
      break;
    }
  }
  SelectObject(dc, oldFont);
}

}  // namespace zekodis::win
