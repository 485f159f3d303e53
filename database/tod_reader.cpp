/*
 * Checks a version-18 timetable file from end to end, then copies into the document the parts it
 * keeps. ReadTimetableBytes tests the version and kind bytes, builds a clamped copy of the
 * parameters with PrepareParameters and maps every part with ScanFile; copying starts only when
 * both succeed. It then takes the header blocks, general block, labels, codes, subject and teacher
 * records, distribution, notes, lesson-times head and notes text in that order, and an allocation
 * failure on the way goes through FailWithReset.
 */
#include "database/tod_reader.h"

#include <algorithm>
#include <cstring>

#include "database/byte_order.h"
#include "database/fixed_records.h"
#include "database/tod_layout.h"
#include "database/tod_sections.h"
#include "shell/file_helpers.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

using Parameters = std::array<uint8_t, tod::kParametersSize>;

// Where the parts of a checked file lie.
struct FileMap {
  size_t labels = 0;
  size_t labelsSize = 0;
  size_t codes[kElementKinds] = {};
  size_t codeCount[kElementKinds] = {};
  size_t records[kElementKinds] = {};
  size_t distribution = 0;
  size_t distributionSize = 0;
  size_t notes = 0;
  size_t notesSize = 0;
  size_t lessonTimes = 0;
  bool lessonTimesPresent = false;
  size_t text = 0;
};

// A group or teacher count above capacity gets its own message from the caller; every other fault
// in the structure is kDataError.
enum class Check { kOk, kDataError, kCountError };

// One cursor walks the parts in file order while map records where each starts; a read past the
// end sets the cursor's failed state, which every step checks.
Check ScanFile(std::span<const uint8_t> bytes, const Parameters& params, FileMap& map) {
  const uint8_t* general = bytes.data() + tod::kGeneralOffset;
  ByteCursor at(bytes, 2);
  if (!at.Skip(tod::kGeneralOffset - 2)) return Check::kDataError;
  uint32_t longRecords = at.Dword();
  // The long records, 100 bytes each, are only passed over.
  if (at.failed() || !at.Skip(tod::kLongRecordsOffset - tod::kGeneralOffset - 4 +
                              uint64_t{tod::kLongRecordSize} * longRecords)) {
    return Check::kDataError;
  }
  auto count = [general](int kind) { return GetDword(general + tod::kCountsOffset + 4 * kind); };

  map.labels = at.offset();
  // Each label is a length byte and that many bytes, so a length of 3 takes 4 bytes.
  for (int i = 0; i < kLabelCount; ++i) {
    if (!at.Skip(uint64_t{1} + at.PeekByte())) return Check::kDataError;
  }
  map.labelsSize = at.offset() - map.labels;

  for (int kind = 0; kind < kElementKinds; ++kind) {
    map.codes[kind] = at.offset();
    size_t codes = 0;
    // A kind's codes run until a byte equal to the kind number, the marker after them;
    // kMaxCodesInFile bounds the scan.
    while (at.PeekByte() != kind) {
      if (at.failed() || ++codes > kMaxCodesInFile || !at.Skip(kCodeRecordSize)) {
        return Check::kDataError;
      }
    }
    map.codeCount[kind] = codes;
    uint64_t n = count(kind);
    if (n > kCapacity[kind]) {
      return kind == kGroups || kind == kTeachers ? Check::kCountError : Check::kDataError;
    }
    if (kind == kGroups) n += count(kExtraGroups);
    if (!at.Skip(1)) return Check::kDataError;
    map.records[kind] = at.offset();
    if (!at.Skip(n * kRecordSize[kind])) return Check::kDataError;
  }

  if (at.Byte() != tod::kSectionMarker || at.failed()) return Check::kDataError;
  uint32_t c4 = count(4);
  uint32_t c6 = count(6);
  // Sections 4, 5, 6, 7 and 12 in file order: count 4 sizes sections 4 and 12, count 6 sizes
  // sections 6 and 7.
  if (!WalkEntrySection(at, c4) || !WalkPairRuns(at, tod::kTeacherSlots) ||
      !WalkEntrySection(at, c6) || !WalkCountedEntries(at, c6, 1) ||
      !WalkCountedEntries(at, c4, 0)) {
    return Check::kDataError;
  }
  map.distribution = at.offset();
  if (!WalkWordPairs(at)) return Check::kDataError;
  map.distributionSize = at.offset() - map.distribution;
  map.notes = at.offset();
  if (!WalkLengthChain(at, tod::kMinNoteLength)) return Check::kDataError;
  map.notesSize = at.offset() - map.notes;
  if (!at.Skip(2 * (uint64_t{c6} + 1))) return Check::kDataError;

  // The lesson-times block counts only when it starts with the number of periods.
  map.lessonTimes = at.offset();
  uint32_t periods = GetWord(params.data() + 2 * tod::kPeriodsWord);
  // Fewer than 144 bytes left, or a first dword other than the period count, means no block, and
  // the byte chain is walked from here instead.
  if (at.remaining() >= tod::kLessonTimesSize && GetDword(bytes.data() + at.offset()) == periods) {
    map.lessonTimesPresent = true;
    const uint8_t* block = bytes.data() + at.offset();
    uint64_t a = GetDword(block + 4);
    uint64_t b = GetDword(block + 8);
    // The block, then a records of periods + 3 words, then b words: with 6 periods, a = 2 and b =
    // 3 that is 144 + 36 + 6 bytes.
    if (!at.Skip(tod::kLessonTimesSize) || !at.Skip(2 * a * (periods + 3)) || !at.Skip(2 * b)) {
      return Check::kDataError;
    }
  }
  if (!WalkLengthChain(at, tod::kMinChainLength)) return Check::kDataError;
  map.text = at.offset();
  return Check::kOk;
}

// Clamps and fixes a copy of the file's parameters (their derived values come once they are
// taken); false when a period time is 1440 or more.
bool PrepareParameters(const uint8_t* source, const ParameterLimits& limits, Parameters& p) {
  std::memcpy(p.data(), source, p.size());
  for (int n = 0; n < tod::kClampedWords; ++n) {
    PutWord(p.data() + 2 * n, limits.Clamp(n, GetWord(p.data() + 2 * n)));
  }
  uint8_t* word47 = p.data() + 2 * tod::kOptionWord47;
  if (word47[1] == 0) word47[1] = 4;
  for (int i = 0; i < tod::kMaxPeriods * 8; ++i) {
    int8_t& v = reinterpret_cast<int8_t&>(p[tod::kPeriodLimitsOffset + i]);
    // The 48 x 8 period limits are signed bytes, so -5 becomes -1 and 120 becomes 99.
    v = std::clamp<int8_t>(v, -1, 99);
  }
  for (int i = 0; i < 8; ++i) {
    uint8_t& b = p[tod::kSmallOptionsOffset + i];
    if ((b & 0x3F) > 4) b = 0;
  }
  uint8_t& option1 = p[tod::kOptionByte1Offset];
  if ((option1 & 0x03) == 0x03 || (option1 & 0x0C) == 0x0C || (option1 & 0x30) == 0x30 ||
      (option1 & 0x40) != 0) {
    // The mask keeps bits 0, 2, 4 and 7 and drops the upper bit of every pair, even a valid one:
    // 0x03 and 0x43 both become 0x01, and 0x0E becomes 0x04.
    option1 &= 0x95;
  }
  uint8_t& option2 = p[tod::kOptionByte2Offset];
  if ((option2 & 0x03) == 0x03) option2 &= ~0x02;
  for (int i = 0; i < tod::kMaxPeriods; ++i) {
    if (GetWord(p.data() + tod::kStartTimesOffset + 2 * i) >= tod::kMinutesPerDay ||
        GetWord(p.data() + tod::kEndTimesOffset + 2 * i) >= tod::kMinutesPerDay) {
      return false;
    }
  }
  return true;
}

void FixGeneralBlock(TimetableDocument& doc) {
  for (size_t offset : tod::kValueOrderBlockOffsets) {
    uint8_t* block = doc.general.data() + offset;
    unsigned seen = 0;
    // Bytes 8 to 15 must hold 0 to 7 once each; a repeat or a value of 8 or more leaves a bit
    // clear, as 0,1,2,3,4,5,6,6 gives 0x7F, and the default replaces the block.
    for (int i = 8; i < 16; ++i) {
      if (block[i] < 8) seen |= 1u << block[i];
    }
    if (seen != 0xFF) StoreDefaultSortBlock(block);
  }
  doc.SetLongRecordCount(0);
}

// Replaces the fictitious-level and first-to-place labels of every kind with the current message
// texts and blanks every group, room and suite label, passing the same state and modified flag to
// each call.
void FixLabels(TimetableDocument& doc, Prompter& ui) {
  int state = kLabelChangeMarkFirst;
  std::string fictitious(LoadMessage(msg::kFictitiousLevel));
  std::string firstToPlace(LoadMessage(msg::kFirstToPlaceType));
  for (int kind = 0; kind < kElementKinds; ++kind) {
    doc.labels.SetLabel(ui, LevelLabelIndex(kind, kFictitiousLabel), fictitious, state,
                        doc.modified);
    doc.labels.SetLabel(ui, LevelLabelIndex(kind, kFirstToPlaceLabel), firstToPlace, state,
                        doc.modified);
  }
  for (int kind : {kGroups, kRooms}) {
    for (int i = 0; i < kLabelsPerKind; ++i) {
      doc.labels.SetLabel(ui, kind * kLabelsPerKind + i, {}, state, doc.modified);
    }
  }
  for (int i = 0; i < kSuiteLabelCount; ++i) {
    doc.labels.SetLabel(ui, kSuiteLabelBase + i, {}, state, doc.modified);
  }
}

// The count comes from the general block already copied into the document. Room for at least one
// record plus 16 bytes lets record 0 be built from an empty table: an empty teacher table gets the
// fixed record 0 and count 1, any other empty table a new record 0 with count 0.
bool TakeRecords(TimetableDocument& doc, Prompter& ui, int kind, const uint8_t* source) {
  int n = static_cast<int>(GetDword(doc.general.data() + tod::kCountsOffset + 4 * kind));
  size_t size = static_cast<size_t>(n) * kRecordSize[kind];
  if (!doc.tables[kind].EnsureRoom(ui, std::max(size, kRecordSize[kind]) + 16, false, 0))
    return false;
  std::memcpy(doc.tables[kind].data(), source, size);
  if (n == 0 && kind == kTeachers) {
    // Every document has record 0, the teacher of unassigned hours.
    InitFixedRecord(kTeachers, doc.tables[kind].data(), msg::kNoTeacher);
    n = 1;
  } else if (n == 0) {
    InitNewRecord(kind, doc.tables[kind].data(), 0);
  }
  doc.SetCount(kind, n);
  return true;
}

// The cell sizes belong with the data font the file brings, not with the one shown before.
CharacterCell CellOfDataFont(const TimetableDocument& doc, const TodReadOptions& options) {
  if (!options.measureDataFont) return options.cell;
  return options.measureDataFont(doc.dataFont).value_or(options.cell);
}

// The notes text: printable characters, CR, LF and tab; a last 0x1A is not part of it.
void TakeNotesText(TimetableDocument& doc, Prompter& ui, std::span<const uint8_t> rest) {
  // Only one trailing 0x1A is dropped; bytes of 128 and above pass the test below.
  if (!rest.empty() && rest.back() == tod::kEndOfText) rest = rest.first(rest.size() - 1);
  doc.notesText.clear();
  if (rest.empty()) return;
  // Too long, or holding other control bytes: after the message the notes text stays empty, yet
  // the read still succeeds.
  if (rest.size() > tod::kMaxNotesText) {
    ui.ShowError(msg::kFileTooLargeToEdit);
    return;
  }
  for (uint8_t c : rest) {
    if (c < 32 && c != '\r' && c != '\n' && c != '\t') {
      ui.ShowError(msg::kNotTextFile);
      return;
    }
  }
  doc.notesText.assign(reinterpret_cast<const char*>(rest.data()), rest.size());
}

// Out of memory with the document half taken: it becomes a new, unnamed one, so that it can never
// be saved over the file it came from.
int FailWithReset(TimetableDocument& doc, Prompter& ui) {
  doc.ResetDocument(ui, false);
  doc.fileName.clear();
  doc.modified.SetLoadedOrSaved();
  return 0;
}

}  // namespace

// Reads 1 MiB at a time until a read comes back short, so a file of exactly 2 MiB ends with a
// third read of 0 bytes.
bool ReadWholeFile(const std::string& path, Prompter& ui, std::vector<uint8_t>& bytes) {
  FileHandle file = FileHandle::Open(path, "rb");
  if (!file) {
    ui.RestoreArrowCursor();
    ui.ShowError(msg::kFileReadError);
    return false;
  }
  constexpr size_t kChunk = 1 << 20;
  bytes.clear();
  for (;;) {
    size_t used = bytes.size();
    if (!GrowBuffer(ui, bytes, used + kChunk, 0)) return false;
    int64_t got = ReadFileAt(ui, file, kChunk, static_cast<int64_t>(used), bytes.data() + used);
    if (got < 0) return false;
    bytes.resize(used + static_cast<size_t>(got));
    if (static_cast<size_t>(got) < kChunk) break;
  }
  return CloseFileChecked(ui, file);
}

int ReadTimetableFile(const std::string& path, TimetableDocument& doc, Prompter& ui,
                      const TodReadOptions& options) {
  std::vector<uint8_t> bytes;
  if (!ReadWholeFile(path, ui, bytes)) return 0;
  return ReadTimetableBytes(bytes, path, doc, ui, options);
}

int ReadTimetableBytes(std::span<const uint8_t> bytes, const std::string& fileName,
                       TimetableDocument& doc, Prompter& ui, const TodReadOptions& options) {
  if (bytes.size() < 2) {
    ui.ShowError(msg::kDataError);
    return 0;
  }
  int version = bytes[0];
  // Versions 7 to 29 of kind 6 other than 18 are named in the message with the file name; anything
  // else is a plain data error.
  if (version < 7 || version >= 30 || bytes[1] != tod::kFileKind) {
    ui.ShowError(msg::kDataError);
    return 0;
  }
  if (version != tod::kVersion) {
    ui.ShowErrorWithText(msg::kLooksLikeVersion, std::to_string(version) + "\n" + fileName, ' ');
    return 0;
  }

  Parameters params{};
  bool timesValid =
      bytes.size() >= tod::kParametersOffset + tod::kParametersSize &&
      PrepareParameters(bytes.data() + tod::kParametersOffset, options.limits, params);
  FileMap map;
  Check check =
      bytes.size() >= tod::kLongRecordsOffset ? ScanFile(bytes, params, map) : Check::kDataError;
  if (check == Check::kCountError) {
    ui.ShowError(msg::kDataErrorCount);
    return 0;
  }
  if (check != Check::kOk || !timesValid) {
    ui.ShowError(msg::kDataError);
    return 0;
  }

  // The file is sound: take it.
  const uint8_t* from = bytes.data() + tod::kDataFontOffset;
  // The six blocks lie back to back from offset 2: 2 + 60 + 384 + 336 + 528 + 288 = 1598 starts
  // the cell sizes, and 1598 + 800 = 2398 starts the parameters.
  const std::span<uint8_t> header[] = {doc.dataFont,   doc.settings1, doc.slotAttributes,
                                       doc.printFonts, doc.settings2, doc.cellSizes};
  for (std::span<uint8_t> block : header) {
    std::memcpy(block.data(), from, block.size());
    from += block.size();
  }
  doc.parameters = params;
  // Runs after the data font is copied, since CellOfDataFont measures the document's copy of it.
  NormaliseCellSizes(doc.cellSizes, CellOfDataFont(doc, options));
  std::memcpy(doc.general.data(), bytes.data() + tod::kGeneralOffset, tod::kGeneralSize);
  FixGeneralBlock(doc);
  ComputeDerivedParameters(doc);

  if (!doc.labels.Assign(ui, bytes.data() + map.labels, map.labelsSize))
    return FailWithReset(doc, ui);
  FixLabels(doc, ui);

  for (int kind = 0; kind < kElementKinds; ++kind) {
    CodeList& list = doc.codeLists[kind];
    list.Clear();
    for (size_t i = 0; i < map.codeCount[kind]; ++i) {
      CodeList::Code code;
      std::memcpy(code.data(), bytes.data() + map.codes[kind] + i * kCodeRecordSize, code.size());
      list.Insert(code);
    }
    if ((kind == kSubjects || kind == kTeachers) &&
        !TakeRecords(doc, ui, kind, bytes.data() + map.records[kind])) {
      return FailWithReset(doc, ui);
    }
  }

  std::vector<uint8_t> distribution;
  std::vector<uint8_t> notes;
  // Two bytes more than the walked size are requested before the size is cut back to it; the
  // walked size includes the 0xFFFF end word.
  if (!GrowBuffer(ui, distribution, map.distributionSize + 2, 0) ||
      !GrowBuffer(ui, notes, map.notesSize, 0)) {
    return FailWithReset(doc, ui);
  }
  std::memcpy(distribution.data(), bytes.data() + map.distribution, map.distributionSize);
  distribution.resize(map.distributionSize);
  doc.distribution.swap(distribution);
  std::memcpy(notes.data(), bytes.data() + map.notes, map.notesSize);
  doc.notes.swap(notes);

  doc.lessonTimes.fill(0);
  if (map.lessonTimesPresent) {
    std::memcpy(doc.lessonTimes.data(), bytes.data() + map.lessonTimes, tod::kLessonTimesSize);
    // The a and b records after the block were not taken, so their counts are zeroed; without a
    // block, only the period count is stored in the first dword.
    PutDword(doc.lessonTimes.data() + 4, 0);
    PutDword(doc.lessonTimes.data() + 8, 0);
  } else {
    PutDword(doc.lessonTimes.data(), doc.ParameterWord(tod::kPeriodsWord));
  }

  TakeNotesText(doc, ui, bytes.subspan(map.text));

  doc.TeacherAt(0).StoreConstraintBlock();
  // Counts 4 and 6 sized sections that were walked but not copied; they are cleared along with
  // kinds 1, 2, 5, 7 and 8 after TakeRecords has set its counts, and the room count becomes 1.
  for (int kind : {1, 2, 4, 5, 6, 7, 8}) doc.SetCount(kind, 0);
  doc.SetCount(kRooms, 1);
  return 1;
}

}  // namespace zekodis
