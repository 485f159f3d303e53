#pragma once
// The distribution window's part of the settings file: row heights and cell units of its lists,
// the four bar positions and its option bits.
//
// Offsets in the options block:
//   2857 + 2·i  signed 16-bit  bars: i = 0 horizontal (y), 1 upper right, 2 lower, 3 upper left
//   2929 + 2·i  signed 16-bit  i = 0..4 row heights of lists 1, 26, 28, 32, 30;
//                              i = 5..8 cell units of panes 26, 28, 32, 30
//   2623 bit 4 "Ordenar como en Datos asig. no impartidas por su depto", bit 7 "No resaltar
//   columna Sobran"; 2634 bit 3 "No ver notas", bit 4 "Color asignaturas de datos", bit 5
//   "Color profesores de datos", bits 6-7 background table; 2738 bit 7 "Ver profesores debajo
//   de asignaturas".
#include <array>

#include "distribution/view_layout.h"

namespace zekodis {

class SettingsFile;

// The lists of the window by their row-height slot: the department list, then the grid panes by
// pane index (26, 28, 32, 30 in that order are panes 0..3).
inline constexpr int kDepartmentListRows = 0;
constexpr int PaneRowSlot(int pane) {
  return 1 + pane;
}
inline constexpr int kViewRowHeightCount = 5;

struct ViewSizes {
  std::array<int, kViewRowHeightCount> rowHeights{};
  std::array<int, kPaneCount> cellUnits{};
  BarPositions bars;
  bool operator==(const ViewSizes&) const = default;
};

struct ViewOptions {
  bool teachersUnderSubjects = false;  // 2506, F6
  bool notesHidden = false;            // 2537, F3
  bool subjectsInDataColour = false;   // 2538
  bool teachersInDataColour = false;   // 2539
  bool misplacedInDataOrder = false;   // 2554
  bool noSurplusHighlight = false;     // 2562
  int backgroundTable = 0;             // 0..3, command 1731
  bool operator==(const ViewOptions&) const = default;
};

// Row heights and units as the window opens with them: a row height outside ch+1 .. 2(ch+1)
// becomes 5(ch+1)/4, a unit outside 3cw .. 7cw becomes 5cw. Bars are read as stored (the layout
// keeps or resets them).
ViewSizes ReadViewSizes(const SettingsFile& settings, int cw, int ch);
void WriteViewSizes(SettingsFile& settings, const ViewSizes& sizes);
void WriteBarPositions(SettingsFile& settings, const BarPositions& bars);

int ClampedRowHeight(int stored, int ch);
int ClampedCellUnit(int stored, int cw);

ViewOptions ReadViewOptions(const SettingsFile& settings);
void WriteViewOptions(SettingsFile& settings, const ViewOptions& options);

// Size commands: a row height moves within ch+1 .. 2·ch and a unit within 3cw .. 7cw, by one
// pixel.
bool CanStepRowHeight(int height, int delta, int ch);
bool CanStepCellUnit(int unit, int delta, int cw);

}  // namespace zekodis
