#pragma once
// Values the program derives after taking the parameters and the cell sizes, whether from a
// file, an undo snapshot, the empty document or a new data font: cell sizes within the limits of
// the data font's character, and the period data of the periods the timetable does not use.
#include <array>
#include <cstdint>

#include "database/timetable_document.h"
#include "database/tod_layout.h"

namespace zekodis {

// The size of a character of the data font, in pixels: cell sizes are normalised against it.
struct CharacterCell {
  int width = 8;
  int height = 16;
};

// A width below 4.5 or above 40 character widths becomes 11; a height (low 15 bits) below 1 or
// above 2 character heights becomes 1.5, keeping bit 15 (show names).
void NormaliseCellSizes(std::array<uint8_t, tod::kCellSizesSize>& cells, CharacterCell cell);

// Parameter word 2 at least 2; every period from word 1 up to 47 gets the values of an unused
// period in the parameters and its own place in the general block's period order.
void ComputeDerivedParameters(TimetableDocument& doc);

// After the data font changed: the stored cell sizes are normalised against its character and
// the document's environment is marked modified.
void ApplyDataFontCell(TimetableDocument& doc, CharacterCell cell);

}  // namespace zekodis
