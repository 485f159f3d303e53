#pragma once
// Cutting texts to what one printed line or one printed field holds.
#include <string>
#include <string_view>

#include "database/timetable_document.h"
#include "output/measurer.h"

namespace zekodis {

// How many characters from the start of text go on one printed line of the given width. The line
// may end before a CR, LF, blank or tab (not one at the very start) or at the end of the text,
// and the scan stops at the first CR, LF or the end: the longest such prefix whose printed width
// is not greater than width. When not even the first word fits: the longest prefix of the word
// that ends just after a character that is not a letter or digit and fits, else the longest
// prefix that fits; when not one character fits, the whole length of the text.
int FitText(std::string_view text, const TextMeasurer& measurer, FontChoice font, int width);

// Letters and digits of Windows-1252, accented letters included.
bool IsLetterOrDigit(char c);

// The element's 35-character name cut to n characters (n taken as 0..35).
std::string PrintElementName(const TimetableDocument& doc, int kind, int index, int n);
// The element's abbreviation as the lists show it cut to n characters (n taken as 0..11).
std::string PrintElementAbbrev(const TimetableDocument& doc, int kind, int index, int n);

}  // namespace zekodis
