#pragma once
// The one school the program works on. The program owns a single TimetableDocument for the whole
// run; "new" and loading reset or refill it in place, and code reaches it by reference.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "database/code_list.h"
#include "database/element_kind.h"
#include "database/element_table.h"
#include "database/modified_flags.h"
#include "database/name_table.h"
#include "database/records.h"
#include "database/tod_layout.h"
#include "shell/prompter.h"

namespace zekodis {

class TimetableDocument {
 public:
  TimetableDocument();
  TimetableDocument(const TimetableDocument&) = delete;
  TimetableDocument& operator=(const TimetableDocument&) = delete;

  // --- Header blocks, kept as the file holds them ---
  std::array<uint8_t, tod::kDataFontSize> dataFont{};
  std::array<uint8_t, tod::kSettings1Size> settings1{};
  std::array<uint8_t, tod::kSlotAttributesSize> slotAttributes{};
  std::array<uint8_t, tod::kPrintFontsSize> printFonts{};
  std::array<uint8_t, tod::kSettings2Size> settings2{};
  std::array<uint8_t, tod::kCellSizesSize> cellSizes{};
  std::array<uint8_t, tod::kParametersSize> parameters{};
  std::array<uint8_t, tod::kGeneralSize> general{};
  std::array<uint8_t, tod::kViewSize> view{};

  NameTable labels;
  std::array<CodeList, kElementKinds> codeLists;
  std::array<ElementTable, kElementKinds> tables;
  // Kinds 4..7 (sections of words), 12, the word list of kind 6, the lesson-times block and
  // the byte chain: the program keeps them empty.
  std::array<std::vector<uint8_t>, 4> sections;
  std::vector<uint8_t> section12;
  std::vector<uint8_t> wordList6;
  std::array<uint8_t, tod::kLessonTimesSize> lessonTimes{};
  std::vector<uint8_t> byteChain;
  // Section 13: two words per entry, then the word 0xFFFF.
  std::vector<uint8_t> distribution;
  // Section 14: records of a length byte, two key words and text; then a byte 0.
  std::vector<uint8_t> notes;
  std::string notesText;  // the text editor's text
  std::string fileName;   // full path without extension
  ModifiedFlags modified;

  // --- Parameters and general block ---
  uint16_t ParameterWord(int n) const { return GetWord(parameters.data() + 2 * n); }
  void SetParameterWord(int n, uint16_t v) { PutWord(parameters.data() + 2 * n, v); }
  int Days() const { return ParameterWord(tod::kDaysWord); }
  int Periods() const { return ParameterWord(tod::kPeriodsWord); }
  // Fields of the general block (tod_layout.h). The per-kind fields take kinds 0..3: another
  // kind reads 0 and writes nothing.
  uint32_t LongRecordCount() const { return GeneralDword(tod::kLongRecordCountOffset); }
  void SetLongRecordCount(uint32_t n) { SetGeneralDword(tod::kLongRecordCountOffset, n); }
  uint8_t OrderFlags(int kind) const;
  void SetOrderFlags(int kind, uint8_t flags);
  std::array<uint8_t, tod::kSortKeySlots> SortKeyIds(int kind) const;
  void SetSortKeyIds(int kind, const std::array<uint8_t, tod::kSortKeySlots>& ids);
  uint8_t DescendingMask(int kind) const;
  void SetDescendingMask(int kind, uint8_t mask);
  // The place of period p (0..47) in the period order; another period reads 0 and writes nothing.
  uint8_t PeriodOrder(int period) const;
  void SetPeriodOrder(int period, uint8_t place);
  // The suite's number of period p (0..47), a dword; the same range rule.
  uint32_t PeriodNumber(int period) const;
  void SetPeriodNumber(int period, uint32_t number);
  // Two runs of bytes the suite keeps and this program only resets: the 36 bytes before the order
  // flags and the 16 bytes after the five sort blocks.
  std::array<uint8_t, tod::kSuiteHeadSize> SuiteHeadBytes() const;
  void SetSuiteHeadBytes(const std::array<uint8_t, tod::kSuiteHeadSize>& bytes);
  std::array<uint8_t, tod::kSuiteSortSize> SuiteSortBytes() const;
  void SetSuiteSortBytes(const std::array<uint8_t, tod::kSuiteSortSize>& bytes);
  // The distribution's two department sets: bit d is 1 << (d % 8) of byte d / 8.
  uint64_t DepartmentSelection() const { return GeneralQword(tod::kDepartmentSelectionOffset); }
  void SetDepartmentSelection(uint64_t bits) {
    SetGeneralQword(tod::kDepartmentSelectionOffset, bits);
  }
  uint64_t EmptyDepartmentSelection() const {
    return GeneralQword(tod::kEmptyDepartmentSelectionOffset);
  }
  void SetEmptyDepartmentSelection(uint64_t bits) {
    SetGeneralQword(tod::kEmptyDepartmentSelectionOffset, bits);
  }
  // Counts of kinds 0..8: tables for 0..3, the general block for the others.
  int Count(int kind) const;
  void SetCount(int kind, int n);
  // Records a kind's index may address: the count, for groups including the extra groups.
  int RecordLimit(int kind) const;

  // --- Records ---
  // The kind is taken modulo 4; an index out of range gives record 0.
  uint8_t* RecordAt(int kind, int index);
  const uint8_t* RecordAt(int kind, int index) const;
  SubjectRecord SubjectAt(int index) { return SubjectRecord(RecordAt(kSubjects, index)); }
  TeacherRecord TeacherAt(int index) { return TeacherRecord(RecordAt(kTeachers, index)); }
  ConstSubjectRecord SubjectAt(int index) const {
    return ConstSubjectRecord(RecordAt(kSubjects, index));
  }
  ConstTeacherRecord TeacherAt(int index) const {
    return ConstTeacherRecord(RecordAt(kTeachers, index));
  }
  // Makes the table of kind hold bytes (with add: more than it uses now).
  bool EnsureTableRoom(Prompter& ui, int kind, size_t bytes, bool add);
  // Adds a new record at the end (see InitNewRecord); its index, or -1 (full or no memory).
  int AddRecord(Prompter& ui, int kind);

  // --- Display order ---
  int RecordAtPosition(int kind, int position) const;
  int PositionOf(int kind, int record) const;
  bool SetOrderEntry(int kind, int record, int value);
  // Whether the order entries of kind form a permutation of 0..count-1 and, for rooms and
  // teachers, position 0 shows record 0.
  bool DisplayOrderValid(int kind) const;
  // Shows 237 + kind and restores the identity order of every kind whose order is broken,
  // without marking the document modified; returns the kinds repaired (bit kind).
  int CheckDisplayOrder(Prompter& ui);

  // --- Labels for display (Windows-1252) ---
  std::string LevelLabel(int kind, int level) const;
  std::string TypeLabel(int kind, int type) const;
  std::string PostLabel(int post) const;
  std::string DepartmentText(int value) const;
  // Five characters: the level's abbreviation, or with a second level its first two
  // characters, "-" and the second level's first two.
  std::string LevelField(int kind, int record) const;
  std::string DescribeElement(int kind, int record) const;
  std::string ShortLabel(int kind, int record) const;
  bool IsFictitious(int kind, int record) const;
  char TypeLetter(int kind, int type) const;

  // --- Distribution and notes ---
  int DistributionEntryCount() const;
  int NoteCount() const;

  // Empties the document: at start-up with allocation, by "new", failed loads and the reader.
  bool ResetDocument(Prompter& ui, bool allocate);

 private:
  uint32_t GeneralDword(size_t offset) const { return GetDword(general.data() + offset); }
  void SetGeneralDword(size_t offset, uint32_t v) { PutDword(general.data() + offset, v); }
  uint64_t GeneralQword(size_t offset) const;
  void SetGeneralQword(size_t offset, uint64_t bits);
  void ResetFixedRecord(int kind, int nameId);
  void ResetGeneralBlock();
  std::string LevelAbbreviation(int kind, int level) const;
};

// The 52-byte default sort block: values 0..7 at bytes 8..15, 0xFF at 40..45.
void StoreDefaultSortBlock(uint8_t* block);

}  // namespace zekodis
