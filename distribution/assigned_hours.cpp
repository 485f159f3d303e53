/*
 * Finds the chosen teachers whose stored weekly hours differ from the load the model computes, and
 * names them in one error message, separated by spaces.
 */
#include "distribution/assigned_hours.h"

#include <string>

#include "database/records.h"
#include "shell/messages.h"

namespace zekodis {

std::vector<int> CappedTeachers(const DistributionModel& model, const std::vector<int>& teachers) {
  const TimetableDocument& doc = model.Document();
  std::vector<int> capped;
  for (int t : teachers) {
    // Teacher 0 and indices beyond the teacher count are skipped.
    if (t < 1 || t >= doc.Count(kTeachers)) continue;
    if (doc.TeacherAt(t).WeeklyHours() != model.TeacherLoad(t)) capped.push_back(t);
  }
  return capped;
}

void ReportCappedTeachers(Prompter& ui, const DistributionModel& model,
                          const std::vector<int>& capped) {
  if (capped.empty()) return;
  std::string names;
  for (int t : capped) {
    if (!names.empty()) names += ' ';
    // Each name is the teacher record's text trimmed to the abbreviation width.
    names += TrimmedText(model.Document().RecordAt(kTeachers, t), kAbbreviationWidth);
  }
  ui.ShowErrorWithText(msg::kAssignedHoursCapped, names, ' ');
}

}  // namespace zekodis
