#pragma once
// Builds timetable files of versions 7 to 17 in memory, laid out as docs/tod-format.md describes
// the older versions, to feed the conversion chain. Only what a test names is filled in; the
// header is zero apart from a five-day timetable of six periods.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zekodis {

class OldTodBuilder {
 public:
  explicit OldTodBuilder(int version);

  // A subject: level and types in the common head, the format as hexadecimal digits.
  void AddSubject(std::string_view abbreviation, std::string_view name, std::string_view code,
                  int level, uint16_t types, std::string_view format);
  // A teacher after record 0; weekly hours are stored from version 9 on, the post from 16 on.
  void AddTeacher(std::string_view abbreviation, std::string_view name, std::string_view code,
                  int level, uint16_t types, int weeklyHours, int post);
  // Label texts as the version stores them (versions 7 to 15: three-character abbreviations).
  void SetLevelLabel(int kind, int level, std::string_view text);
  void SetTypeLabel(int kind, int type, std::string_view text);
  void SetPostLabel(int post, std::string_view text);  // version 17
  void AddCode(int kind, std::string_view code);       // from version 8
  void SetLongRecords(uint32_t n) { longRecords_ = n; }
  void SetSubjectCount(uint32_t n) { subjectCount_ = n; }  // a count other than the records
  void SetNotesText(std::string_view text) { text_ = text; }

  // sectionMarker, when given, receives the offset of marker byte 4.
  std::vector<uint8_t> Build(size_t* sectionMarker = nullptr) const;

 private:
  int version_;
  std::vector<std::vector<uint8_t>> records_[4];
  std::vector<std::string> levels_[4];
  std::vector<std::string> types_[4];
  std::vector<std::string> posts_;
  std::vector<std::string> codes_[4];
  uint32_t longRecords_ = 0;
  int64_t subjectCount_ = -1;
  std::string text_;
};

}  // namespace zekodis
