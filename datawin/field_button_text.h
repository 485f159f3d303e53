#pragma once
// What the owner-drawn buttons of a data window's field panel show for a record: the level
// (with its second level), the type letters, the teachers' level and the post (with its second
// post).
#include <string>

namespace zekodis {

class TimetableDocument;

// Field id 4 (level), 5 (type), 49 (teachers' level) or 120 (post) of record; empty for other
// fields or records.
std::string FieldButtonText(const TimetableDocument& doc, int kind, int record, int fieldId);

// The letters of the set type bits in bit order, at most 6, then "»" when more are set.
std::string TypeLettersText(const TimetableDocument& doc, int kind, unsigned types);

}  // namespace zekodis
