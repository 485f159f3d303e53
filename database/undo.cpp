/*
 * Keeps the undo history of the document in a ring of nine slots. TakeSnapshot copies the
 * document's parts (CollectDocumentParts) end to end into a slot picked by NextSlot, and stores
 * the time, action, window and element beside it. A stored snapshot carries no index, so
 * MapSnapshot walks it the way the reader walks a file to find where each part begins;
 * SnapshotPart, RestoreSnapshot and ElementText all rely on that walk. The dialog runs
 * PrepareDialog, then Rows, then FinishDialog, which restores the chosen age and remembers it in
 * restoredAge_; age 0 is the newest snapshot.
 */
#include "database/undo.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <stdexcept>

#include "database/byte_order.h"
#include "database/parameter_normalisation.h"
#include "database/tod_writer.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

using Bytes = std::span<const uint8_t>;

// A snapshot starts at the data font block, not at the file's first byte, so every file offset is
// shifted back by kDataFontOffset.
constexpr size_t kParametersAt = tod::kParametersOffset - tod::kDataFontOffset;
constexpr size_t kGeneralAt = kParametersAt + tod::kParametersSize;
constexpr size_t kViewAt = kGeneralAt + tod::kGeneralSize;
// The view block ends the fixed part, so MapSnapshot's walk starts at kSnapshotFixedSize.
static_assert(kViewAt + tod::kViewSize == kSnapshotFixedSize);

// One span per part id plus two per element kind (its codes and its records); used here only to
// size the parts_ reservation.
constexpr int kPartCount = static_cast<int>(SnapshotPartId::kEnd) + 2 * kElementKinds;

// Where the parts of a stored snapshot begin, found by walking it as the reader walks a file.
struct SnapshotMap {
  size_t labels = 0;
  size_t codes[kElementKinds] = {};
  // Number of code records found before the kind's marker byte.
  size_t codeCount[kElementKinds] = {};
  size_t records[kElementKinds] = {};
  size_t section[5] = {};  // 4, 5, 6, 7, 12
  size_t distribution = 0;
  size_t notes = 0;
  size_t wordList6 = 0;
  size_t lessonTimes = 0;
  size_t lessonRecords = 0;
  size_t lessonWords = 0;
  size_t byteChain = 0;
  size_t end = 0;
  // Set when a code list passes kMaxCodesInFile, so callers can tell that case from a short
  // snapshot.
  bool tooManyCodes = false;
};

// False when the bytes are not a whole snapshot (tooManyCodes tells the code-list case).
bool MapSnapshot(Bytes bytes, SnapshotMap& map) {
  // Shorter than the fixed blocks cannot be a snapshot.
  if (bytes.size() < kSnapshotFixedSize) return false;
  const uint8_t* general = bytes.data() + kGeneralAt;
  const uint8_t* parameters = bytes.data() + kParametersAt;
  auto count = [general](int kind) { return GetDword(general + tod::kCountsOffset + 4 * kind); };
  ByteCursor at(bytes, kSnapshotFixedSize);
  // The long records come first, as many as the general block's first dword; the product is taken
  // in 64 bits so a huge stored count cannot wrap to a small skip.
  if (!at.Skip(uint64_t{tod::kLongRecordSize} * GetDword(general))) return false;
  map.labels = at.offset();
  // Each label is a length byte and that many characters, so a label of length 5 takes 6 bytes.
  for (int i = 0; i < kLabelCount; ++i) {
    if (!at.Skip(uint64_t{1} + at.PeekByte())) return false;
  }
  for (int kind = 0; kind < kElementKinds; ++kind) {
    map.codes[kind] = at.offset();
    size_t codes = 0;
    // A kind's code records run until a byte equal to the kind itself, its marker: kind 0's list
    // ends at a 0 byte, kind 1's at a 1 byte.
    while (at.PeekByte() != kind) {
      if (at.failed()) return false;
      // A list longer than the file allows is reported rather than walked on.
      if (++codes > kMaxCodesInFile) {
        map.tooManyCodes = true;
        return false;
      }
      if (!at.Skip(kCodeRecordSize)) return false;
    }
    map.codeCount[kind] = codes;
    // Groups hold count(kGroups) plus count(kExtraGroups) records; every other kind holds its own
    // count.
    uint64_t n = count(kind) + (kind == kGroups ? count(kExtraGroups) : 0);
    if (!at.Skip(1)) return false;
    map.records[kind] = at.offset();
    if (!at.Skip(n * kRecordSize[kind])) return false;
  }
  // The code lists are followed by the section marker; any other byte means the walk lost its
  // place.
  if (at.Byte() != tod::kSectionMarker) return false;
  // Turns a walker's kNotWalked into a failed cursor, so it is handled like a skip past the end.
  auto walk = [&at, bytes](size_t length) {
    if (length == kNotWalked) return at.Fail(), false;
    return at.Skip(length);
  };
  // The min keeps subspan in range if the cursor's offset has passed the end.
  auto rest = [&at, bytes] { return bytes.subspan(std::min(at.offset(), bytes.size())); };
  uint32_t c4 = count(4), c6 = count(6);
  map.section[0] = at.offset();
  // Sections 4, 5, 6, 7 and 12 follow in this order, each walked from where the last ended: 4 has
  // c4 entries, 5 has kTeacherSlots pair runs, 6 has c6 entries, 7 has c6 counted entries with one
  // extra word, 12 has c4 with none.
  if (!walk(WalkEntrySection(rest(), c4))) return false;
  map.section[1] = at.offset();
  if (!walk(WalkPairRuns(rest(), tod::kTeacherSlots))) return false;
  map.section[2] = at.offset();
  if (!walk(WalkEntrySection(rest(), c6))) return false;
  map.section[3] = at.offset();
  if (!walk(WalkCountedEntries(rest(), c6, 1))) return false;
  map.section[4] = at.offset();
  if (!walk(WalkCountedEntries(rest(), c4, 0))) return false;
  map.distribution = at.offset();
  if (!walk(WalkWordList(rest()))) return false;
  map.notes = at.offset();
  if (!walk(WalkLengthChain(rest(), tod::kMinNoteLength))) return false;
  map.wordList6 = at.offset();
  // The kind-6 word list holds c6 + 1 words: with c6 = 3 that is 8 bytes.
  if (!at.Skip(2 * (uint64_t{c6} + 1))) return false;
  map.lessonTimes = at.offset();
  if (!at.Skip(tod::kLessonTimesSize)) return false;
  const uint8_t* lesson = bytes.data() + map.lessonTimes;
  uint64_t periods = GetWord(parameters + 2 * tod::kPeriodsWord);
  map.lessonRecords = at.offset();
  // The lesson records take (periods + 3) words each, their count being the dword at offset 4 of
  // the lesson-times block: 10 records with 8 periods take 2 × 10 × 11 = 220 bytes.
  if (!at.Skip(2 * GetDword(lesson + 4) * (periods + 3))) return false;
  map.lessonWords = at.offset();
  // The lesson words follow, as many as the dword at offset 8 of the block.
  if (!at.Skip(2 * uint64_t{GetDword(lesson + 8)})) return false;
  map.byteChain = at.offset();
  if (!walk(WalkLengthChain(rest(), tod::kMinChainLength))) return false;
  map.end = at.offset();
  return true;
}

// Runs a buffer operation that may run out of memory; message 0 and false when it did.
template <typename Operation>
bool WithMemory(Prompter& ui, Operation operation) {
  // Running out of memory shows up as bad_alloc, and a size above a container's limit as
  // length_error; both end the operation with false instead of escaping.
  try {
    operation();
    return true;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  ui.RestoreArrowCursor();
  ui.ShowError(kBuiltinNoMemory);
  return false;
}

bool AssignBytes(Prompter& ui, std::vector<uint8_t>& to, Bytes from) {
  return WithMemory(ui, [&] { to.assign(from.begin(), from.end()); });
}

bool GrowTo(Prompter& ui, std::vector<uint8_t>& buffer, size_t size) {
  return WithMemory(ui, [&] { buffer.resize(size); });
}

// 13:05:07 gives 13 × 3600 + 5 × 60 + 7 = 47107.
int LocalSecondsSinceMidnight() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  // The platform's reentrant form fills local instead of a shared static result.
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

// 47107 gives "13:05:07" and 9 o'clock gives " 9:00:00", %2d padding the hour with a blank; % 100
// keeps the hour to two digits.
std::string FormatTime(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%2d:%02d:%02d", seconds / 3600 % 100, seconds / 60 % 60,
                seconds % 60);
  return text;
}

}  // namespace

std::string UndoActionName(int action) {
  std::string_view name = LoadMessage(kFirstActionMessage + action);
  // An action whose message is empty shows as its number, e.g. "215".
  return name.empty() ? std::to_string(action) : std::string(name);
}

std::string UndoWindowName(int storedWindow) {
  // The main frame, stored as 0, takes message 9559.
  return std::string(LoadMessage(kFirstWindowMessage + storedWindow));
}

// Sums the part lengths without copying any bytes.
size_t SnapshotSize(const TimetableDocument& doc) {
  ByteParts parts;
  CollectDocumentParts(doc, parts);
  size_t size = 0;
  for (Bytes part : parts) size += part.size();
  return size;
}

UndoHistory::UndoHistory() : clock_(LocalSecondsSinceMidnight) {
  parts_.reserve(kPartCount + 8);
}

// Grows only buffers below the target, so a 150000-byte document gets 200000 bytes per slot and a
// 250000-byte one 260000; it stops at the first slot that cannot grow, leaving earlier slots
// grown.
bool UndoHistory::Reserve(Prompter& ui, const TimetableDocument& doc) {
  size_t size = std::max(kSnapshotMinimumReserve, SnapshotSize(doc) + kSnapshotStartSpare);
  for (Slot& slot : slots_) {
    if (slot.buffer.size() < size && !GrowTo(ui, slot.buffer, size)) return false;
  }
  return true;
}

// Every slot in use ages by one: with all nine in use, ages 0 to 8 become 1 to 9 and the slot
// reaching 9 is rewritten.
int UndoHistory::NextSlot() {
  int reuse = -1;
  int firstEmpty = -1;
  for (int i = 0; i < kUndoSlots; ++i) {
    Slot& slot = slots_[i];
    if (slot.age < 0) {
      if (firstEmpty < 0) firstEmpty = i;
      continue;
    }
    if (++slot.age >= kUndoSlots) reuse = i;
  }
  int chosen = reuse >= 0 ? reuse : firstEmpty;
  slots_[chosen].age = 0;
  return chosen;
}

bool UndoHistory::WriteSnapshot(Slot& slot, const TimetableDocument& doc, Prompter& ui) {
  CollectDocumentParts(doc, parts_);
  size_t size = 0;
  for (Bytes part : parts_) size += part.size();
  // The extra 20000 bytes keep a document that grows a little from reallocating on each snapshot;
  // slot.size, not the buffer's length, marks the bytes in use.
  if (slot.buffer.size() < size && !GrowTo(ui, slot.buffer, size + kSnapshotGrowSpare))
    return false;
  uint8_t* to = slot.buffer.data();
  for (Bytes part : parts_) {
    // An empty part is skipped so memcpy never gets its pointer, which may be null.
    if (!part.empty()) std::memcpy(to, part.data(), part.size());
    to += part.size();
  }
  slot.size = size;
  return true;
}

int UndoHistory::TakeSnapshot(TimetableDocument& doc, Prompter& ui, int action, int element) {
  uint32_t flags = doc.modified.word();
  Slot* slot = nullptr;
  // A new slot is needed when the document changed since the newest snapshot, or when an older age
  // was restored, since the age-0 slot still holds the state before that restore.
  if ((flags & ModifiedFlags::kSinceSnapshot) != 0 || restoredAge_ >= 1) {
    slot = &slots_[NextSlot()];
    if (!WriteSnapshot(*slot, doc, ui)) {
      // The chosen slot may hold a partial copy, so the whole history is forgotten and the
      // operation goes on with 0.
      ResetUndo(doc);
      return 0;
    }
    slot->time = clock_();
    doc.modified.set_word(doc.modified.word() & ~ModifiedFlags::kSinceSnapshot);
  } else {
    for (Slot& s : slots_) {
      if (s.age == 0) slot = &s;
    }
    // With no age-0 slot there is nothing to relabel; the operation still goes on.
    if (slot == nullptr) return 1;
    if (!WriteSnapshot(*slot, doc, ui)) {
      ResetUndo(doc);
      return 0;
    }
  }
  slot->action = static_cast<uint16_t>(action);
  // Stored as the window + 1, so the main frame's -1 is stored as 0.
  slot->window = static_cast<uint16_t>(activeWindow_ + 1);
  slot->element = static_cast<int16_t>(element);
  return 1;
}

void UndoHistory::ResetUndo(TimetableDocument& doc) {
  for (Slot& slot : slots_) slot.age = -1;
  restoredAge_ = -1;
  // Setting the flag makes the next TakeSnapshot start a fresh slot.
  doc.modified.set_word(doc.modified.word() | ModifiedFlags::kSinceSnapshot);
}

bool UndoHistory::HasSnapshot() const {
  return std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.age >= 0; });
}

const UndoHistory::Slot* UndoHistory::SlotOfAge(int age) const {
  if (age < 0) return nullptr;
  for (const Slot& slot : slots_) {
    if (slot.age == age) return &slot;
  }
  return nullptr;
}

// Walks the whole snapshot on every call; kind is clamped, so an out-of-range kind reads kind 0 or
// the last kind.
int64_t UndoHistory::SnapshotPart(int age, SnapshotPartId part, int kind) const {
  const Slot* slot = SlotOfAge(age);
  SnapshotMap map;
  if (slot == nullptr || !MapSnapshot(Bytes(slot->buffer.data(), slot->size), map)) return -1;
  kind = std::clamp(kind, 0, kElementKinds - 1);
  switch (part) {
    case SnapshotPartId::kParameters:
      return kParametersAt;
    case SnapshotPartId::kGeneral:
      return kGeneralAt;
    case SnapshotPartId::kLabels:
      return map.labels;
    case SnapshotPartId::kCodes:
      return map.codes[kind];
    case SnapshotPartId::kRecords:
      return map.records[kind];
    case SnapshotPartId::kSection4:
      return map.section[0];
    case SnapshotPartId::kSection5:
      return map.section[1];
    case SnapshotPartId::kSection6:
      return map.section[2];
    case SnapshotPartId::kSection7:
      return map.section[3];
    case SnapshotPartId::kSection12:
      return map.section[4];
    case SnapshotPartId::kDistribution:
      return map.distribution;
    case SnapshotPartId::kNotes:
      return map.notes;
    case SnapshotPartId::kWordList6:
      return map.wordList6;
    case SnapshotPartId::kLessonTimes:
      return map.lessonTimes;
    case SnapshotPartId::kLessonRecords:
      return map.lessonRecords;
    case SnapshotPartId::kLessonWords:
      return map.lessonWords;
    case SnapshotPartId::kByteChain:
      return map.byteChain;
    case SnapshotPartId::kEnd:
      return map.end;
  }
  return -1;
}

int UndoHistory::RestoreSnapshot(TimetableDocument& doc, Prompter& ui, int age) {
  const Slot* slot = SlotOfAge(age);
  if (slot == nullptr) return -1;
  Bytes bytes(slot->buffer.data(), slot->size);
  SnapshotMap map;
  if (!MapSnapshot(bytes, map)) {
    ui.RestoreArrowCursor();
    ui.ShowError(msg::kDataError);
    return -1;
  }

  // Everything that needs memory is made ready first, so that running out of it leaves the
  // document as it was.
  NameTable labels;
  // The labels run from their start to the first kind's code list.
  if (!labels.Assign(ui, bytes.data() + map.labels, map.codes[0] - map.labels)) return -1;
  std::array<CodeList, kElementKinds> codeLists;
  const uint8_t* general = bytes.data() + kGeneralAt;
  auto count = [general](int kind) { return GetDword(general + tod::kCountsOffset + 4 * kind); };
  size_t recordBytes[kElementKinds] = {};
  for (int kind = 0; kind < kElementKinds; ++kind) {
    bool listed = WithMemory(ui, [&] {
      for (size_t i = 0; i < map.codeCount[kind]; ++i) {
        CodeList::Code code;
        std::memcpy(code.data(), bytes.data() + map.codes[kind] + i * kCodeRecordSize, code.size());
        codeLists[kind].Insert(code);
      }
    });
    if (!listed) return -1;
    size_t records = count(kind) + (kind == kGroups ? count(kExtraGroups) : 0);
    recordBytes[kind] = records * kRecordSize[kind];
    // Record room is made before anything is copied into the document.
    if (!doc.tables[kind].EnsureRoom(ui, recordBytes[kind], false, 0)) return -1;
  }
  // Each variable part runs from its own start to the next part's start; the notes end where the
  // kind-6 word list begins.
  const std::pair<std::vector<uint8_t>*, std::pair<size_t, size_t>> sections[] = {
      {&doc.sections[0], {map.section[0], map.section[1]}},
      {&doc.sections[1], {map.section[1], map.section[2]}},
      {&doc.sections[2], {map.section[2], map.section[3]}},
      {&doc.sections[3], {map.section[3], map.section[4]}},
      {&doc.section12, {map.section[4], map.distribution}},
      {&doc.distribution, {map.distribution, map.notes}},
      {&doc.notes, {map.notes, map.wordList6}},
      {&doc.wordList6, {map.wordList6, map.lessonTimes}},
      {&doc.byteChain, {map.byteChain, map.end}},
  };
  std::vector<uint8_t> sectionBytes[std::size(sections)];
  for (size_t i = 0; i < std::size(sections); ++i) {
    auto [first, last] = sections[i].second;
    // These copies stay local until the commit below.
    if (!AssignBytes(ui, sectionBytes[i], bytes.subspan(first, last - first))) return -1;
  }

  const uint8_t* from = bytes.data();
  // The nine header blocks lie back to back at the snapshot's start in this order, which must
  // match the order they were collected in.
  const std::span<uint8_t> header[] = {doc.dataFont,   doc.settings1, doc.slotAttributes,
                                       doc.printFonts, doc.settings2, doc.cellSizes,
                                       doc.parameters, doc.general,   doc.view};
  for (std::span<uint8_t> block : header) {
    std::memcpy(block.data(), from, block.size());
    from += block.size();
  }
  // Restored cell sizes are normalised to the current character cell, and derived parameters are
  // recomputed from the restored parameters.
  NormaliseCellSizes(doc.cellSizes, cell_);
  ComputeDerivedParameters(doc);
  doc.labels = std::move(labels);
  for (int kind = 0; kind < kElementKinds; ++kind) {
    doc.codeLists[kind] = std::move(codeLists[kind]);
    doc.tables[kind].set_count(static_cast<int>(count(kind)));
    if (recordBytes[kind] > 0) {
      std::memcpy(doc.tables[kind].data(), bytes.data() + map.records[kind], recordBytes[kind]);
    }
  }
  // Swapping hands over the prepared buffers; the document's old contents go to the locals and are
  // freed on return.
  for (size_t i = 0; i < std::size(sections); ++i) sections[i].first->swap(sectionBytes[i]);
  std::memcpy(doc.lessonTimes.data(), bytes.data() + map.lessonTimes, tod::kLessonTimesSize);
  return 1;
}

std::string UndoHistory::ElementText(int age) const {
  const Slot* slot = SlotOfAge(age);
  if (slot == nullptr || slot->element < 0) return {};
  int kind = -1;
  int source = age;
  // A data window is stored as kind + 2, so a stored 3 means kind 1.
  if (slot->window >= DataWindowId(0) + 1 && slot->window <= DataWindowId(kTeachers) + 1) {
    kind = slot->window - 2;
    if (slot->action == kUndoActionFieldChange)
      return fieldName_ ? fieldName_(kind, slot->element) : std::string();
    // The record added after a snapshot exists only in the next newer one, age - 1; age 0 has no
    // newer one.
    if (slot->action == kUndoActionAdd) {
      if (age == 0) return {};
      source = age - 1;
    }
  } else if (slot->window == kDistributionWindow + 1) {
    if (slot->action == kUndoActionRemoveTeacher) {
      kind = kTeachers;
    } else if (slot->action == kUndoActionChangeSubjects || slot->action == 215 ||
               slot->action == 217) {
      kind = kSubjects;
    }
  }
  if (kind < 0) return {};
  const Slot* from = SlotOfAge(source);
  int64_t records = SnapshotPart(source, SnapshotPartId::kRecords, kind);
  if (from == nullptr || records < 0) return {};
  const uint8_t* general = from->buffer.data() + kGeneralAt;
  uint32_t limit =
      GetDword(general + tod::kCountsOffset + 4 * kind) +
      (kind == kGroups ? GetDword(general + tod::kCountsOffset + 4 * kExtraGroups) : 0);
  // The element must lie within that snapshot's record count, extra groups included for groups.
  if (static_cast<uint32_t>(slot->element) >= limit) return {};
  const char* record = reinterpret_cast<const char*>(from->buffer.data() + records) +
                       static_cast<size_t>(slot->element) * kRecordSize[kind];
  // Abbreviation and name are copied at their fixed widths, padding included.
  std::string text(record, kAbbreviationWidth);
  text += ' ';
  text.append(record + kAbbreviationWidth, kNameWidth);
  return text;
}

bool UndoHistory::PrepareDialog(TimetableDocument& doc, Prompter& ui) {
  // Unsaved changes are snapshotted first so the dialog can return to them; restoredAge_ 0 marks
  // that state as the current one.
  if ((doc.modified.word() & ModifiedFlags::kSinceSnapshot) != 0) {
    Slot& slot = slots_[NextSlot()];
    if (!WriteSnapshot(slot, doc, ui)) {
      ResetUndo(doc);
      return false;
    }
    slot.time = clock_();
    restoredAge_ = 0;
    doc.modified.set_word(doc.modified.word() & ~ModifiedFlags::kSinceSnapshot);
  }
  // The age-0 slot is relabelled as the undo action whether or not a new snapshot was just
  // written.
  for (Slot& slot : slots_) {
    if (slot.age != 0) continue;
    slot.action = kUndoActionUndo;
    slot.window = static_cast<uint16_t>(activeWindow_ + 1);
    slot.element = -1;
  }
  return true;
}

// Row a shows age a; an age with no slot keeps a default, disabled row.
std::array<UndoRow, kUndoSlots> UndoHistory::Rows() const {
  std::array<UndoRow, kUndoSlots> rows;
  for (int age = 0; age < kUndoSlots; ++age) {
    const Slot* slot = SlotOfAge(age);
    if (slot == nullptr) continue;
    UndoRow& row = rows[age];
    row.restored = age == restoredAge_;
    // The state restored last is marked and cannot be picked again.
    row.enabled = !row.restored;
    row.time = FormatTime(slot->time);
    row.caption = UndoWindowName(slot->window) + " - " + UndoActionName(slot->action);
    row.element = ElementText(age);
  }
  return rows;
}

int UndoHistory::FinishDialog(TimetableDocument& doc, Prompter& ui, int chosenAge) {
  // A negative age or an empty age means Cancel; the document is left untouched.
  if (chosenAge < 0 || SlotOfAge(chosenAge) == nullptr) return -1;
  if (RestoreSnapshot(doc, ui, chosenAge) != 1) return -1;
  restoredAge_ = chosenAge;
  return chosenAge;
}

int UndoHistory::RunDialog(
    TimetableDocument& doc, Prompter& ui,
    const std::function<int(const std::array<UndoRow, kUndoSlots>&)>& choose) {
  if (!PrepareDialog(doc, ui)) return -1;
  return FinishDialog(doc, ui, choose(Rows()));
}

}  // namespace zekodis
