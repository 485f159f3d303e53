#include "datawin/data_menu.h"

#include <gtest/gtest.h>

#include "database/element_kind.h"
#include "datawin/data_layout.h"

namespace zekodis {
namespace {

using namespace data_rules;
using DataRule = bool (*)(const DataMenuSnapshot&);

// A subjects window with ten subjects, the cursor on the third in the name field, a selection
// shown, the list in the order of its first key, room to grow, something to undo.
DataMenuSnapshot Ready() {
  DataMenuSnapshot s;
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
  return s;
}

// Teachers: teacher 1 at position 0 is fixed, so the editable rows start at 1.
DataMenuSnapshot Teachers(int count, int position) {
  DataMenuSnapshot s = Ready();
  s.kind = kTeachers;
  s.firstEditablePosition = 1;
  s.count = count;
  s.currentPosition = position;
  return s;
}

struct RuleCase {
  const char* name;
  DataRule rule;
  bool expected;
};

void ExpectRules(const DataMenuSnapshot& s, std::initializer_list<RuleCase> cases) {
  for (const RuleCase& c : cases) EXPECT_EQ(c.rule(s), c.expected) << c.name;
}

TEST(DataRulesTest, AReadyWindowAllowsEveryCommandOfTheTable) {
  ExpectRules(Ready(), {{"not moving", NotMoving, true},
                        {"export", NotMovingWithEditableRows, true},
                        {"cursor colour", NotMovingWithColourSlot, true},
                        {"replace", NotMovingOnEditable, true},
                        {"insert", CanInsert, true},
                        {"cancel order", NotMovingInSortOrder, true},
                        {"reorder", NotMovingWithFirstKey, true},
                        {"select previous-next equal", NotMovingInSortOrderWithTwo, true},
                        {"selected first", NotMovingWithSelection, true},
                        {"case", CanChangeCase, true},
                        {"distribution membership", SubjectsNotMovingWithEditableRows, true},
                        {"select", NotMovingWithCursor, true},
                        {"select all", NotMovingWithElements, true},
                        {"add", NotMovingWithRoom, true},
                        {"undo", NotMovingWithUndo, true},
                        {"find", HasTwoElements, true},
                        {"move", OnEditable, true},
                        {"equal order", InSortOrderWithTwo, true},
                        {"go to", HasEditableRows, true},
                        {"first element", NotAtFirst, true},
                        {"last element", NotAtLast, true},
                        {"equal abbreviation", SubjectsWithEditableRows, true},
                        {"save", HasFileName, true}});
}

TEST(DataRulesTest, AMoveGreysTheCommandsThatWaitForIt) {
  DataMenuSnapshot s = Ready();
  s.moving = true;
  ExpectRules(s, {{"open, sort, editors", NotMoving, false},
                  {"export", NotMovingWithEditableRows, false},
                  {"cursor colour", NotMovingWithColourSlot, false},
                  {"replace", NotMovingOnEditable, false},
                  {"insert", CanInsert, false},
                  {"cancel order", NotMovingInSortOrder, false},
                  {"reorder", NotMovingWithFirstKey, false},
                  {"select previous-next equal", NotMovingInSortOrderWithTwo, false},
                  {"selected first", NotMovingWithSelection, false},
                  {"case", CanChangeCase, false},
                  {"distribution membership", SubjectsNotMovingWithEditableRows, false},
                  {"select", NotMovingWithCursor, false},
                  {"select all", NotMovingWithElements, false},
                  {"add", NotMovingWithRoom, false},
                  {"undo", NotMovingWithUndo, false},
                  // These leave the move alone.
                  {"find", HasTwoElements, true},
                  {"move", OnEditable, true},
                  {"equal order", InSortOrderWithTwo, true},
                  {"go to", HasEditableRows, true},
                  {"first element", NotAtFirst, true},
                  {"equal abbreviation", SubjectsWithEditableRows, true}});
}

TEST(DataRulesTest, AnEmptyTableGreysEveryElementCommandButAdd) {
  DataMenuSnapshot s = Ready();
  s.count = 0;
  s.currentPosition = -1;
  s.selectionShown = false;
  ExpectRules(s, {{"delete, replace", NotMovingOnEditable, false},
                  {"select", NotMovingWithCursor, false},
                  {"select all", NotMovingWithElements, false},
                  {"insert", CanInsert, false},
                  {"move", OnEditable, false},
                  {"case", CanChangeCase, false},
                  {"first element", NotAtFirst, false},
                  {"last element", NotAtLast, false},
                  {"find", HasTwoElements, false},
                  {"go to", HasEditableRows, false},
                  {"export", NotMovingWithEditableRows, false},
                  {"add", NotMovingWithRoom, true}});
}

TEST(DataRulesTest, TeacherOneIsNotEditable) {
  // The cursor on teacher 1 of eight.
  ExpectRules(Teachers(8, 0), {{"delete, replace", NotMovingOnEditable, false},
                               {"insert", CanInsert, false},
                               {"move", OnEditable, false},
                               {"case", CanChangeCase, false},
                               {"select", NotMovingWithCursor, true},
                               {"go to", HasEditableRows, true},
                               {"first element", NotAtFirst, false}});
  // Teacher 1 alone: no editable rows, but an element.
  ExpectRules(Teachers(1, 0), {{"go to", HasEditableRows, false},
                               {"export", NotMovingWithEditableRows, false},
                               {"select all", NotMovingWithElements, true},
                               {"last element", NotAtLast, false}});
  ExpectRules(Teachers(8, 1), {{"move", OnEditable, true}, {"delete", NotMovingOnEditable, true}});
}

TEST(DataRulesTest, AFullTableTakesNoMoreElements) {
  DataMenuSnapshot s = Ready();
  s.capacity = 10;
  ExpectRules(s, {{"add", NotMovingWithRoom, false}, {"insert", CanInsert, false}});
  s.capacity = 11;
  ExpectRules(s, {{"add", NotMovingWithRoom, true}, {"insert", CanInsert, true}});
}

TEST(DataRulesTest, EqualOrderNeedsTheSortOrderAndTwoElements) {
  struct Case {
    bool inSortOrder;
    int count;
    bool expected;
  };
  for (const Case& c : {Case{true, 2, true}, Case{false, 10, false}, Case{true, 1, false}}) {
    DataMenuSnapshot s = Ready();
    s.inSortOrder = c.inSortOrder;
    s.count = c.count;
    s.currentPosition = 0;
    EXPECT_EQ(InSortOrderWithTwo(s), c.expected) << c.count;
    EXPECT_EQ(NotMovingInSortOrderWithTwo(s), c.expected) << c.count;
    EXPECT_EQ(NotMovingInSortOrder(s), c.inSortOrder);
  }
  DataMenuSnapshot s = Ready();
  s.firstSortKeyDefined = false;
  EXPECT_FALSE(NotMovingWithFirstKey(s));
}

TEST(DataRulesTest, SelectionCommandsFollowTheShownAndTheStoredSelection) {
  struct Case {
    bool shown;
    bool stored;
    bool moving;
    bool withSelection;  // selected first/last, invert, save selection
    bool recover;        // recover the current selection
  };
  for (const Case& c : {Case{true, false, false, true, false}, Case{true, true, false, true, false},
                        Case{false, true, false, false, true}, Case{false, false, false, false, false},
                        Case{false, true, true, false, false}, Case{true, true, true, false, false}}) {
    DataMenuSnapshot s = Ready();
    s.selectionShown = c.shown;
    s.storedCurrentSelection = c.stored;
    s.moving = c.moving;
    EXPECT_EQ(NotMovingWithSelection(s), c.withSelection) << c.shown << c.stored << c.moving;
    EXPECT_EQ(CanRecoverCurrentSelection(s), c.recover) << c.shown << c.stored << c.moving;
  }
}

TEST(DataRulesTest, FirstAndLastElementNeedTheCursorAwayFromThatEnd) {
  struct Case {
    int position;
    bool first;
    bool last;
  };
  for (const Case& c : {Case{0, false, true}, Case{5, true, true}, Case{9, true, false}}) {
    DataMenuSnapshot s = Ready();
    s.currentPosition = c.position;
    EXPECT_EQ(NotAtFirst(s), c.first) << c.position;
    EXPECT_EQ(NotAtLast(s), c.last) << c.position;
  }
}

TEST(DataRulesTest, CaseChangesWorkOnTheAbbreviationAndTheName) {
  struct Case {
    int field;
    bool expected;
  };
  for (const Case& c : {Case{kFieldAbbreviation, true}, Case{kFieldName, true},
                        Case{kFieldCode, false}, Case{kFieldFormat, false}}) {
    DataMenuSnapshot s = Ready();
    s.currentFieldId = c.field;
    EXPECT_EQ(CanChangeCase(s), c.expected) << c.field;
  }
}

TEST(DataRulesTest, KindCommandsAreGreyedInTheOtherKind) {
  ExpectRules(Teachers(8, 3), {{"abbreviations", TeachersNotMovingWithTwo, true},
                               {"equal abbreviation", SubjectsWithEditableRows, false},
                               {"distribution", SubjectsNotMovingWithEditableRows, false}});
  ExpectRules(Teachers(1, 0), {{"abbreviations", TeachersNotMovingWithTwo, false}});
  ExpectRules(Ready(), {{"abbreviations", TeachersNotMovingWithTwo, false}});
}

TEST(DataRulesTest, StateOfTheWindowOrItsDocument) {
  struct Case {
    const char* name;
    DataRule rule;
    void (*clear)(DataMenuSnapshot&);
  };
  for (const Case& c : {
           Case{"save", HasFileName, [](DataMenuSnapshot& s) { s.hasFileName = false; }},
           Case{"undo", NotMovingWithUndo, [](DataMenuSnapshot& s) { s.undoAvailable = false; }},
           Case{"wider", CanWiden, [](DataMenuSnapshot& s) { s.canWiden = false; }},
           Case{"narrower", CanNarrow, [](DataMenuSnapshot& s) { s.canNarrow = false; }},
           Case{"taller", CanRaise, [](DataMenuSnapshot& s) { s.canRaise = false; }},
           Case{"lower", CanLower, [](DataMenuSnapshot& s) { s.canLower = false; }},
           Case{"cursor colour", NotMovingWithColourSlot,
                [](DataMenuSnapshot& s) { s.currentHasColourSlot = false; }},
       }) {
    DataMenuSnapshot s = Ready();
    EXPECT_TRUE(c.rule(s)) << c.name;
    c.clear(s);
    EXPECT_FALSE(c.rule(s)) << c.name;
  }
}

TEST(DataRulesTest, CheckMarksShowTheOptions) {
  DataMenuSnapshot s = Ready();
  ExpectRules(s, {{"names", NamesOn, false},
                  {"no reorder", NoReorderOnEntryOn, false},
                  {"tooltips", TooltipsOn, false},
                  {"skip confirmation", SkipAddConfirmationOn, false},
                  {"drag", AddModeDragOn, false},
                  {"pattern", AddModePatternOn, false},
                  {"enter none", EnterDirectionIs<kEnterNone>, true},
                  {"enter east", EnterDirectionIs<kEnterEast>, false}});
  s.namesFlag = s.noReorderOnEntry = s.tooltipsOn = s.skipAddConfirmation = true;
  s.addMode = 2;
  s.enterDirection = 3;
  ExpectRules(s, {{"names", NamesOn, true},
                  {"no reorder", NoReorderOnEntryOn, true},
                  {"tooltips", TooltipsOn, true},
                  {"skip confirmation", SkipAddConfirmationOn, true},
                  {"drag", AddModeDragOn, false},
                  {"pattern", AddModePatternOn, true},
                  {"enter none", EnterDirectionIs<kEnterNone>, false},
                  {"enter east", EnterDirectionIs<kEnterEast>, true},
                  {"enter south", EnterDirectionIs<kEnterSouth>, false}});
  s.addMode = 1;
  EXPECT_TRUE(AddModeDragOn(s));
  EXPECT_FALSE(AddModePatternOn(s));
}

}  // namespace
}  // namespace zekodis
