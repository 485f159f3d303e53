/*
 * Builds the find dialog's title, runs the dialog through FindDialogRunner and walks a kind's
 * display order for the confirmed text. FindElement chains the two, so its search uses the text
 * FindDialog stored in ctx and the options it stored in the settings. The other helpers turn the
 * cursor's display position into another display position.
 */
#include "datawin/element_find.h"

#include "database/timetable_document.h"
#include "datawin/selection_conditions.h"
#include "shell/messages.h"
#include "shell/prompter.h"
#include "shell/settings_file.h"

namespace zekodis {
namespace {

constexpr size_t kShortTitleChars = 13;  // "Buscar cadena"

}  // namespace

std::string FindDialogTitle(int kind, int mode) {
  std::string title(LoadMessage(msg::kFindTitle));
  if (mode == kFindTitleShort) return title.substr(0, kShortTitleChars);
  if (!IsElementKind(kind)) return title;
  title += LoadMessage(msg::kKindNameSubject + kind);
  if (mode == kFindTitleNotes) title += LoadMessage(msg::kFindInSubjectNotes + kind);
  return title;
}

int FindDialog(FindContext& ctx, int kind, int mode) {
  FindDialogSetup setup;
  setup.title = FindDialogTitle(kind, mode);
  if (!ctx.settings.ReadFindHistory(ctx.ui, setup.history)) setup.history.clear();
  setup.text = ctx.searchText;
  // With no remembered text, the dialog opens on the newest history entry instead.
  if (setup.text.empty() && !setup.history.empty()) setup.text = setup.history.front();
  setup.options = ReadSearchOptions(ctx.settings);

  std::optional<FindDialogAnswer> answer = ctx.dialog.Run(setup);
  if (!answer) return 0;
  StoreSearchOptions(ctx.settings, answer->options);
  std::string text = answer->text.substr(0, kSearchTextMaxChars);
  // This is stored before the empty check, so confirming an empty text also clears the remembered
  // text.
  ctx.searchText = text;
  if (text.empty()) return 0;
  // Only a text that differs from the newest entry is pushed, so repeating the last search does
  // not put it twice at the front.
  if (setup.history.empty() || setup.history.front() != text) {
    // A failed write is reported by the settings file; the search goes on regardless.
    ctx.settings.PushFindHistory(ctx.ui, text);
  }
  return 1;
}

int SearchElements(Prompter& ui, const TimetableDocument& doc, int kind, int cursor,
                   std::string_view text, SearchOptions options) {
  SearchPattern pattern(text, options);
  int count = IsElementKind(kind) ? doc.Count(kind) : 0;
  if (pattern.IsValid() && count > 0) {
    // An out-of-range cursor puts the walk at an end. Going down it becomes count - 1, so position
    // 0 is tried first; going up it becomes 0, so count - 1 is tried first.
    if (cursor < 0 || cursor >= count) cursor = options.up ? 0 : count - 1;
    for (int step = 1; step <= count; ++step) {
      // At step == count, step % count is 0, so the last position tried is the cursor itself. E.g.
      // count 4, cursor 1, going up: 0, 3, 2, 1.
      int position = options.up ? (cursor - step % count + count) % count : (cursor + step) % count;
      const uint8_t* record = doc.RecordAt(kind, doc.RecordAtPosition(kind, position));
      std::string_view searched(reinterpret_cast<const char*>(record), kSearchedRecordBytes);
      if (pattern.Contains(searched)) return position;
    }
  }
  ui.ShowError(msg::kNotFound);
  return -1;
}

int FindElement(FindContext& ctx, const TimetableDocument& doc, int kind, int cursor) {
  if (FindDialog(ctx, kind, kFindTitleKind) == 0) return -1;
  return SearchElements(ctx.ui, doc, kind, cursor, ctx.searchText, ReadSearchOptions(ctx.settings));
}

int EqualFieldPosition(const TimetableDocument& doc, int kind, int cursor, int fieldId,
                       bool forwards) {
  const int count = IsElementKind(kind) ? doc.Count(kind) : 0;
  if (cursor < 0 || cursor >= count) return -1;
  const int current = doc.RecordAtPosition(kind, cursor);
  // The walk stops below count, so the cursor's own element is never compared, and a kind with one
  // element gives -1.
  for (int step = 1; step < count; ++step) {
    const int position = forwards ? (cursor + step) % count : (cursor - step + count) % count;
    const int other = doc.RecordAtPosition(kind, position);
    if (FieldValuesEqual(doc, kind, fieldId, current, other, TypeEquality::kExclusive)) {
      return position;
    }
  }
  return -1;
}

int AskGoToPosition(Prompter& ui, int count) {
  if (count < 1) return -1;
  int number = ui.AskNumberInRange(1, msg::kGoToPrompt, 1, count);
  // Answers below 1 are taken as Cancel; the 1-based answer becomes a 0-based position.
  return number < 1 ? -1 : number - 1;
}

}  // namespace zekodis
