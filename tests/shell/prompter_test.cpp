/*
 * Tests the message table and the prompter built on it. ScriptedPrompter records every box with
 * its message id, text, style and caption, and returns queued answers or typed numbers in order.
 * Message texts are Windows-1252 bytes, so expected strings go through Cp1252 or are loaded with
 * Msg. Boxes for ids missing from the table are neither shown nor recorded, and questions about
 * them return kNoBox. Number entry clamps typed text into a range, and the code page helpers
 * convert between UTF-8 and Windows-1252.
 */
#include "shell/prompter.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/codepage.h"
#include "shell/messages.h"
#include "shell/scripted_prompter.h"

namespace zekodis {
namespace {

// No message in the table uses this id.
constexpr int kMissingId = 29999;

// Copies the loaded message into a std::string so it can be concatenated.
std::string Msg(int id) {
  return std::string(LoadMessage(id));
}

TEST(MessagesTest, TableIsWindows1252AndBuiltinsNeedNoLookup) {
  EXPECT_EQ(LoadMessage(msg::kAreYouSure), Cp1252("¿Está seguro?"));
  // Thirteen characters take thirteen bytes, because each is a single Windows-1252 byte.
  EXPECT_EQ(LoadMessage(msg::kAreYouSure).size(), 13u);
  EXPECT_TRUE(LoadMessage(kMissingId).empty());
  // Built-in messages are separate from the table; an unknown built-in index such as 9 gives an
  // empty string.
  EXPECT_EQ(BuiltinMessage(kBuiltinNoMemory), "No hay memoria");
  EXPECT_EQ(BuiltinMessage(kBuiltinStringNotFound), "No se ha encontrado la cadena");
  EXPECT_EQ(BuiltinMessage(kBuiltinCaptionNotice), "Aviso");
  EXPECT_TRUE(BuiltinMessage(9).empty());
}

TEST(PrompterTest, ErrorAndInfoBoxes) {
  ScriptedPrompter ui;
  // Message 0 is the built-in no-memory text, shown with the stop icon and the system default
  // caption.
  ui.ShowError(0);
  ui.ShowError(msg::kFileReadError);
  ui.ShowError(kMissingId);  // nothing shown
  // Info boxes use the notice caption and the information icon.
  ui.ShowInfo(msg::kFileWriteError);
  // Boxes shown from free text are recorded with kTextOnlyBox instead of an id.
  ui.ShowInfoText("libre");
  ui.ShowErrorText("texto");
  ASSERT_EQ(ui.AskedIds(), (std::vector<int>{0, msg::kFileReadError, msg::kFileWriteError,
                                             kTextOnlyBox, kTextOnlyBox}));
  const auto& b = ui.Boxes();
  EXPECT_EQ(b[0].text, "No hay memoria");
  EXPECT_EQ(b[0].style, kBoxIconStop);
  EXPECT_EQ(b[0].caption, BoxCaption::kSystemDefault);
  EXPECT_EQ(b[2].caption, BoxCaption::kNotice);
  EXPECT_EQ(b[2].style, kBoxIconInformation);
  EXPECT_EQ(b[3].text, "libre");
  EXPECT_EQ(b[4].text, "texto");
}

TEST(PrompterTest, ErrorWithTextJoinsWithTheSeparatorAndCutsAt399) {
  ScriptedPrompter ui;
  // The message and the text are joined by the given separator; 1000 characters are cut down to
  // kErrorWithTextLimit.
  ui.ShowErrorWithText(msg::kFileReadError, "C:\\a.tod", '\n');
  ui.ShowErrorWithText(msg::kFileReadError, "b.tod", ' ');
  ui.ShowErrorWithText(msg::kFileReadError, std::string(1000, 'x'), ' ');
  // A missing id shows nothing, so only three boxes are recorded.
  ui.ShowErrorWithText(kMissingId, "x", ' ');
  ASSERT_EQ(ui.Boxes().size(), 3u);
  EXPECT_EQ(ui.Boxes()[0].text, Msg(msg::kFileReadError) + "\nC:\\a.tod");
  EXPECT_EQ(ui.Boxes()[1].text, Msg(msg::kFileReadError) + " b.tod");
  EXPECT_EQ(ui.Boxes()[2].text.size(), kErrorWithTextLimit);
}

TEST(PrompterTest, QuestionsReturnTheAnswerOrZeroForMissingIds) {
  ScriptedPrompter ui;
  ui.Answer(kAnswerYes).Answer(kAnswerCancel);
  EXPECT_EQ(ui.AskYesNo(msg::kAbandonChanges, kBoxQuestionNoDefault), kAnswerYes);
  EXPECT_EQ(ui.AskYesNoCancel(msg::kAbandonChanges, kBoxIconQuestion), kAnswerCancel);
  // Missing ids return kNoBox from every question form, so only the two answered boxes are
  // recorded.
  EXPECT_EQ(ui.AskYesNo(kMissingId, 0), kNoBox);
  EXPECT_EQ(ui.AskYesNoCancel(kMissingId, 0), kNoBox);
  EXPECT_EQ(ui.AskYesNoAppend(kMissingId, 0, "x"), kNoBox);
  EXPECT_EQ(ui.AskYesNoLead(kMissingId, 0, msg::kContinue, "x"), kNoBox);
  ASSERT_EQ(ui.Boxes().size(), 2u);
  EXPECT_EQ(ui.Boxes()[0].style, kBoxYesNo | kBoxQuestionNoDefault);
  EXPECT_EQ(ui.Boxes()[0].caption, BoxCaption::kQuestion);
  EXPECT_EQ(ui.Boxes()[1].style, kBoxYesNoCancel | kBoxIconQuestion);
}

// The lead text, the second message and the asked message are joined with line breaks. An empty
// lead drops its part, as does a second id of 0 or one with no message.
TEST(PrompterTest, LeadAndAppendComposition) {
  struct Case {
    const char* lead;
    int secondId;
    std::string expected;
  } cases[] = {
      {"Archivo x", msg::kContinue,
       "Archivo x\n" + Msg(msg::kContinue) + "\n" + Msg(msg::kAreYouSure)},
      {"", msg::kContinue, Msg(msg::kContinue) + "\n" + Msg(msg::kAreYouSure)},
      {"Archivo x", 0, "Archivo x\n" + Msg(msg::kAreYouSure)},
      {"Archivo x", kMissingId, "Archivo x\n" + Msg(msg::kAreYouSure)},
      {"", 0, Msg(msg::kAreYouSure)},
  };
  for (const auto& c : cases) {
    ScriptedPrompter ui;
    ui.AskYesNoLead(msg::kAreYouSure, 0, c.secondId, c.lead);
    ui.AskYesNoCancelLead(msg::kAreYouSure, 0, c.secondId, c.lead);
    ASSERT_EQ(ui.Boxes().size(), 2u);
    EXPECT_EQ(ui.Boxes()[0].text, c.expected) << c.lead << " " << c.secondId;
    EXPECT_EQ(ui.Boxes()[1].text, c.expected);
    // The low four bits of the style hold the button set.
    EXPECT_EQ(ui.Boxes()[1].style & 0x0F, kBoxYesNoCancel);
  }
  ScriptedPrompter ui;
  ui.AskYesNoAppend(msg::kAbandonChanges, 0, " (3)");
  // Text longer than kComposedTextLimit is cut to that limit, whether it is appended or leads.
  ui.AskYesNoCancelAppend(msg::kAbandonChanges, 0, std::string(600, 'z'));
  ui.AskYesNoLead(msg::kAbandonChanges, 0, 0, std::string(600, 'z'));
  EXPECT_EQ(ui.Boxes()[0].text, Msg(msg::kAbandonChanges) + " (3)");
  EXPECT_EQ(ui.Boxes()[1].text.size(), kComposedTextLimit);
  EXPECT_EQ(ui.Boxes()[2].text.size(), kComposedTextLimit);
}

TEST(PrompterTest, AskContinueAddsMessage118WithNoPreselected) {
  ScriptedPrompter ui;
  ui.Answer(kAnswerYes);
  // The separator goes between the message and the kContinue question.
  EXPECT_EQ(ui.AskContinue(msg::kFileReadError, ' '), kAnswerYes);
  EXPECT_EQ(ui.Boxes()[0].text, Msg(msg::kFileReadError) + " " + Msg(msg::kContinue));
  EXPECT_EQ(ui.Boxes()[0].style, kBoxYesNo | kBoxQuestionNoDefault);
}

TEST(PrompterTest, ConfirmTwice) {
  struct Case {
    std::vector<int> answers;
    int result;
    std::vector<int> asked;
  } cases[] = {
      {{kAnswerNo}, kAnswerNo, {msg::kAbandonChanges}},
      {{kAnswerYes, kAnswerNo}, kAnswerNo, {msg::kAbandonChanges, msg::kAreYouSure}},
      {{kAnswerYes, kAnswerYes}, kAnswerYes, {msg::kAbandonChanges, msg::kAreYouSure}},
  };
  for (const auto& c : cases) {
    ScriptedPrompter ui;
    for (int a : c.answers) ui.Answer(a);
    // A No on the first box ends at once. A Yes leads to kAreYouSure with the exclamation icon,
    // and only Yes on both boxes returns Yes.
    EXPECT_EQ(ui.AskConfirmTwice(msg::kAbandonChanges), c.result);
    EXPECT_EQ(ui.AskedIds(), c.asked);
    EXPECT_EQ(ui.Boxes()[0].style, kBoxYesNo | kBoxQuestionNoDefault);
    if (ui.Boxes().size() > 1) {
      EXPECT_EQ(ui.Boxes()[1].style, kBoxYesNo | kBoxExclamationNoDefault);
    }
  }
}

TEST(PrompterTest, NumberDialogsClampAndCancel) {
  ScriptedPrompter ui;
  ui.Type("150").Type("").CancelNumber().Type("42");
  // "150" clamps to the upper bound 99, an empty entry to the lower bound 1, and a cancel returns
  // -1.
  EXPECT_EQ(ui.AskNumberInRange(5, msg::kContinue, 1, 99), 99);
  EXPECT_EQ(ui.AskNumberInRange(5, 0, 1, 99), 1);
  EXPECT_EQ(ui.AskNumberInRange(5, 0, 1, 99), -1);
  EXPECT_EQ(ui.AskNumberInRange(5, 0, 1, 99), 42);
  // A prompt id of 0 leaves the dialog without prompt text.
  EXPECT_EQ(ui.NumberDialogs()[0].prompt, Msg(msg::kContinue));
  EXPECT_TRUE(ui.NumberDialogs()[1].prompt.empty());

  ui.Type("-7").Type("-200").CancelNumber().Type("12");
  EXPECT_EQ(ui.AskSignedNumberInRange(0, 0, -99, 99), -7);
  EXPECT_EQ(ui.AskSignedNumberInRange(0, 0, -99, 99), -99);
  // -1 lies inside this range, so a cancelled signed entry returns one below the lower bound,
  // -100.
  EXPECT_EQ(ui.AskSignedNumberInRange(0, 0, -99, 99), -100);
  // The typed "12" clamps to the upper bound 9.
  EXPECT_EQ(ui.AskSignedNumberInRange(0, 0, -99, 9), 9);
  EXPECT_TRUE(ui.NumberDialogs()[4].isSigned);
}

TEST(PrompterTest, NumberEntryParsing) {
  struct Case {
    const char* text;
    int lower, upper;
    bool isSigned;
    int expected;
  } cases[] = {
      {"150", 1, 99, false, 99},
      {"", 1, 99, false, 1},
      {"0", 1, 99, false, 1},
      {"-5", 1, 99, false, 1},
      {"99999999999999", 0, 5, false, 5},
      {"-5", -10, 10, true, -5},
      {"-", -10, 10, true, 0},
      {"-50", -10, 10, true, -10},
      {"7x", 0, 10, false, 7},
  };
  // Unsigned entries that are empty or below the range go to the lower bound, and overflowing
  // digits to the upper. A lone "-" reads as 0, and parsing stops at the first non-digit, so "7x"
  // gives 7.
  for (const auto& c : cases) {
    EXPECT_EQ(ClampNumberEntry(c.text, c.lower, c.upper, c.isSigned), c.expected) << c.text;
  }
  // The signed entry field accepts digits, the minus sign and backspace, but not '+' or letters.
  EXPECT_TRUE(SignedEntryAccepts('-'));
  EXPECT_TRUE(SignedEntryAccepts('5'));
  EXPECT_TRUE(SignedEntryAccepts('\b'));
  EXPECT_FALSE(SignedEntryAccepts('a'));
  EXPECT_FALSE(SignedEntryAccepts('+'));
}

TEST(CodepageTest, RoundTripsTheHighBlockAndRejectsWhatItCannotShow) {
  std::string utf8 = "€ ñ Ñ ¿ ¡ á é í ó ú ü “x” …";
  // Each of the 27 characters maps to one byte, with the euro sign at 0x80, and converting back
  // gives the same UTF-8.
  auto cp = Utf8ToCp1252(utf8);
  ASSERT_TRUE(cp);
  EXPECT_EQ(cp->size(), 27u);
  EXPECT_EQ(static_cast<unsigned char>((*cp)[0]), 0x80);
  EXPECT_EQ(Cp1252ToUtf8(*cp), utf8);
  // Characters outside the code page and cut-off UTF-8 sequences both give no result.
  EXPECT_FALSE(Utf8ToCp1252("\xE4\xB8\xAD"));  // not in the code page
  EXPECT_FALSE(Utf8ToCp1252("\xC3"));          // truncated
}

}  // namespace
}  // namespace zekodis
