/*
 * Tests DataViewState: opening a kind with a remembered cursor position, setting the cursor by
 * position or by record, the scroll decision when the cursor leaves the visible columns, the
 * status texts, the sort-on-opening flags, and the per-kind position memory. The fixture's Open
 * builds the state, then applies a list geometry of four rows and three visible columns. Position
 * p therefore sits in column p / 4, row p % 4.
 */
#include "datawin/data_view_state.h"

#include <gtest/gtest.h>

#include "data_window_fixture.h"
#include "database/tod_layout.h"
#include "shell/codepage.h"

namespace zekodis {
namespace {

class DataViewStateTest : public DataWindowFixture {
 protected:
  // 4 rows, 3 visible columns.
  void Open(int kind, int remembered) {
    // Open must come after the records are added, because the geometry is computed from
    // doc.Count(kind).
    DataViewMemory memory;
    memory.currentPosition[kind] = remembered;
    OpenDataViewState(s, doc, kind, memory);
    SetListGeometry(s, ComputeListGeometry(300, 100, 100, 25, 8, doc.Count(kind)));
  }
  DataViewState s;
};

// The five subjects are shown in reverse order. The remembered 9 clamps to the last position, 4,
// which shows record 0. Opening leaves only the subjects' kind marks in doc.modified, which was
// cleared just before.
TEST_F(DataViewStateTest, OpeningClampsTheRememberedPositionAndMarksTheKindForRecolouring) {
  AddSubjects(5);
  SetOrder(kSubjects, {4, 3, 2, 1, 0});
  doc.modified.set_word(0);
  Open(kSubjects, 9);
  EXPECT_EQ(s.currentPosition, 4);
  EXPECT_EQ(s.currentRecord, 0);
  EXPECT_EQ(s.firstEditablePosition, 0);
  EXPECT_EQ(s.moveSource, -1);
  EXPECT_EQ(doc.modified.word(), ModifiedFlags::KindMarks(kSubjects));

  // After the reset, only the fixed teacher exists, so the remembered 3 clamps to 0. Position 0 is
  // below firstEditablePosition, so the cursor is not editable. "1/1" is the position plus one
  // over the count.
  Open(kTeachers, 3);  // only teacher 1
  EXPECT_EQ(s.currentPosition, 0);
  EXPECT_EQ(s.firstEditablePosition, 1);
  EXPECT_FALSE(s.CursorEditable());
  EXPECT_EQ(PositionText(s), "1/1");
}

// In an empty table the cursor is -1 for both position and record, and asking for record 2 neither
// places a cursor nor scrolls.
TEST_F(DataViewStateTest, AnEmptyTableHasNoCursor) {
  Open(kSubjects, 3);
  EXPECT_EQ(s.currentPosition, -1);
  EXPECT_EQ(s.currentRecord, -1);
  EXPECT_EQ(PositionText(s), "0/0");
  const CursorRefresh r = SetCursorToRecord(s, doc, 2);
  EXPECT_FALSE(r.scrolled);
  EXPECT_EQ(s.currentRecord, -1);
}

// Thirty subjects fill columns 0 to 7. When the cursor's column falls outside the three visible
// columns, the cases expect the first column to become that column minus 2, but never below 0. For
// example, position 29 is column 7, giving first column 5, and position 10 is column 2, giving 0.
TEST_F(DataViewStateTest, CursorRefreshInvalidatesTwoCellsOrScrollsTheCursorColumnToTheRight) {
  AddSubjects(30);
  Open(kSubjects, 5);
  struct Case {
    int from, firstColumn, to;
    bool scrolled;
    int newFirstColumn;
  };
  const Case cases[] = {
      {5, 0, 9, false, 0},    // column 2 visible
      {5, 0, 13, true, 1},    // column 3: becomes the last visible one
      {5, 0, 29, true, 5},    // column 7
      {29, 5, 1, true, 0},    // column 0 is at most columns - 1: back to the start
      {29, 5, 10, true, 0},   // column 2
      {29, 5, 22, false, 5},  // column 5 visible
  };
  for (const Case& c : cases) {
    SetCursorToPosition(s, doc, c.from);
    s.firstColumn = c.firstColumn;
    const GridCell old = s.cursorCell;
    s.currentPosition = c.to;
    const CursorRefresh r = RefreshAfterCursorMove(s, doc);
    EXPECT_EQ(r.scrolled, c.scrolled) << c.from << "->" << c.to;
    EXPECT_EQ(r.firstColumn, c.newFirstColumn) << c.from << "->" << c.to;
    EXPECT_EQ(s.firstColumn, c.newFirstColumn);
    // Without a scroll, the refresh reports the old and new cursor cells, the two cells that need
    // redrawing.
    if (!c.scrolled) {
      EXPECT_EQ(r.oldCell, old);
      EXPECT_EQ(r.newCell, (GridCell{c.to / 4, c.to % 4}));
    }
    // The record equals the position here because these subjects keep the order they were added
    // in.
    EXPECT_EQ(s.cursorCell, (GridCell{c.to / 4, c.to % 4}));
    EXPECT_EQ(s.currentRecord, c.to);
  }
}

// With the order reversed, record 1 sits at position 4. Record 99 clamps to the last record, 5,
// which is shown first ("1/6"). A negative record removes the cursor.
TEST_F(DataViewStateTest, SetCursorToRecordFindsItsPositionAndClamps) {
  AddSubjects(6);
  SetOrder(kSubjects, {5, 4, 3, 2, 1, 0});
  Open(kSubjects, 0);
  SetCursorToRecord(s, doc, 1);
  EXPECT_EQ(s.currentPosition, 4);
  EXPECT_EQ(s.currentRecord, 1);
  SetCursorToRecord(s, doc, 99);
  EXPECT_EQ(s.currentRecord, 5);
  EXPECT_EQ(s.currentPosition, 0);
  EXPECT_EQ(PositionText(s), "1/6");
  SetCursorToRecord(s, doc, -4);
  EXPECT_EQ(s.currentRecord, -1);
  EXPECT_EQ(s.currentPosition, -1);
}

// Position 2 of 45 reads "3/45". NarText counts one subject's entries in doc.distribution; subject
// 0 has none. The move title uses the record's abbreviation, S4.
TEST_F(DataViewStateTest, AreaTexts) {
  AddSubjects(45);
  Open(kSubjects, 2);
  EXPECT_EQ(PositionText(s), "3/45");
  doc.distribution = {0, 0, 1, 0, 0, 2, 1, 0, 0, 0, 1, 0, 0xFF, 0xFF};  // subjects 1, 1 and 1
  EXPECT_EQ(NarText(doc, 1), "NAR:3");
  EXPECT_EQ(NarText(doc, 0), "NAR:0");
  EXPECT_EQ(SubjectDistributionEntries(doc, 1), 3);
  EXPECT_EQ(MoveTitleText(doc, kSubjects, 4, false), "Elija destino: S4");
  EXPECT_EQ(DataWindowTitle(kSubjects), "Asignaturas");
  EXPECT_EQ(DataWindowTitle(kTeachers), "Profesores");
}

TEST_F(DataViewStateTest, OpeningSortsUnlessTheOrderIsCancelledOrNotToBeReordered) {
  // The cases expect sorting on opening only when neither 0x80 nor 0x40 is set, and cancellation
  // exactly when 0x80 is set; 0x03 shows that the low bits play no part.
  for (int flags : {0x00, 0x80, 0x40, 0xC0, 0x03}) {
    doc.SetOrderFlags(kTeachers, static_cast<uint8_t>(flags));
    EXPECT_EQ(SortsOnOpening(doc, kTeachers), (flags & 0xC0) == 0) << flags;
    EXPECT_EQ(OrderCancelled(doc, kTeachers), (flags & 0x80) != 0) << flags;
  }
}

// RememberPosition writes only the open kind's slot, so the teachers' remembered 2 survives.
TEST_F(DataViewStateTest, PositionIsRememberedPerKind) {
  AddSubjects(8);
  Open(kSubjects, 0);
  SetCursorToPosition(s, doc, 6);
  DataViewMemory memory;
  memory.currentPosition[kTeachers] = 2;
  RememberPosition(s, memory);
  EXPECT_EQ(memory.currentPosition[kSubjects], 6);
  EXPECT_EQ(memory.currentPosition[kTeachers], 2);
}

}  // namespace
}  // namespace zekodis
