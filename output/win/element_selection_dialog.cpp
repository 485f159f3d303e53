/*
 * Runs a modal dialog over an ElementSelectionModel, which holds the marks and the choosing rules.
 * The dialog forwards buttons and list-box changes to the model and repaints through ShowState
 * after each change. The element list is an ElementListControl put in place of a placeholder at
 * init, driven through the SelectionListHost interface and a shared ListCursorState. Display
 * commands go to the list, and focus returns to it after each button or nested dialog.
 * ChooseSelection runs the dialog and then closes the model; ChooseRecords turns the resulting
 * marks into record numbers.
 */
#include "output/win/element_selection_dialog.h"

#include <string>

#include "datawin/win/element_list_control.h"
#include "output/win/selection_list_host.h"
#include "resources/resource_ids.h"
#include "shell/win/dialog_base.h"
#include "shell/win/frame_entry_points.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

// The list's own display settings: cell-size pair 86 + kind.
constexpr int kSelectionCellSizePair = 86;
constexpr int kSelectionHelpTopic = 31028;
// The levels list shows the rest of a label seven average character widths after its start.
constexpr int kLevelRestTab = 7 * 4;
// F2 as the keyboard filter passes it to the dialog.
constexpr int kFindKeyCommand = IDC_SELSET_NAMES + VK_F2;

// The dialog's list display buttons and keys as the list's size and names commands.
struct DisplayCommand {
  int id;
  int command;
};
constexpr DisplayCommand kDisplayCommands[] = {
    {IDC_SELSET_NARROWER, IDM_DW_NARROWER}, {IDC_SELSET_WIDER, IDM_DW_WIDER},
    {IDC_SELSET_LOWER, IDM_DW_LOWER},       {IDC_SELSET_TALLER, IDM_DW_TALLER},
    {IDC_SELSET_NAMES, IDM_DW_NAMES},
};

// Maps a dialog control to the list command it stands for; 0 means the control is no display
// command, and OnCommand then goes on to its other cases.
int DisplayCommandOf(int id) {
  for (const DisplayCommand& row : kDisplayCommands) {
    if (row.id == id) return row.command;
  }
  return 0;
}

class ElementSelectionDialog : public ModalDialog, public SelectionListHost {
 public:
  // The list's display pair is offset by kind, e.g. kind 2 uses pair 88, and the cursor starts on
  // that kind.
  ElementSelectionDialog(const std::string& caption, int marking, int kind, ChooserMarks& marks)
      : ModalDialog(kChooserCancelled),
        SelectionListHost({IDC_SELSET_LEVELS, IDC_SELSET_SELECTION_FIRST, IDC_SELSET_DESCRIPTION}),
        model_(Document(), marks, kind, marking),
        caption_(caption),
        pair_(kSelectionCellSizePair + kind) {
    cursor_.kind = kind;
  }

  void Close() { model_.Close(); }

 private:
  // The list.
  ElementSelectionModel& Selection() override { return model_; }
  const ElementSelectionModel& Selection() const override { return model_; }
  int CursorRecord() const override { return cursor_.currentRecord; }
  void OnListCursorMoved() override;

  // The dialog.
  void OnInit(HWND dialog) override;
  bool OnCommand(HWND dialog, int id, int code) override;
  void OnAccept(HWND dialog) override;
  // Cancel ends with model_.Cancel()'s value, which ChooseSelection passes on as its result.
  void OnCancel(HWND dialog) override { EndDialog(dialog, model_.Cancel()); }

  void PlaceList();
  void FillLevelsAndTypes();
  void ClearConditionControls();
  void ReadTypes();
  // After any change of the choice or the conditions: the list, the counts and the buttons.
  void ShowState() override;
  void OnSort();
  void OnSave();
  void BackToList();

  ElementSelectionModel model_;
  std::string caption_;
  int pair_;
  ListCursorState cursor_;
  HWND dialog_ = nullptr;
  ElementListControl* list_ = nullptr;
};

void ElementSelectionDialog::OnInit(HWND dialog) {
  dialog_ = dialog;
  CentreDialog(dialog);
  SetCurrentDialog(dialog);
  SetWindowTextA(dialog, caption_.c_str());
  SetDlgItemTextA(dialog, IDC_SELSET_TITLE, model_.ListTitle().c_str());
  // Only subjects offer the equal-abbreviation button.
  if (model_.kind() != kSubjects) {
    ShowWindow(GetDlgItem(dialog, IDC_SELSET_EQUAL_ABBREVIATION), SW_HIDE);
  }
  // The list boxes are filled and the list placed before ShowState, which uses list_, and before
  // focus goes to the list's window.
  FillLevelsAndTypes();
  PlaceList();
  ShowState();
  SetInitialFocus(list_->Window());
}

void ElementSelectionDialog::PlaceList() {
  // Replaces the placeholder control with the element list, which reports cursor moves back
  // through this host and keeps its display in pair_; the caret starts where the model says.
  list_ = ElementListControl::ReplacePlaceholder(dialog_, IDC_SELSET_LIST, cursor_, *this, pair_);
  list_->SetCursorToPosition(model_.CaretPosition());
}

void ElementSelectionDialog::FillLevelsAndTypes() {
  HWND levels = GetDlgItem(dialog_, IDC_SELSET_LEVELS);
  int tab = kLevelRestTab;
  // One tab stop of 28 dialog units, seven average character widths at four units each, puts the
  // rest of each level label in a column.
  SendMessageA(levels, LB_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&tab));
  for (int l = 0; l < kSelectionLevels; ++l) {
    const LevelLine line = model_.LevelText(l);
    const std::string text = line.first + "\t" + line.rest;
    SendMessageA(levels, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
  HWND types = GetDlgItem(dialog_, IDC_SELSET_TYPES);
  for (int t = 0; t < kSelectionTypes; ++t) {
    SendMessageA(types, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(model_.TypeText(t).c_str()));
  }
}

void ElementSelectionDialog::ShowState() {
  // Invalidates without erasing so the list repaints with the new marks.
  InvalidateRect(list_->Window(), nullptr, FALSE);
  SetDlgItemInt(dialog_, IDC_SELSET_COUNT, model_.ChosenCount(), FALSE);
  SetDlgItemInt(dialog_, IDC_SELSET_LEVEL_COUNT, model_.LevelCount(), FALSE);
  SetDlgItemInt(dialog_, IDC_SELSET_TYPE_COUNT, model_.TypeCount(), FALSE);
  // Choose and unchoose share one enabled state, taken from whether conditions can be applied.
  const bool conditions = model_.CanApplyConditions();
  EnableWindow(GetDlgItem(dialog_, IDC_SELSET_CHOOSE), conditions);
  EnableWindow(GetDlgItem(dialog_, IDC_SELSET_UNCHOOSE), conditions);
  EnableWindow(GetDlgItem(dialog_, IDC_SELSET_SAVE), model_.CanSave());
  EnableWindow(GetDlgItem(dialog_, IDOK), model_.CanAccept());
}

void ElementSelectionDialog::OnListCursorMoved() {
  SetDlgItemTextA(dialog_, IDC_SELSET_DESCRIPTION,
                  model_.Description(cursor_.currentRecord).c_str());
}

void ElementSelectionDialog::ReadTypes() {
  HWND types = GetDlgItem(dialog_, IDC_SELSET_TYPES);
  for (int t = 0; t < kSelectionTypes; ++t) {
    // Every type's selected state is read back into the model, not just the changed one; LB_GETSEL
    // is positive for a selected item.
    model_.TickType(t, SendMessageA(types, LB_GETSEL, t, 0) > 0);
  }
  const int caret = static_cast<int>(SendMessageA(types, LB_GETCARETINDEX, 0, 0));
  // The description box shows the type at the list box's caret.
  SetDlgItemTextA(dialog_, IDC_SELSET_DESCRIPTION, model_.TypeDescription(caret).c_str());
}

// After "Seleccionar" or "Deseleccionar" the model has cleared its levels, types and boxes.
void ElementSelectionDialog::ClearConditionControls() {
  ClearLevelsAndBoxes(dialog_);
  // Index -1 with FALSE deselects every type.
  SendDlgItemMessageA(dialog_, IDC_SELSET_TYPES, LB_SETSEL, FALSE, -1);
}

void ElementSelectionDialog::OnSort() {
  model_.WriteMarks();
  list_->SortFromDialog(dialog_);
  BackToList();
}

void ElementSelectionDialog::OnSave() {
  SaveChoiceAsSelection(dialog_, cursor_.kind);
  BackToList();
}

// After a dialog of its own (which gave up the function keys when it closed) or a button.
void ElementSelectionDialog::BackToList() {
  SetCurrentDialog(dialog_);
  SetFocus(list_->Window());
}

void ElementSelectionDialog::OnAccept(HWND dialog) {
  // Acceptance is checked again here rather than relying only on the OK button's enabled state.
  if (!model_.CanAccept()) return;
  EndDialog(dialog, model_.Accept());
}

bool ElementSelectionDialog::OnCommand(HWND, int id, int code) {
  // Size and names commands go to the list, then focus returns to it.
  if (int command = DisplayCommandOf(id); command != 0) {
    if (command == IDM_DW_NAMES) {
      list_->ToggleNames();
    } else {
      list_->ChangeCellSize(command);
    }
    BackToList();
    return true;
  }
  // A control that ReadSelectionBox takes needs only a refresh here.
  if (ReadSelectionBox(dialog_, id)) {
    ShowState();
    return true;
  }
  switch (id) {
    case IDC_SELSET_LEVELS:
    case IDC_SELSET_TYPES:
      // Other notifications from the two list boxes are swallowed.
      if (code != LBN_SELCHANGE) return true;
      if (id == IDC_SELSET_LEVELS) {
        ReadLevels(dialog_);
      } else {
        ReadTypes();
      }
      ShowState();
      return true;
    case IDC_SELSET_EXCLUSIVE:
      // Only the model changes; the display is not refreshed here.
      model_.SetExclusive(IsDlgButtonChecked(dialog_, id) == BST_CHECKED);
      return true;
    case IDC_SELSET_CHOOSE:
    case IDC_SELSET_UNCHOOSE:
      // Applies the current levels, types and boxes as a choose or an unchoose, then clears their
      // controls to match the model.
      model_.ApplyConditions(id == IDC_SELSET_CHOOSE);
      ClearConditionControls();
      ShowState();
      BackToList();
      return true;
    case IDC_SELSET_INVERT:
      model_.Invert();
      ShowState();
      return true;
    case IDC_SELSET_ALL:
      model_.ChooseAllOrNone();
      ShowState();
      return true;
    case IDC_SELSET_EQUAL_ABBREVIATION:
      model_.ChooseEqualAbbreviation(cursor_.currentRecord);
      ShowState();
      return true;
    case IDC_SELSET_SAVE:
      OnSave();
      ShowState();
      return true;
    case IDC_SELSET_SORT:
      OnSort();
      return true;
    case IDC_SELSET_FIND:
    // F2 from the keyboard filter and the Find button both open the list's find box.
    case kFindKeyCommand:
      list_->Find();
      BackToList();
      return true;
    case IDM_HELP:
      ShowHelpForContext(kSelectionHelpTopic);
      return true;
  }
  return false;
}

}  // namespace

int ChooseSelection(HWND parent, const std::string& caption, int marking, int kind,
                    ChooserMarks& marks) {
  ElementSelectionDialog dialog(caption, marking, kind, marks);
  // Run returns the value passed to EndDialog: model_.Accept()'s or model_.Cancel()'s.
  const INT_PTR result = dialog.Run(parent, "HazSelImpresion");
  // The model is closed after the dialog, whichever way the dialog ended.
  dialog.Close();
  return static_cast<int>(result);
}

std::optional<std::vector<int>> ChooseRecords(HWND parent, const SelectionRequest& request) {
  ChooserMarks marks;
  // A result below 1, whether cancelled or with nothing chosen, gives nullopt.
  if (ChooseSelection(parent, request.caption, request.marking, request.kind, marks) < 1) {
    return std::nullopt;
  }
  return ChosenRecords(marks);
}

}  // namespace zekodis::win
