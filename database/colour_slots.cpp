/*
 * Maps a level or colour group to one of the 64 background slots by modulo 56.
 */
#include "database/colour_slots.h"

namespace zekodis {

int LevelColourSlot(int level) {
  // Only six bits count, so level 70 becomes 6 and gets slot 14.
  level &= 0x3F;
  if (level == 62) return 2;
  if (level == 63) return 7;
  return 8 + level % 56;
}

int GroupColourSlot(int group) {
  return 8 + group % 56;
}

int ListColourSlot(int mode, int level, int group) {
  switch (mode) {
    case 1:
      return LevelColourSlot(level);
    case 2:
    case 3:
      return GroupColourSlot(group);
  }
  return kNoColourSlot;
}

}  // namespace zekodis
