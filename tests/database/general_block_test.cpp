// The named fields of the general block write the bytes the timetable file puts them at, and no
// other byte. Offsets and byte values below are taken from the file's layout by hand.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "database/timetable_document.h"
#include "shell/scripted_prompter.h"

namespace zekodis {
namespace {

// None of the cases writes this value, so any byte still equal to it after a setter ran was left
// alone, and any other value was written.
constexpr uint8_t kFill = 0x5A;

// One case: a label for the trace, the setter call, and every byte the call must leave with its
// value. An empty list means the call must change nothing, as in the out-of-range kinds and
// periods at the end.
struct FieldWrite {
  const char* what;
  std::function<void(TimetableDocument&)> write;
  std::vector<std::pair<size_t, uint8_t>> bytes;  // block offset, value; every other byte stays
};

// Bytes first..first+size-1 zero except the ones given.
std::vector<std::pair<size_t, uint8_t>> SpanOf(size_t first, size_t size,
                                               std::vector<std::pair<size_t, uint8_t>> values) {
  // Example: SpanOf(40, 36, {{40, 0x11}, {75, 0x22}}) gives offsets 40..75, with 0x11 at 40, 0x22
  // at 75 and zero in the 34 between. Each given offset must lie inside the span, since it is used
  // as an index from first.
  std::vector<std::pair<size_t, uint8_t>> bytes;
  for (size_t at = first; at < first + size; ++at) bytes.emplace_back(at, 0);
  for (auto [at, value] : values) bytes[at - first].second = value;
  return bytes;
}

std::vector<FieldWrite> FieldWrites() {
  // The cases trace the layout. The long record count is little-endian at 0..3, so 0x01020304
  // becomes 04 03 02 01. Order flags sit at 76 + kind, sort keys at 80 + 8 * kind, descending
  // masks at 664 + kind and period places at 584 + period. Period numbers are little-endian dwords
  // at 388 + 4 * period, so period 47 lands on 576..579.
  return {
      {"long record count",
       [](TimetableDocument& d) { d.SetLongRecordCount(0x01020304); },
       {{0, 0x04}, {1, 0x03}, {2, 0x02}, {3, 0x01}}},
      {"order flags of subjects",
       [](TimetableDocument& d) { d.SetOrderFlags(0, 0x80); },
       {{76, 0x80}}},
      {"order flags of teachers",
       [](TimetableDocument& d) { d.SetOrderFlags(3, 0xC1); },
       {{79, 0xC1}}},
      {"sort keys of rooms",
       [](TimetableDocument& d) {
         // Eight key bytes for kind 2 go to 96..103.
         d.SetSortKeyIds(2, {1, 2, 3, 4, 5, 6, 7, 8});
       },
       {{96, 1}, {97, 2}, {98, 3}, {99, 4}, {100, 5}, {101, 6}, {102, 7}, {103, 8}}},
      {"sort keys of teachers",
       [](TimetableDocument& d) {
         // The 255 values are stored as given and are not taken as an end mark, so all eight bytes
         // 104..111 must carry them.
         d.SetSortKeyIds(3, {0, 255, 255, 255, 255, 255, 255, 9});
       },
       {{104, 0},
        {105, 255},
        {106, 255},
        {107, 255},
        {108, 255},
        {109, 255},
        {110, 255},
        {111, 9}}},
      {"descending mask of groups",
       [](TimetableDocument& d) { d.SetDescendingMask(1, 0x05); },
       {{665, 0x05}}},
      {"place of the first period",
       [](TimetableDocument& d) { d.SetPeriodOrder(0, 7); },
       {{584, 7}}},
      {"place of the last period",
       [](TimetableDocument& d) { d.SetPeriodOrder(47, 9); },
       {{631, 9}}},
      {"number of the first period",
       [](TimetableDocument& d) { d.SetPeriodNumber(0, 0x0A0B0C0D); },
       {{388, 0x0D}, {389, 0x0C}, {390, 0x0B}, {391, 0x0A}}},
      {"number of the last period",
       [](TimetableDocument& d) { d.SetPeriodNumber(47, 0x81); },
       {{576, 0x81}, {577, 0}, {578, 0}, {579, 0}}},
      {"suite bytes before the order flags",
       [](TimetableDocument& d) {
         // All 36 bytes are copied to 40..75, so the zeros between the two marked ends overwrite
         // the fill too. The span ends just before the order flags at 76.
         std::array<uint8_t, 36> bytes{};
         bytes[0] = 0x11;
         bytes[35] = 0x22;
         d.SetSuiteHeadBytes(bytes);
       },
       SpanOf(40, 36, {{40, 0x11}, {75, 0x22}})},
      {"suite bytes after the sort blocks",
       [](TimetableDocument& d) {
         // These 16 bytes land on 372..387, right before the period numbers start at 388.
         std::array<uint8_t, 16> bytes{};
         bytes[0] = 0x33;
         bytes[15] = 0x44;
         d.SetSuiteSortBytes(bytes);
       },
       SpanOf(372, 16, {{372, 0x33}, {387, 0x44}})},
      {"department selection",
       [](TimetableDocument& d) {
         // The mask is stored little-endian at 868..875. Bit 9 is bit 1 of byte 869 (0x02), and
         // bit 63 is bit 7 of byte 875 (0x80).
         d.SetDepartmentSelection((uint64_t{1} << 9) | (uint64_t{1} << 63));
       },
       {{868, 0}, {869, 0x02}, {870, 0}, {871, 0}, {872, 0}, {873, 0}, {874, 0}, {875, 0x80}}},
      {"empty department selection",
       [](TimetableDocument& d) {
         // Same layout at 876..883: bit 0 is 0x01 in byte 876, and bit 17 is bit 1 of byte 878
         // (0x02).
         d.SetEmptyDepartmentSelection((uint64_t{1} << 0) | (uint64_t{1} << 17));
       },
       {{876, 0x01}, {877, 0}, {878, 0x02}, {879, 0}, {880, 0}, {881, 0}, {882, 0}, {883, 0}}},
      {"order flags of kind 4", [](TimetableDocument& d) { d.SetOrderFlags(4, 0xFF); }, {}},
      {"sort keys of kind -1",
       [](TimetableDocument& d) {
         // Kind -1, like kind 4 and periods 48 and -1, is outside the range, so the setter must
         // write nothing.
         d.SetSortKeyIds(-1, {1, 1, 1, 1, 1, 1, 1, 1});
       },
       {}},
      {"descending mask of kind 4", [](TimetableDocument& d) { d.SetDescendingMask(4, 0xFF); }, {}},
      {"place of period 48", [](TimetableDocument& d) { d.SetPeriodOrder(48, 1); }, {}},
      {"number of period 48", [](TimetableDocument& d) { d.SetPeriodNumber(48, 1); }, {}},
      {"number of period -1", [](TimetableDocument& d) { d.SetPeriodNumber(-1, 1); }, {}},
  };
}

// Each case gets a fresh document, so a stray write from one case cannot hide in the next. The
// ASSERT stops the whole test at the first wrong byte.
TEST(GeneralBlockTest, EachFieldWritesItsOwnBytesOnly) {
  for (const FieldWrite& c : FieldWrites()) {
    SCOPED_TRACE(c.what);
    TimetableDocument doc;
    doc.general.fill(kFill);
    c.write(doc);
    std::array<uint8_t, tod::kGeneralSize> expected;
    expected.fill(kFill);
    // Expected bytes are the fill with only the case's bytes replaced.
    for (auto [offset, value] : c.bytes) expected[offset] = value;
    for (size_t i = 0; i < expected.size(); ++i) {
      ASSERT_EQ(doc.general[i], expected[i]) << "byte " << i;
    }
  }
}

// All other bytes are zero, so each getter must read exactly its own offsets to give these values.
TEST(GeneralBlockTest, FieldsReadTheirBytes) {
  TimetableDocument doc;
  doc.general.fill(0);
  doc.general[0] = 0x10;
  doc.general[3] = 0x80;
  doc.general[78] = 0x41;
  for (int i = 0; i < 8; ++i) doc.general[88 + i] = static_cast<uint8_t>(20 + i);
  doc.general[667] = 0x83;
  doc.general[600] = 44;
  doc.general[868] = 0x01;
  doc.general[874] = 0x40;
  doc.general[883] = 0x01;
  doc.general[41] = 0x07;
  doc.general[74] = 0x08;
  doc.general[373] = 0x09;
  doc.general[386] = 0x0A;
  doc.general[392] = 0x02;
  doc.general[395] = 0x40;

  // Byte 0 = 0x10 and byte 3 = 0x80, read little-endian, give 0x80000010.
  EXPECT_EQ(doc.LongRecordCount(), 0x80000010u);
  EXPECT_EQ(doc.OrderFlags(2), 0x41);
  EXPECT_EQ(doc.OrderFlags(0), 0);
  // The sort keys of kind 1 are the bytes 88..95 set above.
  EXPECT_EQ(doc.SortKeyIds(1), (std::array<uint8_t, 8>{20, 21, 22, 23, 24, 25, 26, 27}));
  EXPECT_EQ(doc.DescendingMask(3), 0x83);
  EXPECT_EQ(doc.PeriodOrder(16), 44);
  // Byte 868 = 0x01 gives bit 0, and byte 874 = 0x40 is bit 6 of the sixth byte, which is bit 54.
  // Byte 883 = 0x01 is the last byte of the second mask, so it gives bit 56.
  EXPECT_EQ(doc.DepartmentSelection(), (uint64_t{1} << 0) | (uint64_t{1} << 54));
  EXPECT_EQ(doc.EmptyDepartmentSelection(), uint64_t{1} << 56);
  // Period 1 spans 392..395, so 0x02 at 392 and 0x40 at 395 give 0x40000002. Period 0 at 388..391
  // stays zero.
  EXPECT_EQ(doc.PeriodNumber(1), 0x40000002u);
  EXPECT_EQ(doc.PeriodNumber(0), 0u);
  // Bytes 41 and 74 are indices 1 and 34 of the span starting at 40. Bytes 373 and 386 are indices
  // 1 and 14 of the span starting at 372.
  std::array<uint8_t, 36> head{};
  head[1] = 0x07;
  head[34] = 0x08;
  EXPECT_EQ(doc.SuiteHeadBytes(), head);
  std::array<uint8_t, 16> sort{};
  sort[1] = 0x09;
  sort[14] = 0x0A;
  EXPECT_EQ(doc.SuiteSortBytes(), sort);
}

TEST(GeneralBlockTest, FieldsOutsideTheirKindsOrPeriodsReadZero) {
  TimetableDocument doc;
  // Every byte is 0xFF, so a getter that read any byte would return nonzero. Out-of-range kinds
  // and periods must return 0 without reading.
  doc.general.fill(0xFF);
  EXPECT_EQ(doc.OrderFlags(4), 0);
  EXPECT_EQ(doc.OrderFlags(-1), 0);
  EXPECT_EQ(doc.SortKeyIds(4), (std::array<uint8_t, 8>{}));
  EXPECT_EQ(doc.DescendingMask(-1), 0);
  EXPECT_EQ(doc.PeriodOrder(48), 0);
  EXPECT_EQ(doc.PeriodOrder(-1), 0);
  EXPECT_EQ(doc.PeriodNumber(48), 0u);
  EXPECT_EQ(doc.PeriodNumber(-1), 0u);
}

TEST(GeneralBlockTest, ResetWritesTheDefaults) {
  TimetableDocument doc;
  ScriptedPrompter ui;
  doc.general.fill(kFill);
  // This is set before the reset, and the expected block below holds the same 6 as the dword at
  // 580.
  doc.SetParameterWord(tod::kPeriodsWord, 6);
  ASSERT_TRUE(doc.ResetDocument(ui, false));

  // The expected block starts all zero, so reset must clear every byte not set below, including
  // the 0x5A fill.
  std::array<uint8_t, tod::kGeneralSize> expected{};
  auto dword = [&expected](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) expected[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  // Each sort block sets bytes 8..15 to 0..7 and bytes 40..45 to 0xFF. For example, the block at
  // 112 gives 120..127 = 0..7 and 152..157 = 0xFF.
  auto sortBlock = [&expected](size_t at) {
    for (int i = 0; i < 8; ++i) expected[at + 8 + i] = static_cast<uint8_t>(i);
    for (int i = 40; i < 46; ++i) expected[at + i] = 0xFF;
  };
  // Nine dwords at 4..39.
  const uint32_t counts[9] = {0, 0, 1, 1, 0, 4092, 0, 0, 0};
  for (int k = 0; k < 9; ++k) dword(4 + 4 * k, counts[k]);
  for (size_t i = 40; i < 48; ++i) expected[i] = 0xFF;
  for (int k = 0; k < 4; ++k) {
    // For each kind k the sort keys at 80 + 8k keep byte 0 at zero and set bytes 1..7 to 0xFF.
    for (int i = 1; i < 8; ++i) expected[80 + 8 * k + i] = 0xFF;
  }
  for (size_t at : {112, 164, 216, 268, 320, 680, 732}) sortBlock(at);
  expected[372] = 0xFD;
  expected[373] = expected[374] = expected[375] = 0xFF;
  expected[380] = 0xFF;
  // Both period numbers and period places start as the identity 0..47.
  for (int i = 0; i < 48; ++i) {
    dword(388 + 4 * i, static_cast<uint32_t>(i));
    expected[584 + i] = static_cast<uint8_t>(i);
  }
  dword(580, 6);
  // Four runs of 'a'..'p' fill 804..867, ending right before the department selection at 868.
  for (int k = 0; k < 4; ++k) {
    for (int t = 0; t < 16; ++t) expected[804 + 16 * k + t] = static_cast<uint8_t>('a' + t);
  }
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(doc.general[i], expected[i]) << "byte " << i;
  }
}

}  // namespace
}  // namespace zekodis
