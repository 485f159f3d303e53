#pragma once
// Geometry of the distribution window: where its bars, panes, scroll bars, note edits and
// statics go for a client size, how far each bar may move, and how many cell columns each grid
// pane shows. Pure arithmetic in pixels; the window applies the result to its children.
#include <array>

namespace zekodis {

class DistributionModel;
class TimetableDocument;

// Grid panes by their index in the window: cursor columns, units and scroll state use it.
enum PaneIndex : int {
  kPaneSubjects = 0,
  kPaneNoDepartment = 1,
  kPaneTeachers = 2,
  kPaneMisplaced = 3,
};
inline constexpr int kPaneCount = 4;

// The control id of each pane's list and of its cell scroll bar.
int PaneListId(int pane);
int PaneScrollBarId(int pane);
// The pane of a list id, or -1.
int PaneOfListId(int id);

enum class Bar : int { kUpperLeft = 0, kUpperRight = 1, kLower = 2, kHorizontal = 3 };
inline constexpr int kBarCount = 4;
// The control id of a bar (93, 94, 98, 99).
int BarId(Bar bar);

// x of the vertical bars, y of the horizontal one (their left or top edge; each is
// kBarThickness pixels thick).
struct BarPositions {
  int horizontal = 0;  // y
  int upperLeft = 0;   // x1
  int upperRight = 0;  // x2
  int lower = 0;       // x3
  int Get(Bar bar) const;
  void Set(Bar bar, int value);
  bool operator==(const BarPositions&) const = default;
};
inline constexpr int kBarThickness = 4;

struct BarRange {
  int min = 0;
  int max = 0;
  bool operator==(const BarRange&) const = default;
};

struct ViewRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  bool Intersects(const ViewRect& o) const {
    return !IsEmpty() && !o.IsEmpty() && left < o.right && o.left < right && top < o.bottom &&
           o.top < bottom;
  }
  bool operator==(const ViewRect&) const = default;
};

struct LayoutInput {
  int clientWidth = 0;
  int clientHeight = 0;  // the whole client area, status bar included
  int statusBarHeight = 0;
  int cw = 1;  // average character width of the list font
  int ch = 1;  // character height of the list font
  // Pixels of 40 and of 60 horizontal dialog units: a client narrower than the first is laid
  // out as wide as the second.
  int minWidth = 0;
  int narrowWidth = 0;
  int scrollBarHeight = 0;  // of a horizontal scroll bar
  // Pixels of a list's width that its client area does not have (borders, vertical bar).
  int listFrameWidth = 0;
  BarPositions bars;
  bool teachersUnderSubjects = false;  // F6
  bool notesHidden = false;            // F3
  std::array<int, kPaneCount> cellUnits{1, 1, 1, 1};
};

// The window's children that the layout places. The caption of the department list is painted
// by the window itself in its rectangle (it is no child).
enum ViewChild : int {
  kChildDepartmentCaption,
  kChildDepartmentList,
  kChildSubjectDescription,  // static 300
  kChildMovePrompt,          // static 304
  kChildTeacherDescription,  // static 301
  kChildSubjectsPane,
  kChildSubjectsCells,
  kChildSubjectNoteLabel,  // 302
  kChildSubjectNote,       // 102
  kChildTeachersPane,
  kChildTeachersCells,
  kChildTeacherNoteLabel,  // 303
  kChildTeacherNote,       // 103
  kChildMisplacedPane,
  kChildMisplacedCells,
  kChildNoDepartmentPane,
  kChildNoDepartmentCells,
  kChildUpperLeftBar,   // 93
  kChildUpperRightBar,  // 94
  kChildLowerBar,       // 98
  kChildHorizontalBar,  // 99
  kViewChildCount
};
// Control id of a child; 0 for the caption.
int ViewChildId(ViewChild child);

struct ChildPlace {
  ViewRect rect;
  bool visible = true;
};

struct ViewLayout {
  int width = 0;   // W as laid out
  int height = 0;  // H: client height without the status bar
  int topBand = 0;
  int noteBand = 0;
  BarPositions bars;  // as kept or reset; the window stores them back in the settings
  std::array<BarRange, kBarCount> barRanges{};  // by Bar, for the bar commands and dragging
  std::array<ChildPlace, kViewChildCount> children{};
  std::array<int, kPaneCount> visibleColumns{1, 1, 1, 1};
  const ChildPlace& Child(ViewChild c) const { return children[c]; }
};

ViewLayout LayOutView(const LayoutInput& in);

// The range in which a bar may lie, given the other bars as they are (with the client size,
// units and options of in). An empty range (max < min) means the window is too small for any
// move.
BarRange BarLimits(Bar bar, const LayoutInput& in);
// A bar dropped at pos after dragging: brought into its range (the lower limit wins when the
// range is empty).
int ClampBar(Bar bar, int pos, const LayoutInput& in);
// Whether moving the bar by delta pixels keeps it within its range; StepBar does it.
bool CanStepBar(Bar bar, int delta, const LayoutInput& in);
bool StepBar(Bar bar, int delta, LayoutInput& in);

// Pixel columns of a grid pane's rows, relative to the list's client area.
int CellStart(int pane, int cw);    // 20·cw, 16·cw, 20·cw, 19·cw
int DividerX(int pane, int cw);     // 19.5·cw, 15.5·cw, 19.5·cw, 18.5·cw
int CellWidth(int pane, int unit);  // 3 units (SIN DEPTO: 2)
// Whole cells that fit in a list client width; at least 1.
int VisibleCellColumns(int pane, int clientWidth, int cw, int unit);
// The cell column under x (first visible column + cells from the cell start), or -1 left of
// the cell area.
int CellColumnAt(int pane, int x, int cw, int unit, int firstColumn);

// Upper ends of the four cell scroll bars, by pane index (their lower ends are 0).
std::array<int, kPaneCount> CellScrollRanges(const DistributionModel& model,
                                             const TimetableDocument& doc,
                                             bool teachersUnderSubjects);
// The largest number of subjects that share one level (over all subjects).
int LargestLevelSubjectCount(const TimetableDocument& doc);
// The largest number of distribution entries of one teacher ("Sin profesor" excluded).
int LargestTeacherEntryCount(const TimetableDocument& doc);

}  // namespace zekodis
