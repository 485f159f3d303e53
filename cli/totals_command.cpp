// zekodis-cli [--settings FILE] totals [--json] [--departments all|saved] FILE: opens the file as
// the program's open flow does, runs the opening sequence of the distribution window and prints
// its figures: a ledger of the listed departments and the teachers, or with --json one object
// with every figure and the rows of the four lists.
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "database/parameter_limits.h"
#include "database/timetable_document.h"
#include "database/tod_reader.h"
#include "distribution/distribution_json.h"
#include "distribution/distribution_model.h"
#include "distribution/removed_notes.h"
#include "shell/codepage.h"
#include "shell/console_prompter.h"
#include "shell/default_settings.h"
#include "shell/messages.h"

namespace zekodis::cli {
namespace {

constexpr const char* kUsage =
    "usage: zekodis-cli [--settings FILE] totals [--json] [--departments all|saved] FILE\n";

// Document texts are Windows-1252 and are converted to UTF-8 before JsonString turns them into a
// JSON string.
std::string Json(std::string_view cp1252) {
  return JsonString(Cp1252ToUtf8(cp1252));
}

// For example, {3, 7} gives "[3, 7]" and an empty vector gives "[]".
std::string NumberList(const std::vector<int>& values) {
  std::string text = "[";
  for (size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + std::to_string(values[i]);
  return text + "]";
}

const char* Bool(bool b) {
  return b ? "true" : "false";
}

// Builds the whole JSON text in one string and writes it with a single fputs at the end.
void PrintJson(TimetableDocument& doc, DistributionModel& m,
               const RecordingRemovedNotesNotice& notice) {
  std::string out = "{\"departments\": [";
  // Every department value from 0 to kDepartmentValues-1 is written, not only the listed ones.
  // "listed" comes from a scan of DepartmentList for each d.
  for (int d = 0; d < kDepartmentValues; ++d) {
    bool listed = false;
    for (const DepartmentListItem& item : m.DepartmentList()) listed |= item.department == d;
    const DepartmentFigures& f = m.Department(d);
    // The formatted tail also closes the department object with "}"; the opening part with d and
    // the label is put in front of it below.
    char figures[320];
    std::snprintf(figures, sizeof figures,
                  "\"listed\": %s, \"selected\": %s, \"hours\": %d, \"unassigned\": %d, "
                  "\"assigned\": %d, \"staff_hours\": %d, \"weekly_total\": %d, \"surplus\": %d, "
                  "\"teacher_count\": %d}",
                  Bool(listed), Bool(m.IsDepartmentSelected(d)), f.hours, f.unassigned, f.assigned,
                  f.staffHours, f.weeklyTotal, f.Surplus(), f.teacherCount);
    out += (d ? ", " : "") + std::string("{\"d\": ") + std::to_string(d) +
           ", \"label\": " + Json(doc.labels.Text(LevelLabelIndex(kTeachers, d))) + ", " + figures;
  }
  std::vector<int> listed;
  std::vector<int> selected;
  for (const DepartmentListItem& item : m.DepartmentList()) {
    listed.push_back(item.department);
    if (item.selected) selected.push_back(item.department);
  }
  TotalRowFigures total = m.TotalRow();
  out += "], \"department_list\": " + NumberList(listed) +
         ", \"selected\": " + NumberList(selected) +
         ", \"total_row\": {\"hours\": " + std::to_string(total.hours) +
         ", \"surplus\": " + std::to_string(total.surplus) + "}, \"teachers\": [";
  // Teachers are taken from index 1, and index 0 is never written. That is why the separator is
  // keyed on t > 1 rather than t > 0.
  for (int t = 1; t < doc.Count(kTeachers); ++t) {
    TeacherRecord r = doc.TeacherAt(t);
    char figures[200];
    std::snprintf(figures, sizeof figures,
                  "\"dept\": %d, \"weekly\": %d, \"load\": %d, \"capped_load\": %d, "
                  "\"staff_contribution\": %d}",
                  r.Level(), r.WeeklyHours(), m.TeacherLoad(t), m.CappedLoad(t),
                  m.StaffContribution(t));
    out += (t > 1 ? ", " : "") + std::string("{\"t\": ") + std::to_string(t) +
           ", \"abbr\": " + Json(r.Abbreviation()) + ", " + figures;
  }
  MisplacedFigures misplaced = m.MisplacedTotals();
  out += "], \"subjects_list\": " + ListJson(m.SubjectsList()) +
         ", \"teachers_list\": " + ListJson(m.TeachersList()) +
         ", \"sin_depto_departments\": " + NumberList(m.NoDepartmentDepartments()) +
         ", \"sin_depto_list\": " + ListJson(m.NoDepartmentList()) +
         ", \"misplaced_subjects\": " + NumberList(m.MisplacedSubjects()) +
         ", \"misplaced_rows\": " + ListJson(m.MisplacedList()) +
         ", \"misplaced_total\": {\"hours\": " + std::to_string(misplaced.hours) +
         ", \"unassigned\": " + std::to_string(misplaced.unassignedHours) + "}, \"entries\": [";
  // The stored distribution entries are written in table order as [owner, subject] pairs.
  DistributionTable table(doc.distribution);
  for (int i = 0; i < table.Count(); ++i) {
    DistributionEntry e = table.At(i);
    out += (i ? ", [" : "[") + std::to_string(e.owner) + ", " + std::to_string(e.Subject()) + "]";
  }
  out += "], \"notes\": [";
  // The notes are walked by range with no index, so a flag decides whether a separator is needed.
  bool first = true;
  for (const NoteRecord& note : m.Notes().Records()) {
    out += (first ? "[" : ", [") + std::to_string(note.key.owner) + ", " +
           std::to_string(note.key.item) + ", " + Json(note.text) + "]";
    first = false;
  }
  // These report whether the duplicate and orphan removed-notes notices were recorded by the
  // notice the model was given.
  out += std::string("], \"duplicates_dialog\": ") +
         Bool(notice.WasShown(RemovedNotesForm::kDuplicates)) +
         ", \"orphans_dialog\": " + Bool(notice.WasShown(RemovedNotesForm::kOrphans)) + "}\n";
  std::fputs(out.c_str(), stdout);
}

// Labels are padded by characters so that accented ones keep the columns in place.
void PrintLedger(TimetableDocument& doc, const DistributionModel& m) {
  // This header sets the ledger columns; each department row below starts with '*' when the
  // department is selected.
  std::printf("%-4s %s %6s %8s %8s %6s %7s\n", "dep", PadToWidth("label", 43).c_str(), "hours",
              "unassig", "assigned", "staff", "surplus");
  for (const DepartmentListItem& item : m.DepartmentList()) {
    int d = item.department;
    const DepartmentFigures& f = m.Department(d);
    // Department numbers are printed from one here (d + 1, and Level() + 1 for teachers), while
    // the JSON output keeps them from zero.
    std::printf("%c%3d %s %6d %8d %8d %6d %7d\n", item.selected ? '*' : ' ', d + 1,
                PadToWidth(Cp1252ToUtf8(doc.LevelLabel(kTeachers, d)), 43).c_str(), f.hours,
                f.unassigned, f.assigned, f.staffHours, f.Surplus());
  }
  TotalRowFigures total = m.TotalRow();
  // The total row fills only hours and surplus; the three middle columns are left blank.
  std::printf("     %s %6d %8s %8s %6s %7d\n",
              PadToWidth(Cp1252ToUtf8(LoadMessage(msg::kTotalCaption)), 43).c_str(), total.hours,
              "", "", "", total.surplus);
  std::printf("\n%-4s %-12s %4s %6s %6s\n", "tea", "teacher", "dep", "weekly", "load");
  for (int t = 1; t < doc.Count(kTeachers); ++t) {
    TeacherRecord r = doc.TeacherAt(t);
    std::printf("%4d %s %4d %6d %6d\n", t,
                PadToWidth(Cp1252ToUtf8(doc.ShortLabel(kTeachers, t)), 12).c_str(), r.Level() + 1,
                r.WeeklyHours(), m.TeacherLoad(t));
  }
}

}  // namespace

int RunTotals(const std::vector<std::string>& args) {
  bool json = false;
  bool allDepartments = false;
  std::string settingsPath;
  std::string path;
  // --settings and --departments take the next argument. A --departments value other than all or
  // saved, a trailing --settings, any other "--" word or a second file all fall to the usage
  // branch. For example, "--departments none x.tod" exits 2.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--json") {
      json = true;
    } else if (args[i] == "--settings" && i + 1 < args.size()) {
      settingsPath = args[++i];
    } else if (args[i] == "--departments" && i + 1 < args.size() &&
               (args[i + 1] == "all" || args[i + 1] == "saved")) {
      allDepartments = args[++i] == "all";
    } else if (args[i].starts_with("--") || !path.empty()) {
      std::fputs(kUsage, stderr);
      return 2;
    } else {
      path = args[i];
    }
  }
  if (path.empty()) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  ConsolePrompter ui;
  TodReadOptions options;
  if (!LoadSettingsLimits(settingsPath, ui, options.limits)) {
    std::fprintf(stderr, "zekodis-cli: cannot read the settings file %s\n", settingsPath.c_str());
    return 2;
  }
  TimetableDocument doc;
  if (OpenTimetableAsProgram(path, doc, ui, options) != OpenOutcome::kOpened) {
    std::fprintf(stderr, "zekodis-cli: %s: not opened\n", path.c_str());
    return 1;
  }
  // Records which removed-notes notices the model raises, for the JSON fields at the end.
  RecordingRemovedNotesNotice notice;
  DistributionModel model(doc, ui, notice);
  // Open runs the window's opening sequence and must come before any figure is read.
  model.Open();
  // With --departments all, every listed department is selected through a copy of the list, and
  // RebuildLists runs once after all the selections.
  if (allDepartments) {
    std::vector<DepartmentListItem> items = model.DepartmentList();
    for (const DepartmentListItem& item : items) model.SetDepartmentSelected(item.department, true);
    model.RebuildLists();
  }
  if (json) {
    PrintJson(doc, model, notice);
  } else {
    PrintLedger(doc, model);
  }
  return 0;
}

}  // namespace zekodis::cli
