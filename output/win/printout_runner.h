#pragma once
// RunPrintout: the frame every printout of the program runs in. It sets the help context, asks
// the title (unless the printout prints with the defaults), chooses the printer and the font
// again while the font is too large for the printout, names the spooler document, runs the job
// with its cancel dialog (or records the pages for the preview) and reports how the job ended.
// The printout itself only prints its lines on the layout it is given.
#include <windows.h>

#include <functional>
#include <string>

#include "output/page_layout.h"

namespace zekodis::win {

struct PrintoutFrame {
  int helpContext = 0;
  int titleId = 0;       // message whose text is the title the dialog starts from
  std::string title;     // when not empty: the title instead of titleId's text
  int printoutBit = 1;   // which printout's settings the title dialog keeps
  int docNameId = 0;     // message whose text names the spooler document
  int printoutKind = 0;  // which stored font the printer choice starts from
  int fontMask = 1;      // fonts that decide the layout in several-fonts mode
  int requiredColumns = 60;
  int shortenedLines = 0;    // the body bottom limit is lowered by this many line heights
  int minBodyLines = 20;     // "font too large" unless more lines than this fit ...
  int minColumns = 60;       // ... and at least this many characters
  bool useDefaults = false;  // "Impresión defecto": no title dialog, the default choices
};

// printLines prints the body: AdvanceLine before each line, then PrintCell/PrintText/PrintLine;
// it returns false as soon as the layout says stop. RunPrintout returns false when nothing was
// printed (a dialog was cancelled, no printer could be used).
bool RunPrintout(HWND owner, const PrintoutFrame& frame,
                 const std::function<bool(PrintLayout&)>& printLines);

}  // namespace zekodis::win
