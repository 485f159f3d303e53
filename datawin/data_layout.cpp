/*
 * Holds the field catalogues of the subject and teacher data windows and computes the window's
 * layout from them. ComputeDataLayout fixes the title strip areas and puts the element list above
 * the field panel. It then walks the kind's catalogue, placing each field's label, control and,
 * for numbers, spin bar left to right on the field's row. Because FieldIndexOf searches the same
 * catalogue, an id's index matches its place in DataLayout::fields.
 */
#include "datawin/data_layout.h"

#include <algorithm>

#include "database/element_kind.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

using enum FieldControl;

// Array order is panel order; the third value is the row (0 or 1), the second the control width in
// units of U.
constexpr FieldSpec kSubjectFields[] = {
    {kFieldAbbreviation, 7, 0, kEdit, msg::kSubjectFieldAbbreviation,
     msg::kStatusSubjectAbbreviation, msg::kHoverSubjectAbbreviation},
    {kFieldName, 36, 0, kEdit, msg::kSubjectFieldName, msg::kStatusSubjectName,
     msg::kHoverSubjectName},
    {kFieldFormat, 10, 0, kEdit, msg::kSubjectFieldFormat, msg::kStatusSubjectFormat,
     msg::kHoverSubjectFormat},
    {kFieldLevel, 6, 0, kButton, msg::kSubjectFieldLevel, msg::kStatusSubjectLevel,
     msg::kHoverSubjectLevel},
    {kFieldType, 7, 1, kButton, msg::kSubjectFieldType, msg::kStatusSubjectTypes,
     msg::kHoverSubjectTypes},
    {kFieldCode, 17, 1, kEdit, msg::kSubjectFieldCode, msg::kStatusSubjectCode,
     msg::kHoverSubjectCode},
    {kFieldTeachersLevel, 6, 1, kButton, msg::kSubjectFieldTeachersLevel,
     msg::kStatusSubjectTeachersLevel, msg::kHoverSubjectTeachersLevel},
};

constexpr FieldSpec kTeacherFields[] = {
    {kFieldAbbreviation, 7, 0, kEdit, msg::kTeacherFieldAbbreviation,
     msg::kStatusTeacherAbbreviation, msg::kHoverTeacherAbbreviation},
    {kFieldName, 36, 0, kEdit, msg::kTeacherFieldName, msg::kStatusTeacherName,
     msg::kHoverTeacherName},
    {kFieldLevel, 6, 0, kButton, msg::kTeacherFieldLevel, msg::kStatusTeacherLevel,
     msg::kHoverTeacherLevel},
    {kFieldType, 7, 0, kButton, msg::kTeacherFieldType, msg::kStatusTeacherTypes,
     msg::kHoverTeacherTypes},
    {kFieldCode, 17, 1, kEdit, msg::kTeacherFieldCode, msg::kStatusTeacherCode,
     msg::kHoverTeacherCode},
    {kFieldPost, 6, 1, kButton, msg::kTeacherFieldPost, msg::kStatusTeacherPost,
     msg::kHoverTeacherPost},
    {kFieldWeeklyHours, 4, 1, kNumber, msg::kTeacherFieldWeeklyHours,
     msg::kStatusTeacherWeeklyHours, msg::kHoverTeacherWeeklyHours},
};

// The first and last subject label ids, and the first and last teacher hover ids, must lie six
// apart, as seven fields indexed from one base require.
static_assert(msg::kSubjectFieldTeachersLevel - msg::kSubjectFieldAbbreviation == 6);
static_assert(msg::kHoverTeacherWeeklyHours - msg::kHoverTeacherAbbreviation == 6);

}  // namespace

std::span<const FieldSpec> FieldCatalogue(int kind) {
  if (kind == kSubjects) return kSubjectFields;
  if (kind == kTeachers) return kTeacherFields;
  // Other kinds get an empty span, so ComputeDataLayout places no fields and FieldIndexOf returns
  // -1.
  return {};
}

int FieldIndexOf(int kind, int fieldId) {
  const std::span<const FieldSpec> fields = FieldCatalogue(kind);
  for (size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].id == fieldId) return static_cast<int>(i);
  }
  return -1;
}

DataLayout ComputeDataLayout(int kind, const DataMetrics& m, int clientWidth, int clientHeight,
                             int statusBarHeight, const LabelWidthFn& labelWidth) {
  DataLayout l;
  const int U = m.U;
  // Title strip height is 3H/2: with H = 16 it is 24 pixels.
  const int T = 3 * m.H / 2;
  l.T = T;
  // Areas are fixed multiples of U: with U = 8, area 0 spans 0..136, area 1 136..184, area 2
  // 184..256 and area 3 256..496, the last one pixel shorter.
  l.areas[0] = {0, 0, 17 * U, T};
  l.areas[1] = {17 * U, 0, 23 * U, T};
  l.areas[2] = {23 * U, 0, 32 * U, T};
  l.areas[3] = {32 * U, 0, 62 * U, T - 1};

  // A is at least 12F, so the panel's 6F always fits. With F = 16, client height 100 and status
  // bar 20, A becomes 192, fieldTop 96.
  const int A = std::max(clientHeight - statusBarHeight, 12 * m.F);
  l.fieldTop = A - 6 * m.F;
  l.list = {0, T, clientWidth, l.fieldTop};

  // Row 0 starts F below fieldTop, row 1 3F below it.
  const int rowTop[2] = {l.fieldTop + m.F, l.fieldTop + 3 * m.F};
  int x[2] = {0, 0};
  int lastControlRight[2] = {0, 0};
  for (const FieldSpec& f : FieldCatalogue(kind)) {
    FieldPlace place;
    place.fieldId = f.id;
    const int y = rowTop[f.row];
    // Without a width function the label has zero width and the control starts U/4 from the row's
    // current x.
    const int width = labelWidth ? labelWidth(LoadMessage(f.labelMessage)) : 0;
    place.label = {x[f.row], y, x[f.row] + width, y + T};
    // With U = 8, a 50-pixel label at x = 0 and width 7: control 52..108, and the next field on
    // that row starts at 112.
    const int controlLeft = place.label.right + U / 4;
    place.control = {controlLeft, y, controlLeft + U * f.width, y + T};
    int right = place.control.right;
    // Only number fields get a spin bar, 1.5U wide, right after the control; the other fields
    // leave spin empty.
    if (f.control == FieldControl::kNumber) {
      place.spin = {right, y, right + U + U / 2, y + T};
      right = place.spin.right;
    }
    lastControlRight[f.row] = right;
    x[f.row] = right + U / 2;
    l.fields.push_back(place);
  }
  // Area 4 exists only for subjects, starting 4W right of the last control of row 1 and running to
  // the client's right edge.
  if (kind == kSubjects) {
    const int left = lastControlRight[1] + 4 * m.W;
    const int top = rowTop[1] + m.H / 4;
    l.areas[4] = {left, top, clientWidth, top + 3 * m.H / 2};
  }
  return l;
}

}  // namespace zekodis
