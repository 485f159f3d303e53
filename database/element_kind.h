#pragma once
// The kinds of elements a timetable holds, and the sizes of their tables.
#include <array>
#include <cstddef>

namespace zekodis {

enum ElementKind : int {
  kSubjects = 0,
  kGroups = 1,
  kRooms = 2,
  kTeachers = 3,
  kElementKinds = 4,  // kinds with fixed-size records
  kExtraGroups = 8,   // a second count of the groups table
};

inline constexpr std::array<size_t, kElementKinds> kRecordSize = {192, 180, 172, 256};
inline constexpr std::array<size_t, kElementKinds> kCapacity = {4092, 254, 255, 510};
inline constexpr std::array<size_t, kElementKinds> kInitialReservation = {38401, 7201, 8601, 14841};
// Kinds 4 to 7: further sections of 16-bit words.
inline constexpr std::array<size_t, 4> kSectionReservation = {5000, 1024, 16000, 8000};

inline constexpr bool IsElementKind(int kind) {
  return kind >= 0 && kind < kElementKinds;
}

// "A" subjects, "G" groups, "L" rooms, "P" teachers.
inline constexpr char kKindLetter[kElementKinds] = {'A', 'G', 'L', 'P'};

}  // namespace zekodis
