/*
 * Stores edit-box texts and chooser results into a record of the document. CommitFieldText checks
 * that the element is editable, then dispatches by field id to CommitText, CommitFormat or
 * CommitWeeklyHours. CommitFieldChoice tries the choice on a copy through StoreChoiceInto and
 * writes it with StoreFieldChoice only when the copy differs. Every commit compares before
 * writing, takes the undo snapshot before the first byte changes and marks the data modified
 * afterwards.
 */
#include "datawin/field_commit.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "database/records.h"
#include "database/timetable_document.h"
#include "database/undo.h"
#include "datawin/data_layout.h"
#include "datawin/list_navigation.h"
#include "shell/messages.h"
#include "shell/prompter.h"

namespace zekodis {
namespace {

// Typed text beyond this length is dropped before dispatch.
constexpr size_t kTypedLimit = 255;  // characters of a box's text that are read

// The bytes a fixed-width text field holds after storing text.
std::string Stored(std::string_view text, size_t width) {
  // The field starts as width blanks and StoreText writes the text into it; the result is compared
  // byte for byte with what is stored.
  std::string field(width, ' ');
  StoreText(reinterpret_cast<uint8_t*>(field.data()), width, text);
  return field;
}

bool AllBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

void Snapshot(const FieldEditContext& ctx) {
  ctx.undo.TakeSnapshot(ctx.doc, ctx.ui, kUndoActionEditNumberField, ctx.record);
}

// The abbreviation, the name or the code: stored blank-padded when it differs; the
// abbreviation also becomes a blank name.
FieldCommit CommitText(const FieldEditContext& ctx, int fieldId, std::string_view typed) {
  FieldCommit result;
  uint8_t* record = ctx.doc.RecordAt(ctx.kind, ctx.record);
  RecordView view(record);
  const FieldByteRange field = FieldBytes(fieldId);
  const std::string now = Stored(typed, field.width);
  // oldText is taken before any write, so the caller gets the previous field even after a change.
  result.oldText.assign(reinterpret_cast<const char*>(record + field.offset), field.width);
  // The name is filled only from the abbreviation field, only while the name is all blanks, and
  // only when the typed text stored at name width would differ from it.
  const bool fillName = fieldId == kFieldAbbreviation && AllBlank(view.Name()) &&
                        Stored(typed, kNameWidth) != view.Name();
  const bool change = now != result.oldText;
  // Nothing differs, so no snapshot is taken.
  if (!change && !fillName) return result;
  // One snapshot precedes both writes, so an undo restores the name and the field together.
  Snapshot(ctx);
  if (fillName) view.SetName(typed);
  if (change) std::memcpy(record + field.offset, now.data(), field.width);
  result.changed = true;
  result.nameFilled = fillName;
  ctx.doc.modified.MarkData();
  // Only a changed teacher abbreviation is checked for repeats, after it has been stored.
  if (change && fieldId == kFieldAbbreviation && ctx.kind == kTeachers) {
    WarnTeacherAbbreviationRepeats(ctx.doc, ctx.ui, ctx.record);
  }
  return result;
}

FieldCommit CommitFormat(const FieldEditContext& ctx, std::string_view typed) {
  FieldCommit result;
  SubjectRecord subject = ctx.doc.SubjectAt(ctx.record);
  const std::array<uint8_t, 16> digits = FormatDigitsOfText(typed);
  bool differs = false;
  for (int i = 0; i < SubjectRecord::kFormatDigits; ++i) {
    // Only the first kFormatDigits nibbles are compared and written; the rest of the 16 digits are
    // ignored.
    differs = differs || subject.FormatNibble(i) != digits[i];
  }
  if (!differs) return result;
  Snapshot(ctx);
  for (int i = 0; i < SubjectRecord::kFormatDigits; ++i) subject.SetFormatNibble(i, digits[i]);
  result.changed = true;
  ctx.doc.modified.MarkData();
  return result;
}

FieldCommit CommitWeeklyHours(const FieldEditContext& ctx, std::string_view typed) {
  FieldCommit result;
  TeacherRecord teacher = ctx.doc.TeacherAt(ctx.record);
  const int hours = WeeklyHoursOfText(typed);
  if (hours == teacher.WeeklyHours()) return result;
  Snapshot(ctx);
  teacher.SetWeeklyHours(hours);
  result.changed = true;
  ctx.doc.modified.MarkData();
  return result;
}

// The second level or post byte as a chooser's result with bit 7 sets it.
uint8_t SecondValue(int choice) {
  // Example: choice 0x85 gives 0x05 + 1 = 6. Choice 255 gives 0, which clears the value, instead
  // of the 64 the mask would give.
  return choice == kClearSecondValue ? 0 : static_cast<uint8_t>((choice & 0x3F) + 1);
}

// StoreFieldChoice on the bytes of a record of kind.
void StoreChoiceInto(int kind, uint8_t* record, int fieldId, int choice) {
  RecordView view(record);
  // Bit 7 selects the second value only for choices up to 0xFF; type choices carry their add and
  // remove flags above that.
  const bool second = (choice & kSecondValueBit) != 0 && choice <= 0xFF;
  switch (fieldId) {
    case kFieldLevel:
      if (!second) {
        view.SetLevel(choice);
      } else if (kind == kSubjects) {
        SubjectRecord(record).SetSecondLevel(SecondValue(choice));
      } else if (kind == kTeachers) {
        TeacherRecord(record).SetSecondLevel(SecondValue(choice));
      }
      break;
    case kFieldType: {
      // The low 16 bits are the type bits. Remove is tested before add, so a choice with both
      // flags removes. Example: types 0x0005 and choice 0x20001 give 0x0004.
      const auto bits = static_cast<uint16_t>(choice & 0xFFFF);
      uint16_t types = bits;
      if (choice & kTypesRemove) {
        types = static_cast<uint16_t>(view.Types() & ~bits);
      } else if (choice & kTypesAdd) {
        types = static_cast<uint16_t>(view.Types() | bits);
      }
      view.SetTypes(types);
      break;
    }
    case kFieldTeachersLevel:
      if (kind == kSubjects) SubjectRecord(record).SetDepartment(choice);
      break;
    case kFieldPost:
      if (kind != kTeachers) break;
      if (!second) {
        TeacherRecord(record).SetPost(choice);
      } else {
        TeacherRecord(record).SetSecondPost(SecondValue(choice));
      }
      break;
  }
}

}  // namespace

FieldByteRange FieldBytes(int fieldId) {
  switch (fieldId) {
    case kFieldAbbreviation:
      return {0, kAbbreviationWidth};
    case kFieldName:
      return {5, kNameWidth};
    case kFieldCode:
      return {40, kCodeWidth};
    case kFieldFormat:
      return {148, 8};
    case kFieldWeeklyHours:
      return {218, 1};
  }
  return {};
}

bool FieldEditable(const FieldEditContext& ctx) {
  // Editable when the record exists and its display position is at or after the first editable
  // position.
  return ctx.record >= 0 && ctx.record < ctx.doc.Count(ctx.kind) &&
         ctx.doc.PositionOf(ctx.kind, ctx.record) >= ctx.firstEditablePosition;
}

bool FormatKeyRefused(char c) {
  const auto u = static_cast<unsigned char>(UpperCp1252(c));
  // Refuses the space and the punctuation before "0", and the characters ":" to "@" between "9"
  // and "A".
  return (u >= 32 && u <= 47) || (u >= 58 && u <= 64);
}

std::array<uint8_t, 16> FormatDigitsOfText(std::string_view typed) {
  std::string text(typed.substr(0, std::min<size_t>(typed.size(), 16)));
  // Only the characters up to "0" count as zero here, so a text of spaces or zeros reads as "1".
  const bool aboveZero = std::any_of(text.begin(), text.end(), [](char c) {
    return static_cast<unsigned char>(c) > static_cast<unsigned char>('0');
  });
  if (!aboveZero) text = "1";
  text.resize(16, '0');
  std::array<uint8_t, 16> digits{};
  for (size_t i = 0; i < digits.size(); ++i) {
    const auto c = static_cast<unsigned char>(UpperCp1252(text[i]));
    // A NUL leaves it and every later digit 0.
    if (c == 0) break;
    if (c >= '0' && c <= '9') {
      digits[i] = static_cast<uint8_t>(c - '0');
    } else if (c >= 'A') {
      // Example: "A" (65) gives 10, "F" gives 15, and "G" (71) gives 16 % 16 = 0; characters
      // between "9" and "A" stay 0.
      digits[i] = static_cast<uint8_t>((c - 55) % 16);
    }
  }
  return digits;
}

int WeeklyHoursOfText(std::string_view typed) {
  return ClampNumberEntry(typed, 0, kWeeklyHoursLimit, false);
}

FieldCommit CommitFieldText(const FieldEditContext& ctx, int fieldId, std::string_view typed) {
  if (!FieldEditable(ctx)) {
    FieldCommit refused;
    // The message is shown only for an existing record; a record out of range returns an empty
    // result silently.
    if (ctx.record >= 0 && ctx.record < ctx.doc.Count(ctx.kind)) {
      refused.refused = true;
      ctx.ui.ShowError(msg::kFixedRecordsNotEditable);
    }
    return refused;
  }
  typed = typed.substr(0, std::min(typed.size(), kTypedLimit));
  // A field the kind does not have returns an unchanged result.
  if (FieldIndexOf(ctx.kind, fieldId) < 0) return {};
  switch (fieldId) {
    case kFieldAbbreviation:
    case kFieldName:
    case kFieldCode:
      return CommitText(ctx, fieldId, typed);
    case kFieldFormat:
      return CommitFormat(ctx, typed);
    case kFieldWeeklyHours:
      return CommitWeeklyHours(ctx, typed);
  }
  return {};
}

void WarnTeacherAbbreviationRepeats(const TimetableDocument& doc, Prompter& ui, int record) {
  const std::string_view mine = ConstRecordView(doc.RecordAt(kTeachers, record)).Abbreviation();
  const int count = doc.Count(kTeachers);
  // Walks display order so that the number in each warning is the other teacher's position + 1.
  for (int p = 0; p < count; ++p) {
    const int other = doc.RecordAtPosition(kTeachers, p);
    if (other == record) continue;
    const std::string_view theirs = ConstRecordView(doc.RecordAt(kTeachers, other)).Abbreviation();
    int warning = 0;
    // Byte equality is tested first and the case-insensitive compare only otherwise, so each other
    // teacher gets at most one warning.
    if (theirs == mine) {
      warning = msg::kAbbreviationRepeatExact;
    } else if (std::equal(mine.begin(), mine.end(), theirs.begin(), theirs.end(),
                          [](char a, char b) { return UpperCp1252(a) == UpperCp1252(b); })) {
      warning = msg::kAbbreviationRepeatAlphabetic;
    }
    // Cancel ends the whole check; any other answer goes on to the next teacher.
    if (warning != 0 && ui.WarnOkCancelAppend(warning, std::to_string(p + 1)) == kAnswerCancel) {
      return;
    }
  }
}

bool StoreFieldChoice(TimetableDocument& doc, int kind, int record, int fieldId, int choice) {
  if (choice < 0) return false;
  uint8_t* bytes = doc.RecordAt(kind, record);
  const size_t size = kRecordSize[kind & 3];
  // The copy lets the result tell whether any byte changed; the snapshot and the modified mark are
  // left to the caller.
  std::vector<uint8_t> before(bytes, bytes + size);
  StoreChoiceInto(kind, bytes, fieldId, choice);
  return !std::equal(before.begin(), before.end(), bytes);
}

bool CommitFieldChoice(const FieldEditContext& ctx, int fieldId, int choice) {
  if (choice < 0 || !FieldEditable(ctx)) return false;
  const uint8_t* bytes = ctx.doc.RecordAt(ctx.kind, ctx.record);
  // Trying the choice on a copy means an unchanged record takes no snapshot.
  std::vector<uint8_t> trial(bytes, bytes + kRecordSize[ctx.kind & 3]);
  StoreChoiceInto(ctx.kind, trial.data(), fieldId, choice);
  if (std::equal(trial.begin(), trial.end(), bytes)) return false;
  Snapshot(ctx);
  // The same choice is applied again, now to the real record, after the snapshot.
  StoreFieldChoice(ctx.doc, ctx.kind, ctx.record, fieldId, choice);
  ctx.doc.modified.MarkData();
  return true;
}

}  // namespace zekodis
