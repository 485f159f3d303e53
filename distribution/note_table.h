#pragma once
// The notes of the distribution, file section 14: records of a length byte (5 + text length),
// the owner and item words of the note's key and the text (Windows-1252, at most 250
// characters, lines separated by CR LF); the chain ends with a byte below 5.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/modified_flags.h"
#include "database/tod_layout.h"
#include "shell/prompter.h"

namespace zekodis {

inline constexpr size_t kNoteTextLimit = 250;

// Items of a note key beside subject indices (below 4096).
inline constexpr int kLevelRowItem = 4096;  // + level 0..62
inline constexpr int kHeadingItem = 4200;
inline constexpr int kTotalItem = 4201;
inline constexpr int kTeacherRowItem = 4202;
inline constexpr int kTeachersTotalItem = 4203;

// What a note belongs to: owner is a teacher (department bits 0) or 512 x department.
struct NoteKey {
  uint16_t owner = 0;
  uint16_t item = 0;

  int Teacher() const { return owner & 0x1FF; }
  int Department() const { return owner >> 9; }
  bool IsSubjectItem() const { return item < kLevelRowItem; }
  uint32_t Packed() const { return (uint32_t{owner} << 16) | item; }
  friend bool operator==(const NoteKey&, const NoteKey&) = default;
};

struct NoteRecord {
  size_t offset = 0;  // of the length byte in the table
  int ordinal = 0;    // place in the chain
  NoteKey key;
  std::string_view text;
};

// A read-only view of the document's section 14 bytes.
class NoteList {
 public:
  explicit NoteList(const std::vector<uint8_t>& bytes) : chain_(bytes) {}

  // Every note in chain order.
  std::vector<NoteRecord> Records() const;
  // Calls f(const NoteRecord&) for every note in chain order.
  template <typename F>
  void ForEachNote(F&& f) const {
    size_t offset = 0;
    int ordinal = 0;
    while (offset < chain_.size() && chain_[offset] >= tod::kMinNoteLength &&
           offset + chain_[offset] <= chain_.size()) {
      f(RecordAt(offset, ordinal++));
      offset += chain_[offset];
    }
  }
  std::optional<NoteRecord> FindNote(NoteKey key) const;
  // Offset of the end byte.
  size_t EndOffset() const;

 private:
  NoteRecord RecordAt(size_t offset, int ordinal) const;

  const std::vector<uint8_t>& chain_;
};

// The same view with changes; changes mark the document data-modified.
class NoteTable : public NoteList {
 public:
  NoteTable(std::vector<uint8_t>& bytes, ModifiedFlags& flags)
      : NoteList(bytes), bytes_(bytes), flags_(flags) {}

  void DeleteNote(size_t offset);
  // Deletes the notes at these offsets (ascending) in one pass.
  void DeleteNotes(const std::vector<size_t>& offsets);
  // Writes a record in place of the end byte, then a new end byte; a text longer than 250
  // characters is cut. Message 0 and false when there is no memory.
  bool AppendNote(Prompter& ui, NoteKey key, std::string_view text);
  // Resizes the record at offset in place to hold text (cut at 250 characters; the following
  // records move) and stores it; marks the document only when the text changed. Message 0 and
  // false when there is no memory.
  bool ReplaceText(Prompter& ui, size_t offset, std::string_view text);
  // Trims trailing blanks, deletes the key's note and appends the text when it is not empty.
  bool StoreNote(Prompter& ui, NoteKey key, std::string_view text);

 private:
  // Room for one more record of textLength characters; message 0 and false without memory.
  bool MakeRoom(Prompter& ui, size_t textLength);

  std::vector<uint8_t>& bytes_;
  ModifiedFlags& flags_;
};

}  // namespace zekodis
