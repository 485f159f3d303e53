/*
 * Tests that setting assigned hours copies each chosen teacher's load into their weekly hours, up
 * to a limit of 252. CappedTeachers returns the chosen teachers whose load was above that limit.
 * ReportCappedTeachers shows one message naming them and shows nothing for an empty list.
 */
#include "distribution/assigned_hours.h"

#include <gtest/gtest.h>

#include "distribution/distribution_commands.h"
#include "shell/messages.h"
#include "support/distribution_fixture.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// One subject of 16 classes of 15 hours (240 hours a week) in department 1: ANA teaches it
// twice (a load of 480), LUIS once (240), PIO never (0).
TEST(AssignedHoursTest, TeachersAboveTheFieldsLimitAreNamed) {
  TodFileBuilder b;
  b.AddSubject("BIG", "Big", 0, 1, "FFFFFFFFFFFFFFFF");
  b.AddTeacher("ANA", "Ana", 1, 18);
  b.AddTeacher("LUIS", "Luis", 1, 18);
  b.AddTeacher("PIO", "Pio", 1, 18);
  b.AddEntry(1, 1, 0);
  b.AddEntry(1, 1, 0);
  b.AddEntry(2, 1, 0);
  DistributionSession s(b);
  // ANA is teacher 1, with two entries of 240 each, so her load is 480.
  ASSERT_EQ(s.o.model->TeacherLoad(1), 480);
  const std::vector<int> chosen{1, 2, 3};
  DistributionCommands commands(*s.o.model, s.undo, s.o.ui);
  commands.SetAssignedHours(chosen);
  // ANA's 480 is stored as 252, the field's limit; LUIS's 240 fits as it is, and PIO gets 0.
  EXPECT_EQ(s.o.doc.TeacherAt(1).WeeklyHours(), 252);
  EXPECT_EQ(s.o.doc.TeacherAt(2).WeeklyHours(), 240);
  EXPECT_EQ(s.o.doc.TeacherAt(3).WeeklyHours(), 0);
  const std::vector<int> capped = CappedTeachers(*s.o.model, chosen);
  // Only ANA's load is above the limit, so she alone is returned.
  EXPECT_EQ(capped, (std::vector<int>{1}));
  ReportCappedTeachers(s.o.ui, *s.o.model, capped);
  ASSERT_EQ(s.o.ui.AskedIds(), (std::vector<int>{msg::kAssignedHoursCapped}));
  EXPECT_NE(s.o.ui.Boxes().back().text.find(" ANA"), std::string::npos);
  // An empty list asks nothing, so only the earlier message stays recorded.
  ReportCappedTeachers(s.o.ui, *s.o.model, {});
  EXPECT_EQ(s.o.ui.AskedIds().size(), 1u);
}

}  // namespace
}  // namespace zekodis
