#pragma once
// The largest school the format holds, for the benchmarks and the window's timing: 4092
// subjects, 509 teachers in 60 departments, a distribution of the length asked and notes on
// rows and cells, some duplicated and some orphaned.
#include "database/tod_file_builder.h"

namespace zekodis {

inline constexpr int kLargestSubjects = 4092;
inline constexpr int kLargestTeachers = 509;
inline constexpr int kLargestDepartments = 60;

// Entries are added subject by subject as a user adds them, about two thirds given to a teacher
// of the subject's department; subject s belongs to department s mod 60, teacher t to t mod 60.
TodFileBuilder LargestSchool(int entries, int notes);

}  // namespace zekodis
