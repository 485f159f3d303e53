/*
 * Checks the layout of the distribution view. LayOutView turns a LayoutInput (client size,
 * character metrics, bar positions, cell units and options) into child rectangles, bar positions
 * with their ranges, and the number of visible cell columns per pane. Input fixes the metrics and
 * ResetBars reproduces the reset rule. ExpectSoundLayout holds every laid-out case to the same
 * invariants: children stay inside the client area, none is empty, none overlaps another, and
 * every bar lies in its range. Further tests cover the bar rules on their own (BarLimits, StepBar,
 * ClampBar), the per-pane cell-column arithmetic, the child ids, and the cell scroll ranges of an
 * opened school fixture.
 */
#include "distribution/view_layout.h"

#include <gtest/gtest.h>

#include "support/distribution_fixture.h"

namespace zekodis {
namespace {

constexpr int kCw = 7;
constexpr int kCh = 16;
constexpr int kScrollBar = 17;
constexpr int kStatus = 20;
constexpr int kListFrame = 21;

// Fixes every metric except the client size and the bars. The status bar is taken off the height,
// so Input(800, 600) lays out an 800 by 580 client area, as the first test checks.
LayoutInput Input(int width, int height, BarPositions bars = {}) {
  LayoutInput in;
  in.clientWidth = width;
  in.clientHeight = height;
  in.statusBarHeight = kStatus;
  in.cw = kCw;
  in.ch = kCh;
  in.minWidth = 60;     // 40 dialog units
  in.narrowWidth = 90;  // 60 dialog units
  in.scrollBarHeight = kScrollBar;
  in.listFrameWidth = kListFrame;
  in.bars = bars;
  // Per-pane cell units as multiples of kCw; these are the 35, 28, 21 and 49 that divide the
  // column counts in the first layout test.
  in.cellUnits = {5 * kCw, 4 * kCw, 3 * kCw, 7 * kCw};
  return in;
}

// The bars as the layout resets them.
BarPositions ResetBars(int w, int h) {
  BarPositions b;
  // The horizontal bar goes at two thirds of the height and the upper-left bar at 16 characters.
  // The lower bar goes at half the width minus 2, and the upper-right bar halfway across what lies
  // right of the 4-pixel upper-left bar. For 800 by 580 this gives 386, 112, 458 and 398.
  b.horizontal = 2 * h / 3;
  b.upperLeft = 16 * kCw;
  b.lower = w / 2 - 2;
  b.upperRight = b.upperLeft + 4 + (w - b.upperLeft - 4) / 2;
  return b;
}

// Checks each visible child and skips hidden ones, so a hidden child may keep any rectangle
// without failing the containment, emptiness or overlap checks.
void ExpectSoundLayout(const ViewLayout& l, const std::string& what) {
  for (int i = 0; i < kViewChildCount; ++i) {
    const ChildPlace& a = l.children[i];
    if (!a.visible) continue;
    EXPECT_GE(a.rect.left, 0) << what << " child " << i;
    EXPECT_GE(a.rect.top, 0) << what << " child " << i;
    EXPECT_LE(a.rect.right, l.width) << what << " child " << i;
    EXPECT_LE(a.rect.bottom, l.height) << what << " child " << i;
    EXPECT_FALSE(a.rect.IsEmpty()) << what << " child " << i;
    // Each pair is compared once by starting j after i, and a hidden second child is passed over
    // through its visible flag.
    for (int j = i + 1; j < kViewChildCount; ++j) {
      const ChildPlace& b = l.children[j];
      EXPECT_FALSE(b.visible && a.rect.Intersects(b.rect))
          << what << " children " << i << ", " << j;
    }
  }
  for (int i = 0; i < kBarCount; ++i) {
    const int pos = l.bars.Get(static_cast<Bar>(i));
    EXPECT_GE(pos, l.barRanges[i].min) << what << " bar " << i;
    EXPECT_LE(pos, l.barRanges[i].max) << what << " bar " << i;
  }
}

TEST(ViewLayoutTest, PlacesEveryChildOf800x600) {
  const ViewLayout l = LayOutView(Input(800, 600));
  EXPECT_EQ(l.width, 800);
  EXPECT_EQ(l.height, 580);
  EXPECT_EQ(l.bars, ResetBars(800, 580));
  const int y = 386, x1 = 112, x2 = 458, x3 = 398, t = 20, n = 40;
  ASSERT_EQ(l.bars, (BarPositions{y, x1, x2, x3}));
  EXPECT_EQ(l.topBand, t);
  EXPECT_EQ(l.noteBand, n);
  // left is the first pixel right of the 4-pixel upper-left bar, 116. The top band splits the rest
  // around a 25-character move prompt: half = (800 - 116 - 175) / 2 = 254, so the teacher
  // description ends at 799.
  const int left = x1 + 4, half = (800 - left - 25 * kCw) / 2;
  struct Case {
    ViewChild child;
    ViewRect rect;
  };
  // The subjects column stacks, from the top band down, its pane, a scroll-bar-high cells strip
  // and the 40-pixel note band, all above the horizontal bar. The lower panes end with their cells
  // strip at the bottom of the client area.
  for (const Case& c : {
           Case{kChildDepartmentCaption, {0, 0, x1, t}},
           Case{kChildDepartmentList, {0, t, x1, y}},
           Case{kChildUpperLeftBar, {x1, t, x1 + 4, y}},
           Case{kChildSubjectDescription, {left, 0, left + half, t}},
           Case{kChildMovePrompt, {left + half, 0, left + half + 25 * kCw, t}},
           Case{kChildTeacherDescription,
                {left + half + 25 * kCw, 0, left + 2 * half + 25 * kCw, t}},
           Case{kChildSubjectsPane, {left, t, x2, y - kScrollBar - n}},
           Case{kChildSubjectsCells, {left, y - kScrollBar - n, x2, y - n}},
           Case{kChildSubjectNoteLabel, {left, y - n, left + 6 * kCw, y}},
           Case{kChildSubjectNote, {left + 6 * kCw, y - n, x2, y}},
           Case{kChildUpperRightBar, {x2, t, x2 + 4, y}},
           Case{kChildTeachersPane, {x2 + 4, t, 800, y - kScrollBar - n}},
           Case{kChildTeacherNote, {x2 + 4 + 6 * kCw, y - n, 800, y}},
           Case{kChildHorizontalBar, {0, y, 800, y + 4}},
           Case{kChildMisplacedPane, {0, y + 4, x3, 580 - kScrollBar}},
           Case{kChildMisplacedCells, {0, 580 - kScrollBar, x3, 580}},
           Case{kChildLowerBar, {x3, y + 4, x3 + 4, 580}},
           Case{kChildNoDepartmentPane, {x3 + 4, y + 4, 800, 580 - kScrollBar}},
           Case{kChildNoDepartmentCells, {x3 + 4, 580 - kScrollBar, 800, 580}},
       }) {
    EXPECT_EQ(l.Child(c.child).rect, c.rect) << c.child;
    EXPECT_TRUE(l.Child(c.child).visible) << c.child;
  }
  // (client width - cell start) / cell width, from the units 35, 28, 21, 49.
  EXPECT_EQ(l.visibleColumns[kPaneSubjects], (x2 - left - kListFrame - 20 * kCw) / (3 * 35));
  EXPECT_EQ(l.visibleColumns[kPaneNoDepartment], (800 - x3 - 4 - kListFrame - 16 * kCw) / (2 * 28));
  EXPECT_EQ(l.visibleColumns[kPaneTeachers], (800 - x2 - 4 - kListFrame - 20 * kCw) / (3 * 21));
  EXPECT_EQ(l.visibleColumns[kPaneMisplaced], (x3 - kListFrame - 19 * kCw) / (3 * 49));
  ExpectSoundLayout(l, "800x600");
}

TEST(ViewLayoutTest, EveryOptionAndSizeLaysOutWithoutOverlap) {
  for (auto [w, h] : {std::pair{800, 600}, std::pair{1280, 1024}, std::pair{640, 480}}) {
    // Bit 0 sets teachersUnderSubjects and bit 1 sets notesHidden, so the four values cover every
    // combination at each window size.
    for (int options = 0; options < 4; ++options) {
      LayoutInput in = Input(w, h);
      in.teachersUnderSubjects = options & 1;
      in.notesHidden = options & 2;
      const ViewLayout l = LayOutView(in);
      const std::string what =
          std::to_string(w) + "x" + std::to_string(h) + " options " + std::to_string(options);
      ExpectSoundLayout(l, what);
      // The teachers pane, its cells and the upper-right bar are shown only when the teachers have
      // their own column. The teacher note also needs notes shown, and without the teachers column
      // the subjects pane runs to the right edge.
      const bool teachers = !in.teachersUnderSubjects;
      for (ViewChild c : {kChildTeachersPane, kChildTeachersCells, kChildUpperRightBar}) {
        EXPECT_EQ(l.Child(c).visible, teachers) << what;
      }
      EXPECT_EQ(l.Child(kChildTeacherNote).visible, teachers && !in.notesHidden) << what;
      EXPECT_EQ(l.Child(kChildSubjectNote).visible, !in.notesHidden) << what;
      EXPECT_EQ(l.Child(kChildSubjectNoteLabel).visible, !in.notesHidden) << what;
      EXPECT_EQ(l.Child(kChildSubjectsPane).rect.right, teachers ? l.bars.upperRight : w) << what;
      // The subjects cells end exactly noteBand above the horizontal bar, whether or not notes are
      // shown.
      EXPECT_EQ(l.Child(kChildSubjectsCells).rect.bottom, l.bars.horizontal - l.noteBand) << what;
    }
  }
}

TEST(ViewLayoutTest, KeepsBarsWithinTheirRulesAndResetsTheOthers) {
  // h is the client height; each layout below is asked for h + kStatus so that removing the status
  // bar gives h back.
  const int w = 1280, h = 1004;
  const BarPositions reset = ResetBars(w, h);
  struct Case {
    BarPositions given;
    BarPositions laid;
  };
  // The rules these cases show are as follows. The horizontal bar stays in [96, 972]. The
  // upper-left bar is at least 28 and at least 28 left of the upper-right bar. The upper-right bar
  // is at least 28 right of the upper-left bar and at most 1252. The lower bar stays in [28,
  // 1252]. A bar that breaks its rule goes back to its reset value, with the upper-right one
  // worked from the kept upper-left bar: 200 + 4 + 1076 / 2 = 742.
  for (const Case& c : {
           // All within their rules: kept.
           Case{{600, 200, 700, 300}, {600, 200, 700, 300}},
           // At the exact limits: kept.
           Case{{6 * kCh, 4 * kCw, 8 * kCw, 4 * kCw}, {6 * kCh, 4 * kCw, 8 * kCw, 4 * kCw}},
           Case{{h - 2 * kCh, 200, w - 4 * kCw, w - 4 * kCw},
                {h - 2 * kCh, 200, w - 4 * kCw, w - 4 * kCw}},
           // One pixel beyond: reset.
           Case{{6 * kCh - 1, 4 * kCw - 1, 700, 4 * kCw - 1},
                {reset.horizontal, reset.upperLeft, 700, reset.lower}},
           Case{{h - 2 * kCh + 1, 200, w - 4 * kCw + 1, w - 4 * kCw + 1},
                {reset.horizontal, 200, 200 + 4 + (w - 204) / 2, reset.lower}},
           // The upper-left bar is judged against the upper-right one as it was, and the
           // upper-right one against the upper-left one as it becomes.
           Case{{600, 690, 700, 300}, {600, reset.upperLeft, 700, 300}},
           Case{{600, 200, 200 + 4 * kCw - 1, 300}, {600, reset.upperLeft, 227, 300}},
           Case{{600, 200, 100, 300}, {600, reset.upperLeft, reset.upperRight, 300}},
       }) {
    const ViewLayout l = LayOutView(Input(w, h + kStatus, c.given));
    EXPECT_EQ(l.bars, c.laid) << c.given.horizontal << " " << c.given.upperLeft << " "
                              << c.given.upperRight << " " << c.given.lower;
  }
  // With the teachers under the subjects the upper-left bar answers to the right edge only.
  LayoutInput in = Input(w, h + kStatus, {600, 900, 700, 300});
  in.teachersUnderSubjects = true;
  // Kept even though it lies right of the given upper-right bar at 700, which this option hides.
  EXPECT_EQ(LayOutView(in).bars.upperLeft, 900);
}

TEST(ViewLayoutTest, TinyWindowStillShowsOneCellColumnAndNoInsideOutRectangle) {
  // 0 by 0 and 30 by 40 are below minWidth (60), and the layout then widens to narrowWidth (90).
  // Every pane still reports one visible column, and rectangles may be empty here but never have a
  // negative width or height.
  for (auto [w, h] : {std::pair{30, 40}, std::pair{100, 80}, std::pair{0, 0}}) {
    const ViewLayout l = LayOutView(Input(w, h));
    if (w < 60) {
      EXPECT_EQ(l.width, 90);
    }
    for (int p = 0; p < kPaneCount; ++p) EXPECT_EQ(l.visibleColumns[p], 1) << w << "x" << h;
    for (const ChildPlace& c : l.children) {
      EXPECT_GE(c.rect.Width(), 0);
      EXPECT_GE(c.rect.Height(), 0);
    }
  }
}

TEST(ViewLayoutTest, BarLimitsStepsAndDrops) {
  LayoutInput in = Input(800, 600);
  in.bars = LayOutView(in).bars;  // 386, 112, 458, 398
  struct Case {
    Bar bar;
    BarRange range;
  };
  // Worked from the reset bars: upper-left from 28 to the upper-right bar minus 28; upper-right
  // from the upper-left bar plus 28 to 800 - 28; lower from 28 to 772; horizontal from 6 * kCh =
  // 96 to 580 - 2 * kCh.
  for (const Case& c :
       {Case{Bar::kUpperLeft, {28, 458 - 28}}, Case{Bar::kUpperRight, {112 + 28, 800 - 28}},
        Case{Bar::kLower, {28, 800 - 28}}, Case{Bar::kHorizontal, {96, 580 - 32}}}) {
    EXPECT_EQ(BarLimits(c.bar, in), c.range) << static_cast<int>(c.bar);
    LayoutInput at = in;
    at.bars.Set(c.bar, c.range.min);
    EXPECT_FALSE(CanStepBar(c.bar, -1, at));
    EXPECT_TRUE(CanStepBar(c.bar, 1, at));
    at.bars.Set(c.bar, c.range.max);
    // StepBar moves one pixel and returns true; at the end of the range it returns false and
    // leaves the bar where it is. CanStepBar answers the same question without moving anything.
    EXPECT_TRUE(StepBar(c.bar, -1, at));
    EXPECT_EQ(at.bars.Get(c.bar), c.range.max - 1);
    EXPECT_TRUE(StepBar(c.bar, 1, at));
    EXPECT_FALSE(StepBar(c.bar, 1, at));
    EXPECT_EQ(at.bars.Get(c.bar), c.range.max);
    // ClampBar pins values outside the range to the nearer end and leaves values inside it
    // unchanged.
    EXPECT_EQ(ClampBar(c.bar, -500, in), c.range.min);
    EXPECT_EQ(ClampBar(c.bar, 5000, in), c.range.max);
    EXPECT_EQ(ClampBar(c.bar, c.range.min + 3, in), c.range.min + 3);
    // A dropped bar inside its range stays where the layout put it.
    LayoutInput dropped = in;
    dropped.bars.Set(c.bar, ClampBar(c.bar, 5000, in));
    EXPECT_EQ(LayOutView(dropped).bars.Get(c.bar), c.range.max);
  }
}

TEST(ViewLayoutTest, CellColumnsOfEachPane) {
  struct Case {
    int pane, start, divider, width;
  };
  for (const Case& c : {Case{kPaneSubjects, 140, 137, 60}, Case{kPaneNoDepartment, 112, 109, 40},
                        Case{kPaneTeachers, 140, 137, 60}, Case{kPaneMisplaced, 133, 130, 60}}) {
    // Cells start 20, 16, 20 or 19 characters in, depending on the pane, and the divider sits 3
    // pixels left of that. A cell is 3 units wide, except in the no-department pane, where it is
    // 2.
    EXPECT_EQ(CellStart(c.pane, 7), c.start);
    EXPECT_EQ(DividerX(c.pane, 7), c.divider);
    EXPECT_EQ(CellWidth(c.pane, 20), c.width);
    // Only whole cells between the cell start and the given width count, so one pixel short drops
    // a column, and a width left of the start still yields 1.
    EXPECT_EQ(VisibleCellColumns(c.pane, c.start + 3 * c.width, 7, 20), 3);
    EXPECT_EQ(VisibleCellColumns(c.pane, c.start + 3 * c.width - 1, 7, 20), 2);
    EXPECT_EQ(VisibleCellColumns(c.pane, 10, 7, 20), 1);
    // An x left of the cell start maps to -1. Otherwise the cell index is offset by the first
    // shown column, 4, so start + 2 widths + 1 falls in the third cell, column 6.
    EXPECT_EQ(CellColumnAt(c.pane, c.start - 1, 7, 20, 4), -1);
    EXPECT_EQ(CellColumnAt(c.pane, c.start, 7, 20, 4), 4);
    EXPECT_EQ(CellColumnAt(c.pane, c.start + 2 * c.width + 1, 7, 20, 4), 6);
  }
}

TEST(ViewLayoutTest, ChildIdsNameThePanesAndBars) {
  // Each pane list and each cells strip share their ids with the pane helpers. PaneOfListId
  // inverts PaneListId and gives -1 for the department list, which is not a pane.
  EXPECT_EQ(ViewChildId(kChildSubjectsPane), PaneListId(kPaneSubjects));
  EXPECT_EQ(ViewChildId(kChildTeachersCells), PaneScrollBarId(kPaneTeachers));
  for (int p = 0; p < kPaneCount; ++p) EXPECT_EQ(PaneOfListId(PaneListId(p)), p);
  EXPECT_EQ(PaneOfListId(ViewChildId(kChildDepartmentList)), -1);
  EXPECT_EQ(ViewChildId(kChildHorizontalBar), BarId(Bar::kHorizontal));
}

TEST(ViewLayoutTest, CellScrollRangesFromTheSchool) {
  TodFileBuilder b = HandWorkedSchool();
  // Luis gets five entries in all; three subjects share level 1.
  for (int i = 0; i < 3; ++i) b.AddEntry(2, 1, 2);
  OpenedDistribution o;
  ASSERT_TRUE(o.Open(b));
  EXPECT_EQ(LargestLevelSubjectCount(o.doc), 3);
  EXPECT_EQ(LargestTeacherEntryCount(o.doc), 5);
  const int items = static_cast<int>(o.model->DepartmentList().size()) + 1;
  // The last range is the department count plus one. Passing true raises only the first range,
  // from the level subject count 3 to the teacher entry count 5.
  EXPECT_EQ(CellScrollRanges(*o.model, o.doc, false),
            (std::array<int, kPaneCount>{3, 3, 5, items}));
  EXPECT_EQ(CellScrollRanges(*o.model, o.doc, true), (std::array<int, kPaneCount>{5, 3, 5, items}));
}

}  // namespace
}  // namespace zekodis
