// Duplicating the element under the cursor or the selection by levels (1879) on the small school
// of element_school_fixture.h: the copies, where they are shown, the levels they skip, the fixed
// teacher, the table's capacity, undo, and the file written and read back.
#include "datawin/level_duplication.h"

#include <gtest/gtest.h>

#include "datawin/element_sort.h"
#include "element_school_fixture.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

class LevelDuplicationTest : public ElementSchoolFixture {
 protected:
  int Duplicate(int kind, const std::vector<int>& records, const std::vector<int>& levels) {
    return DuplicateByLevelsCommand(doc, ui, undo, kind, records, levels);
  }
  // The copy is its original byte for byte but for the order word (56-57), the level byte (144)
  // and the selection marks (168).
  void ExpectCopyOf(int kind, int copy, int original, uint8_t levelByte) {
    SCOPED_TRACE(copy);
    const uint8_t* c = doc.RecordAt(kind, copy);
    const uint8_t* o = doc.RecordAt(kind, original);
    for (size_t i = 0; i < kRecordSize[kind]; ++i) {
      if (i == 56 || i == 57 || i == 144 || i == 168) continue;
      EXPECT_EQ(c[i], o[i]) << "byte " << i;
    }
    EXPECT_EQ(c[144], levelByte);
    EXPECT_EQ(c[168], 0);
  }
};

TEST_F(LevelDuplicationTest, EachOriginalIsFollowedByItsCopiesInLevelOrder) {
  // FIS1 (record 4, shown first): level 1 with both top bits of its level byte set, second
  // level 4 (stored 5), marked in every selection, types 0x0005, format 2210. MAT1 (record 0,
  // shown third) is moved to level 2.
  SubjectRecord fis = doc.SubjectAt(4);
  fis.bytes()[144] = 0xC1;
  fis.SetSecondLevel(5);
  fis.SetSelectionBits(0x1F);
  fis.SetTypes(0x0005);
  fis.SetFormatText("2210");
  doc.SubjectAt(0).SetLevel(2);
  doc.SubjectAt(0).SetSelectionBits(0x01);
  before = Fingerprint(doc);
  const std::vector<EntryTriple> entries = EntriesOf(doc);
  const std::vector<NoteKeyPair> notes = NotesOf(doc);

  // Levels given out of order and twice; MAT1 already has level 2, so it gets only level 5.
  EXPECT_EQ(Duplicate(kSubjects, {0, 4}, {5, 2, 5}), 3);
  EXPECT_TRUE(ui.AskedIds().empty());
  EXPECT_EQ(doc.Count(kSubjects), 9);
  EXPECT_EQ(OrderOf(doc, kSubjects), (std::vector<int>{4, 6, 7, 3, 0, 8, 5, 2, 1}));
  EXPECT_EQ(AbbreviationsOf(doc, kSubjects),
            (std::vector<std::string>{"MAT1", "LEN1", "TUT1", "ING1", "FIS1", "DIB1", "FIS1",
                                      "FIS1", "MAT1"}));
  ExpectCopyOf(kSubjects, 6, 4, 0xC2);
  ExpectCopyOf(kSubjects, 7, 4, 0xC5);
  ExpectCopyOf(kSubjects, 8, 0, 0x05);
  EXPECT_EQ(doc.SubjectAt(6).SecondLevel(), 5);
  EXPECT_EQ(doc.SubjectAt(7).FormatText(5), "22100");
  EXPECT_EQ(doc.SubjectAt(8).LinkedSubject(), 5);  // MAT1's link to FIS1 comes along
  // The originals and every reference stay as they were.
  EXPECT_EQ(doc.SubjectAt(4).bytes()[144], 0xC1);
  EXPECT_EQ(doc.SubjectAt(4).SelectionBits(), 0x1F);
  EXPECT_EQ(doc.SubjectAt(0).Level(), 2);
  EXPECT_EQ(doc.SubjectAt(1).LinkedSubject(), 1);
  EXPECT_EQ(EntriesOf(doc), entries);
  EXPECT_EQ(NotesOf(doc), notes);
  EXPECT_TRUE(doc.DisplayOrderValid(kSubjects));
  EXPECT_TRUE(IsOrderCancelled(doc, kSubjects));
  EXPECT_TRUE(doc.modified.IsDataModified());

  // The file keeps the copies and their order.
  TimetableDocument reread;
  SaveAndReadBack(reread);
  EXPECT_EQ(reread.Count(kSubjects), 9);
  EXPECT_EQ(OrderOf(reread, kSubjects), (std::vector<int>{4, 6, 7, 3, 0, 8, 5, 2, 1}));
  EXPECT_EQ(reread.SubjectAt(7).Level(), 5);

  // The snapshot was taken first, under "Insertar" and the first original shown.
  ExpectUndoable(kUndoActionInsert, 4);
}

TEST_F(LevelDuplicationTest, TheUndoRowNamesTheFirstOriginal) {
  ASSERT_EQ(Duplicate(kSubjects, {0, 4}, {3}), 2);
  EXPECT_EQ(undo.Rows()[0].caption, "Asignaturas - Insertar");
  EXPECT_EQ(undo.Rows()[0].element, "FIS1  FIS1" + std::string(31, ' '));
}

TEST_F(LevelDuplicationTest, TheFixedTeacherIsNotCopied) {
  doc.TeacherAt(0).SetLevel(5);
  // Teacher 1 with LUIS (2) and SOL (5), both at level 1; shown 0 4 2 5 1 3.
  EXPECT_EQ(Duplicate(kTeachers, {5, 0, 2}, {0}), 2);
  EXPECT_EQ(doc.Count(kTeachers), 8);
  EXPECT_EQ(OrderOf(doc, kTeachers), (std::vector<int>{0, 4, 2, 6, 5, 7, 1, 3}));
  ExpectCopyOf(kTeachers, 6, 2, 0x00);
  ExpectCopyOf(kTeachers, 7, 5, 0x00);
  EXPECT_EQ(doc.TeacherAt(6).WeeklyHours(), 18);
  EXPECT_EQ(doc.TeacherAt(7).LinkedTeacher2(), 5);
  EXPECT_EQ(doc.TeacherAt(0).Level(), 5);
}

TEST_F(LevelDuplicationTest, NothingToCopyAsksNothingAndTakesNoSnapshot) {
  struct Case {
    int kind;
    std::vector<int> records, levels;
  };
  const Case cases[] = {
      {kSubjects, {4}, {1}},       // FIS1 has level 1 already
      {kSubjects, {4}, {}},        // no level chosen
      {kSubjects, {}, {2}},        // nothing to copy
      {kSubjects, {6, -1}, {2}},   // records out of range
      {kSubjects, {4}, {63, -1}},  // levels out of range
      {kTeachers, {0}, {2}},       // the fixed teacher
      {kGroups, {0}, {2}},         // not a data window's kind
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Duplicate(c.kind, c.records, c.levels), 0);
  }
  EXPECT_TRUE(ui.AskedIds().empty());
  EXPECT_EQ(undo.SlotOfAge(0), nullptr);
  EXPECT_EQ(Fingerprint(doc), before);
}

TEST_F(LevelDuplicationTest, AFullTableStopsWithTheMessageKeepingTheCopiesMade) {
  ScriptedPrompter quiet;
  for (int n = 6; n < 508; ++n) ASSERT_EQ(doc.AddRecord(quiet, kTeachers), n);
  // ANA (record 1, level 0, shown fifth) for levels 1, 2, 3: room for two copies.
  EXPECT_EQ(Duplicate(kTeachers, {1}, {3, 1, 2}), 2);
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kTooManyElements});
  EXPECT_EQ(ui.Boxes()[0].text, "Demasiados elementos");
  EXPECT_EQ(doc.Count(kTeachers), 510);
  const std::vector<int> order = OrderOf(doc, kTeachers);
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 9),
            (std::vector<int>{0, 4, 2, 5, 1, 508, 509, 3, 6}));
  EXPECT_EQ(order.back(), 507);
  EXPECT_TRUE(doc.DisplayOrderValid(kTeachers));
  EXPECT_EQ(doc.TeacherAt(508).Level(), 1);
  EXPECT_EQ(doc.TeacherAt(509).Level(), 2);
  ASSERT_NE(undo.SlotOfAge(0), nullptr);

  // Already full: the message again and nothing else, not even a snapshot.
  const std::vector<uint8_t> full = Fingerprint(doc);
  ScriptedPrompter again;
  EXPECT_EQ(DuplicateByLevelsCommand(doc, again, undo, kTeachers, {3}, {4}), 0);
  EXPECT_EQ(again.AskedIds(), std::vector<int>{msg::kTooManyElements});
  EXPECT_EQ(Fingerprint(doc), full);
  EXPECT_EQ(undo.SlotOfAge(1), nullptr);
}

}  // namespace
}  // namespace zekodis
