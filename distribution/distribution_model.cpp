#include "distribution/distribution_model.h"

#include <algorithm>
#include <bit>

#include "database/byte_order.h"
#include "database/tod_layout.h"

namespace zekodis {
namespace {

constexpr int kLoadCap = 255;
constexpr int kLevelRowLevels = 63;  // level 63 has no level row

uint64_t ReadSet(const TimetableDocument& doc, size_t offset) {
  uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= uint64_t{doc.general[offset + i]} << (8 * i);
  return bits;
}

void WriteSet(TimetableDocument& doc, size_t offset, uint64_t bits) {
  for (int i = 0; i < 8; ++i) doc.general[offset + i] = static_cast<uint8_t>(bits >> (8 * i));
}

bool HasBit(uint64_t bits, int d) { return ((bits >> d) & 1) != 0; }

// A subject's own department as compared with distribution departments.
int ComparableDepartment(int own) { return own > kDistributionNoDepartment ? kDistributionNoDepartment : own; }

// Sorts keys ascending: by merging the runs already in order when there are few (a table that
// one change has disturbed), else by three counting passes over 10-bit digits.
// False when they were in order already.
bool SortKeys(std::vector<uint32_t>& keys, std::vector<uint32_t>& scratch) {
  constexpr size_t kFewRuns = 8;
  size_t n = keys.size();
  std::vector<size_t> runs = {0};
  for (size_t i = 1; i < n && runs.size() <= kFewRuns; ++i) {
    if (keys[i] < keys[i - 1]) runs.push_back(i);
  }
  if (runs.size() == 1) return false;
  scratch.resize(n);
  if (runs.size() <= kFewRuns) {
    runs.push_back(n);
    while (runs.size() > 2) {
      std::vector<size_t> merged = {0};
      for (size_t r = 0; r + 1 < runs.size(); r += 2) {
        size_t begin = runs[r];
        size_t middle = runs[r + 1];
        size_t end = r + 2 < runs.size() ? runs[r + 2] : middle;
        std::merge(keys.begin() + begin, keys.begin() + middle, keys.begin() + middle,
                   keys.begin() + end, scratch.begin() + begin);
        merged.push_back(end);
      }
      keys.swap(scratch);
      runs.swap(merged);
    }
    return true;
  }
  constexpr int kDigitBits = 10;
  constexpr uint32_t kDigitMask = (1u << kDigitBits) - 1;
  std::array<std::array<uint32_t, 1u << kDigitBits>, 3> counts{};
  for (uint32_t key : keys) {
    for (int d = 0; d < 3; ++d) ++counts[d][(key >> (kDigitBits * d)) & kDigitMask];
  }
  for (int d = 0; d < 3; ++d) {
    uint32_t sum = 0;
    for (uint32_t& c : counts[d]) {
      uint32_t here = c;
      c = sum;
      sum += here;
    }
    for (uint32_t key : keys) scratch[counts[d][(key >> (kDigitBits * d)) & kDigitMask]++] = key;
    keys.swap(scratch);
  }
  return true;
}

}  // namespace

uint64_t DepartmentSelection(const TimetableDocument& doc) {
  return ReadSet(doc, tod::kDepartmentSelectionOffset);
}
void SetDepartmentSelection(TimetableDocument& doc, uint64_t bits) {
  WriteSet(doc, tod::kDepartmentSelectionOffset, bits);
}
uint64_t EmptyDepartmentSelection(const TimetableDocument& doc) {
  return ReadSet(doc, tod::kEmptyDepartmentSelectionOffset);
}
void SetEmptyDepartmentSelection(TimetableDocument& doc, uint64_t bits) {
  WriteSet(doc, tod::kEmptyDepartmentSelectionOffset, bits);
}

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
      spreadFirst_(kSubjectIndexLimit),
      spreadCount_(kSubjectIndexLimit),
      misplacedFlag_(kSubjectIndexLimit),
      teacherBegin_(kTeacherIndexLimit),
      teacherEnd_(kTeacherIndexLimit),
      bucketBegin_(kSubjectIndexLimit + 1) {
  teachers_.kind = ListKind::kTeachers;
  noDepartment_.kind = ListKind::kNoDepartment;
  misplaced_.kind = ListKind::kMisplaced;
  BuildSubjectTables();
}

void DistributionModel::Open() {
  NormaliseDistribution();
  BuildSubjectTables();
  SortDistribution();
  RemoveDuplicateNotes();
  Recount();
  RemoveOrphanNotes();
  BuildDepartmentList();
  RebuildLists();
}

void DistributionModel::RefreshDistribution(bool changed) {
  if (changed) doc_.modified.MarkData();
  SortDistribution();
  Recount();
  RemoveOrphanNotes();
  RebuildLists();
}

// --- Order ---

void DistributionModel::BuildSubjectTables() {
  int n = doc_.RecordLimit(kSubjects);
  std::fill(position_.begin(), position_.end(), -1);
  for (int p = 0; p < n; ++p) {
    int r = doc_.RecordAtPosition(kSubjects, p);
    if (r >= 0 && r < n && position_[r] < 0) position_[r] = p;
  }
  for (int s = 0; s < kSubjectIndexLimit; ++s) {
    // As PositionOf: a record no position shows is at the count; an index beyond the table is
    // its own position.
    if (s >= n) {
      position_[s] = s;
    } else if (position_[s] < 0) {
      position_[s] = n;
    }
    const uint8_t* record = doc_.RecordAt(kSubjects, s);
    level_[s] = record[144] & 0x3F;
    own_[s] = SubjectRecord(const_cast<uint8_t*>(record)).Department();
    hours_[s] = FormatHours(record);
  }
  // Positions and levels are small: counting passes give both orders.
  std::vector<int> counts(kSubjectIndexLimit + 1);
  for (int s = 0; s < kSubjectIndexLimit; ++s) ++counts[position_[s] + 1];
  for (int p = 0; p < kSubjectIndexLimit; ++p) counts[p + 1] += counts[p];
  byPosition_.resize(kSubjectIndexLimit);
  for (int s = 0; s < kSubjectIndexLimit; ++s) byPosition_[counts[position_[s]]++] = static_cast<uint16_t>(s);
  std::array<int, 65> levelCounts{};
  for (int s = 0; s < kSubjectIndexLimit; ++s) ++levelCounts[level_[s] + 1];
  for (int l = 0; l < 64; ++l) levelCounts[l + 1] += levelCounts[l];
  byLevel_.resize(kSubjectIndexLimit);
  rank_.resize(kSubjectIndexLimit);
  for (uint16_t s : byPosition_) {
    int r = levelCounts[level_[s]]++;
    byLevel_[r] = s;
    rank_[s] = static_cast<uint16_t>(r);
  }
}

void DistributionModel::NormaliseDistribution() {
  std::array<uint8_t, kTeacherIndexLimit> level{};
  for (int t = 0; t < kTeacherIndexLimit; ++t) level[t] = static_cast<uint8_t>(doc_.TeacherAt(t).Level());
  DistributionTable table(doc_.distribution);
  for (int i = 0; i < table.Count(); ++i) {
    DistributionEntry e = table.At(i);
    if (!e.IsAssigned()) continue;
    uint16_t owner = DistributionEntry::Owner(e.Teacher(), level[e.Teacher()]);
    if (owner != e.owner) table.Set(i, {owner, e.subjectWord});
  }
}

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
// display position. A key holds the teacher, or the department of an unassigned entry (10
// bits), the subject's place in that (level, position) order (12 bits) and the department
// (7 bits), so that only identical entries have equal keys.
uint32_t DistributionModel::EntryKey(DistributionEntry e) const {
  uint32_t group = e.IsAssigned() ? static_cast<uint32_t>(kDepartmentValues - 1 + e.Teacher())
                                  : static_cast<uint32_t>(e.Department() & 63);
  return (group << 19) | (uint32_t{rank_[e.Subject()]} << 7) |
         static_cast<uint32_t>(e.Department());
}

DistributionEntry DistributionModel::EntryOfKey(uint32_t key) const {
  uint32_t group = key >> 19;
  int teacher = group < kDepartmentValues ? 0 : static_cast<int>(group) - (kDepartmentValues - 1);
  return DistributionEntry::Make(teacher, static_cast<int>(key & 0x7F), byLevel_[(key >> 7) & 0x0FFF]);
}

void DistributionModel::SortDistribution() {
  DistributionTable table(doc_.distribution);
  int n = table.Count();
  sortKeys_.resize(n);
  for (int i = 0; i < n; ++i) {
    DistributionEntry e = table.At(i);
    if (e.Department() >= kDepartmentValues) {
      e = Repaired(e);
      table.Set(i, e);
    }
    sortKeys_[i] = EntryKey(e);
  }
  unsortedKeys_ = sortKeys_;
  if (!SortKeys(sortKeys_, keysScratch_)) return;
  // Only the entries that moved are written again.
  for (int i = 0; i < n; ++i) {
    if (sortKeys_[i] != unsortedKeys_[i]) table.Set(i, EntryOfKey(sortKeys_[i]));
  }
}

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
  return LowerBound(key & ~uint32_t{0x7F});
}

bool DistributionModel::HasEntry(uint16_t owner, int subject) const {
  DistributionEntry wanted{owner, static_cast<uint16_t>(subject & 0x0FFF)};
  return std::binary_search(keys_.begin(), keys_.end(), EntryKey(wanted));
}

// --- Figures ---

int DistributionModel::StaffContribution(int t) const {
  int weekly = doc_.TeacherAt(t).WeeklyHours();
  return weekly != 0 ? weekly : CappedLoad(t);
}

void DistributionModel::Recount() {
  DistributionTable table(doc_.distribution);
  int n = table.Count();
  departments_.fill({});
  std::fill(load_.begin(), load_.end(), 0);
  std::fill(teacherBegin_.begin(), teacherBegin_.end(), 0);
  std::fill(teacherEnd_.begin(), teacherEnd_.end(), 0);
  std::fill(bucketBegin_.begin(), bucketBegin_.end(), 0);

  keys_.resize(n);
  std::vector<int>& perTeacher = teacherBegin_;  // entries of each teacher, then where they start
  for (int i = 0; i < n; ++i) {
    DistributionEntry e = table.At(i);
    keys_[i] = EntryKey(e);
    int s = e.Subject();
    int h = hours_[s];
    int t = e.Teacher();
    int assigned = t != 0;
    DepartmentFigures& d = departments_[e.Department() & 63];
    d.hours += h;
    d.assigned += h * assigned;
    d.unassigned += h * (1 - assigned);
    load_[t] += h;
    ++perTeacher[t];
    teacherEnd_[t] = i + 1;
    ++bucketBegin_[s + 1];
  }
  // The entries of a teacher are together in entry order.
  load_[0] = 0;
  for (int t = 0; t < kTeacherIndexLimit; ++t) perTeacher[t] = teacherEnd_[t] - perTeacher[t];
  teacherBegin_[0] = teacherEnd_[0] = 0;

  int teachers = doc_.Count(kTeachers);
  for (auto& list : departmentTeachers_) list.clear();
  for (int t = 1; t < teachers; ++t) {
    TeacherRecord r = doc_.TeacherAt(t);
    DepartmentFigures& d = departments_[r.Level()];
    d.weeklyTotal += r.WeeklyHours();
    d.staffHours += StaffContribution(t);
    ++d.teacherCount;
  }
  for (int p = 1; p < teachers; ++p) {
    int t = doc_.RecordAtPosition(kTeachers, p);
    if (t >= 1 && t < teachers) departmentTeachers_[doc_.TeacherAt(t).Level()].push_back(t);
  }

  // The entries of each subject, as department and unassigned bit, bucketed by subject.
  for (int s = 0; s < kSubjectIndexLimit; ++s) bucketBegin_[s + 1] += bucketBegin_[s];
  bucket_.resize(n);
  {
    std::vector<int>& cursor = spreadFirst_;  // reused before it gets its meaning
    std::copy(bucketBegin_.begin(), bucketBegin_.end() - 1, cursor.begin());
    for (int i = 0; i < n; ++i) {
      DistributionEntry e = table.At(i);
      bucket_[cursor[e.Subject()]++] =
          static_cast<uint8_t>(((e.Department() & 63) << 1) | (e.IsAssigned() ? 0 : 1));
    }
  }

  spread_.clear();
  for (auto& cells : departmentCells_) cells.clear();
  departmentLevels_.fill(0);
  std::fill(spreadCount_.begin(), spreadCount_.end(), 0);
  std::fill(misplacedFlag_.begin(), misplacedFlag_.end(), 0);
  misplacedTotals_ = {};
  std::array<int, kDepartmentValues> entries{};
  std::array<int, kDepartmentValues> unassigned{};
  for (uint16_t s : byLevel_) {
    int begin = bucketBegin_[s];
    int end = bucketBegin_[s + 1];
    if (begin == end) continue;
    uint64_t touched = 0;
    for (int i = begin; i < end; ++i) {
      int d = bucket_[i] >> 1;
      touched |= uint64_t{1} << d;
      ++entries[d];
      unassigned[d] += bucket_[i] & 1;
    }
    spreadFirst_[s] = static_cast<int>(spread_.size());
    int own = ComparableDepartment(own_[s]);
    bool misplaced = own == kDistributionNoDepartment;
    int allUnassigned = 0;
    for (; touched != 0; touched &= touched - 1) {
      int d = std::countr_zero(touched);
      departmentCells_[d].push_back(static_cast<int>(spread_.size()));
      departmentLevels_[d] |= uint64_t{1} << level_[s];
      spread_.push_back({s, static_cast<uint8_t>(d), entries[d], unassigned[d]});
      if (d != own) misplaced = true;
      allUnassigned += unassigned[d];
      entries[d] = 0;
      unassigned[d] = 0;
    }
    spreadCount_[s] = static_cast<int>(spread_.size()) - spreadFirst_[s];
    if (misplaced) {
      misplacedFlag_[s] = 1;
      misplacedTotals_.hours += (end - begin) * hours_[s];
      misplacedTotals_.unassignedHours += allUnassigned * hours_[s];
    }
  }
}

bool DistributionModel::IsMisplaced(int subject) const { return misplacedFlag_[subject & 0x0FFF] != 0; }

bool DistributionModel::HasCell(int subject, int d) const {
  subject &= 0x0FFF;
  for (int i = 0; i < spreadCount_[subject]; ++i) {
    if (spread_[spreadFirst_[subject] + i].department == d) return true;
  }
  return false;
}

LevelCounts DistributionModel::LevelRowCounts(int d, int level) const {
  LevelCounts counts;
  for (int c : departmentCells_[d & 63]) {
    const SpreadCell& cell = spread_[c];
    if (level_[cell.subject] != level) continue;
    counts.cells.push_back({cell.subject, cell.entries, cell.unassigned});
    ++counts.subjects;
    counts.hours += cell.entries * hours_[cell.subject];
    counts.unassignedHours += cell.unassigned * hours_[cell.subject];
  }
  return counts;
}

SubjectSpreadCounts DistributionModel::SubjectSpread(int subject) const {
  subject &= 0x0FFF;
  SubjectSpreadCounts spread;
  int highlighted = ComparableDepartment(highlightDepartment & 0x7F);
  for (int i = 0; i < spreadCount_[subject]; ++i) {
    const SpreadCell& cell = spread_[spreadFirst_[subject] + i];
    spread.entries[cell.department] = cell.entries;
    spread.unassigned[cell.department] = cell.unassigned;
    spread.totalEntries += cell.entries;
    spread.totalUnassigned += cell.unassigned;
    if (cell.department == highlighted) spread.touchesHighlight = true;
  }
  if (ComparableDepartment(doc_.SubjectAt(subject).Department()) == highlighted) {
    spread.touchesHighlight = true;
  }
  if (highlightDepartment == kNoHighlight) spread.touchesHighlight = false;
  std::array<int, kTeacherIndexLimit> perTeacher{};
  DistributionTable table(doc_.distribution);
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
  // Key and ordinal in one number: sorted, equal keys are together, the last note last.
  std::vector<uint64_t> keys;
  keys.reserve(records.size());
  for (const NoteRecord& r : records) {
    keys.push_back((uint64_t{r.key.Packed()} << 32) | static_cast<uint32_t>(r.ordinal));
  }
  std::sort(keys.begin(), keys.end());
  // Of several notes with one key the last in the chain survives.
  std::vector<bool> removed(records.size());
  bool any = false;
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    if ((keys[i] >> 32) == (keys[i + 1] >> 32)) {
      removed[static_cast<uint32_t>(keys[i])] = true;
      any = true;
    }
  }
  if (!any) return;
  std::vector<RemovedNote> shown;
  std::vector<size_t> offsets;
  for (const NoteRecord& r : records) {
    if (!removed[r.ordinal]) continue;
    shown.push_back({r.key, NoteDepartment(r.key), std::string(r.text)});
    offsets.push_back(r.offset);
  }
  notice_.ShowRemovedNotes(RemovedNotesForm::kDuplicates, shown);
  notes.DeleteNotes(offsets);
}

void DistributionModel::RemoveOrphanNotes() {
  NoteTable notes = Notes();
  std::vector<RemovedNote> shown;
  std::vector<size_t> offsets;
  for (const NoteRecord& r : notes.Records()) {
    NoteKey key = r.key;
    bool orphan = false;
    if (key.IsSubjectItem()) {
      if (key.Teacher() != 0) {
        uint16_t owner = DistributionEntry::Owner(key.Teacher(),
                                                  doc_.TeacherAt(key.Teacher()).Level());
        orphan = !HasEntry(owner, key.item);
      } else {
        orphan = key.Department() >= kDepartmentValues || !HasCell(key.item, key.Department());
      }
    } else if (key.Teacher() == 0 && key.item < kLevelRowItem + kLevelRowLevels) {
      int level = key.item - kLevelRowItem;
      orphan = key.Department() >= kDepartmentValues ||
               !HasBit(departmentLevels_[key.Department()], level);
    }
    if (!orphan) continue;
    shown.push_back({key, NoteDepartment(key), std::string(r.text)});
    offsets.push_back(r.offset);
  }
  if (offsets.empty()) return;
  notice_.ShowRemovedNotes(RemovedNotesForm::kOrphans, shown);
  notes.DeleteNotes(offsets);
}

// --- Lists ---

void DistributionModel::BuildDepartmentList() {
  uint64_t used = 0;
  for (int t = 1; t < doc_.Count(kTeachers); ++t) used |= uint64_t{1} << doc_.TeacherAt(t).Level();
  for (int s = 0; s < doc_.Count(kSubjects); ++s) {
    int own = doc_.SubjectAt(s).Department();
    if (own < kDepartmentValues) used |= uint64_t{1} << own;
  }
  uint64_t selection = DepartmentSelection(doc_);
  departmentList_.clear();
  for (int d = 0; d < kDistributionNoDepartment; ++d) {
    bool listed = DepartmentHours(d) > 0 ||
                  (d != kFictitiousLevel && !doc_.labels.Text(LevelLabelIndex(kTeachers, d)).empty()) ||
                  HasBit(used, d);
    if (listed) departmentList_.push_back({d, HasBit(selection, d)});
  }
}

void DistributionModel::SetDepartmentSelected(int d, bool selected) {
  for (DepartmentListItem& item : departmentList_) {
    if (item.department != d) continue;
    item.selected = selected;
    uint64_t bits = DepartmentSelection(doc_);
    bits = selected ? bits | (uint64_t{1} << d) : bits & ~(uint64_t{1} << d);
    SetDepartmentSelection(doc_, bits);
  }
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
  total.surplus = total.hours - staff;
  return total;
}

std::vector<int> DistributionModel::NoDepartmentDepartments() const {
  std::vector<int> departments = {kDistributionNoDepartment};
  uint64_t chosen = EmptyDepartmentSelection(doc_);
  for (const DepartmentListItem& item : departmentList_) {
    if (TeacherCount(item.department) == 0 && HasBit(chosen, item.department)) {
      departments.push_back(item.department);
    }
  }
  return departments;
}

DistributionList& DistributionModel::MutableList(ListKind kind) {
  switch (kind) {
    case ListKind::kSubjects: return subjects_;
    case ListKind::kTeachers: return teachers_;
    case ListKind::kNoDepartment: return noDepartment_;
    case ListKind::kMisplaced: break;
  }
  return misplaced_;
}

void DistributionModel::AddLevelRows(DistributionList& list, int d) const {
  const std::vector<int>& cells = departmentCells_[d];
  for (size_t i = 0; i < cells.size();) {
    int level = level_[spread_[cells[i]].subject];
    DistributionRow row;
    row.kind = RowKind::kLevelRow;
    row.department = d;
    row.level = level;
    row.firstCell = static_cast<int>(list.cells.size());
    for (; i < cells.size() && level_[spread_[cells[i]].subject] == level; ++i) {
      const SpreadCell& cell = spread_[cells[i]];
      row.hours += cell.entries * hours_[cell.subject];
      row.unassignedHours += cell.unassigned * hours_[cell.subject];
      if (level < kLevelRowLevels) list.cells.push_back({cell.subject, cell.entries, cell.unassigned});
    }
    if (level >= kLevelRowLevels) continue;
    row.cellCount = static_cast<int>(list.cells.size()) - row.firstCell;
    list.rows.push_back(row);
  }
}

void DistributionModel::AddTeacherRows(DistributionList& list, int d) const {
  for (int t : departmentTeachers_[d]) {
    TeacherRecord record = doc_.TeacherAt(t);
    DistributionRow row;
    row.kind = RowKind::kTeacherRow;
    row.department = d;
    row.teacher = t;
    row.weeklyHours = record.WeeklyHours();
    row.load = TeacherLoad(t);
    row.firstCell = static_cast<int>(list.cells.size());
    // One cell per run of equal keys; the runs are counted without branching on them.
    uint32_t department = static_cast<uint32_t>(record.Level());
    uint32_t previous = ~uint32_t{0};
    size_t base = list.cells.size();
    list.cells.resize(base + static_cast<size_t>(teacherEnd_[t] - teacherBegin_[t]));
    DistributionCell* out = list.cells.data() + base;
    int runs = 0;
    for (int i = teacherBegin_[t]; i < teacherEnd_[t]; ++i) {
      uint32_t key = keys_[i];
      if ((key & 0x7F) != department) continue;
      int fresh = key != previous;
      runs += fresh;
      DistributionCell& cell = out[runs - 1];
      cell.index = byLevel_[(key >> 7) & 0x0FFF];
      cell.entries = fresh ? 1 : cell.entries + 1;
      previous = key;
    }
    list.cells.resize(base + static_cast<size_t>(runs));
    row.cellCount = static_cast<int>(list.cells.size()) - row.firstCell;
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
  int highlighted = ComparableDepartment(highlightDepartment & 0x7F);
  bool highlighting = highlightDepartment != kNoHighlight;
  bool concernedFirst = highlighting && (highlightDepartment & kHighlightFirst) != 0;
  std::vector<int> first;
  std::vector<int> others;
  for (uint16_t s : byPosition_) {
    if (!misplacedFlag_[s]) continue;
    int own = ComparableDepartment(own_[s]);
    bool concerned = false;
    if (concernedFirst) {
      concerned = own == highlighted || (highlighted != own && HasCell(s, highlighted));
    }
    (concerned ? first : others).push_back(s);
  }
  if (!options.misplacedInDataOrder) {
    auto byOwn = [this](int a, int b) {
      return own_[a] < own_[b];
    };
    std::stable_sort(first.begin(), first.end(), byOwn);
    std::stable_sort(others.begin(), others.end(), byOwn);
  }
  misplacedOrder_ = first;
  misplacedOrder_.insert(misplacedOrder_.end(), others.begin(), others.end());

  DistributionList& list = misplaced_;
  list.rows.push_back({RowKind::kMisplacedHeading});
  for (int s : misplacedOrder_) {
    DistributionRow row;
    row.kind = RowKind::kSubjectRow;
    row.subject = s;
    row.firstCell = static_cast<int>(list.cells.size());
    bool touches = ComparableDepartment(own_[s]) == highlighted;
    for (int i = 0; i < spreadCount_[s]; ++i) {
      const SpreadCell& cell = spread_[spreadFirst_[s] + i];
      bool inHighlighted = highlighting && cell.department == highlighted;
      touches = touches || cell.department == highlighted;
      row.hours += cell.entries * hours_[s];
      row.unassignedHours += cell.unassigned * hours_[s];
      list.cells.push_back({cell.department, cell.entries, cell.unassigned, inHighlighted});
    }
    row.highlighted = highlighting && touches;
    row.cellCount = static_cast<int>(list.cells.size()) - row.firstCell;
    list.rows.push_back(row);
  }
  DistributionRow total;
  total.kind = RowKind::kMisplacedTotal;
  total.hours = misplacedTotals_.hours;
  total.unassignedHours = misplacedTotals_.unassignedHours;
  list.rows.push_back(total);
}

void DistributionModel::RebuildLists() {
  for (DistributionList* list : {&subjects_, &teachers_, &noDepartment_, &misplaced_}) {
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
    list->selectedRow = std::min(list->selectedRow, last);
    list->topRow = std::max(0, std::min(list->topRow, last));
  }
}

}  // namespace zekodis
