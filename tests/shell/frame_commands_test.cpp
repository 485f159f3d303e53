#include "shell/frame_commands.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/codepage.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

FrameMenuSnapshot LoadedSchool() {
  FrameMenuSnapshot s;
  s.hasFileName = true;
  s.subjects = 12;
  s.teachers = 8;
  s.distributionEntries = 30;
  return s;
}

TEST(FrameMenuTest, SaveNeedsAFileName) {
  FrameMenuSnapshot s = LoadedSchool();
  EXPECT_TRUE(FrameMenuItemState(kCmdSave, s).enabled);
  s.hasFileName = false;
  EXPECT_FALSE(FrameMenuItemState(kCmdSave, s).enabled);
  EXPECT_TRUE(FrameMenuItemState(kCmdSaveAs, s).enabled);
}

TEST(FrameMenuTest, DocumentRules) {
  FrameMenuSnapshot empty;
  empty.teachers = 1;  // the fixed teacher 1 is always there
  FrameMenuSnapshot one = empty;
  one.subjects = 1;
  one.teachers = 2;
  struct Case {
    int id;
    bool inEmpty;
    bool inOne;
  };
  for (const Case& c : {Case{kCmdPrintSubjects, false, true}, Case{kCmdPrintTeachers, false, true},
                        Case{kCmdDistribution, false, true},
                        Case{kCmdPrintDistribution, false, false},
                        Case{kCmdPrintDepartmentHours, false, false}, Case{kCmdNew, true, true}}) {
    EXPECT_EQ(DocumentAllows(c.id, empty), c.inEmpty) << c.id;
    EXPECT_EQ(DocumentAllows(c.id, one), c.inOne) << c.id;
  }
  EXPECT_TRUE(DocumentAllows(kCmdPrintDistribution, LoadedSchool()));
  EXPECT_TRUE(FrameMenuItemState(kCmdDistribution, LoadedSchool()).enabled);
  EXPECT_FALSE(FrameMenuItemState(kCmdDistribution, empty).enabled);
}

TEST(FrameMenuTest, CommandsTheProgramCarriesOutAreEnabledOnAnEmptyDocument) {
  FrameMenuSnapshot empty;
  for (int id : {kCmdNew, kCmdOpen, kCmdSaveAs, kCmdExit, kCmdEditor, kCmdAbout, kCmdModified,
                 kCmdDataFont, kCmdFrameToCorner, kCmdPassword, kCmdChangeCursor,
                 kCmdReopenLast, kCmdSubjects, kCmdTeachers}) {
    EXPECT_TRUE(FrameMenuItemState(id, empty).enabled) << id;
  }
}

TEST(FrameMenuTest, CommandsWithoutTheirWindowsAreGreyedWhateverTheDocument) {
  for (int id : {kCmdPrintSubjects, kCmdPrintTeachers, kCmdPrintDistribution,
                 kCmdPrintDepartmentHours, kCmdFileManager, kCmdInitialConditions,
                 kCmdDefaultPlaces, kCmdColours, kCmdPrintFonts, kCmdContextMenus,
                 kCmdHelpContents, kCmdHelpIndex, kCmdVisitWebPage}) {
    EXPECT_FALSE(FrameCommandAvailable(id)) << id;
    EXPECT_FALSE(FrameMenuItemState(id, LoadedSchool()).enabled) << id;
  }
}

TEST(FrameMenuTest, OptionsAreCheckMarks) {
  FrameMenuSnapshot s;
  EXPECT_FALSE(FrameMenuItemState(kCmdChangeCursor, s).checked);
  EXPECT_FALSE(FrameMenuItemState(kCmdReopenLast, s).checked);
  s.changeCursor = true;
  s.reopenLast = true;
  EXPECT_TRUE(FrameMenuItemState(kCmdChangeCursor, s).checked);
  EXPECT_TRUE(FrameMenuItemState(kCmdReopenLast, s).checked);
  EXPECT_FALSE(FrameMenuItemState(kCmdSave, s).checked);
}

TEST(FrameMenuTest, EveryMenuCommandHasItsStatusHelpMessage) {
  for (int id : FrameMenuCommands()) EXPECT_TRUE(MessageExists(id)) << id;
  for (int popupStatus : {1000, 1011, 1021, 1100, 1161, 2502, 998}) {
    EXPECT_TRUE(MessageExists(popupStatus)) << popupStatus;
  }
  EXPECT_EQ(LoadMessage(PopupStatusId(kCmdNew, 1)), Cp1252("Carga y graba archivos. Impresión. Salir"));
}

TEST(FrameStatusHelpTest, PopupsShowTheirFirstItemLessTheirDepth) {
  EXPECT_EQ(PopupStatusId(kCmdNew, 1), 1000);
  EXPECT_EQ(PopupStatusId(kCmdInitialConditions, 1), 1011);
  EXPECT_EQ(PopupStatusId(kCmdPrintSubjects, 2), 1020);
  EXPECT_EQ(PopupStatusId(1046, 1), 1046);
  EXPECT_EQ(PopupStatusId(2454, 2), 2454);
}

TEST(FrameStatusHelpTest, HelpContextOfEachStatusId) {
  struct Case {
    int id;
    int context;
  };
  for (const Case& c : {Case{kCmdNew, kCmdNew}, Case{kCmdEditor, kCmdEditor},
                        Case{kCmdModified, kCmdReopenLast}, Case{2199, 1169}, Case{2200, 1169},
                        Case{2209, 1169}, Case{2210, 0}, Case{1000, 0}, Case{1125, 1125},
                        Case{3313, 3313}, Case{kCmdAbout, 0}, Case{556, -1}}) {
    EXPECT_EQ(StatusHelpContext(c.id), c.context) << c.id;
  }
}

TEST(FrameStatusHelpTest, PreviewBlocksAllButHelpExitAndModified) {
  for (int id : FrameMenuCommands()) {
    bool ignores = id == kCmdExit || id == kCmdModified || id == kCmdHelpContents ||
                   id == kCmdHelpIndex || id == kCmdVisitWebPage;
    EXPECT_EQ(CommandIgnoresPreview(id), ignores) << id;
  }
  EXPECT_TRUE(CommandIgnoresPreview(kCmdHelp));
  EXPECT_FALSE(CommandIgnoresPreview(kCmdRecentFirst));
}

}  // namespace
}  // namespace zekodis
