#pragma once
// The commands of the distribution window that change who teaches what, without the window:
// each takes what the user chose (a teacher, a department, the elements of a selection, the
// answer to its question), takes its undo snapshot before changing anything, changes the
// entries or records, runs the document half of RefreshDistribution and says what the window
// does next. A command's question, when it has one, is told apart so that the window asks it
// first and passes the answer on.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "database/undo.h"
#include "distribution/distribution_model.h"
#include "distribution/occurrence_cursor.h"
#include "shell/prompter.h"

namespace zekodis {

// A question a command asks before it acts; id 0 when it asks nothing.
struct CommandQuestion {
  int id = 0;
  bool withCancel = false;
  unsigned flags = kBoxQuestionNoDefault;
  std::string lead;  // shown before the question; empty when none

  explicit operator bool() const { return id != 0; }
};
// Asks the question; kAnswerYes when there is none.
int Ask(Prompter& ui, const CommandQuestion& question);

enum class CommandOutcome {
  kNothing,  // nothing changed (a find's place is in select)
  kDone,     // the document changed: the window refills its panes (and goes to goTo)
  kMessage,  // nothing changed; the window shows message (ShowInfo, or ShowError when error)
};

struct CommandResult {
  CommandOutcome outcome = CommandOutcome::kNothing;
  int message = 0;
  bool error = false;
  // The item the cursor goes to afterwards in every pane (the occurrence's new place).
  std::optional<ItemTarget> goTo;
  // For the finds: the place the focused pane selects.
  std::optional<PanePlace> select;

  static CommandResult Nothing() { return {}; }
  static CommandResult Done(std::optional<ItemTarget> target = std::nullopt) {
    return {CommandOutcome::kDone, 0, false, target, std::nullopt};
  }
  static CommandResult Info(int id) { return {CommandOutcome::kMessage, id, false, {}, {}}; }
  static CommandResult Error(int id) { return {CommandOutcome::kMessage, id, true, {}, {}}; }
};

// The occurrence being moved (MoveMode): the entry's index and value when the move started, and
// whether the whole run moves.
struct MoveState {
  int entry = -1;
  DistributionEntry moving;
  bool all = false;
};

// The state of dialog ElijaDepar in its highlighting form: the department preselected and
// whether check box 112 starts ticked.
struct HighlightChoice {
  int department = 0;
  bool first = false;
};

// An item of dialog ElijaDepas of command 2551: a department of the department list, whether
// it can be chosen (no teachers) and whether it starts selected.
struct EmptyDepartmentItem {
  int department = 0;
  bool choosable = false;
  bool selected = false;
};

// An item of the department dialogs ElijaDepar and ElijaDepas: the department's number and
// label in two parts (the first 10 characters, then the rest); the SIN DEPTO item shows the
// first nine characters of message 4895.
struct DepartmentDialogItem {
  int department = 0;
  std::string first;
  std::string rest;
};
// The departments of the department list (without its totals item), then SIN DEPTO when asked.
std::vector<DepartmentDialogItem> DepartmentDialogItems(const DistributionModel& model,
                                                        bool withNoDepartment);

// What the commands work on: the window's model and document, the undo history and the prompter
// (for "No hay memoria").
class CommandContext {
 public:
  CommandContext(DistributionModel& model, UndoHistory& undo, Prompter& ui)
      : model_(model), doc_(model.Document()), undo_(undo), ui_(ui) {}

 protected:
  void Snapshot(int action, int element) { undo_.TakeSnapshot(doc_, ui_, action, element); }

  DistributionModel& model_;
  TimetableDocument& doc_;
  UndoHistory& undo_;
  Prompter& ui_;
};

class DistributionCommands : public CommandContext {
 public:
  using CommandContext::CommandContext;

  // --- 2509 Borrar asignación profesor (on the cursor occurrence of the subjects or
  // teachers pane) ---
  CommandQuestion ClearTeacherQuestion(PanePlace place) const;
  CommandResult ClearTeacher(PanePlace place, int answer);

  // --- 2510 Borrar asignación prof. departamentos / 2524 ... a seleccionar ---
  CommandQuestion ClearTeachersQuestion() const;
  // answer Yes: entries whose subject belongs elsewhere go to its own department.
  CommandResult ClearDepartmentTeachers(int answer);
  CommandResult ClearChosenTeachers(const std::vector<int>& teachers, int answer);

  // --- 2511 Borrar asignatura cursor ---
  CommandQuestion DeleteCursorSubjectQuestion(PanePlace place) const;
  CommandResult DeleteCursorSubject(PanePlace place, int answer);
  // --- 2512 Borrar asignaturas departamentos / 2513 ... sin departamento ---
  CommandQuestion DeleteDepartmentSubjectsQuestion() const;
  CommandResult DeleteDepartmentSubjects(int answer);
  CommandQuestion DeleteNoDepartmentSubjectsQuestion() const;
  CommandResult DeleteNoDepartmentSubjects(int answer);
  // --- 2523 Borrar asignaturas a seleccionar ---
  CommandResult DeleteChosenSubjects(const std::vector<int>& subjects);

  // --- 2514 Duplicar asignatura cursor: a cell of a grid pane or a misplaced subject row ---
  CommandQuestion DuplicateCursorSubjectQuestion(PanePlace place) const;
  // One more unassigned occurrence of the subject: in the department of the cursor row, or
  // from the misplaced list in the subject's own department.
  CommandResult DuplicateCursorSubject(PanePlace place, int answer);

  // --- 2517 / 2525 Cambiar profesor (teacher 0: "Sin profesor"; -1: cancelled) ---
  CommandResult ChangeTeacher(PanePlace place, int teacher, bool wholeRun);
  // --- 2518 Cambiar departamento de la asignatura (-1: cancelled) ---
  CommandResult ChangeDepartment(PanePlace place, int department);
  // The department dialog ElijaDepar starts on: the cursor occurrence's department (2518) or
  // the cursor subject's own department (2559); -1 when the command has nothing to act on.
  int OccurrenceDepartment(PanePlace place) const;
  int CursorSubject(PanePlace place) const;
  // --- 2559 Cambiar nivel de prof. que imparte la asig. (-1: cancelled) ---
  CommandResult ChangeOwnDepartment(int subject, int department);

  // --- 2550 Poner asignaturas en departamento original ---
  // 4921 when the walk meets an assigned entry to move.
  CommandQuestion OwnDepartmentQuestion(const std::vector<int>& subjects) const;
  CommandResult PutInOwnDepartment(const std::vector<int>& subjects, int answer);
  // --- 2552 Cambiar asignaturas sin profesor de departamento (department -1: cancelled) ---
  CommandResult MoveUnassigned(const std::vector<int>& subjects, int department, bool setOwn);
  // --- 2563 Poner horas profesores las asignadas ---
  CommandResult SetAssignedHours(const std::vector<int>& teachers);

  // --- 2534 / 2535 Mover, 2536 Cancelar modo anterior ---
  // The move starting on the cursor occurrence of the subjects, SIN DEPTO or teachers pane.
  std::optional<MoveState> StartMove(PanePlace place, bool all) const;
  // The owner a drop on that row gives; none when the row takes no drop (MoveMode stays on).
  std::optional<uint16_t> DropOwner(int pane, int row) const;
  // Kind kNothing: the row takes no drop and MoveMode stays on; otherwise MoveMode ends.
  CommandResult Drop(const MoveState& move, int pane, int row);

  // --- 2551 Departamentos sin profesor ---
  std::vector<EmptyDepartmentItem> EmptyDepartmentItems() const;
  // "Aceptar": the chosen departments (bit d) become the ones shown in the SIN DEPTO list.
  void SetEmptyDepartments(uint64_t departments);

  // --- 2580 Resaltar departamento ---
  static HighlightChoice HighlightStart(int highlight);
  // The dialog's answer (-1: Cancel) becomes HighlightDepartment (-1, or d plus 128 when the box
  // was ticked); the misplaced list is rebuilt. The value is the program's for its whole run.
  static int HighlightValue(int department, bool first);
  void SetHighlight(int highlight);

  // --- 2519 Buscar asignatura / 2522 Buscar profesor ---
  // From the cursor item on (backward with the chooser's backward-search setting); message 181
  // when the pane shows it nowhere further.
  CommandResult FindSubject(PanePlace place, int subject, bool backward) const;
  CommandResult FindTeacher(PanePlace place, int teacher, bool backward) const;

 private:
  std::optional<DistributionEntry> Occurrence(PanePlace place, int& index) const;
  // Gives entries first..end-1 the owner, sorts and refreshes; the target of the moved entry.
  CommandResult SetOwner(int first, int end, uint16_t owner, int action, int element);
  // Removes every entry the predicate picks, from the last to the first.
  template <typename Pick>
  int RemoveEntries(Pick pick);
  // Clears the teacher of every assigned entry the predicate picks.
  template <typename Pick>
  CommandResult ClearTeachers(Pick pick, int answer);
  std::string SubjectLead(int subject) const;
};

// The subject's own department as the distribution compares it: values above 63 are 63.
int ComparableOwnDepartment(const TimetableDocument& doc, int subject);

}  // namespace zekodis
