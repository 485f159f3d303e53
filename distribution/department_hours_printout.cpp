/*
 * Builds the printed department-hours lines from the department list, then prints them in fixed
 * columns.
 */
#include "distribution/department_hours_printout.h"

#include "distribution/row_text.h"
#include "shell/messages.h"

namespace zekodis {

std::vector<DepartmentHoursLine> DepartmentHoursLines(const DistributionModel& model) {
  std::vector<DepartmentHoursLine> lines;
  for (const DepartmentListItem& item : model.DepartmentList()) {
    // Only selected departments get a line, kept in the list's order.
    if (!item.selected) continue;
    const int d = item.department;
    lines.push_back(
        {DepartmentHeadingText(model.Document(), d), model.DepartmentHours(d), model.Surplus(d)});
  }
  const TotalRowFigures total = model.TotalRow();
  // The totals line always comes last, even when no department is selected.
  lines.push_back({std::string(LoadMessage(msg::kTotalCaption)), total.hours, total.surplus});
  return lines;
}

bool PrintDepartmentHoursLines(PrintLayout& layout, const std::vector<DepartmentHoursLine>& lines) {
  for (const DepartmentHoursLine& line : lines) {
    // Each line first asks the layout to advance; a false answer stops printing at once and is
    // passed back.
    if (!layout.AdvanceLine(1)) return false;
    layout.PrintCell(line.label, 0, 40);
    layout.PrintCell(std::to_string(line.hours), 40, 48, kDrawRight);
    layout.PrintCell(std::to_string(line.surplus), 48, 56, kDrawRight);
  }
  return true;
}

}  // namespace zekodis
