// Reordering the codes of a list and the renumbering it causes, on a small school worked out by
// hand.
#include "datawin/level_reorder.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "distribution/distribution_table.h"
#include "distribution/note_table.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// Fills the leading rows with the given abbreviations and names "n" plus the abbreviation, leaves
// the rest blank, and puts FIC/FICTICIOS in the last row, which no reordering moves.
std::vector<LabelRow> Rows(std::initializer_list<const char*> abbreviations, int count) {
  std::vector<LabelRow> rows(count);
  int i = 0;
  for (const char* a : abbreviations) rows[i++] = {a, std::string("n") + a};
  rows.back() = {"FIC", "FICTICIOS"};
  return rows;
}

// Blank abbreviations show as "_" so their positions stay visible.
std::string Abbreviations(const CodeArrangement& a, int n) {
  std::string text;
  for (int p = 0; p < n; ++p)
    text += (a.rows()[p].abbreviation.empty() ? "_" : a.rows()[p].abbreviation) + " ";
  return text;
}

// map()[p] is the original code now at position p.
std::vector<int> MapPrefix(const CodeArrangement& a, int n) {
  return std::vector<int>(a.map().begin(), a.map().begin() + n);
}

// MoveRow(2, 0) takes C out of position 2 and inserts it at 0, so A and B move down one. Moving it
// from 0 to 3 puts it after D, and the map follows the rows.
TEST(CodeArrangement, DraggingLevel3BeforeLevel1ShiftsTheOthers) {
  CodeArrangement a(LabelListKind::kLevels, Rows({"A", "B", "C", "D"}, kLevelRows));
  a.MoveRow(2, 0);
  EXPECT_EQ(Abbreviations(a, 4), "C A B D ");
  EXPECT_EQ(MapPrefix(a, 4), (std::vector<int>{2, 0, 1, 3}));
  a.MoveRow(0, 3);
  EXPECT_EQ(Abbreviations(a, 4), "A B D C ");
  EXPECT_EQ(MapPrefix(a, 4), (std::vector<int>{0, 1, 3, 2}));
}

// The last row (15 for types) neither leaves its position nor takes another's. A selection that
// includes it moves only the other selected rows.
TEST(CodeArrangement, TheLastRowNeverMoves) {
  CodeArrangement a(LabelListKind::kTypes, Rows({"A", "B"}, kTypeRows));
  a.MoveRow(15, 0);
  a.MoveRow(0, 15);
  EXPECT_TRUE(IsIdentity(a.map()));
  std::vector<bool> selected(kTypeRows, false);
  selected[0] = selected[15] = true;
  a.MoveSelection(selected, 3);
  EXPECT_EQ(a.map()[15], 15);
  EXPECT_EQ(a.rows()[15].name, "FICTICIOS");
}

// Selected rows before the target go just before it and those after go just after it, each group
// in its own order; the unselected B and E keep their places around them.
TEST(CodeArrangement, SelectionGathersAroundTheTarget) {
  // Positions 0 A 1 B 2 C 3 D 4 E 5 F; selected A, C (before D) and F (after D); target D.
  CodeArrangement a(LabelListKind::kLevels, Rows({"A", "B", "C", "D", "E", "F"}, kLevelRows));
  std::vector<bool> selected(kLevelRows, false);
  selected[0] = selected[2] = selected[5] = true;
  a.MoveSelection(selected, 3);
  EXPECT_EQ(Abbreviations(a, 6), "B A C D F E ");
  EXPECT_EQ(MapPrefix(a, 6), (std::vector<int>{1, 0, 2, 3, 5, 4}));
}

// A and B already lie against the target, which is itself selected, so the map stays the identity.
TEST(CodeArrangement, SelectionOnTheTargetDoesNothing) {
  CodeArrangement a(LabelListKind::kLevels, Rows({"A", "B", "C"}, kLevelRows));
  std::vector<bool> selected(kLevelRows, false);
  selected[0] = selected[1] = true;
  a.MoveSelection(selected, 1);
  EXPECT_TRUE(IsIdentity(a.map()));
}

// An empty selection sorts every position but the last. The map shows where each sorted row came
// from; "ale", for example, came from position 5.
TEST(CodeArrangement, SortByAbbreviationIgnoresCaseAndPutsBlanksLast) {
  CodeArrangement a(LabelListKind::kLevels, Rows({"mat", "", "Bio", "ing", "", "ale"}, kLevelRows));
  a.SortByAbbreviation({});
  EXPECT_EQ(Abbreviations(a, 6), "ale Bio ing mat _ _ ");
  EXPECT_EQ(MapPrefix(a, 4), (std::vector<int>{5, 2, 3, 0}));
  EXPECT_EQ(a.rows()[62].abbreviation, "FIC");
  EXPECT_EQ(a.map()[62], 62);
}

// With two or more selected, only those positions are sorted among themselves: D at 0 and B at 2
// swap, while C and A stay.
TEST(CodeArrangement, SortBySelectedPositionsOnly) {
  CodeArrangement a(LabelListKind::kLevels, Rows({"D", "C", "B", "A"}, kLevelRows));
  std::vector<bool> selected(kLevelRows, false);
  selected[0] = selected[2] = true;
  a.SortByAbbreviation(selected);
  EXPECT_EQ(Abbreviations(a, 4), "B C D A ");
}

// A single selected position sorts the whole list, as if nothing were selected.
TEST(CodeArrangement, OneSelectedSortsEverything) {
  CodeArrangement a(LabelListKind::kLevels, Rows({"D", "C", "B", "A"}, kLevelRows));
  std::vector<bool> selected(kLevelRows, false);
  selected[1] = true;
  a.SortByAbbreviation(selected);
  EXPECT_EQ(Abbreviations(a, 4), "A B C D ");
}

// Blanks go last, and the non-blank rows keep their order (Z before A).
TEST(CodeArrangement, BlanksLastKeepsOrder) {
  CodeArrangement a(LabelListKind::kLevels, Rows({"", "Z", "", "A"}, kLevelRows));
  a.BlanksLast();
  EXPECT_EQ(Abbreviations(a, 4), "Z A _ _ ");
  EXPECT_EQ(MapPrefix(a, 4), (std::vector<int>{1, 3, 0, 2}));
}

// The predicate gets the original code and answers whether it is in use. Codes 0 and 2 are not in
// use, so A and C go last, in their order.
TEST(CodeArrangement, UnusedLastKeepsOrder) {
  CodeArrangement a(LabelListKind::kLevels, Rows({"A", "B", "C", "D"}, kLevelRows));
  a.UnusedLast([](int code) { return code == 1 || code == 3; });
  EXPECT_EQ(Abbreviations(a, 4), "B D A C ");
  EXPECT_EQ(a.map()[62], 62);
}

// Teacher levels (departments) 0 A, 1 B, 2 C.
// Teachers: t1 dept 2; t2 dept 0; t3 dept 1 with second level 3 (level 2).
// Subjects: s0 level 1 dept 2; s1 level 0 dept 64; s2 level 2 dept 63 second level 2 (level 1);
//   s3 level 1 dept 1.
// Entries (teacher, department, subject): (1,2,0) (0,63,2) (2,0,1) (3,1,3).
// Notes: department 2 heading; teacher 1 on subject 0; department 0 row of subject level 1.
// Department selection {0, 2}; empty department selection {1, 5}.
TodFileBuilder SmallSchoolWithLevels() {
  TodFileBuilder b;
  b.AddSubject("S0", "Sub 0", 1, 2);
  b.AddSubject("S1", "Sub 1", 0, 64);
  b.AddSubject("S2", "Sub 2", 2, 63);
  b.Subject(2).SetSecondLevel(2);
  b.AddSubject("S3", "Sub 3", 1, 1);
  b.AddTeacher("T1", "Uno", 2, 10);
  b.AddTeacher("T2", "Dos", 0, 10);
  b.AddTeacher("T3", "Tres", 1, 10);
  b.Teacher(3).SetSecondLevel(3);
  b.AddEntry(1, 2, 0);
  b.AddEntry(0, 63, 2);
  b.AddEntry(2, 0, 1);
  b.AddEntry(3, 1, 3);
  b.AddNote(512 * 2, kHeadingItem, "cabecera C");
  b.AddNote(1, 0, "celda");
  b.AddNote(0, kLevelRowItem + 1, "fila nivel 2");
  uint8_t* general = b.general();
  general[tod::kDepartmentSelectionOffset] = 0b101;
  general[tod::kEmptyDepartmentSelectionOffset] = 0b100010;
  return b;
}

class Renumbering : public ::testing::Test {
 protected:
  // LoadTod returns 1 on success. Marking the document as loaded clears the modified flag, so each
  // test can see whether renumbering set it.
  void SetUp() override {
    ASSERT_EQ(LoadTod(SmallSchoolWithLevels().Build(), doc, ui), 1);
    doc.modified.SetLoadedOrSaved();
  }
  // Level 3 moved before level 1: map 2 0 1 3 ...
  static CodeOrderMap ThirdFirst() {
    // map[p] is the old code placed at position p, so old 2 becomes 0, old 0 becomes 1, old 1
    // becomes 2, and every other code keeps its number.
    CodeOrderMap map = IdentityCodeOrder();
    map[0] = 2;
    map[1] = 0;
    map[2] = 1;
    return map;
  }
  std::vector<std::tuple<int, int, int>> Entries() {
    DistributionTable table(doc.distribution);
    std::vector<std::tuple<int, int, int>> entries;
    for (int i = 0; i < table.Count(); ++i) {
      entries.emplace_back(table.At(i).Teacher(), table.At(i).Department(), table.At(i).Subject());
    }
    return entries;
  }
  std::vector<std::pair<int, int>> NoteKeys() {
    std::vector<std::pair<int, int>> keys;
    for (const NoteRecord& n : NoteList(doc.notes).Records())
      keys.emplace_back(n.key.owner, n.key.item);
    return keys;
  }

  TimetableDocument doc;
  ScriptedPrompter ui;
};

TEST_F(Renumbering, TeacherLevelsFollowTheMoveEverywhere) {
  // Teacher levels are the departments, so the move reaches teachers' levels, subjects'
  // departments, the entries' department field, the owners of heading and level-row notes (512 ×
  // department) and both department selections. t3's second level, stored 3 (level 2), comes back
  // stored 1 (level 0). The values 63 and 64, and teacher record 0, stay as they were. Selection
  // bits 0 and 2 become 1 and 0, giving 0b11; bits 1 and 5 become 2 and 5.
  ASSERT_TRUE(RenumberLevels(doc, kTeachers, ThirdFirst()));
  EXPECT_EQ(doc.TeacherAt(1).Level(), 0);
  EXPECT_EQ(doc.TeacherAt(2).Level(), 1);
  EXPECT_EQ(doc.TeacherAt(3).Level(), 2);
  EXPECT_EQ(doc.TeacherAt(3).SecondLevel(), 1);
  EXPECT_EQ(doc.TeacherAt(0).Level(), 63);
  EXPECT_EQ(doc.SubjectAt(0).Department(), 0);
  EXPECT_EQ(doc.SubjectAt(1).Department(), 64);
  EXPECT_EQ(doc.SubjectAt(2).Department(), 63);
  EXPECT_EQ(doc.SubjectAt(3).Department(), 2);
  // The subjects' own levels are another list.
  EXPECT_EQ(doc.SubjectAt(0).Level(), 1);
  EXPECT_EQ(Entries(),
            (std::vector<std::tuple<int, int, int>>{{1, 0, 0}, {0, 63, 2}, {2, 1, 1}, {3, 2, 3}}));
  EXPECT_EQ(NoteKeys(), (std::vector<std::pair<int, int>>{
                            {0, kHeadingItem}, {1, 0}, {512, kLevelRowItem + 1}}));
  EXPECT_EQ(doc.DepartmentSelection(), 0b11u);
  EXPECT_EQ(doc.EmptyDepartmentSelection(), 0b100100u);
  EXPECT_TRUE(doc.modified.IsDataModified());
}

TEST_F(Renumbering, SubjectLevelsAndTheirRowNotesFollowTheMove) {
  // Subject levels go 1 → 2, 0 → 1 and 2 → 0, and s2's second level, stored 2 (level 1), becomes
  // stored 3. Entries hold subject indices, not levels, so they are unchanged; only the level-row
  // note moves from item +1 to +2.
  ASSERT_TRUE(RenumberLevels(doc, kSubjects, ThirdFirst()));
  EXPECT_EQ(doc.SubjectAt(0).Level(), 2);
  EXPECT_EQ(doc.SubjectAt(1).Level(), 1);
  EXPECT_EQ(doc.SubjectAt(2).Level(), 0);
  EXPECT_EQ(doc.SubjectAt(2).SecondLevel(), 3);
  EXPECT_EQ(doc.SubjectAt(3).Level(), 2);
  // Departments are teacher levels: unchanged.
  EXPECT_EQ(doc.SubjectAt(0).Department(), 2);
  EXPECT_EQ(Entries(),
            (std::vector<std::tuple<int, int, int>>{{1, 2, 0}, {0, 63, 2}, {2, 0, 1}, {3, 1, 3}}));
  EXPECT_EQ(NoteKeys(), (std::vector<std::pair<int, int>>{
                            {1024, kHeadingItem}, {1, 0}, {0, kLevelRowItem + 2}}));
  EXPECT_EQ(doc.DepartmentSelection(), 0b101u);
}

TEST_F(Renumbering, TheIdentityChangesNothing) {
  // Returns false when nothing changes, leaving the data and the modified flag alone.
  std::vector<uint8_t> before = Fingerprint(doc);
  EXPECT_FALSE(RenumberLevels(doc, kTeachers, IdentityCodeOrder()));
  EXPECT_EQ(Fingerprint(doc), before);
  EXPECT_FALSE(doc.modified.IsDataModified());
}

TEST_F(Renumbering, AMoveOfUnusedLevelsChangesNoRecordAndMarksNothing) {
  // Swapping levels 10 and 11, which no record uses, changes no record, so it returns false like
  // the identity.
  CodeOrderMap map = IdentityCodeOrder();
  map[10] = 11;
  map[11] = 10;
  EXPECT_FALSE(RenumberLevels(doc, kTeachers, map));
  EXPECT_FALSE(doc.modified.IsDataModified());
}

TEST_F(Renumbering, TypeBitsFollowTheMap) {
  // Bit i stands for type i + 1. Old bit 2 moves to bit 0, old bit 0 moves to bit 1, and bit 15
  // stays, giving 0b1000'0000'0000'0011.
  doc.SubjectAt(0).SetTypes(0b1000'0000'0000'0101);  // types 1, 3 and 16
  CodeOrderMap map = IdentityCodeOrder();
  map[0] = 2;  // type 3 now first
  map[1] = 0;
  map[2] = 1;
  ASSERT_TRUE(RemapTypes(doc, kSubjects, map));
  EXPECT_EQ(doc.SubjectAt(0).Types(), 0b1000'0000'0000'0011);
  EXPECT_TRUE(doc.modified.IsDataModified());
}

TEST_F(Renumbering, LevelUseIsOfTheKindsOwnElements) {
  // Only the kind's own records count, and teacher record 0 is not counted. Level 63, held by
  // teacher 0, is reported unused; teacher level 2 (t1) and subject level 0 (s1) are reported
  // used.
  EXPECT_TRUE(IsLevelUsed(doc, 2, kTeachers));
  EXPECT_FALSE(IsLevelUsed(doc, 5, kTeachers));
  EXPECT_FALSE(IsLevelUsed(doc, 63, kTeachers));  // only teacher record 0
  EXPECT_TRUE(IsLevelUsed(doc, 0, kSubjects));
}

}  // namespace
}  // namespace zekodis
