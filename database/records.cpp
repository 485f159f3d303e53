/*
 * Fixed-width text helpers and the out-of-line members of the record views. A subject's format is
 * sixteen hexadecimal nibbles packed two per byte from byte 148. A new record is built by zeroing,
 * blanking the text fields and then writing the defaults for its kind.
 */
#include "database/records.h"

#include <algorithm>
#include <cstring>

namespace zekodis {

const std::array<uint8_t, kTeacherBlockSize> kTeacherConstraintBlock = {
    0xe0, 0xfe, 0xe0, 0x07, 0x00, 0xe0, 0x1f, 0x1f, 0xff, 0x00, 0x00, 0x30, 0x30, 0xfc, 0xfc, 0x00,
    0x00, 0x00, 0x00, 0x00, 0xfc, 0x30, 0x00, 0x00, 0xfc, 0xfc, 0x00, 0x00, 0x00, 0x00, 0x30, 0x00,
    0x00, 0x00, 0x70, 0x00, 0x70, 0x00, 0x70, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x07, 0x30, 0x00,
    0x00, 0x30, 0x00, 0x00, 0x30, 0xfc, 0xfc, 0x00, 0x00, 0x00, 0x00, 0x00, 0xfc, 0x30, 0x00, 0x00,
    0x00, 0x00, 0x07, 0xff, 0xff, 0xff, 0x7f, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    // bytes 225..255
};

void StoreText(uint8_t* field, size_t width, std::string_view text) {
  // "ABC" stored in a width-5 field gives "ABC  "; a NUL cuts the text there, and text longer than
  // the width is cut at the width.
  size_t n = std::min(width, text.size());
  size_t nul = text.substr(0, n).find('\0');
  if (nul != std::string_view::npos) n = nul;
  // Skipped for zero bytes, where the empty view's pointer may be null.
  if (n > 0) std::memcpy(field, text.data(), n);
  std::memset(field + n, ' ', width - n);
}

std::string TrimmedText(const uint8_t* field, size_t width) {
  size_t n = width;
  while (n > 0 && field[n - 1] == ' ') --n;
  return std::string(reinterpret_cast<const char*>(field), n);
}

template <typename Byte>
int BasicSubjectRecord<Byte>::ShownFormatLength(int days) const {
  int length = 0;
  for (int i = 0; i < kFormatDigits; ++i) {
    if (FormatNibble(i) != 0) length = i + 1;
  }
  // Nibbles 1, 0, 3 and then zeros give a length of 3, so days 5 shows 5 digits, days 2 shows 3,
  // and days above 16 shows 16.
  return std::clamp(days, length, kFormatDigits);
}

template <typename Byte>
std::string BasicSubjectRecord<Byte>::FormatText(int days) const {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  int n = ShownFormatLength(days);
  for (int i = 0; i < n; ++i) text += kDigits[FormatNibble(i)];
  return text;
}

template <typename Byte>
void BasicSubjectRecord<Byte>::SetFormatText(std::string_view digits) const
    requires(!std::is_const_v<Byte>) {
  for (int i = 0; i < kFormatDigits; ++i) {
    // All sixteen nibbles are rewritten: positions past the end of the text become 0 and text past
    // 16 characters is ignored, so "1A" stores 1 and 10 and clears the rest.
    int v = 0;
    if (i < static_cast<int>(digits.size())) {
      char c = digits[i];
      if (c >= '0' && c <= '9')
        v = c - '0';
      else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
      else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    }
    SetFormatNibble(i, v);
  }
}

template int BasicSubjectRecord<uint8_t>::ShownFormatLength(int) const;
template int BasicSubjectRecord<const uint8_t>::ShownFormatLength(int) const;
template std::string BasicSubjectRecord<uint8_t>::FormatText(int) const;
template std::string BasicSubjectRecord<const uint8_t>::FormatText(int) const;
// Only the writable view is instantiated here, because the requires clause rules out the const
// one.
template void BasicSubjectRecord<uint8_t>::SetFormatText(std::string_view) const;

int SecondLevelOf(int kind, const uint8_t* record) {
  if (kind == kSubjects) return record[169];
  if (kind == kTeachers) return record[207];
  return 0;
}

void InitNewRecord(int kind, uint8_t* record, int index) {
  std::memset(record, 0, kRecordSize[kind]);
  // The blanks cover bytes 0..55, the abbreviation, name and code fields; they come after the
  // zeroing and before the order entry, whose upper 4 bits therefore start at 0.
  std::memset(record, ' ', 56);
  RecordView(record).SetOrderEntry(index);
  if (kind == kTeachers) TeacherRecord(record).StoreConstraintBlock();
  if (kind == kSubjects) {
    SubjectRecord subject(record);
    subject.SetFormatNibble(0, 1);
    subject.SetConstraintByte(SubjectRecord::kNewConstraintByte);
  }
}

}  // namespace zekodis
