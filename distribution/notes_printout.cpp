#include "distribution/notes_printout.h"

#include "distribution/row_text.h"
#include "output/text_fitting.h"

namespace zekodis {

std::vector<NotesPrintoutItem> NotesPrintoutItems(const NoteCommands& notes,
                                                  const DistributionModel& model) {
  std::vector<NotesPrintoutItem> printed;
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
    std::optional<NoteRecord> note = model.Notes().FindNote(*item.note);
    printed.push_back(
        {{}, line.first, line.second, note ? std::string(note->text) : std::string()});
  }
  return printed;
}

std::vector<std::string> WrapNoteText(std::string_view text, const TextMeasurer& measurer,
                                      FontChoice font, int width) {
  std::vector<std::string> lines;
  size_t pos = 0;
  bool continuation = false;
  while (pos < text.size()) {
    if (continuation) {
      while (pos < text.size() && (text[pos] == '\r' || text[pos] == ' ')) ++pos;
      if (pos >= text.size()) break;
    }
    size_t n = 0;
    if (text[pos] != '\n') {
      const int fit = FitText(text.substr(pos), measurer, font, width);
      n = fit > 0 ? static_cast<size_t>(fit) : 1;
    }
    lines.emplace_back(text.substr(pos, n));
    pos += n;
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
    continuation = true;
  }
  if (lines.empty()) lines.emplace_back();
  return lines;
}

bool PrintNotesItems(PrintLayout& layout, const TextMeasurer& measurer,
                     const std::vector<NotesPrintoutItem>& items) {
  const int right = layout.charsPerLine();
  const int width = (right - kNotesTextColumn) * layout.charWidth();
  for (const NotesPrintoutItem& item : items) {
    if (!item.heading.empty()) {
      if (!layout.AdvanceLine(1)) return false;
      layout.PrintCell(item.heading, 0, right);
      continue;
    }
    const std::vector<std::string> lines = WrapNoteText(item.text, measurer, kNormalFont, width);
    for (size_t i = 0; i < lines.size(); ++i) {
      if (!layout.AdvanceLine(1)) return false;
      if (i == 0) {
        layout.PrintCell(item.first, 0, 5);
        layout.PrintCell(item.second, 6, 11);
      }
      layout.PrintCell(lines[i], kNotesTextColumn, right);
    }
  }
  return true;
}

}  // namespace zekodis
