#pragma once
// Reordering the codes of a list (levels or types) in its editor, and the renumbering of every
// reference to them when the editor closes.
//
// The editor keeps its rows together with CodeOrderMap: byte p is the code, as it was when the
// editor opened, of the row now at position p. Every reordering permutes rows and map together;
// the last row (level 63, type 16) never moves.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "database/timetable_document.h"
#include "datawin/label_lists.h"

namespace zekodis {

inline constexpr int kCodeOrderMapSize = 64;
using CodeOrderMap = std::array<uint8_t, kCodeOrderMapSize>;

CodeOrderMap IdentityCodeOrder();
bool IsIdentity(const CodeOrderMap& map);

class CodeArrangement {
 public:
  CodeArrangement(LabelListKind list, std::vector<LabelRow> rows);

  LabelListKind list() const { return list_; }
  const std::vector<LabelRow>& rows() const { return rows_; }
  std::vector<LabelRow>& rows() { return rows_; }
  const CodeOrderMap& map() const { return map_; }
  void SetMap(const CodeOrderMap& map) { map_ = map; }
  int count() const { return static_cast<int>(rows_.size()); }
  // Positions that can move: all but the last.
  int movable() const { return count() - 1; }

  // The dragged row goes to the target position, the rows between shift by one.
  void MoveRow(int from, int to);
  // The selected rows gather next to the target (not selected): those before it just before it,
  // those after it just after it, each group in its order.
  void MoveSelection(const std::vector<bool>& selected, int target);
  // Levels: the positions (all movable ones, or the selected ones when two or more are selected)
  // sorted by abbreviation without regard to case: each position in turn takes the smallest
  // non-empty abbreviation of the positions after it, by swapping.
  void SortByAbbreviation(const std::vector<bool>& selected);
  // Rows with an empty abbreviation behind the others, keeping the order of both groups.
  void BlanksLast();
  // Rows whose original code used(code) denies behind the others, keeping both orders.
  void UnusedLast(const std::function<bool(int code)>& used);

 private:
  // Rearranges the movable rows: position p takes the row at order[p].
  void Apply(const std::vector<int>& order);

  LabelListKind list_;
  std::vector<LabelRow> rows_;
  CodeOrderMap map_;
};

// True when some element of the kind (from its first editable record) has that level.
bool IsLevelUsed(const TimetableDocument& doc, int level, int kind);

// Renumbers every reference to the levels of kind by map (level L becomes the position p with
// map[p] = L): the elements' levels and second levels; for subjects the notes of level rows; for
// teachers the subjects' department, the departments of the distribution entries, the two
// department selections and the notes of departments. Values 63 and above stay. True when
// something changed; the document is then marked data-modified.
bool RenumberLevels(TimetableDocument& doc, int kind, const CodeOrderMap& map);
// The elements' type bits follow map: new bit p is old bit map[p]. True when something changed.
bool RemapTypes(TimetableDocument& doc, int kind, const CodeOrderMap& map);

}  // namespace zekodis
