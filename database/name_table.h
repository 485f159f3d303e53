#pragma once
// The labels of levels, types, stored selections and posts: 419 labels one after another, each
// a length byte followed by that many Windows-1252 characters.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "database/modified_flags.h"
#include "shell/prompter.h"

namespace zekodis {

inline constexpr int kLabelCount = 419;
inline constexpr int kLabelsPerKind = 84;
inline constexpr int kTypeLabelBase = 64;       // + type, within a kind's block
inline constexpr int kSelectionLabelBase = 80;  // + stored selection - 1
inline constexpr int kSuiteLabelBase = 336;     // twenty labels of the suite
inline constexpr int kSuiteLabelCount = 20;
inline constexpr int kPostLabelBase = 356;     // + post
inline constexpr int kFictitiousLabel = 62;    // within a kind's block
inline constexpr int kFirstToPlaceLabel = 79;  // within a kind's block: type 15

constexpr int LevelLabelIndex(int kind, int level) {
  return kind * kLabelsPerKind + level;
}
constexpr int TypeLabelIndex(int kind, int type) {
  return kind * kLabelsPerKind + kTypeLabelBase + type;
}

// How SetLabel treats the first change: the caller's state word.
enum LabelChangeState : int {
  kLabelChangeMarked = 0,     // the document is already marked
  kLabelChangeMarkFirst = 1,  // mark the document on the first change
  kLabelChangeAskFirst = 2,   // ask "¿Abandonar los cambios?" before the first change
};

class NameTable {
 public:
  NameTable() { Reset(); }

  // The reset contents: empty labels but for 62 "FIC  FICTICIOS" and 79 "Primeros a poner"
  // of each element kind.
  void Reset();
  // Takes a label table as stored in a file (419 labels, already checked).
  bool Assign(Prompter& ui, const uint8_t* bytes, size_t size);

  // The label's bytes; an index outside 0..418 is taken as 356.
  std::string_view Text(int index) const;
  // Offset of the length byte of a label in Bytes().
  size_t OffsetOf(int index) const;
  const std::vector<uint8_t>& Bytes() const { return buffer_; }
  size_t Size() const { return used_; }

  // Stores a label (at most 255 characters). With state 1 or 2 the first real change marks the
  // document data-modified (state 2 asks first; Yes cancels); the state then becomes 0.
  // False when nothing was stored.
  bool SetLabel(Prompter& ui, int index, std::string_view text, int& state, ModifiedFlags& flags);

 private:
  bool Store(Prompter& ui, int index, std::string_view text);

  std::vector<uint8_t> buffer_;
  size_t used_ = 0;
};

// Label formatting for lists: the five abbreviation characters, a colon and at most rest
// characters of the name.
std::string FormatAbbreviatedLabel(std::string_view label, size_t rest);
// The first five characters of a label, blank padded.
std::string LabelAbbreviation(std::string_view label);

}  // namespace zekodis
