#pragma once
// What the element selection dialog (HazSelImpresion) does apart from drawing: the elements of
// one kind that the user chooses one by one, by level, by type or by a saved selection, the
// greyed and forced elements, the counts and the buttons' enable state. The caller's
// ChooserMarks say what may be chosen and what is chosen:
//   bit 0  the element may be chosen (without it: drawn greyed, never chosen)
//   bit 1  the element is chosen (read at opening, written by "Aceptar")
//   bit 2  the element is always chosen and cannot be unchosen
// The kind's display order is kept around the dialog, as for the element chooser.
#include <array>
#include <string>
#include <vector>

#include "shell/chooser_marks.h"
#include "shell/element_chooser_model.h"

namespace zekodis {

class Prompter;
class TimetableDocument;

inline constexpr uint8_t kMarkChoosable = 1;
inline constexpr uint8_t kMarkChosen = 2;
inline constexpr uint8_t kMarkForced = 4;

inline constexpr int kSelectionLevels = 63;
inline constexpr int kSelectionTypes = 16;
inline constexpr int kSelectionBoxes = 5;  // "Selección:" 0 to 4

// What the selection is for. The commands of the distribution window each open it with their
// own code; the data windows' "Seleccionar por niveles o tipos..." with its own.
enum SelectionPurpose : int {
  kSelectDeleteSubjects = 178,    // 2523 Borrar asignaturas a seleccionar
  kSelectClearTeachers = 179,     // 2524 Borrar asignación prof. a seleccionar
  kSelectOwnDepartment = 181,     // 2550 Poner asignaturas en departamento original
  kSelectMoveUnassigned = 182,    // 2552 Cambiar asignaturas sin profesor de departamento
  kSelectOriginNotes = 183,       // 2556 Poner notas de origen de asignaturas
  kSelectAssignedHours = 185,     // 2563 Poner horas profesores las asignadas
  kSelectByLevelsOrTypes = 1887,  // Seleccionar por niveles o tipos...
};

// How the dialog is opened: its caption, how the marks are prepared and on which kind.
struct SelectionRequest {
  std::string caption;
  int marking = kChooseEvery;
  int kind = 0;
};
// A distribution command's selection: subjects ("Elija asignaturas", 764) or teachers ("Elija
// profesores", 765, "Sin profesor" never choosable).
SelectionRequest DistributionSelection(SelectionPurpose purpose);
// "Seleccionar por niveles o tipos...": "Elija " and the kind's plural name; the teachers'
// record 0 is never choosable.
SelectionRequest LevelsOrTypesSelection(int kind);

// The records whose mark has bit 1 (chosen), in record order.
std::vector<int> ChosenRecords(const ChooserMarks& marks);

// A line of the levels list: the label's abbreviation (its first five characters), then the rest.
struct LevelLine {
  std::string first;
  std::string rest;
};

class ElementSelectionModel {
 public:
  // Prepares the marks by the marking (0: every element, 1: every element but element 0,
  // another value: as the caller left them), saves the display order and chooses every
  // element with bit 1 (and every forced one) that may be chosen.
  ElementSelectionModel(TimetableDocument& doc, ChooserMarks& marks, int kind, int marking);

  int kind() const { return kind_; }
  int Count() const { return count_; }
  // Above the list: the kind's plural name (message 529 + kind).
  std::string ListTitle() const;

  bool IsChoosable(int record) const;
  bool IsForced(int record) const;
  bool IsChosen(int record) const;
  int ChosenCount() const;
  // The display position of the last element chosen at opening; 0 when none was.
  int CaretPosition() const { return caret_; }

  // Sets the state of a record as far as the rules allow: an element that may not be chosen
  // stays unchosen, a forced one stays chosen.
  void SetChosen(int record, bool on);
  void Toggle(int record);
  // A click on position: its element changes state; with Shift the new state also spreads over
  // the positions from previous (the entry clicked or stepped on before) up to it.
  void Click(int previous, int position, bool shift);
  // Ctrl or Shift with a cursor key: each position changes state, in order.
  void TogglePositions(const std::vector<int>& positions);

  // The levels, types and "Selección:" boxes ticked for "Seleccionar" and "Deseleccionar".
  LevelLine LevelText(int level) const;
  std::string TypeText(int type) const;
  void TickLevel(int level, bool on);
  void TickType(int type, bool on);
  void TickSelection(int n, bool on);
  void SetExclusive(bool on) { exclusive_ = on; }
  bool LevelTicked(int level) const { return levels_[level]; }
  bool TypeTicked(int type) const { return types_[type]; }
  bool SelectionTicked(int n) const { return selections_[n]; }
  bool Exclusive() const { return exclusive_; }
  int LevelCount() const;
  int TypeCount() const;
  // "Seleccionar" and "Deseleccionar" work while a level, a type or a box is ticked.
  bool CanApplyConditions() const;
  // Chooses (or unchooses) every element that may change and has every ticked level as its
  // level or second level, the ticked types (exactly those with "Exclusivo") and belongs to
  // every ticked saved selection; then the levels, types and boxes are cleared.
  void ApplyConditions(bool choose);

  // "Invertir selección": every element that may change changes state.
  void Invert();
  // "Todos": all, then none, alternately, of the elements that may change.
  void ChooseAllOrNone();
  // "Igual abrev." (subjects): every subject with the abbreviation of record.
  void ChooseEqualAbbreviation(int record);

  // "Guardar selección" and "Aceptar" work while an element is chosen.
  bool CanSave() const { return ChosenCount() > 0; }
  bool CanAccept() const { return ChosenCount() > 0; }
  // Writes the chosen state into bit 1 of the marks (before "Guardar selección", "Ordenar").
  void WriteMarks();
  // "Guardar selección" with the number n (0..4): selection bit n of every record becomes its
  // chosen state; a changed bit marks the environment modified. True when a bit changed.
  bool SaveSelection(int n);

  // The description of an element, a level or a type (control 205).
  std::string Description(int record) const;
  std::string LevelDescription(int level) const;
  std::string TypeDescription(int type) const;

  // "Aceptar": the marks' bit 1 set exactly for the chosen elements; how many there are. Below
  // 1 (nothing chosen) the dialog stays open.
  int Accept();
  // "Cancelar": the marks as the caller gave them; -1.
  int Cancel();
  // Writes the display order back; also done when the model goes.
  void Close() { savedOrder_.Restore(); }

 private:
  bool MayChange(int record) const { return IsChoosable(record) && !IsForced(record); }
  bool MeetsConditions(int record) const;

  TimetableDocument& doc_;
  ChooserMarks& marks_;
  ChooserMarks original_;
  int kind_;
  int count_;
  SavedDisplayOrder savedOrder_;
  std::vector<bool> chosen_;
  int caret_ = 0;
  std::array<bool, kSelectionLevels> levels_{};
  std::array<bool, kSelectionTypes> types_{};
  std::array<bool, kSelectionBoxes> selections_{};
  bool exclusive_ = false;
  bool allNext_ = true;
};

}  // namespace zekodis
