#pragma once
// Enter in the data window: what the key does where the focus is, and where the cursor and the
// current field go after an edit by the Enter direction ("Dirección Intro", 1221..1225).

namespace zekodis {

// Where Enter finds the window.
struct EnterSituation {
  bool moving = false;          // MoveSource >= 0
  bool onFixedElement = false;  // the cursor is before FirstEditablePosition (teacher 1)
  bool hasElement = false;      // a current element and a field panel
  bool focusInList = false;     // the list or the window itself has the focus
  bool focusInField = false;    // a field control has the focus
  bool enterAdvances = false;   // a field's chooser was closed with Enter
};

enum class EnterAction {
  kNothing,
  kCarryOutMove,  // the move ends at the cursor
  kFixedElement,  // message 260: teacher 1 is not editable
  kEnterField,    // the current field's control takes the focus
  kAdvance,       // the edit is over: the Enter direction applies
};

EnterAction DecideEnter(const EnterSituation& s);

// Where the Enter direction takes the cursor and the field after an edit. The focus always
// goes back to the list first; focusField: the field's control then takes it again.
struct EnterAdvance {
  int position = -1;
  int field = 0;
  bool focusField = false;
};

// none: nothing moves. North / south: one position up (not before firstEditable) / down (not
// past the last), the same field again; at the edge nothing moves. East / west: the next /
// previous field; past the last / before the first it wraps to the first / last field one
// position down / up, as south / north; at the edge nothing moves.
EnterAdvance AdvanceByEnterDirection(int direction, int position, int count, int firstEditable,
                                     int field, int fieldCount);

}  // namespace zekodis
