#pragma once
// The distribution: which department, and once decided which teacher, gives every occurrence of
// a subject. The document keeps it as file section 13: entries of two little-endian words
// (owner: teacher in bits 0..8, department in bits 9..15; subject: index in bits 0..11) and then
// one word 0xFFFF.
#include <cstdint>
#include <vector>

#include "database/byte_order.h"
#include "shell/prompter.h"

namespace zekodis {

inline constexpr int kDistributionNoDepartment = 63;  // "SIN DEPTO": no department or several
inline constexpr int kDepartmentValues = 64;          // 0..62 departments and 63
inline constexpr int kSubjectIndexLimit = 4096;       // the subject field has 12 bits
inline constexpr int kTeacherIndexLimit = 512;        // the teacher field has 9 bits
inline constexpr uint16_t kDistributionEnd = 0xFFFF;

struct DistributionEntry {
  uint16_t owner = 0;
  uint16_t subjectWord = 0;

  static constexpr uint16_t Owner(int teacher, int department) {
    return static_cast<uint16_t>((teacher & 0x1FF) | ((department & 0x7F) << 9));
  }
  static constexpr DistributionEntry Make(int teacher, int department, int subject) {
    return {Owner(teacher, department), static_cast<uint16_t>(subject & 0x0FFF)};
  }
  int Teacher() const { return owner & 0x1FF; }
  int Department() const { return owner >> 9; }
  int Subject() const { return subjectWord & 0x0FFF; }
  bool IsAssigned() const { return Teacher() != 0; }
  friend bool operator==(const DistributionEntry&, const DistributionEntry&) = default;
};

// A view of the document's section 13 bytes. The bytes always end with the terminator word.
class DistributionTable {
 public:
  explicit DistributionTable(std::vector<uint8_t>& bytes);

  int Count() const { return count_; }
  DistributionEntry At(int i) const {
    const uint8_t* p = bytes_.data() + 4 * static_cast<size_t>(i);
    return {GetWord(p), GetWord(p + 2)};
  }
  void Set(int i, DistributionEntry entry) {
    uint8_t* p = bytes_.data() + 4 * static_cast<size_t>(i);
    PutWord(p, entry.owner);
    PutWord(p + 2, entry.subjectWord);
  }
  // Writes the entry at the end and a new terminator behind it; message 0 and false when there
  // is no memory (the table is unchanged).
  bool Append(Prompter& ui, DistributionEntry entry);
  // Moves the following entries and the terminator down over entry i.
  void Remove(int i);

 private:
  std::vector<uint8_t>& bytes_;
  int count_ = 0;
};

// Entry i of section 13 bytes that hold at least i + 1 entries, without a table view.
inline DistributionEntry EntryAt(const std::vector<uint8_t>& bytes, int i) {
  const uint8_t* p = bytes.data() + 4 * static_cast<size_t>(i);
  return {GetWord(p), GetWord(p + 2)};
}

// Makes bytes able to hold size bytes without changing its contents; message 0 and false when
// there is no memory.
bool ReserveTableRoom(Prompter& ui, std::vector<uint8_t>& bytes, size_t size);

// The hours of a subject format: the sum of its 16 nibbles.
int FormatHours(const uint8_t* subjectRecord);

}  // namespace zekodis
