/*
 * Runs the ElijaDato dialog, which picks one element of a kind from a list. ElementChooserDialog
 * overrides OnMessage itself, so commands go straight to its own OnCommand and not to the base's
 * Aceptar and Cancelar handlers. The list control calls back through ElementListHost, and the
 * dialog keeps ElementChooserModel, which holds the selection, in step with the list's cursor. The
 * dialog's result is the model's Accept or Cancel value, and the model is closed once the dialog
 * has ended.
 */
#include "shell/win/element_chooser_dialog.h"

#include <commctrl.h>

#include <string>

#include "datawin/cell_size.h"
#include "datawin/win/element_list_control.h"
#include "resources/resource_ids.h"
#include "shell/win/dialog_base.h"
#include "shell/win/keyboard_filter.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

// The list display commands the keyboard filter makes of Ctrl+Shift with the arrows and End.
struct DialogKeyRow {
  WPARAM key;
  // When true, both Control and Shift are held; F2 is looked up with neither.
  bool controlShift;
  int command;
};
constexpr DialogKeyRow kListKeys[] = {
    {VK_RIGHT, true, IDM_DW_WIDER}, {VK_LEFT, true, IDM_DW_NARROWER},
    {VK_UP, true, IDM_DW_TALLER},   {VK_DOWN, true, IDM_DW_LOWER},
    {VK_END, true, IDM_DW_NAMES},   {VK_F2, false, IDC_CHOOSER_FIND},
};

// A command of the keyboard filter as the dialog's own command; 0 when it is none of them.
int ListCommandOfKey(int id) {
  for (const DialogKeyRow& row : kListKeys) {
    // Each row's key is turned into the filter's command and compared with id; the first match
    // gives the dialog's command.
    if (DialogKeyCommand(row.key, row.controlShift, row.controlShift).command == id) {
      return row.command;
    }
  }
  return 0;
}

class ElementChooserDialog : public ModalDialog, public ElementListHost {
 public:
  ElementChooserDialog(const ChooserSetup& setup, ChooserMarks& marks)
      : ModalDialog(kChooserCancelled),
        model_(Document(), marks, RememberedPositions(), setup),
        pair_(ChooserCellSizePair(setup.kind)) {
    // cursor_ is handed to the list in PlaceList, so its kind is set here first.
    cursor_.kind = setup.kind;
  }

  void Close() { model_.Close(); }

 protected:
  INT_PTR OnMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool ListGreyed(int record) const override { return !model_.IsChoosable(record); }
  void OnListCursorMoved() override;
  // Posted rather than handled at once, so the accept runs after the list has finished its own
  // message.
  void OnListDoubleClick(int) override { PostMessageA(dialog_, WM_COMMAND, IDOK, 0); }

  void OnInit(HWND dialog);
  void PlaceList();
  void OnCommand(int id, int code);
  void ShowLabels();
  void OnGoTo();
  void OnSort();
  void OnFind();
  void OnAccept();
  void BackToList();

  ElementChooserModel model_;
  int pair_;
  ListCursorState cursor_;
  HWND dialog_ = nullptr;
  ElementListControl* list_ = nullptr;
};

void ElementChooserDialog::OnInit(HWND dialog) {
  dialog_ = dialog;
  CentreDialog(dialog);
  SetCurrentDialog(dialog);
  SetWindowTextA(dialog, model_.Caption().c_str());
  SetDlgItemTextA(dialog, IDC_CHOOSER_TITLE, model_.ListTitle().c_str());
  SendDlgItemMessageA(dialog, IDC_CHOOSER_GOTO, EM_LIMITTEXT, kGoToFieldChars, 0);
  SendDlgItemMessageA(dialog, IDC_CHOOSER_GOTO_SPIN, UDM_SETRANGE32, 1, model_.GoToUpper());
  // The backward-search box is shown, and read on accept, only when the model offers it; its state
  // is kept per kind in the settings.
  if (model_.BackwardSearchShown()) {
    HWND box = GetDlgItem(dialog, IDC_CHOOSER_BACKWARD);
    CheckDlgButton(dialog, IDC_CHOOSER_BACKWARD,
                   BackwardSearch(Settings(), cursor_.kind) ? BST_CHECKED : BST_UNCHECKED);
    ShowWindow(box, SW_SHOW);
  }
  PlaceList();
}

void ElementChooserDialog::PlaceList() {
  list_ = ElementListControl::ReplacePlaceholder(dialog_, IDC_CHOOSER_LIST, cursor_, *this, pair_);
  list_->SetCursorToPosition(model_.SelectedPosition());
  SetFocus(list_->Window());
}

void ElementChooserDialog::ShowLabels() {
  SetDlgItemTextA(dialog_, IDC_CHOOSER_POSITION, model_.PositionText().c_str());
  SetDlgItemTextA(dialog_, IDC_CHOOSER_DESCRIPTION, model_.Description().c_str());
}

void ElementChooserDialog::OnListCursorMoved() {
  model_.Select(cursor_.currentPosition);
  ShowLabels();
}

// "Ir a:" follows what is typed; the field itself is left as typed.
void ElementChooserDialog::OnGoTo() {
  // Eight bytes hold at most seven typed characters; GetDlgItemTextA cuts longer text.
  char text[8]{};
  GetDlgItemTextA(dialog_, IDC_CHOOSER_GOTO, text, sizeof text);
  model_.GoToTyped(text);
  list_->SetCursorToPosition(model_.SelectedPosition());
}

void ElementChooserDialog::OnSort() {
  // The model is told of a new order only when the sort dialog changed it.
  if (list_->SortFromDialog(dialog_)) model_.OrderChanged();
  BackToList();
}

void ElementChooserDialog::OnFind() {
  list_->Find();
  BackToList();
}

// After a dialog of its own (which gave up the function keys when it closed) or a button.
void ElementChooserDialog::BackToList() {
  SetCurrentDialog(dialog_);
  SetFocus(list_->Window());
}

void ElementChooserDialog::OnAccept() {
  if (model_.BackwardSearchShown()) {
    SetBackwardSearch(Settings(), cursor_.kind,
                      IsDlgButtonChecked(dialog_, IDC_CHOOSER_BACKWARD) == BST_CHECKED);
  }
  EndDialog(dialog_, model_.Accept());
}

void ElementChooserDialog::OnCommand(int id, int code) {
  // Filter commands are mapped first, so a Ctrl+Shift arrow reaches the same cases as the matching
  // menu commands.
  if (int command = ListCommandOfKey(id); command != 0) id = command;
  switch (id) {
    case IDOK:
      OnAccept();
      break;
    case IDCANCEL:
      EndDialog(dialog_, ElementChooserModel::Cancel());
      break;
    case IDC_CHOOSER_GOTO:
      if (code == EN_CHANGE) OnGoTo();
      break;
    case IDC_CHOOSER_SORT:
      OnSort();
      break;
    case IDC_CHOOSER_FIND:
      OnFind();
      break;
    case IDM_DW_WIDER:
    case IDM_DW_NARROWER:
    case IDM_DW_TALLER:
    case IDM_DW_LOWER:
      list_->ChangeCellSize(id);
      BackToList();
      break;
    case IDM_DW_NAMES:
      list_->ToggleNames();
      BackToList();
      break;
  }
}

INT_PTR ElementChooserDialog::OnMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog);
      return FALSE;  // the list has the focus
    case WM_COMMAND:
      OnCommand(LOWORD(wParam), HIWORD(wParam));
      return TRUE;
  }
  // Every other message gets the default dialog handling; OnOtherMessage is not used.
  return FALSE;
}

}  // namespace

int ChooserCellSizePair(int kind) {
  const auto pairs = DialogCellSizePairs(kind);
  // A kind with no cell-size pairs uses its own number as the pair.
  return pairs.empty() ? kind : pairs.front();
}

int ChooseElement(HWND parent, const ChooserSetup& setup, ChooserMarks& marks) {
  ElementChooserDialog dialog(setup, marks);
  const INT_PTR result = dialog.Run(parent, "ElijaDato");
  // Close runs after Run returns, whether the dialog was accepted or cancelled.
  dialog.Close();
  return static_cast<int>(result);
}

int ChooseElement(HWND parent, int initialPosition, int marking, int kind, ChooserMode mode,
                  int replacedRecord) {
  // Fresh marks for each call; the overload that takes marks lets the caller keep them.
  ChooserMarks marks;
  ChooserSetup setup{kind, initialPosition, marking, mode, replacedRecord};
  return ChooseElement(parent, setup, marks);
}

}  // namespace zekodis::win
