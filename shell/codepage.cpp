/*
 * Converts between Windows-1252 bytes and UTF-8. Bytes 0x80..0x9F go through kHighBlock, and every
 * other byte maps to the code point of its own value. Decoding cannot fail. Encoding fails on
 * malformed UTF-8 or on a character that has no byte, and in that case Cp1252 returns the input
 * unchanged.
 */
#include "shell/codepage.h"

#include <cstdint>

namespace zekodis {
namespace {

// Code points of bytes 0x80..0x9F; 0 where Windows-1252 leaves the byte undefined.
constexpr char32_t kHighBlock[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes at most three bytes, which covers every code point below 0x10000.
void AppendUtf8(char32_t cp, std::string& out) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool EncodeByte(char32_t cp, std::string& out) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
    out.push_back(static_cast<char>(cp));
    return true;
  }
  // Linear search of the 32 entries; the index found gives the byte 0x80 + i.
  for (int i = 0; i < 32; ++i) {
    if (kHighBlock[i] != 0 && kHighBlock[i] == cp) {
      out.push_back(static_cast<char>(0x80 + i));
      return true;
    }
  }
  return false;
}

}  // namespace

std::string Cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size() + cp1252.size() / 8);
  for (char c : cp1252) {
    auto b = static_cast<unsigned char>(c);
    char32_t cp = b;
    // A byte whose table entry is 0 passes through as the code point of its own value, which
    // becomes two UTF-8 bytes.
    if (b >= 0x80 && b < 0xA0) cp = kHighBlock[b - 0x80] != 0 ? kHighBlock[b - 0x80] : b;
    AppendUtf8(cp, out);
  }
  return out;
}

std::optional<std::string> Utf8ToCp1252(std::string_view in) {
  std::string out;
  out.reserve(in.size());
  size_t i = 0;
  while (i < in.size()) {
    auto c = static_cast<unsigned char>(in[i]);
    char32_t cp;
    int extra;
    // The lead byte sets how many continuation bytes follow; a stray continuation byte, or a lead
    // of 0xF8 or above, is refused.
    if (c < 0x80) {
      cp = c, extra = 0;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F, extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F, extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07, extra = 3;
    } else {
      return std::nullopt;
    }
    // in.size() - i counts the lead byte too, so a remainder no larger than extra means the
    // sequence is cut short.
    if (in.size() - i <= static_cast<size_t>(extra)) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      auto cc = static_cast<unsigned char>(in[i + k]);
      if ((cc & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Any code point without a byte makes the whole conversion fail, rather than skipping that
    // character.
    if (!EncodeByte(cp, out)) return std::nullopt;
    i += extra + 1;
  }
  return out;
}

std::string Cp1252(std::string_view utf8) {
  auto converted = Utf8ToCp1252(utf8);
  return converted ? *converted : std::string(utf8);
}

}  // namespace zekodis
