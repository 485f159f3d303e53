#pragma once
// The print preview: the pages of a preview run kept in "zeko_pre.vpe" and shown in a window
// over the main frame, with page navigation, three zooms and, when the initial condition
// "Imprimir desde Vista previa:" allows it, printing of the pages shown.
#include <windows.h>

#include "output/preview_file.h"

namespace zekodis::win {

inline constexpr char kPreviewClass[] = "ZekoVistaPrevia";

// Writes the pages to the preview file and opens the preview window on it (replacing one that
// is open). False when the file could not be written or read back.
bool ShowPrintPreview(PreviewPages pages);

}  // namespace zekodis::win
