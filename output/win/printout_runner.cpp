#include "output/win/printout_runner.h"

#include "output/print_settings.h"
#include "output/win/print_engine.h"
#include "output/win/print_preview.h"
#include "shell/messages.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

// The help context of the printout while it runs, and "Impr. defecto" only for this printout.
class PrintoutScope {
 public:
  explicit PrintoutScope(int helpContext) : savedHelp_(Program().helpContext) {
    Program().helpContext = helpContext;
  }
  ~PrintoutScope() {
    Program().helpContext = savedHelp_;
    Engine().printWithDefaults = false;
  }
  PrintoutScope(const PrintoutScope&) = delete;
  PrintoutScope& operator=(const PrintoutScope&) = delete;

 private:
  int savedHelp_;
};

// The printer and font, chosen again while the font is too large for the printout.
bool PrepareFittingPrinter(HWND owner, const PrintoutFrame& frame) {
  PrintLayout& layout = Engine().layout;
  for (;;) {
    layout.SetRequiredColumns(frame.requiredColumns);
    if (!PreparePrinter(owner, frame.printoutKind, frame.fontMask)) return false;
    if (frame.shortenedLines > 0) layout.ShortenBody(frame.shortenedLines);
    if (layout.Fits(frame.minBodyLines, frame.minColumns)) return true;
    Ui().ShowError(msg::kPrintFontTooLarge);
    ReleasePrinter();
  }
}

}  // namespace

bool RunPrintout(HWND owner, const PrintoutFrame& frame,
                 const std::function<bool(PrintLayout&)>& printLines) {
  PrintoutScope scope(frame.helpContext);
  PrintEngine& e = Engine();
  if (frame.useDefaults) e.printWithDefaults = true;
  const std::string title =
      frame.title.empty() ? PrintTitleText(static_cast<uint32_t>(frame.titleId)) : frame.title;
  if (!AskPrintTitle(owner, title, static_cast<uint32_t>(frame.titleId),
                     static_cast<uint32_t>(frame.printoutBit))) {
    return false;
  }
  if (!PrepareFittingPrinter(owner, frame)) return false;
  SetPrintDocName(frame.docNameId);
  // Each page goes to the spooler or the preview's store as it is finished.
  e.layout.KeepPages(false);
  bool printed = false;
  if (BeginPrintJob(owner) && e.layout.BeginFirstPage()) {
    printed = true;
    if (printLines(e.layout)) e.layout.FinishDocument(1);
  }
  const bool preview = e.layout.preview();
  const bool cancelled = e.layout.cancelled();
  const std::string docName = e.layout.docName();
  EndPrintJob(owner);
  PreviewPages pages{docName, std::move(e.previewPages)};
  e.previewPages.clear();
  ReleasePrinter();
  if (preview && !cancelled && !pages.pages.empty()) ShowPrintPreview(std::move(pages));
  return printed;
}

}  // namespace zekodis::win
