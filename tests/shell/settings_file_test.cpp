/*
 * Tests the settings file wrapper against a file of patterned bytes written into a temporary
 * directory. Open accepts only a file of exactly the expected size that no other object holds;
 * once open, typed accessors work on a live copy in memory, while other calls read and write
 * slices of the file itself. Writing back replaces only the runs of bytes held in memory, and
 * calls made after Close fail with a message through the scripted prompter. Whole files are
 * compared before and after to show which offsets changed.
 */
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include "message_ids.h"
#include "shell/scripted_prompter.h"
#include "support/settings_fixture.h"
#include "support/temp_dir.h"

namespace zekodis {
namespace {

// Builds the little-endian 32-bit value at offset from four pattern bytes, the lowest at offset,
// so expected colours can be computed without reading the file.
uint32_t PatternU32(size_t offset) {
  return uint32_t{SettingsPatternByte(offset)} | uint32_t{SettingsPatternByte(offset + 1)} << 8 |
         uint32_t{SettingsPatternByte(offset + 2)} << 16 |
         uint32_t{SettingsPatternByte(offset + 3)} << 24;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  // Every test starts from a fresh file of the full size; Open and CloseAndRead use the fixture's
  // own prompter so its messages can be checked afterwards.
  void SetUp() override { path_ = dir_.Write(kSettingsFileName, original_); }
  SettingsOpenStatus Open() { return settings_.Open(PortablePlatform(), ui_, path_); }
  std::string CloseAndRead() {
    EXPECT_TRUE(settings_.Close(ui_));
    return dir_.Read(kSettingsFileName);
  }
  // Offsets at which two byte strings differ.
  static std::vector<size_t> Diff(const std::string& a, const std::string& b) {
    // Only the common length is compared, so a size difference alone yields no offsets.
    std::vector<size_t> at;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
      if (a[i] != b[i]) at.push_back(i);
    }
    return at;
  }

  TempDir dir_;
  std::string original_ = PatternSettingsBytes();
  std::string path_;
  ScriptedPrompter ui_;
  SettingsFile settings_;
};

TEST_F(SettingsFileTest, RefusesFilesOfAnotherSizeAndMissingFiles) {
  struct Case {
    size_t size;
    SettingsOpenStatus status;
  };
  // Sizes one byte short, one byte over and empty are all refused with the same file error; only
  // the exact size opens.
  for (Case c : {Case{kSettingsFileSize - 1, SettingsOpenStatus::kBadFile},
                 Case{kSettingsFileSize + 1, SettingsOpenStatus::kBadFile},
                 Case{0, SettingsOpenStatus::kBadFile},
                 Case{kSettingsFileSize, SettingsOpenStatus::kOpened}}) {
    std::string path = dir_.Write("sized.inw", PatternSettingsBytes(c.size));
    ScriptedPrompter ui;
    SettingsFile s;
    EXPECT_EQ(s.Open(PortablePlatform(), ui, path), c.status) << c.size;
    if (c.status == SettingsOpenStatus::kBadFile) {
      EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kFileError});
      // The message text carries the path on a line of its own.
      EXPECT_NE(ui.Boxes()[0].text.find("\n" + path), std::string::npos);
      EXPECT_FALSE(s.IsOpen());
    } else {
      EXPECT_TRUE(ui.Boxes().empty());
      EXPECT_TRUE(s.Close(ui));
    }
  }
  SettingsFile missing;
  EXPECT_EQ(missing.Open(PortablePlatform(), ui_, (dir_.path() / "none.inw").string()),
            SettingsOpenStatus::kNotFound);
  EXPECT_EQ(ui_.AskedIds(), std::vector<int>{msg::kFileNotFound});
}

TEST_F(SettingsFileTest, SecondOpenWhileHeldIsInUseWithoutMessage) {
  ASSERT_EQ(Open(), SettingsOpenStatus::kOpened);
  SettingsFile second;
  ScriptedPrompter ui;
  // While the first object holds the file, a second open reports kInUse and shows no message;
  // after Close it opens normally.
  EXPECT_EQ(second.Open(PortablePlatform(), ui, path_), SettingsOpenStatus::kInUse);
  EXPECT_TRUE(ui.Boxes().empty());
  EXPECT_TRUE(settings_.Close(ui_));
  EXPECT_EQ(second.Open(PortablePlatform(), ui, path_), SettingsOpenStatus::kOpened);
  EXPECT_TRUE(second.Close(ui));
}

TEST_F(SettingsFileTest, WriteBackUnchangedLeavesEveryByte) {
  ASSERT_EQ(Open(), SettingsOpenStatus::kOpened);
  EXPECT_TRUE(settings_.WriteBackSettings(ui_));
  EXPECT_EQ(CloseAndRead(), original_);
  EXPECT_TRUE(ui_.Boxes().empty());
}

TEST_F(SettingsFileTest, TwoOptionsWrittenBackInTheLiveRunOnly) {
  ASSERT_EQ(Open(), SettingsOpenStatus::kOpened);
  // Toggles one flag and raises the list font height adjustment by one, so the write-back has two
  // known changes to carry.
  bool reopen = settings_.Flag(opt::kReopenLastFile);
  settings_.SetFlag(opt::kReopenLastFile, !reopen);
  settings_.SetListFontHeightAdjust(static_cast<int16_t>(settings_.ListFontHeightAdjust() + 1));
  // Bytes changed on disk behind the live copy: inside the live run they are overwritten from
  // memory; outside every owned slice they must survive.
  const uint8_t mark[1] = {static_cast<uint8_t>(~SettingsPatternByte(2200))};
  const uint8_t other[1] = {static_cast<uint8_t>(~SettingsPatternByte(9000))};
  // Offset 2200 lies inside the run written back from memory and 9000 outside it, so only the
  // change at 9000 should survive.
  ASSERT_TRUE(settings_.WriteAt(ui_, 2200, mark));
  ASSERT_TRUE(settings_.WriteAt(ui_, 9000, other));
  EXPECT_TRUE(settings_.WriteBackSettings(ui_));
  std::string after = CloseAndRead();
  // The two option changes appear at 2727 and 2833, and 2200 is back to its pattern byte; the flag
  // toggle flips exactly bit 0x08 of byte 2727.
  EXPECT_EQ(Diff(original_, after), (std::vector<size_t>{2727, 2833, 9000}));
  EXPECT_EQ(static_cast<uint8_t>(after[2727]), SettingsPatternByte(2727) ^ 0x08);
}

TEST_F(SettingsFileTest, TypedAccessorsKeepTheOtherBits) {
  ASSERT_EQ(Open(), SettingsOpenStatus::kOpened);
  uint8_t before2634 = settings_.Byte(2634);
  // The table number shares byte 2634 with other data, whose low six bits must stay as they were.
  settings_.SetDistributionBackgroundTable(2);
  EXPECT_EQ(settings_.DistributionBackgroundTable(), 2);
  EXPECT_EQ(settings_.Byte(2634) & 0x3F, before2634 & 0x3F);
  settings_.SetFlag(opt::HoverHelp(3), true);
  settings_.SetFlag(opt::HoverHelp(3), false);
  // Setting then clearing the bit leaves 0x08 clear whatever the pattern had there, and every
  // other bit of 2682 unchanged.
  EXPECT_EQ(settings_.Byte(2682), SettingsPatternByte(2682) & ~0x08);

  // A placement whose last member is 1 reports itself maximised; the negative left edge is kept as
  // given.
  WindowPlacement frame{-4, 10, 800, 576, 1};
  settings_.SetPlacement(kPlaceMainFrame, frame);
  EXPECT_EQ(settings_.Placement(kPlaceMainFrame), frame);
  EXPECT_TRUE(settings_.Placement(kPlaceMainFrame).IsMaximised());

  LogFontRecord font = settings_.ListFont();
  font.height = -13;
  font.SetFace("Courier New");
  settings_.SetListFont(font);
  EXPECT_EQ(settings_.ListFont(), font);
  EXPECT_EQ(settings_.ListFont().Face(), "Courier New");

  // The right footer holds 35 characters: 40 are cut to 35 and a zero is stored just after them,
  // at 3245 + 35.
  settings_.SetRightFooter(std::string(40, 'x'));
  EXPECT_EQ(settings_.RightFooter(), std::string(35, 'x'));
  EXPECT_EQ(settings_.Byte(3245 + 35), 0);
  settings_.SetRightFooter("Instituto");
  EXPECT_EQ(settings_.RightFooter(), "Instituto");

  settings_.SetByte(2650, 9);  // a value another program left out of range
  // An out-of-range stored table number reads back as table 0.
  EXPECT_EQ(settings_.CurrentColourTable(), 0);
  EXPECT_EQ(ScaleListFontSize(8, 5), 12);
  // Scaling never goes below 1: size 8 with an adjustment of -10 gives 1.
  EXPECT_EQ(ScaleListFontSize(8, -10), 1);
  EXPECT_TRUE(settings_.Close(ui_));
}

TEST_F(SettingsFileTest, StartupReadsTheCurrentTablesColours) {
  // Reloads with a different pattern so that the colours come from known bytes.
  original_ = PatternSettingsBytes(kSettingsFileSize, 2);
  path_ = dir_.Write(kSettingsFileName, original_);
  ASSERT_EQ(Open(), SettingsOpenStatus::kOpened);
  for (int i = 0; i < 12; ++i) {
    // Colour tables are 64 bytes each from 6451; print colours are read at 6451 + 128, the third
    // table, four bytes apiece.
    EXPECT_EQ(settings_.LivePrintColours()[i], PatternU32(6451 + 128 + 4 * i)) << i;
  }
  for (int t = 0; t < 4; ++t)
    EXPECT_EQ(settings_.CursorTextColour(t), PatternU32(6451 + 64 * t + 60));
  // Backgrounds start at 6771, which is 6451 + 320, with 256 bytes per table: colour 63 of table 3
  // sits at 3 * 256 + 63 * 4 = 1020.
  EXPECT_EQ(settings_.BackgroundColour(3, 63), PatternU32(6771 + 3 * 256 + 252));
  EXPECT_TRUE(settings_.Close(ui_));
}

TEST_F(SettingsFileTest, ColourAreaFlushesMemoryThenWritesAndRereads) {
  ASSERT_EQ(Open(), SettingsOpenStatus::kOpened);
  // This set goes to memory only; reading the area must flush it first, which is why the read sees
  // it at 320 + 5 * 4.
  settings_.SetBackgroundColour(0, 5, Rgb(1, 2, 3));
  SettingsFile::ColourArea area;
  ASSERT_TRUE(settings_.ReadColourArea(ui_, area));
  EXPECT_EQ(LoadU32(&area[320 + 20]), Rgb(1, 2, 3));
  StoreU32(&area[64 * 1 + 4 * kPrintColourText], Rgb(9, 9, 9));  // current table is 1
  StoreU32(&area[64 * 2 + 60], kDefaultColourMarker);
  StoreU32(&area[320 + 256 + 8], Rgb(7, 7, 7));
  // Writing the area also reloads the live values, so all three stores show through the typed
  // getters.
  ASSERT_TRUE(settings_.WriteColourArea(ui_, area));
  EXPECT_EQ(settings_.LivePrintColours()[kPrintColourText], Rgb(9, 9, 9));
  EXPECT_TRUE(IsDefaultColour(settings_.CursorTextColour(2)));
  EXPECT_EQ(settings_.BackgroundColour(1, 2), Rgb(7, 7, 7));

  std::array<uint32_t, kCustomColourCount> custom{};
  custom[15] = Rgb(200, 100, 50);
  ASSERT_TRUE(settings_.WriteCustomColours(ui_, custom));
  std::array<uint32_t, kCustomColourCount> back{};
  ASSERT_TRUE(settings_.ReadCustomColours(ui_, back));
  EXPECT_EQ(back, custom);
  std::string after = CloseAndRead();
  // Everything outside the 1344 bytes from 6451, that is 320 bytes of tables plus four 256-byte
  // background tables, is unchanged, so the custom colours too were written inside that area.
  EXPECT_EQ(after.substr(0, 6451), original_.substr(0, 6451));
  EXPECT_EQ(after.substr(6451 + 1344), original_.substr(6451 + 1344));
}

TEST_F(SettingsFileTest, PrintFontSlotsAndFindHistory) {
  ASSERT_EQ(Open(), SettingsOpenStatus::kOpened);
  LogFontRecord font;
  // Print font slot 4 is read, changed, written to the file and read back equal.
  ASSERT_TRUE(settings_.ReadPrintFont(ui_, 4, font));
  font.weight = 700;
  ASSERT_TRUE(settings_.WritePrintFont(ui_, 4, font));
  LogFontRecord back;
  ASSERT_TRUE(settings_.ReadPrintFont(ui_, 4, back));
  EXPECT_EQ(back, font);

  std::array<uint8_t, 200> empty{};
  // Clears the 200-byte history so it starts empty.
  ASSERT_TRUE(settings_.WriteAt(ui_, kFindHistoryOffset, empty));
  std::vector<std::string> texts;
  ASSERT_TRUE(settings_.ReadFindHistory(ui_, texts));
  EXPECT_TRUE(texts.empty());
  for (int i = 0; i < 8; ++i) {
    ASSERT_TRUE(settings_.PushFindHistory(ui_, std::string(24, static_cast<char>('a' + i))));
  }
  // Pushing the text that is already newest must not add a second copy.
  ASSERT_TRUE(settings_.PushFindHistory(ui_, std::string(24, 'h')));  // already the newest
  ASSERT_TRUE(settings_.ReadFindHistory(ui_, texts));
  // 8 texts of 25 bytes fill the 200 bytes exactly.
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[0], std::string(24, 'h'));
  // Juan needs 5 bytes by the same rule; the oldest 25-byte text no longer fits, so it is removed
  // whole and the 'b' text becomes the oldest.
  ASSERT_TRUE(settings_.PushFindHistory(ui_, "Juan"));
  ASSERT_TRUE(settings_.ReadFindHistory(ui_, texts));
  // The oldest text no longer fits whole and is dropped, not cut.
  EXPECT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts[0], "Juan");
  EXPECT_EQ(texts[7], std::string(24, 'b'));
  EXPECT_TRUE(settings_.Close(ui_));
  EXPECT_TRUE(ui_.Boxes().empty());
}

TEST_F(SettingsFileTest, WriteFailsOnceClosedWithMessage) {
  ASSERT_EQ(Open(), SettingsOpenStatus::kOpened);
  EXPECT_TRUE(settings_.Close(ui_));
  // After Close every access fails: the write shows the write error and the read the read error,
  // in call order.
  EXPECT_FALSE(settings_.WriteBackSettings(ui_));
  std::array<uint8_t, kPasswordRecordSize> record;
  EXPECT_FALSE(settings_.ReadPasswordRecord(ui_, record));
  EXPECT_EQ(ui_.AskedIds(), (std::vector<int>{msg::kFileWriteError, msg::kFileReadError}));
}

}  // namespace
}  // namespace zekodis
