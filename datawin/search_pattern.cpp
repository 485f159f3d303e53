/*
 * Turns a search text into one pair of accepted byte codes per character, using Windows-1252 case
 * and accent tables, and matches that pattern against text. The find options are read from and
 * written to flags of the settings file. The constructor does all the folding once, so MatchesAt
 * only compares bytes and checks accent ranges, and FindIn tries each offset from left to right.
 */
#include "datawin/search_pattern.h"

#include "shell/settings_file.h"

namespace zekodis {

SearchOptions ReadSearchOptions(const SettingsFile& settings) {
  return {settings.Flag(opt::kFindUp), settings.Flag(opt::kFindCaseSensitive),
          settings.Flag(opt::kFindIgnoreAccents)};
}

void StoreSearchOptions(SettingsFile& settings, SearchOptions options) {
  settings.SetFlag(opt::kFindUp, options.up);
  settings.SetFlag(opt::kFindCaseSensitive, options.caseSensitive);
  settings.SetFlag(opt::kFindIgnoreAccents, options.ignoreAccents);
}

namespace {

// Windows-1252 letters whose two forms are not 32 apart: š Š, œ Œ, ž Ž, ÿ Ÿ.
struct CasePair {
  uint8_t lower;
  uint8_t upper;
};
constexpr CasePair kOddCasePairs[] = {{154, 138}, {156, 140}, {158, 142}, {255, 159}};

// First code of each accented range and the plain vowel it belongs to.
struct AccentRange {
  uint8_t plain;
  uint8_t first;
};
constexpr AccentRange kAccentRanges[] = {
    {'A', 192}, {'E', 200}, {'I', 204}, {'O', 210}, {'U', 217},
    {'a', 224}, {'e', 232}, {'i', 236}, {'o', 242}, {'u', 249},
};
constexpr int kAccentRangeWidth = 3;  // grave, acute, circumflex

}  // namespace

uint8_t LowerCp1252(uint8_t c) {
  // ASCII capitals and codes 192..222 except 215 have lower forms 32 higher: 'A' 65 becomes 97.
  if ((c >= 'A' && c <= 'Z') || (c >= 192 && c <= 222 && c != 215)) return c + 32;
  for (CasePair p : kOddCasePairs) {
    if (c == p.upper) return p.lower;
  }
  return c;
}

uint8_t UpperCp1252(uint8_t c) {
  if ((c >= 'a' && c <= 'z') || (c >= 224 && c <= 254 && c != 247)) return c - 32;
  for (CasePair p : kOddCasePairs) {
    if (c == p.lower) return p.upper;
  }
  return c;
}

uint8_t PlainVowel(uint8_t c) {
  for (AccentRange r : kAccentRanges) {
    // Each range is three codes wide: 225 lies in 224..226, so it becomes 'a'.
    if (c >= r.first && c < r.first + kAccentRangeWidth) return r.plain;
  }
  return c;
}

uint8_t AccentRangeStart(uint8_t c) {
  for (AccentRange r : kAccentRanges) {
    if (c == r.plain) return r.first;
  }
  // 0 means no range, and MatchesAt checks for it before using the range.
  return 0;
}

SearchPattern::SearchPattern(std::string_view text, SearchOptions options) {
  // A rejected text leaves chars_ empty, which makes the pattern invalid.
  if (text.empty() || text.size() > kSearchTextMaxChars) return;
  chars_.reserve(text.size());
  for (char ch : text) {
    uint8_t c = static_cast<uint8_t>(ch);
    // Accents are removed before case folding, so the case forms and ranges of a typed accented
    // vowel come from its plain letter.
    if (options.ignoreAccents) c = PlainVowel(c);
    Alternatives a{};
    a.code[0] = options.caseSensitive ? c : LowerCp1252(c);
    a.code[1] = options.caseSensitive ? c : UpperCp1252(c);
    for (int k = 0; k < 2; ++k) {
      // 'e', not case-sensitive and with accents ignored, gives codes 'e' and 'E' with ranges 232
      // and 200, so it accepts e, E, 232-234 and 200-202.
      a.rangeStart[k] = options.ignoreAccents ? AccentRangeStart(a.code[k]) : 0;
    }
    chars_.push_back(a);
  }
}

bool SearchPattern::MatchesAt(std::string_view text, size_t offset) const {
  // Checking offset against the size first keeps the unsigned subtraction from wrapping.
  if (chars_.empty() || offset > text.size() || text.size() - offset < chars_.size()) return false;
  for (size_t i = 0; i < chars_.size(); ++i) {
    const Alternatives& a = chars_[i];
    uint8_t c = static_cast<uint8_t>(text[offset + i]);
    bool accepted = c == a.code[0] || c == a.code[1];
    for (int k = 0; k < 2 && !accepted; ++k) {
      accepted =
          a.rangeStart[k] != 0 && c >= a.rangeStart[k] && c < a.rangeStart[k] + kAccentRangeWidth;
    }
    if (!accepted) return false;
  }
  return true;
}

size_t SearchPattern::FindIn(std::string_view text) const {
  if (chars_.empty() || text.size() < chars_.size()) return std::string_view::npos;
  // Every offset is tried from left to right, so the first match wins.
  for (size_t offset = 0; offset + chars_.size() <= text.size(); ++offset) {
    if (MatchesAt(text, offset)) return offset;
  }
  return std::string_view::npos;
}

}  // namespace zekodis
