/*
 * Checks the pure rules behind the main frame: which menu commands are enabled from a
 * FrameMenuSnapshot of the document, which status-bar message a popup shows, which help context
 * each status id opens, and which commands still run during a preview. Each rule is a function of
 * plain values, so no window is needed.
 */
#include "shell/frame_commands.h"

#include <gtest/gtest.h>

#include "shell/codepage.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

using namespace frame_rules;

TEST(FrameRulesTest, SaveNeedsAFileName) {
  FrameMenuSnapshot s;
  EXPECT_FALSE(HasFileName(s));
  s.hasFileName = true;
  EXPECT_TRUE(HasFileName(s));
}

// Subjects and distribution entries enable their commands from one record. Teachers need two or
// more, because the first is fixed.
TEST(FrameRulesTest, PrintoutsAndDistributionNeedRecordsBeyondTheFirstEditableIndex) {
  struct Case {
    int subjects;
    int teachers;
    int entries;
    bool subjectsRule;
    bool teachersRule;
    bool distributionRule;
  };
  // Teacher 1 is always there and is not counted as data.
  for (const Case& c : {Case{0, 1, 0, false, false, false}, Case{1, 1, 0, true, false, false},
                        Case{0, 2, 0, false, true, false}, Case{0, 1, 1, false, false, true},
                        Case{12, 8, 30, true, true, true}}) {
    FrameMenuSnapshot s;
    s.subjects = c.subjects;
    s.teachers = c.teachers;
    s.distributionEntries = c.entries;
    EXPECT_EQ(HasSubjects(s), c.subjectsRule) << c.subjects;
    EXPECT_EQ(HasEditableTeachers(s), c.teachersRule) << c.teachers;
    EXPECT_EQ(HasDistribution(s), c.distributionRule) << c.entries;
  }
}

TEST(FrameRulesTest, OptionsAreCheckMarks) {
  FrameMenuSnapshot s;
  EXPECT_FALSE(ChangeCursorOn(s));
  EXPECT_FALSE(ReopenLastOn(s));
  s.changeCursor = true;
  EXPECT_TRUE(ChangeCursorOn(s));
  EXPECT_FALSE(ReopenLastOn(s));
  s.reopenLast = true;
  EXPECT_TRUE(ReopenLastOn(s));
}

TEST(FrameStatusHelpTest, PopupsOfTheMenuHaveTheirStatusHelpMessage) {
  // Each of these ids must have a message in the table, otherwise the status bar would show
  // nothing for that popup.
  for (int popupStatus : {1000, 1011, 1021, 1100, 1161, 2502, 998}) {
    EXPECT_TRUE(MessageExists(popupStatus)) << popupStatus;
  }
  EXPECT_EQ(LoadMessage(PopupStatusId(kCmdNew, 1)),
            Cp1252("Carga y graba archivos. Impresión. Salir"));
}

TEST(FrameStatusHelpTest, PopupsShowTheirFirstItemLessTheirDepth) {
  EXPECT_EQ(PopupStatusId(kCmdNew, 1), 1000);
  EXPECT_EQ(PopupStatusId(kCmdInitialConditions, 1), 1011);
  // The depth argument selects the popup level. 1046 and 2454 show that an id can map to itself at
  // either depth.
  EXPECT_EQ(PopupStatusId(kCmdPrintSubjects, 2), 1020);
  EXPECT_EQ(PopupStatusId(1046, 1), 1046);
  EXPECT_EQ(PopupStatusId(2454, 2), 2454);
}

// Ids 2199 through 2209 share context 1169, and kCmdModified borrows kCmdReopenLast's context. 0
// means no specific context, and 556 yields -1.
TEST(FrameStatusHelpTest, HelpContextOfEachStatusId) {
  struct Case {
    int id;
    int context;
  };
  for (const Case& c :
       {Case{kCmdNew, kCmdNew}, Case{kCmdEditor, kCmdEditor}, Case{kCmdModified, kCmdReopenLast},
        Case{2199, 1169}, Case{2200, 1169}, Case{2209, 1169}, Case{2210, 0}, Case{1000, 0},
        Case{1125, 1125}, Case{3313, 3313}, Case{kCmdAbout, 0}, Case{556, -1}}) {
    EXPECT_EQ(StatusHelpContext(c.id), c.context) << c.id;
  }
}

// Only exit, the modified marker and the help entries run during a preview. File, editing and
// about commands are held back.
TEST(FrameStatusHelpTest, PreviewLetsOnlyHelpExitAndModifiedThrough) {
  for (int id :
       {kCmdExit, kCmdModified, kCmdHelp, kCmdHelpContents, kCmdHelpIndex, kCmdVisitWebPage}) {
    EXPECT_TRUE(CommandIgnoresPreview(id)) << id;
  }
  for (int id : {kCmdNew, kCmdOpen, kCmdSave, kCmdSaveAs, kCmdSubjects, kCmdDistribution,
                 kCmdEditor, kCmdAbout, kCmdReopenLast, kCmdRecentFirst}) {
    EXPECT_FALSE(CommandIgnoresPreview(id)) << id;
  }
}

}  // namespace
}  // namespace zekodis
