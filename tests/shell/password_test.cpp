/*
 * Tests the access password: how it is scrambled into a fixed PasswordRecord, and the flows that
 * check, set, remove and change it through a PasswordDialog. The record is kept in a settings
 * file. StorePassword and PasswordMatches are checked against a record worked by hand. The flow
 * tests open a settings file built from default contents, feed typed entries through a scripted
 * dialog and read back the stored record. Key generation is passed in as a function, so a constant
 * one keeps the stored bytes predictable.
 */
#include "shell/password.h"

#include <gtest/gtest.h>

#include <deque>

#include "message_ids.h"
#include "shell/default_settings.h"
#include "shell/scripted_prompter.h"
#include "shell/settings_file.h"
#include "support/temp_dir.h"

namespace zekodis {
namespace {

// Types the queued texts (nullopt: "Cancelar") and records the captions it was opened with.
class ScriptedPasswordDialog : public PasswordDialog {
 public:
  ScriptedPasswordDialog& Type(std::string text) {
    entries_.emplace_back(std::move(text));
    return *this;
  }
  ScriptedPasswordDialog& Cancel() {
    entries_.emplace_back(std::nullopt);
    return *this;
  }
  // Every call records its caption; with the queue empty it answers as if Cancel were pressed.
  std::optional<std::string> Ask(int captionId) override {
    captions.push_back(captionId);
    if (entries_.empty()) return std::nullopt;
    auto entry = entries_.front();
    entries_.pop_front();
    return entry;
  }
  std::vector<int> captions;

 private:
  std::deque<std::optional<std::string>> entries_;
};

// "Clave" scrambled with key 0x5A, worked by hand: 5A^'C'=19, 19^'l'=75, 75^'a'=14, 14^'v'=62,
// 62^'e'=07.
PasswordRecord HandWorkedRecord() {
  // In this layout bytes 0 to 29 hold the scrambled characters, byte 40 marks a password as set,
  // byte 41 holds the key and byte 42 the length.
  PasswordRecord r{};
  const uint8_t scrambled[] = {0x19, 0x75, 0x14, 0x62, 0x07};
  std::copy(std::begin(scrambled), std::end(scrambled), r.begin());
  r[40] = 1;
  r[41] = 0x5A;
  r[42] = 5;
  return r;
}

TEST(PasswordRecordTest, ScramblingMatchesTheHandWorkedRecord) {
  PasswordRecord stored{};
  stored.fill(0xEE);
  StorePassword(stored, "Clave", 0x5A);
  PasswordRecord want = HandWorkedRecord();
  // StorePassword writes bytes 0 to 29 and 40 to 43, zeroing unused character slots and byte 43,
  // and leaves the rest of the record as it found it.
  for (size_t i = 30; i < 40; ++i) want[i] = 0xEE;  // unused bytes are carried
  for (size_t i = 44; i < 50; ++i) want[i] = 0xEE;
  EXPECT_TRUE(stored == want);  // compared whole so a failure prints no password bytes

  PasswordRecord r = HandWorkedRecord();
  EXPECT_TRUE(PasswordMatches(r, "Clave"));
  // Each wrong entry differs by letter case, length or one letter, and the empty string must fail
  // too.
  for (const char* wrong : {"clave", "CLAVE", "Clav", "Claves", "Clavf", ""}) {
    EXPECT_FALSE(PasswordMatches(r, wrong)) << "case " << std::string_view(wrong).size();
  }
  // With 31 as the length, more than the 30 character slots, no entry can match.
  r[42] = 31;  // a length beyond the stored characters
  EXPECT_FALSE(PasswordMatches(r, std::string(31, 'x')));
}

class PasswordTest : public ::testing::Test {
 protected:
  // Every test gets its own settings file written from the default contents.
  void SetUp() override {
    std::vector<uint8_t> bytes = DefaultSettingsContents();
    path_ = dir_.Write(kSettingsFileName, std::string(bytes.begin(), bytes.end()));
    ASSERT_EQ(settings_.Open(PortablePlatform(), ui_, path_), SettingsOpenStatus::kOpened);
  }
  // Closing must succeed after every test.
  void TearDown() override { EXPECT_TRUE(settings_.Close(ui_)); }
  void SetRecord(const PasswordRecord& r) { ASSERT_TRUE(settings_.WritePasswordRecord(ui_, r)); }
  PasswordRecord Record() {
    PasswordRecord r{};
    EXPECT_TRUE(settings_.ReadPasswordRecord(ui_, r));
    return r;
  }
  // Passed as the key generator; returning a constant makes the stored key and scrambled bytes
  // known in advance.
  static uint8_t Key() { return 0x33; }

  TempDir dir_;
  std::string path_;
  ScriptedPrompter ui_;
  ScriptedPasswordDialog dialog_;
  SettingsFile settings_;
};

TEST_F(PasswordTest, NoPasswordAsksNothing) {
  EXPECT_EQ(CheckAccessPassword(settings_, ui_, dialog_), 1);
  EXPECT_TRUE(dialog_.captions.empty());
}

// Two attempts are allowed, and each wrong one shows kWrongPassword. Cancel ends at once with 0
// and no message.
TEST_F(PasswordTest, CheckGivesTwoAttempts) {
  SetRecord(HandWorkedRecord());
  struct Case {
    std::vector<std::optional<std::string>> typed;
    int result;
    size_t wrongMessages;
  };
  const Case cases[] = {
      {{"Clave"}, 1, 0},         {{"clave", "Clave"}, 1, 1},  // another letter case is wrong
      {{"CLAVE", "Clav"}, 0, 2}, {{std::nullopt}, 0, 0},     {{"xxxxx", std::nullopt}, 0, 1},
  };
  for (const Case& c : cases) {
    ScriptedPrompter ui;
    ScriptedPasswordDialog dialog;
    // A nullopt entry queues a Cancel.
    for (const auto& t : c.typed) t ? dialog.Type(*t) : dialog.Cancel();
    EXPECT_EQ(CheckAccessPassword(settings_, ui, dialog), c.result)
        << "attempts " << c.typed.size();
    EXPECT_EQ(dialog.captions, std::vector<int>(c.typed.size(), msg::kEnterPassword));
    EXPECT_EQ(ui.AskedIds(), std::vector<int>(c.wrongMessages, msg::kWrongPassword));
  }
}

TEST_F(PasswordTest, SetConfirmedPasswordWritesTheRecord) {
  dialog_.Type("Nueva1").Type("Nueva1");
  EXPECT_TRUE(SetAccessPassword(settings_, ui_, dialog_, Key));
  EXPECT_EQ(dialog_.captions, (std::vector<int>{msg::kNewPassword, msg::kConfirmPassword}));
  PasswordRecord r = Record();
  EXPECT_TRUE(PasswordIsSet(r));
  EXPECT_EQ(r[41], 0x33);
  // "Nueva1" has six characters. The key sits in byte 41, and the first byte is scrambled against
  // it.
  EXPECT_EQ(r[42], 6);
  EXPECT_EQ(r[43], 0);
  EXPECT_EQ(r[0], 0x33 ^ 'N');
  EXPECT_TRUE(PasswordMatches(r, "Nueva1"));
  EXPECT_TRUE(ui_.Boxes().empty());

  ScriptedPasswordDialog again;
  again.Type("Nueva1");
  EXPECT_EQ(CheckAccessPassword(settings_, ui_, again), 1);
}

// Each refusal must leave the earlier record byte for byte.
TEST_F(PasswordTest, RefusalsLeaveTheOldPassword) {
  SetRecord(HandWorkedRecord());
  struct Case {
    std::vector<std::optional<std::string>> typed;
    std::vector<int> messages;
  };
  const Case cases[] = {
      {{std::nullopt}, {}},
      {{"abcd"}, {msg::kPasswordTooShort}},
      {{"Otra1", "otra1"}, {msg::kWrongPassword}},
      {{"Otra1", "Otra12"}, {msg::kWrongPassword}},
      {{"Otra1", std::nullopt}, {msg::kWrongPassword}},
      {{""}, {msg::kRemovePassword}},  // answered No
  };
  for (const Case& c : cases) {
    ScriptedPrompter ui;
    ScriptedPasswordDialog dialog;
    for (const auto& t : c.typed) t ? dialog.Type(*t) : dialog.Cancel();
    EXPECT_FALSE(SetAccessPassword(settings_, ui, dialog, Key)) << "entries " << c.typed.size();
    EXPECT_EQ(ui.AskedIds(), c.messages);
    EXPECT_TRUE(Record() == HandWorkedRecord());
  }
}

// With a password set, an empty entry removes it after Yes, and the cleared record no longer holds
// the old scrambled bytes in its first slot.
TEST_F(PasswordTest, EmptyNewPasswordRemovesItAfterYes) {
  SetRecord(HandWorkedRecord());
  dialog_.Type("");
  ui_.Answer(kAnswerYes);
  EXPECT_TRUE(SetAccessPassword(settings_, ui_, dialog_, Key));
  ASSERT_EQ(ui_.Boxes().size(), 1u);
  EXPECT_EQ(ui_.Boxes()[0].style, kBoxYesNo | kBoxQuestionNoDefault);
  PasswordRecord r = Record();
  EXPECT_FALSE(PasswordIsSet(r));
  EXPECT_EQ(r[0], 0);  // the old characters do not stay readable
  ScriptedPasswordDialog next;
  EXPECT_EQ(CheckAccessPassword(settings_, ui_, next), 1);
  EXPECT_TRUE(next.captions.empty());

  ScriptedPrompter ui;
  ScriptedPasswordDialog none;
  none.Type("");
  // With no password set, an empty entry is simply too short.
  EXPECT_FALSE(SetAccessPassword(settings_, ui, none, Key));  // nothing to remove
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kPasswordTooShort});
}

TEST_F(PasswordTest, ChangeNeedsTheCurrentPassword) {
  SetRecord(HandWorkedRecord());
  dialog_.Type("Clave").Type("Segunda").Type("Segunda");
  // The current password is asked first, then the new one twice.
  ChangeAccessPassword(settings_, ui_, dialog_, Key);
  EXPECT_TRUE(PasswordMatches(Record(), "Segunda"));
  EXPECT_EQ(Record()[41], 0x33);  // the key the caller's generator drew

  ScriptedPrompter ui;
  ScriptedPasswordDialog wrong;
  wrong.Type("Clave").Type("Clave").Type("Tercera").Type("Tercera");
  // Two wrong current passwords end the change, so "Tercera" is never read and the record keeps
  // "Segunda".
  ChangeAccessPassword(settings_, ui, wrong, Key);
  EXPECT_EQ(wrong.captions, (std::vector<int>{msg::kEnterPassword, msg::kEnterPassword}));
  EXPECT_TRUE(PasswordMatches(Record(), "Segunda"));
}

// With the settings file closed the record cannot be read. Checking refuses access with 0 and
// setting returns false, each after kFileReadError and without opening the dialog.
TEST_F(PasswordTest, ReadFailureRefusesAccess) {
  SetRecord(HandWorkedRecord());
  ASSERT_TRUE(settings_.Close(ui_));
  EXPECT_EQ(CheckAccessPassword(settings_, ui_, dialog_), 0);
  EXPECT_FALSE(SetAccessPassword(settings_, ui_, dialog_, Key));
  EXPECT_EQ(ui_.AskedIds(), (std::vector<int>{msg::kFileReadError, msg::kFileReadError}));
  EXPECT_TRUE(dialog_.captions.empty());
}

}  // namespace
}  // namespace zekodis
