#pragma once
// Builds version-18 timetable files in memory from a few chosen parts: the test fixtures and
// the sample school are made with it. Everything not chosen is what a new document holds, with
// a five-day timetable of six periods.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "database/timetable_document.h"

namespace zekodis {

// Where the parts of a built file start.
struct TodFileLayout {
  size_t labels = 0;
  size_t codes[kElementKinds] = {};
  size_t records[kElementKinds] = {};
  size_t sectionMarker = 0;
  size_t distribution = 0;
  size_t notes = 0;
  size_t wordList6 = 0;
  size_t lessonTimes = 0;
  size_t byteChain = 0;
  size_t text = 0;
};

class TodFileBuilder {
 public:
  TodFileBuilder();

  // Records; the result is the new record's index.
  int AddSubject(std::string_view abbreviation, std::string_view name, int level, int department,
                 std::string_view format = "1");
  int AddTeacher(std::string_view abbreviation, std::string_view name, int department,
                 int weeklyHours);
  SubjectRecord Subject(int index) { return doc_->SubjectAt(index); }
  TeacherRecord Teacher(int index) { return doc_->TeacherAt(index); }
  // Extra groups and rooms (blank records) beside room record 0.
  void SetGroups(int groups, int extraGroups);
  void SetRooms(int rooms);

  // Distribution entry: teacher index (0 = none), department, subject index.
  void AddEntry(int teacher, int department, int subject);
  void AddNote(uint16_t key0, uint16_t key1, std::string_view text);
  void AddCode(int kind, std::string_view code);
  void SetLabel(int index, std::string_view text);

  void SetParameterWord(int n, uint16_t value) { doc_->SetParameterWord(n, value); }
  uint8_t* parameters() { return doc_->parameters.data(); }
  uint8_t* general() { return doc_->general.data(); }
  uint8_t* cellSizes() { return doc_->cellSizes.data(); }
  void SetLongRecords(uint32_t n) { longRecords_ = n; }

  // Sections of the other programs: c4 entries in sections 4 and 12, c6 in sections 6 and 7.
  void SetSuiteSections(int c4, int c6);
  // The lesson-times block with a records and b words after it; absent when not called.
  void SetLessonTimes(uint32_t a, uint32_t b);
  void AddChainRecord(std::string_view bytes);
  void SetNotesText(std::string_view text) { text_.assign(text.begin(), text.end()); }

  std::vector<uint8_t> Build(TodFileLayout* layout = nullptr) const;

 private:
  std::unique_ptr<TimetableDocument> doc_;
  uint32_t longRecords_ = 0;
  int c4_ = 0;
  int c6_ = 0;
  bool lessonTimes_ = false;
  uint32_t lessonA_ = 0;
  uint32_t lessonB_ = 0;
  std::vector<std::vector<uint8_t>> rawCodes_[kElementKinds];
  std::vector<uint8_t> chain_;
  std::vector<uint8_t> text_;
};

}  // namespace zekodis
