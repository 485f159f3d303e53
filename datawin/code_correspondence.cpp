/*
 * Pairs the current level or type codes with codes read from a file. Both sides have the same
 * length, and two mirrored partner arrays use -1 for unpaired. The constructor fits the file rows
 * to the current count and pairs the last code with itself. AutoPair, ClearPairs and the user
 * calls keep that pair and keep the two arrays inverse to each other. Accept fills the remaining
 * gaps in order, and ApplyTo turns the pairing into the arrangement's new map and rows.
 */
#include "datawin/code_correspondence.h"

#include <algorithm>

#include "datawin/search_pattern.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

bool EqualNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // Case is folded through UpperCp1252, so the text is compared as code page 1252 bytes.
           return UpperCp1252(static_cast<uint8_t>(x)) == UpperCp1252(static_cast<uint8_t>(y));
         });
}

std::string Number(int n) {
  std::string text = std::to_string(n);
  // Numbers below 10 get one leading space so that " 7" lines up with "12"; longer numbers are not
  // padded.
  return std::string(text.size() < 2 ? 2 - text.size() : 0, ' ') + text;
}

int NextUnpaired(const std::vector<int>& partners, int from) {
  const int n = static_cast<int>(partners.size());
  for (int step = 1; step <= n; ++step) {
    // The double modulo keeps a negative from in range: with n = 5 and from = -1, step 1 gives 0,
    // so the search starts at the beginning.
    const int i = ((from + step) % n + n) % n;
    if (partners[i] < 0) return i;
  }
  return -1;
}

}  // namespace

CodeCorrespondence::CodeCorrespondence(LabelListKind list, std::vector<LabelRow> current,
                                       std::vector<LabelRow> file)
    : list_(list),
      current_(std::move(current)),
      file_(std::move(file)),
      currentPartner_(current_.size(), -1),
      filePartner_(current_.size(), -1) {
  // Extra file rows are dropped and missing ones become default rows, so both sides have count()
  // entries to match the partner arrays.
  file_.resize(current_.size());
  ClearPairs();
}

const std::string& CodeCorrespondence::Key(const LabelRow& row) const {
  return list_ == LabelListKind::kTypes ? row.name : row.abbreviation;
}

int CodeCorrespondence::FixedCodeMessage() const {
  return list_ == LabelListKind::kTypes ? msg::kType16NotEditable : msg::kLevel63NotEditable;
}

void CodeCorrespondence::Pair(int current, int file) {
  currentPartner_[current] = file;
  filePartner_[file] = current;
}

void CodeCorrespondence::ClearPairs() {
  std::fill(currentPartner_.begin(), currentPartner_.end(), -1);
  std::fill(filePartner_.begin(), filePartner_.end(), -1);
  if (count() > 0) Pair(Last(), Last());
}

void CodeCorrespondence::AutoPair() {
  ClearPairs();
  // Both loops stop before Last(), so the fixed pair is never matched by key; each file code goes
  // to at most one current code, the first in order.
  for (int i = 0; i < Last(); ++i) {
    for (int j = 0; j < Last(); ++j) {
      if (filePartner_[j] < 0 && EqualNoCase(Key(current_[i]), Key(file_[j]))) {
        Pair(i, j);
        break;
      }
    }
  }
}

int CodeCorrespondence::UnpairedCount() const {
  return static_cast<int>(std::count(currentPartner_.begin(), currentPartner_.end(), -1));
}

int CodeCorrespondence::NextUnpairedCurrent(int from) const {
  return NextUnpaired(currentPartner_, from);
}
int CodeCorrespondence::NextUnpairedFile(int from) const {
  return NextUnpaired(filePartner_, from);
}

int CodeCorrespondence::PairByUser(int current, int file) {
  if (current < 0 || file < 0 || current >= count() || file >= count()) return msg::kPairRule;
  if (current == Last() || file == Last()) return FixedCodeMessage();
  // A code already paired on either side must be unpaired before it can be paired again.
  if (currentPartner_[current] >= 0 || filePartner_[file] >= 0) return msg::kPairRule;
  Pair(current, file);
  return 0;
}

int CodeCorrespondence::UnpairByUser(int current) {
  if (current < 0 || current >= count()) return msg::kPairRule;
  if (current == Last()) return FixedCodeMessage();
  const int file = currentPartner_[current];
  if (file < 0) return msg::kPairRule;
  currentPartner_[current] = -1;
  filePartner_[file] = -1;
  return 0;
}

bool CodeCorrespondence::Accept(Prompter& ui) {
  if (UnpairedCount() == 0) return true;
  if (ui.AskYesNo(msg::kUnpairedAddedInOrder, kBoxQuestionNoDefault) != kAnswerYes) return false;
  int file = 0;
  for (int i = 0; i < count(); ++i) {
    if (currentPartner_[i] >= 0) continue;
    while (file < count() && filePartner_[file] >= 0) ++file;
    if (file == count()) break;
    Pair(i, file);
  }
  return true;
}

void CodeCorrespondence::ApplyTo(CodeArrangement& arrangement) const {
  CodeOrderMap map = arrangement.map();
  for (int i = 0; i < count(); ++i) {
    // The writes go to a copy but read the arrangement's own map, so each uses an old value: the
    // entry at current position i moves to its partner's position, and unpaired entries keep their
    // old slots.
    if (currentPartner_[i] >= 0) map[currentPartner_[i]] = arrangement.map()[i];
  }
  arrangement.rows() = file_;
  arrangement.SetMap(map);
}

std::string CodeCorrespondence::Line(bool fileSide, int index) const {
  const LabelRow& row = (fileSide ? file_ : current_)[index];
  const int partner = (fileSide ? filePartner_ : currentPartner_)[index];
  std::string line = Number(index + 1) + "-" + (partner >= 0 ? Number(partner + 1) : "  ") + " ";
  if (list_ != LabelListKind::kTypes) {
    std::string abbreviation = row.abbreviation;
    // The abbreviation is padded or cut to kAbbreviationLimit so that the names line up; type
    // lines have no abbreviation column.
    abbreviation.resize(kAbbreviationLimit, ' ');
    line += abbreviation + " ";
  }
  return line + row.name;
}

}  // namespace zekodis
