#pragma once
// A small school for the selection tests, built as a timetable file and read back.
// Subjects, by record: 0 MAT1, 1 LEN1, 2 HIS1, 3 MAT2, 4 FIS1, 5 QUI1, shown in the order
// HIS1 MAT1 FIS1 LEN1 QUI1 MAT2 (position p shows record kSubjectOrder[p]).
// Teachers, by record: 0 "Sin profesor", 1 ANA, 2 LUIS, 3 EVA, 4 PIO, in record order.
// Marks are written by display position: "x" for bit 0 set, "." for clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/timetable_document.h"
#include "datawin/data_view_state.h"
#include "support/tod_builder.h"

namespace zekodis {

inline constexpr int kSubjectOrder[] = {2, 0, 4, 1, 5, 3};

class SelectionFixture : public ::testing::Test {
 protected:
  // The school's builder; a test may add to it before Load.
  static TodFileBuilder School() {
    TodFileBuilder b;
    const char* subjects[] = {"MAT1", "LEN1", "HIS1", "MAT2", "FIS1", "QUI1"};
    for (const char* s : subjects) b.AddSubject(s, s, 1, 0);
    for (int p = 0; p < 6; ++p) b.Subject(p).SetOrderEntry(kSubjectOrder[p]);
    const char* teachers[] = {"ANA", "LUIS", "EVA", "PIO"};
    for (const char* t : teachers) b.AddTeacher(t, t, 0, 18);
    return b;
  }
  void Load(const TodFileBuilder& b) {
    ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
    doc.modified.set_word(0);
  }
  void SetUp() override { Load(School()); }

  // The window's state on kind with the cursor at position and no selection shown.
  DataViewState Window(int kind, int position) {
    DataViewState s;
    DataViewMemory memory;
    memory.currentPosition[kind] = position;
    OpenDataViewState(s, doc, kind, memory);
    doc.modified.set_word(0);
    return s;
  }
  // Bit n of every record, by display position.
  std::string Marks(int kind, int n = 0) const {
    std::string text;
    for (int p = 0; p < doc.Count(kind); ++p) {
      const uint8_t byte = doc.RecordAt(kind, doc.RecordAtPosition(kind, p))[168];
      text += (byte >> n) & 1 ? 'x' : '.';
    }
    return text;
  }
  void SetMarks(int kind, const std::string& marks, int n = 0) {
    for (int p = 0; p < static_cast<int>(marks.size()) && p < doc.Count(kind); ++p) {
      uint8_t& byte = doc.RecordAt(kind, doc.RecordAtPosition(kind, p))[168];
      byte = static_cast<uint8_t>(marks[p] == 'x' ? byte | (1 << n) : byte & ~(1 << n));
    }
  }

  ScriptedPrompter ui;
  TimetableDocument doc;
};

}  // namespace zekodis
