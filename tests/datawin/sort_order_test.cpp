/*
 * Tests sorting a kind's display order by its stored sort keys, along with the commands built
 * around the order. A reference insertion sort checks SortedRecords and SortByKeys over random
 * tables. Fixed cases check mixed directions, formats, ids that defer to the next key, teacher 1
 * staying first, the modified flags, preserved high bits, the cancelled and no-reorder flags, and
 * the key-choice dialog. Further cases check the order texts, navigation between equal neighbours
 * and colour groups. The fixture resets the document before each test, so teachers start with
 * record 0 already present.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "datawin/colour_groups.h"
#include "datawin/element_compare.h"
#include "datawin/element_sort.h"
#include "datawin/sort_keys.h"
#include "shell/codepage.h"
#include "shell/messages.h"
#include "shell/scripted_prompter.h"

namespace zekodis {
namespace {

class SortOrderTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(doc.ResetDocument(ui, true)); }

  // Gives the new record the same text as both abbreviation and name, plus a level.
  int Add(int kind, std::string abbreviation, int level = 0) {
    int r = doc.AddRecord(ui, kind);
    RecordView v(doc.RecordAt(kind, r));
    v.SetAbbreviation(abbreviation);
    v.SetName(abbreviation);
    v.SetLevel(level);
    return r;
  }
  void SetKeys(int kind, std::initializer_list<int> ids, uint8_t descending = 0) {
    SortKeys keys;
    int i = 0;
    for (int id : ids) keys.Append(id, ((descending >> i++) & 1) != 0);
    WriteSortKeys(doc, kind, keys);
  }
  std::vector<int> Shown(int kind) {
    std::vector<int> order;
    for (int p = 0; p < doc.Count(kind); ++p) order.push_back(doc.RecordAtPosition(kind, p));
    return order;
  }
  std::vector<std::string> ShownAbbreviations(int kind) {
    std::vector<std::string> texts;
    // Uses the first five bytes of each shown record, trimmed, so teacher 1 gives an empty string.
    for (int r : Shown(kind)) texts.push_back(TrimmedText(doc.RecordAt(kind, r), 5));
    return texts;
  }

  ScriptedPrompter ui;
  TimetableDocument doc;
};

// Insertion with a halving search, each record placed after every placed record that does not
// compare greater.
std::vector<int> InsertionSort(const TimetableDocument& doc, int kind, const SortKeys& keys,
                               int n) {
  std::vector<int> placed{0};
  for (int i = 1; i < doc.Count(kind); ++i) {
    size_t low = 0, high = placed.size();
    while (low < high) {
      size_t mid = (low + high) / 2;
      // The halving search finds the first placed record that compares greater, so equal records
      // stay in record order. Records are taken by index, so the reference never depends on the
      // display order.
      if (CompareElements(doc, kind, placed[mid], i, keys, n) <= 0) {
        low = mid + 1;
      } else {
        high = mid;
      }
    }
    placed.insert(placed.begin() + low, i);
  }
  // Placement always starts from record 0, so an empty kind has to be emptied here.
  if (doc.Count(kind) == 0) placed.clear();
  return placed;
}

TEST_F(SortOrderTest, SameOrderAsInsertionSortOverRandomTables) {
  // Besides the named keys, the pool holds ids 77, 79, 99 and 112, which are not among the named
  // keys.
  const int keyPool[] = {kKeyEntryOrder,
                         kKeyAbbreviation,
                         kKeyName,
                         kKeyLevel,
                         kKeyType,
                         kKeyCode,
                         kKeyTeachersLevel,
                         kKeyFormat,
                         kKeyDays,
                         kKeyHours,
                         kKeyLongestDay,
                         kKeyLevelAlphabetical,
                         kKeyPost,
                         kKeyWeeklyHours,
                         kKeyGivenName,
                         kKeyFirstSurname,
                         kKeySecondSurname,
                         77,
                         79,
                         99,
                         112};
  const char* words[] = {"ana",   "Ana", "ÁNA", "luis", "de",   "la", "Pérez",
                         "pérez", "Gil", "y",   "ñu",   "Nube", ","};
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    std::mt19937 rng(seed);
    ASSERT_TRUE(doc.ResetDocument(ui, true));
    for (int l = 0; l < 4; ++l) {
      int state = kLabelChangeMarked;
      for (int kind : {kSubjects, kTeachers}) {
        // Levels 0 to 3 get labels starting with B, D, A and C, so the alphabetical level order
        // differs from the numeric one.
        doc.labels.SetLabel(ui, LevelLabelIndex(kind, l), std::string(1, "BDAC"[l]) + "    x",
                            state, doc.modified);
      }
    }
    for (int kind : {kSubjects, kTeachers}) {
      // Gives each kind between 60 and 179 records.
      int count = 60 + static_cast<int>(rng() % 120);
      for (int i = 0; i < count; ++i) {
        uint8_t* r = doc.RecordAt(kind, doc.AddRecord(ui, kind));
        RecordView v(r);
        std::string name;
        for (int w = 0, n = 1 + rng() % 4; w < n; ++w) name += Cp1252(words[rng() % 13]) + " ";
        v.SetName(name);
        v.SetAbbreviation(Cp1252(words[rng() % 4]));
        v.SetCode(std::string(1, static_cast<char>('a' + rng() % 3)));
        v.SetLevel(static_cast<int>(rng() % 4));
        // About a third of records get type 0x8001, so the top bit tests the unsigned comparison.
        v.SetTypes(static_cast<uint16_t>(rng() % 3 == 0 ? 0x8001 : rng() % 4));
        for (size_t b : {162u, 169u, 207u, 216u, 217u, 218u}) {
          r[b] = static_cast<uint8_t>(rng() % 3);
        }
        // Formats over every digit of every day; a third repeat the previous one, so that
        // equal formats occur.
        const uint8_t* previous = i > 0 ? doc.RecordAt(kind, doc.Count(kind) - 2) : nullptr;
        for (size_t b = 148; b < 156; ++b) {
          // Each of the eight format bytes independently copies the previous record's byte with a
          // chance of one in three.
          r[b] = previous != nullptr && rng() % 3 == 0 ? previous[b]
                                                       : static_cast<uint8_t>(rng() % 256);
        }
      }
      // Shuffle the display order: the sort must not depend on it.
      std::vector<int> order(doc.Count(kind));
      for (int p = 0; p < static_cast<int>(order.size()); ++p) order[p] = p;
      // For teachers the shuffle starts at position 1, so teacher 1 keeps position 0.
      std::shuffle(order.begin() + (kind == kTeachers), order.end(), rng);
      for (int p = 0; p < static_cast<int>(order.size()); ++p) doc.SetOrderEntry(kind, p, order[p]);

      for (int trial = 0; trial < 12; ++trial) {
        SortKeys keys;
        for (int k = 0, n = 1 + rng() % 4; k < n; ++k) {
          int id = keyPool[rng() % std::size(keyPool)];
          // Duplicate ids are skipped, so each trial uses one to four distinct keys.
          if (!keys.Contains(id)) keys.Append(id, rng() % 2 == 0);
        }
        WriteSortKeys(doc, kind, keys);
        // The reference uses all kSortKeySlots keys. SortedRecords must match it, and SortByKeys
        // must then show the same order. Passing n = 1 or 2 limits both sorts to the first keys.
        std::vector<int> expected = InsertionSort(doc, kind, keys, kSortKeySlots);
        EXPECT_EQ(SortedRecords(doc, kind, keys), expected) << "seed " << seed << " kind " << kind;
        SortByKeys(doc, kind);
        EXPECT_EQ(Shown(kind), expected);
        for (int n : {1, 2}) {
          EXPECT_EQ(SortedRecords(doc, kind, keys, n), InsertionSort(doc, kind, keys, n));
        }
      }
    }
  }
}

TEST_F(SortOrderTest, LevelAscendingThenAbbreviationDescending) {
  Add(kSubjects, "b", 2);
  Add(kSubjects, "A", 1);
  Add(kSubjects, "c", 2);
  Add(kSubjects, "B", 2);
  Add(kSubjects, "z", 1);
  // Records are b2, A1, c2, B2 and z1. Level up and then abbreviation down gives z, A for level 1,
  // then c, then the equal b and B in record order 0, 3, which is {4, 1, 2, 0, 3}.
  SetKeys(kSubjects, {kKeyLevel, kKeyAbbreviation}, 0b10);
  SortByKeys(doc, kSubjects);
  EXPECT_EQ(Shown(kSubjects), (std::vector<int>{4, 1, 2, 0, 3}));
}

TEST_F(SortOrderTest, FormatSortsDayByDayWhateverTheHoursOfTheFirstDay) {
  for (const char* format : {"9", "1F", "8", "F", "81", "A", "8"}) {
    SubjectRecord(doc.RecordAt(kSubjects, Add(kSubjects, format))).SetFormatText(format);
  }
  SetKeys(kSubjects, {kKeyFormat});
  SortByKeys(doc, kSubjects);
  EXPECT_EQ(ShownAbbreviations(kSubjects),
            (std::vector<std::string>{"1F", "8", "8", "81", "9", "A", "F"}));
  // Ascending by day gives 1F, the two 8s in record order 2 and 6, then 81, 9, A and F.
  EXPECT_EQ(Shown(kSubjects), (std::vector<int>{1, 2, 6, 4, 0, 5, 3}));
  SetKeys(kSubjects, {kKeyFormat}, 1);
  SortByKeys(doc, kSubjects);
  // Descending reverses the groups, but the two equal 8s still keep record order 2 and 6.
  EXPECT_EQ(Shown(kSubjects), (std::vector<int>{3, 5, 0, 4, 2, 6, 1}));
}

TEST_F(SortOrderTest, AnotherWindowsNumberKeyLetsTheNextKeySort) {
  for (const char* a : {"C", "A", "B"}) Add(kTeachers, a);
  // Id 90 compares equal, so abbreviations A, B and C put records 2, 3 and 1 after teacher 1.
  SetKeys(kTeachers, {90, kKeyAbbreviation});
  SortByKeys(doc, kTeachers);
  EXPECT_EQ(Shown(kTeachers), (std::vector<int>{0, 2, 3, 1}));
}

TEST_F(SortOrderTest, TeacherOneStaysFirst) {
  Add(kTeachers, "B");
  Add(kTeachers, "A");
  Add(kTeachers, "C");
  for (uint8_t descending : {0, 1}) {
    SetKeys(kTeachers, {kKeyAbbreviation}, descending);
    SortByKeys(doc, kTeachers);
    EXPECT_EQ(Shown(kTeachers).front(), 0);
  }
  // The last pass is descending, so C, B and A are records 3, 1 and 2.
  EXPECT_EQ(Shown(kTeachers), (std::vector<int>{0, 3, 1, 2}));
}

TEST_F(SortOrderTest, EntryOrderRestoresRecordOrderAndMarksOnlyChanges) {
  for (const char* a : {"D", "C", "B", "A"}) Add(kSubjects, a);
  SetKeys(kSubjects, {kKeyAbbreviation});
  doc.modified.set_word(0);
  // Records D, C, B and A reverse to 3, 2, 1, 0, and the sort reports the change by setting
  // to-save and environment.
  EXPECT_TRUE(SortByKeys(doc, kSubjects));
  EXPECT_EQ(Shown(kSubjects), (std::vector<int>{3, 2, 1, 0}));
  EXPECT_EQ(doc.modified.word(), ModifiedFlags::kToSave | ModifiedFlags::kEnvironment);

  doc.modified.set_word(0);
  // Sorting a list that is already in order returns false and sets no flag.
  EXPECT_FALSE(SortByKeys(doc, kSubjects));
  EXPECT_EQ(doc.modified.word(), 0u);

  SetKeys(kSubjects, {kKeyEntryOrder});
  EXPECT_TRUE(SortByKeys(doc, kSubjects));
  EXPECT_EQ(Shown(kSubjects), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(SortOrderTest, SortKeepsTheTopBitsOfTheOrderWords) {
  Add(kSubjects, "B");
  Add(kSubjects, "A");
  // Record 0 gets the top nibble of byte 57 set. That nibble must survive the sort, while position
  // 0 now shows record 1.
  doc.RecordAt(kSubjects, 0)[57] |= 0xA0;
  SetKeys(kSubjects, {kKeyAbbreviation});
  SortByKeys(doc, kSubjects);
  EXPECT_EQ(doc.RecordAt(kSubjects, 0)[57] & 0xF0, 0xA0);
  EXPECT_EQ(doc.RecordAtPosition(kSubjects, 0), 1);
}

TEST_F(SortOrderTest, OrderFlagsOfTheCommands) {
  Add(kSubjects, "B");
  Add(kSubjects, "A");
  SetKeys(kSubjects, {kKeyAbbreviation});
  // While the order is cancelled, SortKind does nothing and equal-order navigation is off. Reorder
  // clears the flag and sorts.
  CancelOrder(doc, kSubjects);
  EXPECT_TRUE(IsOrderCancelled(doc, kSubjects));
  EXPECT_FALSE(SortKind(doc, kSubjects));
  EXPECT_EQ(Shown(kSubjects), (std::vector<int>{0, 1}));
  EXPECT_FALSE(CanNavigateEqualOrder(doc, kSubjects));

  EXPECT_TRUE(Reorder(doc, kSubjects));
  EXPECT_FALSE(IsOrderCancelled(doc, kSubjects));
  EXPECT_EQ(Shown(kSubjects), (std::vector<int>{1, 0}));

  // The toggle returns the new state of the no-reorder bit.
  EXPECT_TRUE(ToggleNoReorderOnOpen(doc, kSubjects));
  EXPECT_EQ(OrderFlags(doc, kSubjects), kNoReorderOnOpenBit);
  EXPECT_FALSE(ToggleNoReorderOnOpen(doc, kSubjects));
  EXPECT_EQ(OrderFlags(doc, kSubjects), 0);

  // With no keys there is nothing to sort by, so Reorder returns false and the order stays
  // cancelled.
  SetKeys(kSubjects, {});
  CancelOrder(doc, kSubjects);
  EXPECT_FALSE(Reorder(doc, kSubjects));
  EXPECT_TRUE(IsOrderCancelled(doc, kSubjects));
}

TEST_F(SortOrderTest, KeyChoiceAcceptAndCancel) {
  Add(kTeachers, "B");
  Add(kTeachers, "A");
  SetKeys(kTeachers, {kKeyName}, 1);
  SetOrderFlags(doc, kTeachers, kOrderCancelledBit | kNoReorderOnOpenBit | 0x03);
  {
    // Opening the choice empties the stored keys until it is accepted or cancelled. Append returns
    // 0 on success and kFieldAlreadyChosen for a repeated id.
    SortKeyChoice choice(doc, kTeachers);
    EXPECT_EQ(ReadSortKeys(doc, kTeachers).Count(), 0);
    EXPECT_EQ(choice.Append(kKeyAbbreviation, false), 0);
    EXPECT_EQ(choice.Append(kKeyAbbreviation, true), msg::kFieldAlreadyChosen);
    EXPECT_TRUE(choice.CanRemove());
    // Cancel restores the previous key, its direction and every order flag.
    choice.Cancel();
  }
  SortKeys kept = ReadSortKeys(doc, kTeachers);
  EXPECT_EQ(kept.Count(), 1);
  EXPECT_EQ(kept.ids[0], kKeyName);
  EXPECT_EQ(kept.descendingMask, 1);
  EXPECT_EQ(OrderFlags(doc, kTeachers), kOrderCancelledBit | kNoReorderOnOpenBit | 0x03);

  {
    SortKeyChoice choice(doc, kTeachers);
    choice.Append(kKeyLevel, true);
    choice.Append(kKeyAbbreviation, false);
    for (int id : {kKeyName, kKeyCode, kKeyType, kKeyPost, kKeyWeeklyHours})
      choice.Append(id, false);
    // Level, abbreviation and five more make seven keys. The given name is the eighth and is
    // accepted. The first surname would be the ninth and is refused with -1.
    EXPECT_EQ(choice.Append(kKeyGivenName, false), 0);
    EXPECT_EQ(choice.Append(kKeyFirstSurname, false), -1);
    // Removing six keys leaves level descending, then abbreviation.
    for (int i = 0; i < 6; ++i) choice.RemoveLast();
    EXPECT_TRUE(choice.Accept());
  }
  // Accept clears the cancelled bit and the low bits 0x03 but keeps the no-reorder bit, then
  // sorts. Both teachers have level 0, so A (record 2) comes before B (record 1).
  EXPECT_EQ(OrderFlags(doc, kTeachers), kNoReorderOnOpenBit);
  EXPECT_EQ(ReadSortKeys(doc, kTeachers).descendingMask, 1);
  EXPECT_EQ(Shown(kTeachers), (std::vector<int>{0, 2, 1}));
}

TEST_F(SortOrderTest, AcceptWithoutKeysCancelsTheOrderAndKeepsTheList) {
  Add(kSubjects, "B");
  Add(kSubjects, "A");
  SetKeys(kSubjects, {kKeyAbbreviation});
  SortKeyChoice choice(doc, kSubjects);
  // With no keys chosen, Accept returns false, cancels the order and leaves the list as it was.
  EXPECT_FALSE(choice.Accept());
  EXPECT_TRUE(IsOrderCancelled(doc, kSubjects));
  EXPECT_FALSE(HasFirstSortKey(doc, kSubjects));
  EXPECT_EQ(Shown(kSubjects), (std::vector<int>{0, 1}));
}

TEST_F(SortOrderTest, OrderAreaAndDialogTexts) {
  SetKeys(kTeachers, {kKeyWeeklyHours, kKeyFirstSurname, kKeyName}, 0b01);
  // Prefixes follow the descending mask: bit 0 set gives D- for weekly hours, and the second key
  // gets A-. The third key does not appear in the text.
  EXPECT_EQ(OrderAreaText(doc, kTeachers), "Orden: D-Horas /A-Apelli");
  EXPECT_EQ(SortKeyLine(kTeachers, kKeyLevelAlphabetical, false),
            Cp1252("A-NivAl (Nivel alfabético)"));
  EXPECT_EQ(SortKeyLabel(kSubjects, kKeyEntryOrder), "Introd");
  EXPECT_EQ(SortKeyLabel(kSubjects, kKeyPost), "");
  CancelOrder(doc, kTeachers);
  // A cancelled order shows only the prefix.
  EXPECT_EQ(OrderAreaText(doc, kTeachers), "Orden: ");

  std::vector<std::string> labels;
  for (int id : SortDialogFields(kSubjects, false))
    labels.push_back(Cp1252ToUtf8(SortKeyLabel(kSubjects, id)));
  EXPECT_EQ(labels,
            (std::vector<std::string>{"Introd", "Abrev.", "Nombre", "Formato", "Nivel", "Tipo",
                                      "Código", "Nivel Prof. que la imparte", "Días", "Horas",
                                      "MxSeg", "NivAl (Nivel alfabético)"}));
  labels.clear();
  // With true, the labels after Introd and Abrev. come in alphabetical order.
  for (int id : SortDialogFields(kTeachers, true))
    labels.push_back(Cp1252ToUtf8(SortKeyLabel(kTeachers, id)));
  EXPECT_EQ(labels,
            (std::vector<std::string>{"Introd", "Abrev.", "Apellido1", "Apellido2", "Cargo",
                                      "Código", "Horas semanales", "NivAl (Nivel alfabético)",
                                      "Nivel", "Nombre", "Nombre1", "Tipo"}));
}

TEST_F(SortOrderTest, EqualOrderNavigation) {
  // Display order by level: T1 | 1 1 | 2 | 3 3 3
  Add(kTeachers, "a", 3);
  Add(kTeachers, "b", 1);
  Add(kTeachers, "c", 3);
  Add(kTeachers, "d", 2);
  Add(kTeachers, "e", 1);
  Add(kTeachers, "f", 3);
  doc.TeacherAt(0).SetLevel(1);
  SetKeys(kTeachers, {kKeyLevel});
  SortByKeys(doc, kTeachers);
  ASSERT_EQ(ShownAbbreviations(kTeachers),
            (std::vector<std::string>{"", "b", "e", "d", "a", "c", "f"}));
  // Positions hold teacher 1, then b and e at level 1, d at level 2, and a, c and f at level 3.
  // Teacher 1 also has level 1 but is not grouped with b and e, so the first equal of position 1
  // or 2 is 1, and d at 3 stands alone.
  EXPECT_EQ(FirstEqualPosition(doc, kTeachers, 2), 1);
  EXPECT_EQ(FirstEqualPosition(doc, kTeachers, 1), 1);
  EXPECT_EQ(LastEqualPosition(doc, kTeachers, 1), 2);
  EXPECT_EQ(FirstEqualPosition(doc, kTeachers, 3), 3);
  EXPECT_EQ(LastEqualPosition(doc, kTeachers, 4), 6);
  EXPECT_EQ(FirstEqualPosition(doc, kTeachers, 6), 4);

  // The next equal pair starts after the current group: from 1 it is 4, from 4 it is 5, and from 5
  // or 6 the search wraps to 1.
  EXPECT_EQ(NextEqualPairPosition(doc, kTeachers, 1), 4);
  EXPECT_EQ(NextEqualPairPosition(doc, kTeachers, 4), 5);
  EXPECT_EQ(NextEqualPairPosition(doc, kTeachers, 5), 1);
  EXPECT_EQ(NextEqualPairPosition(doc, kTeachers, 6), 1);

  std::vector<uint8_t> marks(doc.Count(kTeachers), 0x01);
  // Marks are indexed by record. Bit 0x80 is added to each element with an equal neighbour, and
  // the other bits are kept. Five of the seven qualify, all but teacher 1 (record 0) and d (record
  // 4).
  EXPECT_EQ(MarkEqualNeighbours(doc, ui, kTeachers, marks), 5);
  EXPECT_EQ(marks, (std::vector<uint8_t>{0x01, 0x81, 0x81, 0x81, 0x01, 0x81, 0x81}));
  EXPECT_TRUE(ui.AskedIds().empty());

  SetKeys(kTeachers, {kKeyAbbreviation});
  SortByKeys(doc, kTeachers);
  // Sorting by distinct abbreviations leaves no pairs. The jump then returns -1, and marking
  // clears the 0x80 bits and returns 0, each reporting its own message.
  EXPECT_EQ(GoToNextEqualPair(doc, ui, kTeachers, 2), -1);
  EXPECT_EQ(MarkEqualNeighbours(doc, ui, kTeachers, marks), 0);
  EXPECT_EQ(marks, std::vector<uint8_t>(7, 0x01));
  EXPECT_EQ(ui.AskedIds(), (std::vector<int>{msg::kNoDataFound, msg::kNoEqualElementsInOrder}));
}

TEST_F(SortOrderTest, ColourGroupsFollowTheFirstKeysAndWrapAfter55) {
  // Records 0 to 59 have abbreviations 100 to 159 and levels 0 and 1 in turn. Record 60 repeats
  // "100" with level 1.
  for (int i = 0; i < 60; ++i) Add(kSubjects, std::to_string(100 + i), i % 2);
  Add(kSubjects, "100", 1);
  SetKeys(kSubjects, {kKeyAbbreviation, kKeyLevel});
  doc.modified.set_word(0);
  // With one key, each distinct abbreviation takes the next group number, wrapping after 55.
  // Records 0 and 60 share group 0, record 55 gets 55, 56 wraps to 0 and 59 reaches 3.
  EXPECT_TRUE(RecomputeColourGroups(doc, kSubjects, 1));
  EXPECT_TRUE(doc.modified.IsDataModified());
  EXPECT_EQ(ColourGroupOf(doc, kSubjects, 0), 0);
  EXPECT_EQ(ColourGroupOf(doc, kSubjects, 60), 0);
  EXPECT_EQ(ColourGroupOf(doc, kSubjects, 55), 55);
  EXPECT_EQ(ColourGroupOf(doc, kSubjects, 56), 0);
  EXPECT_EQ(ColourGroupOf(doc, kSubjects, 59), 3);

  doc.modified.set_word(0);
  // Recomputing without any change returns false and sets no flag.
  EXPECT_FALSE(RecomputeColourGroups(doc, kSubjects, 1));
  EXPECT_EQ(doc.modified.word(), 0u);

  // With the level as second key "100" of level 1 is a group of its own after "100" of level 0.
  EXPECT_TRUE(RecomputeColourGroups(doc, kSubjects, 2));
  // With two keys, record 60 takes group 1 and every later abbreviation moves up one. Record 54
  // therefore reaches 55 and record 55 wraps to 0.
  EXPECT_EQ(ColourGroupOf(doc, kSubjects, 60), 1);
  EXPECT_EQ(ColourGroupOf(doc, kSubjects, 1), 2);
  EXPECT_EQ(ColourGroupOf(doc, kSubjects, 54), 55);
  EXPECT_EQ(ColourGroupOf(doc, kSubjects, 55), 0);
}

}  // namespace
}  // namespace zekodis
