#pragma once
// The timetable files of versions 7 to 17 as the conversion chain reads them, and the structure
// check each step runs on its input. docs/tod-format.md describes every version's layout.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "database/element_kind.h"

namespace zekodis::conversion {

// How a version stores its labels.
enum class LabelArea {
  kFixed2560,    // per kind 64 levels of 8 characters and 16 types of 8 characters
  kFixed4608,    // per kind 64 levels of 16 characters and 16 types of 8 characters
  kPrefixed356,  // 356 labels, each a length byte and its characters
  kPrefixed419,  // the same with the 63 posts after them
};

struct VersionLayout {
  int version;
  size_t header;        // bytes between the two head bytes and the general block
  size_t parameters;    // offset of the timetable parameters inside the header
  size_t general;       // the general block (for version 10 with its 256 bytes after it)
  size_t countsOffset;  // the nine counts inside the general block
  bool longRecords;     // dword 0 of the general block counts records of 100 bytes
  size_t afterGeneral;  // a block between the general block and the view block (version 13)
  size_t view;          // the view block of the suite
  LabelArea labels;
  std::array<size_t, kElementKinds> recordSize;
  bool codeLists;  // code records in front of each kind's marker byte
  bool wordList6;  // the word list of kind 6 after section 7
};

// Versions 7 to 17; null for any other.
const VersionLayout* LayoutOfVersion(int version);

// Level labels and type labels of the fixed label areas.
inline constexpr int kFixedLevels = 64;
inline constexpr int kFixedTypes = 16;
inline constexpr size_t kFixedTypeWidth = 8;
size_t FixedLevelWidth(LabelArea area);
size_t FixedAreaSize(LabelArea area);
int PrefixedLabelCount(LabelArea area);

// Where the parts of a checked file of an older version lie.
struct OldTodMap {
  const VersionLayout* layout = nullptr;
  size_t general = 0;  // the general block; up to labels: the block and what follows it
  size_t labels = 0;
  size_t labelsEnd = 0;
  std::array<size_t, kElementKinds> codes{};  // the code records, then the marker byte
  std::array<size_t, kElementKinds> codeCount{};
  std::array<size_t, kElementKinds> records{};
  std::array<size_t, kElementKinds> recordCount{};  // groups: with the extra groups
  size_t sections = 0;                              // section 4, after marker byte 4
  std::vector<size_t> section4Heads;
  size_t sectionsEnd = 0;  // after section 7
  bool lessonTimesPresent = false;
  size_t lessonWordsB = 0;  // the B words of the lesson-times block
  uint32_t lessonB = 0;
  uint32_t Count(std::span<const uint8_t> bytes, int kind) const;
};

// Checks a whole file of the given version as the version-18 reader checks its own: head bytes,
// every offset inside the file, markers, at most 1020 codes a kind, counts within the current
// capacities, sections 4 to 7 with their entry counts. 0 when sound, else the message number
// (164, or 159 for too many groups or teachers).
int CheckOldTod(std::span<const uint8_t> bytes, int version, OldTodMap& map);

}  // namespace zekodis::conversion
