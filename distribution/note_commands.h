#pragma once
// The notes commands of the distribution window and the logic of its notes dialogs
// (NotasReparto, ElijaEleNota, NotasQuitadas), without the window: deleting the cursor's note or
// the selected departments' notes, the notes list in pane order with its find, add, edit and
// delete, going to the previous or next note, finding a text in the notes, the "{Viene de ...}"
// tags, and the line every notes list shows for a note.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "datawin/search_pattern.h"
#include "distribution/distribution_commands.h"
#include "distribution/removed_notes.h"

namespace zekodis {

inline constexpr size_t kNoteLabelWidth = 5;

// A note as the notes lists show it: two five-character labels, each coloured as a department
// (-1: window colours), and the text with carriage returns removed and line feeds shown as "\".
struct NoteLine {
  std::string first;
  int firstDepartment = -1;
  std::string second;
  int secondDepartment = -1;
  std::string text;

  // The labels (blank-padded, a blank between) and the text, as one line.
  std::string Joined() const;
};
NoteLine NoteLineOf(const TimetableDocument& doc, NoteKey key, std::string_view text);

// Dialog NotasQuitadas: per note, the department heading (number and abbreviation, ten
// characters, in the department's colour) followed by the note line.
struct RemovedNoteItem {
  std::string heading;
  int department = 0;
  NoteLine line;
};
RemovedNoteItem RemovedNoteItemOf(const TimetableDocument& doc, const RemovedNote& note);

// An item of the notes list of NotasReparto: a department heading, or a note.
struct NotesListItem {
  int department = 0;
  std::optional<NoteKey> note;  // none: the department's heading
};

// An item of the panes that can carry a note (for ElijaEleNota), with its description.
struct NoteItemChoice {
  NoteKey key;
  std::string description;
};

// What dialog NotasReparto shows about its selected note: static 101 the department heading,
// 102 the teacher's description or the level label, 103 the subject's description.
struct NoteDetails {
  std::string heading;
  std::string owner;
  std::string subject;
  std::string text;
};

class NoteCommands : public CommandContext {
 public:
  using CommandContext::CommandContext;

  // --- 2515 Borrar nota cursor (subjects or teachers pane) ---
  CommandQuestion DeleteCursorNoteQuestion(PanePlace place) const;
  CommandResult DeleteCursorNote(PanePlace place, int answer);
  // --- 2516 Borrar notas departamentos (also "Borrar todas" of NotasReparto) ---
  CommandQuestion DeleteDepartmentNotesQuestion() const;
  CommandResult DeleteDepartmentNotes(int answer);
  // Some selected department has a note ("Borrar todas" is enabled).
  bool SelectedHaveNotes() const;

  // --- 2547 Editar notas: dialog NotasReparto ---
  // The snapshot taken before the dialog opens.
  void BeginEditNotes();
  // Per selected department its heading and then its notes, in the order of the panes' rows:
  // heading, level rows and their cells, total, teacher rows and their cells, teachers' total.
  std::vector<NotesListItem> NotesListItems() const;
  NoteDetails DetailsOf(const NotesListItem& item) const;
  // The line the list shows for the key's note (an empty text when it has none).
  NoteLine LineOf(NoteKey key) const;
  // "Buscar": the index of the next note item after from (before it, backward), going round;
  // -1 when none contains the text (the dialog shows message 258).
  int FindInNotesList(const std::vector<NotesListItem>& items, int from,
                      const SearchPattern& pattern, bool backward) const;
  // "Añadir": the rows and cells of the department without a note, in pane order.
  std::vector<NoteItemChoice> NoteCandidates(int department) const;
  // Creates the chosen item's note holding one blank; false without memory.
  bool AddBlankNote(NoteKey key);
  // Edit 31 loses the focus: the text, trimmed, becomes the note's (longer than 250: nothing;
  // empty: the note is deleted). True when the list must be refilled (the note was deleted).
  bool EditNoteText(NoteKey key, std::string_view text);
  // "Borrar": question 4929, then the note goes.
  CommandQuestion DeleteNoteQuestion() const;
  bool DeleteNote(NoteKey key, int answer);

  // --- 2520 / 2521 Anterior / Siguiente nota: the place of the previous or next row or cell
  // with a note, or message 181 ---
  CommandResult StepToNote(PanePlace place, bool forward) const;
  // --- 2558 Buscar en notas: the item whose note holds the text (goTo), or message 258 ---
  CommandResult FindInNotes(PanePlace place, const SearchPattern& pattern, bool backward) const;

  // --- 2556 Poner notas de origen de asignaturas ---
  CommandResult AddOriginNotes(const std::vector<int>& subjects);

  // The keys of the department's rows and cells in pane order.
  std::vector<NoteKey> DepartmentItems(int department) const;

 private:
  std::string ItemDescription(NoteKey key) const;
};

}  // namespace zekodis
