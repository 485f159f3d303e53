#pragma once
// Reaching an element of a data window other than by moving the cursor: finding a text in the
// elements' abbreviation, name and code, going to a position by its number, and the next or
// previous element with the current field's value. The find dialog
// itself (BuscarCad) is reached through FindDialogRunner, so the search runs without a window.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datawin/search_pattern.h"

namespace zekodis {

class Prompter;
class SettingsFile;
class TimetableDocument;

// The bytes of a record searched by the data windows: abbreviation, name and code as one text.
inline constexpr size_t kSearchedRecordBytes = 56;

// How the find dialog's title is made.
enum FindTitleMode : int {
  kFindTitleKind = 0,   // message 957 and the kind's singular name
  kFindTitleShort = 2,  // the first 13 characters of message 957, "Buscar cadena"
  kFindTitleNotes = 3,  // message 957, the kind's name and message 4382 + kind
};

std::string FindDialogTitle(int kind, int mode);

// What the find dialog starts with.
struct FindDialogSetup {
  std::string title;
  std::vector<std::string> history;  // newest first
  std::string text;                  // the search text, or the newest history entry
  SearchOptions options;
};

// What "Aceptar" gives back.
struct FindDialogAnswer {
  std::string text;
  SearchOptions options;
};

class FindDialogRunner {
 public:
  virtual ~FindDialogRunner() = default;
  // The text and options on "Aceptar", nullopt on "Cancelar".
  virtual std::optional<FindDialogAnswer> Run(const FindDialogSetup& setup) = 0;
};

// What every use of the find dialog shares for the whole run.
struct FindContext {
  Prompter& ui;
  SettingsFile& settings;
  FindDialogRunner& dialog;
  std::string& searchText;  // the last confirmed search text, at most 30 characters
};

// Runs the find dialog: 1 when a search was confirmed with a non-empty text, 0 on Cancel.
// Confirming stores the options and the search text and puts the text in front of the history.
int FindDialog(FindContext& ctx, int kind, int mode);

// Searches the elements of kind from the position after cursor (before it, going up), wrapping,
// the cursor's element last. The position found, or -1 after message 258.
int SearchElements(Prompter& ui, const TimetableDocument& doc, int kind, int cursor,
                   std::string_view text, SearchOptions options);

// Command 1244: the find dialog, then the search with what it confirmed. The position found;
// -1 when cancelled or when nothing matched (message 258).
int FindElement(FindContext& ctx, const TimetableDocument& doc, int kind, int cursor);

// Commands 1236 / 1237 ("Siguiente campo igual" / "Anterior campo igual"): from the position
// after (before) cursor, wrapping, the first element whose value of fieldId equals the cursor
// element's, as the selection condition "Seleccionar igual valor actual" compares them but with
// identical types. The position found, or -1 when no other element has that value.
int EqualFieldPosition(const TimetableDocument& doc, int kind, int cursor, int fieldId,
                       bool forwards);

// Command 1243: asks a number 1..count (prompt 504 "Ir a...", initial 1); the position to go to,
// or -1 on Cancel.
int AskGoToPosition(Prompter& ui, int count);

}  // namespace zekodis
