#pragma once
// A document for the data window tests: subjects and teachers given by abbreviation and level,
// in the display order given.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "database/timetable_document.h"
#include "shell/scripted_prompter.h"

namespace zekodis {

class DataWindowFixture : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(doc.ResetDocument(ui, true)); }

  int Add(int kind, std::string_view abbreviation, int level = 0) {
    const int index = doc.AddRecord(ui, kind);
    EXPECT_GE(index, 0);
    RecordView r(doc.RecordAt(kind, index));
    r.SetAbbreviation(abbreviation);
    r.SetName(abbreviation);
    r.SetLevel(level);
    return index;
  }
  void AddSubjects(int n) {
    for (int i = 0; i < n; ++i) Add(kSubjects, "S" + std::to_string(i));
  }
  // The order entry of position p becomes order[p].
  void SetOrder(int kind, const std::vector<int>& order) {
    for (size_t p = 0; p < order.size(); ++p)
      doc.SetOrderEntry(kind, static_cast<int>(p), order[p]);
  }

  ScriptedPrompter ui;
  TimetableDocument doc;
};

}  // namespace zekodis
