/*
 * Keeps the distribution table, 4-byte entries of an owner word and a subject word, sorted by a
 * packed key, and derives from it the figures of each department, teacher and subject and the
 * subjects, teachers, SIN DEPTO and misplaced lists. BuildSubjectTables must run first, since
 * every key holds a subject rank it computes. Open normalises and sorts the table, counts it and
 * keeps a byte copy in counted_. RefreshDistribution compares the table with that copy: a few
 * added, removed or changed entries are merged in, entries changed in place are regrouped, and
 * anything else is sorted and counted again. keys_ holds one key per table entry in table order;
 * byRank_ and slotOf_ index the same entries by subject rank.
 */
#include "distribution/distribution_model.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "database/byte_order.h"
#include "database/tod_layout.h"

namespace zekodis {
namespace {

// Upper bound of the per-teacher occurrence counts SubjectSpread gathers.
constexpr int kLoadCap = 255;
constexpr int kLevelRowLevels = 63;  // level 63 has no level row

// Entry keys: group << 19 | subject rank << 7 | department. Groups are the unassigned entries
// of each department (0..63) and then each teacher (63 + teacher).
constexpr int kGroupShift = 19;
// The rank takes the 12 bits above the 7 department bits, and the group starts above it.
constexpr int kRankShift = 7;
// One group for each department value, then one for each teacher index.
constexpr int kKeyGroups = kDepartmentValues + kTeacherIndexLimit;
// The 12 rank bits of a key.
int KeyRank(uint32_t key) {
  return static_cast<int>((key >> kRankShift) & 0x0FFF);
}

bool HasBit(uint64_t bits, int d) {
  return ((bits >> d) & 1) != 0;
}

// A subject's own department as compared with distribution departments.
int ComparableDepartment(int own) {
  // Clamps values above kDistributionNoDepartment to it, so any larger own department compares as
  // "no department".
  return own > kDistributionNoDepartment ? kDistributionNoDepartment : own;
}

// Sorts keys ascending: by merging the runs already in order when there are few (a table that
// one change has disturbed), else by counting passes over 11-bit digits from bit low up.
// False when they were in order already.
bool SortKeys(std::vector<uint32_t>& keys, std::vector<uint32_t>& scratch, int low) {
  // Up to this many runs the keys are merged; more runs mean the radix passes.
  constexpr size_t kFewRuns = 8;
  size_t n = keys.size();
  std::vector<size_t> runs = {0};
  // Counts descents only until there are more runs than kFewRuns; the exact count beyond that is
  // not needed.
  for (size_t i = 1; i < n && runs.size() <= kFewRuns; ++i) {
    if (keys[i] < keys[i - 1]) runs.push_back(i);
  }
  // A single run means already ascending: keys and scratch are left as they are.
  if (runs.size() == 1) return false;
  scratch.resize(n);
  // Merges neighbouring runs in pairs into scratch until one run is left. Runs {0, 5, 9} with n 12
  // become {0, 9, 12} after one pass and {0, 12} after the next.
  if (runs.size() <= kFewRuns) {
    runs.push_back(n);
    while (runs.size() > 2) {
      std::vector<size_t> merged = {0};
      for (size_t r = 0; r + 1 < runs.size(); r += 2) {
        size_t begin = runs[r];
        size_t middle = runs[r + 1];
        // With an odd number of runs the last one merges with an empty range, so it is copied and
        // scratch holds every key before the swap.
        size_t end = r + 2 < runs.size() ? runs[r + 2] : middle;
        std::merge(keys.begin() + begin, keys.begin() + middle, keys.begin() + middle,
                   keys.begin() + end, scratch.begin() + begin);
        merged.push_back(end);
      }
      // After the swap keys holds the merged pass; the old order in scratch is overwritten by the
      // next pass.
      keys.swap(scratch);
      runs.swap(merged);
    }
    return true;
  }
  constexpr int kDigitBits = 11;
  constexpr uint32_t kDigitMask = (1u << kDigitBits) - 1;
  constexpr int kKeyBits = 29;
  // Enough 11-bit digits to reach bit 29 from low: low 0 gives 3 passes, low 7 (department bits
  // skipped) gives 2 passes for bits 7 to 28.
  const int passes = (kKeyBits - low + kDigitBits - 1) / kDigitBits;
  std::array<std::array<uint32_t, 1u << kDigitBits>, 3> counts{};
  for (uint32_t key : keys) {
    // One read of the keys fills the histograms of every digit.
    for (int d = 0; d < passes; ++d) ++counts[d][(key >> (low + kDigitBits * d)) & kDigitMask];
  }
  // Each pass turns its histogram into exclusive starting offsets and scatters stably, so later
  // digits keep the order of earlier ones; the swap after every pass leaves the result in keys.
  for (int d = 0; d < passes; ++d) {
    uint32_t sum = 0;
    for (uint32_t& c : counts[d]) {
      uint32_t here = c;
      c = sum;
      sum += here;
    }
    int shift = low + kDigitBits * d;
    for (uint32_t key : keys) scratch[counts[d][(key >> shift) & kDigitMask]++] = key;
    keys.swap(scratch);
  }
  return true;
}

}  // namespace

// Sizes every per-subject, per-teacher and per-group table once, to its index limit, and builds
// the subject tables so keys can be made before Open runs.
DistributionModel::DistributionModel(TimetableDocument& doc, Prompter& ui,
                                     RemovedNotesNotice& notice)
    : doc_(doc),
      ui_(ui),
      notice_(notice),
      position_(kSubjectIndexLimit),
      level_(kSubjectIndexLimit),
      own_(kSubjectIndexLimit),
      hours_(kSubjectIndexLimit),
      load_(kTeacherIndexLimit),
      cells_(static_cast<size_t>(kSubjectIndexLimit) * kDepartmentValues),
      rankDepartments_(kSubjectIndexLimit),
      misplacedFlag_(kSubjectIndexLimit),
      groupCount_(kKeyGroups),
      groupHours_(kKeyGroups),
      groupBegin_(kKeyGroups + 1),
      teacherCells_(kTeacherIndexLimit),
      rankBegin_(kSubjectIndexLimit + 1),
      oldBegin_(kKeyGroups + 1),
      changedGroup_(kKeyGroups),
      rankTouched_(kSubjectIndexLimit) {
  teachers_.kind = ListKind::kTeachers;
  noDepartment_.kind = ListKind::kNoDepartment;
  misplaced_.kind = ListKind::kMisplaced;
  BuildSubjectTables();
}

void DistributionModel::Open() {
  // The subject tables do not depend on the entries: building them first lets the
  // normalisation and the sort share one pass.
  BuildSubjectTables();
  // With normalise set, every assigned entry also takes its teacher's current owner word.
  SortTable(true);
  RemoveDuplicateNotes();
  // sortKeys_ already holds the sorted keys of the rewritten table, so swapping makes them keys_
  // without recomputing them.
  keys_.swap(sortKeys_);
  CountKeys();
  // The byte copy later refreshes compare the table against.
  counted_ = doc_.distribution;
  countsCurrent_ = true;
  // Orphan notes are judged by HasEntry, HasCell and departmentLevels_, which exist only after
  // CountKeys.
  RemoveOrphanNotes();
  // The department list reads the counted hours and teacher counts.
  BuildDepartmentList();
  RebuildLists();
}

void DistributionModel::RefreshDistribution(bool changed) {
  if (changed) doc_.modified.MarkData();
  // Stale counts (new subject tables) always mean the full sort; otherwise the merge of a small
  // change is tried, then the in-place regroup, and the full sort only when both decline. Each
  // declining step returns false before it writes the table.
  if (!countsCurrent_ || !(UpdateSortAndCounts() || RegroupChangedOwners())) SortAndRecount();
  RemoveOrphanNotes();
  // Departments that became listable are added; none is taken off the list here.
  JoinListableDepartments();
  RebuildLists();
}

void DistributionModel::SortAndRecount() {
  // Without normalising, assigned entries keep their owner unless its department value is out of
  // range.
  SortTable(false);
  keys_.swap(sortKeys_);
  CountKeys();
  counted_ = doc_.distribution;
  countsCurrent_ = true;
}

// --- Order ---

void DistributionModel::BuildSubjectTables() {
  // New ranks make every key, count and misplaced flag built from the old ones stale.
  countsCurrent_ = false;
  misplacedBuilt_ = false;
  int n = doc_.RecordLimit(kSubjects);
  subjectCount_ = doc_.Count(kSubjects);
  std::fill(position_.begin(), position_.end(), -1);
  ownDepartments_ = 0;
  // One pass over the records: the order word of record p names the record shown at p.
  for (int s = 0; s < kSubjectIndexLimit; ++s) {
    const uint8_t* record = doc_.RecordAt(kSubjects, s);
    // The first position whose order word names a record r gives r's position; later positions
    // naming r are ignored.
    if (s < n) {
      int r = doc_.RecordAtPosition(kSubjects, s);
      if (r >= 0 && r < n && position_[r] < 0) position_[r] = s;
    }
    // The low six bits of byte 144 give the level, 0 to 63.
    level_[s] = record[144] & 0x3F;
    own_[s] = ConstSubjectRecord(record).Department();
    // Only subjects within the count and with a department value in range mark a department as
    // used.
    if (s < subjectCount_ && own_[s] < kDepartmentValues) ownDepartments_ |= uint64_t{1} << own_[s];
    hours_[s] = FormatHours(record);
  }
  // As PositionOf: a record no position shows is at the count; an index beyond the table is its
  // own position.
  for (int s = 0; s < kSubjectIndexLimit; ++s) {
    if (s >= n) {
      position_[s] = s;
    } else if (position_[s] < 0) {
      position_[s] = n;
    }
  }
  // Positions and levels are small: counting passes give both orders.
  std::vector<int> counts(kSubjectIndexLimit + 1);
  for (int s = 0; s < kSubjectIndexLimit; ++s) ++counts[position_[s] + 1];
  for (int p = 0; p < kSubjectIndexLimit; ++p) counts[p + 1] += counts[p];
  byPosition_.resize(kSubjectIndexLimit);
  for (int s = 0; s < kSubjectIndexLimit; ++s)
    byPosition_[counts[position_[s]]++] = static_cast<uint16_t>(s);
  // Subjects fed in display order and counted by level get a rank in (level, position) order.
  // Positions 0, 1, 2 with levels 2, 1, 2 give ranks 1, 0, 2. levelBegin_ keeps each level's first
  // rank.
  std::array<int, kDepartmentValues + 1> levelCounts{};
  for (int s = 0; s < kSubjectIndexLimit; ++s) ++levelCounts[level_[s] + 1];
  for (int l = 0; l < kDepartmentValues; ++l) levelCounts[l + 1] += levelCounts[l];
  levelBegin_ = levelCounts;
  byLevel_.resize(kSubjectIndexLimit);
  rank_.resize(kSubjectIndexLimit);
  for (uint16_t s : byPosition_) {
    int r = levelCounts[level_[s]]++;
    byLevel_[r] = s;
    rank_[s] = static_cast<uint16_t>(r);
    rankHours_[r] = hours_[s];
  }
}

// Gives every assigned entry its teacher's current owner word; unassigned entries are left
// untouched.
void DistributionModel::NormaliseDistribution() {
  std::array<uint16_t, kTeacherIndexLimit> owner{};
  for (int t = 1; t < kTeacherIndexLimit; ++t) {
    owner[t] = DistributionEntry::Owner(t, doc_.TeacherAt(t).Level());
  }
  DistributionTable table(doc_.distribution);
  uint8_t* p = doc_.distribution.data();
  for (int i = 0, n = table.Count(); i < n; ++i, p += 4) {
    // The low 9 bits of the owner word are the teacher; 0 means unassigned.
    int t = GetWord(p) & 0x1FF;
    if (t != 0 && GetWord(p) != owner[t]) PutWord(p, owner[t]);
  }
}

// An assigned entry takes its teacher's department, an unassigned one the no-department value.
DistributionEntry DistributionModel::Repaired(DistributionEntry e) const {
  e.owner = e.IsAssigned()
                ? DistributionEntry::Owner(e.Teacher(), doc_.TeacherAt(e.Teacher()).Level())
                : DistributionEntry::Owner(0, kDistributionNoDepartment);
  return e;
}

void DistributionModel::RepairDepartmentValues() {
  DistributionTable table(doc_.distribution);
  for (int i = 0; i < table.Count(); ++i) {
    DistributionEntry e = table.At(i);
    if (e.Department() >= kDepartmentValues) table.Set(i, Repaired(e));
  }
}

// The entry order: teacher; for unassigned entries the department; the subject's level; its
// display position. A key holds the group (the department of an unassigned entry, else 63 +
// the teacher; 10 bits), the subject's rank in the (level, position) order (12 bits) and the
// department (7 bits), so that only identical entries (but for the subject word's unused bits)
// have equal keys.
uint32_t DistributionModel::EntryKey(DistributionEntry e) const {
  // Masking the department keeps the group of an unassigned entry in range. An unassigned entry of
  // department 3 whose subject has rank 10 gets (3 << 19) | (10 << 7) | 3 = 1574147.
  uint32_t group = e.IsAssigned() ? static_cast<uint32_t>(kDepartmentValues - 1 + e.Teacher())
                                  : static_cast<uint32_t>(e.Department() & 63);
  return (group << kGroupShift) | (uint32_t{rank_[e.Subject()]} << kRankShift) |
         static_cast<uint32_t>(e.Department());
}

// Rebuilds the entry from its key; the subject word becomes the record at that rank, so bits above
// the subject index are dropped.
DistributionEntry DistributionModel::EntryOfKey(uint32_t key) const {
  uint32_t group = key >> kGroupShift;
  int teacher = group < kDepartmentValues ? 0 : static_cast<int>(group) - (kDepartmentValues - 1);
  return DistributionEntry::Make(teacher, static_cast<int>(key & 0x7F), byLevel_[KeyRank(key)]);
}

void DistributionModel::SortDistribution() {
  SortTable(false);
}

// One pass computes each entry's key with its owner fixed, then sorts; the table is rewritten only
// when it changes.
void DistributionModel::SortTable(bool normalise) {
  std::array<uint16_t, kTeacherIndexLimit> owners{};
  for (int t = 1; t < kTeacherIndexLimit; ++t) {
    owners[t] = DistributionEntry::Owner(t, doc_.TeacherAt(t).Level());
  }
  constexpr uint16_t kUnassignedRepaired = DistributionEntry::Owner(0, kDistributionNoDepartment);
  DistributionTable table(doc_.distribution);
  int n = table.Count();
  sortKeys_.resize(n);
  uint8_t* p = doc_.distribution.data();
  // When every assigned entry has its teacher's department, the department bits of a key follow
  // from the rest and need no sorting pass.
  bool departmentsFollow = true;
  bool rewrite = false;
  for (int i = 0; i < n; ++i, p += 4) {
    uint16_t owner = GetWord(p);
    uint16_t subject = GetWord(p + 2);
    int t = owner & 0x1FF;
    // A department value out of range marks the entry as damaged, whatever the normalise setting.
    bool damaged = (owner >> 9) >= kDepartmentValues;
    uint16_t teachers = owners[t];
    // assigned is the owner an assigned entry gets: its teacher's when normalising or damaged,
    // else its own.
    uint16_t assigned = normalise || damaged ? teachers : owner;
    uint16_t unassigned = damaged ? kUnassignedRepaired : owner;
    // Masks rather than branches: assigned and unassigned entries come in no order.
    uint32_t teacherMask = 0u - static_cast<uint32_t>(t != 0);
    uint16_t fixed = static_cast<uint16_t>((assigned & teacherMask) | (unassigned & ~teacherMask));
    // Cleared once an assigned entry keeps a department other than its teacher's; then the
    // department bits must be sorted too.
    departmentsFollow &= ((fixed ^ teachers) & teacherMask) == 0;
    // Bits above the subject index in the subject word also force a rewrite, which clears them.
    rewrite |= fixed != owner || (subject & 0xF000) != 0;
    uint32_t department = uint32_t{fixed} >> 9;
    // Branch-free group: department for an unassigned entry; for an assigned one department plus
    // (group of t minus department), that is the teacher's group.
    uint32_t group = department + ((static_cast<uint32_t>(kDepartmentValues - 1 + t) - department) &
                                   teacherMask);
    sortKeys_[i] =
        (group << kGroupShift) | (uint32_t{rank_[subject & 0x0FFF]} << kRankShift) | department;
  }
  // Bytes already in order and needing no fix stay untouched; sortKeys_ is ascending either way.
  if (!SortKeys(sortKeys_, keysScratch_, departmentsFollow ? kRankShift : 0) && !rewrite) return;
  WriteTable(sortKeys_);
}

// Writes each entry from its key (teacher | department << 9, then the record at that rank), so
// byLevel_ must match the ranks the keys were made with. The end word is not touched: the table
// keeps its length.
void DistributionModel::WriteTable(const std::vector<uint32_t>& keys) {
  uint8_t* p = doc_.distribution.data();
  for (size_t i = 0; i < keys.size(); ++i, p += 4) {
    uint32_t key = keys[i];
    uint32_t group = key >> kGroupShift;
    uint32_t teacher = group < kDepartmentValues ? 0 : group - (kDepartmentValues - 1);
    PutWord(p, static_cast<uint16_t>(teacher | ((key & 0x7F) << 9)));
    PutWord(p + 2, byLevel_[KeyRank(key)]);
  }
}

// The first index whose key is not below key, or Count() when none is. Keys are recomputed from
// the table as stored, so the table must be sorted, but keys_ need not be current.
int DistributionModel::LowerBound(uint32_t key) const {
  DistributionTable table(doc_.distribution);
  int low = 0;
  int high = table.Count();
  while (low < high) {
    int middle = low + (high - low) / 2;
    if (EntryKey(table.At(middle)) < key) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

int DistributionModel::FindEntry(uint16_t owner, int position) const {
  // With no position, the lowest key of the owner.
  int subject = position >= 0 ? doc_.RecordAtPosition(kSubjects, position) & 0x0FFF : byLevel_[0];
  uint32_t key = EntryKey({owner, static_cast<uint16_t>(subject)});
  // Clearing the department bits finds the first entry of that owner and subject in any
  // department, or where it would be inserted.
  return LowerBound(key & ~uint32_t{0x7F});
}

// Searches only the owner's group slice of keys_, so keys_ and groupBegin_ must be current. The
// key includes the department: an assigned entry counts only with the owner's department.
bool DistributionModel::HasEntry(uint16_t owner, int subject) const {
  uint32_t key = EntryKey({owner, static_cast<uint16_t>(subject & 0x0FFF)});
  uint32_t group = key >> kGroupShift;
  return std::binary_search(keys_.begin() + groupBegin_[group],
                            keys_.begin() + groupBegin_[group + 1], key);
}

// --- Figures ---

int DistributionModel::StaffContribution(int t) const {
  int weekly = doc_.TeacherAt(t).WeeklyHours();
  return weekly != 0 ? weekly : CappedLoad(t);
}

// Department totals over teacher indexes 1 to Count - 1, each teacher counted in the department
// his Level gives.
void DistributionModel::CountTeachers() {
  for (DepartmentFigures& d : departments_) d.weeklyTotal = d.staffHours = d.teacherCount = 0;
  int teachers = doc_.Count(kTeachers);
  for (auto& list : departmentTeachers_) list.clear();
  for (int t = 1; t < teachers; ++t) {
    TeacherRecord r = doc_.TeacherAt(t);
    DepartmentFigures& d = departments_[r.Level()];
    d.weeklyTotal += r.WeeklyHours();
    d.staffHours += StaffContribution(t);
    ++d.teacherCount;
  }
  // departmentTeachers_ lists each department's teachers in display order, skipping positions
  // whose record is outside 1 to Count - 1.
  for (int p = 1; p < teachers; ++p) {
    int t = doc_.RecordAtPosition(kTeachers, p);
    if (t >= 1 && t < teachers) departmentTeachers_[doc_.TeacherAt(t).Level()].push_back(t);
  }
}

// groupBegin_[g] is where group g starts in keys_ and in the table; the last element is the entry
// count.
void DistributionModel::FindGroupBegins() {
  groupBegin_[0] = 0;
  for (int g = 0; g < kKeyGroups; ++g) groupBegin_[g + 1] = groupBegin_[g] + groupCount_[g];
}

// Whether the subject of rank is misplaced, adding its hours and unassigned hours when it is.
bool DistributionModel::MisplacedContribution(int rank, MisplacedFigures& figures) const {
  uint64_t departments = rankDepartments_[rank];
  int s = byLevel_[rank];
  int own = ComparableDepartment(own_[s]);
  // A subject of several departments or of none waits in the list, with no hours, until it has
  // entries or a department of its own.
  if (departments == 0) return own == kDistributionNoDepartment && s < subjectCount_;
  // A subject whose entries are all in its own department is not misplaced. Own department 2 with
  // cells only in 2 gives false; cells in 2 and 5 give true and add the hours of both. A subject
  // without its own department is misplaced wherever its entries are.
  if (own != kDistributionNoDepartment && departments == (uint64_t{1} << own)) return false;
  int entries = 0;
  int unassigned = 0;
  for (; departments != 0; departments &= departments - 1) {
    CellCount cell = Cell(rank, std::countr_zero(departments));
    entries += cell.entries;
    unassigned += cell.unassigned;
  }
  figures.hours += entries * hours_[s];
  figures.unassignedHours += unassigned * hours_[s];
  return true;
}

// Keys straight from the table, unsorted: the table must already be in key order.
void DistributionModel::Recount() {
  DistributionTable table(doc_.distribution);
  keys_.resize(table.Count());
  for (int i = 0; i < table.Count(); ++i) keys_[i] = EntryKey(table.At(i));
  CountKeys();
}

// CountGroups, then BuildRankOrder, then CountRanks, which reads byRank_ and rankBegin_; every
// teacher's cell cache is invalidated last.
void DistributionModel::CountKeys() {
  CountGroups();
  BuildRankOrder();
  CountRanks();
  for (TeacherCells& cells : teacherCells_) cells.level = -1;
}

// The figures of each group and department, from keys_ in entry order.
void DistributionModel::CountGroups() {
  // Both flags drop here; the callers set countsCurrent_ once the whole count is done.
  countsCurrent_ = false;
  misplacedBuilt_ = false;
  int n = static_cast<int>(keys_.size());
  for (DepartmentFigures& d : departments_) d.hours = d.assigned = d.unassigned = 0;
  std::fill(groupCount_.begin(), groupCount_.end(), 0);
  std::fill(groupHours_.begin(), groupHours_.end(), 0);
  // Keys of one group and department are together; their hours are summed before they are
  // added to the figures.
  constexpr uint32_t kRankBits = 0x0FFFu << kRankShift;
  for (int i = 0; i < n;) {
    uint32_t head = keys_[i] & ~kRankBits;
    int hours = 0;
    int j = i;
    for (; j < n && (keys_[j] & ~kRankBits) == head; ++j) hours += rankHours_[KeyRank(keys_[j])];
    uint32_t group = head >> kGroupShift;
    DepartmentFigures& d = departments_[head & 63];
    d.hours += hours;
    (group >= kDepartmentValues ? d.assigned : d.unassigned) += hours;
    groupHours_[group] += hours;
    groupCount_[group] += j - i;
    i = j;
  }
  load_[0] = 0;
  // A teacher's load is the hours of his group.
  for (int t = 1; t < kTeacherIndexLimit; ++t) load_[t] = groupHours_[kDepartmentValues - 1 + t];
  FindGroupBegins();
  CountTeachers();
}

// byRank_ and slotOf_ from keys_: a counting pass over the subject ranks.
void DistributionModel::BuildRankOrder() {
  int n = static_cast<int>(keys_.size());
  std::fill(rankBegin_.begin(), rankBegin_.end(), 0);
  for (uint32_t key : keys_) ++rankBegin_[KeyRank(key) + 1];
  for (int r = 0; r < kSubjectIndexLimit; ++r) rankBegin_[r + 1] += rankBegin_[r];
  // cursor_ starts at each rank's first slot; being stable, the pass keeps table order within a
  // rank. slotOf_[i] is where entry i went in byRank_.
  cursor_.assign(rankBegin_.begin(), rankBegin_.end() - 1);
  byRank_.resize(n);
  slotOf_.resize(n);
  for (int i = 0; i < n; ++i) {
    uint32_t key = keys_[i];
    int slot = cursor_[KeyRank(key)]++;
    byRank_[slot] = key;
    slotOf_[i] = slot;
  }
  byRankCurrent_ = true;
}

// The figures of each subject rank, from byRank_. The cells a rank had in the last count are
// cleared as the rank comes, next to the cells counted for it now.
void DistributionModel::CountRanks() {
  for (auto& ranks : departmentRanks_) ranks.fill(0);
  misplacedTotals_ = {};
  const uint32_t* byRank = byRank_.data();
  for (int r = 0; r < kSubjectIndexLimit; ++r) {
    CellCount* cells = cells_.data() + static_cast<size_t>(r) * kDepartmentValues;
    // Clearing only the cells the rank had last time keeps cells_ clean without a full clear,
    // provided rankDepartments_ still holds the last count's bits.
    for (uint64_t m = rankDepartments_[r]; m != 0; m &= m - 1) cells[std::countr_zero(m)] = {};
    int begin = rankBegin_[r];
    int end = rankBegin_[r + 1];
    uint64_t departments = 0;
    // Counted run by run of one department (a subject's entries are mostly in one).
    for (int i = begin; i < end;) {
      // Within a rank, byRank_ is in table order, so one department's entries may come in several
      // runs; hence the += below.
      uint32_t d = byRank[i] & 63;
      int entries = 0;
      int unassigned = 0;
      for (; i < end && (byRank[i] & 63) == d; ++i) {
        ++entries;
        unassigned += (byRank[i] >> kGroupShift) < kDepartmentValues ? 1 : 0;
      }
      departments |= uint64_t{1} << d;
      cells[d].entries += entries;
      cells[d].unassigned += unassigned;
    }
    rankDepartments_[r] = departments;
    for (; departments != 0; departments &= departments - 1) {
      // departmentRanks_[d] is a bit set of the ranks with a cell in department d, read by the
      // level rows and LevelRowCounts.
      departmentRanks_[std::countr_zero(departments)][r / 64] |= uint64_t{1} << (r % 64);
    }
    misplacedFlag_[byLevel_[r]] = MisplacedContribution(r, misplacedTotals_);
  }
  // departmentLevels_ is refreshed here too, as BuildLevelRows records each department's levels.
  for (int d = 0; d < kDepartmentValues; ++d) BuildLevelRows(d);
}

// Adds (sign 1) or takes away (sign -1) one entry of that key.
void DistributionModel::CountEntry(uint32_t key, int sign) {
  int rank = KeyRank(key);
  int h = hours_[byLevel_[rank]];
  uint32_t group = key >> kGroupShift;
  // groupBegin_ is not updated here; callers run FindGroupBegins after the last CountEntry.
  bool assigned = group >= kDepartmentValues;
  int d = static_cast<int>(key & 63);
  DepartmentFigures& figures = departments_[d];
  figures.hours += sign * h;
  (assigned ? figures.assigned : figures.unassigned) += sign * h;
  groupCount_[group] += sign;
  if (assigned) {
    int t = static_cast<int>(group) - (kDepartmentValues - 1);
    load_[t] += sign * h;
    // The teacher's cell cache is dropped, as his runs changed.
    teacherCells_[t].level = -1;
  }
  CellCount& cell = cells_[static_cast<size_t>(rank) * kDepartmentValues + d];
  cell.entries += sign;
  if (!assigned) cell.unassigned += sign;
  uint64_t bit = uint64_t{1} << d;
  uint64_t rankBit = uint64_t{1} << (rank % 64);
  // A cell left with no entries leaves both bit sets, so HasCell and the lists skip it.
  if (cell.entries != 0) {
    rankDepartments_[rank] |= bit;
    departmentRanks_[d][rank / 64] |= rankBit;
  } else {
    rankDepartments_[rank] &= ~bit;
    departmentRanks_[d][rank / 64] &= ~rankBit;
  }
}

namespace {

constexpr size_t kEntryBytes = 4;
constexpr int kCompareBlock = 64;  // entries compared at once

// The first entry at or after from where a and b differ, or n.
int FirstDifference(const uint8_t* a, const uint8_t* b, int from, int n) {
  int i = from;
  while (i < n) {
    int block = std::min(kCompareBlock, n - i);
    if (std::memcmp(a + kEntryBytes * i, b + kEntryBytes * i, kEntryBytes * block) != 0) break;
    i += block;
  }
  while (i < n && std::memcmp(a + kEntryBytes * i, b + kEntryBytes * i, kEntryBytes) == 0) ++i;
  return i;
}

}  // namespace

// True once table, keys_ and counts follow the change; false, with the table untouched, when the
// change is larger than limit.
bool DistributionModel::UpdateSortAndCounts() {
  DistributionTable table(doc_.distribution);
  int n = table.Count();
  // counted_ holds the entries plus the 2-byte end word.
  int old = static_cast<int>((counted_.size() - 2) / kEntryBytes);
  const uint8_t* now = doc_.distribution.data();
  const uint8_t* before = counted_.data();
  // A small change costs a few binary searches and a copy of the table; a large one is sorted
  // and counted from scratch.
  const int limit = std::max(kCompareBlock, std::min(n, old) / 16);
  removedAt_.clear();
  int firstAdded = n;
  int lastAdded = n;
  // Same length: each differing index counts as one entry removed and one added at the same index.
  if (n == old) {
    // Many changes are told quickly, before any is looked at.
    int differing = 0;
    // The limit is checked only between blocks, so whole blocks are counted.
    for (int i = 0; i < n && differing < limit;) {
      int block = std::min(kCompareBlock, n - i);
      for (int end = i + block; i < end; ++i) {
        uint32_t a = 0;
        uint32_t b = 0;
        std::memcpy(&a, now + kEntryBytes * i, kEntryBytes);
        std::memcpy(&b, before + kEntryBytes * i, kEntryBytes);
        differing += a != b ? 1 : 0;
      }
    }
    if (differing >= limit) return false;
    for (int i = FirstDifference(now, before, 0, n); i < n;
         i = FirstDifference(now, before, i + 1, n)) {
      if (static_cast<int>(removedAt_.size()) >= limit) return false;
      removedAt_.push_back(i);
    }
    // Nothing in the table changed, so only the teacher figures are recounted.
    if (removedAt_.empty()) {
      CountTeachers();  // their records may have changed
      return true;
    }
  } else {
    // Different length: the change is the middle between the common prefix and the common suffix.
    // Old 10 entries, new 11 with one inserted at 4: prefix 4, suffix 6, nothing removed and new
    // entry 4 added.
    int shorter = std::min(n, old);
    int prefix = FirstDifference(now, before, 0, shorter);
    int suffix = 0;
    // The suffix stops at shorter - prefix so prefix and suffix never overlap in the shorter
    // table.
    while (suffix < shorter - prefix) {
      int block = std::min(kCompareBlock, shorter - prefix - suffix);
      if (std::memcmp(now + kEntryBytes * (n - suffix - block),
                      before + kEntryBytes * (old - suffix - block), kEntryBytes * block) != 0) {
        while (std::memcmp(now + kEntryBytes * (n - suffix - 1),
                           before + kEntryBytes * (old - suffix - 1), kEntryBytes) == 0) {
          ++suffix;
        }
        break;
      }
      suffix += block;
    }
    // Removed plus added entries over the limit mean the full sort.
    if ((old - suffix - prefix) + (n - suffix - prefix) > limit) return false;
    for (int i = prefix; i < old - suffix; ++i) removedAt_.push_back(i);
    firstAdded = prefix;
    lastAdded = n - suffix;
  }

  // What left the table and what came into it.
  removedKeys_.clear();
  addedKeys_.clear();
  for (int i : removedAt_) removedKeys_.push_back(keys_[i]);
  // A damaged department is repaired in the live table before the entry is keyed.
  auto add = [&](int i) {
    DistributionEntry e = table.At(i);
    if (e.Department() >= kDepartmentValues) {
      e = Repaired(e);
      table.Set(i, e);
    }
    addedKeys_.push_back(EntryKey(e));
  };
  if (n == old) {
    for (int i : removedAt_) add(i);
  } else {
    for (int i = firstAdded; i < lastAdded; ++i) add(i);
  }
  // Sorted so the added keys merge into the old order in one pass.
  std::sort(addedKeys_.begin(), addedKeys_.end());

  // The new order: the old one without the entries that left, with those that came merged in.
  keysScratch_.resize(n);
  bytesScratch_.resize(doc_.distribution.size());
  uint8_t* out = bytesScratch_.data();
  int written = 0;
  int from = 0;
  // Copies old keys and old bytes from the snapshot between from and to; the live table is
  // overwritten only at the end.
  auto copyOld = [&](int to) {
    if (to <= from) return;
    std::copy(keys_.begin() + from, keys_.begin() + to, keysScratch_.begin() + written);
    std::memcpy(out + kEntryBytes * written, before + kEntryBytes * from,
                kEntryBytes * (to - from));
    written += to - from;
    from = to;
  };
  size_t removed = 0;
  // Each added key goes after every equal old key; removed indexes before its place are skipped by
  // copying up to them and stepping past.
  for (uint32_t key : addedKeys_) {
    int place = static_cast<int>(std::upper_bound(keys_.begin(), keys_.end(), key) - keys_.begin());
    for (; removed < removedAt_.size() && removedAt_[removed] < place; ++removed) {
      copyOld(removedAt_[removed]);
      from = removedAt_[removed] + 1;
    }
    copyOld(place);
    keysScratch_[written] = key;
    DistributionEntry e = EntryOfKey(key);
    // Added entries are written from their keys, in normalised form.
    PutWord(out + kEntryBytes * written, e.owner);
    PutWord(out + kEntryBytes * written + 2, e.subjectWord);
    ++written;
  }
  for (; removed < removedAt_.size(); ++removed) {
    copyOld(removedAt_[removed]);
    from = removedAt_[removed] + 1;
  }
  copyOld(old);
  // Closes the merged table with the end word after the n entries.
  PutWord(out + kEntryBytes * n, kDistributionEnd);

  // The counts follow the entries that left and came; the misplaced totals change only by the
  // subjects concerned.
  touchedRanks_.clear();
  uint64_t touchedDepartments = 0;
  for (const std::vector<uint32_t>* keys : {&removedKeys_, &addedKeys_}) {
    for (uint32_t key : *keys) {
      touchedDepartments |= uint64_t{1} << (key & 63);
      int r = KeyRank(key);
      // rankTouched_ keeps each rank once in touchedRanks_; it is reset below so it is all zero
      // for the next call.
      if (rankTouched_[r]) continue;
      rankTouched_[r] = 1;
      touchedRanks_.push_back(r);
    }
  }
  MisplacedFigures earlier;
  // The touched subjects' misplaced hours before the counts change, to take them out of the
  // totals.
  for (int r : touchedRanks_) MisplacedContribution(r, earlier);
  for (uint32_t key : removedKeys_) CountEntry(key, -1);
  for (uint32_t key : addedKeys_) CountEntry(key, 1);
  MisplacedFigures after;
  for (int r : touchedRanks_) {
    rankTouched_[r] = 0;
    bool was = misplacedFlag_[byLevel_[r]] != 0;
    bool is = MisplacedContribution(r, after);
    misplacedFlag_[byLevel_[r]] = is;
    // The misplaced list is rebuilt only when a subject concerned was or is misplaced.
    if (was || is) misplacedBuilt_ = false;
  }
  misplacedTotals_.hours += after.hours - earlier.hours;
  misplacedTotals_.unassignedHours += after.unassignedHours - earlier.unassignedHours;
  for (; touchedDepartments != 0; touchedDepartments &= touchedDepartments - 1) {
    // Only departments whose cells changed get their level rows again.
    BuildLevelRows(std::countr_zero(touchedDepartments));
  }
  load_[0] = 0;
  FindGroupBegins();
  CountTeachers();

  // byRank_ and slotOf_ were not maintained here, so they are marked stale for
  // RegroupChangedOwners.
  std::memcpy(doc_.distribution.data(), out, bytesScratch_.size());
  keys_.swap(keysScratch_);
  counted_.swap(bytesScratch_);
  byRankCurrent_ = false;
  return true;
}

// Many entries changed in place, each keeping its subject (the commands that give or take
// teachers or move occurrences between departments): the entries in subject rank order take
// their new keys, and one stable counting pass over the groups puts them in entry order. False,
// with nothing changed, when the table differs otherwise, when some department value needs
// repairing or some assigned entry's department is not its teacher's (the full sort orders
// those).
bool DistributionModel::RegroupChangedOwners() {
  DistributionTable table(doc_.distribution);
  const int n = table.Count();
  // In-place changes keep the length; any other change declines.
  if (static_cast<int>((counted_.size() - 2) / kEntryBytes) != n) return false;
  std::array<uint16_t, kTeacherIndexLimit> owners{};
  for (int t = 1; t < kTeacherIndexLimit; ++t) {
    owners[t] = DistributionEntry::Owner(t, doc_.TeacherAt(t).Level());
  }
  // slotOf_ must point into a byRank_ matching keys_ before keys are rewritten through it.
  if (!byRankCurrent_) BuildRankOrder();
  // The changed entries take their new keys in the rank order and in the group counts. What
  // this changes is built again from scratch when the table turns out to need the full sort.
  byRankCurrent_ = false;
  const uint8_t* now = doc_.distribution.data();
  const uint8_t* before = counted_.data();
  const uint32_t* keys = keys_.data();
  const int* slotOf = slotOf_.data();
  uint32_t* byRank = byRank_.data();
  int* groupCount = groupCount_.data();
  bool sound = true;
  for (int i = 0; i < n; ++i) {
    uint32_t entry = 0;
    uint32_t counted = 0;
    std::memcpy(&entry, now + kEntryBytes * i, kEntryBytes);
    std::memcpy(&counted, before + kEntryBytes * i, kEntryBytes);
    uint16_t owner = GetWord(now + kEntryBytes * i);
    uint16_t teachers = owners[owner & 0x1FF];
    // Checked on every entry, changed or not: department values in range and each assigned entry
    // with its teacher's owner. An unassigned entry has owners[0], which is 0.
    sound &= (owner >> 9) < kDepartmentValues && (teachers == 0 || owner == teachers);
    if (entry == counted) continue;
    // A changed entry must keep its subject word, so its rank and slot stay valid.
    sound &= GetWord(now + kEntryBytes * i + 2) == GetWord(before + kEntryBytes * i + 2);
    uint32_t old = keys[i];
    uint32_t department = owner >> 9;
    uint32_t group = teachers != 0 ? kDepartmentValues - 1 + (owner & 0x1FFu) : department;
    // The key changes in place in byRank_: rank bits kept, group and department replaced, so
    // byRank_ stays ordered by rank.
    byRank[slotOf[i]] = (group << kGroupShift) | (old & (0x0FFFu << kRankShift)) | department;
    uint32_t oldGroup = old >> kGroupShift;
    --groupCount[oldGroup];
    ++groupCount[group];
    changedGroup_[oldGroup] = 1;
    changedGroup_[group] = 1;
  }
  if (!sound) {
    std::fill(changedGroup_.begin(), changedGroup_.end(), 0);
    return false;
  }
  byRankCurrent_ = true;
  // The old group starts are kept to find the unchanged groups' entries in keys_ and in the
  // snapshot.
  std::copy(groupBegin_.begin(), groupBegin_.end(), oldBegin_.begin());
  FindGroupBegins();
  // A group that neither lost nor gained entries keeps them as they were, only moved with the
  // groups before it; the others are put in order from the rank order: stable by group, so by
  // rank within a group (the department follows from the group and the teacher).
  keysScratch_.resize(n);
  slotScratch_.resize(n);
  uint32_t* sorted = keysScratch_.data();
  int* slotOfPlace = slotScratch_.data();
  uint8_t* out = doc_.distribution.data();
  for (int g = 0; g < kKeyGroups; ++g) {
    int from = oldBegin_[g];
    int to = groupBegin_[g];
    int count = groupCount_[g];
    // Unchanged groups are copied whole: keys, slot indexes and, when the group shifted, the bytes
    // from the snapshot, which never overlaps the table being written.
    if (changedGroup_[g] != 0 || count == 0) continue;
    std::memcpy(sorted + to, keys + from, sizeof(uint32_t) * count);
    std::memcpy(slotOfPlace + to, slotOf + from, sizeof(int) * count);
    if (from != to)
      std::memcpy(out + kEntryBytes * to, before + kEntryBytes * from, kEntryBytes * count);
  }
  // cursor_ is the next free place of each group.
  cursor_.assign(groupBegin_.begin(), groupBegin_.end() - 1);
  int* cursor = cursor_.data();
  const uint16_t* byLevel = byLevel_.data();
  const uint8_t* changedGroup = changedGroup_.data();
  for (int slot = 0; slot < n;) {
    uint32_t group = byRank[slot] >> kGroupShift;
    if (changedGroup[group] == 0) {
      ++slot;
      continue;
    }
    uint32_t teacher = group < kDepartmentValues ? 0 : group - (kDepartmentValues - 1);
    int place = cursor[group];
    // Walking byRank_ in rank order, each run of one changed group is written at that group's
    // cursor, so a group's entries come out in rank order.
    for (; slot < n && (byRank[slot] >> kGroupShift) == group; ++slot, ++place) {
      uint32_t key = byRank[slot];
      sorted[place] = key;
      // The slot kept is the entry's place in byRank_, which was not reordered, so slotOf_ stays
      // consistent with it.
      slotOfPlace[place] = slot;
      PutWord(out + kEntryBytes * place, static_cast<uint16_t>(teacher | ((key & 0x7F) << 9)));
      PutWord(out + kEntryBytes * place + 2, byLevel[KeyRank(key)]);
    }
    cursor[group] = place;
  }
  for (int g = 0; g < kKeyGroups; ++g) {
    // A teacher whose entries changed has his cells computed again.
    if (changedGroup_[g] != 0 && g >= kDepartmentValues) {
      teacherCells_[g - (kDepartmentValues - 1)].level = -1;
    }
    changedGroup_[g] = 0;
  }
  slotOf_.swap(slotScratch_);
  keys_.swap(keysScratch_);
  // byRank_ was updated in place, so only the group and rank counts are redone from it.
  CountGroups();
  CountRanks();
  counted_ = doc_.distribution;
  countsCurrent_ = true;
  return true;
}

bool DistributionModel::IsMisplaced(int subject) const {
  return misplacedFlag_[subject & 0x0FFF] != 0;
}

bool DistributionModel::HasCell(int subject, int d) const {
  return d >= 0 && d < kDepartmentValues && HasBit(rankDepartments_[rank_[subject & 0x0FFF]], d);
}

LevelCounts DistributionModel::LevelRowCounts(int d, int level) const {
  LevelCounts counts;
  d &= 63;
  if (level < 0 || level >= kDepartmentValues) return counts;
  for (int r = levelBegin_[level]; r < levelBegin_[level + 1]; ++r) {
    if (!HasBit(departmentRanks_[d][r / 64], r % 64)) continue;
    CellCount cell = Cell(r, d);
    int s = byLevel_[r];
    counts.cells.push_back({s, cell.entries, cell.unassigned});
    ++counts.subjects;
    counts.hours += cell.entries * hours_[s];
    counts.unassignedHours += cell.unassigned * hours_[s];
  }
  return counts;
}

SubjectSpreadCounts DistributionModel::SubjectSpread(int subject) const {
  subject &= 0x0FFF;
  SubjectSpreadCounts spread;
  // The & 0x7F drops the concerned-first flag from the highlight value.
  int highlighted = ComparableDepartment(highlightDepartment & 0x7F);
  int rank = rank_[subject];
  for (uint64_t m = rankDepartments_[rank]; m != 0; m &= m - 1) {
    int d = std::countr_zero(m);
    CellCount cell = Cell(rank, d);
    spread.entries[d] = cell.entries;
    spread.unassigned[d] = cell.unassigned;
    spread.totalEntries += cell.entries;
    spread.totalUnassigned += cell.unassigned;
    if (d == highlighted) spread.touchesHighlight = true;
  }
  // The subject's own department also counts as touching the highlight.
  if (ComparableDepartment(doc_.SubjectAt(subject).Department()) == highlighted) {
    spread.touchesHighlight = true;
  }
  if (highlightDepartment == kNoHighlight) spread.touchesHighlight = false;
  std::array<int, kTeacherIndexLimit> perTeacher{};
  DistributionTable table(doc_.distribution);
  // Scans the whole table; each teacher's count stops at kLoadCap.
  for (int i = 0; i < table.Count(); ++i) {
    DistributionEntry e = table.At(i);
    if (e.Subject() == subject && e.IsAssigned() && perTeacher[e.Teacher()] < kLoadCap) {
      ++perTeacher[e.Teacher()];
    }
  }
  for (int t = 1; t < kTeacherIndexLimit; ++t) {
    if (perTeacher[t] > 0) spread.perTeacher.emplace_back(t, perTeacher[t]);
  }
  return spread;
}

// --- Notes ---

int DistributionModel::NoteDepartment(NoteKey key) const {
  // A teacher's note belongs to his department, other notes to the department in their key.
  if (key.Teacher() != 0) return doc_.TeacherAt(key.Teacher()).Level();
  return key.Department();
}

bool DistributionModel::DepartmentHasNotes(int d) {
  for (const NoteRecord& note : Notes().Records()) {
    if (NoteDepartment(note.key) == d) return true;
  }
  return false;
}

void DistributionModel::RemoveDuplicateNotes() {
  NoteTable notes = Notes();
  std::vector<NoteRecord> records = notes.Records();
  // The last ordinal of every key, in an open-addressing table.
  int bits = std::bit_width(2 * records.size() + 1);
  size_t mask = (size_t{1} << bits) - 1;
  noteSlots_.assign(mask + 1, {0, -1});
  auto slotOf = [&](uint32_t key) -> NoteSlot& {
    // Multiplicative hashing takes the top bits of the product; collisions probe the next slot.
    size_t i = static_cast<size_t>((uint64_t{key} * 0x9E3779B97F4A7C15u) >> (64 - bits)) & mask;
    while (noteSlots_[i].ordinal >= 0 && noteSlots_[i].key != key) i = (i + 1) & mask;
    return noteSlots_[i];
  };
  // Later records overwrite earlier ones, so each slot ends with the last ordinal of its key.
  for (const NoteRecord& r : records) slotOf(r.key.Packed()) = {r.key.Packed(), r.ordinal};
  // Of several notes with one key the last in the chain survives.
  std::vector<RemovedNote> shown;
  std::vector<size_t> offsets;
  for (const NoteRecord& r : records) {
    // A record whose ordinal is not its key's last is an earlier duplicate.
    if (slotOf(r.key.Packed()).ordinal == r.ordinal) continue;
    shown.push_back({r.key, NoteDepartment(r.key), std::string(r.text)});
    offsets.push_back(r.offset);
  }
  if (offsets.empty()) return;
  // The notes are shown before they are deleted.
  notice_.ShowRemovedNotes(RemovedNotesForm::kDuplicates, shown);
  notes.DeleteNotes(offsets);
}

void DistributionModel::RemoveOrphanNotes() {
  NoteTable notes = Notes();
  std::vector<RemovedNote> shown;
  std::vector<size_t> offsets;
  notes.ForEachNote([&](const NoteRecord& r) {
    NoteKey key = r.key;
    bool orphan = false;
    // A teacher's subject note needs an entry of that subject in his department; a department's
    // subject note needs a cell.
    if (key.IsSubjectItem()) {
      if (key.Teacher() != 0) {
        uint16_t owner =
            DistributionEntry::Owner(key.Teacher(), doc_.TeacherAt(key.Teacher()).Level());
        orphan = !HasEntry(owner, key.item);
      } else {
        orphan = key.Department() >= kDepartmentValues || !HasCell(key.item, key.Department());
      }
    } else if (key.Teacher() == 0 && key.item < kLevelRowItem + kLevelRowLevels) {
      int level = key.item - kLevelRowItem;
      orphan = key.Department() >= kDepartmentValues ||
               !HasBit(departmentLevels_[key.Department()], level);
    }
    if (!orphan) return;
    shown.push_back({key, NoteDepartment(key), std::string(r.text)});
    offsets.push_back(r.offset);
  });
  if (offsets.empty()) return;
  notice_.ShowRemovedNotes(RemovedNotesForm::kOrphans, shown);
  notes.DeleteNotes(offsets);
}

// --- Lists ---

uint64_t DistributionModel::ListableDepartments() const {
  // The departments of the teachers as last counted and the subjects' own ones as the subject
  // tables were built: a refresh reads no record.
  uint64_t used = ownDepartments_;
  // teacherCount comes from CountTeachers, so a department with teachers is listed.
  for (int d = 0; d < kDepartmentValues; ++d) {
    if (departments_[d].teacherCount > 0) used |= uint64_t{1} << d;
  }
  uint64_t listable = 0;
  for (int d = 0; d < kDistributionNoDepartment; ++d) {
    // A department below the no-department value is listed when it has hours, a level label (not
    // for the fictitious level) or teachers or own subjects.
    bool listed =
        DepartmentHours(d) > 0 ||
        (d != kFictitiousLevel && !doc_.labels.Text(LevelLabelIndex(kTeachers, d)).empty()) ||
        HasBit(used, d);
    if (listed) listable |= uint64_t{1} << d;
  }
  return listable;
}

// Rebuilt from scratch, with each item's selection read from the document.
void DistributionModel::BuildDepartmentList() {
  uint64_t listable = ListableDepartments();
  uint64_t selection = doc_.DepartmentSelection();
  departmentList_.clear();
  for (int d = 0; d < kDistributionNoDepartment; ++d) {
    if (HasBit(listable, d)) departmentList_.push_back({d, HasBit(selection, d)});
  }
}

void DistributionModel::JoinListableDepartments() {
  uint64_t listed = 0;
  for (const DepartmentListItem& item : departmentList_) listed |= uint64_t{1} << item.department;
  uint64_t joining = ListableDepartments() & ~listed;
  if (joining == 0) return;
  uint64_t selection = doc_.DepartmentSelection();
  for (int d = 0; d < kDistributionNoDepartment; ++d) {
    if (!HasBit(joining, d)) continue;
    // Inserting before the first larger department keeps the list ascending.
    auto at = std::find_if(departmentList_.begin(), departmentList_.end(),
                           [d](const DepartmentListItem& item) { return item.department > d; });
    departmentList_.insert(at, {d, HasBit(selection, d)});
  }
}

// A department not on the list changes nothing, not even the document's bits.
void DistributionModel::SetDepartmentSelected(int d, bool selected) {
  for (DepartmentListItem& item : departmentList_) {
    if (item.department != d) continue;
    item.selected = selected;
    uint64_t bits = doc_.DepartmentSelection();
    bits = selected ? bits | (uint64_t{1} << d) : bits & ~(uint64_t{1} << d);
    doc_.SetDepartmentSelection(bits);
  }
}

// By list index: missing flags count as not selected, and departments off the list lose their
// document bit.
void DistributionModel::SelectListedDepartments(const std::vector<bool>& selected) {
  uint64_t bits = 0;
  for (size_t i = 0; i < departmentList_.size(); ++i) {
    DepartmentListItem& item = departmentList_[i];
    item.selected = i < selected.size() && selected[i];
    if (item.selected) bits |= uint64_t{1} << item.department;
  }
  doc_.SetDepartmentSelection(bits);
}

bool DistributionModel::IsDepartmentSelected(int d) const {
  for (const DepartmentListItem& item : departmentList_) {
    if (item.department == d) return item.selected;
  }
  return false;
}

TotalRowFigures DistributionModel::TotalRow() const {
  TotalRowFigures total;
  int staff = 0;
  for (const DepartmentListItem& item : departmentList_) {
    if (!item.selected) continue;
    total.hours += DepartmentHours(item.department);
    staff += StaffHours(item.department);
  }
  // Hours minus staff hours of the selected departments: 40 hours against 36 staff hours gives a
  // surplus of 4.
  total.surplus = total.hours - staff;
  return total;
}

std::vector<int> DistributionModel::NoDepartmentDepartments() const {
  // SIN DEPTO first, then the listed departments without teachers the user chose.
  std::vector<int> departments = {kDistributionNoDepartment};
  uint64_t chosen = doc_.EmptyDepartmentSelection();
  for (const DepartmentListItem& item : departmentList_) {
    if (TeacherCount(item.department) == 0 && HasBit(chosen, item.department)) {
      departments.push_back(item.department);
    }
  }
  return departments;
}

DistributionList& DistributionModel::MutableList(ListKind kind) {
  switch (kind) {
    case ListKind::kSubjects:
      return subjects_;
    case ListKind::kTeachers:
      return teachers_;
    case ListKind::kNoDepartment:
      return noDepartment_;
    case ListKind::kMisplaced:
      break;
  }
  // Any other kind gives the misplaced list.
  return misplaced_;
}

void DistributionModel::BuildLevelRows(int d) {
  LevelRows& cache = levelRows_[d];
  cache.rows.clear();
  cache.cells.clear();
  uint64_t levels = 0;
  const std::array<uint64_t, kSubjectIndexLimit / 64>& ranks = departmentRanks_[d];
  DistributionRow* row = nullptr;
  // Ranks ascend with level, so one walk gives one row per level; firstCell counts within the
  // cache's own cells.
  for (int word = 0; word < static_cast<int>(ranks.size()); ++word) {
    for (uint64_t m = ranks[word]; m != 0; m &= m - 1) {
      int r = 64 * word + std::countr_zero(m);
      int s = byLevel_[r];
      int level = level_[s];
      levels |= uint64_t{1} << level;
      // Level 63 subjects mark departmentLevels_ but get no row.
      if (level >= kLevelRowLevels) continue;
      if (row == nullptr || row->level != level) {
        row = &cache.rows.emplace_back();
        row->kind = RowKind::kLevelRow;
        row->department = d;
        row->level = level;
        row->firstCell = static_cast<int>(cache.cells.size());
      }
      CellCount cell = Cell(r, d);
      row->hours += cell.entries * hours_[s];
      row->unassignedHours += cell.unassigned * hours_[s];
      cache.cells.push_back({s, cell.entries, cell.unassigned});
      ++row->cellCount;
    }
  }
  departmentLevels_[d] = levels;
}

void DistributionModel::AddLevelRows(DistributionList& list, int d) const {
  const LevelRows& cache = levelRows_[d];
  // Cached firstCell values are shifted by the cells the list already has.
  int base = static_cast<int>(list.cells.size());
  list.cells.insert(list.cells.end(), cache.cells.begin(), cache.cells.end());
  for (DistributionRow row : cache.rows) {
    row.firstCell += base;
    list.rows.push_back(row);
  }
}

// One cell per run of equal keys of the teacher's entries in his department.
const std::vector<DistributionCell>& DistributionModel::CellsOfTeacher(int t, int level) {
  TeacherCells& cache = teacherCells_[t];
  // The cache holds while the department is the same and no change reset it to -1.
  if (cache.level == level) return cache.cells;
  cache.level = level;
  int group = kDepartmentValues - 1 + t;
  int begin = groupBegin_[group];
  int end = groupBegin_[group + 1];
  // Where each run of equal keys starts, found without branching on the keys; then a cell for
  // each run in the teacher's department.
  runStarts_.resize(static_cast<size_t>(end - begin) + 1);
  int* starts = runStarts_.data();
  int keyRuns = 0;
  uint32_t previous = ~uint32_t{0};
  // starts[keyRuns] is written on every entry but keyRuns grows only on a new key, so each slot
  // ends at its run's start. Keys a, a, b give starts 0, 2 and then end 3: runs [0, 2) and [2, 3).
  for (int i = begin; i < end; ++i) {
    uint32_t key = keys_[i];
    starts[keyRuns] = i;
    keyRuns += key != previous;
    previous = key;
  }
  starts[keyRuns] = end;
  cache.cells.resize(static_cast<size_t>(keyRuns));
  DistributionCell* out = cache.cells.data();
  int runs = 0;
  for (int r = 0; r < keyRuns; ++r) {
    uint32_t key = keys_[starts[r]];
    // Only runs in the teacher's own department become cells, each with the run's length as its
    // count.
    if ((key & 0x7F) == static_cast<uint32_t>(level)) {
      out[runs++] = {byLevel_[KeyRank(key)], starts[r + 1] - starts[r], 0};
    }
  }
  cache.cells.resize(static_cast<size_t>(runs));
  return cache.cells;
}

void DistributionModel::AddTeacherRows(DistributionList& list, int d) {
  // One row per teacher in display order, then the department's total row.
  for (int t : departmentTeachers_[d]) {
    TeacherRecord record = doc_.TeacherAt(t);
    DistributionRow row;
    row.kind = RowKind::kTeacherRow;
    row.department = d;
    row.teacher = t;
    row.weeklyHours = record.WeeklyHours();
    row.load = TeacherLoad(t);
    row.firstCell = static_cast<int>(list.cells.size());
    const std::vector<DistributionCell>& cells = CellsOfTeacher(t, record.Level());
    list.cells.insert(list.cells.end(), cells.begin(), cells.end());
    row.cellCount = static_cast<int>(cells.size());
    list.rows.push_back(row);
  }
  DistributionRow total;
  total.kind = RowKind::kTeachersTotal;
  total.department = d;
  total.weeklyHours = WeeklyHoursTotal(d);
  total.load = AssignedHours(d);
  list.rows.push_back(total);
}

void DistributionModel::BuildMisplaced() {
  // The list stays as it is while no misplaced subject changed and the view is the same.
  if (misplacedBuilt_ && misplacedHighlight_ == highlightDepartment &&
      misplacedDataOrder_ == options.misplacedInDataOrder) {
    return;
  }
  misplacedBuilt_ = true;
  misplacedHighlight_ = highlightDepartment;
  misplacedDataOrder_ = options.misplacedInDataOrder;
  misplaced_.rows.clear();
  misplaced_.cells.clear();
  // The highlighted department without its concerned-first flag.
  int highlighted = ComparableDepartment(highlightDepartment & 0x7F);
  bool highlighting = highlightDepartment != kNoHighlight;
  bool concernedFirst = highlighting && (highlightDepartment & kHighlightFirst) != 0;
  // Each pass in display order, or stably by own department (a counting pass).
  std::array<int, 129> firstCount{};
  std::array<int, 129> othersCount{};
  int concernedCount = 0;
  int total = 0;
  for (uint16_t s : byPosition_) {
    if (!misplacedFlag_[s]) continue;
    int own = ComparableDepartment(own_[s]);
    bool concerned = concernedFirst && (own == highlighted || HasCell(s, highlighted));
    // In data order every subject falls in one bucket, so display order alone decides.
    int key = options.misplacedInDataOrder ? 0 : own_[s];
    ++(concerned ? firstCount : othersCount)[key + 1];
    concernedCount += concerned;
    ++total;
  }
  for (int k = 0; k < 128; ++k) {
    firstCount[k + 1] += firstCount[k];
    othersCount[k + 1] += othersCount[k];
  }
  misplacedOrder_.resize(static_cast<size_t>(total));
  for (uint16_t s : byPosition_) {
    if (!misplacedFlag_[s]) continue;
    int own = ComparableDepartment(own_[s]);
    bool concerned = concernedFirst && (own == highlighted || HasCell(s, highlighted));
    int key = options.misplacedInDataOrder ? 0 : own_[s];
    // Concerned subjects fill the front, the others start after concernedCount; within a bucket
    // display order holds.
    int place = concerned ? firstCount[key]++ : concernedCount + othersCount[key]++;
    misplacedOrder_[place] = s;
  }

  DistributionList& list = misplaced_;
  list.rows.push_back({RowKind::kMisplacedHeading});
  for (int s : misplacedOrder_) {
    DistributionRow row;
    row.kind = RowKind::kSubjectRow;
    row.subject = s;
    row.firstCell = static_cast<int>(list.cells.size());
    bool touches = ComparableDepartment(own_[s]) == highlighted;
    int rank = rank_[s];
    for (uint64_t m = rankDepartments_[rank]; m != 0; m &= m - 1) {
      int d = std::countr_zero(m);
      CellCount cell = Cell(rank, d);
      // A cell is marked only while a department is highlighted.
      bool inHighlighted = highlighting && d == highlighted;
      touches = touches || d == highlighted;
      row.hours += cell.entries * hours_[s];
      row.unassignedHours += cell.unassigned * hours_[s];
      list.cells.push_back({d, cell.entries, cell.unassigned, inHighlighted});
    }
    row.highlighted = highlighting && touches;
    row.cellCount = static_cast<int>(list.cells.size()) - row.firstCell;
    list.rows.push_back(row);
  }
  DistributionRow totalRow;
  totalRow.kind = RowKind::kMisplacedTotal;
  // The total comes from the kept misplaced totals, not from the rows.
  totalRow.hours = misplacedTotals_.hours;
  totalRow.unassignedHours = misplacedTotals_.unassignedHours;
  list.rows.push_back(totalRow);
}

void DistributionModel::RebuildLists() {
  // The misplaced list is left for BuildMisplaced, which rebuilds it only when needed.
  for (DistributionList* list : {&subjects_, &teachers_, &noDepartment_}) {
    list->rows.clear();
    list->cells.clear();
  }
  auto heading = [](int d) {
    DistributionRow row;
    row.kind = RowKind::kDepartmentHeading;
    row.department = d;
    return row;
  };
  auto total = [this](int d) {
    DistributionRow row;
    row.kind = RowKind::kDepartmentTotal;
    row.department = d;
    row.hours = DepartmentHours(d);
    row.unassignedHours = UnassignedHours(d);
    return row;
  };
  for (const DepartmentListItem& item : departmentList_) {
    if (!item.selected) continue;
    int d = item.department;
    subjects_.rows.push_back(heading(d));
    AddLevelRows(subjects_, d);
    subjects_.rows.push_back(total(d));
    // Teacher rows go under the subjects too when the option is on.
    if (options.teachersUnderSubjects) AddTeacherRows(subjects_, d);
    teachers_.rows.push_back(heading(d));
    AddTeacherRows(teachers_, d);
  }
  for (int d : NoDepartmentDepartments()) {
    noDepartment_.rows.push_back(heading(d));
    AddLevelRows(noDepartment_, d);
    noDepartment_.rows.push_back(total(d));
  }
  BuildMisplaced();
  // Each list keeps its selected and top row numbers, within its new length.
  for (DistributionList* list : {&subjects_, &teachers_, &noDepartment_, &misplaced_}) {
    int last = static_cast<int>(list->rows.size()) - 1;
    // An empty list leaves selectedRow at -1; topRow stays at least 0.
    list->selectedRow = std::min(list->selectedRow, last);
    list->topRow = std::max(0, std::min(list->topRow, last));
  }
}

}  // namespace zekodis
