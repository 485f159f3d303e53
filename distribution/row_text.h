#pragma once
// Texts the distribution window and its popups show for departments and elements
// (Windows-1252).
#include <string>

namespace zekodis {

class TimetableDocument;

// The element's short text of 11 characters: abbreviation, a blank and the level field.
std::string ShortText(const TimetableDocument& doc, int kind, int record);
// Number d + 1 right-aligned in two characters, a blank, the five-character abbreviation and
// two blanks: ten characters.
std::string DepartmentNumberText(const TimetableDocument& doc, int d);
// The department heading: DepartmentNumberText and the name; for 63 message 4895.
std::string DepartmentHeadingText(const TimetableDocument& doc, int d);
// The department's label cut to six characters: the abbreviation and a colon.
std::string DepartmentShortLabel(const TimetableDocument& doc, int d);

// The entry of the background colour table that colours department d (0..63).
int DepartmentColourEntry(int d);

}  // namespace zekodis
