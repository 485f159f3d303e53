/*
 * Turns a pane row of the DistributionModel into the strings that are drawn or printed.
 * PaneRowTextsOf chooses the label and the two figures by row kind. PaneCellTextsOf walks the
 * row's cells from PaneList and fills each cell's text, note mark, figures and unit split, also by
 * the row's kind. Note marks come from NoteKeyOf looked up in the model's note table.
 */
#include "distribution/pane_row_texts.h"

#include <algorithm>
#include <span>

#include "database/element_kind.h"
#include "distribution/occurrence_cursor.h"
#include "distribution/row_text.h"
#include "distribution/view_layout.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// Only trailing blanks are removed.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

std::string Number(int value) {
  return std::to_string(value);
}

// A row or cell with no note key counts as having no note.
bool HasNote(const DistributionModel& model, const DistributionRow& row,
             const DistributionCell* cell) {
  std::optional<NoteKey> key = NoteKeyOf(row, cell);
  return key && model.Notes().FindNote(*key).has_value();
}

}  // namespace

PaneRowTexts PaneRowTextsOf(const DistributionModel& model, int pane, const DistributionRow& row) {
  const TimetableDocument& doc = model.Document();
  // Rows of the misplaced pane never show a mark.
  const bool noted = pane != kPaneMisplaced && HasNote(model, row, nullptr);
  const bool noDepartment = pane == kPaneNoDepartment;
  const std::string total(LoadMessage(msg::kTotalCaption));
  switch (row.kind) {
    case RowKind::kLevelRow:
      return {Trimmed(doc.LevelLabel(kSubjects, row.level)), noted, Number(row.hours),
              noDepartment ? "" : Number(row.unassignedHours)};
    case RowKind::kTeacherRow:
      return {ShortText(doc, kTeachers, row.teacher), noted, Number(row.weeklyHours),
              Number(row.load)};
    case RowKind::kSubjectRow:
      return {ShortText(doc, kSubjects, row.subject), noted, Number(row.hours),
              Number(row.unassignedHours)};
    case RowKind::kDepartmentTotal:
    case RowKind::kMisplacedTotal:
      return {total, noted, Number(row.hours), noDepartment ? "" : Number(row.unassignedHours)};
    case RowKind::kTeachersTotal:
      return {total, noted, Number(row.weeklyHours), Number(row.load)};
    case RowKind::kDepartmentHeading:
      return {DepartmentHeadingText(doc, row.department), noted, "", ""};
    case RowKind::kMisplacedHeading:
      // The misplaced heading is never marked, whatever its notes.
      return {std::string(LoadMessage(msg::kMisplacedSubjectsTitle)), false, "", ""};
  }
  // Reached only for a kind value not listed, and gives empty texts.
  return {};
}

std::vector<PaneCellTexts> PaneCellTextsOf(const DistributionModel& model, int pane,
                                           const DistributionRow& row, int first, int count) {
  const TimetableDocument& doc = model.Document();
  const bool noDepartment = pane == kPaneNoDepartment;
  std::span<const DistributionCell> cells = PaneList(model, pane).CellsOf(row);
  std::vector<PaneCellTexts> shown;
  const int total = static_cast<int>(cells.size());
  // k starts at 0 or more, but count is measured from first. For example, first -2 and count 5
  // give cells 0 to 2. The row's real cell total also bounds k.
  for (int k = std::max(first, 0); k < total && k - first < count; ++k) {
    const DistributionCell& c = cells[k];
    PaneCellTexts cell;
    cell.index = c.index;
    switch (row.kind) {
      case RowKind::kLevelRow:
        cell.text = Trimmed(std::string(doc.SubjectAt(c.index).Abbreviation()));
        cell.noted = HasNote(model, row, &c);
        cell.figures = {Number(c.entries)};
        // A cell is greyed when no unassigned entries are left. It is never greyed in SIN DEPTO,
        // which shows no unassigned figure.
        cell.greyed = !noDepartment && c.unassigned == 0;
        if (noDepartment) {
          // Two units hold the text and the one figure.
          cell.units = 2;
        } else {
          cell.figures.push_back(Number(c.unassigned));
        }
        break;
      case RowKind::kTeacherRow:
        cell.text = ShortText(doc, kSubjects, c.index);
        cell.noted = HasNote(model, row, &c);
        cell.figures = {Number(c.entries)};
        // With the default 3 units, the text takes 2 and the single figure takes the last one.
        cell.firstUnits = 2;
        break;
      // The remaining kinds list departments. Their cells carry no note mark and never grey.
      default:
        cell.text = DepartmentShortLabel(doc, c.index);
        cell.figures = {Number(c.entries), Number(c.unassigned)};
        cell.highlighted = c.highlighted;
        break;
    }
    shown.push_back(std::move(cell));
  }
  return shown;
}

std::vector<PaneCellTexts> PaneCellTextsOf(const DistributionModel& model, int pane,
                                           const DistributionRow& row) {
  // cellCount is only a bound. A shorter cell list ends the walk first.
  return PaneCellTextsOf(model, pane, row, 0, row.cellCount);
}

std::string PaneTotalCaption(int pane, const DistributionRow& row) {
  std::string caption(LoadMessage(row.kind == RowKind::kTeachersTotal
                                      ? msg::kHoursAssignedCaption
                                      : msg::kHoursUnassignedCaption));
  // substr keeps a caption shorter than six characters whole before ")" is added.
  if (pane == kPaneNoDepartment) caption = caption.substr(0, 6) + ")";
  return caption;
}

}  // namespace zekodis
