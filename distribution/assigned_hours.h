#pragma once
// What "Poner horas profesores las asignadas" (2563) tells the user afterwards: the weekly-hours
// field holds at most the field's limit, so a teacher whose load is above it keeps the limit
// and is named in message 4930.
#include <vector>

#include "distribution/distribution_model.h"
#include "shell/prompter.h"

namespace zekodis {

// The chosen teachers (record 0 never) whose weekly hours, after the command, differ from their
// load, in the order given.
std::vector<int> CappedTeachers(const DistributionModel& model, const std::vector<int>& teachers);

// Message 4930 followed by the capped teachers' abbreviations; nothing when there are none.
void ReportCappedTeachers(Prompter& ui, const DistributionModel& model,
                          const std::vector<int>& capped);

}  // namespace zekodis
