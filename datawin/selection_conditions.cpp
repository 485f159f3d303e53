/*
 * Builds the per-record condition marks that ApplyCondition later merges into the shown selection.
 * Every Mark function goes through MarkWhere, which resizes the marks to the kind's record count,
 * zeroes them and sets kConditionMark where a predicate passes, so each call replaces the earlier
 * marks instead of adding to them. Values chosen in a dialog are first put into a ChosenValues
 * table. FieldValuesEqual decides whether one field is equal between two records, and it answers
 * only for fields the kind offers as sort keys.
 */
#include "datawin/selection_conditions.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "datawin/element_compare.h"
#include "datawin/element_sort.h"
#include "datawin/sort_keys.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

constexpr std::string_view kEqualValueFieldTitle = "Elija campo para selecci\xF3n de ";
constexpr size_t kChooseLeadChars = 6;  // "Elija " of message 961

bool Offers(int kind, int fieldId) {
  auto fields = OfferedSortKeys(kind);
  return std::find(fields.begin(), fields.end(), fieldId) != fields.end();
}

// The values chosen in a dialog, looked up in constant time so that every condition stays one
// pass over the records however many values were chosen.
class ChosenValues {
 public:
  // Values outside 0..limit-1 are dropped, a negative limit gives an empty table, and a duplicate
  // only sets the same entry again.
  ChosenValues(std::span<const int> values, int limit) : chosen_(std::max(limit, 0), false) {
    for (int v : values) {
      if (v >= 0 && v < limit) chosen_[v] = true;
    }
  }
  bool Has(int value) const {
    // A look-up outside the table reads as not chosen.
    return value >= 0 && value < static_cast<int>(chosen_.size()) && chosen_[value];
  }

 private:
  std::vector<bool> chosen_;
};

constexpr int kDepartmentValues = 128;  // the teachers' level's seven bits
constexpr int kPostValues = 256;        // a byte

// Clears the marks, one per record of kind, and marks the records that pass.
int MarkWhere(const TimetableDocument& doc, int kind, ChooserMarks& marks,
              const std::function<bool(int)>& passes) {
  // A kind that is not an element kind gets an empty marks vector and a result of 0.
  const int count = IsElementKind(kind) ? doc.Count(kind) : 0;
  marks.assign(count, 0);
  int marked = 0;
  for (int r = 0; r < count; ++r) {
    if (!passes(r)) continue;
    marks[r] = kConditionMark;
    ++marked;
  }
  return marked;
}

}  // namespace

bool FieldValuesEqual(const TimetableDocument& doc, int kind, int fieldId, int current, int other,
                      TypeEquality typeEquality) {
  // The offered check keeps the switch from reading a field the kind lacks; for example kKeyFormat
  // is offered only for subjects, so SubjectAt is reached only for subjects.
  if (!Offers(kind, fieldId)) return false;
  switch (fieldId) {
    case kKeyAbbreviation:
    case kKeyName:
    case kKeyCode:
    case kKeyGivenName:
    case kKeyFirstSurname:
    case kKeySecondSurname:
      return CompareTextNoCase(KeyText(doc, kind, current, fieldId),
                               KeyText(doc, kind, other, fieldId)) == 0;
    case kKeyLevel:
    case kKeyPost:
    case kKeyTeachersLevel:
    case kKeyWeeklyHours:
    case kKeyDays:
    case kKeyHours:
    case kKeyLongestDay:
      return KeyNumber(doc, kind, current, fieldId) == KeyNumber(doc, kind, other, fieldId);
    case kKeyFormat: {
      const ConstSubjectRecord mine = doc.SubjectAt(current);
      const ConstSubjectRecord theirs = doc.SubjectAt(other);
      // Every nibble is compared, and the first difference fails the match.
      for (int i = 0; i < SubjectRecord::kFormatDigits; ++i) {
        if (mine.FormatNibble(i) != theirs.FormatNibble(i)) return false;
      }
      return true;
    }
    case kKeyType: {
      const uint16_t mine = ConstRecordView(doc.RecordAt(kind, current)).Types();
      const uint16_t theirs = ConstRecordView(doc.RecordAt(kind, other)).Types();
      // Example: current types 0b0011 and other 0b0111 match when including, since every current
      // bit is in the other, but not when exclusive.
      return typeEquality == TypeEquality::kExclusive ? mine == theirs : (theirs & mine) == mine;
    }
    default:
      return false;
  }
}

std::optional<TypeEquality> AskTypeEquality(Prompter& ui) {
  // Any answer other than Yes or No, Cancel included, gives nullopt so that the caller can give
  // up.
  switch (ui.AskYesNoCancel(msg::kExclusiveEqualityQuestion, kBoxIconQuestion)) {
    case kAnswerYes:
      return TypeEquality::kExclusive;
    case kAnswerNo:
      return TypeEquality::kIncluding;
    default:
      return std::nullopt;
  }
}

std::string EqualValueFieldDialogTitle(int kind) {
  return std::string(kEqualValueFieldTitle) +
         std::string(LoadMessage(msg::kKindNameSubject + kind));
}

int EqualValueFieldLine(int kind, int currentFieldId) {
  auto fields = OfferedSortKeys(kind);
  auto it = std::find(fields.begin(), fields.end(), currentFieldId);
  // A field that is not offered falls back to the first line.
  return it == fields.end() ? 0 : static_cast<int>(it - fields.begin());
}

int MarkEqualValue(const TimetableDocument& doc, int kind, int current, int fieldId,
                   TypeEquality typeEquality, ChooserMarks& marks) {
  // Without a valid current record nothing is marked, but the marks are still reset to the kind's
  // count.
  const bool hasCurrent = IsElementKind(kind) && current >= 0 && current < doc.Count(kind);
  return MarkWhere(doc, kind, marks, [&](int r) {
    if (!hasCurrent) return false;
    // The current record always matches itself, even for a field that FieldValuesEqual rejects.
    return r == current || FieldValuesEqual(doc, kind, fieldId, current, r, typeEquality);
  });
}

std::string LevelsOrTypesDialogTitle(int kind) {
  return std::string(LoadMessage(msg::kChooseCells).substr(0, kChooseLeadChars)) +
         std::string(LoadMessage(msg::kKindPluralSubjects + kind));
}

int MarkRecords(const TimetableDocument& doc, int kind, std::span<const int> records,
                ChooserMarks& marks) {
  // The limit is the record count, so reported indices past the end are ignored.
  const ChosenValues chosen(records, IsElementKind(kind) ? doc.Count(kind) : 0);
  return MarkWhere(doc, kind, marks, [&](int r) { return chosen.Has(r); });
}

int MarkByTeachersLevel(const TimetableDocument& doc, std::span<const int> departments,
                        ChooserMarks& marks) {
  const ChosenValues chosen(departments, kDepartmentValues);
  // A department of 128 or more never matches, since the table ends at 127.
  return MarkWhere(doc, kSubjects, marks,
                   [&](int r) { return chosen.Has(doc.SubjectAt(r).Department()); });
}

int MarkByPosts(const TimetableDocument& doc, std::span<const int> posts, ChooserMarks& marks) {
  const ChosenValues chosen(posts, kPostValues);
  return MarkWhere(doc, kTeachers, marks, [&](int r) {
    // Record 0 is never marked.
    if (r == 0) return false;
    const ConstTeacherRecord t = doc.TeacherAt(r);
    // The second post is stored one higher, with 0 meaning none; example: SecondPost 5 tests post
    // 4.
    return chosen.Has(t.Post()) || (t.SecondPost() != 0 && chosen.Has(t.SecondPost() - 1));
  });
}

int MarkEqualAbbreviation(const TimetableDocument& doc, int currentSubject, ChooserMarks& marks) {
  // An invalid current subject still resets the marks and marks nothing.
  if (currentSubject < 0 || currentSubject >= doc.Count(kSubjects)) {
    return MarkWhere(doc, kSubjects, marks, [](int) { return false; });
  }
  const std::string_view mine = doc.SubjectAt(currentSubject).Abbreviation();
  return MarkWhere(doc, kSubjects, marks, [&](int r) {
    return CompareTextNoCase(mine, doc.SubjectAt(r).Abbreviation()) == 0;
  });
}

}  // namespace zekodis
