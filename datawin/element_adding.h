#pragma once
// Adding elements in the data windows: "A&ñadir..." (1248, F8 12480) at the end of the list and
// "&Insertar..." (1233) at the cursor, with the kind's add mode (1226 "Arrastre": the new
// element takes the fields of the element under the cursor; 1227 "Patrón": those of the
// pattern that "Definir patrón..." (1228) took), and "Omitir confirmación al añadir" (1209).
#include <array>
#include <cstdint>
#include <vector>

#include "database/timetable_document.h"
#include "database/undo.h"
#include "shell/prompter.h"

namespace zekodis {

// The add mode of a kind, kept in the settings file.
enum AddMode : uint8_t {
  kAddModeNone = 0,
  kAddModeDrag = 1,     // "Arrastre"
  kAddModePattern = 2,  // "Patrón"
};

// What a new element takes from another: the record from this byte to its end (every field
// but abbreviation, name, code and the order word).
inline constexpr size_t kPatternOffset = 58;

// What adding keeps for the run: one pattern per kind and the skip-confirmation bit of each kind
// (off at start).
class ElementAddingState {
 public:
  bool SkipConfirmation(int kind) const;
  void ToggleSkipConfirmation(int kind);
  // The pattern of kind: empty until one is defined.
  const std::vector<uint8_t>& Pattern(int kind) const;
  void SetPattern(const TimetableDocument& doc, int kind, int record);

 private:
  std::array<std::vector<uint8_t>, kElementKinds> patterns_;
  uint8_t skipConfirmation_ = 0;  // bit kind
};

// "Definir patrón...": question 122 (No preselected); on Yes the record from byte 58 on becomes
// the kind's pattern. True when taken.
bool DefinePatternCommand(const TimetableDocument& doc, Prompter& ui, ElementAddingState& state,
                          int kind, int record);

// 1226 / 1227: the mode a toggle leaves, from the current one; the same mode again is none.
uint8_t ToggledAddMode(uint8_t current, uint8_t mode);

struct AddRequest {
  int kind = 0;
  bool insert = false;      // "Insertar" at the cursor; otherwise "Añadir" at the end
  int cursorPosition = -1;  // the list's cursor (-1: none)
  uint8_t addMode = kAddModeNone;
};

// Adds one element while the table has room. Unless the kind's skip-confirmation bit is set,
// asks 23 "¿Añadir elemento?" or 24 "¿Insertar elemento?" (Yes preselected). Then a snapshot
// (action 14 with the new element's index, or 15 with the element under the cursor), the new record
// at the end of the table (blank, format 1 for a subject, the constraint block for a teacher), its
// fields from byte 58 on taken from the element under the cursor ("Arrastre", when the cursor is on
// an editable element) or the pattern ("Patrón", when one is defined), its selection marks cleared;
// in the display order it goes last, or at the cursor when inserting. The list is then no longer in
// sort order (the kind's order is cancelled). The new record, or -1 when nothing was added.
int AddElementCommand(TimetableDocument& doc, Prompter& ui, UndoHistory& undo,
                      const ElementAddingState& state, const AddRequest& request);

}  // namespace zekodis
