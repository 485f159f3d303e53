// When the general listings of the distribution window are enabled.
#include <gtest/gtest.h>

#include "distribution/view_commands.h"

namespace zekodis {
namespace {

// Each case sets the selection and where the teachers are shown. DepartmentSelected follows the
// selection alone, while DepartmentSelectedTeachersShown also needs the teachers in their own
// pane, so it is false whenever teachersUnderSubjects is set.
TEST(ListingRules, TeachersListingNeedsADepartmentAndTheTeachersPane) {
  struct Case {
    bool selected;
    bool teachersUnderSubjects;
    bool departments;  // 2546 and 2579
    bool teachers;     // 2560
  } cases[] = {
      {true, false, true, true},
      {true, true, true, false},
      {false, false, false, false},
      {false, true, false, false},
  };
  for (const Case& c : cases) {
    DistributionViewState s;
    s.anyDepartmentSelected = c.selected;
    s.options.teachersUnderSubjects = c.teachersUnderSubjects;
    EXPECT_EQ(distribution_rules::DepartmentSelected(s), c.departments);
    EXPECT_EQ(distribution_rules::DepartmentSelectedTeachersShown(s), c.teachers);
  }
}

}  // namespace
}  // namespace zekodis
