/*
 * Tests the data_rules predicates that enable, grey or check the data window's menu commands. Each
 * predicate is a plain function of a DataMenuSnapshot. Every test starts from the ready subjects
 * snapshot with a selection shown, changes a few fields, and compares rules with expected values.
 * Each case carries the command's name, so a failure reports which command went wrong. The
 * Teachers helper makes position 0 the fixed first teacher, which is never editable.
 */
#include "datawin/data_menu.h"

#include <gtest/gtest.h>

#include "database/element_kind.h"
#include "datawin/data_layout.h"
#include "support/data_menu_snapshots.h"

namespace zekodis {
namespace {

using namespace data_rules;
using DataRule = bool (*)(const DataMenuSnapshot&);

// The ready subjects window with a selection shown.
DataMenuSnapshot Ready() {
  DataMenuSnapshot s = ReadySubjectsSnapshot();
  // The selection commands need a shown selection, and the move test expects every rule to be true
  // in the ready window.
  s.selectionShown = true;
  return s;
}

// Teachers: teacher 1 at position 0 is fixed, so the editable rows start at 1.
DataMenuSnapshot Teachers(int count, int position) {
  DataMenuSnapshot s = Ready();
  s.kind = kTeachers;
  // Position 0 holds teacher 1, so rows before position 1 are not editable.
  s.firstEditablePosition = 1;
  s.count = count;
  s.currentPosition = position;
  return s;
}

// Pairs a rule with the command it governs and its expected value, so ExpectRules can name the
// command when a check fails.
struct RuleCase {
  const char* name;
  DataRule rule;
  bool expected;
};

void ExpectRules(const DataMenuSnapshot& s, std::initializer_list<RuleCase> cases) {
  for (const RuleCase& c : cases) EXPECT_EQ(c.rule(s), c.expected) << c.name;
}

// Every rule allows its command in the ready window; a move greys the ones that wait for it.
TEST(DataRulesTest, AMoveGreysTheCommandsThatWaitForIt) {
  struct Case {
    const char* name;
    DataRule rule;
    bool duringMove;
  };
  for (const Case& c : {Case{"open, sort, editors", NotMoving, false},
                        Case{"export", NotMovingWithEditableRows, false},
                        Case{"cursor colour", NotMovingWithColourSlot, false},
                        Case{"replace", NotMovingOnEditable, false},
                        Case{"insert", CanInsert, false},
                        Case{"cancel order", NotMovingInSortOrder, false},
                        Case{"reorder", NotMovingWithFirstKey, false},
                        Case{"select previous-next equal", NotMovingInSortOrderWithTwo, false},
                        Case{"selected first", NotMovingWithSelection, false},
                        Case{"case", CanChangeCase, false},
                        Case{"distribution membership", SubjectsNotMovingWithEditableRows, false},
                        Case{"select", NotMovingWithCursor, false},
                        Case{"select all", NotMovingWithElements, false},
                        Case{"add", NotMovingWithRoom, false},
                        Case{"undo", NotMovingWithUndo, false},
                        Case{"find", HasTwoElements, true},
                        Case{"move", OnEditable, true},
                        Case{"equal order", InSortOrderWithTwo, true},
                        Case{"go to", HasEditableRows, true},
                        Case{"first element", NotAtFirst, true},
                        Case{"last element", NotAtLast, true},
                        Case{"equal abbreviation", SubjectsWithEditableRows, true},
                        Case{"save", HasFileName, true}}) {
    DataMenuSnapshot s = Ready();
    EXPECT_TRUE(c.rule(s)) << c.name;
    s.moving = true;
    EXPECT_EQ(c.rule(s), c.duringMove) << c.name;
  }
}

// With no elements, no cursor and no selection, add alone stays enabled, because the table still
// has room.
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

// Teachers(8, 0) puts the cursor on the fixed teacher: the editing commands grey, while select and
// go to stay enabled, since a cursor exists and positions 1 to 7 are editable.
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
  // Moving the cursor to position 1, the first editable row, enables move and delete.
  ExpectRules(Teachers(8, 1), {{"move", OnEditable, true}, {"delete", NotMovingOnEditable, true}});
}

// Ready holds ten elements (position 9 is last in the first-and-last test), so capacity 10 means
// full and capacity 11 leaves one place.
TEST(DataRulesTest, AFullTableTakesNoMoreElements) {
  DataMenuSnapshot s = Ready();
  s.capacity = 10;
  ExpectRules(s, {{"add", NotMovingWithRoom, false}, {"insert", CanInsert, false}});
  s.capacity = 11;
  ExpectRules(s, {{"add", NotMovingWithRoom, true}, {"insert", CanInsert, true}});
}

// Equal order needs both the sort order and at least two elements. NotMovingInSortOrder follows
// the sort order alone, whatever the count.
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
  // Without a first sort key defined, reorder is greyed.
  DataMenuSnapshot s = Ready();
  s.firstSortKeyDefined = false;
  EXPECT_FALSE(NotMovingWithFirstKey(s));
}

// A shown selection enables the selection commands unless a move is under way. Recovering the
// stored selection needs a stored selection, no shown one and no move, as in the third case.
TEST(DataRulesTest, SelectionCommandsFollowTheShownAndTheStoredSelection) {
  struct Case {
    bool shown;
    bool stored;
    bool moving;
    bool withSelection;  // selected first/last, invert, save selection
    bool recover;        // recover the current selection
  };
  for (const Case& c :
       {Case{true, false, false, true, false}, Case{true, true, false, true, false},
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

// With ten elements, position 0 greys "first element", position 9 greys "last element", and
// position 5 greys neither.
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

// Only the abbreviation and name fields allow a case change; code and format do not.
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

// Teacher-only rules need more than the fixed teacher and are false in the subjects window.
// Subject-only rules are false for teachers, and a move greys select by posts.
TEST(DataRulesTest, KindCommandsAreGreyedInTheOtherKind) {
  ExpectRules(Teachers(8, 3),
              {{"abbreviations", TeachersNotMovingWithTwo, true},
               {"select by posts", TeachersNotMovingWithEditableRows, true},
               {"equal abbreviation", SubjectsWithEditableRows, false},
               {"distribution, teachers' levels", SubjectsNotMovingWithEditableRows, false}});
  ExpectRules(Teachers(1, 0), {{"abbreviations", TeachersNotMovingWithTwo, false},
                               {"select by posts", TeachersNotMovingWithEditableRows, false}});
  ExpectRules(Ready(),
              {{"abbreviations", TeachersNotMovingWithTwo, false},
               {"select by posts", TeachersNotMovingWithEditableRows, false},
               {"distribution, teachers' levels", SubjectsNotMovingWithEditableRows, true}});
  DataMenuSnapshot moving = Teachers(8, 3);
  moving.moving = true;
  ExpectRules(moving, {{"select by posts", TeachersNotMovingWithEditableRows, false}});
}

// Each case clears one flag. The rule must be true before and false after, which shows that flag
// alone decides it in the ready snapshot. The lambdas capture nothing, so they convert to the
// plain function pointer in Case.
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

// off is the ready snapshot with every option unset and the enter direction none. on sets every
// option, so each check-mark rule is compared both ways.
TEST(DataRulesTest, CheckMarksShowTheOptions) {
  const DataMenuSnapshot off = Ready();
  DataMenuSnapshot on = Ready();
  on.namesFlag = on.noReorderOnEntry = on.tooltipsOn = on.skipAddConfirmation = true;
  on.addMode = 2;  // "Patrón"
  on.enterDirection = kEnterEast;
  struct Case {
    const char* name;
    DataRule rule;
    bool whenOff;
    bool whenOn;
  };
  for (const Case& c :
       {Case{"names", NamesOn, false, true}, Case{"no reorder", NoReorderOnEntryOn, false, true},
        Case{"tooltips", TooltipsOn, false, true},
        Case{"skip confirmation", SkipAddConfirmationOn, false, true},
        Case{"drag", AddModeDragOn, false, false}, Case{"pattern", AddModePatternOn, false, true},
        Case{"enter none", EnterDirectionIs<kEnterNone>, true, false},
        Case{"enter south", EnterDirectionIs<kEnterSouth>, false, false},
        Case{"enter east", EnterDirectionIs<kEnterEast>, false, true}}) {
    EXPECT_EQ(c.rule(off), c.whenOff) << c.name;
    EXPECT_EQ(c.rule(on), c.whenOn) << c.name;
  }
  // Switching addMode from 2 to 1 moves the check mark from pattern to drag, so the two modes
  // never show together.
  on.addMode = 1;  // "Arrastre"
  EXPECT_TRUE(AddModeDragOn(on));
  EXPECT_FALSE(AddModePatternOn(on));
}

}  // namespace
}  // namespace zekodis
