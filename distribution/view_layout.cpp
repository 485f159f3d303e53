/*
 * Turns a client size, font metrics, stored bar positions and two view options into the rectangle
 * and visibility of each child of the distribution window, plus each bar's move range and the cell
 * columns each grid pane can show. LayOutView first keeps each stored bar that lies within its
 * range and resets the others, then places the children band by band around the kept bars.
 * BarLimits, ClampBar and StepBar reuse the same range rules on a LayoutInput, so dragging and the
 * bar commands agree with the layout. The cell geometry helpers and scroll range counts serve the
 * grid panes' painting, hit testing and scroll bars.
 */
#include "distribution/view_layout.h"

#include <algorithm>
#include <vector>

#include "database/byte_order.h"
#include "database/timetable_document.h"
#include "distribution/distribution_model.h"
#include "resources/resource_ids.h"

namespace zekodis {
namespace {

// Indexed by PaneIndex; PaneOfListId also searches this table to map a list id back to its pane.
constexpr int kListIds[kPaneCount] = {IDC_DV_SUBJECTS, IDC_DV_NO_DEPARTMENT, IDC_DV_TEACHERS,
                                      IDC_DV_MISPLACED};
constexpr int kScrollIds[kPaneCount] = {IDC_DV_SUBJECTS_CELLS, IDC_DV_NO_DEPARTMENT_CELLS,
                                        IDC_DV_TEACHERS_CELLS, IDC_DV_MISPLACED_CELLS};
constexpr int kBarIds[kBarCount] = {IDC_DV_UPPER_LEFT_BAR, IDC_DV_UPPER_RIGHT_BAR, IDC_DV_LOWER_BAR,
                                    IDC_DV_HORIZONTAL_BAR};
// Indexed by ViewChild, so its order must match that enum; the leading 0 belongs to the department
// caption, which has no control.
constexpr int kChildIds[kViewChildCount] = {
    0,
    IDC_DV_DEPARTMENTS,
    IDC_DV_SUBJECT_DESCRIPTION,
    IDC_DV_MOVE_PROMPT,
    IDC_DV_TEACHER_DESCRIPTION,
    IDC_DV_SUBJECTS,
    IDC_DV_SUBJECTS_CELLS,
    IDC_DV_SUBJECT_NOTE_LABEL,
    IDC_DV_SUBJECT_NOTE,
    IDC_DV_TEACHERS,
    IDC_DV_TEACHERS_CELLS,
    IDC_DV_TEACHER_NOTE_LABEL,
    IDC_DV_TEACHER_NOTE,
    IDC_DV_MISPLACED,
    IDC_DV_MISPLACED_CELLS,
    IDC_DV_NO_DEPARTMENT,
    IDC_DV_NO_DEPARTMENT_CELLS,
    IDC_DV_UPPER_LEFT_BAR,
    IDC_DV_UPPER_RIGHT_BAR,
    IDC_DV_LOWER_BAR,
    IDC_DV_HORIZONTAL_BAR,
};

// Rectangles never turn inside out when the window is too small for its bars.
ViewRect Box(int left, int top, int right, int bottom) {
  // A right or bottom edge that falls before its start collapses onto it, so the rectangle has
  // width or height 0 and IsEmpty is true.
  return {left, top, std::max(left, right), std::max(top, bottom)};
}

int LaidOutWidth(const LayoutInput& in) {
  return in.clientWidth < in.minWidth ? in.narrowWidth : in.clientWidth;
}

int LaidOutHeight(const LayoutInput& in) {
  // Clamped at 0, so a status bar taller than the client gives an empty height rather than a
  // negative one.
  return std::max(0, in.clientHeight - in.statusBarHeight);
}

bool Within(int v, const BarRange& r) {
  return r.min <= v && v <= r.max;
}

// The ranges of the layout's keeping rules; each depends on the bars it names as they are.
BarRange RangeOf(Bar bar, const BarPositions& b, int w, int h, const LayoutInput& in) {
  // Each vertical bar keeps four character widths from whatever lies on either side of it; with cw
  // 8 and w 800, the lower bar may lie at 32..768. A range is empty when the space is under eight
  // character widths.
  const int cw4 = 4 * in.cw;
  switch (bar) {
    case Bar::kUpperLeft: {
      // With teachers under subjects the upper right bar is hidden, so the upper left bar may
      // reach the right edge.
      const int right = in.teachersUnderSubjects ? w : b.upperRight;
      return {cw4, right - cw4};
    }
    case Bar::kUpperRight:
      return {b.upperLeft + cw4, w - cw4};
    case Bar::kLower:
      return {cw4, w - cw4};
    case Bar::kHorizontal:
      // Six character heights stay above the horizontal bar and two below it; ch 16 and h 600 give
      // 96..568.
      return {6 * in.ch, h - 2 * in.ch};
  }
  return {};
}

}  // namespace

int PaneListId(int pane) {
  // The mask keeps any int within the four table entries.
  return kListIds[pane & 3];
}
int PaneScrollBarId(int pane) {
  return kScrollIds[pane & 3];
}
int PaneOfListId(int id) {
  for (int p = 0; p < kPaneCount; ++p) {
    if (kListIds[p] == id) return p;
  }
  return -1;
}
int BarId(Bar bar) {
  return kBarIds[static_cast<int>(bar) & 3];
}
int ViewChildId(ViewChild child) {
  return kChildIds[child];
}

int BarPositions::Get(Bar bar) const {
  switch (bar) {
    case Bar::kUpperLeft:
      return upperLeft;
    case Bar::kUpperRight:
      return upperRight;
    case Bar::kLower:
      return lower;
    case Bar::kHorizontal:
      return horizontal;
  }
  return 0;
}

void BarPositions::Set(Bar bar, int value) {
  switch (bar) {
    case Bar::kUpperLeft:
      upperLeft = value;
      break;
    case Bar::kUpperRight:
      upperRight = value;
      break;
    case Bar::kLower:
      lower = value;
      break;
    case Bar::kHorizontal:
      horizontal = value;
      break;
  }
}

int CellStart(int pane, int cw) {
  switch (pane) {
    case kPaneNoDepartment:
      return 16 * cw;
    case kPaneMisplaced:
      return 19 * cw;
  }
  // The subjects and teachers panes start their cells at 20 character widths; with cw 8 that is x
  // 160, and DividerX puts the divider at 156.
  return 20 * cw;
}

int DividerX(int pane, int cw) {
  return CellStart(pane, cw) - cw / 2;
}

int CellWidth(int pane, int unit) {
  return (pane == kPaneNoDepartment ? 2 : 3) * unit;
}

int VisibleCellColumns(int pane, int clientWidth, int cw, int unit) {
  const int width = CellWidth(pane, unit);
  // A zero or negative unit would divide by zero, so it counts as one column.
  if (width <= 0) return 1;
  // Client 400, cw 8 and unit 40 in the subjects pane give (400 - 160) / 120 = 2 columns; a client
  // narrower than the cell start still yields 1.
  return std::max(1, (clientWidth - CellStart(pane, cw)) / width);
}

int CellColumnAt(int pane, int x, int cw, int unit, int firstColumn) {
  const int start = CellStart(pane, cw);
  const int width = CellWidth(pane, unit);
  if (x < start || width <= 0) return -1;
  // x 300 in the subjects pane with cw 8 and unit 40 lies (300 - 160) / 120 = 1 cell in, giving
  // firstColumn + 1.
  return firstColumn + (x - start) / width;
}

ViewLayout LayOutView(const LayoutInput& in) {
  ViewLayout out;
  const int w = LaidOutWidth(in);
  const int h = LaidOutHeight(in);
  const int cw = in.cw;
  const int ch = in.ch;
  out.width = w;
  out.height = h;

  // The order matters: the upper left range depends on the upper right bar as stored, and the
  // upper right range depends on the upper left bar as already kept or reset. A reset horizontal
  // bar goes to two thirds of the height, e.g. 400 for h 600.
  BarPositions b = in.bars;
  if (!Within(b.horizontal, RangeOf(Bar::kHorizontal, b, w, h, in))) b.horizontal = 2 * h / 3;
  if (!Within(b.upperLeft, RangeOf(Bar::kUpperLeft, b, w, h, in))) b.upperLeft = 16 * cw;
  if (!Within(b.lower, RangeOf(Bar::kLower, b, w, h, in))) b.lower = w / 2 - 2;
  if (!Within(b.upperRight, RangeOf(Bar::kUpperRight, b, w, h, in))) {
    // Halfway between the upper left bar's far edge and the right edge: upperLeft 128 and w 800
    // give 132 + 334 = 466.
    b.upperRight = b.upperLeft + 4 + (w - b.upperLeft - 4) / 2;
  }
  out.bars = b;
  // Ranges are recomputed from the kept bars, so they can differ from the ones used in the checks
  // above.
  for (int i = 0; i < kBarCount; ++i) out.barRanges[i] = RangeOf(static_cast<Bar>(i), b, w, h, in);

  // The top band is 5/4 of a character height (20 for ch 16); the note band is two of those, or 0
  // with notes hidden.
  const int t = 5 * ch / 4;
  const int n = in.notesHidden ? 0 : 2 * t;
  const int y = b.horizontal;
  const int x1 = b.upperLeft;
  const int x2 = b.upperRight;
  const int x3 = b.lower;
  const int sb = in.scrollBarHeight;
  const int left = x1 + kBarThickness;
  // half centres a 25-character move prompt between the two description statics: w 800, x1 128 and
  // cw 8 give left 132, half 234 and statics at 132..366, 366..566 and 566..800. It is 0 when the
  // prompt does not fit.
  const int half = std::max(0, (w - left - 25 * cw) / 2);
  auto& c = out.children;
  auto place = [&c](ViewChild child, ViewRect r, bool visible = true) { c[child] = {r, visible}; };

  out.topBand = t;
  out.noteBand = n;
  place(kChildDepartmentCaption, Box(0, 0, x1, t));
  place(kChildSubjectDescription, Box(left, 0, left + half, t));
  place(kChildMovePrompt, Box(left + half, 0, left + half + 25 * cw, t));
  place(kChildTeacherDescription, Box(left + half + 25 * cw, 0, left + 2 * half + 25 * cw, t));
  // The list ends where its bar begins, so the two never overlap.
  place(kChildDepartmentList, Box(0, t, x1, y));
  place(kChildUpperLeftBar, Box(x1, t, x1 + kBarThickness, y));

  const bool teachersShown = !in.teachersUnderSubjects;
  const int subjectsRight = teachersShown ? x2 : w;
  // Each upper column stacks its list, then its horizontal cell scroll bar, then the note band,
  // down to the horizontal bar.
  const int paneBottom = y - sb - n;
  const bool notes = !in.notesHidden;
  auto column = [&](ViewChild pane, ViewChild cells, ViewChild label, ViewChild edit, int l, int r,
                    bool shown) {
    place(pane, Box(l, t, r, paneBottom), shown);
    place(cells, Box(l, paneBottom, r, paneBottom + sb), shown);
    // The label takes six character widths and the edit the rest; with notes hidden n is 0, so
    // both get empty rectangles at y and stay hidden.
    place(label, Box(l, y - n, l + 6 * cw, y), shown && notes);
    place(edit, Box(l + 6 * cw, y - n, r, y), shown && notes);
  };
  column(kChildSubjectsPane, kChildSubjectsCells, kChildSubjectNoteLabel, kChildSubjectNote, left,
         subjectsRight, true);
  // With teachers under subjects, the teachers column and the upper right bar are still placed but
  // hidden, while the subjects column runs to the right edge.
  column(kChildTeachersPane, kChildTeachersCells, kChildTeacherNoteLabel, kChildTeacherNote,
         x2 + kBarThickness, w, teachersShown);
  place(kChildUpperRightBar, Box(x2, t, x2 + kBarThickness, y), teachersShown);

  place(kChildHorizontalBar, Box(0, y, w, y + kBarThickness));
  const int lowerTop = y + kBarThickness;
  // Below the horizontal bar, the misplaced pane lies left of the lower bar and the no-department
  // pane right of it, each with its cell scroll bar along the bottom.
  place(kChildMisplacedPane, Box(0, lowerTop, x3, h - sb));
  place(kChildMisplacedCells, Box(0, h - sb, x3, h));
  place(kChildLowerBar, Box(x3, lowerTop, x3 + kBarThickness, h));
  place(kChildNoDepartmentPane, Box(x3 + kBarThickness, lowerTop, w, h - sb));
  place(kChildNoDepartmentCells, Box(x3 + kBarThickness, h - sb, w, h));

  constexpr ViewChild kPaneChild[kPaneCount] = {kChildSubjectsPane, kChildNoDepartmentPane,
                                                kChildTeachersPane, kChildMisplacedPane};
  for (int p = 0; p < kPaneCount; ++p) {
    // Columns come from each pane's placed width minus the list frame, so they follow the bars as
    // kept.
    const int client = c[kPaneChild[p]].rect.Width() - in.listFrameWidth;
    out.visibleColumns[p] = VisibleCellColumns(p, client, cw, in.cellUnits[p]);
  }
  return out;
}

BarRange BarLimits(Bar bar, const LayoutInput& in) {
  return RangeOf(bar, in.bars, LaidOutWidth(in), LaidOutHeight(in), in);
}

int ClampBar(Bar bar, int pos, const LayoutInput& in) {
  const BarRange r = BarLimits(bar, in);
  // With an empty range min wins; a range of 32..20 returns 32 for any pos.
  return std::max(r.min, std::min(pos, r.max));
}

bool CanStepBar(Bar bar, int delta, const LayoutInput& in) {
  // Checked against the bars as they are in in.bars, not as LayOutView would reset them.
  return delta != 0 && Within(in.bars.Get(bar) + delta, BarLimits(bar, in));
}

bool StepBar(Bar bar, int delta, LayoutInput& in) {
  if (!CanStepBar(bar, delta, in)) return false;
  // Only in.bars changes; the window has to lay out again for the move to show.
  in.bars.Set(bar, in.bars.Get(bar) + delta);
  return true;
}

int LargestLevelSubjectCount(const TimetableDocument& doc) {
  std::array<int, 64> perLevel{};
  const int count = doc.Count(kSubjects);
  // The low six bits of byte 144 of each subject record pick one of the 64 counters, so no record
  // indexes past the array.
  for (int s = 0; s < count; ++s) ++perLevel[doc.RecordAt(kSubjects, s)[144] & 0x3F];
  // With no subjects every counter is 0, and so is the result.
  return *std::max_element(perLevel.begin(), perLevel.end());
}

int LargestTeacherEntryCount(const TimetableDocument& doc) {
  std::vector<int> perTeacher(kTeacherIndexLimit, 0);
  const int count = doc.DistributionEntryCount();
  for (int i = 0; i < count; ++i) {
    // Entries are four bytes apart; the low nine bits of each entry's first word select the
    // teacher counter.
    const int teacher = GetWord(doc.distribution.data() + 4 * static_cast<size_t>(i)) & 0x1FF;
    if (teacher != 0) ++perTeacher[teacher];
  }
  return *std::max_element(perTeacher.begin(), perTeacher.end());
}

std::array<int, kPaneCount> CellScrollRanges(const DistributionModel& model,
                                             const TimetableDocument& doc,
                                             bool teachersUnderSubjects) {
  std::array<int, kPaneCount> ranges{};
  const int levels = LargestLevelSubjectCount(doc);
  const int teachers = LargestTeacherEntryCount(doc);
  // With teachers under subjects, one subjects pane serves both, so its scroll bar reaches the
  // larger count.
  ranges[kPaneSubjects] = teachersUnderSubjects ? std::max(levels, teachers) : levels;
  ranges[kPaneNoDepartment] = levels;
  ranges[kPaneTeachers] = teachers;
  // Items of the window's department list: the departments and the Total item.
  ranges[kPaneMisplaced] = static_cast<int>(model.DepartmentList().size()) + 1;
  return ranges;
}

}  // namespace zekodis
