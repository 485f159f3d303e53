#pragma once
// The description popup of the distribution window: what it says about a row or a cell of one
// of the lists. Texts are Windows-1252; every line ends with "\r\n".
#include <cstddef>
#include <string>

#include "database/colour_slots.h"
#include "distribution/distribution_model.h"

namespace zekodis {

inline constexpr size_t kDescriptionLimit = 1160;
inline constexpr int kNoColourEntry = kNoColourSlot;

// The popup text of row `row` of `list`; with cell >= 0 and below the row's cell count, of that
// cell (a subject in level and teacher rows; in the misplaced list the row's subject either
// way). colourEntry is the 0-based background-table entry that colours the element, level or
// cell, or kNoColourEntry. Empty for a department heading (no popup). Cut to
// kDescriptionLimit characters.
std::string DescriptionText(const DistributionModel& model, const TimetableDocument& doc,
                            const DistributionList& list, int row, int cell, int colourEntry);

// The description of one subject as a cell of the lists (before the colour line).
std::string SubjectDescriptionText(const DistributionModel& model, const TimetableDocument& doc,
                                   int subject);

// "Fondo " and the 1-based entry number, with its line break.
std::string ColourLine(int colourEntry);

// A text longer than kDescriptionLimit cut at a line end so that a last line "..." fits.
std::string CutDescription(std::string text);

}  // namespace zekodis
