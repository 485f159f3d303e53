// Running out of memory while a timetable file is read: before anything is taken the document
// stays as it was; once taking has begun it becomes an empty, unnamed document, so that it can
// never be saved over the file it came from.
#include <gtest/gtest.h>

#include <ostream>

#include "database/tod_reader.h"
#include "shell/messages.h"
#include "support/buffer_growth_failure.h"
#include "support/temp_dir.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

std::string Text(const std::vector<uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

enum class Outcome { kRead, kUntouched, kEmptied, kOther };

std::ostream& operator<<(std::ostream& out, Outcome outcome) {
  constexpr const char* kNames[] = {"read", "untouched", "emptied", "other"};
  return out << kNames[static_cast<int>(outcome)];
}

// The file is a school of 5 subjects; the document before the read holds SmallSchool under the
// name "centro".
Outcome ReadFailingAt(int growth, const std::string& path) {
  TimetableDocument doc;
  ScriptedPrompter ui;
  EXPECT_EQ(LoadTod(SmallSchool().Build(), doc, ui), 1);
  doc.fileName = "centro";
  doc.modified.MarkData();
  const std::vector<uint8_t> before = Fingerprint(doc);
  const uint32_t flagsBefore = doc.modified.word();

  int result;
  {
    BufferGrowthFailure failure(growth);
    result = ReadTimetableFile(path, doc, ui, {});
  }
  if (result == 1) {
    EXPECT_TRUE(ui.AskedIds().empty());
    EXPECT_EQ(doc.Count(kSubjects), 5);
    return Outcome::kRead;
  }
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{kBuiltinNoMemory});
  if (Fingerprint(doc) == before && doc.fileName == "centro" &&
      doc.modified.word() == flagsBefore) {
    return Outcome::kUntouched;
  }
  if (doc.fileName.empty() && doc.Count(kSubjects) == 0 && doc.Count(kTeachers) == 1 &&
      doc.DistributionEntryCount() == 0 && doc.NoteCount() == 0 && doc.notesText.empty() &&
      !doc.modified.IsSaveDue()) {
    return Outcome::kEmptied;
  }
  return Outcome::kOther;
}

TEST(TodReaderMemoryTest, EveryGrowthFailingLeavesTheOldDocumentOrAnUnnamedEmptyOne) {
  TempDir dir;
  TodFileBuilder school = SmallSchool();
  school.AddSubject("FIS", "Fisica", 1, 1);
  school.AddSubject("QUI", "Quimica", 1, 1);
  const std::string path = dir.Write("otro.tod", Text(school.Build()));

  std::vector<Outcome> outcomes;
  for (int growth = 0; growth < 50; ++growth) {
    Outcome outcome = ReadFailingAt(growth, path);
    outcomes.push_back(outcome);
    if (outcome == Outcome::kRead) break;
  }
  ASSERT_EQ(outcomes.back(), Outcome::kRead) << "the read never succeeded";
  // The whole file is read before anything is taken; the labels are the first thing taken; the
  // notes table is the last buffer.
  ASSERT_GE(outcomes.size(), 5u);
  EXPECT_EQ(outcomes[0], Outcome::kUntouched);
  for (size_t i = 1; i + 1 < outcomes.size(); ++i) {
    EXPECT_EQ(outcomes[i], Outcome::kEmptied) << "growth " << i;
  }
}

}  // namespace
}  // namespace zekodis
