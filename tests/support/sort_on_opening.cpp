/*
 * Writes only the level key, ending the kind's key slots with end markers, and clears its
 * descending mask and order flags.
 */
#include "support/sort_on_opening.h"

#include <algorithm>

#include "database/tod_layout.h"
#include "datawin/sort_keys.h"

namespace zekodis {

void SortByLevelOnOpening(TodFileBuilder& b, int kind) {
  uint8_t* general = b.general();
  const size_t keys = tod::kSortKeysOffset + kSortKeySlots * kind;
  std::fill(general + keys, general + keys + kSortKeySlots, kEndOfKeys);
  general[keys] = kKeyLevel;
  general[tod::kDescendingMasksOffset + kind] = 0;
  general[tod::kOrderFlagsOffset + kind] = 0;
}

}  // namespace zekodis
