/*
 * Implements record access, display order, display labels and the reset of the one school
 * document. Kinds 0..3 keep fixed-size records in element tables. Counts of kinds 0..8 sit as
 * dwords in the general block, and the element tables keep their own copy through SetCount.
 * Display order is stored in the records themselves: the order entry of the record at index p
 * names the record shown at position p. ResetDocument reserves memory, rewrites record 0 of rooms
 * and teachers, empties every section and then rebuilds the general block, whose counts are set
 * last.
 */
#include "database/timetable_document.h"

#include <algorithm>
#include <cstring>

#include "database/fixed_records.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// Folds any int, negatives included, into 0..3: -1 gives ((-1 % 4) + 4) % 4 = 3, where a plain %
// would give -1.
constexpr int kKindOf(int kind) {
  return ((kind % 4) + 4) % 4;
}

// The constructor's reset cannot ask anything: without memory the program cannot start.
class SilentPrompter : public Prompter {
 protected:
  int ShowBox(const BoxRequest&) override { return kNoBox; }
  std::optional<std::string> RunNumberDialog(const NumberRequest&) override { return std::nullopt; }
};

}  // namespace

// The whole block is zeroed first, so every byte other than 8..15 and 40..45 reads 0.
void StoreDefaultSortBlock(uint8_t* block) {
  std::memset(block, 0, tod::kSortBlockSize);
  for (int i = 0; i < 8; ++i) block[8 + i] = static_cast<uint8_t>(i);
  std::memset(block + 40, 0xFF, 6);
}

// The tables need their record size and capacity before the reset, because ResetDocument writes
// record 0 of rooms and teachers into them.
TimetableDocument::TimetableDocument()
    : tables{ElementTable(kRecordSize[0], kCapacity[0]), ElementTable(kRecordSize[1], kCapacity[1]),
             ElementTable(kRecordSize[2], kCapacity[2]),
             ElementTable(kRecordSize[3], kCapacity[3])} {
  SilentPrompter silent;
  ResetDocument(silent, true);
}

// Negative kinds and kinds past kExtraGroups read 0. Other non-element kinds read the dword at
// kCountsOffset + 4 * kind, so kind 5 is at kCountsOffset + 20.
int TimetableDocument::Count(int kind) const {
  if (IsElementKind(kind)) return tables[kind].count();
  if (kind < 0 || kind > kExtraGroups) return 0;
  return static_cast<int>(GeneralDword(tod::kCountsOffset + 4 * kind));
}

// Every kind in range gets the general-block dword. Element kinds also update the table's own
// count, so the two copies stay equal when changed through here.
void TimetableDocument::SetCount(int kind, int n) {
  if (kind < 0 || kind > kExtraGroups) return;
  if (IsElementKind(kind)) tables[kind].set_count(n);
  SetGeneralDword(tod::kCountsOffset + 4 * kind, static_cast<uint32_t>(n));
}

// The extra groups follow the ordinary groups in the same table: with 10 groups and 2 extra
// groups, indices 0..11 are addressable.
int TimetableDocument::RecordLimit(int kind) const {
  int n = Count(kind);
  if (kind == kGroups) n += Count(kExtraGroups);
  return n;
}

uint8_t* TimetableDocument::RecordAt(int kind, int index) {
  kind = kKindOf(kind);
  // An out-of-range index is redirected to record 0 rather than rejected.
  if (index < 0 || index >= RecordLimit(kind)) index = 0;
  return tables[kind].Record(index);
}

const uint8_t* TimetableDocument::RecordAt(int kind, int index) const {
  kind = kKindOf(kind);
  if (index < 0 || index >= RecordLimit(kind)) index = 0;
  return tables[kind].Record(index);
}

bool TimetableDocument::EnsureTableRoom(Prompter& ui, int kind, size_t bytes, bool add) {
  kind = kKindOf(kind);
  // The number of records in use is passed as RecordLimit, so with add set the table grows
  // relative to the records already addressable.
  return tables[kind].EnsureRoom(ui, bytes, add, RecordLimit(kind));
}

int TimetableDocument::AddRecord(Prompter& ui, int kind) {
  kind = kKindOf(kind);
  // The new record goes after every addressable record, so for groups it lands after the extra
  // groups.
  int index = RecordLimit(kind);
  if (static_cast<size_t>(Count(kind)) >= kCapacity[kind]) return -1;
  if (!EnsureTableRoom(ui, kind, kRecordSize[kind], true)) return -1;
  InitNewRecord(kind, tables[kind].Record(index), index);
  // The count is raised only after the record is initialised, so a failure above leaves the count
  // unchanged.
  SetCount(kind, Count(kind) + 1);
  return index;
}

int TimetableDocument::RecordAtPosition(int kind, int position) const {
  // Non-element kinds and out-of-range positions map to themselves, which is the identity order.
  if (!IsElementKind(kind) || position < 0 || position >= RecordLimit(kind)) return position;
  return ConstRecordView(tables[kind].Record(position)).OrderEntry();
}

int TimetableDocument::PositionOf(int kind, int record) const {
  // Out-of-range records come back unchanged. A record that no position shows yields n, one past
  // the last position.
  if (!IsElementKind(kind) || record < 0 || record >= RecordLimit(kind)) return record;
  int n = RecordLimit(kind);
  for (int p = 0; p < n; ++p) {
    if (RecordAtPosition(kind, p) == record) return p;
  }
  return n;
}

bool TimetableDocument::SetOrderEntry(int kind, int record, int value) {
  if (!IsElementKind(kind) || record < 0 || record >= RecordLimit(kind)) return false;
  return RecordView(tables[kind].Record(record)).SetOrderEntry(value);
}

// Invalid kinds and empty tables count as valid.
bool TimetableDocument::DisplayOrderValid(int kind) const {
  if (!IsElementKind(kind)) return true;
  const int n = RecordLimit(kind);
  if (n <= 0) return true;
  if ((kind == kRooms || kind == kTeachers) && RecordAtPosition(kind, 0) != 0) return false;
  // Each record reached is marked. A repeat or an out-of-range value fails: with 3 records and
  // entries 2, 0, 2, position 2 fails because record 2 was already seen.
  std::vector<bool> seen(static_cast<size_t>(n), false);
  for (int p = 0; p < n; ++p) {
    const int r = RecordAtPosition(kind, p);
    if (r < 0 || r >= n || seen[static_cast<size_t>(r)]) return false;
    seen[static_cast<size_t>(r)] = true;
  }
  return true;
}

int TimetableDocument::CheckDisplayOrder(Prompter& ui) {
  int repaired = 0;
  for (int kind = 0; kind < kElementKinds; ++kind) {
    if (DisplayOrderValid(kind)) continue;
    ui.ShowError(msg::kSubjectOrderError + kind);
    // The modified flags are saved and put back, so writing the identity order does not mark the
    // document changed.
    const uint32_t flags = modified.word();
    for (int i = 0; i < RecordLimit(kind); ++i) SetOrderEntry(kind, i, i);
    modified.set_word(flags);
    // Repairing kinds 0 and 2 returns 0b101 = 5.
    repaired |= 1 << kind;
  }
  return repaired;
}

std::string TimetableDocument::LevelAbbreviation(int kind, int level) const {
  // A teacher's no-department level has no label, so its abbreviation comes from a message text.
  if (kind == kTeachers && level == kNoDepartmentLevel) {
    return LabelAbbreviation(LoadMessage(msg::kNoDepartmentLevel));
  }
  return LabelAbbreviation(labels.Text(LevelLabelIndex(kind, level)));
}

std::string TimetableDocument::LevelLabel(int kind, int level) const {
  if (!IsElementKind(kind)) return {};
  // Only the low six bits count, so any level maps into 0..63.
  level &= 0x3F;
  if (kind == kTeachers && level == kNoDepartmentLevel) {
    return std::string(LoadMessage(msg::kNoDepartmentLevel));
  }
  return FormatAbbreviatedLabel(labels.Text(LevelLabelIndex(kind, level)), 37);
}

char TimetableDocument::TypeLetter(int kind, int type) const {
  // Each kind owns 16 letters at kTypeLettersOffset + 16 * kind. Type 17 of kind 1 reads offset 16
  // + 1.
  return static_cast<char>(general[tod::kTypeLettersOffset + 16 * kKindOf(kind) + (type & 15)]);
}

std::string TimetableDocument::TypeLabel(int kind, int type) const {
  if (!IsElementKind(kind)) return {};
  type &= 15;
  std::string text(1, TypeLetter(kind, type));
  text += ": ";
  text += labels.Text(TypeLabelIndex(kind, type)).substr(0, 32);
  return text;
}

std::string TimetableDocument::PostLabel(int post) const {
  return FormatAbbreviatedLabel(labels.Text(kPostLabelBase + post), 50);
}

std::string TimetableDocument::DepartmentText(int value) const {
  // Values below kSeveralDepartments are department levels. The two special values use messages,
  // and any other value gives an empty string.
  if (value >= 0 && value < kSeveralDepartments) return LevelLabel(kTeachers, value);
  if (value == kSeveralDepartments) {
    return FormatAbbreviatedLabel(LoadMessage(msg::kSeveralDepartments), 255);
  }
  if (value == kNoDepartment) return FormatAbbreviatedLabel(LoadMessage(msg::kNoDepartment), 255);
  return {};
}

std::string TimetableDocument::LevelField(int kind, int record) const {
  const uint8_t* r = RecordAt(kind, record);
  kind = kKindOf(kind);
  // The level is the low six bits of byte 144. SecondLevelOf returns the level plus one, and 0
  // means there is no second level.
  std::string field = LevelAbbreviation(kind, r[144] & 0x3F);
  int second = SecondLevelOf(kind, r);
  if (second != 0) {
    std::string other = LevelAbbreviation(kind, (second - 1) & 0x3F);
    field = field.substr(0, 2) + "-" + other.substr(0, 2);
  }
  return field;
}

std::string TimetableDocument::DescribeElement(int kind, int record) const {
  if (!IsElementKind(kind) || record < 0 || record >= RecordLimit(kind)) return {};
  ConstRecordView r(RecordAt(kind, record));
  std::string text(1, kKindLetter[kind]);
  // Positions are shown 1-based: the record displayed first reads as 1 after the kind letter.
  text += std::to_string(PositionOf(kind, record) + 1);
  text += ' ';
  text += LevelField(kind, record);
  text += ' ';
  // The name starts at byte 5 of the record and spans kNameWidth bytes.
  text += TrimmedText(r.bytes() + 5, kNameWidth);
  if (kind == kSubjects) {
    text += " - ";
    text += ConstSubjectRecord(r.bytes()).FormatText(Days());
    text += ' ';
  }
  if (r.HasCode()) {
    text += '\n';
    text += LoadMessage(msg::kCode);
    text += ": ";
    text += r.Code();
  }
  return text;
}

std::string TimetableDocument::ShortLabel(int kind, int record) const {
  ConstRecordView r(RecordAt(kind, record));
  return std::string(r.Abbreviation()) + LevelField(kind, record) + "  ";
}

bool TimetableDocument::IsFictitious(int kind, int record) const {
  return (RecordAt(kind, record)[144] & 0x3F) == kFictitiousLevel;
}

int TimetableDocument::DistributionEntryCount() const {
  int n = 0;
  // Entries are 4 bytes long. The i + 1 guard keeps the two-byte read inside the vector when no
  // 0xFFFF terminator is present.
  for (size_t i = 0; i + 1 < distribution.size(); i += 4, ++n) {
    if (GetWord(distribution.data() + i) == 0xFFFF) break;
  }
  return n;
}

int TimetableDocument::NoteCount() const {
  int n = 0;
  // Each record starts with its own length byte. A length below kMinNoteLength stops the walk:
  // this is how the trailing 0 ends it, and a 0 length cannot loop forever.
  for (size_t i = 0; i < notes.size() && notes[i] >= tod::kMinNoteLength; i += notes[i]) ++n;
  return n;
}

void InitFixedRecord(int kind, uint8_t* r, int nameId) {
  std::memset(r, 0, kRecordSize[kind]);
  // The first 56 bytes are spaces, the rest zero. Byte 144, the level, becomes '?'.
  std::memset(r, ' ', 56);
  RecordView(r).SetName(LoadMessage(nameId));
  r[144] = '?';
  if (kind == kTeachers) TeacherRecord(r).StoreConstraintBlock();
}

void TimetableDocument::ResetFixedRecord(int kind, int nameId) {
  InitFixedRecord(kind, tables[kind].Record(0), nameId);
}

// Period number and period order start as the identity for all kMaxPeriods periods. The periods
// dword is copied from the parameters, so a reset keeps the current period count.
void TimetableDocument::ResetGeneralBlock() {
  uint8_t* g = general.data();
  std::memset(g, 0, general.size());
  SetSuiteHeadBytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  for (int k = 0; k < kElementKinds; ++k)
    SetSortKeyIds(k, {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
  for (size_t offset : tod::kSortBlockOffsets) StoreDefaultSortBlock(g + offset);
  SetSuiteSortBytes({0xFD, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF});
  for (int i = 0; i < tod::kMaxPeriods; ++i) {
    SetPeriodNumber(i, static_cast<uint32_t>(i));
    SetPeriodOrder(i, static_cast<uint8_t>(i));
  }
  PutDword(g + tod::kPeriodsDwordOffset, ParameterWord(tod::kPeriodsWord));
  for (size_t offset : tod::kValueOrderBlockOffsets) StoreDefaultSortBlock(g + offset);
  for (int k = 0; k < 4; ++k) {
    for (int t = 0; t < 16; ++t)
      g[tod::kTypeLettersOffset + 16 * k + t] = static_cast<uint8_t>('a' + t);
  }
  // Set last, so the table counts are overwritten too. Kinds 2 and 3 start with one record each:
  // the fixed record 0.
  static constexpr uint32_t kResetCounts[9] = {0, 0, 1, 1, 0, 4092, 0, 0, 0};
  for (int k = 0; k < 9; ++k) SetCount(k, static_cast<int>(kResetCounts[k]));
}

bool TimetableDocument::ResetDocument(Prompter& ui, bool allocate) {
  // At start-up every table gets its initial reservation and the sections reserve capacity. A
  // failed vector reserve throws, and that throw is caught here and reported.
  if (allocate) {
    for (int k = 0; k < kElementKinds; ++k) {
      if (!tables[k].Reserve(ui, kInitialReservation[k])) return false;
    }
    try {
      for (int k = 0; k < 4; ++k) sections[k].reserve(kSectionReservation[k]);
    } catch (const std::exception&) {
      ui.ShowError(kBuiltinNoMemory);
      return false;
    }
  } else {
    for (int k = 0; k < kElementKinds; ++k) {
      // Outside start-up only a table with nothing reserved is reserved again, so tables keep
      // their memory across a reset.
      if (tables[k].reserved() == 0 && !tables[k].Reserve(ui, kInitialReservation[k])) return false;
    }
  }
  ResetFixedRecord(kRooms, msg::kNoRoom);
  ResetFixedRecord(kTeachers, msg::kNoTeacher);
  // The word 0xFFFF ends the word sections and the distribution. Notes and the byte chain are
  // ended by a single 0 byte.
  const std::vector<uint8_t> endOfWords = {0xFF, 0xFF};
  sections[0] = endOfWords;
  sections[1].assign(1020, 0xFF);
  sections[2] = endOfWords;
  sections[3] = endOfWords;
  section12.clear();
  distribution = endOfWords;
  notes.assign(1, 0);
  byteChain.assign(1, 0);
  wordList6.assign(2, 0);
  view.fill(0);
  lessonTimes.fill(0);
  // The lesson-times block starts with the periods word as a dword, like the general block.
  PutDword(lessonTimes.data(), ParameterWord(tod::kPeriodsWord));
  for (auto& list : codeLists) list.Clear();
  notesText.clear();
  labels.Reset();
  ResetGeneralBlock();
  return true;
}

}  // namespace zekodis
