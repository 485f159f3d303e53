/*
 * Implements the subjects-window command that adds or removes a subject's unassigned distribution
 * entries in its own department. UnassignedOwnEntries counts the matching entries, and the command
 * uses that count to bound the prompt. It then takes an undo snapshot and appends or removes
 * entries through a DistributionTable over the document's distribution bytes.
 */
#include "datawin/distribution_membership.h"

#include "distribution/distribution_commands.h"
#include "distribution/distribution_table.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

inline constexpr int kMostAdded = 99;

uint16_t OwnUnassignedOwner(const TimetableDocument& doc, int subject) {
  // The owner word built from 0 and the subject's comparable department is the one the subject's
  // unassigned entries in its own department carry. Counting and removal both match on it.
  return DistributionEntry::Owner(0, ComparableOwnDepartment(doc, subject));
}

}  // namespace

int UnassignedOwnEntries(const TimetableDocument& doc, int subject) {
  const uint16_t owner = OwnUnassignedOwner(doc, subject);
  const int count = doc.DistributionEntryCount();
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const DistributionEntry e = EntryAt(doc.distribution, i);
    if (e.owner == owner && e.Subject() == subject) ++n;
  }
  return n;
}

int DistributionMembershipCommand(TimetableDocument& doc, Prompter& ui, UndoHistory& undo,
                                  int subject) {
  if (subject < 0 || subject >= doc.Count(kSubjects)) return 0;
  const int unassigned = UnassignedOwnEntries(doc, subject);
  // With 3 unassigned entries the accepted range is -3..99. With none it is 1..99, so removal is
  // only offered when there is something to remove.
  const int lower = unassigned > 0 ? -unassigned : 1;
  const int n = ui.AskSignedNumberInRange(1, msg::kDistributionMembershipPrompt, lower, kMostAdded);
  // Zero would change nothing, so no snapshot is taken for it.
  if (n < lower || n == 0) return 0;
  undo.TakeSnapshot(doc, ui, kUndoActionEditNumberField, subject);
  const uint16_t owner = OwnUnassignedOwner(doc, subject);
  DistributionTable table(doc.distribution);
  int changed = 0;
  // Appending stops at the first failure to grow, so fewer than n entries may be added.
  if (n > 0) {
    const DistributionEntry entry{owner, static_cast<uint16_t>(subject)};
    while (changed < n && table.Append(ui, entry)) ++changed;
  } else {
    // The walk runs from the end, so removing entry i leaves the indexes still to visit unchanged,
    // and the last matching entries go first. changed counts down to n: n = -2 removes two.
    for (int i = table.Count() - 1; i >= 0 && changed > n; --i) {
      const DistributionEntry e = table.At(i);
      if (e.owner != owner || e.Subject() != subject) continue;
      table.Remove(i);
      --changed;
    }
  }
  // The snapshot is kept even when nothing changed, but the data mark is set only when at least
  // one entry was added or removed.
  if (changed != 0) doc.modified.MarkData();
  return changed;
}

}  // namespace zekodis
