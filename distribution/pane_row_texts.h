#pragma once
// What a row of a grid pane shows, in texts: its left part (label and two figures) and its
// cells, each with its note mark kept apart from the figure it stands before on the screen.
// The window draws these texts and the pane printouts print them, so both show the same.
#include <string>
#include <vector>

#include "distribution/distribution_model.h"

namespace zekodis {

struct PaneRowTexts {
  std::string label;   // short text, level label, department heading or "Total: "
  bool noted = false;  // the row has a note ("*")
  std::string first;   // first figure; empty when the row shows none
  std::string second;  // second figure; empty when the row shows none
  friend bool operator==(const PaneRowTexts&, const PaneRowTexts&) = default;
};

// A cell: its text over `firstUnits` of its `units`, then one figure per remaining unit.
struct PaneCellTexts {
  int index = 0;       // the cell's subject, or in a misplaced subject's row its department
  std::string text;    // abbreviation, short text, or the department's label cut to six
  bool noted = false;  // the cell has a note ("*")
  std::vector<std::string> figures;  // entries (a teacher's run length), unassigned entries
  int units = 3;
  int firstUnits = 1;
  bool greyed = false;       // a level row's cell with no unassigned occurrence left
  bool highlighted = false;  // in the highlighted department
  friend bool operator==(const PaneCellTexts&, const PaneCellTexts&) = default;
};

// The left part of a row of pane (PaneIndex). A heading's note mark shows in every pane but
// the misplaced one, whose rows carry no notes.
PaneRowTexts PaneRowTextsOf(const DistributionModel& model, int pane, const DistributionRow& row);

// The cells of a row from cell `first`, at most `count` of them.
std::vector<PaneCellTexts> PaneCellTextsOf(const DistributionModel& model, int pane,
                                           const DistributionRow& row, int first, int count);
// Every cell of the row.
std::vector<PaneCellTexts> PaneCellTextsOf(const DistributionModel& model, int pane,
                                           const DistributionRow& row);

// The caption of a total row over the cells: message 4897 for the teachers' totals, else 4896;
// in the SIN DEPTO pane cut to its first six characters and closed with ")".
std::string PaneTotalCaption(int pane, const DistributionRow& row);

}  // namespace zekodis
