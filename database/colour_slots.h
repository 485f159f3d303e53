#pragma once
// The slot of the 64-colour background tables (settings file) that colours an element or a
// department. One rule for every window, printout and page that colours by level, department
// or colour group.

namespace zekodis {

inline constexpr int kNoColourSlot = -1;

// By level (a teacher's level is his department): 62 -> 2, 63 -> 7, any other -> 8 + level mod
// 56. Only the low six bits of the level count.
int LevelColourSlot(int level);

// By the colour group the sort gave the record: 8 + group mod 56.
int GroupColourSlot(int group);

// The slot of a record for a list colouring mode (bits 0-1 of a kind's colouring byte): 1 by
// level, 2 and 3 by colour group, 0 none (kNoColourSlot).
int ListColourSlot(int mode, int level, int group);

}  // namespace zekodis
