/*
 * Holds the sizes of each old timetable version from 7 to 17 and walks a file against them with a
 * ByteCursor, storing in an OldTodMap the offsets the conversion steps slice: labels, each kind's
 * code records and records, the sections and the lesson-times block. Any overrun or mismatch
 * returns a message number; 0 means the map is filled.
 */
#include "database/conversion/old_tod_layout.h"

#include "database/byte_order.h"
#include "database/code_list.h"
#include "database/tod_layout.h"
#include "database/tod_sections.h"
#include "shell/messages.h"

namespace zekodis::conversion {
namespace {

constexpr std::array<size_t, kElementKinds> kRecords7 = {160, 168, 160, 168};
constexpr std::array<size_t, kElementKinds> kRecords10 = {180, 168, 160, 180};
constexpr std::array<size_t, kElementKinds> kRecords12 = {180, 168, 160, 200};
constexpr std::array<size_t, kElementKinds> kRecords14 = {192, 180, 172, 212};
constexpr std::array<size_t, kElementKinds> kRecords16 = {192, 180, 172, 256};

// One entry per version 7 to 17; LayoutOfVersion gives null for any other, which CheckOldTod
// rejects and Compose takes as the newest record sizes.
constexpr VersionLayout kLayouts[] = {
    {7, 7810, 444, 872, 0, false, 0, 0, LabelArea::kFixed2560, kRecords7, false, false},
    {8, 7846, 780, 920, 0, false, 0, 0, LabelArea::kFixed2560, kRecords7, true, false},
    {9, 9190, 780, 920, 0, false, 0, 0, LabelArea::kFixed2560, kRecords7, true, false},
    {10, 9190, 780, 1176, 0, false, 0, 0, LabelArea::kFixed2560, kRecords10, true, false},
    {11, 10454, 1308, 1180, 4, true, 0, 288, LabelArea::kFixed2560, kRecords10, true, false},
    {12, 10574, 1428, 1180, 4, true, 0, 288, LabelArea::kFixed4608, kRecords12, true, false},
    {13, 10574, 1428, 1180, 4, true, 128, 288, LabelArea::kFixed4608, kRecords12, true, false},
    {14, 11198, 1428, 1180, 4, true, 0, 288, LabelArea::kPrefixed356, kRecords14, true, false},
    {15, 12144, 2068, 1180, 4, true, 0, 288, LabelArea::kPrefixed356, kRecords14, true, false},
    {16, 12732, 2396, 1180, 4, true, 0, 288, LabelArea::kPrefixed356, kRecords16, true, true},
    {17, 12732, 2396, 1180, 4, true, 0, 288, LabelArea::kPrefixed419, kRecords16, true, true},
};

}  // namespace

const VersionLayout* LayoutOfVersion(int version) {
  for (const VersionLayout& layout : kLayouts) {
    if (layout.version == version) return &layout;
  }
  return nullptr;
}

size_t FixedLevelWidth(LabelArea area) {
  return area == LabelArea::kFixed2560 ? 8 : 16;
}

// 4 × (64 × 8 + 16 × 8) = 2560 and 4 × (64 × 16 + 16 × 8) = 4608, the sizes the two fixed areas
// are named after.
size_t FixedAreaSize(LabelArea area) {
  return kElementKinds * (kFixedLevels * FixedLevelWidth(area) + kFixedTypes * kFixedTypeWidth);
}

int PrefixedLabelCount(LabelArea area) {
  return area == LabelArea::kPrefixed419 ? 419 : 356;
}

// Not bounds-checked; indexes past the element kinds, such as 4, 6 and kExtraGroups, read further
// counts of the same table.
uint32_t OldTodMap::Count(std::span<const uint8_t> bytes, int kind) const {
  return GetDword(bytes.data() + general + layout->countsOffset + 4 * kind);
}

int CheckOldTod(std::span<const uint8_t> bytes, int version, OldTodMap& map) {
  const VersionLayout* layout = LayoutOfVersion(version);
  if (layout == nullptr || bytes.size() < 2 || bytes[0] != version || bytes[1] != tod::kFileKind) {
    return msg::kDataError;
  }
  // Clears any offsets left from an earlier call.
  map = {};
  map.layout = layout;
  map.general = 2 + layout->header;
  ByteCursor at(bytes, 2);
  if (!at.Skip(layout->header + layout->general)) return msg::kDataError;
  // This dword lies at the start of the general block, which the Skip above has just found inside
  // the file.
  uint64_t longRecords = layout->longRecords ? GetDword(bytes.data() + map.general) : 0;
  if (!at.Skip(layout->afterGeneral + layout->view + tod::kLongRecordSize * longRecords)) {
    return msg::kDataError;
  }

  map.labels = at.offset();
  if (layout->labels == LabelArea::kFixed2560 || layout->labels == LabelArea::kFixed4608) {
    if (!at.Skip(FixedAreaSize(layout->labels))) return msg::kDataError;
  } else {
    for (int i = 0; i < PrefixedLabelCount(layout->labels); ++i) {
      // A length byte peeked past the end fails the cursor and returns 0, so the Skip that follows
      // fails too.
      if (!at.Skip(uint64_t{1} + at.PeekByte())) return msg::kDataError;
    }
  }
  map.labelsEnd = at.offset();

  for (int kind = 0; kind < kElementKinds; ++kind) {
    map.codes[kind] = at.offset();
    size_t codes = 0;
    // Code records run until a byte equal to the kind number; a failed peek yields 0, which ends
    // the loop for kind 0, but the Skip(1) below then fails on the sticky failure.
    while (at.PeekByte() != kind) {
      if (at.failed() || !layout->codeLists || ++codes > kMaxCodesInFile ||
          !at.Skip(kCodeRecordSize)) {
        return msg::kDataError;
      }
    }
    map.codeCount[kind] = codes;
    uint64_t n = map.Count(bytes, kind);
    // Too many groups or teachers get their own count message.
    if (n > kCapacity[kind]) {
      return kind == kGroups || kind == kTeachers ? msg::kDataErrorCount : msg::kDataError;
    }
    // The group record area also holds the extra groups, counted separately.
    if (kind == kGroups) n += map.Count(bytes, kExtraGroups);
    if (!at.Skip(1)) return msg::kDataError;
    map.records[kind] = at.offset();
    map.recordCount[kind] = n;
    if (!at.Skip(n * layout->recordSize[kind])) return msg::kDataError;
  }

  if (at.Byte() != tod::kSectionMarker || at.failed()) return msg::kDataError;
  map.sections = at.offset();
  uint32_t c4 = map.Count(bytes, 4);
  uint32_t c6 = map.Count(bytes, 6);
  if (!WalkEntrySection(at, c4, &map.section4Heads) || !WalkPairRuns(at, tod::kTeacherSlots) ||
      !WalkEntrySection(at, c6) || !WalkCountedEntries(at, c6, 1)) {
    return msg::kDataError;
  }
  map.sectionsEnd = at.offset();
  if (layout->wordList6 && !at.Skip(2 * (uint64_t{c6} + 1))) return msg::kDataError;

  // A lesson-times block is taken only when enough bytes remain and its first dword equals the
  // periods word; a × (periods + 3) words and then lessonB words follow, e.g. 8 periods and a = 2
  // take 44 bytes.
  uint32_t periods = GetWord(bytes.data() + 2 + layout->parameters + 2 * tod::kPeriodsWord);
  if (at.remaining() >= tod::kLessonTimesSize && GetDword(bytes.data() + at.offset()) == periods) {
    const uint8_t* block = bytes.data() + at.offset();
    uint64_t a = GetDword(block + 4);
    map.lessonB = GetDword(block + 8);
    map.lessonTimesPresent = true;
    if (!at.Skip(tod::kLessonTimesSize) || !at.Skip(2 * a * (periods + 3))) return msg::kDataError;
    map.lessonWordsB = at.offset();
    if (!at.Skip(2 * uint64_t{map.lessonB})) return msg::kDataError;
  }
  // Whatever follows, with or without lesson times, must form a length chain.
  if (!WalkLengthChain(at, tod::kMinChainLength)) return msg::kDataError;
  return 0;
}

}  // namespace zekodis::conversion
