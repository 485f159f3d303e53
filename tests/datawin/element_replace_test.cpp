// "Sustituir": every reference to one element turned into one to another, in the distribution
// and its notes (checked again after saving and reading back); the chooser's marks; the
// equality of the selection form and its question; undo.
#include <gtest/gtest.h>

#include "datawin/element_references.h"
#include "datawin/element_replace.h"
#include "element_school_fixture.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

class ElementReplaceTest : public ElementSchoolFixture {};

TEST_F(ElementReplaceTest, ATeacherTakesTheOthersEntriesWithHisDepartmentAndNotes) {
  ReplaceByChosen(doc, ui, undo, kTeachers, 3, 4);  // EVA (dept 0) by PEP (dept 1)
  auto check = [](const TimetableDocument& d) {
    EXPECT_EQ(EntriesOf(d),
              (std::vector<EntryTriple>{{1, 0, 0}, {4, 1, 4}, {0, 63, 2}, {4, 1, 1}, {0, 1, 4}}));
    EXPECT_EQ(NotesOf(d),
              (std::vector<NoteKeyPair>{{4, 4}, {512, 4097}, {5, 4202}, {0, 4}, {512, 5}}));
    EXPECT_EQ(FindElementUse(d, kTeachers, 3), 0);
    // Records and links are not references the replacement follows.
    EXPECT_EQ(d.Count(kTeachers), 6);
    EXPECT_EQ(d.TeacherAt(1).LinkedTeacher1(), 3);
  };
  check(doc);
  EXPECT_TRUE(doc.modified.IsDataModified());
  TimetableDocument reread;
  ASSERT_NO_FATAL_FAILURE(SaveAndReadBack(reread));
  check(reread);
  ExpectUndoable(kUndoActionReplace, 3);
}

TEST_F(ElementReplaceTest, ASubjectIsReplacedInEntriesAndSubjectItemsOnly) {
  ReplaceByChosen(doc, ui, undo, kSubjects, 4, 3);  // FIS1 by ING1
  auto check = [](const TimetableDocument& d) {
    // Teacher 4 (PEP) and the level row item 4097 are not subject 4.
    EXPECT_EQ(EntriesOf(d),
              (std::vector<EntryTriple>{{1, 0, 0}, {3, 0, 3}, {0, 63, 2}, {4, 1, 1}, {0, 1, 3}}));
    EXPECT_EQ(NotesOf(d),
              (std::vector<NoteKeyPair>{{3, 3}, {512, 4097}, {5, 4202}, {0, 3}, {512, 5}}));
    EXPECT_EQ(FindElementUse(d, kSubjects, 4), 0);
  };
  check(doc);
  TimetableDocument reread;
  ASSERT_NO_FATAL_FAILURE(SaveAndReadBack(reread));
  check(reread);
}

TEST_F(ElementReplaceTest, TheChooserOffersEveryOtherEditableElement) {
  EXPECT_EQ(ReplacementMarks(doc, kTeachers, 3), (ChooserMarks{0, 1, 1, 0, 1, 1}));
  EXPECT_EQ(ReplacementMarks(doc, kSubjects, 0), (ChooserMarks{0, 1, 1, 1, 1, 1}));
  struct Case {
    int kind, current, chosen;
    bool can;
  };
  for (const Case& c :
       {Case{kTeachers, 3, 4, true}, Case{kTeachers, 3, 3, false}, Case{kTeachers, 3, 0, false},
        Case{kTeachers, 3, -2, false}, Case{kTeachers, 3, -1, false}, Case{kTeachers, 0, 3, false},
        Case{kSubjects, 0, 5, true}, Case{kSubjects, 0, 6, false}}) {
    EXPECT_EQ(CanReplace(doc, c.kind, c.current, c.chosen), c.can)
        << c.kind << " " << c.current << " " << c.chosen;
  }
  ReplaceByChosen(doc, ui, undo, kTeachers, 3, 0);
  EXPECT_EQ(Fingerprint(doc), before);
  EXPECT_EQ(undo.SlotOfAge(0), nullptr);
}

TEST_F(ElementReplaceTest, EqualIgnoresTheOrderWordTheLevelsTopBitsAndTheWindowsMarks) {
  // LUIS and a copy of him.
  uint8_t* luis = doc.RecordAt(kTeachers, 2);
  uint8_t* sol = doc.RecordAt(kTeachers, 5);
  std::copy(luis, luis + 256, sol);
  sol[56] ^= 0x07;  // order word
  sol[57] ^= 0xF0;
  sol[144] ^= 0xC0;  // top bits of the level
  sol[168] ^= 0x1F;  // selection marks
  sol[209] ^= 0x05;  // colour group
  EXPECT_TRUE(EqualForReplacement(doc, kTeachers, 2, 5));
  for (size_t byte : {0u, 39u, 55u, 58u, 143u, 145u, 218u, 255u}) {
    sol[byte] ^= 0x01;
    EXPECT_FALSE(EqualForReplacement(doc, kTeachers, 2, 5)) << byte;
    sol[byte] ^= 0x01;
  }
  sol[144] ^= 0x01;  // the level itself
  EXPECT_FALSE(EqualForReplacement(doc, kTeachers, 2, 5));
}

TEST_F(ElementReplaceTest, TheSelectionIsReplacedByTheFirstEqualElementOutsideIt) {
  // FIS1 and DIB1 become copies of ING1, which is outside the selection; so does TUT1, which
  // is selected: a selected equal element is no replacement.
  for (int s : {4, 5, 2}) {
    uint8_t* copy = doc.RecordAt(kSubjects, s);
    const uint16_t order = GetWord(copy + 56);
    std::copy(doc.RecordAt(kSubjects, 3), doc.RecordAt(kSubjects, 3) + 192, copy);
    PutWord(copy + 56, order);
  }
  doc.RecordAt(kSubjects, 4)[168] = 1;  // FIS1 selected
  doc.RecordAt(kSubjects, 2)[168] = 1;  // TUT1 selected
  before = Fingerprint(doc);

  ScriptedPrompter no;
  EXPECT_FALSE(AskReplaceSelection(no));
  EXPECT_EQ(no.AskedIds(), std::vector<int>{msg::kReplaceSelectedByEqualQuestion});
  EXPECT_EQ(no.Boxes()[0].style, static_cast<unsigned>(kBoxYesNo | kBoxQuestionNoDefault));

  // Selected: FIS1, TUT1 and MAT1 (under the cursor). ING1 is shown before DIB1.
  EXPECT_EQ(ReplaceSelectionByEqual(doc, ui, undo, kSubjects, {4, 2, 0}), 2);
  EXPECT_EQ(EntriesOf(doc),
            (std::vector<EntryTriple>{{1, 0, 0}, {3, 0, 3}, {0, 63, 3}, {4, 1, 1}, {0, 1, 3}}));
  EXPECT_EQ(NotesOf(doc),
            (std::vector<NoteKeyPair>{{3, 3}, {512, 4097}, {5, 4202}, {0, 3}, {512, 5}}));
  ExpectUndoable(kUndoActionReplace, -1);
}

}  // namespace
}  // namespace zekodis
