#pragma once
// Storing what the user did in a data window's field panel: the text of an edit box when it
// loses the focus, and the result of a button field's chooser. Every change is preceded by an
// undo snapshot ("Editar campo de datos", the element concerned) and marks the data modified;
// nothing is stored, and no snapshot taken, when the record would stay as it is.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zekodis {

class TimetableDocument;
class Prompter;
class UndoHistory;

// Where a field change happens: the document, the prompter for the warnings, the undo history,
// and the element under the window's cursor.
struct FieldEditContext {
  TimetableDocument& doc;
  Prompter& ui;
  UndoHistory& undo;
  int kind = 0;
  int record = -1;
  int firstEditablePosition = 0;
};

// The element under the cursor may be edited: a record exists and is shown at or after the
// kind's first editable position (teacher 1, "sin profesor", never is).
bool FieldEditable(const FieldEditContext& ctx);

// What committing an edit box did.
struct FieldCommit {
  bool refused = false;     // the element is not editable: message 260 was shown
  bool changed = false;     // some byte of the record changed
  bool nameFilled = false;  // the abbreviation also became the blank name
  std::string oldText;      // the field as stored before, full width (abbreviation, name, code)
};

// The bytes of a record an edit field stores into: abbreviation 0..4, name 5..39, code 40..55,
// format 148..155, weekly hours 218; width 0 for the button fields.
struct FieldByteRange {
  size_t offset = 0;
  size_t width = 0;
};
FieldByteRange FieldBytes(int fieldId);

// The keys the "Formato:" box refuses: after upper-casing, 32..47 and 58..64.
bool FormatKeyRefused(char c);
// The 16 digits a typed format stores: empty or only zeros reads as "1"; then right-padded with
// "0"; each character upper-cased, "0".."9" the digits 0..9, from "A" upwards its code - 55
// modulo 16, anything else 0; the first NUL ends the digits.
std::array<uint8_t, 16> FormatDigitsOfText(std::string_view typed);
// The weekly hours a typed text stores: its leading decimal digits, clamped to 0..252.
int WeeklyHoursOfText(std::string_view typed);
inline constexpr int kWeeklyHoursLimit = 252;

// Commits the text typed into the edit box of fieldId (abbreviation, name, code, format,
// weekly hours) to the element under the cursor. A teacher whose abbreviation changed is
// compared with the other teachers (WarnTeacherAbbreviationRepeats).
FieldCommit CommitFieldText(const FieldEditContext& ctx, int fieldId, std::string_view typed);

// Warns about other teachers with the abbreviation of record: message 4286 for one equal byte
// for byte, 4287 for one equal without regard to case, each followed by that teacher's
// position + 1, in display order; Cancel on a warning ends the check.
void WarnTeacherAbbreviationRepeats(const TimetableDocument& doc, Prompter& ui, int record);

// A chooser's result on one record, as the field stores it: level (bit 7 clear) or second level
// (bit 7 set; 255 clears it); type bits with flag 0x20000 removed, 0x10000 added, neither
// replacing; the teachers' level in the low 7 bits; post or second post as the level. True when
// the record changed. No snapshot, no modified mark.
bool StoreFieldChoice(TimetableDocument& doc, int kind, int record, int fieldId, int choice);
inline constexpr int kTypesAdd = 0x10000;
inline constexpr int kTypesRemove = 0x20000;
inline constexpr int kSecondValueBit = 0x80;
inline constexpr int kClearSecondValue = 255;

// The chooser's result stored in the element under the cursor (a negative choice, Cancel,
// changes nothing): snapshot first when it changes anything, then the data marked modified.
bool CommitFieldChoice(const FieldEditContext& ctx, int fieldId, int choice);

}  // namespace zekodis
