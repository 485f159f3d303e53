#pragma once
// What dialog EditaCampoDatos (EditNumberField) does apart from drawing: one number per element
// of a kind, shown beside the element in display order and typed in place, with the selection
// tools of the element selection dialog (ElementSelectionModel) to give one value to many
// elements. Two numbers are edited with it: the wanted number of occurrences of every subject
// (command 2555, the counters of add_subjects) and the teachers' weekly hours (command 2505).
//
// Opening takes the undo snapshot (action 83) and, for the weekly hours, keeps a copy of the
// teachers' records; Finish closes: for the weekly hours a cancelled dialog with changes asks 6
// "¿Abandonar los cambios?" (Yes puts the copy back), and any change marks the document
// data-modified.
#include <string>
#include <string_view>
#include <vector>

#include "database/undo.h"
#include "distribution/add_subjects.h"
#include "output/element_selection_model.h"
#include "output/page_layout.h"

namespace zekodis {

enum class NumberField { kWantedOccurrences, kWeeklyHours };

inline constexpr int kWeeklyHoursMaximum = 252;
inline constexpr int kNumberFieldAccepted = 0;
inline constexpr int kNumberFieldCancelled = -1;
// The undo element of the wanted number, which is no field of the records.
inline constexpr int kWantedOccurrencesUndoElement = -1;

// One element's value as the list shows it: the value (highlighted when a wanted number differs
// from the occurrences there are), then for the wanted number a blank and the occurrences
// elsewhere.
struct NumberFieldCell {
  std::string value;
  std::string extra;
  bool highlighted = false;
};

class NumberFieldModel {
 public:
  // counts: the subjects' counters of 2555 (only for the wanted number; the model writes their
  // wanted numbers). The display order of the kind is kept around the dialog.
  NumberFieldModel(TimetableDocument& doc, Prompter& ui, UndoHistory& undo, NumberField field,
                   int initialRecord, SubjectOccurrences* counts = nullptr);

  NumberField field() const { return field_; }
  int kind() const { return kind_; }
  int Count() const { return selection_.Count(); }
  ElementSelectionModel& selection() { return selection_; }
  const ElementSelectionModel& selection() const { return selection_; }

  // The caption: the kind's plural name, ": ", message 4913 or the field's name.
  std::string Caption() const;
  // Static 202: message 4914 or the field's label.
  std::string ColumnCaption() const;
  int HelpContext() const;
  bool ShowsEqualAbbreviation() const { return kind_ == kSubjects; }
  // The display position of the element the dialog starts on.
  int InitialPosition() const;

  int Value(int record) const;
  NumberFieldCell Cell(int record) const;
  // Characters of the value column: "9999 9999" or "252".
  int CellChars() const;
  // Edit 1000: the characters it takes and the values stored.
  int EditLimit() const;
  int MaxValue() const;

  // Enter on the caret element: false (after message 260) for teacher record 0.
  bool BeginEdit(int record);
  std::string EditText(int record) const;
  // The typed text stored into record, clamped to 0..MaxValue (no digits: 0). When other
  // elements are selected besides it, asks 129 "¿Poner a toda la selección el mismo valor?"
  // once; Yes gives them the value and clears the selection.
  void StoreTyped(int record, std::string_view typed);

  // Statics 201 and 205, the level initials of list 300.
  static std::string PositionText(int position);
  std::string Description(int record) const;
  std::string LevelInitial(int level) const;

  // The printed list: a line with the column caption, then one line per element in display
  // order (position, abbreviation, name, value). False when the layout said stop.
  int PrintColumns() const;
  bool PrintLines(PrintLayout& layout) const;

  // After the dialog closed with result (0 "Aceptar", -1 "Cancelar"): the display order back,
  // then for the weekly hours the comparison with the copy. Returns the result.
  int Finish(int result);

 private:
  void SetValue(int record, int value);

  TimetableDocument& doc_;
  Prompter& ui_;
  NumberField field_;
  int kind_;
  int initialRecord_;
  SubjectOccurrences* counts_;
  std::vector<uint8_t> copy_;
  ChooserMarks marks_;
  ElementSelectionModel selection_;
};

// The value typed into edit 1000: its leading digits (0 when none), at most maximum.
int ClampedTypedValue(std::string_view typed, int maximum);

}  // namespace zekodis
