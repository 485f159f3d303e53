#pragma once
// What the dialogs that choose elements from the element list share (HazSelImpresion and
// EditaCampoDatos): the list drawn and clicked through an ElementSelectionModel, the levels list
// and the saved-selection boxes read into it, those controls cleared after "Seleccionar" or
// "Deseleccionar", and the choice saved as a selection.
#include <windows.h>

#include <vector>

#include "datawin/win/element_list_control.h"
#include "output/element_selection_model.h"

namespace zekodis::win {

// The ids of a dialog's condition controls.
struct SelectionControlIds {
  int levels;       // the multiple-selection list of levels
  int firstBox;     // the first of the kSelectionBoxes saved-selection boxes
  int description;  // the static text that describes the level under the caret
};

class SelectionListHost : public ElementListHost {
 protected:
  explicit SelectionListHost(SelectionControlIds ids) : ids_(ids) {}

  virtual ElementSelectionModel& Selection() = 0;
  virtual const ElementSelectionModel& Selection() const = 0;
  // After any change of the choice or the conditions.
  virtual void ShowState() = 0;

  // The list: greyed elements cannot be chosen, the chosen ones are marked, clicks and Space
  // choose.
  bool ListGreyed(int record) const override { return !Selection().IsChoosable(record); }
  bool ListMarked(int record) const override { return Selection().IsChosen(record); }
  bool ListCursorMarked() const override { return false; }
  bool OnListClick(int old, int position, WPARAM keys) override;
  void OnListToggle(const std::vector<int>& positions) override;
  bool OnListKey(WPARAM key) override;

  // The record under the list's cursor.
  virtual int CursorRecord() const = 0;

  // The levels list's ticks into the model; the description shows the level under the caret.
  void ReadLevels(HWND dialog);
  // Whether id is one of the saved-selection boxes; when it is, its tick goes to the model.
  bool ReadSelectionBox(HWND dialog, int id);
  // After "Seleccionar" or "Deseleccionar" the model has cleared its levels and boxes.
  void ClearLevelsAndBoxes(HWND dialog);
  // Saves the choice as the selection whose number the user gives.
  void SaveChoiceAsSelection(HWND dialog, int kind);

 private:
  SelectionControlIds ids_;
};

}  // namespace zekodis::win
