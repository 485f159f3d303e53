/*
 * Runs the modal editor of level, type or post labels. The constructor loads the rows into a
 * CodeArrangement, and OnInit titles the dialog and builds one number label and two edit boxes per
 * row inside the IDC_LABELS_ROWS frame. WriteBoxes and ReadBoxes copy between the boxes and the
 * rows, and each command (move, save, recover, print, leading blanks) first reads the boxes into
 * the arrangement. Closing by either button reads the boxes once more and lets CloseLabelEditor
 * produce the result that RunLabelEditor returns. Type letters bypass the arrangement and go into
 * the document as each letter box loses focus.
 */
#include "datawin/win/label_editor_dialog.h"

#include <string>
#include <vector>

#include "database/file_flows.h"
#include "database/tod_layout.h"
#include "datawin/code_correspondence.h"
#include "datawin/label_editor.h"
#include "datawin/label_files.h"
#include "datawin/label_printout.h"
#include "datawin/win/code_correspondence_dialog.h"
#include "datawin/win/code_move_dialog.h"
#include "output/win/printout_runner.h"
#include "resources/label_editor_ids.h"
#include "shell/messages.h"
#include "shell/win/dialog_base.h"
#include "shell/win/document_services.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// kPosts, and any value outside the enum, falls through to the posts template.
const char* TemplateOf(LabelListKind list) {
  switch (list) {
    case LabelListKind::kLevels:
      return "NivelesDatos";
    case LabelListKind::kTypes:
      return "TiposDatos";
    case LabelListKind::kPosts:
      break;
  }
  return "CargosProfesores";
}

// Only types have their own extension; levels and posts both use *.niv.
const char* FilePattern(LabelListKind list) {
  return list == LabelListKind::kTypes ? "*.tip" : "*.niv";
}

// Rows of the editors in dialog units: levels and posts in 3 columns of 21, types in 2 of 8.
struct RowGeometry {
  int columns;
  int rowsPerColumn;
  int columnWidth;
  // The vertical step between rows; each control is one dialog unit shorter than this, so adjacent
  // rows don't overlap.
  int rowPitch;
  int numberWidth;
  int firstWidth;   // abbreviation, or a type's name
  int secondWidth;  // name, or a type's letter
};

RowGeometry GeometryOf(LabelListKind list) {
  // Example for types: row 9 sits in column 9 / 8 = 1 at x = 163 and y = (9 % 8) * 13 = 13 dialog
  // units.
  if (list == LabelListKind::kTypes) return {2, 8, 163, 13, 12, 124, 14};
  return {3, 21, 157, 11, 12, 30, 108};
}

class LabelEditorDialog : public ModalDialog {
 public:
  // The rows are loaded from the document before any window exists, so OnInit only has to show
  // them.
  LabelEditorDialog(LabelListKind list, int kind)
      : ModalDialog(IDCANCEL),
        list_(list),
        kind_(kind),
        arrangement_(list, LoadLabelRows(Document(), list, kind)) {}

  // Stays -1 until Close stores CloseLabelEditor's answer.
  int result() const { return result_; }

 private:
  void OnInit(HWND dialog) override;
  bool OnCommand(HWND dialog, int id, int code) override;
  void OnAccept(HWND dialog) override;
  void OnCancel(HWND dialog) override;

  void CreateRows(HWND dialog);
  HWND Box(int id) const { return GetDlgItem(dialog_, id); }
  bool IsRowBox(int id) const;
  void ReadBoxes();
  void WriteBoxes();
  std::string Letters() const;
  void StoreLetter(int type);
  void Close(bool accepted);
  void Move();
  void Save();
  void Recover();
  void Print();
  void RemoveLeadingBlanksOfBoxes();

  LabelListKind list_;
  int kind_;
  CodeArrangement arrangement_;
  HWND dialog_ = nullptr;
  int result_ = -1;
};

// An id is a row box when it lies in either box range, each RowCount ids long; number labels and
// buttons fall outside both.
bool LabelEditorDialog::IsRowBox(int id) const {
  const int rows = RowCount(list_);
  return (id >= IDC_LABELS_FIRST_BOX && id < IDC_LABELS_FIRST_BOX + rows) ||
         (id >= IDC_LABELS_SECOND_BOX && id < IDC_LABELS_SECOND_BOX + rows);
}

// Positions are computed in dialog units relative to the IDC_LABELS_ROWS placeholder, converted to
// pixels by MapDialogRect, then offset by the placeholder's position in the dialog.
void LabelEditorDialog::CreateRows(HWND dialog) {
  const RowGeometry g = GeometryOf(list_);
  RECT frame{};
  GetWindowRect(GetDlgItem(dialog, IDC_LABELS_ROWS), &frame);
  // Converts the placeholder's screen rectangle to dialog client coordinates by mapping its two
  // corners as two points.
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&frame), 2);
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
  HWND after = GetDlgItem(dialog, IDC_LABELS_ROWS);
  auto make = [&](const char* cls, DWORD style, int x, int y, int w, int id, const char* text) {
    RECT r{x, y, x + w, y + g.rowPitch - 1};
    MapDialogRect(dialog, &r);
    HWND control = CreateWindowExA(
        std::string(cls) == "EDIT" ? WS_EX_CLIENTEDGE : 0, cls, text, WS_CHILD | WS_VISIBLE | style,
        frame.left + r.left, frame.top + r.top, r.right - r.left, r.bottom - r.top, dialog,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleA(nullptr), nullptr);
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Each new control is placed in z-order after the previous one, starting after the
    // placeholder, so the tab order runs row by row: number, first box, second box.
    SetWindowPos(control, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    after = control;
    return control;
  };
  const bool types = list_ == LabelListKind::kTypes;
  for (int row = 0; row < RowCount(list_); ++row) {
    const int x = (row / g.rowsPerColumn) * g.columnWidth;
    const int y = (row % g.rowsPerColumn) * g.rowPitch;
    const std::string number = std::to_string(row + 1) + ")";
    make("STATIC", SS_RIGHT, x, y + 1, g.numberWidth, IDC_LABELS_NUMBER_FIRST + row,
         number.c_str());
    // Fixed rows get read-only boxes; OnCommand also moves the focus off them.
    const DWORD edit = WS_TABSTOP | ES_AUTOHSCROLL | (IsFixedRow(list_, row) ? ES_READONLY : 0);
    HWND first =
        make("EDIT", edit, x + g.numberWidth + 2, y, g.firstWidth, IDC_LABELS_FIRST_BOX + row, "");
    HWND second = make("EDIT", edit, x + g.numberWidth + 4 + g.firstWidth, y, g.secondWidth,
                       IDC_LABELS_SECOND_BOX + row, "");
    // Types hold a name in the first box and a single letter in the second; levels and posts hold
    // an abbreviation and a name.
    SendMessageA(first, EM_LIMITTEXT, types ? kLabelNameLimit : kAbbreviationLimit, 0);
    SendMessageA(second, EM_LIMITTEXT, types ? 1 : kLabelNameLimit, 0);
  }
}

// For types only the name boxes are filled here; OnInit fills the letter boxes from the document.
void LabelEditorDialog::WriteBoxes() {
  for (int row = 0; row < RowCount(list_); ++row) {
    const LabelRow& r = arrangement_.rows()[row];
    if (list_ == LabelListKind::kTypes) {
      SetWindowTextA(Box(IDC_LABELS_FIRST_BOX + row), r.name.c_str());
    } else {
      SetWindowTextA(Box(IDC_LABELS_FIRST_BOX + row), r.abbreviation.c_str());
      SetWindowTextA(Box(IDC_LABELS_SECOND_BOX + row), r.name.c_str());
    }
  }
}

void LabelEditorDialog::ReadBoxes() {
  auto text = [&](int id) {
    // Each box is read through a 64-byte buffer, so its text is cut to 63 characters.
    char buffer[64] = {};
    GetWindowTextA(Box(id), buffer, sizeof buffer);
    return std::string(buffer);
  };
  for (int row = 0; row < RowCount(list_); ++row) {
    LabelRow& r = arrangement_.rows()[row];
    if (list_ == LabelListKind::kTypes) {
      r.name = text(IDC_LABELS_FIRST_BOX + row);
    } else {
      r.abbreviation = text(IDC_LABELS_FIRST_BOX + row);
      r.name = text(IDC_LABELS_SECOND_BOX + row);
    }
  }
}

// Builds one character per type row, with a blank for an empty box; only Print uses it.
std::string LabelEditorDialog::Letters() const {
  std::string letters;
  for (int type = 0; type < kTypeRows; ++type) {
    char buffer[4] = {};
    GetWindowTextA(Box(IDC_LABELS_SECOND_BOX + type), buffer, sizeof buffer);
    letters += buffer[0] != 0 ? buffer[0] : ' ';
  }
  return letters;
}

// A letter is kept as soon as its box is left with a letter in it; "Cancelar" does not undo it.
void LabelEditorDialog::StoreLetter(int type) {
  char buffer[4] = {};
  GetWindowTextA(Box(IDC_LABELS_SECOND_BOX + type), buffer, sizeof buffer);
  if (buffer[0] == 0) return;
  TimetableDocument& doc = Document();
  // The document keeps kTypeRows letter bytes per kind; for example kind 2, type 3 is at
  // kTypeLettersOffset + 2 * kTypeRows + 3.
  uint8_t& letter = doc.general[tod::kTypeLettersOffset + kTypeRows * kind_ + type];
  // An unchanged letter leaves the document's modified flag alone.
  if (letter == static_cast<uint8_t>(buffer[0])) return;
  letter = static_cast<uint8_t>(buffer[0]);
  doc.modified.MarkData();
}

void LabelEditorDialog::OnInit(HWND dialog) {
  dialog_ = dialog;
  CentreDialog(dialog);
  std::string title;
  // The posts editor keeps the template's caption; levels and types build theirs from the kind's
  // plural name.
  if (list_ == LabelListKind::kPosts) {
    char caption[80] = {};
    GetWindowTextA(dialog, caption, sizeof caption);
    title = caption;
  } else {
    title = list_ == LabelListKind::kLevels ? "Niveles de " : "Tipos de ";
    title += LoadMessage(msg::kKindPluralSubjects + kind_);
  }
  // Types get no column caption appended.
  if (list_ != LabelListKind::kTypes) title += LoadMessage(msg::kLevelsColumnCaption);
  SetWindowTextA(dialog, title.c_str());
  CreateRows(dialog);
  WriteBoxes();
  if (list_ == LabelListKind::kTypes) {
    const TimetableDocument& doc = Document();
    for (int type = 0; type < kTypeRows; ++type) {
      const char letter[2] = {doc.TypeLetter(kind_, type), 0};
      SetWindowTextA(Box(IDC_LABELS_SECOND_BOX + type), letter);
    }
  }
  SetInitialFocus(Box(IDC_LABELS_FIRST_BOX));
}

bool LabelEditorDialog::OnCommand(HWND dialog, int id, int code) {
  if (IsRowBox(id)) {
    // The row is the low byte of the id, which gives the right row only while both box ranges
    // start on a multiple of 256 and RowCount stays under 256.
    const int row = id & 0xFF;
    if (code == EN_SETFOCUS) {
      // Focus entering a fixed row is sent on to the OK button, so tabbing never lands in one.
      if (IsFixedRow(list_, row)) {
        SetFocus(GetDlgItem(dialog, IDOK));
      } else {
        // Selecting all the text makes typing replace the old label.
        SendMessageA(Box(id), EM_SETSEL, 0, -1);
      }
    } else if (code == EN_KILLFOCUS && list_ == LabelListKind::kTypes &&
               id >= IDC_LABELS_SECOND_BOX) {
      StoreLetter(row);
    }
    // Every notification from a row box counts as handled.
    return true;
  }
  switch (id) {
    case IDC_LABELS_MOVE:
      Move();
      return true;
    case IDC_LABELS_SAVE:
      Save();
      return true;
    case IDC_LABELS_RECOVER:
      Recover();
      return true;
    case IDC_LABELS_PRINT:
      Print();
      return true;
    case IDC_LABELS_LEADING_BLANKS:
      RemoveLeadingBlanksOfBoxes();
      return true;
    default:
      return false;
  }
}

// Enter in a box goes on to the next box; "Aceptar" itself closes.
void LabelEditorDialog::OnAccept(HWND dialog) {
  HWND focus = GetFocus();
  if (focus != nullptr && GetParent(focus) == dialog && IsRowBox(GetDlgCtrlID(focus))) {
    // From the last box, GetNextDlgTabItem wraps around to the first tab stop.
    SetFocus(GetNextDlgTabItem(dialog, focus, FALSE));
    return;
  }
  Close(true);
}

void LabelEditorDialog::OnCancel(HWND) {
  Close(false);
}

void LabelEditorDialog::Close(bool accepted) {
  // The boxes are read on Cancel too; the accepted flag tells CloseLabelEditor whether to keep
  // them.
  ReadBoxes();
  result_ = CloseLabelEditor(Document(), Ui(), kind_, arrangement_, accepted);
  EndDialog(dialog_, result_);
}

void LabelEditorDialog::Move() {
  // Posts have no move; for levels and types the boxes are rewritten only when the move dialog
  // returns true.
  if (list_ == LabelListKind::kPosts) return;
  ReadBoxes();
  if (RunCodeMoveDialog(dialog_, arrangement_, kind_)) WriteBoxes();
}

void LabelEditorDialog::Save() {
  ReadBoxes();
  FileHandle file = ChooseLabelFile(dialog_, FileFlowMode::kSaveWithDialog, FilePattern(list_));
  // Nothing is written when no file was chosen or opened.
  if (file) WriteCodeFile(Ui(), file, list_, arrangement_.rows());
}

void LabelEditorDialog::Recover() {
  ReadBoxes();
  FileHandle file = ChooseLabelFile(dialog_, FileFlowMode::kOpen, FilePattern(list_));
  if (!file) return;
  std::optional<std::vector<LabelRow>> rows = ReadCodeFile(Ui(), file, list_);
  // A file that fails to read leaves the rows untouched.
  if (!rows) return;
  if (list_ == LabelListKind::kPosts) {
    // Posts replace the rows outright; levels and types go through the correspondence dialog, and
    // cancelling it keeps the current rows.
    arrangement_.rows() = std::move(*rows);
  } else {
    CodeCorrespondence pairing(list_, arrangement_.rows(), std::move(*rows));
    pairing.AutoPair();
    if (!RunCodeCorrespondenceDialog(dialog_, pairing)) return;
    pairing.ApplyTo(arrangement_);
  }
  WriteBoxes();
}

void LabelEditorDialog::Print() {
  ReadBoxes();
  PrintoutFrame frame;
  frame.titleId = LabelPrintTitle(list_);
  frame.docNameId = frame.titleId;
  frame.requiredColumns = kLabelPrintMinColumns;
  frame.minBodyLines = kLabelPrintMinLines;
  frame.minColumns = kLabelPrintMinColumns;
  // The type letters are taken from the boxes at print time rather than from the document.
  const std::string letters = list_ == LabelListKind::kTypes ? Letters() : std::string();
  RunPrintout(dialog_, frame, [&](PrintLayout& layout) {
    return PrintLabelLines(layout, list_, arrangement_.rows(), letters);
  });
}

void LabelEditorDialog::RemoveLeadingBlanksOfBoxes() {
  // Types are skipped.
  if (list_ == LabelListKind::kTypes) return;
  // The question defaults to No; any answer other than Yes leaves the boxes as they are.
  if (Ui().AskYesNo(msg::kRemoveLeadingBlanksQuestion, kBoxQuestionNoDefault) != kAnswerYes) {
    return;
  }
  ReadBoxes();
  RemoveLeadingBlanks(arrangement_.rows());
  WriteBoxes();
}

}  // namespace

int RunLabelEditor(HWND owner, LabelListKind list, int kind) {
  LabelEditorDialog dialog(list, kind);
  dialog.Run(owner, TemplateOf(list));
  // This is -1 when Run returns without Close having run.
  return dialog.result();
}

}  // namespace zekodis::win
