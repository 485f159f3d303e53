#pragma once
// What has changed in the document since it was loaded or saved.
#include <cstdint>
#include <string>

namespace zekodis {

class ModifiedFlags {
 public:
  static constexpr uint32_t kData = 1u << 0;
  static constexpr uint32_t kToSave = 1u << 1;
  static constexpr uint32_t kEnvironment = 1u << 2;
  static constexpr uint32_t kSinceSnapshot = 1u << 3;
  static constexpr uint32_t kKindMarksAll = 0x1E0u;  // bits 5..8, one per element kind
  static constexpr uint32_t kDataChangeMask = 0x3FBu;
  static constexpr uint32_t KindMarks(int kind) { return 1u << (5 + kind); }

  uint32_t word() const { return word_; }
  void set_word(uint32_t w) { word_ = w; }

  void MarkData() { word_ |= kData | kToSave | kSinceSnapshot | kKindMarksAll; }
  void MarkEnvironment() { word_ |= kToSave | kEnvironment; }
  // After a file has been loaded or saved.
  void SetLoadedOrSaved() { word_ = kKindMarksAll; }
  void ClearKindMarks(int kind) { word_ &= ~KindMarks(kind); }

  bool IsDataModified() const { return (word_ & kData) != 0; }
  bool IsSaveDue() const { return (word_ & (kData | kToSave)) != 0; }

  // Message 12 with "Sí" or "No" for the data and the environment bits (Windows-1252).
  std::string SavePromptText() const;

 private:
  uint32_t word_ = kKindMarksAll;
};

}  // namespace zekodis
