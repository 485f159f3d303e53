/*
 * Checks, sets and removes the access password kept in one record of the settings file. Each
 * command reads the record through SettingsFile, asks through PasswordDialog and Prompter, and
 * works on a local copy that is wiped before it returns; TypedText wipes each typed text the same
 * way. StorePassword and PasswordMatches are the two halves of one chained XOR scrambling. The key
 * of each new password comes from the caller's drawKey.
 */
#include "shell/password.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "shell/messages.h"
#include "shell/settings_file.h"

namespace zekodis {
namespace {

// Wipes the typed text when it goes out of scope, whichever way the function ends.
class TypedText {
 public:
  explicit TypedText(std::optional<std::string> text) : text_(std::move(text)) {}
  // Wipes only when a text was typed; a cancelled dialog left nothing to clear.
  ~TypedText() {
    if (text_) WipeSecret(*text_);
  }
  // Copying is deleted so no second string holding the text outlives this wiper.
  TypedText(const TypedText&) = delete;
  TypedText& operator=(const TypedText&) = delete;

  bool cancelled() const { return !text_.has_value(); }
  const std::string& text() const { return *text_; }

 private:
  std::optional<std::string> text_;
};

// Writes through a volatile pointer so the stores are not dropped as dead writes to a buffer about
// to go out of scope.
void WipeRecord(PasswordRecord& record) {
  volatile uint8_t* p = record.data();
  for (size_t i = 0; i < record.size(); ++i) p[i] = 0;
}

// The characters of an earlier password are not left behind the new length, nor after removal:
// the scrambling is reversible with the stored key.
void ClearScrambled(PasswordRecord& record) {
  for (size_t i = 0; i < kPasswordMaxChars; ++i) record[i] = 0;
}

}  // namespace

bool PasswordIsSet(const PasswordRecord& record) {
  return record[kPasswordSetAt] != 0;
}

// Unscrambles while comparing: each stored byte XOR the one before it (the key for the first)
// gives a character. With key 0x10 and "AB" stored as 0x51, 0x13: 0x10^0x51 = 'A', 0x51^0x13 =
// 'B'. Mismatches are ORed into differences, so every character is examined whatever the first
// mismatch.
bool PasswordMatches(const PasswordRecord& record, std::string_view typed) {
  size_t length = record[kPasswordLengthAt];
  if (length > kPasswordMaxChars || typed.size() != length) return false;
  uint8_t p = record[kPasswordKeyAt];
  unsigned differences = 0;
  for (size_t i = 0; i < length; ++i) {
    differences |= static_cast<uint8_t>(p ^ record[i]) ^ static_cast<uint8_t>(typed[i]);
    p = record[i];
  }
  return differences == 0;
}

void StorePassword(PasswordRecord& record, std::string_view text, uint8_t key) {
  ClearScrambled(record);
  // Chains from the key, each stored byte being the previous stored byte XOR the character, the
  // reverse of PasswordMatches; characters past 30 are not stored and the length byte then says
  // 30.
  uint8_t s = key;
  for (size_t i = 0; i < text.size() && i < kPasswordMaxChars; ++i) {
    s ^= static_cast<uint8_t>(text[i]);
    record[i] = s;
  }
  record[kPasswordSetAt] = 1;
  record[kPasswordKeyAt] = key;
  record[kPasswordLengthAt] = static_cast<uint8_t>(std::min(text.size(), kPasswordMaxChars));
  record[kPasswordOptionAt] = 0;
}

void WipeSecret(std::string& text) {
  volatile char* p = text.data();
  for (size_t i = 0; i < text.size(); ++i) p[i] = 0;
  text.clear();
}

// Seeds from the clock's tick count, narrowed to the generator's seed type.
PasswordKeys::PasswordKeys()
    : generator_(static_cast<std::minstd_rand::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

uint8_t PasswordKeys::Draw() {
  // Keeps the low eight bits of each draw.
  return static_cast<uint8_t>(generator_() & 0xFF);
}

int CheckAccessPassword(SettingsFile& settings, Prompter& ui, PasswordDialog& dialog) {
  PasswordRecord record;
  if (!settings.ReadPasswordRecord(ui, record)) return 0;
  if (!PasswordIsSet(record)) return 1;
  int result = 0;
  // A cancel leaves result at 0 and skips any remaining attempt.
  for (int attempt = 0; attempt < 2; ++attempt) {
    TypedText typed(dialog.Ask(msg::kEnterPassword));
    if (typed.cancelled()) break;
    if (PasswordMatches(record, typed.text())) {
      result = 1;
      break;
    }
    ui.ShowError(msg::kWrongPassword);
  }
  // The record holds the scrambled characters together with their key, from which the text can be
  // recovered, so it is cleared on every path after the read.
  WipeRecord(record);
  return result;
}

bool SetAccessPassword(SettingsFile& settings, Prompter& ui, PasswordDialog& dialog,
                       const std::function<uint8_t()>& drawKey) {
  PasswordRecord record;
  if (!settings.ReadPasswordRecord(ui, record)) return false;
  bool changed = false;
  // An empty entry removes the password only when one is set; with none set it falls through to
  // the length check and shows the too-short message.
  TypedText typed(dialog.Ask(msg::kNewPassword));
  if (typed.cancelled()) {
    // nothing changes
  } else if (typed.text().empty() && PasswordIsSet(record)) {
    if (ui.AskYesNo(msg::kRemovePassword, kBoxQuestionNoDefault) == kAnswerYes) {
      // Clearing the set byte and the characters leaves the key, length and option bytes as they
      // were.
      record[kPasswordSetAt] = 0;
      ClearScrambled(record);
      changed = settings.WritePasswordRecord(ui, record);
    }
  } else if (typed.text().size() < kPasswordMinChars) {
    ui.ShowInfo(msg::kPasswordTooShort);
    settings.WritePasswordRecord(ui, record);
  } else if (typed.text().size() > kPasswordMaxChars) {
    ui.ShowError(msg::kWrongPassword);  // more than the entry field holds: never stored cut
  } else {
    TypedText confirmation(dialog.Ask(msg::kConfirmPassword));
    if (confirmation.cancelled() || confirmation.text() != typed.text()) {
      ui.ShowError(msg::kWrongPassword);
    } else {
      // The key is drawn only once both entries agree, so a failed confirmation draws none.
      StorePassword(record, typed.text(), drawKey());
      changed = settings.WritePasswordRecord(ui, record);
    }
  }
  WipeRecord(record);
  return changed;
}

void ChangeAccessPassword(SettingsFile& settings, Prompter& ui, PasswordDialog& dialog,
                          const std::function<uint8_t()>& drawKey) {
  // CheckAccessPassword also returns 1 when no password is set, so the user then goes straight to
  // choosing one.
  if (CheckAccessPassword(settings, ui, dialog) == 1)
    SetAccessPassword(settings, ui, dialog, drawKey);
}

}  // namespace zekodis
