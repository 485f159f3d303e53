/*
 * Tests two things: how DataCursorColourPlace turns an element's kind, record, colouring byte and
 * the byte recorded at opening into a colour table and slot, and how EditBackgroundColour runs a
 * colour dialog against an open settings file. ScriptedPicker takes the place of the dialog. It
 * logs each colour it starts from, can rewrite custom colour 5, and returns the scripted answer.
 * The edit fixture writes and opens a settings file, reads its custom colours and seeds two
 * entries of table 1. Every check then goes through that same SettingsFile, which TearDown expects
 * to close without error.
 */
#include "datawin/cursor_colour.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "database/timetable_document.h"
#include "shell/scripted_prompter.h"
#include "shell/settings_file.h"
#include "support/settings_fixture.h"
#include "support/temp_dir.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// The colour dialog answered from the script; it keeps the colour it started from.
class ScriptedPicker : public ColourPicker {
 public:
  // Left empty, Pick returns no colour, which the cancel test treats as "Cancelar".
  std::optional<uint32_t> answer;
  std::optional<uint32_t> customChange;  // put into custom colour 5
  // Each call appends its initial colour, so a test can see what the dialog started from and count
  // how many times it opened.
  std::vector<uint32_t> startedFrom;

  std::optional<uint32_t> Pick(uint32_t initial, CustomColours& custom) override {
    startedFrom.push_back(initial);
    // This writes into the caller's array, so a test can tell whether EditBackgroundColour saved
    // or dropped a change made in the dialog.
    if (customChange) custom[5] = *customChange;
    return answer;
  }
};

// Loads a two-subject, one-teacher file and checks each colouring/opening byte pair against the
// expected place, or against no place at all.
TEST(CursorColourPlaceTest, TheSlotOfTheElementInTheTableNamedAtOpening) {
  TodFileBuilder b;
  b.AddSubject("MAT", "Matemáticas", 62, 0);
  b.AddSubject("LEN", "Lengua", 9, 0);
  b.AddTeacher("ANA", "Ana", 63, 18);
  ScriptedPrompter ui;
  TimetableDocument doc;
  // The load must report 1 before any case is checked, otherwise the records the cases name would
  // not exist.
  ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
  struct Case {
    int kind, record;
    uint8_t colouring, atOpening;
    std::optional<ColourPlace> place;
  } cases[] = {
      {kSubjects, 0, 0x01, 0x00, ColourPlace{0, 2}},   // by level: level 62 is slot 2
      {kSubjects, 1, 0x0D, 0x20, ColourPlace{2, 17}},  // 8 + 9; table 2 of bits 4-6, not bits 2-3
      {kSubjects, 1, 0x01, 0x51, ColourPlace{0, 17}},  // bits 4-6 above 3 name table 0
      {kTeachers, 1, 0x01, 0x30, ColourPlace{3, 7}},   // level 63 is slot 7
      {kSubjects, 1, 0x00, 0x20, std::nullopt},        // "Tabla de Colores": no colour
      {kSubjects, 5, 0x01, 0x20, std::nullopt},        // no such record
  };
  // Failures print kind, record and colouring; int{} makes the uint8_t print as a number, not a
  // character.
  for (const Case& c : cases) {
    EXPECT_EQ(DataCursorColourPlace(doc, c.kind, c.record, c.colouring, c.atOpening), c.place)
        << c.kind << " " << c.record << " " << int{c.colouring};
  }
}

class EditBackgroundColourTest : public ::testing::Test {
 protected:
  // The steps run in order: the file must be open before ReadCustomColours, and custom_ keeps the
  // colours as first stored so later tests can compare against them.
  void SetUp() override {
    path_ = dir_.Write(kSettingsFileName, PatternSettingsBytes());
    ASSERT_EQ(settings_.Open(PortablePlatform(), ui_, path_), SettingsOpenStatus::kOpened);
    ASSERT_TRUE(settings_.ReadCustomColours(ui_, custom_));
    settings_.SetBackgroundColour(1, 10, 0x00123456);
    settings_.SetBackgroundColour(1, 11, 0xFF000000);  // the Windows default
    // Records table 0's entry at the same index so a test can show that editing table 1 left it
    // alone.
    otherTable_ = settings_.BackgroundColour(0, 10);
  }
  void TearDown() override { EXPECT_TRUE(settings_.Close(ui_)); }
  // Re-reads the file instead of using custom_, so the result shows what EditBackgroundColour
  // actually saved.
  CustomColours StoredCustom() {
    CustomColours custom{};
    EXPECT_TRUE(settings_.ReadCustomColours(ui_, custom));
    return custom;
  }

  TempDir dir_;
  std::string path_;
  ScriptedPrompter ui_;
  SettingsFile settings_;
  CustomColours custom_{};
  uint32_t otherTable_ = 0;
  ScriptedPicker picker_;
};

// The dialog starts from the stored 0x00123456, not the shown 0x00FFFFFF. The answer replaces only
// entry (1,10), the slot-5 change to the custom colours is saved, and no message box appears.
TEST_F(EditBackgroundColourTest, AnAcceptedColourReplacesTheEntryAndTheCustomColoursAreKept) {
  picker_.answer = 0x00ABCDEF;
  picker_.customChange = 0x00010203;
  EXPECT_TRUE(EditBackgroundColour(settings_, ui_, {1, 10}, 0x00FFFFFF, picker_));
  EXPECT_EQ(picker_.startedFrom, (std::vector<uint32_t>{0x00123456}));
  EXPECT_EQ(settings_.BackgroundColour(1, 10), 0x00ABCDEFu);
  EXPECT_EQ(settings_.BackgroundColour(0, 10), otherTable_);
  CustomColours expected = custom_;
  expected[5] = 0x00010203;
  EXPECT_EQ(StoredCustom(), expected);
  EXPECT_TRUE(ui_.Boxes().empty());
}

// Entry (1,11) holds the default, so the dialog starts from the shown colour instead. Choosing
// that same colour still counts as a change and stores it, unlike the cancel test, where
// re-choosing the stored colour returns false.
TEST_F(EditBackgroundColourTest, TheDefaultStartsFromTheShownColourAndChoosingItStoresIt) {
  picker_.answer = 0x00C0C0C0;
  EXPECT_TRUE(EditBackgroundColour(settings_, ui_, {1, 11}, 0x00C0C0C0, picker_));
  EXPECT_EQ(picker_.startedFrom, (std::vector<uint32_t>{0x00C0C0C0}));
  EXPECT_EQ(settings_.BackgroundColour(1, 11), 0x00C0C0C0u);
}

// Three false returns. An empty answer discards the dialog's custom change. An answer equal to the
// stored colour leaves the entry unchanged. Table 4 is refused before any dialog opens, which is
// why startedFrom holds only two colours.
TEST_F(EditBackgroundColourTest, CancelOrTheSameColourChangesNothing) {
  picker_.customChange = 0x00010203;
  EXPECT_FALSE(EditBackgroundColour(settings_, ui_, {1, 10}, 0, picker_));  // "Cancelar"
  EXPECT_EQ(StoredCustom(), custom_);
  picker_.customChange.reset();
  picker_.answer = 0x00123456;
  EXPECT_FALSE(EditBackgroundColour(settings_, ui_, {1, 10}, 0, picker_));
  EXPECT_EQ(settings_.BackgroundColour(1, 10), 0x00123456u);
  EXPECT_FALSE(EditBackgroundColour(settings_, ui_, {4, 10}, 0, picker_));  // no such table
  EXPECT_EQ(picker_.startedFrom.size(), 2u);
}

}  // namespace
}  // namespace zekodis
