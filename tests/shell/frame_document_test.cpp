/*
 * Drives the document-level flows of the main frame: asking whether to save, offering a save, and
 * starting a new document. The fixture builds a fresh TimetableDocument, gives it a file name and
 * writes 7 into the first word of the view, so each test can see whether the view was reset.
 * RunNewDocument is given a callback for the save offer; the fixture counts its calls and returns
 * a chosen SaveOffer, which decides whether the reset goes ahead. Answers to boxes are queued on
 * the ScriptedPrompter in the order they are asked.
 */
#include "shell/frame_document.h"

#include <gtest/gtest.h>

#include "database/byte_order.h"
#include "shell/codepage.h"
#include "shell/messages.h"
#include "shell/scripted_prompter.h"
#include "support/flow_result_print.h"

namespace zekodis {
namespace {

class FrameDocumentTest : public ::testing::Test {
 protected:
  // The test fails here if the empty document cannot be built.
  void SetUp() override {
    ASSERT_TRUE(doc.ResetDocument(ui, true));
    doc.fileName = "C:\\datos\\centro";
    PutWord(doc.view.data(), 7);
  }
  void AddSubjects(int n) {
    for (int i = 0; i < n; ++i) ASSERT_GE(doc.AddRecord(ui, kSubjects), 0);
  }
  // The lambda counts save offers, so tests can tell whether RunNewDocument reached that step.
  bool New(bool editorHasText = false, SaveOffer offer = SaveOffer::kCancel) {
    return RunNewDocument(doc, ui, editorHasText, [&] {
      ++saveQuestions;
      return offer;
    });
  }

  TimetableDocument doc;
  ScriptedPrompter ui;
  int saveQuestions = 0;
};

TEST_F(FrameDocumentTest, AskSaveAsksOnlyWhenThereIsSomethingToSave) {
  int saves = 0;
  auto saveAs = [&] {
    ++saves;
    return FlowResult::kDone;
  };
  ModifiedFlags flags;
  // With no flags set nothing is asked and kNoBox is returned.
  EXPECT_EQ(AskSave(ui, flags, saveAs), kNoBox);
  EXPECT_TRUE(ui.AskedIds().empty());

  flags.MarkData();
  ui.Answer(kAnswerYes);
  EXPECT_EQ(AskSave(ui, flags, saveAs), kAnswerYes);
  EXPECT_EQ(saves, 1);
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].messageId, msg::kSaveQuestion);
  EXPECT_EQ(ui.Boxes()[0].style, kBoxYesNoCancel | kBoxIconExclamation);
  // The box text is the flags' own prompt text, a line break, then the save question.
  EXPECT_EQ(ui.Boxes()[0].text, flags.SavePromptText() + "\n" + Cp1252("¿Grabar?"));

  // No and Cancel are returned as they are, without calling the save callback.
  for (int answer : {kAnswerNo, kAnswerCancel}) {
    ui.Answer(answer);
    EXPECT_EQ(AskSave(ui, flags, saveAs), answer);
  }
  EXPECT_EQ(saves, 1);

  // A change only to the environment flags still asks.
  ModifiedFlags environmentOnly;
  environmentOnly.MarkEnvironment();
  ui.Answer(kAnswerNo);
  EXPECT_EQ(AskSave(ui, environmentOnly, saveAs), kAnswerNo);
}

TEST_F(FrameDocumentTest, AYesWhoseSaveFailsIsACancel) {
  ModifiedFlags flags;
  flags.MarkData();
  for (FlowResult saveResult : {FlowResult::kCancelled, FlowResult::kFailed}) {
    ui.Answer(kAnswerYes);
    // A Yes whose save is cancelled or fails is reported as Cancel, so the caller stops.
    EXPECT_EQ(AskSave(ui, flags, [&] { return saveResult; }), kAnswerCancel)
        << testing::PrintToString(saveResult);
  }
}

TEST_F(FrameDocumentTest, OfferSaveTellsASaveThatHappenedFromOneThatDidNot) {
  struct Case {
    int answer;
    FlowResult saveResult;
    SaveOffer offer;
    int saves;
  };
  const Case cases[] = {
      {kAnswerYes, FlowResult::kDone, SaveOffer::kSaved, 1},
      {kAnswerYes, FlowResult::kCancelled, SaveOffer::kNotSaved, 1},
      {kAnswerYes, FlowResult::kFailed, SaveOffer::kNotSaved, 1},
      {kAnswerNo, FlowResult::kDone, SaveOffer::kNo, 0},
      {kAnswerCancel, FlowResult::kDone, SaveOffer::kCancel, 0},
  };
  ModifiedFlags flags;
  flags.MarkData();
  for (const Case& c : cases) {
    int saves = 0;
    ui.Answer(c.answer);
    // The comma expression counts the call and then returns the case's result.
    EXPECT_EQ(OfferSave(ui, flags, [&] { return ++saves, c.saveResult; }), c.offer) << c.answer;
    EXPECT_EQ(saves, c.saves) << c.answer;
  }
  int saves = 0;
  // Without modified flags no box is shown and the callback never runs.
  EXPECT_EQ(OfferSave(ui, ModifiedFlags(), [&] { return ++saves, FlowResult::kDone; }),
            SaveOffer::kNothingToSave);
  EXPECT_EQ(saves, 0);
}

// One subject keeps the document small: a single yes/no question and no save offer. The data
// survive, while the file name and view word are cleared and every kind mark is set.
TEST_F(FrameDocumentTest, NewOnASmallDocumentAsksOnceAndKeepsTheData) {
  AddSubjects(1);
  doc.modified.MarkData();
  ui.Answer(kAnswerYes);
  EXPECT_TRUE(New());
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kNewDistribution});
  EXPECT_EQ(ui.Boxes()[0].style, kBoxYesNo | kBoxQuestionNoDefault);
  EXPECT_EQ(doc.Count(kSubjects), 1);
  EXPECT_EQ(doc.fileName, "");
  EXPECT_EQ(GetWord(doc.view.data()), 0);
  EXPECT_EQ(doc.modified.word(), ModifiedFlags::kKindMarksAll);
  EXPECT_EQ(saveQuestions, 0);
}

TEST_F(FrameDocumentTest, NewAnsweredNoLeavesEverything) {
  AddSubjects(1);
  doc.modified.MarkData();
  uint32_t before = doc.modified.word();
  ui.Answer(kAnswerNo);
  EXPECT_FALSE(New());
  EXPECT_EQ(doc.fileName, "C:\\datos\\centro");
  EXPECT_EQ(doc.modified.word(), before);
}

// Three subjects make it larger, so two confirmations come first and then the save offer.
TEST_F(FrameDocumentTest, NewOnALargerDocumentConfirmsTwiceOffersToSaveAndEmptiesIt) {
  AddSubjects(3);
  doc.notesText = "notas";
  ui.Answer(kAnswerYes).Answer(kAnswerYes);
  EXPECT_TRUE(New());
  EXPECT_EQ(ui.AskedIds(), (std::vector<int>{msg::kNewDistributionEraseAll, msg::kAreYouSure}));
  EXPECT_EQ(saveQuestions, 1);  // Cancel there does not stop the reset
  EXPECT_EQ(doc.Count(kSubjects), 0);
  EXPECT_EQ(doc.notesText, "");
  EXPECT_EQ(doc.fileName, "");
}

TEST_F(FrameDocumentTest, NewWhoseSaveDidNotHappenKeepsTheSchool) {
  AddSubjects(3);
  doc.notesText = "notas";
  doc.modified.MarkData();
  uint32_t flagsBefore = doc.modified.word();
  ui.Answer(kAnswerYes).Answer(kAnswerYes);
  // kNotSaved from the offer stops the reset: records, notes, name, view word and flags all stay.
  EXPECT_FALSE(New(false, SaveOffer::kNotSaved));
  EXPECT_EQ(saveQuestions, 1);
  EXPECT_EQ(doc.Count(kSubjects), 3);
  EXPECT_EQ(doc.notesText, "notas");
  EXPECT_EQ(doc.fileName, "C:\\datos\\centro");
  EXPECT_EQ(GetWord(doc.view.data()), 7);
  EXPECT_EQ(doc.modified.word(), flagsBefore);
}

TEST_F(FrameDocumentTest, NewGoesAheadAfterASaveOrANo) {
  for (SaveOffer offer : {SaveOffer::kSaved, SaveOffer::kNo, SaveOffer::kNothingToSave}) {
    // SetUp runs again so each offer starts from the same document.
    SetUp();
    AddSubjects(3);
    ui.Answer(kAnswerYes).Answer(kAnswerYes);
    EXPECT_TRUE(New(false, offer));
    EXPECT_EQ(doc.Count(kSubjects), 0);
    EXPECT_EQ(doc.fileName, "");
  }
}

// The editor flag alone triggers the two-step confirmation. The No on the second box stops the
// flow before any save offer.
TEST_F(FrameDocumentTest, EditorTextAloneMakesTheDocumentLarge) {
  ui.Answer(kAnswerYes).Answer(kAnswerNo);
  EXPECT_FALSE(New(true));
  EXPECT_EQ(ui.AskedIds(), (std::vector<int>{msg::kNewDistributionEraseAll, msg::kAreYouSure}));
  EXPECT_EQ(saveQuestions, 0);
  EXPECT_EQ(doc.fileName, "C:\\datos\\centro");
}

}  // namespace
}  // namespace zekodis
