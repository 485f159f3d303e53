#pragma once
// Pairing the codes read back from a levels or types file with the current codes (dialog
// ElijaCorrespondencia for codes). Both sides are arrays of partners, -1 for none; the last code
// (level 63, type 16) is always paired with itself. On acceptance every code is paired, so the
// editor's new order is a permutation of the old one.
#include <string>
#include <vector>

#include "datawin/level_reorder.h"
#include "shell/prompter.h"

namespace zekodis {

class CodeCorrespondence {
 public:
  CodeCorrespondence(LabelListKind list, std::vector<LabelRow> current, std::vector<LabelRow> file);

  LabelListKind list() const { return list_; }
  int count() const { return static_cast<int>(current_.size()); }
  const std::vector<LabelRow>& current() const { return current_; }
  const std::vector<LabelRow>& file() const { return file_; }
  int PartnerOfCurrent(int i) const { return currentPartner_[i]; }
  int PartnerOfFile(int j) const { return filePartner_[j]; }

  // "Poner correspondencia": from scratch, each current code in order takes the first unpaired
  // file code whose abbreviation (levels) or name (types) is equal without regard to case.
  void AutoPair();
  // "Quitar correspondencia": every pair but the fixed one.
  void ClearPairs();
  int UnpairedCount() const;
  // The next unpaired code of a side after from, wrapping (from examined last); -1 when none.
  int NextUnpairedCurrent(int from) const;
  int NextUnpairedFile(int from) const;

  // A double click on a file code with the current code selected: 0 paired, else the message
  // that refuses it (4361, or 4398 / 4399 for the fixed code).
  int PairByUser(int current, int file);
  // A double click on a current code: 0 unpaired, else 4361, 4398 or 4399.
  int UnpairByUser(int current);

  // "Aceptar": with unpaired codes asks 4400; Yes pairs each unpaired current code in order with
  // the next unpaired file code. False (No) keeps the dialog open.
  bool Accept(Prompter& ui);
  // After Accept: the editor takes the file's rows in file order and each current code moves to
  // the position of its partner.
  void ApplyTo(CodeArrangement& arrangement) const;

  // A line of a list: its number, "-", the partner's number when paired, the text.
  std::string Line(bool fileSide, int index) const;

 private:
  int Last() const { return count() - 1; }
  int FixedCodeMessage() const;
  void Pair(int current, int file);
  const std::string& Key(const LabelRow& row) const;

  LabelListKind list_;
  std::vector<LabelRow> current_;
  std::vector<LabelRow> file_;
  std::vector<int> currentPartner_;
  std::vector<int> filePartner_;
};

}  // namespace zekodis
