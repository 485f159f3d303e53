/*
 * Follows the reordering done in a levels or types editor. A CodeArrangement holds the rows and a
 * map whose entry p is the old code now shown at position p. Each move builds a permutation of
 * positions, and Apply permutes rows and map together; the fixed last row lies past movable() and
 * stays put. When the editor closes, RenumberLevels inverts the map into the new code of each old
 * code and rewrites element levels, second levels and notes, plus, for teachers, the departments
 * of subjects, the distribution and the selections. RemapTypes permutes each record's word of type
 * bits.
 */
#include "datawin/level_reorder.h"

#include <algorithm>
#include <utility>

#include "datawin/search_pattern.h"
#include "distribution/distribution_table.h"
#include "distribution/note_table.h"

namespace zekodis {
namespace {

// Codes 63 and above (and types past 16) are not in any list: they keep their value.
constexpr int kListedCodes = kLevelRows;

bool AbbreviationLess(const std::string& a, const std::string& b) {
  // Case is ignored through UpperCp1252; a shorter prefix sorts first, so "MA" comes before "MAT".
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return UpperCp1252(static_cast<uint8_t>(x)) < UpperCp1252(static_cast<uint8_t>(y));
  });
}

int FirstEditableRecord(int kind) {
  // Teacher record 0 is the fixed teacher; it is never renumbered or counted as a use.
  return kind == kTeachers ? 1 : 0;
}

// newCode[old] for every code value.
std::array<int, kCodeOrderMapSize> NewCodes(const CodeOrderMap& map, int listed) {
  std::array<int, kCodeOrderMapSize> codes{};
  for (int c = 0; c < kCodeOrderMapSize; ++c) codes[c] = c;
  // Example: map[0] = 5 and map[5] = 0 give codes[5] = 0 and codes[0] = 5. Every code not listed
  // keeps its value; & 63 keeps the index within the first 64 entries.
  for (int p = 0; p < listed; ++p) codes[map[p] & 63] = p;
  return codes;
}

uint64_t RenumberBits(uint64_t bits, const std::array<int, kCodeOrderMapSize>& codes) {
  uint64_t renumbered = 0;
  for (int d = 0; d < kCodeOrderMapSize; ++d) {
    // Each set bit moves to its new code. Example: bit 5 with codes[5] = 0 becomes bit 0.
    if ((bits >> d) & 1) renumbered |= uint64_t{1} << codes[d];
  }
  return renumbered;
}

void RenumberElementLevels(TimetableDocument& doc, int kind,
                           const std::array<int, kCodeOrderMapSize>& codes, bool& changed) {
  // The second level is stored as code + 1, with 0 meaning none.
  const size_t secondLevelOffset = kind == kTeachers ? 207 : 169;
  for (int r = FirstEditableRecord(kind); r < doc.Count(kind); ++r) {
    uint8_t* record = doc.RecordAt(kind, r);
    const int level = record[144] & 0x3F;
    const int renumbered = codes[level];
    if (renumbered != level) {
      // Only the low six bits hold the level; the top two bits are kept.
      record[144] = static_cast<uint8_t>((record[144] & 0xC0) | renumbered);
      changed = true;
    }
    const int second = record[secondLevelOffset];
    // Example: a stored 6 means level 5; with codes[5] = 0 it becomes 1. Values past the listed
    // codes are left alone.
    if (second != 0 && second - 1 < kListedCodes && codes[second - 1] != second - 1) {
      record[secondLevelOffset] = static_cast<uint8_t>(codes[second - 1] + 1);
      changed = true;
    }
  }
}

// The notes whose key refers to a level: level rows (subjects) or departments (teachers).
void RenumberNotes(TimetableDocument& doc, int kind,
                   const std::array<int, kCodeOrderMapSize>& codes, bool& changed) {
  NoteList notes(doc.notes);
  for (const NoteRecord& note : notes.Records()) {
    // Keys are rewritten in place in the notes buffer, one byte past each note's offset.
    uint8_t* key = doc.notes.data() + note.offset + 1;
    if (kind == kSubjects) {
      const int item = note.key.item;
      // Subject notes refer to a level through an item in the level-row range, and the word at key
      // + 2 holds it.
      if (item >= kLevelRowItem && item < kLevelRowItem + kListedCodes) {
        const int level = item - kLevelRowItem;
        if (codes[level] != level) {
          PutWord(key + 2, static_cast<uint16_t>(kLevelRowItem + codes[level]));
          changed = true;
        }
      }
    } else if (note.key.Teacher() == 0) {
      const int department = note.key.Department();
      if (department < kListedCodes && codes[department] != department) {
        PutWord(key, static_cast<uint16_t>(codes[department] << 9));
        changed = true;
      }
    }
  }
}

void RenumberDepartments(TimetableDocument& doc, const std::array<int, kCodeOrderMapSize>& codes,
                         bool& changed) {
  // Teachers' levels are subject departments, so every subject and distribution entry that uses
  // one follows the new codes.
  for (int s = 0; s < doc.Count(kSubjects); ++s) {
    SubjectRecord subject = doc.SubjectAt(s);
    const int department = subject.Department();
    if (department < kListedCodes && codes[department] != department) {
      subject.SetDepartment(codes[department]);
      changed = true;
    }
  }
  DistributionTable table(doc.distribution);
  for (int i = 0; i < table.Count(); ++i) {
    DistributionEntry entry = table.At(i);
    const int department = entry.Department();
    if (department < kListedCodes && codes[department] != department) {
      // The entry is rebuilt with the same teacher and subject and the new department.
      table.Set(i, DistributionEntry::Make(entry.Teacher(), codes[department], entry.Subject()));
      changed = true;
    }
  }
  // Selections are view state: they follow the departments without marking the document.
  doc.SetDepartmentSelection(RenumberBits(doc.DepartmentSelection(), codes));
  doc.SetEmptyDepartmentSelection(RenumberBits(doc.EmptyDepartmentSelection(), codes));
}

}  // namespace

CodeOrderMap IdentityCodeOrder() {
  CodeOrderMap map{};
  for (int p = 0; p < kCodeOrderMapSize; ++p) map[p] = static_cast<uint8_t>(p);
  return map;
}

bool IsIdentity(const CodeOrderMap& map) {
  return map == IdentityCodeOrder();
}

CodeArrangement::CodeArrangement(LabelListKind list, std::vector<LabelRow> rows)
    : list_(list), rows_(std::move(rows)), map_(IdentityCodeOrder()) {}

void CodeArrangement::Apply(const std::vector<int>& order) {
  std::vector<LabelRow> rows = rows_;
  CodeOrderMap map = map_;
  // order[p] is the old position shown at p. Reads come from the unchanged members, and positions
  // past order.size() keep their rows, the fixed last row among them. Example: {1, 0} swaps rows 0
  // and 1 together with their codes.
  for (int p = 0; p < static_cast<int>(order.size()); ++p) {
    rows[p] = rows_[order[p]];
    map[p] = map_[order[p]];
  }
  rows_ = std::move(rows);
  map_ = map;
}

void CodeArrangement::MoveRow(int from, int to) {
  // Moves out of range, onto itself or involving the fixed row are ignored.
  if (from < 0 || from >= movable() || to < 0 || to >= movable() || from == to) return;
  std::vector<int> order;
  for (int p = 0; p < movable(); ++p) {
    if (p != from) order.push_back(p);
  }
  // Example: with 5 movable rows, moving 1 to 3 turns [0, 2, 3, 4] into [0, 2, 3, 1, 4].
  order.insert(order.begin() + to, from);
  Apply(order);
}

void CodeArrangement::MoveSelection(const std::vector<bool>& selected, int target) {
  auto isSelected = [&](int p) {
    return p < static_cast<int>(selected.size()) && selected[p] && p < movable();
  };
  // The target may be the fixed row, but not a selected row.
  if (target < 0 || target >= count() || isSelected(target)) return;
  std::vector<int> before;
  std::vector<int> after;
  for (int p = 0; p < movable(); ++p) {
    // Selected rows above the target land just before it and those below just after it, each group
    // in its old order. Example: selected {1, 4} with target 3 gives [0, 2, 1, 3, 4].
    if (isSelected(p)) (p < target ? before : after).push_back(p);
  }
  std::vector<int> order;
  for (int p = 0; p < movable(); ++p) {
    if (isSelected(p)) continue;
    if (p == target) order.insert(order.end(), before.begin(), before.end());
    order.push_back(p);
    if (p == target) order.insert(order.end(), after.begin(), after.end());
  }
  // A target on the fixed last row gathers the selection just before it.
  if (target == movable()) order.insert(order.end(), before.begin(), before.end());
  Apply(order);
}

void CodeArrangement::SortByAbbreviation(const std::vector<bool>& selected) {
  std::vector<int> positions;
  for (int p = 0; p < movable(); ++p) {
    if (p < static_cast<int>(selected.size()) && selected[p]) positions.push_back(p);
  }
  // With fewer than two rows selected, every movable row is sorted.
  if (positions.size() < 2) {
    positions.clear();
    for (int p = 0; p < movable(); ++p) positions.push_back(p);
  }
  // Selection sort over the chosen positions; the map entries are swapped with their rows so each
  // code stays with its text.
  for (size_t i = 0; i < positions.size(); ++i) {
    size_t smallest = i;
    for (size_t j = i + 1; j < positions.size(); ++j) {
      const std::string& candidate = rows_[positions[j]].abbreviation;
      const std::string& best = rows_[positions[smallest]].abbreviation;
      // A non-empty abbreviation beats an empty one and an empty one never wins, so blank rows end
      // up last.
      if (!candidate.empty() && (best.empty() || AbbreviationLess(candidate, best))) smallest = j;
    }
    if (smallest != i) {
      std::swap(rows_[positions[i]], rows_[positions[smallest]]);
      std::swap(map_[positions[i]], map_[positions[smallest]]);
    }
  }
}

void CodeArrangement::BlanksLast() {
  std::vector<int> order;
  // Non-empty rows first and then blank ones, each group keeping its relative order.
  for (int p = 0; p < movable(); ++p) {
    if (!rows_[p].abbreviation.empty()) order.push_back(p);
  }
  for (int p = 0; p < movable(); ++p) {
    if (rows_[p].abbreviation.empty()) order.push_back(p);
  }
  Apply(order);
}

void CodeArrangement::UnusedLast(const std::function<bool(int code)>& used) {
  std::vector<int> order;
  std::vector<int> unused;
  // used is asked about the old code, since the document still holds the old codes while the
  // editor is open.
  for (int p = 0; p < movable(); ++p) (used(map_[p]) ? order : unused).push_back(p);
  order.insert(order.end(), unused.begin(), unused.end());
  Apply(order);
}

bool IsLevelUsed(const TimetableDocument& doc, int level, int kind) {
  for (int r = FirstEditableRecord(kind); r < doc.Count(kind); ++r) {
    // The level is the low six bits of byte 144.
    if ((doc.RecordAt(kind, r)[144] & 0x3F) == level) return true;
  }
  return false;
}

bool RenumberLevels(TimetableDocument& doc, int kind, const CodeOrderMap& map) {
  if (IsIdentity(map)) return false;
  // Only codes 0..62 are renumbered; higher codes keep their value.
  const auto codes = NewCodes(map, kListedCodes);
  bool changed = false;
  RenumberElementLevels(doc, kind, codes, changed);
  // For teachers the levels are departments, so references held outside the teacher records follow
  // too.
  if (kind == kTeachers) RenumberDepartments(doc, codes, changed);
  RenumberNotes(doc, kind, codes, changed);
  // The document is marked only when a stored byte changed; the selection changes alone do not
  // mark it.
  if (changed) doc.modified.MarkData();
  return changed;
}

bool RemapTypes(TimetableDocument& doc, int kind, const CodeOrderMap& map) {
  if (IsIdentity(map)) return false;
  bool changed = false;
  for (int r = FirstEditableRecord(kind); r < doc.Count(kind); ++r) {
    uint8_t* record = doc.RecordAt(kind, r);
    // The word at 142 holds one bit per type.
    const uint16_t old = GetWord(record + 142);
    uint16_t bits = 0;
    for (int p = 0; p < kTypeRows; ++p) {
      // New bit p takes old bit map[p]. Example: map[0] = 3 moves the old type 3 to bit 0.
      if ((old >> (map[p] & 15)) & 1) bits |= static_cast<uint16_t>(1u << p);
    }
    if (bits != old) {
      PutWord(record + 142, bits);
      changed = true;
    }
  }
  if (changed) doc.modified.MarkData();
  return changed;
}

}  // namespace zekodis
