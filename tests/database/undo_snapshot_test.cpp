// Undo snapshots: the ring of nine, the dialog's rows and restoring states byte for byte.
#include <gtest/gtest.h>

#include <random>

#include "database/byte_order.h"
#include "database/tod_writer.h"
#include "database/undo.h"
#include "shell/codepage.h"
#include "shell/messages.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// Bytes as the writer writes them with an empty centre name, so two states compare byte for byte.
std::vector<uint8_t> State(const TimetableDocument& doc) {
  return TimetableFileBytes(doc, "");
}

// The fixture loads the small school, reserves snapshot memory and clears the history; the clock
// starts at 8 * 3600, which is 8:00:00.
struct UndoFixture : testing::Test {
  TimetableDocument doc;
  ScriptedPrompter ui;
  UndoHistory undo;
  int clock = 8 * 3600;

  void SetUp() override {
    ASSERT_EQ(LoadTod(SmallSchool().Build(), doc, ui), 1);
    ASSERT_TRUE(undo.Reserve(ui, doc));
    undo.ResetUndo(doc);
    // The lambda reads the fixture's clock field on every call, so a test that changes clock later
    // changes the times in the rows.
    undo.SetClock([this] { return clock; });
  }

  // One bulk operation: a snapshot first, then a change that marks the document modified.
  void Operation(int n, int action = 3) {
    // Each operation snapshots first and changes afterwards, so the snapshot holds the state
    // before the change.
    ASSERT_EQ(undo.TakeSnapshot(doc, ui, action, -1), 1);
    // 61 seconds move both the minute and the second, so no two snapshots show the same time.
    clock += 61;
    switch (n % 4) {
      case 0:
        doc.SubjectAt(1).SetName("Cambio " + std::to_string(n));
        break;
      case 1:
        doc.AddRecord(ui, kSubjects);
        break;
      case 2: {
        // This needs at least two distribution bytes. The loop replaces them with three
        // little-endian words: 1 | (4 << 9) = 2049, then n % 3, then 0xFFFF.
        doc.distribution.resize(doc.distribution.size() - 2);
        for (uint16_t w : {uint16_t(1 | (4 << 9)), uint16_t(n % 3), uint16_t(0xFFFF)}) {
          doc.distribution.push_back(static_cast<uint8_t>(w));
          doc.distribution.push_back(static_cast<uint8_t>(w >> 8));
        }
        break;
      }
      case 3:
        doc.SetParameterWord(tod::kBackupModeWord, static_cast<uint16_t>(n));
        break;
    }
    // Without this mark the next TakeSnapshot rewrites the newest slot instead of adding one, as
    // the in-place test shows.
    doc.modified.MarkData();
  }

  int Slots() const {
    int n = 0;
    // Age kUndoSlots is one past the ring, and it is counted too, to show that no slot lies there.
    for (int age = 0; age < kUndoSlots + 1; ++age) n += undo.SlotOfAge(age) != nullptr;
    return n;
  }
};

TEST_F(UndoFixture, SnapshotSizeIsTheFileWithoutHeadCentreNameAndText) {
  doc.codeLists[kSubjects].Insert("ALG");
  // The snapshot is the written file without its two head bytes, the centre-name field and the
  // notes text. ALG makes the subject code list non-empty first.
  EXPECT_EQ(SnapshotSize(doc), State(doc).size() - 2 - tod::kCentreNameSize - doc.notesText.size());
  EXPECT_GT(SnapshotSize(doc), kSnapshotFixedSize);
}

TEST_F(UndoFixture, TenOperationsLeaveNineSnapshotsTheOldestTakenBeforeTheSecond) {
  std::vector<std::vector<uint8_t>> before;
  for (int n = 0; n < 10; ++n) {
    before.push_back(State(doc));
    Operation(n);
  }
  EXPECT_EQ(Slots(), kUndoSlots);
  EXPECT_EQ(undo.SlotOfAge(kUndoSlots), nullptr);
  // With nine slots, the snapshot of the first operation is gone. RestoreSnapshot's age k gives
  // before[9 - k], so age 8 gives before[1] and age 0 gives before[9].
  ASSERT_EQ(undo.RestoreSnapshot(doc, ui, 8), 1);
  EXPECT_EQ(State(doc), before[1]);
  ASSERT_EQ(undo.RestoreSnapshot(doc, ui, 0), 1);
  EXPECT_EQ(State(doc), before[9]);
  EXPECT_TRUE(ui.AskedIds().empty());
}

TEST_F(UndoFixture, WithoutChangesTheNewestSlotIsRewrittenInPlace) {
  Operation(0);
  // Clearing kSinceSnapshot makes the history treat the document as unchanged since the last
  // snapshot.
  doc.modified.set_word(doc.modified.word() & ~ModifiedFlags::kSinceSnapshot);
  doc.SubjectAt(2).SetName("Sin marcar");  // a change that did not mark the document
  // Slot 0 is overwritten with action 14, element 2 and the current content, which holds the
  // unmarked name.
  ASSERT_EQ(undo.TakeSnapshot(doc, ui, 14, 2), 1);
  EXPECT_EQ(Slots(), 1);
  EXPECT_EQ(undo.SlotOfAge(0)->action, 14);
  EXPECT_EQ(undo.SlotOfAge(0)->element, 2);
  ASSERT_EQ(undo.RestoreSnapshot(doc, ui, 0), 1);
  // Only the first 10 characters are compared, the length of the name that was set.
  EXPECT_EQ(doc.SubjectAt(2).Name().substr(0, 10), "Sin marcar");
}

TEST_F(UndoFixture, DialogTwiceWithoutChangesAddsNoSlotAndRefreshesTheCurrentRow) {
  for (int n = 0; n < 3; ++n) Operation(n);
  auto cancel = [](const std::array<UndoRow, kUndoSlots>&) { return -1; };
  // A cancelled dialog returns a negative value. It still adds a slot for the current state (3 to
  // 4) and marks age 0 as restored.
  EXPECT_LT(undo.RunDialog(doc, ui, cancel), 0);
  EXPECT_EQ(Slots(), 4);
  EXPECT_EQ(undo.restoredAge(), 0);
  undo.SetActiveWindow(DataWindowId(kTeachers));
  std::array<UndoRow, kUndoSlots> shown;
  // The comma operator copies the rows out and then returns -1.
  EXPECT_LT(undo.RunDialog(doc, ui, [&](const auto& rows) { return shown = rows, -1; }), 0);
  EXPECT_EQ(Slots(), 4);
  // The second run adds no slot but rebuilds row 0 with the window now active. Row 0 is restored
  // and so disabled; row 4 has no slot, so it is disabled and has no time.
  EXPECT_EQ(shown[0].caption, Cp1252("Profesores - Deshacer"));
  EXPECT_TRUE(shown[0].restored);
  EXPECT_FALSE(shown[0].enabled);
  EXPECT_TRUE(shown[3].enabled);
  EXPECT_FALSE(shown[4].enabled);
  EXPECT_TRUE(shown[4].time.empty());
}

TEST_F(UndoFixture, RestoringAgeThreeThenCurrentReturnsToTheStateBefore) {
  std::vector<std::vector<uint8_t>> before;
  for (int n = 0; n < 5; ++n) {
    before.push_back(State(doc));
    Operation(n);
  }
  const std::vector<uint8_t> current = State(doc);
  const uint32_t flags = doc.modified.word();
  // The dialog first snapshots the current state as age 0. Age 1 is then before[4], age 2
  // before[3] and age 3 before[2].
  EXPECT_EQ(undo.RunDialog(doc, ui, [](const auto&) { return 3; }), 3);
  EXPECT_EQ(State(doc), before[2]);  // ages: 0 the current state, 1 before the fifth operation ...
  // A restore clears only kSinceSnapshot and keeps the other modified flags.
  EXPECT_EQ(doc.modified.word(), flags & ~ModifiedFlags::kSinceSnapshot);

  std::array<UndoRow, kUndoSlots> shown;
  // Choosing row 0 returns to the state saved when the dialog first ran. Row 3 is now the restored
  // one, so it is disabled.
  EXPECT_EQ(undo.RunDialog(doc, ui, [&](const auto& rows) { return shown = rows, 0; }), 0);
  EXPECT_TRUE(shown[3].restored);
  EXPECT_FALSE(shown[3].enabled);
  EXPECT_TRUE(shown[0].enabled);
  EXPECT_EQ(State(doc), current);
}

TEST_F(UndoFixture, RowsShowTimeWindowActionAndElement) {
  // 9:05:07; the row shows the hour padded with a space.
  clock = 9 * 3600 + 5 * 60 + 7;
  undo.SetActiveWindow(DataWindowId(kTeachers));
  ASSERT_EQ(undo.TakeSnapshot(doc, ui, 3, 1), 1);
  doc.modified.MarkData();
  undo.SetActiveWindow(DataWindowId(kSubjects));
  int toAdd = doc.Count(kSubjects);
  ASSERT_EQ(undo.TakeSnapshot(doc, ui, kUndoActionAdd, toAdd), 1);  // the record does not exist yet
  ASSERT_EQ(doc.AddRecord(ui, kSubjects), toAdd);
  doc.SubjectAt(toAdd).SetAbbreviation("NUEVA");
  doc.modified.MarkData();
  undo.SetActiveWindow(kDistributionWindow);
  ASSERT_EQ(undo.TakeSnapshot(doc, ui, kUndoActionRemoveTeacher, 2), 1);
  doc.modified.MarkData();

  std::array<UndoRow, kUndoSlots> rows = undo.Rows();
  // Three snapshots give ages 2, 1 and 0, so rows[2] is the first one taken, in the teachers
  // window for element 1.
  EXPECT_EQ(rows[2].time, " 9:05:07");
  // The element is the padded abbreviation, a space, then the name padded with spaces.
  EXPECT_EQ(rows[2].element,
            "ANA  " + std::string(" ") + Cp1252("Ana Pérez") + std::string(26, ' '));
  // A caption is the window name, " - " and the action name.
  EXPECT_EQ(rows[1].caption, Cp1252("Asignaturas - Añadir"));
  EXPECT_EQ(rows[1].element.substr(0, 6), "NUEVA ");  // taken from the newer snapshot
  EXPECT_EQ(rows[0].element.substr(0, 5), "LUIS ");
  EXPECT_EQ(rows[0].caption, Cp1252("Reparto por departamentos - Borrar asignación profesor"));
}

TEST(UndoNamesTest, EveryActionAndWindowThatTakesASnapshotHasAName) {
  for (int action : kUndoActions) {
    // Action names are messages numbered from kFirstActionMessage, and window names are looked up
    // by window id plus one.
    EXPECT_TRUE(MessageExists(kFirstActionMessage + action)) << action;
    EXPECT_EQ(UndoActionName(action), LoadMessage(kFirstActionMessage + action));
  }
  for (int window : kUndoWindows) EXPECT_FALSE(UndoWindowName(window + 1).empty()) << window;
  EXPECT_EQ(UndoWindowName(kMainFrameWindow + 1), "Ventana principal");
  EXPECT_EQ(UndoWindowName(DataWindowId(kSubjects) + 1), "Asignaturas");
  EXPECT_EQ(UndoWindowName(DataWindowId(kTeachers) + 1), "Profesores");
  EXPECT_EQ(UndoWindowName(kDistributionWindow + 1), "Reparto por departamentos");
  // An action without a message falls back to its number as text.
  EXPECT_EQ(UndoActionName(215), "215");  // no operation passes it
}

TEST_F(UndoFixture, RestoreIsByteIdenticalToTheStateSnapshottedForRandomChanges) {
  for (unsigned seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    // Each seed starts from an empty history. 1 to 14 operations mean some runs take more
    // snapshots than the nine slots hold.
    undo.ResetUndo(doc);
    std::vector<std::vector<uint8_t>> taken;  // by order of taking
    int operations = 1 + static_cast<int>(random() % 14);
    for (int n = 0; n < operations; ++n) {
      taken.push_back(State(doc));
      Operation(static_cast<int>(random() % 1000));
    }
    // Only the newest min(operations, 9) snapshots exist.
    int available = std::min(operations, kUndoSlots);
    for (int r = 0; r < 4; ++r) {
      int age = static_cast<int>(random() % available);
      ASSERT_EQ(undo.RestoreSnapshot(doc, ui, age), 1);
      // Age a is the snapshot taken a places from the end. With 12 operations, age 0 gives
      // taken[11] and age 8 gives taken[3]. Four restores in a row show that a restore leaves the
      // history in place.
      EXPECT_EQ(State(doc), taken[operations - 1 - age]);
    }
  }
  EXPECT_TRUE(ui.AskedIds().empty());
}

TEST_F(UndoFixture, RestoreNormalisesCellSizesAndUnusedPeriodsAsALoadDoes) {
  PutWord(doc.cellSizes.data(), 36);  // 4.5 widths of an 8-pixel character
  // Period 40 gets a start time of 900 and an order byte of 3.
  PutWord(doc.parameters.data() + tod::kStartTimesOffset + 2 * 40, 900);
  doc.general[tod::kPeriodOrderOffset + 40] = 3;
  Operation(0);
  // The restore uses this 12 by 24 cell. The expected results are a cell-size word of 132, a start
  // time of 0 for period 40 and an order byte equal to its own index, 40.
  undo.SetCharacterCell({12, 24});
  ASSERT_EQ(undo.RestoreSnapshot(doc, ui, 0), 1);
  EXPECT_EQ(GetWord(doc.cellSizes.data()), 132);
  EXPECT_EQ(GetWord(doc.parameters.data() + tod::kStartTimesOffset + 2 * 40), 0);
  EXPECT_EQ(doc.general[tod::kPeriodOrderOffset + 40], 40);
}

TEST_F(UndoFixture, SnapshotPartsPointIntoTheStoredLayout) {
  Operation(1);
  const UndoHistory::Slot* slot = undo.SlotOfAge(0);
  // SnapshotPart gives byte offsets into the slot's buffer; the teachers' records hold "ANA " 256
  // bytes in.
  int64_t teachers = undo.SnapshotPart(0, SnapshotPartId::kRecords, kTeachers);
  ASSERT_GT(teachers, 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(slot->buffer.data()) + teachers + 256, 4),
            "ANA ");
  int64_t distribution = undo.SnapshotPart(0, SnapshotPartId::kDistribution);
  // The snapshot predates Operation(1)'s change, so this is the loaded school's first distribution
  // word.
  EXPECT_EQ(GetWord(slot->buffer.data() + distribution), 1 | (4 << 9));
  // The kEnd part is the slot's size. An age with no slot gives -1.
  EXPECT_EQ(undo.SnapshotPart(0, SnapshotPartId::kEnd), static_cast<int64_t>(slot->size));
  EXPECT_EQ(undo.SnapshotPart(5, SnapshotPartId::kGeneral), -1);
}

TEST_F(UndoFixture, ResetForgetsEverythingAndMarksTheNextOperation) {
  Operation(0);
  EXPECT_TRUE(undo.HasSnapshot());
  doc.modified.set_word(0);
  undo.ResetUndo(doc);
  EXPECT_FALSE(undo.HasSnapshot());
  EXPECT_EQ(undo.restoredAge(), -1);
  // After a reset the modified word is exactly kSinceSnapshot, so the next operation adds a new
  // slot.
  EXPECT_EQ(doc.modified.word(), ModifiedFlags::kSinceSnapshot);
}

}  // namespace
}  // namespace zekodis
