// The frame's command table against the rules of its menu: which commands depend on the document
// and how, the check marks, and the status help of every command.
#include <gtest/gtest.h>

#include "shell/frame_commands.h"
#include "shell/messages.h"
#include "shell/win/main_frame.h"

namespace zekodis::gui {
namespace {

using win::FrameCommands;
using win::FrameMenuItemState;

// Only the fixed teacher is counted. Every other field keeps its default, so there is no file
// name, no subjects and no distribution entries.
FrameMenuSnapshot EmptyDocument() {
  FrameMenuSnapshot s;
  s.teachers = 1;  // the fixed teacher 1 is always there
  return s;
}

FrameMenuSnapshot LoadedSchool() {
  FrameMenuSnapshot s;
  s.hasFileName = true;
  s.subjects = 12;
  s.teachers = 8;
  s.distributionEntries = 30;
  return s;
}

// The rule of a command, whether or not the program carries the command out yet.
bool RuleAllows(int id, const FrameMenuSnapshot& s) {
  // A missing row fails the test but still counts as allowed. A row without an enabledWhen
  // callback is allowed in every snapshot.
  const win::FrameCommandTable::Row* row = FrameCommands().Find(id);
  EXPECT_NE(row, nullptr) << id;
  return row == nullptr || row->enabledWhen == nullptr || row->enabledWhen(s);
}

TEST(FrameCommandTableTest, SaveIsEnabledOnlyWithAFileName) {
  FrameMenuSnapshot s = LoadedSchool();
  EXPECT_TRUE(FrameMenuItemState(kCmdSave, s).enabled);
  s.hasFileName = false;
  EXPECT_FALSE(FrameMenuItemState(kCmdSave, s).enabled);
  // Save As stays enabled without a file name, while Save is disabled.
  EXPECT_TRUE(FrameMenuItemState(kCmdSaveAs, s).enabled);
}

TEST(FrameCommandTableTest, DistributionNeedsSubjects) {
  FrameMenuSnapshot s = EmptyDocument();
  EXPECT_FALSE(FrameMenuItemState(kCmdDistribution, s).enabled);
  s.subjects = 1;
  EXPECT_TRUE(FrameMenuItemState(kCmdDistribution, s).enabled);
}

TEST(FrameCommandTableTest, PrintoutsFollowTheirKindsAndTheDistribution) {
  // One subject and two teachers but no distribution entries: the subject and teacher printouts
  // are allowed, and the two distribution-based ones are not. Printing teachers is refused in the
  // empty document, so the fixed teacher alone is not enough.
  FrameMenuSnapshot one = EmptyDocument();
  one.subjects = 1;
  one.teachers = 2;
  struct Case {
    int id;
    bool inEmpty;
    bool inOne;
    bool inSchool;
  };
  for (const Case& c :
       {Case{kCmdPrintSubjects, false, true, true}, Case{kCmdPrintTeachers, false, true, true},
        Case{kCmdPrintDistribution, false, false, true},
        Case{kCmdPrintDepartmentHours, false, false, true}}) {
    EXPECT_EQ(RuleAllows(c.id, EmptyDocument()), c.inEmpty) << c.id;
    EXPECT_EQ(RuleAllows(c.id, one), c.inOne) << c.id;
    EXPECT_EQ(RuleAllows(c.id, LoadedSchool()), c.inSchool) << c.id;
  }
}

// Apart from the listed commands, every row must yield equal states for the empty and the loaded
// document. This compares whole item states with ==, so the check marks are compared too.
TEST(FrameCommandTableTest, NoOtherCommandDependsOnTheDocument) {
  for (const auto& row : FrameCommands().Rows()) {
    switch (row.id) {
      case kCmdSave:
      case kCmdPrintSubjects:
      case kCmdPrintTeachers:
      case kCmdDistribution:
      case kCmdPrintDistribution:
      case kCmdPrintDepartmentHours:
        continue;
    }
    EXPECT_EQ(FrameMenuItemState(row.id, EmptyDocument()),
              FrameMenuItemState(row.id, LoadedSchool()))
        << row.id;
  }
}

// Each check mark follows only its own snapshot flag, and a plain command such as Save is never
// checked.
TEST(FrameCommandTableTest, TheTwoOptionsAreCheckMarks) {
  FrameMenuSnapshot s = EmptyDocument();
  EXPECT_FALSE(FrameMenuItemState(kCmdChangeCursor, s).checked);
  EXPECT_FALSE(FrameMenuItemState(kCmdReopenLast, s).checked);
  s.changeCursor = true;
  EXPECT_TRUE(FrameMenuItemState(kCmdChangeCursor, s).checked);
  EXPECT_FALSE(FrameMenuItemState(kCmdReopenLast, s).checked);
  s.reopenLast = true;
  EXPECT_TRUE(FrameMenuItemState(kCmdReopenLast, s).checked);
  EXPECT_FALSE(FrameMenuItemState(kCmdSave, s).checked);
}

TEST(FrameCommandTableTest, EveryCommandHasItsStatusHelpMessage) {
  // A command's status help uses the message whose id equals the command id.
  for (const auto& row : FrameCommands().Rows()) EXPECT_TRUE(MessageExists(row.id)) << row.id;
}

TEST(FrameCommandTableTest, NoIdHasTwoRows) {
  // Find returns the first row with a given id, so a repeated id would make Find return the
  // earlier row's address for the later row.
  for (const auto& row : FrameCommands().Rows()) EXPECT_EQ(FrameCommands().Find(row.id), &row);
}

}  // namespace
}  // namespace zekodis::gui
