/*
 * Turns the rows of a distribution list into text arrays. RowJson picks a tag and a set of numbers
 * by row kind, Cells appends the row's cells with one, two or three numbers each, and ListJson
 * joins the non-empty rows in list order.
 */
#include "distribution/distribution_json.h"

namespace zekodis {
namespace {

// Joins the values with ", " and no brackets; no values give an empty string.
std::string Numbers(std::initializer_list<int> values) {
  std::string text;
  for (int v : values) {
    if (!text.empty()) text += ", ";
    text += std::to_string(v);
  }
  return text;
}

// figures picks the numbers of each cell: 1 gives index and entries, 2 adds the unassigned count,
// any other value gives the index alone. A cell {4, 3, 1} with figures 2 becomes "[4, 3, 1]".
std::string Cells(const DistributionList& list, const DistributionRow& row, int figures) {
  std::string text = "[";
  bool first = true;
  for (const DistributionCell& cell : list.CellsOf(row)) {
    if (!first) text += ", ";
    first = false;
    text += "[" +
            (figures == 1   ? Numbers({cell.index, cell.entries})
             : figures == 2 ? Numbers({cell.index, cell.entries, cell.unassigned})
                            : Numbers({cell.index})) +
            "]";
  }
  return text + "]";
}

}  // namespace

std::string RowJson(const DistributionList& list, const DistributionRow& row) {
  // SIN DEPTO level rows and totals leave out the unassigned figures.
  bool noDepartment = list.kind == ListKind::kNoDepartment;
  switch (row.kind) {
    case RowKind::kDepartmentHeading:
      return "[\"heading\", " + Numbers({row.department}) + "]";
    case RowKind::kLevelRow:
      return "[\"level\", " + Numbers({row.department, row.level, row.hours, row.unassignedHours}) +
             ", " + Cells(list, row, noDepartment ? 1 : 2) + "]";
    case RowKind::kDepartmentTotal:
      return "[\"total\", " +
             (noDepartment ? Numbers({row.department, row.hours})
                           : Numbers({row.department, row.hours, row.unassignedHours})) +
             "]";
    case RowKind::kTeacherRow:
      return "[\"teacher\", " + Numbers({row.teacher, row.weeklyHours, row.load}) + ", " +
             Cells(list, row, 1) + "]";
    case RowKind::kTeachersTotal:
      return "[\"teachers_total\", " + Numbers({row.department, row.weeklyHours, row.load}) + "]";
    case RowKind::kSubjectRow:
      return "[\"subject\", " + Numbers({row.subject, row.hours, row.unassignedHours}) + ", " +
             Cells(list, row, 2) + "]";
    case RowKind::kMisplacedHeading:
    case RowKind::kMisplacedTotal:
      // These kinds fall through to the empty string, which ListJson skips.
      break;
  }
  return {};
}

std::string ListJson(const DistributionList& list) {
  std::string text = "[";
  for (const DistributionRow& row : list.rows) {
    std::string one = RowJson(list, row);
    if (one.empty()) continue;
    // A size above 1 means a row already follows the "[", so skipped rows never leave a stray
    // separator.
    if (text.size() > 1) text += ", ";
    text += one;
  }
  return text + "]";
}

}  // namespace zekodis
