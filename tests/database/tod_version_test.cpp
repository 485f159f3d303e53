/*
 * Checks how the version byte at the head of a timetable file decides whether it is read, offered
 * for conversion, declined or rejected. Each check feeds TestTimetableVersion a two-byte head
 * whose second byte is always 6. A ScriptedPrompter records which message boxes were asked, and
 * its scripted answers decide the conversion question. The last test goes through
 * TestTimetableVersionOfFile on an empty file, a missing file and a real one.
 */
#include "database/tod_version.h"

#include <gtest/gtest.h>

#include "shell/codepage.h"
#include "shell/messages.h"
#include "shell/scripted_prompter.h"
#include "support/temp_dir.h"

namespace zekodis {
namespace {

TEST(TodVersionTest, EachVersionGetsItsAnswer) {
  struct Case {
    int version;
    TodVersionResult result;
    std::vector<int> ids;
  };
  // Version 18 is read with no box; 7 and 17 are declined after the recover question; 3, 6, 19 and
  // 29 fail with the looks-like-version box; and 2, 30 and 255 fail as data errors.
  const Case cases[] = {
      {18, TodVersionResult::kRead, {}},
      {7, TodVersionResult::kDeclined, {msg::kRecover}},
      {17, TodVersionResult::kDeclined, {msg::kRecover}},
      {3, TodVersionResult::kFailed, {msg::kLooksLikeVersion}},
      {6, TodVersionResult::kFailed, {msg::kLooksLikeVersion}},
      {19, TodVersionResult::kFailed, {msg::kLooksLikeVersion}},
      {29, TodVersionResult::kFailed, {msg::kLooksLikeVersion}},
      {2, TodVersionResult::kFailed, {msg::kDataError}},
      {30, TodVersionResult::kFailed, {msg::kDataError}},
      {255, TodVersionResult::kFailed, {msg::kDataError}},
  };
  for (const Case& c : cases) {
    ScriptedPrompter ui;
    // The cast keeps 255 as one byte.
    const uint8_t head[2] = {static_cast<uint8_t>(c.version), 6};
    TodVersionTest test = TestTimetableVersion(head, ui);
    EXPECT_EQ(test.result, c.result) << c.version;
    EXPECT_EQ(ui.AskedIds(), c.ids) << c.version;
  }
}

TEST(TodVersionTest, ConversionQuestionAndOtherVersionTexts) {
  ScriptedPrompter ui;
  // The scripted yes is spent on the conversion question for version 12, so the later calls in
  // this test run without it.
  ui.Answer(kAnswerYes);
  const uint8_t v12[2] = {12, 6};
  TodVersionTest test = TestTimetableVersion(v12, ui);
  EXPECT_EQ(test.result, TodVersionResult::kConvert);
  EXPECT_EQ(test.stage, 10);
  // Code() is 1 for this conversion, 0 for version 20 and -1 for version 9.
  EXPECT_EQ(test.Code(), 1);
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].text, Cp1252("Parece un archivo de la versión 12\n¿Recuperar?"));
  EXPECT_EQ(ui.Boxes()[0].style, kBoxYesNo | kBoxQuestionNoDefault);

  const uint8_t v20[2] = {20, 6};
  EXPECT_EQ(TestTimetableVersion(v20, ui).Code(), 0);
  // The expected text for 20 has two spaces before the number and no recover line.
  EXPECT_EQ(ui.Boxes()[1].text, Cp1252("Parece un archivo de la versión  20"));
  const uint8_t v9[2] = {9, 6};
  EXPECT_EQ(TestTimetableVersion(v9, ui).Code(), -1);
}

TEST(TodVersionTest, FilesThatCannotBeTested) {
  TempDir dir;
  ScriptedPrompter ui;
  EXPECT_EQ(TestTimetableVersionOfFile(dir.Write("vacio.tod", ""), ui).Code(), 0);
  EXPECT_EQ(TestTimetableVersionOfFile((dir.path() / "falta.tod").string(), ui).Code(), 0);
  // The boxes come in call order: the empty file gives the data error, and the missing one gives
  // the read error.
  EXPECT_EQ(ui.AskedIds(), (std::vector<int>{msg::kDataError, msg::kFileReadError}));
  // The bytes 0x12 0x06 are version 18 followed by 6, the head the first table reads.
  EXPECT_EQ(TestTimetableVersionOfFile(dir.Write("v18.tod", "\x12\x06"), ui).result,
            TodVersionResult::kRead);
}

}  // namespace
}  // namespace zekodis
