/*
 * Builds the short texts shown on a record's button fields: the level, the type letters, the
 * department text for subjects and the post abbreviation for teachers. FieldButtonText checks the
 * record's range and the kind, then picks the text by field id, with TypeLettersText and PostText
 * doing the formatting.
 */
#include "datawin/field_button_text.h"

#include "database/element_kind.h"
#include "database/name_table.h"
#include "database/records.h"
#include "database/timetable_document.h"
#include "datawin/data_layout.h"

namespace zekodis {
namespace {

constexpr char kMoreTypes = static_cast<char>(0xBB);  // "»" in Windows-1252
constexpr int kShownTypeLetters = 6;

std::string PostText(const TimetableDocument& doc, ConstTeacherRecord t) {
  // A second post is stored as value + 1 with 0 meaning none, hence the - 1 and the 6-bit mask;
  // only its first two characters follow the "-".
  std::string text = LabelAbbreviation(doc.labels.Text(kPostLabelBase + t.Post()));
  if (t.SecondPost() != 0) {
    std::string second =
        LabelAbbreviation(doc.labels.Text(kPostLabelBase + ((t.SecondPost() - 1) & 0x3F)));
    text += "-" + second.substr(0, 2);
  }
  return text;
}

}  // namespace

std::string TypeLettersText(const TimetableDocument& doc, int kind, unsigned types) {
  std::string text;
  int shown = 0;
  for (int bit = 0; bit < 16; ++bit) {
    if (!(types & (1u << bit))) continue;
    // The marker is added only on finding a seventh set bit, so exactly six set bits give six
    // letters and no marker. Example: bits 0..7 set give six letters, then "»".
    if (shown == kShownTypeLetters) return text + kMoreTypes;
    text += doc.TypeLetter(kind, bit);
    ++shown;
  }
  return text;
}

std::string FieldButtonText(const TimetableDocument& doc, int kind, int record, int fieldId) {
  if (record < 0 || !IsElementKind(kind) || record >= doc.Count(kind)) return {};
  switch (fieldId) {
    case kFieldLevel:
      return doc.LevelField(kind, record);
    case kFieldType:
      return TypeLettersText(doc, kind, ConstRecordView(doc.RecordAt(kind, record)).Types());
    case kFieldTeachersLevel:
      if (kind != kSubjects) return {};
      // Only the first five characters of the department text are shown.
      return doc.DepartmentText(doc.SubjectAt(record).Department()).substr(0, 5);
    case kFieldPost:
      if (kind != kTeachers) return {};
      return PostText(doc, doc.TeacherAt(record));
  }
  return {};
}

}  // namespace zekodis
