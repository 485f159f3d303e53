// The levels and types files: what is written, what is read back, and that a damaged file is
// refused with its message and changes nothing.
#include "datawin/label_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "shell/messages.h"
#include "shell/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zekodis {
namespace {

// Sixty-three level rows (2520 bytes at 40 a record) with a blank name, a blank abbreviation, a
// name of exactly 32 characters in row 61 and text in the last row, 62, which reading levels
// replaces.
std::vector<LabelRow> Levels() {
  std::vector<LabelRow> rows(kLevelRows);
  rows[0] = {"MAT", "Matematicas"};
  rows[1] = {"AB", ""};
  rows[2] = {"", "Sin siglas"};
  rows[61] = {"ULT", "Ultimo nivel con nombre de 32 ch"};
  rows[62] = {"XXX", "se pierde"};
  return rows;
}

TEST(LabelFile, LevelRecordsHoldAbbreviationAndNameWithTheirZeros) {
  // A level record is 40 bytes: the abbreviation from byte 0 with its zero inside the first six
  // bytes, then the name from byte 6. Record 0 is "MAT", three zeros, the 11 letters and 23 zeros;
  // record 2 starts at byte 80 (2 × 40), and its empty abbreviation leaves all six bytes zero.
  std::vector<uint8_t> bytes = EncodeCodeFile(LabelListKind::kLevels, Levels());
  ASSERT_EQ(bytes.size(), 2520u);
  const std::string record0(bytes.begin(), bytes.begin() + 40);
  EXPECT_EQ(record0, std::string("MAT\0\0\0Matematicas", 17) + std::string(23, '\0'));
  const std::string record2(bytes.begin() + 80, bytes.begin() + 120);
  EXPECT_EQ(record2, std::string(6, '\0') + "Sin siglas" + std::string(24, '\0'));
  // A 32-character name fills bytes 6..37; byte 38 is its zero.
  EXPECT_EQ(bytes[61 * 40 + 37], 'h');
  EXPECT_EQ(bytes[61 * 40 + 38], 0);
}

// A type record holds only the name, from byte 0; 16 records of 40 bytes give 640.
TEST(LabelFile, TypeRecordsHoldTheName) {
  std::vector<LabelRow> rows(kTypeRows);
  rows[0].name = "Optativa";
  std::vector<uint8_t> bytes = EncodeCodeFile(LabelListKind::kTypes, rows);
  ASSERT_EQ(bytes.size(), 640u);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 40),
            std::string("Optativa") + std::string(32, '\0'));
}

// Decoding puts FIC/FICTICIOS in row 62 whatever was written there, so the expected rows differ
// from the written ones only in that row; error 0 means the file was accepted.
TEST(LabelFile, ReadBackGivesTheRowsWithTheFixedLevel) {
  DecodedCodeFile decoded =
      DecodeCodeFile(LabelListKind::kLevels, EncodeCodeFile(LabelListKind::kLevels, Levels()));
  ASSERT_EQ(decoded.error, 0);
  std::vector<LabelRow> expected = Levels();
  expected[62] = {"FIC", "FICTICIOS"};
  EXPECT_EQ(decoded.rows, expected);
}

// For types the last row, 15, is forced to "Primeros a poner", while every other row comes back as
// written.
TEST(LabelFile, ReadBackTypesForcesTheFixedType) {
  std::vector<LabelRow> rows(kTypeRows);
  rows[3].name = "Taller";
  rows[15].name = "Otro";
  DecodedCodeFile decoded =
      DecodeCodeFile(LabelListKind::kTypes, EncodeCodeFile(LabelListKind::kTypes, rows));
  ASSERT_EQ(decoded.error, 0);
  EXPECT_EQ(decoded.rows[3].name, "Taller");
  EXPECT_EQ(decoded.rows[15].name, "Primeros a poner");
}

// Posts use the level record layout and size but, unlike levels, keep row 62 as written.
TEST(LabelFile, PostsKeepTheirLastRow) {
  DecodedCodeFile decoded =
      DecodeCodeFile(LabelListKind::kPosts, EncodeCodeFile(LabelListKind::kPosts, Levels()));
  ASSERT_EQ(decoded.error, 0);
  EXPECT_EQ(decoded.rows[62], (LabelRow{"XXX", "se pierde"}));
}

// One refusal case. what labels the failure output, list is the kind decoded as, damage alters the
// encoded bytes, and message is the expected error: 160 for a wrong length and 164 for a bad
// record, matching msg::kWrongFileLength and msg::kDataError in the disk tests.
struct Damage {
  const char* what;
  LabelListKind list;
  std::function<void(std::vector<uint8_t>&)> damage;
  int message;
};

class DamagedLabelFile : public ::testing::TestWithParam<Damage> {};

// A refused file must leave rows empty, so a caller never gets a partly decoded list.
TEST_P(DamagedLabelFile, IsRefusedWithItsMessage) {
  const Damage& d = GetParam();
  std::vector<LabelRow> rows = d.list == LabelListKind::kTypes
                                   ? std::vector<LabelRow>(kTypeRows, LabelRow{"", "T"})
                                   : Levels();
  std::vector<uint8_t> bytes = EncodeCodeFile(d.list, rows);
  d.damage(bytes);
  DecodedCodeFile decoded = DecodeCodeFile(d.list, bytes);
  EXPECT_EQ(decoded.error, d.message) << d.what;
  EXPECT_TRUE(decoded.rows.empty()) << d.what;
}

// The length must be exact for the kind, so a file of the other kind is refused by its size alone.
// A field with no zero in its space is refused even in row 62, which reading then replaces. 33 'N'
// from byte 6 cover bytes 6..38, and 33 'T' fill a type name's 32 characters and its zero at byte
// 32. Cases are named by index because test names cannot hold the spaces in what.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedLabelFile,
    ::testing::Values(
        Damage{"2519 bytes", LabelListKind::kLevels, [](auto& b) { b.pop_back(); }, 160},
        Damage{"2521 bytes", LabelListKind::kLevels, [](auto& b) { b.push_back(0); }, 160},
        Damage{"empty", LabelListKind::kLevels, [](auto& b) { b.clear(); }, 160},
        Damage{"a types file as levels", LabelListKind::kLevels, [](auto& b) { b.resize(640); },
               160},
        Damage{"639 bytes", LabelListKind::kTypes, [](auto& b) { b.pop_back(); }, 160},
        Damage{"a levels file as types", LabelListKind::kTypes, [](auto& b) { b.resize(2520); },
               160},
        Damage{"abbreviation of 6 characters", LabelListKind::kLevels,
               [](auto& b) { std::fill_n(b.begin(), 6, 'A'); }, 164},
        Damage{"name without zero in record 40", LabelListKind::kLevels,
               [](auto& b) { std::fill_n(b.begin() + 40 * 40 + 6, 33, 'N'); }, 164},
        Damage{"last level record without zero", LabelListKind::kLevels,
               [](auto& b) { std::fill_n(b.begin() + 62 * 40, 40, 'Z'); }, 164},
        Damage{"posts: name without zero", LabelListKind::kPosts,
               [](auto& b) { std::fill_n(b.begin() + 6, 33, 'N'); }, 164},
        Damage{"type name of 33 characters", LabelListKind::kTypes,
               [](auto& b) { std::fill_n(b.begin() + 5 * 40, 33, 'T'); }, 164}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// The accepted boundary: 32 characters, with the zero at byte 32.
TEST(LabelFile, AThirtyTwoCharacterTypeNameIsRead) {
  std::vector<uint8_t> bytes(640, 0);
  std::fill_n(bytes.begin(), 32, 'T');
  DecodedCodeFile decoded = DecodeCodeFile(LabelListKind::kTypes, bytes);
  ASSERT_EQ(decoded.error, 0);
  EXPECT_EQ(decoded.rows[0].name, std::string(32, 'T'));
}

// Byte 4 lies after the zero at byte 3 that ends "MAT", and byte 39 lies after the name's last
// possible zero at 38, so neither byte changes the row.
TEST(LabelFile, BytesAfterTheTerminatorsAreIgnored) {
  std::vector<uint8_t> bytes = EncodeCodeFile(LabelListKind::kLevels, Levels());
  bytes[4] = 'q';    // after "MAT" and its zero
  bytes[39] = 0xFF;  // byte 39
  DecodedCodeFile decoded = DecodeCodeFile(LabelListKind::kLevels, bytes);
  ASSERT_EQ(decoded.error, 0);
  EXPECT_EQ(decoded.rows[0], (LabelRow{"MAT", "Matematicas"}));
}

// Each test gets its own temporary directory. ScriptedPrompter records the ids of the messages
// shown, so a test can check which message a failed read showed.
class LabelFileOnDisk : public ::testing::Test {
 protected:
  TempDir dir;
  ScriptedPrompter ui;

  std::string Path() const { return (dir.path() / "niveles.niv").string(); }
  // Writes the bytes as given, without the encoder, to put a damaged file on disk.
  void WriteRaw(const std::vector<uint8_t>& bytes) {
    dir.Write("niveles.niv",
              std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  }
};

// The file is written and then opened again for reading; a good round trip shows no message.
TEST_F(LabelFileOnDisk, SavedFileIsReadBack) {
  FileHandle out = FileHandle::Open(Path(), "w+b");
  ASSERT_TRUE(WriteCodeFile(ui, out, LabelListKind::kLevels, Levels()));
  FileHandle in = FileHandle::Open(Path(), "rb");
  auto rows = ReadCodeFile(ui, in, LabelListKind::kLevels);
  ASSERT_TRUE(rows.has_value());
  EXPECT_EQ((*rows)[0], (LabelRow{"MAT", "Matematicas"}));
  EXPECT_TRUE(ui.AskedIds().empty());
}

TEST_F(LabelFileOnDisk, ShortFileShowsMessage160) {
  std::vector<uint8_t> bytes = EncodeCodeFile(LabelListKind::kLevels, Levels());
  bytes.pop_back();
  WriteRaw(bytes);
  FileHandle in = FileHandle::Open(Path(), "rb");
  EXPECT_FALSE(ReadCodeFile(ui, in, LabelListKind::kLevels).has_value());
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kWrongFileLength});
}

// 640 bytes is the right length for types, so the read passes the size check and fails on the
// first record, which has no zero; only one message is shown.
TEST_F(LabelFileOnDisk, BadRecordShowsMessage164) {
  std::vector<uint8_t> bytes(640, 'x');
  WriteRaw(bytes);
  FileHandle in = FileHandle::Open(Path(), "rb");
  EXPECT_FALSE(ReadCodeFile(ui, in, LabelListKind::kTypes).has_value());
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kDataError});
}

}  // namespace
}  // namespace zekodis
