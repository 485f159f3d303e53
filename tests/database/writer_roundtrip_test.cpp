// The writer against the reader: what is read and written back comes out byte for byte, and the
// parts this program does not keep are written empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "database/byte_order.h"
#include "database/memory_file_system.h"
#include "database/tod_writer.h"
#include "shell/codepage.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

constexpr int kBuilderPeriods = 6;

// A builder whose parameters and labels are already as the reader leaves them.
TodFileBuilder NormalisedSchool() {
  TodFileBuilder b = SmallSchool();
  for (int p = kBuilderPeriods; p < tod::kMaxPeriods; ++p) {
    std::memset(b.parameters() + tod::kPeriodLimitsOffset + 8 * p, 7, 8);
  }
  for (int kind : {kGroups, kRooms}) {
    b.SetLabel(LevelLabelIndex(kind, kFictitiousLabel), "");
    b.SetLabel(LevelLabelIndex(kind, kFirstToPlaceLabel), "");
  }
  b.AddCode(kSubjects, "ALG");
  b.AddCode(kSubjects, "GEO");
  b.AddCode(kTeachers, "P01");
  return b;
}

// The builder's file as the writer writes it back: its centre-name field, the count of kind 5
// that a load sets to 0, and section 5 without the one pair the builder puts in its second run.
std::vector<uint8_t> AsWrittenBack(const TodFileBuilder& b, std::string_view name) {
  TodFileLayout layout;
  std::vector<uint8_t> bytes = b.Build(&layout);
  CentreNameField field = EncodeCentreNameField(name);
  std::memcpy(bytes.data() + tod::kCentreNameOffset, field.data(), field.size());
  PutDword(bytes.data() + tod::kGeneralOffset + tod::kCountsOffset + 4 * 5, 0);
  size_t pair = layout.sectionMarker + 1 + 2 + 2;
  bytes.erase(bytes.begin() + pair, bytes.begin() + pair + 4);
  return bytes;
}

// The offset of the first difference, or the shorter size when one is a prefix of the other;
// -1 when equal.
long FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  if (a == b) return -1;
  auto [x, y] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  return static_cast<long>(x - a.begin());
}

TEST(WriterRoundTripTest, ReadWriteReadWriteGivesTheSameBytes) {
  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(NormalisedSchool().Build(), doc, ui), 1);
  std::vector<uint8_t> first = TimetableFileBytes(doc, Cp1252("IES Peñalara"));

  TimetableDocument again;
  ASSERT_EQ(LoadTod(first, again, ui), 1);
  EXPECT_EQ(TimetableFileBytes(again, Cp1252("IES Peñalara")), first);
  EXPECT_EQ(Fingerprint(again), Fingerprint(doc));
  EXPECT_TRUE(ui.AskedIds().empty());
}

TEST(WriterRoundTripTest, SuiteSectionsAreWrittenEmptyAndEverythingElseAsRead) {
  TodFileBuilder full = NormalisedSchool();
  full.SetGroups(3, 2);
  full.SetRooms(4);
  full.SetSuiteSections(2, 3);
  full.SetLongRecords(2);
  full.SetLessonTimes(2, 5);
  full.AddChainRecord("abcdefg");
  full.AddCode(kGroups, "1A");

  TodFileBuilder expected = NormalisedSchool();
  expected.SetLessonTimes(0, 0);  // the block stays, without its records
  expected.AddCode(kGroups, "1A");

  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(full.Build(), doc, ui), 1);
  EXPECT_EQ(
      FirstDifference(TimetableFileBytes(doc, "IES Norte"), AsWrittenBack(expected, "IES Norte")),
      -1);
}

TEST(WriterRoundTripTest, EmptyEditorTextWritesNoTextAndReadsBackEmpty) {
  TodFileBuilder b = NormalisedSchool();
  b.SetNotesText("");
  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
  std::vector<uint8_t> bytes = TimetableFileBytes(doc, "");
  b.SetLessonTimes(0, 0);
  EXPECT_EQ(FirstDifference(bytes, AsWrittenBack(b, "")), -1);
  EXPECT_EQ(bytes.back(), 0);  // the byte chain's end
  TimetableDocument back;
  ASSERT_EQ(LoadTod(bytes, back, ui), 1);
  EXPECT_TRUE(back.notesText.empty());
}

TEST(WriterRoundTripTest, CentreNameFieldHoldsTheNameAndLengthOnly) {
  std::string name = Cp1252("Colegio Ñandú") + '\xA0' + "Madrid";
  CentreNameField field = EncodeCentreNameField(name);
  EXPECT_EQ(field[0], name.size());
  EXPECT_EQ(DecodeCentreNameField(field), name);
  EXPECT_TRUE(
      std::all_of(field.begin() + 1 + name.size(), field.end(), [](uint8_t b) { return b == 0; }));
  EXPECT_EQ(DecodeCentreNameField(EncodeCentreNameField(std::string(150, 'x'))).size(), 100u);
}

TEST(WriterRoundTripTest, BackupCopyNames) {
  const std::pair<std::string, std::string> cases[] = {
      {"C:\\Horarios\\centro.tod", "C:\\Horarios\\centro.to\xB1"},
      {"/h/centro.todos", "/h/centro.to\xB1"},
      {"/h/centro.t", "/h/centro.t\xB1"},
      {"/h.d/centro", "/h.d/centro.\xB1"},
  };
  for (const auto& [path, copy] : cases) EXPECT_EQ(BackupCopyName(path), copy) << path;
}

}  // namespace
}  // namespace zekodis
