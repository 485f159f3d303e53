/*
 * Each step fills a StepRules with lambdas over an Input, which pairs the old file's bytes with
 * the offsets CheckOldTod stored in the OldTodMap, and hands it to Compose. Compose emits the next
 * version's file as parts in file order: the version and kind bytes, header, general area, labels,
 * one part per element kind, the sections, an optional extra part and the tail. A rule left empty
 * copies its slice unchanged. ConvertCheckedFile picks the step by stage, where stage s reads
 * version s + 2.
 */
#include "database/conversion/conversion_steps.h"

#include <algorithm>
#include <functional>
#include <string>

#include "database/byte_order.h"
#include "database/name_table.h"
#include "database/records.h"
#include "shell/messages.h"

namespace zekodis::conversion {
namespace {

using Bytes = std::vector<uint8_t>;

// What one step changes; a rule left empty copies its part.
struct StepRules {
  std::function<Bytes()> header;
  std::function<Bytes()> general;  // the general block and what follows it up to the labels
  std::function<Bytes()> labels;
  // Fixes one record already grown (zeros appended) to the next version's size.
  std::function<void(int kind, size_t index, uint8_t* record)> record;
  std::function<void(Bytes& sections)> sections;  // sections 4 to 7, from section 4 on
  std::function<Bytes()> extra;                   // new parts after section 7
  std::function<void(Bytes& tail)> tail;          // everything after section 7
};

// A view of the input with the offsets of its checked map.
class Input {
 public:
  // The map is held by reference and must outlive the Input; slices are not bounds-checked here,
  // and their offsets come from the map CheckOldTod filled.
  Input(std::span<const uint8_t> bytes, const OldTodMap& map) : bytes_(bytes), map_(map) {}
  const OldTodMap& map() const { return map_; }
  const VersionLayout& layout() const { return *map_.layout; }
  Bytes Slice(size_t from, size_t to) const {
    return Bytes(bytes_.begin() + from, bytes_.begin() + to);
  }
  Bytes Header() const { return Slice(2, map_.general); }
  Bytes GeneralArea() const { return Slice(map_.general, map_.labels); }
  Bytes Labels() const { return Slice(map_.labels, map_.labelsEnd); }
  Bytes Sections() const { return Slice(map_.sections, map_.sectionsEnd); }
  Bytes Tail() const { return Slice(map_.sectionsEnd, bytes_.size()); }
  const uint8_t* At(size_t offset) const { return bytes_.data() + offset; }
  // Indexes 4 and 6 give the counts CheckOldTod walks sections 4 and 6 with, not element kinds.
  uint32_t Count(int kind) const { return map_.Count(bytes_, kind); }

 private:
  std::span<const uint8_t> bytes_;
  const OldTodMap& map_;
};

void Append(Bytes& to, const Bytes& from) {
  to.insert(to.end(), from.begin(), from.end());
}
void AppendFill(Bytes& to, size_t count, uint8_t value) {
  to.insert(to.end(), count, value);
}
Bytes WithFill(Bytes bytes, size_t count, uint8_t value) {
  AppendFill(bytes, count, value);
  return bytes;
}
void AppendRange(Bytes& to, const Bytes& from, size_t begin, size_t end) {
  to.insert(to.end(), from.begin() + begin, from.begin() + end);
}

FileParts Compose(int version, const Input& in, const StepRules& rules) {
  FileParts out;
  out.push_back({static_cast<uint8_t>(version + 1), static_cast<uint8_t>(tod::kFileKind)});
  out.push_back(rules.header ? rules.header() : in.Header());
  out.push_back(rules.general ? rules.general() : in.GeneralArea());
  out.push_back(rules.labels ? rules.labels() : in.Labels());
  // Version 18, the last step's target, has no layout entry, so its records take the current
  // kRecordSize.
  const VersionLayout* next = LayoutOfVersion(version + 1);
  const std::array<size_t, kElementKinds>& newSize =
      next != nullptr ? next->recordSize : kRecordSize;
  for (int kind = 0; kind < kElementKinds; ++kind) {
    const OldTodMap& map = in.map();
    // records[kind] lies just past the kind's marker byte, which is why this slice ends with the
    // marker.
    Bytes part = in.Slice(map.codes[kind], map.records[kind]);  // code records and marker
    size_t oldSize = in.layout().recordSize[kind];
    // Each record is copied at its old size and zero-padded before the rule runs, so a rule may
    // set bytes past the old end; e.g. from version 15 to 16 the size of kind 3 goes from 212 to
    // 256.
    for (size_t i = 0; i < map.recordCount[kind]; ++i) {
      size_t at = part.size();
      AppendRange(part,
                  in.Slice(map.records[kind] + i * oldSize, map.records[kind] + (i + 1) * oldSize),
                  0, oldSize);
      AppendFill(part, newSize[kind] - oldSize, 0);
      if (rules.record) rules.record(kind, i, part.data() + at);
    }
    out.push_back(std::move(part));
  }
  // The marker that CheckOldTod consumed before map.sections is written back at the front, so an
  // input offset X inside the sections sits at X - map.sections + 1 here.
  Bytes sections{static_cast<uint8_t>(tod::kSectionMarker)};
  Append(sections, in.Sections());
  if (rules.sections) rules.sections(sections);
  out.push_back(std::move(sections));
  if (rules.extra) out.push_back(rules.extra());
  Bytes tail = in.Tail();
  if (rules.tail) rules.tail(tail);
  out.push_back(std::move(tail));
  return out;
}

// The 16-byte block of the general block and the numbers 0..47, as a reset writes them.
constexpr uint8_t kDefaultBlock16[16] = {0xFD, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0xFF};

// word counts 2-byte steps from the parameters offset inside the header slice, e.g. word 3 is at
// parameters + 6; only a larger value is cut down to maximum.
void LimitParameterWord(Bytes& header, size_t parameters, int word, uint16_t maximum) {
  uint8_t* p = header.data() + parameters + 2 * word;
  if (GetWord(p) > maximum) PutWord(p, maximum);
}

// Drops trailing blanks and NULs; an all-blank field gives an empty string.
std::string Trimmed(const uint8_t* text, size_t width) {
  std::string s(reinterpret_cast<const char*>(text), width);
  // The two-argument string holds both a blank and a NUL; the literal alone would stop at the NUL.
  size_t end = s.find_last_not_of(std::string(" \0", 2));
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

void AppendLabel(Bytes& to, const std::string& text) {
  to.push_back(static_cast<uint8_t>(text.size()));
  to.insert(to.end(), text.begin(), text.end());
}

// Walks length-prefixed labels, giving each one's index and text.
void ForEachPrefixedLabel(const Bytes& labels,
                          const std::function<void(int, const std::string&)>& take) {
  size_t at = 0;
  for (int i = 0; at < labels.size(); ++i) {
    size_t length = labels[at];
    take(i, std::string(labels.begin() + at + 1, labels.begin() + at + 1 + length));
    at += 1 + length;
  }
}

// Walks a fixed label area: per kind 64 levels of levelWidth characters, then 16 types of 8,
// giving each label's index inside its kind, its text and its width.
void ForEachFixedLabel(const Bytes& area, size_t levelWidth,
                       const std::function<void(int, const uint8_t*, size_t)>& take) {
  // i restarts at 0 for each kind, so i < kFixedLevels marks a level; with width 8 a kind takes 64
  // × 8 + 16 × 8 = 640 bytes, 2560 for the four kinds.
  const uint8_t* at = area.data();
  for (int kind = 0; kind < kElementKinds; ++kind) {
    for (int i = 0; i < kFixedLevels + kFixedTypes; ++i) {
      size_t width = i < kFixedLevels ? levelWidth : kFixedTypeWidth;
      take(i, at, width);
      at += width;
    }
  }
}

// Step 5: version 7 to 8.
FileParts Step7To8(const Input& in, const ConversionSources& sources) {
  constexpr size_t kDroppedTail = 300;  // a table of version 7 that version 8 no longer has
  StepRules rules;
  // The slot attributes go in at the start of the parameters, and the last kDroppedTail bytes of
  // the old header are left out.
  rules.header = [&] {
    Bytes h = in.Header();
    size_t p = in.layout().parameters;
    Bytes out(h.begin(), h.begin() + p);
    out.insert(out.end(), sources.slotAttributes.begin(), sources.slotAttributes.end());
    AppendRange(out, h, p, h.size() - kDroppedTail);
    return out;
  };
  rules.general = [&] {
    Bytes g = in.GeneralArea();
    Bytes out(g.begin(), g.begin() + 580);
    std::copy(std::begin(kDefaultBlock16), std::end(kDefaultBlock16), out.begin() + 368);
    for (int i = 0; i < tod::kMaxPeriods; ++i) out.push_back(static_cast<uint8_t>(i));
    AppendRange(out, g, 580, g.size());
    return out;
  };
  // Versions 7 and 8 share record sizes, so these writes replace copied bytes; only the first room
  // record loses bit 0 of byte 145.
  rules.record = [](int kind, size_t index, uint8_t* r) {
    if (kind == kGroups && r[151] == 0) r[151] = 252;
    if (kind == kRooms && index == 0) r[145] &= ~1;
    if (kind == kTeachers) {
      r[159] = 252;
      r[160] = 255;
      r[161] = 127;
    }
  };
  return Compose(7, in, rules);
}

// Step 6: version 8 to 9.
FileParts Step8To9(const Input& in) {
  StepRules rules;
  rules.header = [&] { return WithFill(in.Header(), tod::kDays * tod::kDayRowSize, 0); };
  rules.record = [](int kind, size_t, uint8_t* r) {
    if (kind == kTeachers && r[165] == 0) r[165] = 252;
  };
  return Compose(8, in, rules);
}

// Step 7: version 9 to 10.
FileParts Step9To10(const Input& in) {
  StepRules rules;
  rules.header = [&] {
    Bytes h = in.Header();
    LimitParameterWord(h, in.layout().parameters, tod::kDaysWord, tod::kDays);
    LimitParameterWord(h, in.layout().parameters, tod::kPeriodsWord, tod::kMaxPeriods);
    return h;
  };
  rules.general = [&] { return WithFill(in.GeneralArea(), 256, 0); };
  rules.record = [](int kind, size_t, uint8_t* r) {
    if (kind == kTeachers) r[166] = '0';
  };
  return Compose(9, in, rules);
}

// Step 8: version 10 to 11.
FileParts Step10To11(const Input& in, const ConversionSources& sources) {
  constexpr size_t kOldParameters = 780;
  constexpr size_t kInsertAt = 1194;  // inside the parameters, after the option bytes
  StepRules rules;
  rules.header = [&] {
    Bytes h = in.Header();
    // The print fonts go in at byte 780, and kInsertAt counts from that same old position, so the
    // zeros and the 576 blanks below enter after old header byte 780 + 1194 = 1974.
    Bytes out(h.begin(), h.begin() + kOldParameters);
    out.insert(out.end(), sources.printFonts.begin(), sources.printFonts.end());
    AppendRange(out, h, kOldParameters, kOldParameters + kInsertAt);
    AppendFill(out, 64 + 48 + 32 + 16, 0);  // zeros, per-period flags, zeros, a 16-byte block
    AppendFill(out, 2 * 288, ' ');
    AppendRange(out, h, kOldParameters + kInsertAt, h.size());
    return out;
  };
  // The leading zero dword is the count of 100-byte records that CheckOldTod reads from the start
  // of the general block, so the new file has none.
  rules.general = [&] {
    Bytes out(4, 0);  // no records of 100 bytes
    Append(out, in.GeneralArea());
    size_t view = out.size();
    out.insert(out.end(), sources.view.begin(), sources.view.end());
    PutWord(out.data() + view, 0);
    return out;
  };
  // Versions 10 and 11 share record sizes, so these writes replace copied bytes.
  rules.record = [](int kind, size_t, uint8_t* r) {
    if (kind == kSubjects) {
      if (r[145] & 0x04) r[145] |= 0x80;
      if (r[145] & 0x40) r[156] = 3;
      PutWord(r + 166, 0xFFFF);
    } else if (kind == kGroups) {
      PutWord(r + 166, 0xFFFF);
    } else if (kind == kTeachers) {
      r[168] = '0';
      r[169] = 252;
      r[170] = 252;
    }
  };
  rules.sections = [&](Bytes& s) {
    for (size_t head : in.map().section4Heads) {
      // section4Heads are input offsets; subtracting map.sections and adding 1 for the marker
      // finds the same word in s, e.g. a head at map.sections + 10 is s[11].
      uint8_t* word = s.data() + 1 + head - in.map().sections;
      if (GetWord(word) == 0xFFFE) PutWord(word, 254);
    }
  };
  return Compose(10, in, rules);
}

// Step 9: version 11 to 12.
FileParts Step11To12(const Input& in) {
  StepRules rules;
  rules.header = [&] {
    Bytes h = in.Header();
    // 120 zero bytes enter at the start of the parameters, shifting every later header byte by
    // 120.
    h.insert(h.begin() + in.layout().parameters, 120, 0);
    return h;
  };
  rules.general = [&] {
    Bytes g = in.GeneralArea();
    // Every sort key slot of every kind becomes 127, the value step 16 to 17 later turns into 255.
    std::fill_n(g.begin() + tod::kSortKeysOffset, kElementKinds * tod::kSortKeySlots, 127);
    return g;
  };
  rules.labels = [&] {
    Bytes out;
    // Each 8-character level gets 8 blanks to reach 16 while types stay 8, so the area grows from
    // 2560 to 4608 bytes.
    ForEachFixedLabel(in.Labels(), 8, [&out](int i, const uint8_t* text, size_t width) {
      out.insert(out.end(), text, text + width);
      if (i < kFixedLevels) AppendFill(out, 8, ' ');
    });
    return out;
  };
  rules.record = [](int kind, size_t, uint8_t* r) {
    if (kind == kTeachers) {
      // Offsets 180 to 199 of each teacher record come from the current teacher block, which is
      // indexed from kTeacherBlockOffset.
      std::copy_n(kTeacherConstraintBlock.begin() + (180 - kTeacherBlockOffset), 20, r + 180);
    }
  };
  return Compose(11, in, rules);
}

// Step 10: version 12 to 13.
FileParts Step12To13(const Input& in) {
  constexpr size_t kLevelWidth = 16;
  // 64 levels of 16 plus 16 types of 8 make 1152 bytes per kind, a quarter of 4608.
  constexpr size_t kKindArea = kFixedLevels * kLevelWidth + kFixedTypes * kFixedTypeWidth;
  StepRules rules;
  rules.header = [&] {
    Bytes h = in.Header();
    auto table = h.begin() + in.layout().parameters + tod::kPeriodLimitsOffset;
    std::replace(table, table + tod::kMaxPeriods * 8, uint8_t{0}, uint8_t{255});
    return h;
  };
  rules.general = [&] {
    Bytes g = in.GeneralArea();
    // 128 zero bytes go in after the first kGeneralSize bytes; the next step moves them into the
    // header.
    g.insert(g.begin() + tod::kGeneralSize, 128, 0);
    return g;
  };
  rules.labels = [&] {
    Bytes l = in.Labels();
    std::string_view fictitious = LoadMessage(msg::kFictitiousLevel).substr(0, 12);
    for (int kind = 0; kind < kElementKinds; ++kind) {
      uint8_t* level = l.data() + kind * kKindArea + kFictitiousLevel * kLevelWidth;
      // Only an all-blank label is filled, with at most 12 characters of the message, so the rest
      // stays blank.
      if (std::all_of(level, level + kLevelWidth, [](uint8_t c) { return c == ' '; })) {
        std::copy(fictitious.begin(), fictitious.end(), level);
      }
    }
    return l;
  };
  rules.record = [](int kind, size_t, uint8_t* r) {
    if (kind == kSubjects && (r[145] & 0x40)) r[156] = 3;
  };
  return Compose(12, in, rules);
}

// Step 11: version 13 to 14. oldSettings: the old settings file when it exists.
FileParts Step13To14(const Input& in, const std::vector<uint8_t>* oldSettings) {
  StepRules rules;
  // Points at the 128 bytes step 12 to 13 inserted; the header rule copies them to the header end
  // and the general rule removes them, so they move rather than appear twice.
  const uint8_t* block128 = in.At(in.map().general + tod::kGeneralSize);
  rules.header = [&] {
    Bytes h = in.Header();
    h.insert(h.end(), block128, block128 + 128);
    // With the 128 bytes the header grows by 624 in all: 128 + 48 + 96 + 64 + 256 + 16 + 16.
    AppendFill(h, 48 + 96, 0);  // per-period table, zeros
    AppendFill(h, 64, 0xFF);    // an 8 x 8 table, empty
    AppendFill(h, 256, 0);
    AppendFill(h, 16, 7);
    AppendFill(h, 16, 0);
    return h;
  };
  rules.general = [&] {
    Bytes g = in.GeneralArea();
    g.erase(g.begin() + tod::kGeneralSize, g.begin() + tod::kGeneralSize + 128);
    return g;
  };
  // Fixed labels become trimmed length-prefixed ones with four empty labels after each kind's last
  // type, giving 4 × (64 + 16 + 4) = 336, and the 20 suite labels make 356.
  rules.labels = [&] {
    Bytes out;
    ForEachFixedLabel(in.Labels(), 16, [&out](int i, const uint8_t* text, size_t width) {
      AppendLabel(out, Trimmed(text, width));
      if (i == kFixedLevels + kFixedTypes - 1) out.insert(out.end(), 4, 0);  // selection names
    });
    for (int i = 0; i < kSuiteLabels; ++i) {
      size_t offset = kOldSettingsLabelsOffset + kOldSettingsLabelWidth * i;
      // A missing or short settings file gives empty labels; label 19 needs at least 20979 + 19 ×
      // 50 + 50 = 21979 bytes.
      bool present =
          oldSettings != nullptr && oldSettings->size() >= offset + kOldSettingsLabelWidth;
      AppendLabel(out, present ? Trimmed(oldSettings->data() + offset, kOldSettingsLabelWidth)
                               : std::string());
    }
    return out;
  };
  return Compose(13, in, rules);
}

// Step 12: version 14 to 15.
FileParts Step14To15(const Input& in) {
  constexpr size_t kTableAt = 9418;  // inside the parameters
  StepRules rules;
  rules.header = [&] {
    Bytes h = in.Header();
    size_t p = in.layout().parameters;
    Bytes out(h.begin(), h.begin() + p);
    // 640 zero bytes of cell sizes go in before the parameters, moving them 640 bytes on.
    AppendFill(out, 640, 0);  // cell sizes
    AppendRange(out, h, p, p + kTableAt);
    uint8_t table[256] = {};
    // The 8 × 8 table becomes a 256-byte table indexed by value: a value v below 255 in row r sets
    // bit r of table[v], e.g. 5 in rows 0 and 3 gives table[5] = 0x09; 255 marks an empty cell.
    for (int row = 0; row < 8; ++row) {
      for (int i = 0; i < 8; ++i) {
        uint8_t v = h[p + kTableAt + 8 * row + i];
        if (v < 255) table[v] |= static_cast<uint8_t>(1u << row);
      }
    }
    out.insert(out.end(), std::begin(table), std::end(table));
    AppendRange(out, h, p + kTableAt + 64, h.size());
    AppendFill(out, 12 + tod::kCentreNameSize, 0);
    return out;
  };
  return Compose(14, in, rules);
}

// Step 13: version 15 to 16.
FileParts Step15To16(const Input& in) {
  constexpr size_t kSuiteBlock = 120;  // the block that becomes the start of settings block 2
  constexpr size_t kOldCells = 640;
  constexpr size_t kOldParameters = 9974;
  constexpr uint16_t kNoSubject10 = 1020;
  constexpr uint16_t kNoSubject12 = 4092;
  StepRules rules;
  rules.header = [&] {
    Bytes h = in.Header();
    // The 120-byte suite block lies just before the 640-byte cell sizes, which lie just before the
    // parameters.
    size_t at = in.layout().parameters - kOldCells - kSuiteBlock;
    // Each old block is copied and then zero-padded to its new size: the suite block to
    // kSettings2Size, the cells to kCellSizesSize and the first 9974 parameter bytes to
    // kParametersSize.
    Bytes out(h.begin(), h.begin() + at + kSuiteBlock);
    AppendFill(out, tod::kSettings2Size - kSuiteBlock, 0);
    AppendRange(out, h, at + kSuiteBlock, at + kSuiteBlock + kOldCells);
    AppendFill(out, tod::kCellSizesSize - kOldCells, 0);
    size_t p = in.layout().parameters;
    AppendRange(out, h, p, p + kOldParameters);
    AppendFill(out, tod::kParametersSize - kOldParameters, 0);
    AppendRange(out, h, p + kOldParameters, h.size());
    return out;
  };
  rules.labels = [&] {
    Bytes out;
    ForEachPrefixedLabel(in.Labels(), [&out](int i, const std::string& text) {
      // Only the first kFixedLevels labels of each kind's kLabelsPerKind are levels; a level of 4
      // or more characters gets two blanks after its third, e.g. "ABCDE" becomes "ABC  DE".
      bool level = i < kElementKinds * kLabelsPerKind && i % kLabelsPerKind < kFixedLevels;
      AppendLabel(out,
                  level && text.size() >= 4 ? text.substr(0, 3) + "  " + text.substr(3) : text);
    });
    return out;
  };
  rules.record = [](int kind, size_t, uint8_t* r) {
    if (kind == kSubjects) r[173] = 6;
    if (kind == kTeachers) {
      r[218] = r[165];  // weekly hours
      r[165] = 252;
      r[219] = r[168];
      r[168] = 0;  // no selections
    }
  };
  // A zero list of Count(6) + 1 words, the size CheckOldTod skips after the sections when a layout
  // has wordList6.
  rules.extra = [&] { return Bytes(2 * (size_t{in.Count(6)} + 1), 0); };
  rules.tail = [&](Bytes& tail) {
    if (!in.map().lessonTimesPresent) return;
    // The tail starts at sectionsEnd, so lessonWordsB - sectionsEnd finds the lessonB words inside
    // it.
    uint8_t* words = tail.data() + in.map().lessonWordsB - in.map().sectionsEnd;
    for (uint32_t i = 0; i < in.map().lessonB; ++i) {
      if (GetWord(words + 2 * i) == kNoSubject10) PutWord(words + 2 * i, kNoSubject12);
    }
  };
  return Compose(15, in, rules);
}

// Step 14: version 16 to 17.
FileParts Step16To17(const Input& in) {
  constexpr uint8_t kOldTeacherKeyH = 'H';
  constexpr uint8_t kTeacherKeyH = 130;
  constexpr int kPosts = 63;
  StepRules rules;
  rules.general = [&] {
    Bytes g = in.GeneralArea();
    for (int kind = 0; kind < kElementKinds; ++kind) {
      uint8_t mask = 0;
      // Bit 7 of the key in slot i moves into bit i of the kind's mask, e.g. 0x85 in slot 2 leaves
      // key 5 and sets 0x04; 0xFF ends as 255 with its bit set.
      for (size_t i = 0; i < tod::kSortKeySlots; ++i) {
        uint8_t& key = g[tod::kSortKeysOffset + kind * tod::kSortKeySlots + i];
        if (key & 0x80) mask |= static_cast<uint8_t>(1u << i);
        key &= 0x7F;
        if (key == 127) key = 255;
        if (kind == kTeachers && key == kOldTeacherKeyH) key = kTeacherKeyH;
      }
      g[tod::kDescendingMasksOffset + kind] = mask;
    }
    return g;
  };
  // 63 empty labels raise the count from 356 to 419.
  rules.labels = [&] { return WithFill(in.Labels(), kPosts, 0); };
  rules.record = [](int kind, size_t, uint8_t* r) {
    if (kind == kSubjects) {
      // The low nibble is renumbered and the high one kept: 0 stays, 1 to 6 gain 1, 7 and above
      // gain 2 up to 14, so 12, 13, 14 and 15 all become 14.
      int v = r[145] & 0x0F;
      if (v >= 1 && v <= 6)
        v += 1;
      else if (v >= 7)
        v = std::min(v + 2, 14);
      r[145] = static_cast<uint8_t>((r[145] & 0xF0) | v);
    } else if (kind == kTeachers) {
      r[200] = r[148];
      r[148] = 0;
    }
  };
  return Compose(16, in, rules);
}

// Step 15: version 17 to 18.
FileParts Step17To18(const Input& in) {
  StepRules rules;
  rules.general = [&] {
    Bytes g = in.GeneralArea();
    for (int kind = 0; kind < kElementKinds; ++kind) {
      for (int i = 0; i < 16; ++i)
        g[tod::kTypeLettersOffset + 16 * kind + i] = static_cast<uint8_t>('a' + i);
    }
    return g;
  };
  rules.record = [](int kind, size_t, uint8_t* r) {
    if (kind == kSubjects) r[162] = static_cast<uint8_t>((r[162] & 0x80) | kNoDepartment);
    if (kind == kTeachers) r[211] = 7;
  };
  rules.extra = [&] {
    Bytes sections(2 * size_t{in.Count(4)}, 0);  // section 12: empty entries
    AppendFill(sections, 2, 0xFF);               // an empty distribution
    sections.push_back(0);                       // no notes
    return sections;
  };
  return Compose(17, in, rules);
}

}  // namespace

// Stages 5 to 15 each run one step; any other stage returns empty parts.
FileParts ConvertCheckedFile(int stage, std::span<const uint8_t> bytes, const OldTodMap& map,
                             const ConversionSources& sources,
                             const std::vector<uint8_t>* oldSettings) {
  Input in(bytes, map);
  switch (stage) {
    case 5:
      return Step7To8(in, sources);
    case 6:
      return Step8To9(in);
    case 7:
      return Step9To10(in);
    case 8:
      return Step10To11(in, sources);
    case 9:
      return Step11To12(in);
    case 10:
      return Step12To13(in);
    case 11:
      return Step13To14(in, oldSettings);
    case 12:
      return Step14To15(in);
    case 13:
      return Step15To16(in);
    case 14:
      return Step16To17(in);
    case 15:
      return Step17To18(in);
    default:
      return {};
  }
}

}  // namespace zekodis::conversion
