#pragma once
// The distribution model behind the distribution window: the entry order, every total, the
// keeping rules of the notes and the rows of the department, subjects, teachers, SIN DEPTO and
// misplaced subjects lists. It holds no window: the window draws the rows and figures kept here.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "database/timetable_document.h"
#include "distribution/distribution_table.h"
#include "distribution/note_table.h"
#include "distribution/removed_notes.h"
#include "shell/prompter.h"

namespace zekodis {

inline constexpr int kNoHighlight = -1;
inline constexpr int kHighlightFirst = 0x80;  // HighlightDepartment: concerned subjects first

enum class RowKind {
  kDepartmentHeading,
  kLevelRow,
  kDepartmentTotal,
  kTeacherRow,
  kTeachersTotal,
  kMisplacedHeading,
  kSubjectRow,
  kMisplacedTotal,
};

// One cell of a row: in level rows and teacher rows a subject, in subject rows a department.
struct DistributionCell {
  int index = 0;       // subject or department
  int entries = 0;     // occurrences (in a teacher row: the run length)
  int unassigned = 0;  // occurrences without teacher
  bool highlighted = false;
};

struct DistributionRow {
  RowKind kind = RowKind::kDepartmentHeading;
  int department = -1;
  int level = -1;
  int teacher = -1;
  int subject = -1;
  // Level row: its hours and unassigned hours. Department total: DepartmentHours and
  // UnassignedHours. Subject row: entries x SubjectHours and unassigned entries x SubjectHours.
  // Misplaced total: MisplacedTotals.
  int hours = 0;
  int unassignedHours = 0;
  // Teacher row: weekly hours and TeacherLoad. Teachers total: WeeklyHoursTotal and
  // AssignedHours.
  int weeklyHours = 0;
  int load = 0;
  bool highlighted = false;  // subject row touching the highlighted department
  int firstCell = 0;
  int cellCount = 0;
};

enum class ListKind { kSubjects, kTeachers, kNoDepartment, kMisplaced };

struct DistributionList {
  ListKind kind = ListKind::kSubjects;
  std::vector<DistributionRow> rows;
  std::vector<DistributionCell> cells;
  int selectedRow = -1;  // kept by number across rebuilds
  int topRow = 0;

  std::span<const DistributionCell> CellsOf(const DistributionRow& row) const {
    return {cells.data() + row.firstCell, static_cast<size_t>(row.cellCount)};
  }
};

struct DepartmentListItem {
  int department = 0;
  bool selected = false;
};

struct DepartmentFigures {
  int hours = 0;       // DepartmentHours
  int unassigned = 0;  // UnassignedHours
  int assigned = 0;    // AssignedHours
  int staffHours = 0;  // StaffHours
  int weeklyTotal = 0;
  int teacherCount = 0;
  int Surplus() const { return hours - staffHours; }
};

struct LevelCounts {
  std::vector<DistributionCell> cells;  // per subject with entries, in display order
  int subjects = 0;
  int hours = 0;
  int unassignedHours = 0;
};

struct SubjectSpreadCounts {
  std::array<int, kDepartmentValues> entries{};
  std::array<int, kDepartmentValues> unassigned{};
  std::vector<std::pair<int, int>> perTeacher;  // (teacher, entries capped at 255), ascending
  int totalEntries = 0;
  int totalUnassigned = 0;
  bool touchesHighlight = false;
};

struct MisplacedFigures {
  int hours = 0;
  int unassignedHours = 0;
};

struct TotalRowFigures {
  int hours = 0;
  int surplus = 0;
};

struct DistributionViewOptions {
  bool teachersUnderSubjects = false;  // F6
  bool misplacedInDataOrder = false;   // "Ordenar como en Datos asig. no impartidas ..."
};

class DistributionModel {
 public:
  DistributionModel(TimetableDocument& doc, Prompter& ui, RemovedNotesNotice& notice);

  DistributionViewOptions options;
  TimetableDocument& Document() { return doc_; }
  const TimetableDocument& Document() const { return doc_; }
  int highlightDepartment = kNoHighlight;  // HighlightDepartment

  // The opening sequence of the distribution window.
  void Open();
  // After a command that changes entries: marks the document when changed, sorts, removes
  // orphan notes and rebuilds every list (each keeps its selected and top row numbers).
  void RefreshDistribution(bool changed);

  // --- Order ---
  // Display positions, levels and hours of every subject index (0..4095).
  void BuildSubjectTables();
  int SubjectPosition(int subject) const { return position_[subject & 0x0FFF]; }
  void NormaliseDistribution();
  // Department values 64..127: assigned entries take their teacher's department, unassigned
  // ones become NoDepartment without teacher.
  void RepairDepartmentValues();
  // Puts the entries in the entry order, repairing department values 64..127 on the way.
  void SortDistribution();
  // Index of the first entry of that owner (and with a position, of the subject there), or the
  // place where it would be.
  int FindEntry(uint16_t owner, int position = -1) const;

  // --- Figures (kept from the last Open or RefreshDistribution) ---
  int SubjectHours(int subject) const { return hours_[subject & 0x0FFF]; }
  // The subject's own department as distribution departments compare with it (above 63: 63),
  // as the subject tables were last built.
  int OwnDepartment(int subject) const {
    int own = own_[subject & 0x0FFF];
    return own < kDistributionNoDepartment ? own : kDistributionNoDepartment;
  }
  const DepartmentFigures& Department(int d) const { return departments_[d & 63]; }
  int DepartmentHours(int d) const { return Department(d).hours; }
  int UnassignedHours(int d) const { return Department(d).unassigned; }
  int AssignedHours(int d) const { return Department(d).assigned; }
  int StaffHours(int d) const { return Department(d).staffHours; }
  int WeeklyHoursTotal(int d) const { return Department(d).weeklyTotal; }
  int Surplus(int d) const { return Department(d).Surplus(); }
  int TeacherCount(int d) const { return Department(d).teacherCount; }
  int TeacherLoad(int t) const { return load_[t & 0x1FF]; }
  int CappedLoad(int t) const { return load_[t & 0x1FF] < 255 ? load_[t & 0x1FF] : 255; }
  // What the teacher adds to StaffHours: weekly hours when not 0, else the capped load.
  int StaffContribution(int t) const;
  LevelCounts LevelRowCounts(int d, int level) const;
  SubjectSpreadCounts SubjectSpread(int subject) const;
  MisplacedFigures MisplacedTotals() const { return misplacedTotals_; }
  bool IsMisplaced(int subject) const;
  // Recomputes every figure from the entries (in entry order) and the records.
  void Recount();

  // --- Notes ---
  NoteTable Notes() { return NoteTable(doc_.notes, doc_.modified); }
  NoteList Notes() const { return NoteList(doc_.notes); }
  void RemoveDuplicateNotes();
  // Uses the figures of the last Recount.
  void RemoveOrphanNotes();
  bool DepartmentHasNotes(int d);
  // The department of a note: the level of the owner's teacher, else owner / 512.
  int NoteDepartment(NoteKey key) const;

  // --- Lists ---
  const std::vector<DepartmentListItem>& DepartmentList() const { return departmentList_; }
  void SetDepartmentSelected(int d, bool selected);
  // The department list's selection, one flag per listed department: the stored selection
  // becomes exactly those departments (the bits of departments not listed are cleared).
  void SelectListedDepartments(const std::vector<bool>& selected);
  bool IsDepartmentSelected(int d) const;
  TotalRowFigures TotalRow() const;
  const DistributionList& SubjectsList() const { return subjects_; }
  const DistributionList& TeachersList() const { return teachers_; }
  const DistributionList& NoDepartmentList() const { return noDepartment_; }
  const DistributionList& MisplacedList() const { return misplaced_; }
  DistributionList& MutableList(ListKind kind);
  // The departments of the SIN DEPTO list: 63, then the listed ones without teachers that the
  // user chose to see.
  std::vector<int> NoDepartmentDepartments() const;
  // The subjects of the misplaced list, in its order.
  const std::vector<int>& MisplacedSubjects() const { return misplacedOrder_; }
  void BuildDepartmentList();
  // The departments that have become listable since the list was built (entries or teachers
  // given to them) join it in their place, selected when the stored selection has them; the
  // listed ones stay.
  void JoinListableDepartments();
  void RebuildLists();
  // The level rows of department d, and its teacher rows with their total, as the lists hold
  // them, appended to a list (the general listings build their own list with them).
  void AddLevelRows(DistributionList& list, int d) const;
  void AddTeacherRows(DistributionList& list, int d);

 private:
  // Membership of the department list as the records and figures stand now, bit d for d.
  uint64_t ListableDepartments() const;
  // Per subject rank (its place in the (level, position) order) and department.
  struct CellCount {
    int entries = 0;
    int unassigned = 0;
  };
  // The level rows of one department, their cells numbered from 0.
  struct LevelRows {
    std::vector<DistributionRow> rows;
    std::vector<DistributionCell> cells;
  };
  // A teacher row's cells as last computed; level -1 when they must be computed again.
  struct TeacherCells {
    int level = -1;
    std::vector<DistributionCell> cells;
  };

  uint32_t EntryKey(DistributionEntry e) const;
  DistributionEntry EntryOfKey(uint32_t key) const;
  DistributionEntry Repaired(DistributionEntry e) const;
  // Sorts the table (normalising the entries' departments first when asked) into sortKeys_.
  void SortTable(bool normalise);
  // Every figure from keys_, the keys of the entries in entry order.
  void CountKeys();
  void CountGroups();
  void BuildRankOrder();
  void CountRanks();
  // Sorts and counts from scratch, then remembers the table as counted.
  void SortAndRecount();
  // Brings the sort and the counts up to date with a table that differs from the one last
  // counted in a few entries; false (nothing changed) when it differs in many.
  bool UpdateSortAndCounts();
  // After many entries changed owner in place: the order and counts from the rank order.
  bool RegroupChangedOwners();
  // Writes the entries of the keys over the table, in their order.
  void WriteTable(const std::vector<uint32_t>& keys);
  void CountEntry(uint32_t key, int sign);
  void CountTeachers();
  void FindGroupBegins();
  bool MisplacedContribution(int rank, MisplacedFigures& figures) const;
  void BuildLevelRows(int d);
  const std::vector<DistributionCell>& CellsOfTeacher(int t, int level);
  void BuildMisplaced();
  bool HasCell(int subject, int d) const;
  int LowerBound(uint32_t key) const;
  bool HasEntry(uint16_t owner, int subject) const;
  CellCount Cell(int rank, int d) const {
    return cells_[static_cast<size_t>(rank) * kDepartmentValues + d];
  }

  TimetableDocument& doc_;
  Prompter& ui_;
  RemovedNotesNotice& notice_;

  // Per subject index: display position, level, own department, hours; subject indices by
  // position and by (level, position), each ascending by index among equals.
  int subjectCount_ = 0;
  std::vector<int> position_;
  std::vector<uint8_t> level_;
  std::vector<uint8_t> own_;
  uint64_t ownDepartments_ = 0;  // bit d: some subject's own department is d
  std::vector<int> hours_;
  std::array<int, kSubjectIndexLimit> rankHours_{};
  std::vector<uint16_t> byLevel_;
  std::vector<uint16_t> byPosition_;
  std::vector<uint16_t> rank_;                           // place of each subject in byLevel_
  std::array<int, kDepartmentValues + 1> levelBegin_{};  // first rank of each level

  std::array<DepartmentFigures, kDepartmentValues> departments_{};
  std::vector<int> load_;
  std::vector<CellCount> cells_;           // rank x department
  std::vector<uint64_t> rankDepartments_;  // per rank: the departments with entries
  // Per department: a bit per rank with entries there.
  std::array<std::array<uint64_t, kSubjectIndexLimit / 64>, kDepartmentValues> departmentRanks_{};
  std::array<uint64_t, kDepartmentValues> departmentLevels_{};
  std::vector<uint8_t> misplacedFlag_;  // per subject
  MisplacedFigures misplacedTotals_;
  std::vector<int> misplacedOrder_;
  // The misplaced list as built for this highlighted department and order option.
  bool misplacedBuilt_ = false;
  int misplacedHighlight_ = kNoHighlight;
  bool misplacedDataOrder_ = false;
  std::array<LevelRows, kDepartmentValues> levelRows_;
  // Entries per key group (the unassigned of each department, then each teacher) and where
  // each group starts in the sorted table.
  std::vector<int> groupCount_;
  std::vector<int> groupHours_;
  std::vector<int> groupBegin_;
  std::vector<TeacherCells> teacherCells_;
  // Teachers of each department in display order.
  std::array<std::vector<int>, kDepartmentValues> departmentTeachers_;

  // The table as last sorted and counted, with its keys; countsCurrent_ false when the next
  // refresh must count from scratch.
  bool countsCurrent_ = false;
  std::vector<uint8_t> counted_;
  std::vector<uint32_t> keys_;

  // Scratch, kept to avoid allocating on every refresh.
  std::vector<int> rankBegin_;
  std::vector<int> cursor_;
  std::vector<int> runStarts_;
  // The keys of keys_ in subject rank order (rank r from rankBegin_[r]) and the slot there of
  // each entry of the table; byRankCurrent_ false when they must be built again from keys_.
  std::vector<uint32_t> byRank_;
  std::vector<int> slotOf_;
  bool byRankCurrent_ = false;
  // Scratch of RegroupChangedOwners: the groups as they began before and whether each changed.
  std::vector<int> oldBegin_;
  std::vector<uint8_t> changedGroup_;
  std::vector<int> slotScratch_;
  std::vector<uint32_t> sortKeys_;
  std::vector<uint32_t> keysScratch_;
  std::vector<uint8_t> bytesScratch_;
  std::vector<int> removedAt_;
  std::vector<uint32_t> removedKeys_;
  std::vector<uint32_t> addedKeys_;
  std::vector<int> touchedRanks_;
  struct NoteSlot {
    uint32_t key;
    int ordinal;  // -1: free
  };
  std::vector<NoteSlot> noteSlots_;
  std::vector<uint8_t> rankTouched_;

  std::vector<DepartmentListItem> departmentList_;
  DistributionList subjects_;
  DistributionList teachers_;
  DistributionList noDepartment_;
  DistributionList misplaced_;
};

}  // namespace zekodis
