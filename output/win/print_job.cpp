// The print job: the spooler's and the preview's page sinks, the cancel dialog DialogoImp, the
// abort procedure and the report of how the job ended.
#include <string>

#include "output/win/print_engine.h"
#include "resources/print_ids.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/dialog_base.h"
#include "shell/win/modal.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// Does nothing once the cancel dialog is gone.
void ShowPageCounter(int pages) {
  HWND dialog = Engine().cancelDialog;
  if (dialog != nullptr) SetDlgItemTextA(dialog, IDC_PRINT_PAGE, std::to_string(pages).c_str());
}

// Handles the messages waiting while a page is printed, so that the cancel dialog answers.
bool PumpWhilePrinting() {
  MSG message;
  // The loop stops as soon as the layout is cancelled, for example by the cancel dialog's button
  // dispatched inside this same loop.
  while (!Engine().layout.cancelled() && PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // WM_QUIT is posted again so the main loop still sees it, and pumping stops here.
      PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    HWND dialog = Engine().cancelDialog;
    // Messages for the cancel dialog go through IsDialogMessageA first, so its button and keys
    // work while a page prints.
    if (dialog != nullptr && IsDialogMessageA(dialog, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  // True keeps the job going; false makes the abort procedure stop the spooler.
  return !Engine().layout.cancelled();
}

PrintDateTime LocalNow() {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  // Brace order of PrintDateTime: day, month, year, hour, minute.
  return {t.wDay, t.wMonth, t.wYear, t.wHour, t.wMinute};
}

class SpoolerSink : public PageSink {
 public:
  SpoolerSink(HDC printer, std::string docName) : dc_(printer), docName_(std::move(docName)) {}

  int StartDocument() override {
    DOCINFOA info{};
    info.cbSize = sizeof info;
    info.lpszDocName = docName_.c_str();
    return StartDocA(dc_, &info);
  }
  int StartPage() override {
    // The background mode is set on every page after StartPage, so text is drawn with no filled
    // background.
    const int result = ::StartPage(dc_);
    SetBkMode(dc_, TRANSPARENT);
    return result;
  }
  int EndPage(const RecordedPage& page, int pageNumber) override {
    // The counter is updated before the page is sent, so the dialog shows the page in progress.
    ShowPageCounter(pageNumber);
    DrawRecordedPage(dc_, page, Engine().fonts);
    const int result = ::EndPage(dc_);
    // Lets the dialog respond after each page. The result is ignored here, because cancellation is
    // seen through the layout.
    PumpWhilePrinting();
    return result;
  }
  void EndDocument() override { EndDoc(dc_); }
  PrintDateTime Now() const override { return LocalNow(); }

 private:
  HDC dc_;
  std::string docName_;
};

// Each page becomes an enhanced metafile of the whole sheet on the printer's scale.
class PreviewSink : public PageSink {
 public:
  explicit PreviewSink(HDC printer) : printer_(printer) {}

  // A preview has no spooler document, so starting a document or page cannot fail.
  int StartDocument() override { return 1; }
  int StartPage() override { return 1; }
  int EndPage(const RecordedPage& page, int pageNumber) override {
    ShowPageCounter(pageNumber);
    const int width = GetDeviceCaps(printer_, HORZRES);
    const int height = GetDeviceCaps(printer_, VERTRES);
    const int widthMm = GetDeviceCaps(printer_, HORZSIZE);
    const int heightMm = GetDeviceCaps(printer_, VERTSIZE);
    // The frame in hundredths of a millimetre: the physical sheet.
    RECT frame{0, 0, PixelsToTenthsMm(GetDeviceCaps(printer_, PHYSICALWIDTH), widthMm, width) * 10,
               PixelsToTenthsMm(GetDeviceCaps(printer_, PHYSICALHEIGHT), heightMm, height) * 10};
    // Referenced to the printer DC, so the metafile's units follow the printer's resolution.
    HDC metafile = CreateEnhMetaFileA(printer_, nullptr, &frame, nullptr);
    // A negative result reports the failure to the layout in place of a page.
    if (metafile == nullptr) return -5;
    // The recorded page is drawn in printable-area coordinates; moving the origin by the physical
    // offsets places it on the whole sheet where the printer would put it.
    SetViewportOrgEx(metafile, GetDeviceCaps(printer_, PHYSICALOFFSETX),
                     GetDeviceCaps(printer_, PHYSICALOFFSETY), nullptr);
    DrawRecordedPage(metafile, page, Engine().fonts);
    HENHMETAFILE picture = CloseEnhMetaFile(metafile);
    // The first call gives the size and the second fills the buffer. Only the bytes are kept, and
    // the handle is freed.
    const UINT size = GetEnhMetaFileBits(picture, 0, nullptr);
    std::vector<uint8_t> bytes(size);
    GetEnhMetaFileBits(picture, size, bytes.data());
    DeleteEnhMetaFile(picture);
    Engine().previewPages.push_back(std::move(bytes));
    PumpWhilePrinting();
    return 1;
  }
  void EndDocument() override {}
  PrintDateTime Now() const override { return LocalNow(); }

 private:
  HDC printer_;
};

class CancelDialog final : public ModalDialog {
 public:
  // lead: what the caption starts with instead of the template's own "Imprimiendo ".
  CancelDialog(HWND parent, std::string lead, std::string docName)
      : ModalDialog(IDCANCEL),
        parent_(parent),
        lead_(std::move(lead)),
        docName_(std::move(docName)) {}

 private:
  void OnInit(HWND dialog) override {
    CentreDialog(dialog);
    char own[64] = {};
    GetWindowTextA(dialog, own, sizeof own);
    // The caption is lead_ (when set) or the template's caption, followed by the document name;
    // own holds at most 63 characters.
    SetWindowTextA(dialog, ((lead_.empty() ? std::string(own) : lead_) + docName_).c_str());
    SetDlgItemTextA(dialog, IDC_PRINT_PAGE, "1");
    // Greying Close means the dialog ends only through its button or through EndPrintJob.
    EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
  }
  // Its one button, and any other command, cancels the job.
  bool OnCommand(HWND dialog, int, int) override {
    // After Cancel, PumpWhilePrinting stops and returns false, so the abort procedure ends the
    // spooler job.
    Engine().layout.Cancel();
    // The parent and frame are enabled again here because the dialog destroys itself before
    // EndPrintJob runs.
    EnableWindow(parent_, TRUE);
    if (parent_ != App().frame) EnableWindow(App().frame, TRUE);
    DestroyWindow(dialog);
    return true;
  }
  INT_PTR OnOtherMessage(HWND dialog, UINT message, WPARAM, LPARAM) override {
    if (message == WM_DESTROY) {
      // Each handle is cleared only if it still names this window, so a newer dialog's handle is
      // not lost.
      if (Engine().cancelDialog == dialog) Engine().cancelDialog = nullptr;
      if (App().modelessDialog == dialog) App().modelessDialog = nullptr;
    }
    return FALSE;
  }

  HWND parent_;
  std::string lead_;
  std::string docName_;
};

// Owns the job's dialog object; EndPrintJob resets it after the window is destroyed.
std::unique_ptr<CancelDialog> g_cancelDialog;

void EnableProgramWindows(bool enable) {
  // The editor window is touched only while it is active.
  if (App().editorActive && App().editor != nullptr) EnableWindow(App().editor, enable);
  if (App().frame != nullptr) EnableWindow(App().frame, enable);
  if (App().activeChild != nullptr) EnableWindow(App().activeChild, enable);
}

int EndMessage(PrintJobEnd end) {
  switch (end) {
    case PrintJobEnd::kCancelledByUser:
      return msg::kPrintCancelledByUser;
    case PrintJobEnd::kNoDiskSpace:
      return msg::kPrintNoDiskSpace;
    case PrintJobEnd::kOutOfMemory:
      return msg::kPrintOutOfMemory;
    case PrintJobEnd::kFailed:
      return msg::kPrintFailed;
    default:
      // Any other ending has no message; 0 tells EndPrintJob to report nothing and not abort.
      return 0;
  }
}

}  // namespace

PrintEngine& Engine() {
  // One engine for the whole program, created on first use.
  static PrintEngine engine;
  return engine;
}

void SetPrintDocName(int messageId) {
  Engine().layout.SetDocName(LoadMessage(messageId));
}

BOOL CALLBACK PrintAbortProc(HDC, int) {
  // Windows calls this while spooling; FALSE aborts the job.
  return PumpWhilePrinting() ? TRUE : FALSE;
}

bool BeginPrintJob(HWND parent) {
  PrintEngine& e = Engine();
  EnableProgramWindows(false);
  if (parent != nullptr) EnableWindow(parent, FALSE);
  const bool preview = e.layout.preview();
  // A preview never reaches the spooler, so no abort procedure is installed.
  if (!preview) SetAbortProc(e.printer, PrintAbortProc);
  const std::string lead = preview ? std::string(LoadMessage(msg::kPreviewOf)) : std::string();
  g_cancelDialog = std::make_unique<CancelDialog>(parent, lead, e.layout.docName());
  // The dialog is modeless so the print loop keeps running, and it is also recorded as
  // App().modelessDialog.
  e.cancelDialog = g_cancelDialog->RunModeless(parent, "DialogoImp");
  App().modelessDialog = e.cancelDialog;
  // Pages from an earlier preview are dropped before the new job records any.
  e.previewPages.clear();
  if (preview) {
    e.sink = std::make_unique<PreviewSink>(e.printer);
  } else {
    e.sink = std::make_unique<SpoolerSink>(e.printer, e.layout.docName());
  }
  // The layout drives the chosen sink; false when the document could not start.
  return e.layout.BeginPrintJob(*e.sink);
}

void EndPrintJob(HWND parent) {
  PrintEngine& e = Engine();
  const bool preview = e.layout.preview();
  const PrintJobEnd end = e.layout.EndPrintJob();
  // A preview never reports. On paper, for example kNoDiskSpace gives kPrintNoDiskSpace and aborts
  // the spooler document.
  const int message = preview ? 0 : EndMessage(end);
  if (message != 0) AbortDoc(e.printer);
  // An open preview window is redrawn after a paper job.
  if (!preview && App().preview != nullptr) InvalidateRect(App().preview, nullptr, FALSE);
  // WM_DESTROY clears the handles. The field is cleared again for the case where the user's cancel
  // had already destroyed the dialog.
  if (e.cancelDialog != nullptr) DestroyWindow(e.cancelDialog);
  e.cancelDialog = nullptr;
  g_cancelDialog.reset();
  if (parent != nullptr) EnableWindow(parent, TRUE);
  // The program's windows stay disabled while an outer modal dialog is still open.
  if (ModalDepth() == 0) EnableProgramWindows(true);
  // The error is shown last, once the windows are usable again.
  if (message != 0) Ui().ShowError(message);
}

}  // namespace zekodis::win
