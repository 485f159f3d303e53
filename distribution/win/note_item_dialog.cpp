/*
 * Lets the user pick one entry from a vector of note item choices and returns its index. The list
 * box is filled with each choice's description in vector order, so a list index equals a vector
 * index. The first item starts selected when there is any. Accepting or double-clicking ends the
 * dialog with the selected index; with no selection nothing happens.
 */
#include "distribution/win/note_item_dialog.h"

#include "resources/resource_ids.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

class NoteItemDialog : public ModalDialog {
 public:
  explicit NoteItemDialog(const std::vector<NoteItemChoice>& choices)
      : ModalDialog(-1), choices_(choices) {}

 private:
  void OnInit(HWND dialog) override;
  bool OnCommand(HWND dialog, int id, int code) override;
  void OnAccept(HWND dialog) override;

  const std::vector<NoteItemChoice>& choices_;
};

void NoteItemDialog::OnInit(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_NOTE_ITEM_LIST);
  HFONT font = Program().gdi.fixedFont;
  // The fixed font is applied only when one exists; otherwise the list keeps its own font.
  if (font != nullptr) SendMessageA(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  for (const NoteItemChoice& choice : choices_) {
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice.description.c_str()));
  }
  if (!choices_.empty()) SendMessageA(list, LB_SETCURSEL, 0, 0);
  CentreDialog(dialog);
  SetCurrentDialog(dialog);
  SetInitialFocus(list);
}

bool NoteItemDialog::OnCommand(HWND dialog, int id, int code) {
  if (id != IDC_NOTE_ITEM_LIST) return false;
  // Every notification from the list counts as handled, but only a double click accepts.
  if (code == LBN_DBLCLK) OnAccept(dialog);
  return true;
}

void NoteItemDialog::OnAccept(HWND dialog) {
  LRESULT chosen = SendDlgItemMessageA(dialog, IDC_NOTE_ITEM_LIST, LB_GETCURSEL, 0, 0);
  // With no selection the dialog stays open.
  if (chosen == LB_ERR) return;
  EndDialog(dialog, chosen);
}

}  // namespace

int ChooseNoteItem(HWND owner, const std::vector<NoteItemChoice>& choices) {
  NoteItemDialog dialog(choices);
  return static_cast<int>(dialog.Run(owner, "ElijaEleNota"));
}

}  // namespace zekodis::win
