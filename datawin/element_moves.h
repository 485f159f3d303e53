#pragma once
// Rearranging a kind's display order by hand: moving one element or the selection to a
// position, and gathering the selected elements at the start or the end.
#include "database/timetable_document.h"
#include "shell/prompter.h"

namespace zekodis {

// The first position the user may rearrange: teacher 1 (record 0) stays at position 0.
int FirstEditablePosition(int kind);

// What the moves need to know of the window's selection.
class SelectionState {
 public:
  virtual ~SelectionState() = default;
  virtual bool IsShown() const = 0;
  // Only meaningful while shown.
  virtual bool IsSelected(int record) const = 0;
  // Ends the shown selection.
  virtual void End() = 0;
};

// A selection given by bit 0 of the records' selection byte, shown or not.
class RecordSelection : public SelectionState {
 public:
  RecordSelection(TimetableDocument& doc, int kind, bool shown)
      : doc_(doc), kind_(kind), shown_(shown) {}
  bool IsShown() const override { return shown_; }
  bool IsSelected(int record) const override;
  void End() override { shown_ = false; }

 private:
  TimetableDocument& doc_;
  int kind_;
  bool shown_;
};

// Moves record source to position destination (position 0 of the teachers counts as 1); with
// a selection shown and the destination element not selected, asks 128 "¿Mover selección?"
// and on Yes moves the selection with it and ends the selection. The order is then cancelled
// and the environment marked modified. The cursor's new position, or -1 when source is not a
// movable element.
int MoveElementTo(TimetableDocument& doc, Prompter& ui, int kind, int source, int destination,
                  SelectionState& selection);

// "Seleccionados al principio" (1947) / "Seleccionados al final" (1948): the selected elements
// (the current record counts as selected) before or after the others, each keeping its order.
// The order is cancelled; true when an entry changed.
bool GatherSelection(TimetableDocument& doc, int kind, bool atEnd, const SelectionState& selection,
                     int currentRecord);

}  // namespace zekodis
