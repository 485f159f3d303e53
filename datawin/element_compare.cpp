/*
 * Compares elements of a kind for sorting. Text keys go through a collation built from
 * per-character primary and secondary weights, numeric keys are read from fixed record offsets,
 * and subject formats compare digit by digit. CompareElements walks the kind's sort keys in order
 * until one differs, reversing the sign for a descending key. Names are split into a given name
 * and surnames, skipping one-letter words and the particles loaded from the messages, so surname
 * keys compare parts of the name field. The weight tables are built once on first use and shared
 * by every comparison.
 */
#include "datawin/element_compare.h"

#include <algorithm>
#include <array>
#include <vector>

#include "shell/messages.h"

namespace zekodis {
namespace {

// Primary and secondary weights of every Windows-1252 character. Primary: blank, then the
// other symbols in code order, then digits, then letters; an accented letter has its base
// letter's primary weight ("ñ" is a letter of its own after "n") and differs only in the
// secondary weight. Case has no weight.
struct Weights {
  // Both arrays are indexed by byte value. Byte 0 gets primary 1 and blank gets 2, so they sort
  // below every symbol, digit and letter.
  std::array<uint8_t, 256> primary{};
  std::array<uint8_t, 256> secondary{};
};

// The base letter of an accented Windows-1252 letter (upper case), or 0 when not a letter.
char BaseLetter(uint8_t c) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
  // Lower-case letters from 0xE0 sit 32 above their capitals. 0xF7 is not a letter, and the
  // capital of 0xFF is 0x9F.
  if (c >= 0xE0 && c != 0xF7) c = static_cast<uint8_t>(c == 0xFF ? 0x9F : c - 32);
  switch (c) {
    // Both cases of these letters are listed, because their lower-case forms below 0xE0 are not
    // moved by the step above.
    case 0x8A:
      return 'S';  // Š
    case 0x9A:
      return 'S';
    case 0x8C:
      return 'O';  // Œ
    case 0x9C:
      return 'O';
    case 0x8E:
      return 'Z';  // Ž
    case 0x9E:
      return 'Z';
    case 0x9F:
      return 'Y';  // Ÿ
    case 0xDF:
      return 'S';  // ß
    default:
      break;
  }
  if (c >= 0xC0 && c <= 0xC6) return 'A';
  if (c == 0xC7) return 'C';
  if (c >= 0xC8 && c <= 0xCB) return 'E';
  if (c >= 0xCC && c <= 0xCF) return 'I';
  if (c == 0xD0) return 'D';
  if (c == 0xD1) return 'N';
  if ((c >= 0xD2 && c <= 0xD6) || c == 0xD8) return 'O';
  if (c >= 0xD9 && c <= 0xDC) return 'U';
  if (c == 0xDD) return 'Y';
  if (c == 0xDE) return 'T';
  // Every other code, 0xD7 among them, returns 0 and is weighed as a symbol.
  return 0;
}

uint8_t UpperCase(uint8_t c) {
  if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 32);
  if (c >= 0xE0 && c != 0xF7 && c != 0xFF) return static_cast<uint8_t>(c - 32);
  // These lower-case forms sit 16 above their capitals.
  if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<uint8_t>(c - 16);
  if (c == 0xFF) return 0x9F;
  return c;
}

Weights BuildWeights() {
  Weights w;
  constexpr uint8_t kDigitBase = 140;
  constexpr uint8_t kLetterBase = 160;  // A = 160 ... N = 173, Ñ = 174, O = 175 ... Z = 186
  uint8_t symbol = 3;
  // Symbols take increasing primaries in code order, so each symbol weighs on its own.
  for (int i = 0; i < 256; ++i) {
    auto c = static_cast<uint8_t>(i);
    char base = BaseLetter(c);
    uint8_t upper = UpperCase(c);
    if (c == ' ') {
      w.primary[i] = 2;
    } else if (c == 0) {
      w.primary[i] = 1;
    } else if (c >= '0' && c <= '9') {
      w.primary[i] = static_cast<uint8_t>(kDigitBase + (c - '0'));
    } else if (base != 0) {
      int letter = base - 'A';
      // Letters after N shift up by one to leave room for Ñ, which gets N + 1. The resulting
      // weights are N = 173, Ñ = 174 and O = 175.
      if (base > 'N' || upper == 0xD1) ++letter;
      w.primary[i] = static_cast<uint8_t>(kLetterBase + letter);
    } else {
      w.primary[i] = symbol++;
    }
    // Plain letters and everything else weigh 1; an accented letter weighs by its upper-case
    // code, so that both cases of it agree.
    w.secondary[i] =
        (base != 0 && upper >= 0x80 && upper != 0xD1) ? static_cast<uint8_t>(upper - 0x60) : 1;
  }
  return w;
}

const Weights& TextWeights() {
  // The table is built on the first call; C++ guarantees a local static is initialised once, even
  // under concurrent calls.
  static const Weights weights = BuildWeights();
  return weights;
}

int Sign(long long v) {
  // Taking the sign of the 64-bit difference keeps large key differences from being cut down when
  // returned as int.
  return (v > 0) - (v < 0);
}

std::string_view Trim(std::string_view s) {
  size_t b = s.find_first_not_of(' ');
  // An empty or all-blank input gives an empty view.
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

bool IsParticle(std::string_view word) {
  // The particles are loaded once from the consecutive particle messages.
  static const std::vector<std::string_view> particles = [] {
    std::vector<std::string_view> all;
    for (int id = msg::kNameParticle1; id <= msg::kNameParticle10; ++id) {
      all.push_back(LoadMessage(id));
    }
    return all;
  }();
  for (std::string_view particle : particles) {
    // A word matches a particle only when it has the same length and compares equal under the
    // collation, where case carries no weight.
    if (word.size() == particle.size() && CompareTextNoCase(word, particle) == 0) return true;
  }
  return false;
}

struct Span {
  size_t begin = 0;
  size_t end = 0;
};

// The next word to the left of end in name that counts for a name part; false when none.
bool PreviousWord(std::string_view name, size_t& end, Span& word) {
  // Each pass skips blanks, takes the word ending at end and moves end to that word's start.
  // One-letter words and particles are passed over: in "Luis J Ruiz", the first call finds "Ruiz"
  // and the next skips "J" and finds "Luis".
  while (end > 0) {
    while (end > 0 && name[end - 1] == ' ') --end;
    if (end == 0) return false;
    size_t begin = end;
    while (begin > 0 && name[begin - 1] != ' ') --begin;
    Span found{begin, end};
    end = begin;
    std::string_view text = name.substr(found.begin, found.end - found.begin);
    if (text.size() > 1 && !IsParticle(text)) {
      word = found;
      return true;
    }
  }
  return false;
}

const uint8_t* Record(const TimetableDocument& doc, int kind, int record) {
  return doc.RecordAt(kind, record);
}

std::string_view Field(const uint8_t* r, size_t offset, size_t width) {
  return {reinterpret_cast<const char*>(r + offset), width};
}

int FormatDigit(const uint8_t* r, int i) {
  // Format digits are packed two per byte from byte 148, low nibble first. Digit 3, for example,
  // is the high nibble of byte 149.
  return (r[148 + i / 2] >> (4 * (i % 2))) & 0x0F;
}

// The first day whose hours differ decides.
int CompareFormats(const uint8_t* a, const uint8_t* b) {
  for (int i = 0; i < SubjectRecord::kFormatDigits; ++i) {
    int d = FormatDigit(a, i) - FormatDigit(b, i);
    if (d != 0) return d;
  }
  return 0;
}

}  // namespace

int CompareTextNoCase(std::string_view a, std::string_view b) {
  const Weights& w = TextWeights();
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Primary weights over the common length decide first.
    int d = w.primary[static_cast<uint8_t>(a[i])] - w.primary[static_cast<uint8_t>(b[i])];
    if (d != 0) return d;
  }
  // Next the shorter string sorts first, before accents are looked at, so "é" sorts before "ea".
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  // Only strings equal in primaries and length reach the secondary pass. An accented letter weighs
  // its upper-case code minus 0x60, so é and É (upper 0xC9) both weigh 0x69 and sort after e,
  // which weighs 1.
  for (size_t i = 0; i < n; ++i) {
    int d = w.secondary[static_cast<uint8_t>(a[i])] - w.secondary[static_cast<uint8_t>(b[i])];
    if (d != 0) return d;
  }
  return 0;
}

std::string CollationKey(std::string_view text) {
  const Weights& w = TextWeights();
  // The key holds the primaries, a zero byte, then the secondaries. For "ab" that is five bytes,
  // and for strings of equal length a bytewise key order matches CompareTextNoCase.
  std::string key(2 * text.size() + 1, '\0');
  for (size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<uint8_t>(text[i]);
    key[i] = static_cast<char>(w.primary[c]);
    key[text.size() + 1 + i] = static_cast<char>(w.secondary[c]);
  }
  return key;
}

NameParts SplitName(int kind, std::string_view name) {
  NameParts parts;
  size_t regionEnd = name.size();
  bool comma = false;
  if (kind == kTeachers) {
    // A teacher name may take the form "surnames, given name": the text after the last comma is
    // the given name, and surnames are searched only before that comma.
    size_t c = name.rfind(',');
    if (c != std::string_view::npos) {
      comma = true;
      parts.given = Trim(name.substr(c + 1));
      regionEnd = c;
    }
  }
  size_t end = regionEnd;
  Span last;
  // When no word counts, the whole region becomes the first surname.
  if (!PreviousWord(name, end, last)) {
    parts.first = Trim(name.substr(0, regionEnd));
  } else if (comma) {
    parts.second = name.substr(last.begin, last.end - last.begin);
    parts.first = Trim(name.substr(0, last.begin));
  } else {
    parts.second = name.substr(last.begin, last.end - last.begin);
    Span before;
    // Without a comma, the two last counted words are the surnames and the text before them is the
    // given name. "Ana Gil Ruiz" gives given "Ana", first "Gil" and second "Ruiz".
    if (PreviousWord(name, end, before)) {
      parts.first = name.substr(before.begin, before.end - before.begin);
      parts.given = Trim(name.substr(0, before.begin));
    }
    // When no given name is left, the parts shift down one place: "Ana Ruiz" gives given "Ana",
    // first "Ruiz" and no second.
    if (parts.given.empty()) {
      parts.given = parts.first;
      parts.first = parts.second;
      parts.second = {};
    }
  }
  // A lone surname moves to first: "Ruiz, Ana" gives first "Ruiz" and given "Ana".
  if (parts.first.empty()) {
    parts.first = parts.second;
    parts.second = {};
  }
  return parts;
}

KeyClass ClassOfKey(int kind, int keyId) {
  switch (keyId) {
    case kKeyAbbreviation:
    case kKeyName:
    case kKeyCode:
    case kKeyLevelAlphabetical:
    case kKeyGivenName:
    case kKeyFirstSurname:
    case kKeySecondSurname:
      return KeyClass::kText;
    case kKeyLevel:
    case kKeyType:
      return KeyClass::kNumber;
    case kKeyFormat:
      // A key with no meaning for the kind falls back to record order.
      return kind == kSubjects ? KeyClass::kDigits : KeyClass::kRecordOrder;
    case kKeyDays:
    case kKeyHours:
    case kKeyLongestDay:
    case kKeyTeachersLevel:
      return kind == kSubjects ? KeyClass::kNumber : KeyClass::kRecordOrder;
    case kKeyPost:
    case kKeyWeeklyHours:
      return kind == kTeachers ? KeyClass::kNumber : KeyClass::kRecordOrder;
    default:
      // Every key in the foreign-number range compares as a number, whatever the kind.
      if (keyId >= kFirstForeignNumberKey && keyId <= kLastForeignNumberKey) {
        return KeyClass::kNumber;
      }
      return KeyClass::kRecordOrder;
  }
}

long long KeyNumber(const TimetableDocument& doc, int kind, int record, int keyId) {
  const uint8_t* r = Record(doc, kind, record);
  switch (keyId) {
    case kKeyLevel:
      // The second level byte holds level + 1 (0 = none): its order is the order of
      // "second level, -1 when none".
      return (r[144] & 0x3F) * 256LL + SecondLevelOf(kind, r);
    case kKeyType:
      return GetWord(r + 142);
    case kKeyTeachersLevel:
      return r[162] & 0x7F;
    case kKeyPost:
      // Post orders by the low six bits of byte 216, then by byte 217.
      return (r[216] & 0x3F) * 256LL + r[217];
    case kKeyWeeklyHours:
      return r[218];
    case kKeyDays:
    case kKeyHours:
    case kKeyLongestDay: {
      // Days counts the non-zero digits, hours sums them and longest is the largest. Digits 2,0,3
      // give 2 days, 5 hours and a longest day of 3.
      int days = 0, hours = 0, longest = 0;
      for (int i = 0; i < SubjectRecord::kFormatDigits; ++i) {
        int d = FormatDigit(r, i);
        days += d != 0;
        hours += d;
        longest = std::max(longest, d);
      }
      return keyId == kKeyDays ? days : keyId == kKeyHours ? hours : longest;
    }
    default:
      return 0;
  }
}

std::string_view KeyText(const TimetableDocument& doc, int kind, int record, int keyId) {
  const uint8_t* r = Record(doc, kind, record);
  switch (keyId) {
    case kKeyAbbreviation:
      return Field(r, 0, kAbbreviationWidth);
    case kKeyName:
      return Field(r, 5, kNameWidth);
    case kKeyCode:
      return Field(r, 40, kCodeWidth);
    case kKeyLevelAlphabetical:
      return doc.labels.Text(LevelLabelIndex(kind % kElementKinds, r[144] & 0x3F));
    case kKeyGivenName:
      // Each surname key splits the name anew, and the views returned point into the record's
      // bytes.
      return SplitName(kind, Field(r, 5, kNameWidth)).given;
    case kKeyFirstSurname:
      return SplitName(kind, Field(r, 5, kNameWidth)).first;
    case kKeySecondSurname:
      return SplitName(kind, Field(r, 5, kNameWidth)).second;
    default:
      return {};
  }
}

std::string FormatDigits(const TimetableDocument& doc, int kind, int record) {
  const uint8_t* r = Record(doc, kind, record);
  // Each char holds a digit's raw value (0-15), not its ASCII character.
  std::string digits(SubjectRecord::kFormatDigits, '\0');
  for (int i = 0; i < SubjectRecord::kFormatDigits; ++i) {
    digits[i] = static_cast<char>(FormatDigit(r, i));
  }
  return digits;
}

int CompareElements(const TimetableDocument& doc, int kind, int a, int b, const SortKeys& keys,
                    int n) {
  // Record 0 of rooms and teachers sorts first whatever the keys.
  if (kind == kRooms || kind == kTeachers) {
    if (a == 0 && b != 0) return -1;
    if (b == 0 && a != 0) return 1;
  }
  int count = std::min(n, keys.Count());
  for (int i = 0; i < count; ++i) {
    int id = keys.ids[i];
    // A record-order key ends the comparison at once with -1, or 1 when that key is descending.
    int result = -1;
    switch (ClassOfKey(kind, id)) {
      case KeyClass::kRecordOrder:
        result = -1;
        break;
      case KeyClass::kNumber:
        result = Sign(KeyNumber(doc, kind, a, id) - KeyNumber(doc, kind, b, id));
        break;
      case KeyClass::kText:
        result = CompareTextNoCase(KeyText(doc, kind, a, id), KeyText(doc, kind, b, id));
        break;
      case KeyClass::kDigits:
        result = CompareFormats(Record(doc, kind, a), Record(doc, kind, b));
        break;
    }
    // The first key that differs decides, negated for a descending key. When every key is equal
    // the result is 0.
    if (result != 0) return keys.Descending(i) ? -result : result;
  }
  return 0;
}

int CompareElements(const TimetableDocument& doc, int kind, int a, int b, int n) {
  return CompareElements(doc, kind, a, b, ReadSortKeys(doc, kind), n);
}

bool EqualInOrder(const TimetableDocument& doc, int kind, int a, int b) {
  // Passing all key slots means Count() alone limits the comparison to the keys defined.
  return CompareElements(doc, kind, a, b, kSortKeySlots) == 0;
}

}  // namespace zekodis
