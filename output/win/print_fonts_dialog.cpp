/*
 * Edits the document's print fonts in the FuentesImpresion dialog. Each role's row shows a face,
 * style and size, plus an owner-drawn sample, all read from Document().printFonts. A row's edit
 * button opens the common font dialog and writes the result straight back into the document. A
 * copy of the block taken at construction lets Aceptar mark the environment modified only on a
 * real change, and lets a cancel restore the fonts once the user confirms. Save and Load pass the
 * records and point sizes through an auxiliary file flow.
 */
#include "output/win/print_fonts_dialog.h"

#include <commdlg.h>

#include <array>
#include <string>

#include "database/file_flows.h"
#include "output/print_settings.h"
#include "output/win/print_engine.h"
#include "resources/print_ids.h"
#include "shell/messages.h"
#include "shell/win/dialog_base.h"
#include "shell/win/document_services.h"
#include "shell/win/main_frame.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// "Grupos" and "Aulas" belong to other programs of the suite.
bool RowInUse(int role) {
  // Edit requests for these two rows are ignored, and their samples are drawn in grey text.
  return role != kFontGroups && role != kFontRooms;
}

int StyleMessage(const LogFontRecord& font) {
  // Weights from FW_BOLD (700) upward count as bold.
  const bool bold = font.weight >= FW_BOLD;
  if (font.italic != 0) return bold ? msg::kFontStyleBoldItalic : msg::kFontStyleItalic;
  return bold ? msg::kFontStyleBold : msg::kFontStyleNormal;
}

class PrintFontsDialog : public ModalDialog {
 public:
  explicit PrintFontsDialog(HDC printer)
      : ModalDialog(IDCANCEL), printer_(printer), block_(Document().printFonts) {}

 private:
  using Block = std::array<uint8_t, kPrintFontsBlockSize>;

  // A fresh view on every call, so each read and write goes to the document's current bytes.
  PrintFontsBlock Fonts() { return PrintFontsBlock(Document().printFonts); }

  void OnInit(HWND dialog) override {
    CentreDialog(dialog);
    SetCurrentDialog(dialog);
    ShowAllRows(dialog);
  }

  void ShowAllRows(HWND dialog) {
    for (int role = 0; role < kPrintFontCount; ++role) ShowRow(dialog, role);
  }

  void ShowRow(HWND dialog, int role) {
    const LogFontRecord font = Fonts().Font(role);
    SetDlgItemTextA(dialog, IDC_PF_FACE + role, font.Face().c_str());
    SetDlgItemTextA(dialog, IDC_PF_STYLE + role,
                    std::string(LoadMessage(StyleMessage(font))).c_str());
    // Invalidating the sample makes WM_DRAWITEM redraw it in the new font.
    SetDlgItemTextA(dialog, IDC_PF_SIZE + role, std::to_string(Fonts().Points(role)).c_str());
    InvalidateRect(GetDlgItem(dialog, IDC_PF_SAMPLE + role), nullptr, TRUE);
  }

  bool OnCommand(HWND dialog, int id, int) override {
    if (id >= IDC_PF_EDIT && id < IDC_PF_EDIT + kPrintFontCount) {
      EditRow(dialog, id - IDC_PF_EDIT);
      return true;
    }
    if (id == IDC_PF_SAVE || id == IDC_PF_LOAD) {
      // The span covers the block from its start to the end of the point sizes:
      // kPrintFontPointsOffset plus two bytes per font.
      AuxFileData data{{},
                       std::span<uint8_t>(Document().printFonts.data(),
                                          kPrintFontPointsOffset + 2 * kPrintFontCount)};
      const bool load = id == IDC_PF_LOAD;
      RunAuxFileFlow(dialog, kAuxPrintFonts,
                     load ? FileFlowMode::kOpen : FileFlowMode::kSaveWithDialog, data);
      // After a load, every row is shown again from the new bytes; a save changes nothing on
      // screen.
      if (load) ShowAllRows(dialog);
      return true;
    }
    return false;
  }

  void EditRow(HWND dialog, int role) {
    if (!RowInUse(role)) return;
    LOGFONTA font = PrintFontOfRecord(Fonts().Font(role));
    HDC screen = GetDC(nullptr);
    // Points become a negative character height at screen DPI, e.g. 10 pt at 96 DPI gives
    // -MulDiv(10, 96, 72) = -13.
    font.lfHeight = -MulDiv(Fonts().Points(role), GetDeviceCaps(screen, LOGPIXELSY), 72);
    ReleaseDC(nullptr, screen);
    font.lfWidth = 0;
    CHOOSEFONTA choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = dialog;
    choose.hDC = printer_;
    choose.lpLogFont = &font;
    // CF_INITTOLOGFONTSTRUCT opens the dialog on the role's current face and size.
    choose.Flags = CF_INITTOLOGFONTSTRUCT;
    if (printer_ != nullptr) {
      choose.Flags |= CF_PRINTERFONTS | CF_TTONLY;  // as PreparePrinter's font dialog
    } else {
      choose.Flags |= CF_SCREENFONTS | CF_TTONLY;
    }
    BOOL chosen = FALSE;
    {
      ModalScope modal;
      chosen = ChooseFontA(&choose);
    }
    if (!chosen) return;
    Fonts().SetFont(role, RecordOfPrintFont(font));
    // iPointSize is in tenths of a point: 105 becomes 10, and anything below 10 is raised to 1
    // point.
    Fonts().SetPoints(role, std::max(1, choose.iPointSize / 10));
    ShowRow(dialog, role);
  }

  INT_PTR OnOtherMessage(HWND, UINT message, WPARAM, LPARAM lParam) override {
    if (message != WM_DRAWITEM) return FALSE;
    const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
    // All samples share one WM_DRAWITEM. The control id minus IDC_PF_SAMPLE gives the role, and
    // ids outside the range fall back to default handling.
    const int role = static_cast<int>(item->CtlID) - IDC_PF_SAMPLE;
    if (role < 0 || role >= kPrintFontCount) return FALSE;
    DrawSample(*item, role);
    return TRUE;
  }

  void DrawSample(const DRAWITEMSTRUCT& item, int role) {
    RECT r = item.rcItem;
    FillRect(item.hDC, &r, GetSysColorBrush(COLOR_WINDOW));
    FrameRect(item.hDC, &r, GetSysColorBrush(COLOR_BTNSHADOW));
    LOGFONTA font = PrintFontOfRecord(Fonts().Font(role));
    // The height uses the DPI of the DC being drawn on, so the sample shows its size as it appears
    // on the screen.
    font.lfHeight = -MulDiv(Fonts().Points(role), GetDeviceCaps(item.hDC, LOGPIXELSY), 72);
    font.lfWidth = 0;
    // The font is created for each paint, and deleted only after the previous font is selected
    // back.
    HFONT sample = CreateFontIndirectA(&font);
    HGDIOBJ old = SelectObject(item.hDC, sample);
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(RowInUse(role) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    const std::string text(LoadMessage(msg::kFontSample));
    DrawTextA(item.hDC, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(item.hDC, old);
    DeleteObject(sample);
  }

  void OnAccept(HWND dialog) override {
    // Compares bytes with the copy from construction, so edits that were made and then undone mark
    // nothing.
    if (Block(Document().printFonts) != block_) Document().modified.MarkEnvironment();
    EndDialog(dialog, IDOK);
  }

  void OnCancel(HWND dialog) override {
    if (Block(Document().printFonts) != block_) {
      // Yes restores the copy. No keeps the edits even though the dialog was cancelled, so they
      // are marked as modified.
      if (Ui().AskYesNo(msg::kAbandonChanges, kBoxExclamationNoDefault) == kAnswerYes) {
        Document().printFonts = block_;
      } else {
        Document().modified.MarkEnvironment();
      }
    }
    EndDialog(dialog, IDCANCEL);
  }

  HDC printer_;
  Block block_;
};

}  // namespace

void CommandPrintFonts(HWND frame) {
  // A true result from CloseWorkWindow stops the command before any printer DC is made.
  if (CloseWorkWindow()) return;
  // Can be nullptr when there is no default printer; the font dialogs then list screen TrueType
  // fonts.
  HDC printer = CreateDefaultPrinterDC();
  ChoosePrintFonts(frame, printer);
  // The DC is deleted after the dialog has finished with it.
  if (printer != nullptr) DeleteDC(printer);
}

bool ChoosePrintFonts(HWND parent, HDC printer) {
  PrintFontsDialog dialog(printer);
  return dialog.Run(parent, "FuentesImpresion") == IDOK;
}

}  // namespace zekodis::win
