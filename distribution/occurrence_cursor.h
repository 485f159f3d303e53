#pragma once
// What the cursor of a grid pane stands for: the row and cell under it, the note key it carries,
// the occurrence (distribution entry) it designates and the run of equal entries shown in its
// cell; where an item (a row or a cell, named by an owner word and an item word) is shown; and
// the subject and teacher the choosers start from.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "distribution/distribution_model.h"
#include "distribution/view_layout.h"

namespace zekodis {

// A place in a grid pane: the pane (PaneIndex), its selected row (-1: none) and cursor column.
struct PanePlace {
  int pane = kPaneSubjects;
  int row = -1;
  int column = 0;
  friend bool operator==(const PanePlace&, const PanePlace&) = default;
};

// An item of the panes: a note key's owner and item words. A teacher's rows and cells have the
// teacher as owner (no department bits), the rest 512 x department; the item is a subject
// index, or 4096 + level, 4200, 4201, 4202, 4203 for the rows themselves.
using ItemTarget = NoteKey;

// The departments selected in the department list, bit d for department d.
uint64_t SelectedDepartments(const DistributionModel& model);

// The list a pane shows.
const DistributionList& PaneList(const DistributionModel& model, int pane);

// The row and cell under a pane's cursor, with the subject and teacher they stand for.
struct CursorItem {
  const DistributionRow* row = nullptr;
  const DistributionCell* cell = nullptr;  // when the cursor column is on a cell of the row
  int subject = -1;                        // the cell's subject, or a misplaced row's subject
  int teacher = -1;                        // of a teacher row
  std::optional<NoteKey> key;              // in the subjects, SIN DEPTO and teachers panes
};
CursorItem CursorItemAt(const DistributionModel& model, PanePlace place);

// The note key of a row (cell nullptr) or of one of its cells; none for the rows of the
// misplaced list.
std::optional<NoteKey> NoteKeyOf(const DistributionRow& row, const DistributionCell* cell);
// The note key an item of a pane carries: none in the misplaced list and on the teachers
// pane's department headings.
std::optional<NoteKey> PaneNoteKey(int pane, const DistributionRow& row,
                                   const DistributionCell* cell);

// The cursor occurrence: in a teacher row the first entry of the cursor cell's run, in a level
// row the first unassigned entry of the cell's subject in the row's department; -1 elsewhere
// (headings, totals, misplaced rows, a column past the last cell, a cell without unassigned
// entries).
int CursorOccurrence(const DistributionModel& model, PanePlace place);
// One past the last entry of the run that starts at entry first (the equal entries after it).
int RunEnd(const TimetableDocument& doc, int first);

// The item a pane shows for an entry: its cell in its teacher's row or in its department's
// level row.
ItemTarget TargetOfEntry(DistributionEntry entry);
// Going to an item: the row of the pane that shows it, searching from the last row upwards (in
// the misplaced list the subject's row; elsewhere the row whose key has that owner and item,
// the cursor past its cells, or for a subject item the row of that owner with the subject's
// cell, whose column becomes the cursor column). None when the pane does not show it.
std::optional<PanePlace> FindItem(const DistributionModel& model, int pane, ItemTarget target);

// Walks the places of a list after start (before it, backward): row by row, each row's cells
// and then the row itself, at the column after its last cell (a start column beyond the cells
// is that place). visit(row, cell) sees nullptr for the row itself. The first place it accepts,
// or none after the last place (cyclic: after coming round to start again).
template <typename Visit>
std::optional<PanePlace> WalkPlaces(const DistributionList& list, PanePlace start, bool backward,
                                    bool cyclic, Visit visit) {
  const int rows = static_cast<int>(list.rows.size());
  std::vector<int> begin(static_cast<size_t>(rows) + 1);
  for (int r = 0; r < rows; ++r) begin[r + 1] = begin[r] + list.rows[r].cellCount + 1;
  const int places = begin[rows];
  if (places == 0) return std::nullopt;
  int at = backward ? places : -1;
  if (start.row >= 0 && start.row < rows) {
    at = begin[start.row] + std::min(std::max(start.column, 0), list.rows[start.row].cellCount);
  }
  const int step = backward ? -1 : 1;
  int row = 0;
  for (int n = 0; n < places; ++n) {
    at += step;
    if (at < 0 || at >= places) {
      if (!cyclic) return std::nullopt;
      at = backward ? places - 1 : 0;
    }
    while (row > 0 && begin[row] > at) --row;
    while (begin[row + 1] <= at) ++row;
    const DistributionRow& r = list.rows[row];
    int column = at - begin[row];
    const DistributionCell* cell =
        column < r.cellCount ? &list.cells[r.firstCell + column] : nullptr;
    if (visit(r, cell)) return PanePlace{start.pane, row, column};
  }
  return std::nullopt;
}

// The subject and teacher the choosers start from: the cursor's subject and the teacher of a
// selected teacher row become current while a pane has the focus.
struct ChooserStart {
  int subject = 0;
  int teacher = 1;
  void Follow(const CursorItem& item) {
    if (item.subject >= 0) subject = item.subject;
    if (item.teacher >= 0) teacher = item.teacher;
  }
};

// What the enabling rules of the commands read from the cursor and the selected departments:
// fills the fields of DistributionViewState about occurrences, entries and notes.
struct DistributionViewState;
void FillDistributionState(DistributionModel& model, std::optional<PanePlace> focused,
                           DistributionViewState& state);

}  // namespace zekodis
