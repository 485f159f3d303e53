#pragma once
// Command 2555 "Añadir asignaturas...": for every subject, how many unassigned occurrences it
// has in its own department (here), how many others it has (elsewhere: with a teacher, or in
// another department) and how many the user wants in its own department (wanted, 0..9999,
// edited in dialog EditaCampoDatos). Accepting makes here equal to wanted: unassigned
// occurrences are appended to, or removed from, the subject's own department only (a subject
// whose own department is 63 or 64 has them in SIN DEPTO); every other occurrence stays.
#include <vector>

#include "distribution/distribution_commands.h"

namespace zekodis {

inline constexpr int kWantedOccurrencesLimit = 9999;

struct SubjectOccurrences {
  std::vector<int> here;
  std::vector<int> elsewhere;
  std::vector<int> wanted;

  int Count() const { return static_cast<int>(here.size()); }
  // Some subject's wanted number differs from its here number.
  bool AnyChange() const { return wanted != here; }
};

// The counters of every subject, read from the entries; wanted starts as here.
SubjectOccurrences CountSubjectOccurrences(const TimetableDocument& doc);

struct WantedOutcome {
  int added = 0;
  int removed = 0;
  bool outOfMemory = false;  // message 0 was shown: the additions were not made
  bool Changed() const { return added > 0 || removed > 0; }
};

// Makes the entries as the subjects taken one by one in index order make them: while here <
// wanted, an entry (no teacher, own department, the subject) is appended at the end of the
// table; while here > wanted, the last such entry of the table is removed. The table grows once
// for all the additions, and one walk from the end finds every entry to remove. When the table
// cannot grow, message 0 is shown and the subjects are done as far as the first one that needed
// an addition (the removals of the subjects before it stay), which is where the one-by-one rule
// stops. Nothing else of the document changes.
WantedOutcome ApplyWantedOccurrences(TimetableDocument& doc, Prompter& ui,
                                     const SubjectOccurrences& counts);

// The command around dialog EditaCampoDatos: the counters before it, the outcome after it.
class AddSubjectsCommand : public CommandContext {
 public:
  using CommandContext::CommandContext;

  SubjectOccurrences Count() const { return CountSubjectOccurrences(doc_); }
  // After the dialog (0 "Aceptar", -1 "Cancelar"): nothing when no wanted number changed; after
  // "Cancelar" with changes asks 6 "¿Abandonar los cambios?" (Yes leaves the distribution as it
  // was); otherwise the entries are made, the document marked data-modified and the
  // distribution refreshed.
  CommandResult Finish(const SubjectOccurrences& counts, int dialogResult);
};

}  // namespace zekodis
