/*
 * Checks that each element kind's display order is a permutation of its records, with record 0
 * first for rooms and teachers. Each broken order is reported and reset to the identity without
 * leaving the document marked modified.
 */
#include "datawin/display_order_check.h"

#include <vector>

#include "database/element_kind.h"
#include "database/timetable_document.h"
#include "shell/messages.h"
#include "shell/prompter.h"

namespace zekodis {

bool DisplayOrderValid(const TimetableDocument& doc, int kind) {
  if (!IsElementKind(kind)) return true;
  const int n = doc.RecordLimit(kind);
  if (n <= 0) return true;
  if ((kind == kRooms || kind == kTeachers) && doc.RecordAtPosition(kind, 0) != 0) return false;
  // The seen flags catch duplicates: the order 0,2,2 for three records fails at position 2,
  // because record 2 was already shown.
  std::vector<bool> seen(static_cast<size_t>(n), false);
  for (int p = 0; p < n; ++p) {
    const int r = doc.RecordAtPosition(kind, p);
    if (r < 0 || r >= n || seen[static_cast<size_t>(r)]) return false;
    seen[static_cast<size_t>(r)] = true;
  }
  return true;
}

int CheckDisplayOrders(Prompter& ui, TimetableDocument& doc) {
  int repaired = 0;
  for (int kind = 0; kind < kElementKinds; ++kind) {
    if (DisplayOrderValid(doc, kind)) continue;
    ui.ShowError(msg::kSubjectOrderError + kind);
    // Saving the word and restoring it after the rewrite undoes any marks that SetOrderEntry adds.
    const uint32_t flags = doc.modified.word();
    for (int i = 0; i < doc.RecordLimit(kind); ++i) doc.SetOrderEntry(kind, i, i);
    doc.modified.set_word(flags);
    // For example, repairing kinds 0 and 2 returns 0b101 = 5.
    repaired |= 1 << kind;
  }
  return repaired;
}

}  // namespace zekodis
