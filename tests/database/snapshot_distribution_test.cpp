// A snapshot holds the distribution table up to its first end word, as the file does, whatever
// the table's length and wherever that word falls; the bytes behind it are not kept.
#include <gtest/gtest.h>

#include "database/byte_order.h"
#include "database/tod_layout.h"
#include "database/tod_writer.h"
#include "database/undo.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// The file's bytes without the version and kind bytes, the centre name and the notes text.
std::vector<uint8_t> ExpectedSnapshot(const TimetableDocument& doc) {
  std::vector<uint8_t> file = TimetableFileBytes(doc, "");
  file.resize(file.size() - doc.notesText.size());
  file.erase(file.begin() + tod::kCentreNameOffset,
             file.begin() + tod::kCentreNameOffset + tod::kCentreNameSize);
  file.erase(file.begin(), file.begin() + tod::kDataFontOffset);
  return file;
}

TEST(SnapshotDistributionTest, TheTableEndsAtItsFirstEndWord) {
  struct Case {
    int entries;   // before the first end word
    int behind;    // words after it
    bool oddByte;  // one byte more at the very end
  };
  for (Case c : {Case{0, 0, false}, Case{1, 0, false}, Case{15, 3, false}, Case{16, 0, false},
                 Case{17, 40, true}, Case{31, 1, false}, Case{32, 64, false}, Case{100, 9, true},
                 Case{513, 0, false}}) {
    TimetableDocument doc;
    ScriptedPrompter ui;
    ASSERT_EQ(LoadTod(SmallSchool().Build(), doc, ui), 1);
    std::vector<uint8_t>& table = doc.distribution;
    table.clear();
    for (int i = 0; i < c.entries; ++i) {
      // Subject words 0xFFFF do not end the table: only owner words are looked at.
      for (uint16_t w : {static_cast<uint16_t>(0xFFFE - i % 3), uint16_t{0xFFFF}}) {
        table.push_back(static_cast<uint8_t>(w));
        table.push_back(static_cast<uint8_t>(w >> 8));
      }
    }
    for (int i = 0; i <= c.behind; ++i) {
      table.push_back(0xFF);
      table.push_back(0xFF);
    }
    if (c.oddByte) table.push_back(0xFF);
    UndoHistory undo;
    ASSERT_TRUE(undo.Reserve(ui, doc));
    doc.modified.MarkData();
    ASSERT_EQ(undo.TakeSnapshot(doc, ui, 3, -1), 1);
    const UndoHistory::Slot* slot = undo.SlotOfAge(0);
    ASSERT_NE(slot, nullptr);
    std::vector<uint8_t> expected = ExpectedSnapshot(doc);
    EXPECT_EQ(std::vector<uint8_t>(slot->buffer.begin(), slot->buffer.begin() + slot->size),
              expected)
        << c.entries << " entries";
    EXPECT_EQ(undo.SnapshotPart(0, SnapshotPartId::kNotes) -
                  undo.SnapshotPart(0, SnapshotPartId::kDistribution),
              4 * c.entries + 2);
  }
}

TEST(SnapshotDistributionTest, ATableWithoutEndWordDoesNotWalk) {
  for (size_t entries : {0u, 1u, 16u, 17u, 300u}) {
    std::vector<uint8_t> table(4 * entries, 0xFF);
    for (size_t i = 0; i < entries; ++i) table[4 * i] = 0xFE;  // owner 0xFFFE, subject 0xFFFF
    for (size_t tail : {0u, 1u, 3u}) {
      std::vector<uint8_t> bytes = table;
      bytes.insert(bytes.end(), tail, 0x00);
      EXPECT_EQ(WalkWordList(bytes), kNotWalked) << entries << " entries, " << tail;
    }
  }
}

}  // namespace
}  // namespace zekodis
