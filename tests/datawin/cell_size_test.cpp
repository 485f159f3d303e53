/*
 * Tests the per-pair cell sizes kept in doc.cellSizes, four bytes per pair: a width word, then a
 * height word whose 0x8000 bit holds the names flag. The size commands step width or height by one
 * within limits set by the character width W and line height H, and mark the document when they
 * change something. ValidateCellSize resets values outside the limits without marking the
 * document. ToggleNamesFlag flips only the flag bit, and CopyCellSizeToDialogs asks first, then
 * spreads a kind's size to that kind's dialog-list pairs. Each test writes raw bytes with SetPair
 * and reads them back through StoredCellSize or GetWord.
 */
#include "datawin/cell_size.h"

#include <gtest/gtest.h>

#include <set>

#include "data_window_fixture.h"
#include "database/byte_order.h"
#include "datawin/data_menu.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// Character width and line height passed to every size call; the limits in the cases below are
// multiples of these.
constexpr int W = 8;
constexpr int H = 16;

class CellSizeTest : public DataWindowFixture {
 protected:
  // Writes pair `pair` at byte offset 4 * pair, width first, then the raw height word, so a caller
  // wanting the names flag must OR 0x8000 into heightWord itself.
  void SetPair(int pair, int width, uint16_t heightWord) {
    PutWord(doc.cellSizes.data() + 4 * pair, static_cast<uint16_t>(width));
    PutWord(doc.cellSizes.data() + 4 * pair + 2, heightWord);
  }
};

TEST_F(CellSizeTest, SizeCommandsStepWithinTheirLimitsAndMarkTheEnvironment) {
  struct Case {
    int id, width, height;
    bool changes;
    int newWidth, newHeight;
  };
  // The limits seen here: width stays within 36..320 (9W/2..40W) and height within 16..32 (H..2H).
  // Each command moves one unit and refuses at the bound, and kDwRepaint never changes a size.
  const Case cases[] = {
      {kDwWider, 88, 20, true, 89, 20},    {kDwWider, 320, 20, false, 320, 20},
      {kDwNarrower, 88, 20, true, 87, 20}, {kDwNarrower, 36, 20, false, 36, 20},
      {kDwTaller, 88, 31, true, 88, 32},   {kDwTaller, 88, 32, false, 88, 32},
      {kDwLower, 88, 17, true, 88, 16},    {kDwLower, 88, 16, false, 88, 16},
      {kDwRepaint, 88, 20, false, 88, 20},
  };
  for (const Case& c : cases) {
    SetPair(kTeachers, c.width, static_cast<uint16_t>(0x8000 | c.height));
    // Cleared each round so the last check sees only the bits set by this one command.
    doc.modified.set_word(0);
    // The query answers from the stored size alone and must agree with what ApplySizeCommand then
    // does.
    EXPECT_EQ(CanApplySizeCommand(c.id, StoredCellSize(doc, kTeachers), W, H), c.changes) << c.id;
    EXPECT_EQ(ApplySizeCommand(doc, kTeachers, c.id, W, H), c.changes) << c.id;
    EXPECT_EQ(StoredCellSize(doc, kTeachers), (CellSize{c.newWidth, c.newHeight, true})) << c.id;
    // A change sets bits 0x6 of the modified word; a refused step sets none.
    EXPECT_EQ(doc.modified.word(), c.changes ? 0x6u : 0u) << c.id;
  }
}

TEST_F(CellSizeTest, OpeningResetsSizesOutsideTheLimits) {
  struct Case {
    int width;
    uint16_t heightWord;
    int newWidth;
    uint16_t newHeightWord;
  };
  // Widths above 40W or below 9W/2 become 9W, as 35 < 36 does here. Heights above 2H or below H
  // become H + 1, so 33 and 15 both become 17. The 0x8000 flag bit survives either reset.
  const Case cases[] = {
      {41 * W, 20, 9 * W, 20},                // 41W -> 9W
      {40 * W, 20, 40 * W, 20},               // at the limit: kept
      {35, 0x8000 | 20, 9 * W, 0x8000 | 20},  // below 9W/2; names flag kept
      {36, 0x8000 | 33, 36, 0x8000 | 17},     // height above 2H -> H + 1
      {88, 15, 88, 17},
  };
  for (const Case& c : cases) {
    SetPair(kSubjects, c.width, c.heightWord);
    doc.modified.set_word(0);
    const bool changed = ValidateCellSize(doc, kSubjects, W, H);
    EXPECT_EQ(changed, c.width != c.newWidth || c.heightWord != c.newHeightWord) << c.width;
    EXPECT_EQ(GetWord(doc.cellSizes.data()), c.newWidth) << c.width;
    EXPECT_EQ(GetWord(doc.cellSizes.data() + 2), c.newHeightWord) << c.width;
    EXPECT_EQ(doc.modified.word(), 0u);
  }
}

TEST_F(CellSizeTest, NamesFlagToggles) {
  SetPair(kSubjects, 88, 20);
  // The return value is the new state of the flag, so the second toggle returns false and leaves
  // the plain height 20.
  EXPECT_TRUE(ToggleNamesFlag(doc, kSubjects));
  EXPECT_EQ(StoredCellSize(doc, kSubjects), (CellSize{88, 20, true}));
  EXPECT_FALSE(ToggleNamesFlag(doc, kSubjects));
  EXPECT_EQ(GetWord(doc.cellSizes.data() + 2), 20);
}

// A dialog's list (the element chooser's, pair 7 for teachers) steps and toggles its own pair,
// leaving the kind's.
TEST_F(CellSizeTest, ADialogPairStepsAndTogglesAloneAndOnlyPairsUpTo199Exist) {
  SetPair(kTeachers, 88, 20);
  SetPair(7, 60, 18);
  EXPECT_TRUE(ApplySizeCommand(doc, 7, kDwWider, W, H));
  EXPECT_TRUE(ToggleNamesFlag(doc, 7));
  EXPECT_EQ(StoredCellSize(doc, 7), (CellSize{61, 18, true}));
  EXPECT_EQ(StoredCellSize(doc, kTeachers), (CellSize{88, 20, false}));
  // Only pairs 0..199 exist: pair 200 and pair -1 are refused with false and nothing is written.
  EXPECT_FALSE(ApplySizeCommand(doc, 200, kDwWider, W, H));
  EXPECT_FALSE(ToggleNamesFlag(doc, -1));
}

TEST_F(CellSizeTest, CopyToDialogsChangesOnlyThePairsOfTheKindAndNotTheirNamesFlags) {
  // Width 50 + pair and alternating flags give every pair distinct contents, so a copied pair can
  // be told from an untouched one.
  for (int pair = 0; pair < 200; ++pair)
    SetPair(pair, 50 + pair, static_cast<uint16_t>(pair % 2 ? 0x8000 | 18 : 18));
  SetPair(kTeachers, 123, 0x8000 | 29);
  const std::span<const int> mine = DialogCellSizePairs(kTeachers);
  const std::set<int> teachers(mine.begin(), mine.end());
  EXPECT_EQ(teachers.size(), 46u);

  doc.modified.set_word(0);
  // Answering No shows the box but writes nothing, so pair 7 keeps width 50 + 7 = 57 and the
  // modified word stays 0.
  ui.Answer(kAnswerNo);
  EXPECT_EQ(CopyCellSizeToDialogs(ui, doc, kTeachers, "Profesores"), kAnswerNo);
  EXPECT_EQ(doc.modified.word(), 0u);
  EXPECT_EQ(GetWord(doc.cellSizes.data() + 4 * 7), 57);

  ui.Answer(kAnswerYes);
  EXPECT_EQ(CopyCellSizeToDialogs(ui, doc, kTeachers, "Profesores"), kAnswerYes);
  EXPECT_EQ(doc.modified.word(), 0x6u);
  // The copy carries 123 x 29 to each teacher pair, but each pair keeps its own names flag (set on
  // odd pairs). All other pairs keep their values.
  for (int pair = 0; pair < 200; ++pair) {
    const CellSize s = StoredCellSize(doc, pair);
    const bool odd = pair % 2 != 0;
    if (pair == kTeachers) continue;
    if (teachers.count(pair)) {
      EXPECT_EQ(s, (CellSize{123, 29, odd})) << pair;
    } else {
      EXPECT_EQ(s, (CellSize{50 + pair, 18, odd})) << pair;
    }
  }
  // One box per call. The second box's low twelve style bits must equal 4 | 288, and its text must
  // start with the kDialogListsOf message followed directly by the kind's name.
  ASSERT_EQ(ui.Boxes().size(), 2u);
  EXPECT_EQ(ui.Boxes()[1].messageId, msg::kSizeToAllDialogLists);
  EXPECT_EQ(ui.Boxes()[1].style & 0xFFF, 4u | 288u);
  EXPECT_EQ(
      ui.Boxes()[1].text.rfind(std::string(LoadMessage(msg::kDialogListsOf)) + "Profesores", 0),
      0u);
}

// Subject and teacher pairs never share an index and all lie within 4..199; rooms have no dialog
// pairs.
TEST(CellSizePairsTest, SubjectAndTeacherPairsAreDisjointAndWithin4To199) {
  const std::span<const int> s = DialogCellSizePairs(kSubjects);
  const std::span<const int> t = DialogCellSizePairs(kTeachers);
  EXPECT_EQ(s.size(), 40u + 28u);
  std::set<int> all(s.begin(), s.end());
  all.insert(t.begin(), t.end());
  EXPECT_EQ(all.size(), s.size() + t.size());
  EXPECT_GE(*all.begin(), 4);
  EXPECT_LE(*all.rbegin(), 199);
  EXPECT_TRUE(DialogCellSizePairs(kRooms).empty());
}

}  // namespace
}  // namespace zekodis
