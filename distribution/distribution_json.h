#pragma once
// The rows of the distribution lists as JSON arrays, for the command line and tests:
//   ["heading", d]
//   ["level", d, L, hours, unassigned_hours, [[s, entries, unassigned]...]]  (SIN DEPTO: [s,
//   entries])
//   ["total", d, hours, unassigned_hours]                                    (SIN DEPTO: ["total",
//   d, hours])
//   ["teacher", t, weekly, load, [[s, run_length]...]]
//   ["teachers_total", d, weekly_total, assigned_hours]
//   ["subject", s, entries x hours, unassigned x hours, [[d, entries, unassigned]...]]
// The misplaced list's heading and total rows have no JSON form.
#include <string>

#include "distribution/distribution_model.h"

namespace zekodis {

// Empty for a row without JSON form.
std::string RowJson(const DistributionList& list, const DistributionRow& row);
// "[row, row, ...]".
std::string ListJson(const DistributionList& list);

}  // namespace zekodis
