#include "datawin/cell_text.h"

#include <gtest/gtest.h>

#include "data_window_fixture.h"
#include "database/name_table.h"

namespace zekodis {
namespace {

class CellTextTest : public DataWindowFixture {
 protected:
  void Label(int kind, int level, std::string_view text) {
    int state = kLabelChangeMarked;
    ASSERT_TRUE(doc.labels.SetLabel(ui, LevelLabelIndex(kind, level), text, state, doc.modified));
  }
};

TEST_F(CellTextTest, AbbreviationOrNameFollowedByTheLevelField) {
  Label(kSubjects, 3, "1ESO Primero de ESO");
  Label(kSubjects, 7, "BACH Bachillerato");
  const int mat = Add(kSubjects, "MAT", 3);
  RecordView(doc.RecordAt(kSubjects, mat)).SetName("Matemáticas");
  const int two = Add(kSubjects, "FIS", 3);
  SubjectRecord(doc.RecordAt(kSubjects, two)).SetSecondLevel(7 + 1);
  const int none = Add(kSubjects, "LAT", 5);  // empty label

  struct Case {
    int record;
    bool names;
    const char* main;
    const char* level;
    bool blank;
  };
  const Case cases[] = {
      {mat, false, "MAT", "1ESO ", false},
      {mat, true, "Matemáticas", "1ESO ", false},
      {two, false, "FIS", "1E-BA", false},
      {none, false, "LAT", "     ", true},
  };
  for (const Case& c : cases) {
    const CellText t = ElementCellText(doc, kSubjects, c.record, c.names);
    EXPECT_EQ(t.main, c.main) << c.record;
    EXPECT_EQ(t.level, c.level) << c.record;
    EXPECT_EQ(t.LevelBlank(), c.blank) << c.record;
  }
  EXPECT_EQ(ElementListText(doc, kSubjects, two, false), "FIS 1E-BA");
  EXPECT_EQ(ElementListText(doc, kSubjects, none, false), "LAT");
}

TEST(CellSplitTest, MainAndLevelWidthsByHalfCharacterSteps) {
  // W = 8, h = 4. The cell's drawn rectangle is cell width - W/2 wide.
  struct Case {
    int cellWidth;
    int mainWidth;              // w
    int levelLeft, levelRight;  // relative to the cell; 0, 0 when not drawn
  };
  const Case cases[] = {
      {88, 40, 44, 80},    // 88 - 48 = 40 = 10h
      {72, 40, 44, 64},    // 24 raised to 10h
      {40, 36, 0, 0},      // raised, but not beyond cell width - h; no room left for the level
      {96, 44, 48, 88},    // 48 = 12h > 11h: reduced once
      {108, 52, 56, 100},  // 60 = 15h: reduced twice at most
      {100, 48, 52, 92},   // 52 = 13h: once, then 12h is not above 12h
  };
  for (const Case& c : cases) {
    const DataRect cell{10, 20, 10 + c.cellWidth - 4, 44};
    const CellSplit split = SplitCell(cell, c.cellWidth, 8, false);
    EXPECT_FALSE(split.singleLine);
    EXPECT_EQ(split.main, (DataRect{10, 20, 10 + c.mainWidth, 44})) << c.cellWidth;
    if (c.levelRight == 0) {
      EXPECT_TRUE(split.level.IsEmpty()) << c.cellWidth;
    } else {
      EXPECT_EQ(split.level, (DataRect{10 + c.levelLeft, 20, 10 + c.levelRight, 44}))
          << c.cellWidth;
    }
  }
}

TEST(CellSplitTest, ABlankLevelDrawsTheMainTextAloneOnTheWholeCell) {
  const DataRect cell{0, 0, 84, 24};
  const CellSplit split = SplitCell(cell, 88, 8, true);
  EXPECT_TRUE(split.singleLine);
  EXPECT_EQ(split.main, cell);
  EXPECT_TRUE(split.level.IsEmpty());
}

}  // namespace
}  // namespace zekodis
