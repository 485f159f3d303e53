#pragma once
// 2540 "Imprimir Depto:Horas...": the department list as printed, one line per selected
// department and the totals line, each with its hours and surplus.
#include <string>
#include <vector>

#include "distribution/distribution_model.h"
#include "output/page_layout.h"

namespace zekodis {

struct DepartmentHoursLine {
  std::string label;  // number and label of the department, or "Total: "
  int hours = 0;
  int surplus = 0;
  bool operator==(const DepartmentHoursLine&) const = default;
};

// The selected departments of the department list in its order, then the totals of the
// selected ones.
std::vector<DepartmentHoursLine> DepartmentHoursLines(const DistributionModel& model);

// Columns 0-39 the label, right in 40-47 the hours, right in 48-55 the surplus. False when the
// layout said stop (cancelled, printer failure).
bool PrintDepartmentHoursLines(PrintLayout& layout, const std::vector<DepartmentHoursLine>& lines);

// What the printout's frame needs: title and document name 4893, printout family 1, kind 0,
// font mask 1, 60 columns.
inline constexpr int kDepartmentHoursPrintoutBit = 1;
inline constexpr int kDepartmentHoursPrintoutKind = 0;
inline constexpr int kDepartmentHoursFontMask = 1;
inline constexpr int kDepartmentHoursColumns = 60;

}  // namespace zekodis
