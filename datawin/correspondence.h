#pragma once
// Pairing the elements of a file being added with the elements already present (adding data
// from a file). Both sides are kept as arrays of partners: for each current element the index of
// its file partner, for each file element the index of its current partner, -1 for none. For
// rooms and teachers element 0 of both sides is always paired with each other.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "datawin/search_pattern.h"

namespace zekodis {

class Prompter;

// Records of one side in their file layout.
struct ElementRecords {
  const uint8_t* bytes = nullptr;
  int count = 0;
  size_t recordSize = 0;

  const uint8_t* Record(int index) const { return bytes + static_cast<size_t>(index) * recordSize; }
};

enum class CorrespondenceSide { kCurrent, kFile };

// The mode in which the dialog is always shown, with message 4365 in its title.
inline constexpr int kCorrespondenceAlwaysMode = 5;

// Bytes of a record searched in the dialog's lists: abbreviation and name.
inline constexpr size_t kCorrespondenceSearchedBytes = 40;

class Correspondence {
 public:
  Correspondence(int kind, ElementRecords current, ElementRecords file);

  int kind() const { return kind_; }
  const ElementRecords& current() const { return current_; }
  const ElementRecords& file() const { return file_; }
  const ElementRecords& Records(CorrespondenceSide side) const;
  // -1 when unpaired.
  int PartnerOfCurrent(int index) const { return currentPartner_[index]; }
  int PartnerOfFile(int index) const { return filePartner_[index]; }
  int Partner(CorrespondenceSide side, int index) const;
  const std::vector<int>& currentPartners() const { return currentPartner_; }
  const std::vector<int>& filePartners() const { return filePartner_; }

  // Clears every pair, pairs element 0 of rooms and teachers, then pairs equal elements at the
  // same index as long as they agree, then each remaining current element with the one file
  // element of the same key. Keys: abbreviation, level (unless ignored), for subjects format.
  void AutoPair(bool ignoreLevel);
  // After AutoPair: the counts differ or a pair was not found at the same index.
  bool SomethingToReview() const { return somethingToReview_; }
  // Whether the dialog is to be shown in mode.
  bool DialogNeeded(int mode) const {
    return mode == kCorrespondenceAlwaysMode || somethingToReview_;
  }

  int UnpairedCount(CorrespondenceSide side) const;
  // Clears every pair but element 0 of rooms and teachers.
  void ClearPairs();

  // The next unpaired element of side after from (wrapping; from itself examined last), or -1.
  int NextUnpaired(CorrespondenceSide side, int from) const;
  // The first current element whose pairing is not the identity, or -1.
  int FirstNonIdentity() const;

  // A double click or Enter on a file element: pairs it with the selected current element.
  // 0 when done, else the message that refuses it (4361 or 4366).
  int PairByUser(int current, int file);
  // A double click on a current element: unpairs it; 0 when done, else 4361 or 4366.
  int UnpairByUser(int current);

 private:
  bool IsFixed(int index) const;  // element 0 of rooms and teachers
  void Pair(int current, int file);
  bool SameKey(const uint8_t* a, const uint8_t* b, bool ignoreLevel) const;

  int kind_;
  ElementRecords current_;
  ElementRecords file_;
  std::vector<int> currentPartner_;
  std::vector<int> filePartner_;
  bool somethingToReview_ = false;
};

// The title of the dialog: "Correspondencia de " and the kind's name, with message 4365 in
// mode 5.
std::string CorrespondenceTitle(int kind, int mode);

// One line of a list: the element's number, "-", its partner's number when paired, the
// abbreviation, the level's abbreviation, for subjects the format digits, and the name.
// levelAbbreviation gives the five-character abbreviation of a level of that side.
std::string CorrespondenceLine(const Correspondence& c, CorrespondenceSide side, int index,
                               int days, const std::function<std::string(int)>& levelAbbreviation);

// F2 in a list: the first element after selected (wrapping, selected not examined) whose first
// 40 bytes contain the pattern, or -1.
int SearchCorrespondenceList(const ElementRecords& records, const SearchPattern& pattern,
                             int selected);

// The dialog ElijaCorrespondencia as the core sees it.
class CorrespondenceChooser {
 public:
  virtual ~CorrespondenceChooser() = default;
  // Lets the user review c (already paired); true on "Aceptar", false on "Cancelar".
  virtual bool Choose(Correspondence& c, int mode) = 0;
};

// AutoPair and, when needed, the dialog: 1 accepted (or nothing to review), 0 cancelled.
int ChooseCorrespondence(CorrespondenceChooser& chooser, Correspondence& c, int mode);

}  // namespace zekodis
