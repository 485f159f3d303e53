#pragma once
// The state of a data window: its list's cursor and scrolling (ListCursorState), the move
// source, the current field and the shown selection, and the steps on opening. The window owns
// one DataViewState while it exists; the program keeps one DataViewMemory for the whole run
// (the cursor position of each kind outlives the window).
#include <array>
#include <string>

#include "database/element_kind.h"
#include "datawin/list_navigation.h"

namespace zekodis {

class TimetableDocument;

// What survives closing a list: the cursor position per kind.
struct DataViewMemory {
  std::array<int, kElementKinds> currentPosition{};
};

// The list's cursor and scrolling (list_navigation.h), which the window's element list control
// moves, and the window's own state.
struct DataViewState : ListCursorState {
  int firstEditablePosition = 0;  // 0 subjects, 1 teachers (teacher 1 stays at position 0)
  int moveSource = -1;            // record being moved, -1 when no move is under way
  int currentField = 0;           // index into the kind's field catalogue
  int selectionCount = 0;         // 0 when no selection is shown

  bool Moving() const { return moveSource >= 0; }
  bool CursorEditable() const {
    return currentPosition >= 0 && currentPosition >= firstEditablePosition;
  }
  bool HasEditableRows() const { return geometry.count > firstEditablePosition; }
};

// First editable position of a kind: 1 for rooms and teachers, 0 otherwise.
int FirstEditablePositionOf(int kind);

// The window's state on opening for kind: move and field reset, first editable position, the
// remembered position clamped to the table (-1 when empty), the current record, the kind's
// derived-marks bit set in the document. The geometry is left for the first layout.
void OpenDataViewState(DataViewState& s, TimetableDocument& doc, int kind,
                       const DataViewMemory& memory);
// Remembers the cursor position of the list's kind (on every move and on closing).
void RememberPosition(const ListCursorState& s, DataViewMemory& memory);

// Whether opening sorts the list by its keys: the kind's order flags have neither the
// order-cancelled bit (7) nor "No reordenar al entrar" (6).
bool SortsOnOpening(const TimetableDocument& doc, int kind);
// Order flags of a kind (general block).
inline constexpr int kOrderCancelledBit = 0x80;
inline constexpr int kNoReorderOnEntryBit = 0x40;
int OrderFlags(const TimetableDocument& doc, int kind);
bool OrderCancelled(const TimetableDocument& doc, int kind);

// Number of distribution entries of a subject.
int SubjectDistributionEntries(const TimetableDocument& doc, int subject);
// Area 4 of the subjects window: "NAR:" and that number (empty without a current subject).
std::string NarText(const TimetableDocument& doc, int subject);
// Area 0 while moving: "Elija destino: " and the element's list text.
std::string MoveTitleText(const TimetableDocument& doc, int kind, int record, bool namesMode);
// Area 0 otherwise: the window's title, message 529 + kind.
std::string DataWindowTitle(int kind);

}  // namespace zekodis
