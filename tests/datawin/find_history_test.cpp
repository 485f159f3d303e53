/*
 * Tests FindDialog and FindElement against a settings file whose find-history slice starts with
 * known texts. A scripted dialog records every setup it is shown and returns a preset answer, or
 * nothing to act as a cancel. FindDialog builds the dialog's history, preset text, options and
 * title from the settings and the shared search text. On accept it stores the text in that search
 * text, the options in the settings, and the text at the front of the history, which is cut to a
 * fixed number of bytes. FindElement runs the dialog and then searches the document with the
 * confirmed text.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "database/timetable_document.h"
#include "datawin/element_find.h"
#include "shell/codepage.h"
#include "shell/messages.h"
#include "shell/scripted_prompter.h"
#include "shell/settings_file.h"
#include "support/settings_fixture.h"
#include "support/temp_dir.h"

namespace zekodis {
namespace {

// The find dialog answered from a script; it keeps what it was opened with.
class ScriptedFindDialog : public FindDialogRunner {
 public:
  // An empty optional plays a cancelled dialog.
  std::optional<FindDialogAnswer> answer;
  std::vector<FindDialogSetup> shown;

  std::optional<FindDialogAnswer> Run(const FindDialogSetup& setup) override {
    shown.push_back(setup);
    return answer;
  }
};

class FindHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string bytes = PatternSettingsBytes();
    // Start with the history "Juan", "Pedro" and the options byte 0.
    std::string history("Juan\0Pedro\0", 11);
    // The whole slice is cleared first, so no older entries follow the two texts written next.
    bytes.replace(kFindHistoryOffset, kFindHistorySize, std::string(kFindHistorySize, '\0'));
    bytes.replace(kFindHistoryOffset, history.size(), history);
    // This byte holds the search options; 0 starts with all three off, as the first test checks.
    bytes[2717] = 0;
    path_ = dir_.Write(kSettingsFileName, bytes);
    // The settings are opened from the file written just above, so every test reads the prepared
    // history.
    ASSERT_EQ(settings_.Open(PortablePlatform(), ui_, path_), SettingsOpenStatus::kOpened);
  }
  // Each test must leave the settings closable; TearDown checks Close's result.
  void TearDown() override { EXPECT_TRUE(settings_.Close(ui_)); }

  std::vector<std::string> History() {
    std::vector<std::string> texts;
    EXPECT_TRUE(settings_.ReadFindHistory(ui_, texts));
    return texts;
  }
  // The raw bytes of the history slice, terminators and trailing zeros included, for byte-for-byte
  // comparisons.
  std::string HistorySlice() {
    std::array<uint8_t, kFindHistorySize> slice;
    EXPECT_TRUE(settings_.ReadAt(ui_, kFindHistoryOffset, slice));
    return std::string(slice.begin(), slice.end());
  }

  TempDir dir_;
  std::string path_;
  ScriptedPrompter ui_;
  SettingsFile settings_;
  ScriptedFindDialog dialog_;
  std::string searchText_;
  // Declared last: members are built in declaration order, so everything ctx_ refers to already
  // exists.
  FindContext ctx_{ui_, settings_, dialog_, searchText_};
};

// With an empty search text the dialog is preset to the newest history entry. A cancel returns 0
// and leaves the history unchanged.
TEST_F(FindHistoryTest, OpensWithTheHistoryAndTheNewestTextWhenNoSearchYet) {
  EXPECT_EQ(FindDialog(ctx_, kTeachers, kFindTitleKind), 0);  // cancelled
  ASSERT_EQ(dialog_.shown.size(), 1u);
  const FindDialogSetup& s = dialog_.shown[0];
  EXPECT_EQ(s.history, (std::vector<std::string>{"Juan", "Pedro"}));
  EXPECT_EQ(s.text, "Juan");
  EXPECT_EQ(s.options, SearchOptions{});
  EXPECT_EQ(s.title, Cp1252("Buscar cadena en abreviatura, nombre y código de Profesor"));
  EXPECT_EQ(History(), (std::vector<std::string>{"Juan", "Pedro"}));

  // A non-empty search text is preset instead of the history's first entry.
  searchText_ = "Ana";
  FindDialog(ctx_, kSubjects, kFindTitleShort);
  EXPECT_EQ(dialog_.shown[1].text, "Ana");
  EXPECT_EQ(dialog_.shown[1].title, "Buscar cadena");
  // The notes title is the kind title followed by the notes message.
  FindDialog(ctx_, kSubjects, kFindTitleNotes);
  EXPECT_EQ(dialog_.shown[2].title, Cp1252("Buscar cadena en abreviatura, nombre y código de "
                                           "Asignatura") +
                                        std::string(LoadMessage(msg::kFindInSubjectNotes)));
  EXPECT_TRUE(ui_.Boxes().empty());
}

TEST_F(FindHistoryTest, AcceptingStoresTextOptionsAndPutsTheTextFirst) {
  dialog_.answer = FindDialogAnswer{"Pedro", {true, false, true}};
  EXPECT_EQ(FindDialog(ctx_, kSubjects, kFindTitleKind), 1);
  EXPECT_EQ(searchText_, "Pedro");
  EXPECT_EQ(ReadSearchOptions(settings_), (SearchOptions{true, false, true}));
  // The options sit in the byte's low three bits: true, false, true gives binary 101, which is 5.
  EXPECT_EQ(settings_.Byte(2717) & 7, 5);
  // An older entry comes to the front again; it is not removed from further down.
  EXPECT_EQ(History(), (std::vector<std::string>{"Pedro", "Juan", "Pedro"}));

  // The same text again leaves the history as it is.
  std::string before = HistorySlice();
  EXPECT_EQ(FindDialog(ctx_, kSubjects, kFindTitleKind), 1);
  EXPECT_EQ(HistorySlice(), before);
}

// Each 24-letter text takes 25 bytes with its terminator, and 200 / 25 = 8. Of the texts a to j,
// only j down to c remain, newest first.
TEST_F(FindHistoryTest, HistoryIsCutTo200Bytes) {
  for (int i = 0; i < 10; ++i) {
    dialog_.answer = FindDialogAnswer{std::string(24, static_cast<char>('a' + i)), {}};
    ASSERT_EQ(FindDialog(ctx_, kSubjects, kFindTitleKind), 1);
  }
  std::vector<std::string> texts = History();
  // Eight texts of 25 bytes fill the slice; older ones fall out whole.
  ASSERT_EQ(texts.size(), 8u);
  EXPECT_EQ(texts.front(), std::string(24, 'j'));
  EXPECT_EQ(texts.back(), std::string(24, 'c'));
  std::string slice = HistorySlice();
  // Byte 24 ends the newest text, and byte 199 ends the eighth, so the slice is filled exactly.
  EXPECT_EQ(slice[24], '\0');
  EXPECT_EQ(slice[199], '\0');
}

TEST_F(FindHistoryTest, FindElementSearchesWithTheConfirmedText) {
  TimetableDocument doc;
  ASSERT_TRUE(doc.ResetDocument(ui_, true));
  for (const char* name : {"Lengua", "Matemáticas", "Música"}) {
    doc.SubjectAt(doc.AddRecord(ui_, kSubjects)).SetName(Cp1252(name));
  }
  // With accents ignored, "MU" matches the ú in Música, at position 2. Without that option nothing
  // matches, and the not-found message is asked.
  dialog_.answer = FindDialogAnswer{"MU", {false, false, true}};
  EXPECT_EQ(FindElement(ctx_, doc, kSubjects, 0), 2);
  dialog_.answer = FindDialogAnswer{"MU", {}};
  EXPECT_EQ(FindElement(ctx_, doc, kSubjects, 0), -1);
  EXPECT_EQ(ui_.AskedIds(), std::vector<int>{msg::kNotFound});
  dialog_.answer.reset();
  // A cancelled dialog returns -1 without searching, so no second message appears.
  EXPECT_EQ(FindElement(ctx_, doc, kSubjects, 0), -1);  // cancelled: nothing shown
  EXPECT_EQ(ui_.AskedIds().size(), 1u);
}

}  // namespace
}  // namespace zekodis
