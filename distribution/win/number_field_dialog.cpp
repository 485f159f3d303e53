/*
 * Edits one numeric field over a set of records. The records are shown in an element list with a
 * value column, and the user can type over the cursor row and adjust the record selection. As the
 * list's SelectionListHost, the dialog serves it the model's selection, the cursor record and each
 * record's value cell. The selection boxes, levels and buttons change model_.selection(), and each
 * change ends with ShowState. Typing runs through StartEdit and EndEdit: Enter on the list opens
 * an edit, and Enter or leaving the edit stores the text, while Escape drops it. Enter or Escape
 * outside an edit ends the dialog with kNumberFieldAccepted or kNumberFieldCancelled.
 */
#include "distribution/win/number_field_dialog.h"

#include <string>

#include "datawin/win/element_list_control.h"
#include "output/win/printout_runner.h"
#include "output/win/selection_list_host.h"
#include "resources/resource_ids.h"
#include "shell/messages.h"
#include "shell/win/dialog_base.h"
#include "shell/win/frame_entry_points.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

// The list's own display settings: the cell-size pair of the element selection dialog's list
// of the same kind.
constexpr int kNumberFieldCellSizePair = 86;
// F2 as the keyboard filter passes it to the dialog (its key commands start at 31000).
constexpr int kFindKeyCommand = 31000 + VK_F2;
// Width of an item of the level initials list, in average character widths.
constexpr int kLevelColumnChars = 3;

class NumberFieldDialog : public ModalDialog, public SelectionListHost {
 public:
  explicit NumberFieldDialog(NumberFieldModel& model)
      : ModalDialog(kNumberFieldCancelled),
        SelectionListHost(
            {IDC_NUMFIELD_LEVELS, IDC_NUMFIELD_SELECTION_FIRST, IDC_NUMFIELD_DESCRIPTION}),
        model_(model) {
    // The cursor takes the model's kind, which saving the selection also uses.
    cursor_.kind = model.kind();
  }

 private:
  // The list.
  ElementSelectionModel& Selection() override { return model_.selection(); }
  const ElementSelectionModel& Selection() const override { return model_.selection(); }
  int CursorRecord() const override { return cursor_.currentRecord; }
  int ListValueChars() const override { return model_.CellChars(); }
  ListValueCell ListValue(int record) const override;
  void OnListCursorMoved() override;

  // The dialog.
  void OnInit(HWND dialog) override;
  bool OnCommand(HWND dialog, int id, int code) override;
  void OnAccept(HWND dialog) override;
  void OnCancel(HWND dialog) override;

  void FillLevels();
  // After any change of the values, the selection or the conditions: the list and the counts.
  void ShowState() override;
  void StartEdit();
  // Edit 1000 goes; its text is stored unless the edit was left with Escape.
  void EndEdit(bool store);
  void OnSort();
  void OnSave();
  void OnPrint();
  void BackToList();

  NumberFieldModel& model_;
  ListCursorState cursor_;
  HWND dialog_ = nullptr;
  HWND edit_ = nullptr;
  ElementListControl* list_ = nullptr;
  int editing_ = -1;  // the record whose value is being typed
};

ListValueCell NumberFieldDialog::ListValue(int record) const {
  const NumberFieldCell cell = model_.Cell(record);
  // The model's cell is passed on as value, extra text and highlight, in that order.
  return {cell.value, cell.extra, cell.highlighted};
}

void NumberFieldDialog::OnInit(HWND dialog) {
  dialog_ = dialog;
  edit_ = GetDlgItem(dialog, IDC_NUMFIELD_EDIT);
  CentreDialog(dialog);
  SetCurrentDialog(dialog);
  Program().helpContext = model_.HelpContext();
  SetWindowTextA(dialog, model_.Caption().c_str());
  SetDlgItemTextA(dialog, IDC_NUMFIELD_CAPTION, model_.ColumnCaption().c_str());
  // The previous and next buttons stay hidden for the whole dialog.
  ShowWindow(GetDlgItem(dialog, IDC_NUMFIELD_PREVIOUS), SW_HIDE);
  ShowWindow(GetDlgItem(dialog, IDC_NUMFIELD_NEXT), SW_HIDE);
  if (!model_.ShowsEqualAbbreviation()) {
    ShowWindow(GetDlgItem(dialog, IDC_NUMFIELD_EQUAL_ABBREVIATION), SW_HIDE);
  }
  SendMessageA(edit_, EM_LIMITTEXT, static_cast<WPARAM>(model_.EditLimit()), 0);
  FillLevels();
  // The list replaces a placeholder control; its display settings use the pair
  // kNumberFieldCellSizePair plus the model's kind, so kind 2 uses pair 88.
  list_ = ElementListControl::ReplacePlaceholder(dialog, IDC_NUMFIELD_LIST, cursor_, *this,
                                                 kNumberFieldCellSizePair + model_.kind());
  // Edit 1000 stays drawn over the list while a value is typed.
  SetWindowLongPtrA(list_->Window(), GWL_STYLE,
                    GetWindowLongPtrA(list_->Window(), GWL_STYLE) | WS_CLIPSIBLINGS);
  // The cursor is placed at the model's initial position before the first ShowState.
  list_->SetCursorToPosition(model_.InitialPosition());
  ShowState();
  SetInitialFocus(list_->Window());
}

void NumberFieldDialog::FillLevels() {
  HWND levels = GetDlgItem(dialog_, IDC_NUMFIELD_LEVELS);
  // Four horizontal dialog units make one average character, so a 12 by 8 unit rectangle mapped to
  // pixels gives a column width of three characters.
  RECT unit{0, 0, 4 * kLevelColumnChars, 8};
  MapDialogRect(dialog_, &unit);
  SendMessageA(levels, LB_SETCOLUMNWIDTH, static_cast<WPARAM>(unit.right), 0);
  // One item per selection level, in level order, each showing its initial.
  for (int l = 0; l < kSelectionLevels; ++l) {
    SendMessageA(levels, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(model_.LevelInitial(l).c_str()));
  }
}

void NumberFieldDialog::ShowState() {
  InvalidateRect(list_->Window(), nullptr, FALSE);
  // The counts are shown unsigned, as SetDlgItemInt's FALSE asks.
  SetDlgItemInt(dialog_, IDC_NUMFIELD_COUNT, model_.selection().ChosenCount(), FALSE);
  SetDlgItemInt(dialog_, IDC_NUMFIELD_LEVEL_COUNT, model_.selection().LevelCount(), FALSE);
  const bool conditions = model_.selection().CanApplyConditions();
  EnableWindow(GetDlgItem(dialog_, IDC_NUMFIELD_CHOOSE), conditions);
  EnableWindow(GetDlgItem(dialog_, IDC_NUMFIELD_UNCHOOSE), conditions);
  EnableWindow(GetDlgItem(dialog_, IDC_NUMFIELD_SAVE), model_.selection().CanSave());
}

void NumberFieldDialog::OnListCursorMoved() {
  SetDlgItemTextA(dialog_, IDC_NUMFIELD_POSITION,
                  NumberFieldModel::PositionText(cursor_.currentPosition).c_str());
  SetDlgItemTextA(dialog_, IDC_NUMFIELD_DESCRIPTION,
                  model_.Description(cursor_.currentRecord).c_str());
}

void NumberFieldDialog::StartEdit() {
  const int record = cursor_.currentRecord;
  // When the model refuses the record, no edit opens and focus just goes back to the list.
  if (!model_.BeginEdit(record)) {
    BackToList();
    return;
  }
  editing_ = record;
  // The edit is laid over the cursor row's value cell, with the cell's rectangle mapped from list
  // to dialog coordinates.
  RECT r = list_->ValueRectOfPosition(cursor_.currentPosition);
  MapWindowPoints(list_->Window(), dialog_, reinterpret_cast<POINT*>(&r), 2);
  SetWindowTextA(edit_, model_.EditText(record).c_str());
  SetWindowPos(edit_, HWND_TOP, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_SHOWWINDOW);
  // The list is disabled while typing so that keys and clicks reach only the edit.
  EnableWindow(list_->Window(), FALSE);
  SetFocus(edit_);
  SendMessageA(edit_, EM_SETSEL, 0, -1);
}

void NumberFieldDialog::EndEdit(bool store) {
  if (editing_ < 0) return;
  const int record = editing_;
  // editing_ is cleared before focus moves, so the EN_KILLFOCUS sent when the list takes focus
  // finds no edit open and does not end the edit a second time.
  editing_ = -1;
  char text[16] = {};
  // The buffer holds 16 bytes, so at most 15 typed characters reach StoreTyped.
  GetWindowTextA(edit_, text, sizeof text);
  ShowWindow(edit_, SW_HIDE);
  EnableWindow(list_->Window(), TRUE);
  SetFocus(list_->Window());
  if (store) model_.StoreTyped(record, text);
  ShowState();
  BackToList();
}

void NumberFieldDialog::OnAccept(HWND dialog) {
  // Enter while typing stores the value, Enter on the list opens an edit, and only Enter elsewhere
  // accepts the dialog.
  if (editing_ >= 0) {
    EndEdit(true);
    return;
  }
  if (GetFocus() == list_->Window()) {
    StartEdit();
    return;
  }
  EndDialog(dialog, kNumberFieldAccepted);
}

void NumberFieldDialog::OnCancel(HWND dialog) {
  // Escape while typing drops the text and keeps the dialog open.
  if (editing_ >= 0) {
    EndEdit(false);
    return;
  }
  EndDialog(dialog, kNumberFieldCancelled);
}

void NumberFieldDialog::OnSort() {
  list_->SortFromDialog(dialog_);
  BackToList();
}

void NumberFieldDialog::OnSave() {
  SaveChoiceAsSelection(dialog_, cursor_.kind);
  BackToList();
}

void NumberFieldDialog::OnPrint() {
  PrintoutFrame frame;
  frame.helpContext = model_.HelpContext();
  // The title is the caption cut to kPrintTitleMaxChars; the document name is the plural-kind
  // message chosen by the model's kind.
  frame.title = model_.Caption().substr(0, kPrintTitleMaxChars);
  frame.docNameId = msg::kKindPluralSubjects + model_.kind();
  frame.printoutKind = model_.kind();
  frame.requiredColumns = model_.PrintColumns();
  frame.minColumns = model_.PrintColumns();
  // The lines come from the model through the captured this.
  RunPrintout(dialog_, frame, [this](PrintLayout& layout) { return model_.PrintLines(layout); });
  BackToList();
}

// After a dialog of its own (which gave up the function keys when it closed) or a button.
void NumberFieldDialog::BackToList() {
  SetCurrentDialog(dialog_);
  Program().helpContext = model_.HelpContext();
  // Focus returns to the list only when no edit is open.
  if (editing_ < 0) SetFocus(list_->Window());
}

bool NumberFieldDialog::OnCommand(HWND, int id, int code) {
  // Clicks on the selection boxes are read by the host before the switch and count as handled.
  if (ReadSelectionBox(dialog_, id)) {
    ShowState();
    return true;
  }
  switch (id) {
    case IDC_NUMFIELD_EDIT:
      if (code == EN_KILLFOCUS) EndEdit(true);
      return true;
    case IDC_NUMFIELD_LEVELS:
      // Only selection changes of the levels list are read.
      if (code != LBN_SELCHANGE) return true;
      ReadLevels(dialog_);
      ShowState();
      return true;
    case IDC_NUMFIELD_CHOOSE:
    case IDC_NUMFIELD_UNCHOOSE:
      model_.selection().ApplyConditions(id == IDC_NUMFIELD_CHOOSE);
      // After the conditions are applied, the levels and boxes are cleared for the next condition.
      ClearLevelsAndBoxes(dialog_);
      ShowState();
      BackToList();
      return true;
    case IDC_NUMFIELD_INVERT:
      model_.selection().Invert();
      ShowState();
      return true;
    case IDC_NUMFIELD_ALL:
      model_.selection().ChooseAllOrNone();
      ShowState();
      return true;
    case IDC_NUMFIELD_EQUAL_ABBREVIATION:
      model_.selection().ChooseEqualAbbreviation(cursor_.currentRecord);
      ShowState();
      return true;
    case IDC_NUMFIELD_SAVE:
      OnSave();
      ShowState();
      return true;
    case IDC_NUMFIELD_SORT:
      OnSort();
      return true;
    case IDC_NUMFIELD_FIND:
    // The find button and F2 both search the list.
    case kFindKeyCommand:
      list_->Find();
      BackToList();
      return true;
    case IDC_NUMFIELD_PRINT:
      OnPrint();
      return true;
    case IDM_HELP:
      ShowHelpForContext(model_.HelpContext());
      return true;
  }
  return false;
}

}  // namespace

int EditNumberField(HWND parent, NumberFieldModel& model) {
  NumberFieldDialog dialog(model);
  // The result is kNumberFieldAccepted or kNumberFieldCancelled, as ended by OnAccept or OnCancel.
  return static_cast<int>(dialog.Run(parent, "EditaCampoDatos"));
}

}  // namespace zekodis::win
