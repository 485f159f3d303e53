#pragma once
// Little-endian numbers inside the program's byte buffers, and a bounds-checked cursor over a
// file's bytes. Every multi-byte number in records and files is little-endian.
#include <cstddef>
#include <cstdint>
#include <span>

namespace zekodis {

inline uint16_t GetWord(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline int16_t GetSignedWord(const uint8_t* p) {
  return static_cast<int16_t>(GetWord(p));
}
inline uint32_t GetDword(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline void PutWord(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void PutDword(uint8_t* p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Walks a byte view; any step past the end sets a sticky failure and yields zeros, so a
// truncated structure can never produce data from outside the view.
class ByteCursor {
 public:
  explicit ByteCursor(std::span<const uint8_t> bytes, size_t offset = 0)
      : bytes_(bytes), offset_(offset), failed_(offset > bytes.size()) {}

  size_t offset() const { return offset_; }
  bool failed() const { return failed_; }
  size_t remaining() const { return failed_ ? 0 : bytes_.size() - offset_; }
  void Fail() { failed_ = true; }

  // Moves on by count bytes; fails when fewer remain.
  bool Skip(uint64_t count) {
    if (failed_ || count > bytes_.size() - offset_) return Fail(), false;
    offset_ += static_cast<size_t>(count);
    return true;
  }
  uint8_t PeekByte() {
    if (failed_ || offset_ >= bytes_.size()) return Fail(), 0;
    return bytes_[offset_];
  }
  uint8_t Byte() {
    uint8_t b = PeekByte();
    if (!failed_) ++offset_;
    return b;
  }
  uint16_t PeekWord() {
    if (failed_ || bytes_.size() - offset_ < 2) return Fail(), 0;
    return GetWord(bytes_.data() + offset_);
  }
  uint16_t Word() {
    uint16_t w = PeekWord();
    if (!failed_) offset_ += 2;
    return w;
  }
  uint32_t Dword() {
    if (failed_ || bytes_.size() - offset_ < 4) return Fail(), 0;
    uint32_t d = GetDword(bytes_.data() + offset_);
    offset_ += 4;
    return d;
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t offset_;
  bool failed_;
};

}  // namespace zekodis
