/*
 * Turns the notes list into printable items and prints them. NotesPrintoutItems walks the list
 * once and holds back each department heading until a note follows it, so a department without
 * notes prints no heading. PrintNotesItems then lays the items out line by line, wrapping each
 * note's text into the column from kNotesTextColumn to the right margin.
 */
#include "distribution/notes_printout.h"

#include "distribution/row_text.h"
#include "output/note_wrapping.h"
#include "output/text_fitting.h"

namespace zekodis {

std::vector<NotesPrintoutItem> NotesPrintoutItems(const NoteCommands& notes,
                                                  const DistributionModel& model) {
  std::vector<NotesPrintoutItem> printed;
  // A heading seen here replaces any earlier one that no note followed.
  std::string pendingHeading;
  for (const NotesListItem& item : notes.NotesListItems()) {
    if (!item.note) {
      pendingHeading = DepartmentHeadingText(model.Document(), item.department);
      continue;
    }
    if (!pendingHeading.empty()) {
      printed.push_back({pendingHeading, {}, {}, {}});
      pendingHeading.clear();
    }
    const NoteLine line = notes.LineOf(*item.note);
    printed.push_back({{}, line.first, line.second, line.text});
  }
  return printed;
}

bool PrintNotesItems(PrintLayout& layout, const TextMeasurer& measurer,
                     const std::vector<NotesPrintoutItem>& items) {
  const int right = layout.charsPerLine();
  // The wrap width is in the layout's units: for example, 80 characters per line leaves 68 columns
  // times the character width.
  const int width = (right - kNotesTextColumn) * layout.charWidth();
  for (const NotesPrintoutItem& item : items) {
    if (!item.heading.empty()) {
      if (!layout.AdvanceLine(1)) return false;
      layout.PrintCell(item.heading, 0, right);
      continue;
    }
    std::vector<std::string> lines = WrapNoteText(item.text, measurer, kNormalFont, width);
    if (lines.empty()) lines.emplace_back();  // the labels of an empty note still print
    for (size_t i = 0; i < lines.size(); ++i) {
      if (!layout.AdvanceLine(1)) return false;
      if (i == 0) {
        // Labels go only on the first wrapped line; continuation lines carry just text.
        layout.PrintCell(item.first, 0, 5);
        layout.PrintCell(item.second, 6, 11);
      }
      layout.PrintCell(lines[i], kNotesTextColumn, right);
    }
  }
  return true;
}

}  // namespace zekodis
