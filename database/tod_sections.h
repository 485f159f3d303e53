#pragma once
// Walkers over the variable sections of a timetable file (sections 4 to 14 and the byte chain),
// shared by the reader and by the checks of older versions. Each moves the cursor past what it
// walked and says whether the section was sound and inside the file.
#include <cstdint>
#include <vector>

#include "database/byte_order.h"

namespace zekodis {

// Sections 4 and 6: entries of a head word and items, each list ending with 0xFFFF; the number
// of entries must be expectedEntries. heads, when given, receives the offset of every head word.
bool WalkEntrySection(ByteCursor& at, uint32_t expectedEntries,
                      std::vector<size_t>* heads = nullptr);
// Section 5: runs of two-word pairs, each ending with a single 0xFFFF.
bool WalkPairRuns(ByteCursor& at, int runs);
// Sections 7 and 12: count entries of a word whose low byte n gives n + extra further words.
bool WalkCountedEntries(ByteCursor& at, uint32_t count, int extra);
// Records of a length byte that counts the whole record, ending with a byte below minimum.
bool WalkLengthChain(ByteCursor& at, int minimum);
// Section 13: pairs of words ending with a single 0xFFFF.
bool WalkWordPairs(ByteCursor& at);

}  // namespace zekodis
