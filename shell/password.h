#pragma once
// The access password. Its record (50 bytes at offset 2048 of the settings file) is shared with
// every program of the suite, so its format is fixed:
//    0..29  scrambled characters: s[0] = key ^ c[0], s[i] = s[i-1] ^ c[i]
//   30..39  not used
//       40  1 when a password is set, 0 when not
//       41  key byte, drawn anew each time a password is set
//       42  length, 5..30
//       43  option flag of the suite's password dialog (0 when this program sets a password)
//   44..49  not used
// Nothing of a password is kept in memory between uses, and a typed text is never shown, logged
// or kept: buffers that held one are wiped.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "shell/prompter.h"
#include "shell/settings_layout.h"

namespace zekodis {

class SettingsFile;

using PasswordRecord = std::array<uint8_t, kPasswordRecordSize>;

inline constexpr size_t kPasswordMaxChars = 30;
inline constexpr size_t kPasswordMinChars = 5;
inline constexpr size_t kPasswordEntryReadChars = 79;  // what the dialog reads from its field

inline constexpr size_t kPasswordSetAt = 40;
inline constexpr size_t kPasswordKeyAt = 41;
inline constexpr size_t kPasswordLengthAt = 42;
inline constexpr size_t kPasswordOptionAt = 43;

// The dialog ClaveAcceso; the caption is message 500 (enter), 501 (confirm) or 502 (new).
class PasswordDialog {
 public:
  virtual ~PasswordDialog() = default;
  // The typed text on "Aceptar", nullopt on "Cancelar".
  virtual std::optional<std::string> Ask(int captionId) = 0;
};

bool PasswordIsSet(const PasswordRecord& record);

// Whether typed is the stored password: same length, same characters, case included. A record
// whose length is beyond the 30 stored characters matches nothing.
bool PasswordMatches(const PasswordRecord& record, std::string_view typed);

// Stores text (5..30 characters) scrambled with key, the key, the length, "set" and option 0.
void StorePassword(PasswordRecord& record, std::string_view text, uint8_t key);

// Overwrites the characters of a text that held a password.
void WipeSecret(std::string& text);

// The key bytes of new passwords, from a random generator seeded from the clock when the keys
// are made. Whoever sets passwords keeps one for as long as it does.
class PasswordKeys {
 public:
  PasswordKeys();
  uint8_t Draw();

 private:
  std::minstd_rand generator_;
};

// 1 when the program may go on: no password set, or the right one typed within two attempts
// (each wrong one shows message 168). 0 after a read error, a cancel or two wrong attempts.
int CheckAccessPassword(SettingsFile& settings, Prompter& ui, PasswordDialog& dialog);

// Asks a new password: empty removes the current one (after message 5), 1 to 4 characters show
// message 114, otherwise it must be confirmed (message 168 when it is not); a password that is
// stored gets the key drawKey gives. Returns true when the record changed.
bool SetAccessPassword(SettingsFile& settings, Prompter& ui, PasswordDialog& dialog,
                       const std::function<uint8_t()>& drawKey);

// Command "Clave acceso...": the current password first, then a new one.
void ChangeAccessPassword(SettingsFile& settings, Prompter& ui, PasswordDialog& dialog,
                          const std::function<uint8_t()>& drawKey);

}  // namespace zekodis
