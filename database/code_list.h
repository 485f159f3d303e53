#pragma once
// The sorted list of distinct 16-character codes of one element kind.
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zekodis {

inline constexpr size_t kCodeRecordSize = 16;
inline constexpr size_t kMaxCodesInFile = 1020;

class CodeList {
 public:
  using Code = std::array<uint8_t, kCodeRecordSize>;

  // Inserts a code (blank padded to 16 characters) in its sorted place; false when it is
  // already there.
  bool Insert(std::string_view code);
  bool Insert(const Code& code);
  bool Contains(std::string_view code) const;
  void Clear() { codes_.clear(); }
  size_t size() const { return codes_.size(); }
  bool empty() const { return codes_.empty(); }
  const std::vector<Code>& codes() const { return codes_; }

  static Code MakeCode(std::string_view text);

 private:
  std::vector<Code> codes_;
};

}  // namespace zekodis
