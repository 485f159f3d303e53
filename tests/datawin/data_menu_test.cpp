#include "datawin/data_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "database/element_kind.h"
#include "datawin/data_layout.h"

namespace zekodis {
namespace {

// A window with ten subjects, the cursor on the third, nothing special going on.
DataMenuState Ready() {
  DataMenuState s;
  s.kind = kSubjects;
  s.count = 10;
  s.capacity = 4092;
  s.currentPosition = 2;
  s.currentFieldId = kFieldName;
  s.hasFileName = true;
  s.undoAvailable = true;
  s.canWiden = s.canNarrow = s.canRaise = s.canLower = true;
  s.currentHasColourSlot = true;
  s.inSortOrder = true;
  s.firstSortKeyDefined = true;
  s.selectionShown = true;
  s.storedCurrentSelection = true;
  return s;
}

bool Allows(int id, const DataMenuState& s) { return DataStateAllows(id, s); }

TEST(DataMenuTest, RulesOfTheMenuStateTable) {
  using Change = std::function<void(DataMenuState&)>;
  const Change moving = [](DataMenuState& s) { s.moving = true; };
  const Change noEditableRows = [](DataMenuState& s) {
    s.kind = kTeachers;
    s.firstEditablePosition = 1;
    s.count = 1;
    s.currentPosition = 0;
  };
  const Change onTeacherOne = [](DataMenuState& s) {
    s.kind = kTeachers;
    s.firstEditablePosition = 1;
    s.currentPosition = 0;
  };
  const Change full = [](DataMenuState& s) { s.count = s.capacity = 10; };
  const Change orderCancelled = [](DataMenuState& s) { s.inSortOrder = false; };
  const Change oneElement = [](DataMenuState& s) {
    s.count = 1;
    s.currentPosition = 0;
  };
  const Change noSelection = [](DataMenuState& s) { s.selectionShown = false; };
  const Change empty = [](DataMenuState& s) {
    s.count = 0;
    s.currentPosition = -1;
  };
  struct Case {
    int id;
    Change change;
    bool enabled;
  };
  const Case cases[] = {
      {kDwSave, [](DataMenuState& s) { s.hasFileName = false; }, false},
      {kDwWider, [](DataMenuState& s) { s.canWiden = false; }, false},
      {kDwLower, [](DataMenuState& s) { s.canLower = false; }, false},
      {kDwOpen, moving, false},
      {kDwDataFileOther, moving, false},
      {kDwImportAbbreviation, moving, true},
      {kDwImportName, moving, false},
      {kDwSort, moving, false},
      {kDwDuplicateByLevels, moving, false},
      {kDwExportDbf, noEditableRows, false},
      {kDwPrintFields, moving, false},
      {kDwCursorColour, [](DataMenuState& s) { s.currentHasColourSlot = false; }, false},
      {kDwDefinePattern, onTeacherOne, false},
      {kDwReplace, onTeacherOne, false},
      {kDwReplace, moving, false},
      {kDwFind, oneElement, false},
      {kDwFind, moving, true},
      {kDwInsert, full, false},
      {kDwInsert, onTeacherOne, false},
      {kDwMove, onTeacherOne, false},
      {kDwMove, moving, true},
      {kDwCancelOrder, orderCancelled, false},
      {kDwReorder, [](DataMenuState& s) { s.firstSortKeyDefined = false; }, false},
      {kDwSelectPreviousNextEqual, moving, false},
      {kDwFirstEqualOrder, moving, true},
      {kDwLastEqualOrder, orderCancelled, false},
      {kDwNextEqualOrder, oneElement, false},
      {kDwNextEqualField, noEditableRows, false},
      {kDwRecoverSelection, moving, false},
      {kDwGoTo, moving, true},
      {kDwGoTo, noEditableRows, false},
      {kDwSelectedFirst, noSelection, false},
      {kDwInvertSelection, moving, false},
      {kDwRecoverCurrentSelection, noSelection, true},
      {kDwRecoverCurrentSelection,
       [](DataMenuState& s) {
         s.selectionShown = false;
         s.storedCurrentSelection = false;
       },
       false},
      {kDwRecoverCurrentSelection,
       [](DataMenuState& s) {
         s.selectionShown = false;
         s.moving = true;
       },
       false},
      {kDwFirstElement, [](DataMenuState& s) { s.currentPosition = 0; }, false},
      {kDwLastElement, [](DataMenuState& s) { s.currentPosition = 9; }, false},
      {kDwLastElement, empty, false},
      {kDwAbbreviations, [](DataMenuState& s) { s.kind = kTeachers; }, true},
      {kDwAbbreviations, [](DataMenuState& s) { s.kind = kTeachers; s.count = 1; }, false},
      {kDwChangeCase, [](DataMenuState& s) { s.currentFieldId = kFieldCode; }, false},
      {kDwChangeCase, [](DataMenuState& s) { s.currentFieldId = kFieldAbbreviation; }, true},
      {kDwEqualAbbreviation, moving, true},
      {kDwDistributionMembership, moving, false},
      {kDwDelete, onTeacherOne, false},
      {kDwSelect, empty, false},
      {kDwSelectAll, empty, false},
      {kDwAdd, full, false},
      {kDwAddKey, moving, false},
      {kDwUndo, [](DataMenuState& s) { s.undoAvailable = false; }, false},
      {kDwUndo, moving, false},
      {kDwRepaint, moving, true},
  };
  for (const Case& c : cases) {
    // Ready() shows a selection and is a subjects window.
    if (c.id != kDwRecoverCurrentSelection && c.id != kDwAbbreviations) {
      EXPECT_TRUE(Allows(c.id, Ready())) << c.id;
    }
    DataMenuState s = Ready();
    c.change(s);
    EXPECT_EQ(Allows(c.id, s), c.enabled) << c.id;
  }
}

TEST(DataMenuTest, AnEmptyTableDisablesEveryElementCommand) {
  DataMenuState s = Ready();
  s.count = 0;
  s.currentPosition = -1;
  s.selectionShown = false;
  for (int id : {kDwDelete, kDwSelect, kDwSelectAll, kDwInsert, kDwMove, kDwReplace,
                 kDwDefinePattern, kDwChangeCase, kDwFirstElement, kDwLastElement, kDwFind,
                 kDwGoTo, kDwExportDbf}) {
    EXPECT_FALSE(Allows(id, s)) << id;
  }
  EXPECT_TRUE(Allows(kDwAdd, s));
}

TEST(DataMenuTest, ChecksAndCommandsNotBuiltYet) {
  DataMenuState s = Ready();
  s.namesFlag = true;
  s.enterDirection = 3;
  s.addMode = 2;
  s.tooltipsOn = true;
  EXPECT_TRUE(DataMenuItemState(kDwNames, s).checked);
  EXPECT_TRUE(DataMenuItemState(kDwTooltips, s).checked);
  EXPECT_TRUE(DataMenuItemState(kDwEnterEast, s).checked);
  EXPECT_FALSE(DataMenuItemState(kDwEnterSouth, s).checked);
  EXPECT_TRUE(DataMenuItemState(kDwAddModePattern, s).checked);
  EXPECT_FALSE(DataMenuItemState(kDwAddModeDrag, s).checked);
  EXPECT_FALSE(DataMenuItemState(kDwNoReorderOnEntry, s).checked);
  // Allowed by the state but waiting for their pieces.
  EXPECT_FALSE(DataMenuItemState(kDwReplace, s).enabled);
  EXPECT_FALSE(DataMenuItemState(kDwDelete, s).enabled);
  EXPECT_TRUE(DataMenuItemState(kDwWider, s).enabled);
  EXPECT_TRUE(DataMenuItemState(kDwSizeToDialogs, s).enabled);
  EXPECT_EQ(EnterDirectionOfCommand(kDwEnterNone), 0);
  EXPECT_EQ(EnterDirectionOfCommand(kDwEnterWest), 4);
  EXPECT_EQ(EnterDirectionOfCommand(kDwNames), -1);
}

TEST(DataMenuTest, OnlyEnterMoveAndEscapeRunDuringAMove) {
  const std::set<int> run = {kDwEnter, kDwMove, kDwCancel};
  for (int kind : {kSubjects, kTeachers}) {
    for (int id : DataMenuCommands(kind)) EXPECT_EQ(DataCommandRunsWhileMoving(id), run.count(id) > 0) << id;
  }
  EXPECT_TRUE(DataCommandRunsWhileMoving(kDwEnter));
}

TEST(DataMenuTest, KindSpecificCommandsAreListedForTheirKindOnly) {
  const auto has = [](int kind, int id) {
    const std::span<const int> ids = DataMenuCommands(kind);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  };
  EXPECT_TRUE(has(kSubjects, kDwDistributionMembership));
  EXPECT_FALSE(has(kTeachers, kDwDistributionMembership));
  EXPECT_TRUE(has(kTeachers, kDwEditPosts));
  EXPECT_FALSE(has(kSubjects, kDwAbbreviations));
  const std::span<const int> ids = DataMenuCommands(kTeachers);
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
}

}  // namespace
}  // namespace zekodis
