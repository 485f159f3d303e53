/*
 * Pairs the elements of one kind in the current timetable with those read from a file, using two
 * inverse partner arrays with -1 for unpaired. AutoPair first pairs the matching leading run
 * position by position, then pairs each remaining element whose key is unique on both sides. The
 * user can then pair and unpair by hand, while the fixed first room or teacher stays paired. The
 * free functions build the dialog title and list lines and search a list; ChooseCorrespondence
 * runs AutoPair and uses DialogNeeded to decide whether to show the chooser.
 */
#include "datawin/correspondence.h"

#include <cstring>
#include <string_view>
#include <unordered_map>

#include "database/element_kind.h"
#include "database/records.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

constexpr size_t kLevelByte = 144;
constexpr size_t kFormatOffset = 148;
constexpr size_t kFormatBytes = 8;

int Level(const uint8_t* record) {
  // The low six bits of the byte hold the level, 0..63.
  return record[kLevelByte] & 0x3F;
}

// The key elements are paired by: abbreviation, level unless ignored, format for subjects.
std::string PairingKey(int kind, const uint8_t* record, bool ignoreLevel) {
  std::string key(reinterpret_cast<const char*>(record), kAbbreviationWidth);
  // The key stores 1 + level, so level 0 becomes byte 1 and stays distinct from the '\0' that
  // marks an ignored level.
  key.push_back(ignoreLevel ? '\0' : static_cast<char>(1 + Level(record)));
  if (kind == kSubjects)
    key.append(reinterpret_cast<const char*>(record + kFormatOffset), kFormatBytes);
  return key;
}

// With right set, the padding goes on the left: PaddedNumber(7, 4, true) is "   7", and false
// gives "7   ". Longer numbers are not cut.
std::string PaddedNumber(int n, size_t width, bool right) {
  std::string s = std::to_string(n);
  if (s.size() >= width) return s;
  std::string pad(width - s.size(), ' ');
  return right ? pad + s : s + pad;
}

}  // namespace

Correspondence::Correspondence(int kind, ElementRecords current, ElementRecords file)
    : kind_(kind),
      current_(current),
      file_(file),
      currentPartner_(static_cast<size_t>(std::max(current.count, 0)), -1),
      filePartner_(static_cast<size_t>(std::max(file.count, 0)), -1) {}

const ElementRecords& Correspondence::Records(CorrespondenceSide side) const {
  return side == CorrespondenceSide::kCurrent ? current_ : file_;
}

int Correspondence::Partner(CorrespondenceSide side, int index) const {
  return side == CorrespondenceSide::kCurrent ? currentPartner_[index] : filePartner_[index];
}

bool Correspondence::IsFixed(int index) const {
  // Only index 0 of rooms and teachers is fixed, and the same test serves both sides.
  return index == 0 && (kind_ == kRooms || kind_ == kTeachers);
}

void Correspondence::Pair(int current, int file) {
  currentPartner_[current] = file;
  filePartner_[file] = current;
}

bool Correspondence::SameKey(const uint8_t* a, const uint8_t* b, bool ignoreLevel) const {
  if (std::memcmp(a, b, kAbbreviationWidth) != 0) return false;
  if (!ignoreLevel && Level(a) != Level(b)) return false;
  return kind_ != kSubjects || std::memcmp(a + kFormatOffset, b + kFormatOffset, kFormatBytes) == 0;
}

void Correspondence::ClearPairs() {
  std::fill(currentPartner_.begin(), currentPartner_.end(), -1);
  std::fill(filePartner_.begin(), filePartner_.end(), -1);
  // The fixed pair is made only when both sides have a first element.
  if (IsFixed(0) && current_.count > 0 && file_.count > 0) Pair(0, 0);
}

void Correspondence::AutoPair(bool ignoreLevel) {
  ClearPairs();
  int both = std::min(current_.count, file_.count);
  int index = IsFixed(0) ? 1 : 0;
  // For the leading run, with current A B C and file A B D, A and B pair in place and index stops
  // at 2.
  while (index < both && SameKey(current_.Record(index), file_.Record(index), ignoreLevel)) {
    Pair(index, index);
    ++index;
  }
  // Review is needed when the counts differ or the leading run stopped early; the unique-key pass
  // below does not affect it.
  somethingToReview_ = current_.count != file_.count || index < both;

  // A key pairs only when it is unique on both sides.
  struct FileKey {
    int count = 0;
    int index = -1;
  };
  std::unordered_map<std::string, FileKey> fileKeys;
  for (int j = 0; j < file_.count; ++j) {
    FileKey& k = fileKeys[PairingKey(kind_, file_.Record(j), ignoreLevel)];
    ++k.count;
    // For a key seen once, index is its only file position; for a repeated key it holds the last
    // one, which the count test below then rejects.
    k.index = j;
  }
  std::unordered_map<std::string, int> currentKeys;
  for (int i = 0; i < current_.count; ++i)
    ++currentKeys[PairingKey(kind_, current_.Record(i), ignoreLevel)];
  for (int i = 0; i < current_.count; ++i) {
    if (currentPartner_[i] >= 0) continue;
    std::string key = PairingKey(kind_, current_.Record(i), ignoreLevel);
    auto found = fileKeys.find(key);
    // A key that occurs more than once on either side pairs nothing, so duplicates are left to the
    // user.
    if (found == fileKeys.end() || found->second.count != 1 || currentKeys[key] != 1) continue;
    int j = found->second.index;
    // The file element may already be taken by the leading run, and a fixed element never pairs
    // here.
    if (filePartner_[j] < 0 && !IsFixed(j)) Pair(i, j);
  }
}

int Correspondence::UnpairedCount(CorrespondenceSide side) const {
  const std::vector<int>& partners =
      side == CorrespondenceSide::kCurrent ? currentPartner_ : filePartner_;
  return static_cast<int>(std::count(partners.begin(), partners.end(), -1));
}

int Correspondence::NextUnpaired(CorrespondenceSide side, int from) const {
  int n = Records(side).count;
  if (n <= 0) return -1;
  // An out-of-range from is treated as the last index, so the search starts at 0; from itself is
  // examined last.
  if (from < 0 || from >= n) from = n - 1;
  for (int step = 1; step <= n; ++step) {
    int index = (from + step) % n;
    if (Partner(side, index) < 0) return index;
  }
  return -1;
}

int Correspondence::FirstNonIdentity() const {
  for (int i = 0; i < current_.count; ++i) {
    // An unpaired element also counts here, because -1 never equals i.
    if (currentPartner_[i] != i) return i;
  }
  return -1;
}

int Correspondence::PairByUser(int current, int file) {
  if (current < 0 || current >= current_.count || file < 0 || file >= file_.count) {
    return msg::kPairRule;
  }
  // Fixed elements cannot be paired or unpaired by hand and get their own message.
  if (IsFixed(current) || IsFixed(file)) return msg::kFixedElementsPaired;
  if (currentPartner_[current] >= 0 || filePartner_[file] >= 0) return msg::kPairRule;
  Pair(current, file);
  return 0;
}

int Correspondence::UnpairByUser(int current) {
  if (current < 0 || current >= current_.count) return msg::kPairRule;
  if (IsFixed(current)) return msg::kFixedElementsPaired;
  int file = currentPartner_[current];
  if (file < 0) return msg::kPairRule;
  currentPartner_[current] = -1;
  filePartner_[file] = -1;
  return 0;
}

std::string CorrespondenceTitle(int kind, int mode) {
  std::string title(LoadMessage(msg::kCorrespondenceOf));
  // The kind's name is chosen by its offset from the subject message, so those message ids follow
  // kind order.
  if (IsElementKind(kind)) title += LoadMessage(msg::kKindNameSubject + kind);
  if (mode == kCorrespondenceAlwaysMode) title += LoadMessage(msg::kUnpairedAddedRestMerged);
  return title;
}

std::string CorrespondenceLine(const Correspondence& c, CorrespondenceSide side, int index,
                               int days, const std::function<std::string(int)>& levelAbbreviation) {
  const ElementRecords& records = c.Records(side);
  const uint8_t* record = records.Record(index);
  int partner = c.Partner(side, index);
  std::string line = PaddedNumber(index + 1, 4, true) + "-";
  // The partner number is left-aligned after the dash, e.g. "  12-3   ".
  line += partner >= 0 ? PaddedNumber(partner + 1, 4, false) : std::string(4, ' ');
  line += ' ';
  line.append(reinterpret_cast<const char*>(record), kAbbreviationWidth);
  line += ' ';
  // Without a callback the level column is blank; either way it is padded or cut to
  // kAbbreviationWidth.
  std::string level = levelAbbreviation ? levelAbbreviation(Level(record)) : std::string();
  level.resize(kAbbreviationWidth, ' ');
  line += level;
  line += ' ';
  if (c.kind() == kSubjects) {
    // Subject lines also show the format text for the given number of days.
    line += ConstSubjectRecord(record).FormatText(days);
    line += ' ';
  }
  line += TrimmedText(record + kAbbreviationWidth, kNameWidth);
  return line;
}

int SearchCorrespondenceList(const ElementRecords& records, const SearchPattern& pattern,
                             int selected) {
  int n = records.count;
  if (!pattern.IsValid() || n <= 0) return -1;
  // Without a valid selection, all n records are searched from 0. Otherwise the n - 1 others are
  // searched, starting just after the selection and wrapping, so the selected record is never a
  // hit.
  bool examineAll = selected < 0 || selected >= n;
  int first = examineAll ? 0 : selected + 1;
  int steps = examineAll ? n : n - 1;
  for (int step = 0; step < steps; ++step) {
    int index = (first + step) % n;
    std::string_view searched(reinterpret_cast<const char*>(records.Record(index)),
                              kCorrespondenceSearchedBytes);
    if (pattern.Contains(searched)) return index;
  }
  return -1;
}

int ChooseCorrespondence(CorrespondenceChooser& chooser, Correspondence& c, int mode) {
  c.AutoPair(false);
  // Pairing always runs first with levels taken into account. The result is 1 when no dialog is
  // needed or the chooser accepts, and 0 when the chooser declines.
  if (!c.DialogNeeded(mode)) return 1;
  return chooser.Choose(c, mode) ? 1 : 0;
}

}  // namespace zekodis
