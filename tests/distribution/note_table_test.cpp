/*
 * Tests the two byte-level tables of the document. NoteTable edits a caller's note chain in place
 * and marks the caller's ModifiedFlags. DistributionTable edits a table of 4-byte entries closed
 * by 0xFF 0xFF. Chain writes a note chain by hand so each test can compare the table's bytes with
 * an expected chain: each record is a length byte, a little-endian 16-bit owner and item, then the
 * text, and a 0 byte closes the chain.
 */
#include "distribution/note_table.h"

#include <gtest/gtest.h>

#include "distribution/distribution_table.h"
#include "shell/scripted_prompter.h"

namespace zekodis {
namespace {

std::vector<uint8_t> Chain(
    std::initializer_list<std::tuple<uint16_t, uint16_t, std::string>> notes) {
  std::vector<uint8_t> bytes;
  for (const auto& [owner, item, text] : notes) {
    // The length byte counts the 5 header bytes plus the text, so a text over 250 characters would
    // not fit in it.
    bytes.push_back(static_cast<uint8_t>(5 + text.size()));
    bytes.push_back(static_cast<uint8_t>(owner));
    bytes.push_back(static_cast<uint8_t>(owner >> 8));
    bytes.push_back(static_cast<uint8_t>(item));
    bytes.push_back(static_cast<uint8_t>(item >> 8));
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
  bytes.push_back(0);
  return bytes;
}

std::vector<std::string> Texts(const NoteTable& table) {
  std::vector<std::string> texts;
  for (const NoteRecord& r : table.Records()) texts.emplace_back(r.text);
  return texts;
}

TEST(NoteTableTest, FindGivesOffsetAndOrdinal) {
  std::vector<uint8_t> bytes = Chain({{3, 7, "uno"}, {1024, kHeadingItem, ""}, {3, 8, "tres"}});
  ModifiedFlags flags;
  NoteTable table(bytes, flags);
  std::optional<NoteRecord> found = table.FindNote({3, 8});
  ASSERT_TRUE(found);
  // "uno" takes 5 + 3 = 8 bytes and the empty heading note takes 5, so the third record starts at
  // 13. Ordinals count from 0.
  EXPECT_EQ(found->offset, 8u + 5u);
  EXPECT_EQ(found->ordinal, 2);
  EXPECT_EQ(found->text, "tres");
  EXPECT_EQ(table.FindNote({1024, kHeadingItem})->text, "");
  EXPECT_FALSE(table.FindNote({3, 9}));
  // EndOffset is the position of the closing 0 byte.
  EXPECT_EQ(table.EndOffset(), bytes.size() - 1);
}

TEST(NoteTableTest, DeleteAndAppendKeepTheChainAndMarkTheDocument) {
  std::vector<uint8_t> bytes = Chain({{3, 7, "uno"}, {4, 7, "dos"}, {5, 7, "tres"}});
  ModifiedFlags flags;
  // Zeroing the flags first makes the later check prove that DeleteNote itself marked the data
  // modified.
  flags.set_word(0);
  NoteTable table(bytes, flags);
  table.DeleteNote(table.FindNote({4, 7})->offset);
  EXPECT_TRUE(flags.IsDataModified());
  EXPECT_EQ(Texts(table), (std::vector<std::string>{"uno", "tres"}));
  EXPECT_EQ(bytes, Chain({{3, 7, "uno"}, {5, 7, "tres"}}));

  ScriptedPrompter ui;
  ASSERT_TRUE(table.AppendNote(ui, {6, kTeacherRowItem}, "cuatro"));
  EXPECT_EQ(bytes, Chain({{3, 7, "uno"}, {5, 7, "tres"}, {6, kTeacherRowItem, "cuatro"}}));
  // DeleteNotes takes several offsets in the current chain at once; offset 0 is "uno", the first
  // record.
  table.DeleteNotes({0, table.FindNote({6, kTeacherRowItem})->offset});
  EXPECT_EQ(bytes, Chain({{5, 7, "tres"}}));
}

TEST(NoteTableTest, StoreTrimsMovesToTheEndAndRemovesOnEmptyText) {
  std::vector<uint8_t> bytes = Chain({{3, 7, "uno"}, {4, 7, "dos"}});
  ModifiedFlags flags;
  NoteTable table(bytes, flags);
  ScriptedPrompter ui;
  ASSERT_TRUE(table.StoreNote(ui, {3, 7}, "nuevo \r\nfin   "));
  // Storing an existing key drops the old record and appends the new one at the end. Trailing
  // spaces are trimmed, but a space before the CR LF is kept.
  EXPECT_EQ(bytes, Chain({{4, 7, "dos"}, {3, 7, "nuevo \r\nfin"}}));
  // Storing a note's own text again (the text lives in the table that moves).
  std::string_view own = table.FindNote({4, 7})->text;
  ASSERT_TRUE(table.StoreNote(ui, {4, 7}, own));
  EXPECT_EQ(Texts(table), (std::vector<std::string>{"nuevo \r\nfin", "dos"}));
  ASSERT_TRUE(table.StoreNote(ui, {3, 7}, "    "));
  EXPECT_EQ(bytes, Chain({{4, 7, "dos"}}));
  // A text beyond 250 characters is cut, so the length byte stays right.
  ASSERT_TRUE(table.StoreNote(ui, {9, 9}, std::string(300, 'x')));
  EXPECT_EQ(table.FindNote({9, 9})->text.size(), kNoteTextLimit);
  EXPECT_EQ(table.Records().size(), 2u);
  // None of these stores asked the prompter anything.
  EXPECT_TRUE(ui.AskedIds().empty());
}

TEST(DistributionTableTest, AppendAndRemoveKeepTheTerminator) {
  std::vector<uint8_t> bytes = {0xFF, 0xFF};
  DistributionTable table(bytes);
  ScriptedPrompter ui;
  ASSERT_TRUE(table.Append(ui, DistributionEntry::Make(5, 3, 17)));
  ASSERT_TRUE(table.Append(ui, DistributionEntry::Make(0, 63, 4095)));
  // Both entries sit before the 0xFF 0xFF terminator, which is kept at the end.
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x05, 0x06, 17, 0, 0x00, 0x7E, 0xFF, 0x0F, 0xFF, 0xFF}));
  EXPECT_EQ(table.At(1).Department(), 63);
  EXPECT_EQ(table.At(1).Subject(), 4095);
  EXPECT_FALSE(table.At(1).IsAssigned());
  table.Remove(0);
  EXPECT_EQ(table.Count(), 1);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0x00, 0x7E, 0xFF, 0x0F, 0xFF, 0xFF}));
  // A table without its terminator gets one.
  std::vector<uint8_t> cut = {1, 2, 3, 4, 5};
  // Entries are 4 bytes long, so the fifth byte is dropped and a terminator is written, leaving
  // one entry.
  EXPECT_EQ(DistributionTable(cut).Count(), 1);
  EXPECT_EQ(cut, (std::vector<uint8_t>{1, 2, 3, 4, 0xFF, 0xFF}));
}

}  // namespace
}  // namespace zekodis
