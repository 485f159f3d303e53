#pragma once
// The printouts of the levels, types and posts lists ("Imprimir" in each editor): one line per
// code from the editor's boxes, so unsaved edits print.
//   levels, posts: the number right-aligned in 2, the abbreviation 4 columns from the start, the
//                  name 10 columns from the start
//   types:         the letter and ":", the name 4 columns from the start
#include <string>
#include <vector>

#include "datawin/label_lists.h"
#include "output/page_layout.h"

namespace zekodis {

// The setup is repeated while fewer lines than this fit or the width is below the columns.
inline constexpr int kLabelPrintMinLines = 20;
inline constexpr int kLabelPrintMinColumns = 50;

// Message 4372, 4373 or 4563.
int LabelPrintTitle(LabelListKind list);

// Prints every row; letters holds the types' letters (unused for levels and posts). False as
// soon as the layout says stop.
bool PrintLabelLines(PrintLayout& layout, LabelListKind list, const std::vector<LabelRow>& rows,
                     const std::string& letters);

}  // namespace zekodis
