/*
 * Builds the distribution popup text for a row or cell. DescriptionText looks at the row kind.
 * Subject cells and subject rows get SubjectDescriptionText; level and teacher rows get a heading
 * and one line per cell; total rows get two figures. A colour line is added to element rows, and
 * the result passes through CutDescription. All lines end in "\r\n".
 */
#include "distribution/description_text.h"

#include <map>
#include <utility>

#include "database/byte_order.h"
#include "distribution/row_text.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

constexpr const char* kEol = "\r\n";

std::string Num(int v) {
  return std::to_string(v);
}

// The description's own line breaks become the popup's.
std::string Lines(std::string_view text) {
  std::string out;
  for (char c : text) {
    // '\n' becomes "\r\n" and any '\r' is dropped, so "a\r\nb" gives "a\r\nb\r\n". A final break
    // is always added.
    if (c == '\n')
      out += kEol;
    else if (c != '\r')
      out += c;
  }
  return out + kEol;
}

// The first line of an element's description, for lists of one line per element.
std::string FirstLine(std::string text) {
  // Without a '\n' the whole text is returned.
  const size_t end = text.find('\n');
  if (end != std::string::npos) text.resize(end);
  return text;
}

std::string Msg(int id) {
  return std::string(LoadMessage(id));
}

// "entries (entries × hours h)"
std::string WithHours(int entries, int hours) {
  // Three entries of a 2-hour subject give "3 (6h)".
  return Num(entries) + " (" + Num(entries * hours) + "h)";
}

int OwnDepartment(const TimetableDocument& doc, int subject) {
  const int own = doc.SubjectAt(subject).Department();
  // An own department above kNoDepartment is shown as kSeveralDepartments.
  return own > kNoDepartment ? kSeveralDepartments : own;
}

std::string TeacherRowText(const DistributionModel& model, const TimetableDocument& doc,
                           const DistributionList& list, const DistributionRow& row) {
  const int t = row.teacher;
  // Heading line, then the teacher's first description line with weekly hours and load, a blank
  // line, and one line per cell with its entry count.
  std::string text = DepartmentHeadingText(doc, row.department) + kEol;
  text += FirstLine(doc.DescribeElement(kTeachers, t)) + ": " + Num(row.weeklyHours) + " -" +
          Num(model.TeacherLoad(t)) + kEol;
  text += kEol;
  for (const DistributionCell& cell : list.CellsOf(row)) {
    text += FirstLine(doc.DescribeElement(kSubjects, cell.index)) + ": " + Num(cell.entries) + kEol;
  }
  return text;
}

std::string LevelRowText(const TimetableDocument& doc, const DistributionList& list,
                         const DistributionRow& row) {
  std::string text = DepartmentHeadingText(doc, row.department) + kEol;
  // Level rows show the row's hours and unassigned hours, and per cell the entries and the
  // unassigned entries.
  text += doc.LevelLabel(kSubjects, row.level) + " : " + Num(row.hours) + " - " +
          Num(row.unassignedHours) + kEol;
  text += kEol;
  for (const DistributionCell& cell : list.CellsOf(row)) {
    text += FirstLine(doc.DescribeElement(kSubjects, cell.index)) + ": " + Num(cell.entries) +
            " - " + Num(cell.unassigned) + kEol;
  }
  return text;
}

std::string TotalRowText(const TimetableDocument& doc, int d, int firstCaption, int first,
                         int secondCaption, int second) {
  std::string text = DepartmentHeadingText(doc, d) + kEol;
  text += kEol;
  text += Msg(firstCaption) + Num(first) + kEol;
  text += Msg(secondCaption) + Num(second) + kEol;
  return text;
}

std::string MisplacedTotalText(const DistributionModel& model) {
  const MisplacedFigures totals = model.MisplacedTotals();
  std::string text = Msg(msg::kMisplacedSubjectsTitle) + kEol;
  text += kEol;
  text += Msg(msg::kAssignedHoursTotal) + Num(totals.hours) + kEol;
  text += Msg(msg::kUnassignedHoursTotal) + Num(totals.unassignedHours) + kEol;
  return text;
}

}  // namespace

std::string ColourLine(int colourEntry) {
  // Only the caption's first six characters are kept. Entry 0 is shown as 1.
  return Msg(msg::kCellBackgroundCaption).substr(0, 6) + Num(colourEntry + 1) + kEol;
}

std::string CutDescription(std::string text) {
  // Worked limits: kDescriptionLimit 1160, mark 3, so room is 1157. A break found at or before
  // offset 1155 ends the kept text at most at 1157, and adding "..." reaches at most 1160.
  if (text.size() <= kDescriptionLimit) return text;
  const std::string mark = "...";
  const size_t room = kDescriptionLimit - mark.size();
  // Keep whole lines (each ends with its line break) that leave room for the mark.
  size_t keep = text.rfind(kEol, room - 2);
  keep = keep == std::string::npos ? 0 : keep + 2;
  // With no break before the limit, the text is cut at 1155 characters and a break plus "..." is
  // appended, 1160 in all.
  if (keep == 0) {
    text.resize(room - 2);
    return text + kEol + mark;
  }
  text.resize(keep);
  return text + mark;
}

std::string SubjectDescriptionText(const DistributionModel& model, const TimetableDocument& doc,
                                   int subject) {
  const int hours = model.SubjectHours(subject);
  const SubjectSpreadCounts spread = model.SubjectSpread(subject);
  const ConstSubjectRecord record = doc.SubjectAt(subject);
  std::string text = Lines(doc.DescribeElement(kSubjects, subject));
  // After the description come the subject's format text and own department, then a totals line
  // for all entries and for those without a teacher.
  text +=
      record.FormatText(doc.Days()) + ' ' + doc.DepartmentText(OwnDepartment(doc, subject)) + kEol;
  text += Msg(msg::kTotalCaption) + WithHours(spread.totalEntries, hours) + " - " +
          Msg(msg::kNoTeacher) + ": " + WithHours(spread.totalUnassigned, hours) + kEol;
  text += kEol;

  // Assigned entries of the subject, per department and teacher.
  std::map<std::pair<int, int>, int> assigned;
  // Counts the subject's assigned entries per (department & 63, teacher list position). The map's
  // order lists departments ascending, and within each the teachers in list order.
  const int count = doc.DistributionEntryCount();
  for (int i = 0; i < count; ++i) {
    const uint8_t* p = doc.distribution.data() + 4 * static_cast<size_t>(i);
    const DistributionEntry e{GetWord(p), GetWord(p + 2)};
    if (e.Subject() == subject && e.IsAssigned()) {
      ++assigned[{e.Department() & 63, doc.PositionOf(kTeachers, e.Teacher())}];
    }
  }
  // Only departments holding some entry of the subject get a line, followed by a line of their
  // teachers if any are assigned.
  for (int d = 0; d < kDepartmentValues; ++d) {
    if (spread.entries[d] == 0) continue;
    text += DepartmentNumberText(doc, d) + Num(spread.entries[d]) + " - " + Msg(msg::kNoTeacher) +
            ": " + Num(spread.unassigned[d]) + kEol;
    std::string teachers;
    // lower_bound({d, 0}) finds the department's first key, and the loop stops where the
    // department changes.
    for (auto it = assigned.lower_bound({d, 0}); it != assigned.end() && it->first.first == d;
         ++it) {
      if (!teachers.empty()) teachers += " - ";
      // The stored list position is turned back into a teacher record for its short text.
      const int t = doc.RecordAtPosition(kTeachers, it->first.second);
      teachers += ShortText(doc, kTeachers, t) + ' ' + Num(it->second);
    }
    if (!teachers.empty()) text += teachers + kEol;
  }
  return text;
}

std::string DescriptionText(const DistributionModel& model, const TimetableDocument& doc,
                            const DistributionList& list, int row, int cell, int colourEntry) {
  // An out-of-range row gives an empty text, like a heading.
  if (row < 0 || row >= static_cast<int>(list.rows.size())) return {};
  const DistributionRow& r = list.rows[row];
  // A cell index outside 0..cellCount-1 means the row itself is described.
  const bool onCell = cell >= 0 && cell < r.cellCount;
  std::string text;
  bool coloured = false;
  switch (r.kind) {
    case RowKind::kDepartmentHeading:
    case RowKind::kMisplacedHeading:
      return {};
    case RowKind::kLevelRow:
    case RowKind::kTeacherRow:
      if (onCell) {
        text = SubjectDescriptionText(model, doc, list.CellsOf(r)[cell].index);
      } else if (r.kind == RowKind::kLevelRow) {
        text = LevelRowText(doc, list, r);
      } else {
        text = TeacherRowText(model, doc, list, r);
      }
      coloured = true;
      break;
    case RowKind::kSubjectRow:
      text = SubjectDescriptionText(model, doc, r.subject);
      coloured = true;
      break;
    case RowKind::kDepartmentTotal:
      text = TotalRowText(doc, r.department, msg::kDepartmentHoursTotal,
                          model.DepartmentHours(r.department), msg::kUnassignedHoursTotal,
                          model.UnassignedHours(r.department));
      break;
    case RowKind::kTeachersTotal:
      text = TotalRowText(doc, r.department, msg::kTeachersHoursTotal,
                          model.WeeklyHoursTotal(r.department), msg::kAssignedHoursTotal,
                          model.AssignedHours(r.department));
      break;
    case RowKind::kMisplacedTotal:
      text = MisplacedTotalText(model);
      break;
  }
  // Only element rows and cells get the colour line, and only when a colour entry was given.
  if (coloured && colourEntry != kNoColourEntry) text += ColourLine(colourEntry);
  return CutDescription(std::move(text));
}

}  // namespace zekodis
