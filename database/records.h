#pragma once
// Typed access to element records. A record stays in memory byte for byte as the timetable file
// stores it; these views read and write its fields and keep every bit they do not own.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "database/byte_order.h"
#include "database/element_kind.h"

namespace zekodis {

inline constexpr size_t kAbbreviationWidth = 5;
inline constexpr size_t kNameWidth = 35;
inline constexpr size_t kCodeWidth = 16;
inline constexpr int kOrderEntryMask = 0x0FFF;

// Level values with a meaning of their own.
inline constexpr int kFictitiousLevel = 62;
inline constexpr int kNoDepartmentLevel = 63;   // teachers: "SinDP"; rooms and teachers: "?"
inline constexpr int kSeveralDepartments = 63;  // subject's department byte
inline constexpr int kNoDepartment = 64;        // subject's department byte

// Bytes 145..255 of a new teacher, and of teacher record 0 after every load.
inline constexpr size_t kTeacherBlockOffset = 145;
inline constexpr size_t kTeacherBlockSize = 111;
extern const std::array<uint8_t, kTeacherBlockSize> kTeacherConstraintBlock;

// Stores text into a fixed-width field: up to its NUL or the width, then blanks.
void StoreText(uint8_t* field, size_t width, std::string_view text);
// The field with its trailing blanks removed.
std::string TrimmedText(const uint8_t* field, size_t width);

// The head every element record shares. A view over uint8_t reads and writes; a view over
// const uint8_t (ConstRecordView and the like) only reads, so a const document can be read
// through the same accessors.
template <typename Byte>
class BasicRecordView {
 public:
  static constexpr bool kWritable = !std::is_const_v<Byte>;

  explicit BasicRecordView(Byte* bytes) : p_(bytes) {}
  Byte* bytes() const { return p_; }

  std::string_view Abbreviation() const { return Field(0, kAbbreviationWidth); }
  std::string_view Name() const { return Field(5, kNameWidth); }
  std::string_view Code() const { return Field(40, kCodeWidth); }
  void SetAbbreviation(std::string_view t) const requires kWritable {
    StoreText(p_, kAbbreviationWidth, t);
  }
  void SetName(std::string_view t) const requires kWritable { StoreText(p_ + 5, kNameWidth, t); }
  void SetCode(std::string_view t) const requires kWritable { StoreText(p_ + 40, kCodeWidth, t); }
  bool IsBlank() const { return Abbreviation() == "     "; }
  bool HasCode() const { return Code().find_first_not_of(' ') != std::string_view::npos; }

  int OrderEntry() const { return GetWord(p_ + 56) & kOrderEntryMask; }
  // Keeps the upper 4 bits of the order word; true when the entry changed.
  bool SetOrderEntry(int value) const requires kWritable {
    uint16_t old = GetWord(p_ + 56);
    uint16_t now = static_cast<uint16_t>((old & ~kOrderEntryMask) | (value & kOrderEntryMask));
    PutWord(p_ + 56, now);
    return now != old;
  }

  uint16_t Types() const { return GetWord(p_ + 142); }
  void SetTypes(uint16_t bits) const requires kWritable { PutWord(p_ + 142, bits); }
  int Level() const { return p_[144] & 0x3F; }
  // Keeps the upper 2 bits of the level byte.
  void SetLevel(int level) const requires kWritable {
    p_[144] = static_cast<uint8_t>((p_[144] & 0xC0) | (level & 0x3F));
  }

 protected:
  std::string_view Field(size_t offset, size_t width) const {
    return {reinterpret_cast<const char*>(p_ + offset), width};
  }
  Byte* p_;
};

template <typename Byte>
class BasicSubjectRecord : public BasicRecordView<Byte> {
  using Base = BasicRecordView<Byte>;
  using Base::p_;

 public:
  using Base::Base;
  using Base::kWritable;
  static constexpr int kFormatDigits = 16;
  static constexpr uint8_t kNewConstraintByte = 7;

  int FormatNibble(int i) const { return (p_[148 + i / 2] >> (4 * (i % 2))) & 0x0F; }
  void SetFormatNibble(int i, int value) const requires kWritable {
    uint8_t& b = p_[148 + i / 2];
    int shift = 4 * (i % 2);
    b = static_cast<uint8_t>((b & ~(0x0F << shift)) | ((value & 0x0F) << shift));
  }
  // Position of the last nonzero nibble + 1, but never less than days.
  int ShownFormatLength(int days) const;
  // "0".."9", "A".."F", one per day of the shown length.
  std::string FormatText(int days) const;
  // Sets the nibbles from hexadecimal digits; other characters count as 0.
  void SetFormatText(std::string_view digits) const requires(!std::is_const_v<Byte>);

  uint8_t ConstraintByte() const { return p_[157]; }
  void SetConstraintByte(uint8_t v) const requires kWritable { p_[157] = v; }
  int LinkedSubject() const { return GetWord(p_ + 158); }
  void SetLinkedSubject(int v) const requires kWritable {
    PutWord(p_ + 158, static_cast<uint16_t>(v));
  }
  int Department() const { return p_[162] & 0x7F; }
  // Keeps bit 7 of the department byte.
  void SetDepartment(int v) const requires kWritable {
    p_[162] = static_cast<uint8_t>((p_[162] & 0x80) | (v & 0x7F));
  }
  int ColourGroup() const { return p_[164]; }
  void SetColourGroup(int v) const requires kWritable { p_[164] = static_cast<uint8_t>(v); }
  uint8_t SelectionBits() const { return p_[168]; }
  void SetSelectionBits(uint8_t v) const requires kWritable { p_[168] = v; }
  // 0 = none, else level + 1.
  int SecondLevel() const { return p_[169]; }
  void SetSecondLevel(int v) const requires kWritable { p_[169] = static_cast<uint8_t>(v); }
};

template <typename Byte>
class BasicTeacherRecord : public BasicRecordView<Byte> {
  using Base = BasicRecordView<Byte>;
  using Base::p_;

 public:
  using Base::Base;
  using Base::kWritable;

  int LinkedTeacher1() const { return GetWord(p_ + 162); }
  void SetLinkedTeacher1(int v) const requires kWritable {
    PutWord(p_ + 162, static_cast<uint16_t>(v));
  }
  uint8_t SelectionBits() const { return p_[168]; }
  void SetSelectionBits(uint8_t v) const requires kWritable { p_[168] = v; }
  int LinkedTeacher2() const { return GetWord(p_ + 186); }
  void SetLinkedTeacher2(int v) const requires kWritable {
    PutWord(p_ + 186, static_cast<uint16_t>(v));
  }
  int SecondLevel() const { return p_[207]; }
  void SetSecondLevel(int v) const requires kWritable { p_[207] = static_cast<uint8_t>(v); }
  int ColourGroup() const { return p_[209]; }
  void SetColourGroup(int v) const requires kWritable { p_[209] = static_cast<uint8_t>(v); }
  // Keeps the upper 2 bits of the post byte.
  int Post() const { return p_[216] & 0x3F; }
  void SetPost(int v) const requires kWritable {
    p_[216] = static_cast<uint8_t>((p_[216] & 0xC0) | (v & 0x3F));
  }
  // 0 = none, else post + 1.
  int SecondPost() const { return p_[217]; }
  void SetSecondPost(int v) const requires kWritable { p_[217] = static_cast<uint8_t>(v); }
  int WeeklyHours() const { return p_[218]; }
  void SetWeeklyHours(int v) const requires kWritable { p_[218] = static_cast<uint8_t>(v); }
  void StoreConstraintBlock() const requires kWritable {
    std::copy(kTeacherConstraintBlock.begin(), kTeacherConstraintBlock.end(),
              p_ + kTeacherBlockOffset);
  }
};

using RecordView = BasicRecordView<uint8_t>;
using ConstRecordView = BasicRecordView<const uint8_t>;
using SubjectRecord = BasicSubjectRecord<uint8_t>;
using ConstSubjectRecord = BasicSubjectRecord<const uint8_t>;
using TeacherRecord = BasicTeacherRecord<uint8_t>;
using ConstTeacherRecord = BasicTeacherRecord<const uint8_t>;

// The second level byte of a record of kind (subjects 169, teachers 207; none for the others).
int SecondLevelOf(int kind, const uint8_t* record);

// A new record of kind at index: zero, blanks in bytes 0..55, its own index as order entry,
// the constraint block for a teacher, format "1" for a subject.
void InitNewRecord(int kind, uint8_t* record, int index);

}  // namespace zekodis
