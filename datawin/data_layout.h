#pragma once
// The layout of a data window (subjects or teachers): the title strip, the element list and the
// two rows of the field panel, computed from the font measures and the client size. Also the
// field catalogue of each kind. Pure arithmetic; the window applies the rectangles.
#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "datawin/list_geometry.h"

namespace zekodis {

// Field ids (shared with the suite's other data windows).
enum DataFieldId : int {
  kFieldAbbreviation = 2,
  kFieldName = 3,
  kFieldLevel = 4,
  kFieldType = 5,
  kFieldCode = 6,
  kFieldFormat = 20,
  kFieldTeachersLevel = 49,
  kFieldPost = 120,
  kFieldWeeklyHours = 140,
};

enum class FieldControl { kEdit, kButton, kNumber };

struct FieldSpec {
  int id = 0;
  int width = 0;  // control width in character units (U)
  int row = 0;    // 0 or 1
  FieldControl control = FieldControl::kEdit;
  int labelMessage = 0;   // 12750 + index (subjects) / 12880 + index (teachers)
  int statusMessage = 0;  // 7150 + index / 7240 + index
  int hoverMessage = 0;   // 12970 + index / 13028 + index
  bool threeLines = false;
};

// The fields of kind (0 subjects, 3 teachers) in panel order; empty for other kinds.
std::span<const FieldSpec> FieldCatalogue(int kind);
// Index of a field id in the kind's catalogue, or -1.
int FieldIndexOf(int kind, int fieldId);

// Child windows of the data window.
inline constexpr int kDwSelectionCountId = 200;  // area 1
inline constexpr int kDwPositionId = 201;        // area 2
inline constexpr int kDwSortKeysId = 203;        // area 3
inline constexpr int kDwElementListId = 125;
inline constexpr int kDwCursorCellId = 1000;
inline constexpr int kDwStatusBarId = 26001;
inline constexpr int kDwSpinIdOffset = 300;  // the weekly-hours spin bar: field id + 300 = 440
inline constexpr int kDwWeeklyHoursSpinId = kFieldWeeklyHours + kDwSpinIdOffset;

// Font measures: U, F of the fixed-pitch system font; W, H of the data font.
struct DataMetrics {
  int U = 8;
  int F = 16;
  int W = 8;
  int H = 16;
};

struct FieldPlace {
  int fieldId = 0;
  DataRect label;    // where the label is drawn
  DataRect control;  // the field's control
  DataRect spin;     // the weekly-hours spin bar (empty for other fields)
};

struct DataLayout {
  int T = 0;                       // title strip height, 3H/2
  std::array<DataRect, 5> areas;   // title strip areas 0..4 (area 4 empty for teachers)
  DataRect list;                   // the ElementList
  int fieldTop = 0;                // A - 6F
  std::vector<FieldPlace> fields;  // in catalogue order
};

// Width in pixels of a label text (Windows-1252) in the label font, single line.
using LabelWidthFn = std::function<int(std::string_view text)>;

DataLayout ComputeDataLayout(int kind, const DataMetrics& m, int clientWidth, int clientHeight,
                             int statusBarHeight, const LabelWidthFn& labelWidth);

}  // namespace zekodis
