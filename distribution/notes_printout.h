#pragma once
// 2545 "Imprimir notas..." (also "Imprimir" of NotasReparto): the notes of the selected
// departments in the order of the notes list, each department's heading before its first note.
#include <string>
#include <string_view>
#include <vector>

#include "distribution/note_commands.h"
#include "output/measurer.h"
#include "output/page_layout.h"

namespace zekodis {

struct NotesPrintoutItem {
  std::string heading;  // a department's heading; empty for a note
  std::string first;    // the note's two labels
  std::string second;
  std::string text;  // as the note line shows it: no carriage returns, line feeds as "\"
  bool operator==(const NotesPrintoutItem&) const = default;
};

std::vector<NotesPrintoutItem> NotesPrintoutItems(const NoteCommands& notes,
                                                  const DistributionModel& model);

// Columns of a note: the labels in 0-4 and 6-10, the text from column 12 to the right margin.
inline constexpr int kNotesTextColumn = 12;

// False when the layout said stop.
bool PrintNotesItems(PrintLayout& layout, const TextMeasurer& measurer,
                     const std::vector<NotesPrintoutItem>& items);

// The printout's frame: title and document name 4252, printout family 1, kind 0, font mask 1,
// shortened by two lines; help context 31160.
inline constexpr int kNotesPrintoutHelpContext = 31160;

}  // namespace zekodis
