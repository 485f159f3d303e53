/*
 * Shows the undo history's snapshots in a modal list dialog and returns the row the user picks.
 * UndoDialog passes UndoHistory::RunDialog a callback that builds an UndoListDialog from the rows
 * RunDialog supplies. The callback runs the dialog with the undo help context set and restores the
 * previous context afterwards. On opening, the dialog fills in each row's time button, restored
 * mark and caption; it draws each element cell itself and ends with the clicked row's age, or -1
 * on cancel.
 */
#include "database/win/undo_dialog_win.h"

#include "resources/resource_ids.h"
#include "shell/messages.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

// The dialog resource must have exactly one row per undo slot, because every control id is
// computed as a first id plus the age; a mismatch would address wrong or missing controls.
static_assert(IDC_UNDO_ROWS == kUndoSlots);

struct UndoListDialog : ModalDialog {
  explicit UndoListDialog(const std::array<UndoRow, kUndoSlots>& shown)
      : ModalDialog(-1), rows(shown) {}

  std::array<UndoRow, kUndoSlots> rows;

  INT_PTR OnMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnInit(HWND dialog);
  void OnDrawElement(const DRAWITEMSTRUCT& item);
};

void UndoListDialog::OnInit(HWND dialog) {
  CentreDialog(dialog);
  SetCurrentDialog(dialog);
  for (int age = 0; age < kUndoSlots; ++age) {
    const UndoRow& row = rows[age];
    SetDlgItemTextA(dialog, IDC_UNDO_TIME_FIRST + age, row.time.c_str());
    EnableWindow(GetDlgItem(dialog, IDC_UNDO_TIME_FIRST + age), row.enabled);
    HWND mark = GetDlgItem(dialog, IDC_UNDO_MARK_FIRST + age);
    SetWindowTextA(mark, std::string(LoadMessage(msg::kRestoredSnapshotMark)).c_str());
    ShowWindow(mark, row.restored ? SW_SHOW : SW_HIDE);
    SetDlgItemTextA(dialog, IDC_UNDO_CAPTION_FIRST + age, row.caption.c_str());
  }
}

void UndoListDialog::OnDrawElement(const DRAWITEMSTRUCT& item) {
  // Owner-drawn element controls are numbered by age from IDC_UNDO_ELEMENT_FIRST, and ids outside
  // the slot range are ignored.
  int age = static_cast<int>(item.CtlID) - IDC_UNDO_ELEMENT_FIRST;
  if (age < 0 || age >= kUndoSlots) return;
  RECT area = item.rcItem;
  FillRect(item.hDC, &area, GetSysColorBrush(COLOR_BTNFACE));
  // Text uses the dialog's own font, or the stock GUI font when the dialog has none; the old
  // object is selected back at the end so the DC is left as it was.
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(GetParent(item.hwndItem), WM_GETFONT, 0, 0));
  HGDIOBJ previous =
      SelectObject(item.hDC, font != nullptr ? font : GetStockObject(DEFAULT_GUI_FONT));
  SetBkMode(item.hDC, TRANSPARENT);
  SetTextColor(item.hDC, GetSysColor(COLOR_BTNTEXT));
  const std::string& text = rows[age].element;
  // DT_NOPREFIX keeps an '&' in an element literal, and DT_END_ELLIPSIS shortens text that does
  // not fit the cell.
  DrawTextA(item.hDC, text.c_str(), static_cast<int>(text.size()), &area,
            DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  SelectObject(item.hDC, previous);
}

INT_PTR UndoListDialog::OnMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG:
      OnInit(dialog);
      return TRUE;
    case WM_DRAWITEM:
      OnDrawElement(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      if (id == IDCANCEL) {
        // Cancel ends with -1, and a time button ends with its age; for example,
        // IDC_UNDO_TIME_FIRST + 2 ends the dialog with 2.
        EndDialog(dialog, -1);
        return TRUE;
      }
      if (id >= IDC_UNDO_TIME_FIRST && id < IDC_UNDO_TIME_FIRST + kUndoSlots) {
        EndDialog(dialog, id - IDC_UNDO_TIME_FIRST);
        return TRUE;
      }
      break;
    }
  }
  // Unhandled messages return FALSE so that default dialog processing applies.
  return FALSE;
}

}  // namespace

int UndoDialog(HWND owner, UndoHistory& undo, TimetableDocument& doc, Prompter& ui) {
  return undo.RunDialog(doc, ui, [owner](const std::array<UndoRow, kUndoSlots>& rows) {
    UndoListDialog state(rows);
    int previousHelp = Program().helpContext;
    Program().helpContext = kUndoHelpContext;
    INT_PTR chosen = state.Run(owner, "DeshacerCambios");
    Program().helpContext = previousHelp;
    // Any negative result from Run is reported as -1.
    return chosen < 0 ? -1 : static_cast<int>(chosen);
  });
}

}  // namespace zekodis::win
