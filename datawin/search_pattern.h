#pragma once
// The options of the find dialog and the pattern a search text becomes. Shared by the data
// windows, the correspondence dialogs, the distribution window and the text editor.
//
// Every character of the text has two alternatives: itself twice when the search is
// case-sensitive, otherwise its lower-case and upper-case forms. With accents ignored, an
// accented vowel typed in the text is first taken as its plain letter, and an alternative that
// is a vowel also accepts the grave, acute and circumflex forms that follow it in Windows-1252
// (A 192-194, E 200-202, I 204-206, O 210-212, U 217-219, a 224-226, e 232-234, i 236-238,
// o 242-244, u 249-251).
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zekodis {

class SettingsFile;

inline constexpr size_t kSearchTextMaxChars = 30;

// Options byte 2717 of the settings file.
struct SearchOptions {
  bool up = false;             // "Arriba"; clear: "Abajo"
  bool caseSensitive = false;  // "Sensitivo"
  bool ignoreAccents = false;  // "Ignorar acentos"

  bool operator==(const SearchOptions&) const = default;
};

SearchOptions ReadSearchOptions(const SettingsFile& settings);
void StoreSearchOptions(SettingsFile& settings, SearchOptions options);

// Case forms in Windows-1252; characters without a case are returned unchanged.
uint8_t LowerCp1252(uint8_t c);
uint8_t UpperCp1252(uint8_t c);
// The plain vowel of a grave, acute or circumflex vowel; any other character unchanged.
uint8_t PlainVowel(uint8_t c);
// The first code of the accented range of a plain vowel, 0 for other characters.
uint8_t AccentRangeStart(uint8_t c);

class SearchPattern {
 public:
  SearchPattern() = default;
  SearchPattern(std::string_view text, SearchOptions options);

  // False for an empty text or one longer than 30 characters: such a pattern matches nothing.
  bool IsValid() const { return !chars_.empty(); }
  size_t length() const { return chars_.size(); }

  // Whether the pattern matches text at offset (false when it would run past the end).
  bool MatchesAt(std::string_view text, size_t offset) const;
  // The first offset at which it matches, or npos.
  size_t FindIn(std::string_view text) const;
  bool Contains(std::string_view text) const { return FindIn(text) != std::string_view::npos; }

 private:
  struct Alternatives {
    uint8_t code[2];
    uint8_t rangeStart[2];  // 0: no accented range
  };
  std::vector<Alternatives> chars_;
};

}  // namespace zekodis
