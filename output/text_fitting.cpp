/*
 * Finds how much text fits on a printed line by asking the TextMeasurer for prefix widths at break
 * points, falling back to cutting inside the first word. Element names and abbreviations are cut
 * to a field's length.
 */
#include "output/text_fitting.h"

#include <algorithm>

#include "database/records.h"

namespace zekodis {
namespace {

bool EndsLine(char c) {
  return c == '\r' || c == '\n';
}

bool IsBreak(char c) {
  return EndsLine(c) || c == ' ' || c == '\t';
}

// The end of the first word: the first break point after the first character.
size_t FirstWordEnd(std::string_view text) {
  // Starting at 1 keeps a break at the very start from ending the word; for empty text the min
  // gives 0.
  size_t i = 1;
  while (i < text.size() && !IsBreak(text[i])) ++i;
  return std::min(i, text.size());
}

std::string CutTo(std::string_view text, int n, int most) {
  return std::string(text.substr(0, static_cast<size_t>(std::clamp(n, 0, most))));
}

}  // namespace

bool IsLetterOrDigit(char c) {
  const auto u = static_cast<unsigned char>(c);
  if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return true;
  switch (u) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:  // Š Œ Ž š œ ž Ÿ
    case 0xAA:
    case 0xB5:
    case 0xBA:  // ª µ º
      return true;
    default:
      return u >= 0xC0 && u != 0xD7 && u != 0xF7;  // À..ÿ without × and ÷
  }
}

int FitText(std::string_view text, const TextMeasurer& measurer, FontChoice font, int width) {
  const auto fits = [&](size_t n) { return measurer.TextWidth(text.substr(0, n), font) <= width; };
  size_t best = 0;
  for (size_t i = 1; i <= text.size(); ++i) {
    const bool end = i == text.size();
    // Only ends before a break or at the text's end are tried, so a line is cut between words.
    if (!end && !IsBreak(text[i])) continue;
    if (fits(i)) best = i;
    // A CR or LF stops the scan, so no line runs past a line end.
    if (end || EndsLine(text[i])) break;
  }
  if (best > 0) return static_cast<int>(best);

  const size_t word = FirstWordEnd(text);
  // Counting down from the word's end makes the longest fitting prefix win; a zero-length prefix
  // is never tried.
  for (size_t i = word; i-- > 1;) {
    if (!IsLetterOrDigit(text[i - 1]) && fits(i)) return static_cast<int>(i);
  }
  for (size_t i = word; i-- > 1;) {
    if (fits(i)) return static_cast<int>(i);
  }
  return static_cast<int>(text.size());
}

std::string PrintElementName(const TimetableDocument& doc, int kind, int index, int n) {
  return CutTo(ConstRecordView(doc.RecordAt(kind, index)).Name(), n, static_cast<int>(kNameWidth));
}

std::string PrintElementAbbrev(const TimetableDocument& doc, int kind, int index, int n) {
  return CutTo(doc.ShortLabel(kind, index), n, 11);
}

}  // namespace zekodis
