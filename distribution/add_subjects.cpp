/*
 * Counts each subject's unassigned own-department entries in the distribution byte table and
 * rewrites them to the numbers the user asked for. CountSubjectOccurrences reads the 4-byte
 * entries up to the end marker. It splits each subject's entries into those whose owner equals the
 * subject's no-teacher own-department owner ("here") and all others. ApplyWantedOccurrences turns
 * the wanted numbers into per-subject removals and one total of additions. It reserves room for
 * every addition before removing anything, drops surplus entries through RemoveLastOwnUnassigned,
 * then writes the new entries over the terminator. Finish links the dialog result to this and
 * refreshes the model.
 */
#include "distribution/add_subjects.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "database/byte_order.h"
#include "distribution/distribution_table.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// Each entry is two 16-bit words, the owner and then the subject. After the last entry comes one
// 2-byte word, kDistributionEnd.
constexpr size_t kEntryBytes = 4;

// The owner of an entry with teacher 0 in the subject's comparable own department; only entries
// whose owner equals this count as "here" and can be removed.
uint16_t OwnUnassignedOwner(const TimetableDocument& doc, int subject) {
  return DistributionEntry::Owner(0, ComparableOwnDepartment(doc, subject));
}

// Drops, walking once from the end of the table, the last remove[s] entries (no teacher, own
// department) of each subject s below `end`; the remaining entries keep their order.
int RemoveLastOwnUnassigned(TimetableDocument& doc, std::vector<int> remove, int end) {
  DistributionTable table(doc.distribution);
  const int n = table.Count();
  const int subjects = static_cast<int>(remove.size());
  // Owners are computed only below min(end, subjects), and entries of later subjects are skipped.
  // For example, remove = {2, 0, 1} with end = 1 touches only subject 0's entries. `remove` is a
  // by-value copy, so counting it down leaves the caller's vector as it was.
  std::vector<uint16_t> owner(static_cast<size_t>(std::min(end, subjects)));
  for (int s = 0; s < static_cast<int>(owner.size()); ++s) owner[s] = OwnUnassignedOwner(doc, s);
  std::vector<bool> dropped(static_cast<size_t>(n), false);
  int removed = 0;
  // Walking backwards makes remove[s] take the last matching entries. With remove[s] = 2 and
  // matches at 3, 7 and 9, entries 7 and 9 are dropped.
  for (int i = n - 1; i >= 0; --i) {
    const DistributionEntry e = table.At(i);
    const int s = e.Subject();
    if (s >= static_cast<int>(owner.size()) || remove[s] == 0 || e.owner != owner[s]) continue;
    dropped[i] = true;
    --remove[s];
    ++removed;
  }
  if (removed == 0) return 0;
  int kept = 0;
  // Compaction in place: kept never exceeds i, so an entry is always read before its slot can be
  // overwritten.
  for (int i = 0; i < n; ++i) {
    if (!dropped[i]) table.Set(kept++, table.At(i));
  }
  // The table shrinks to the kept entries plus two bytes, and the terminator is written into those
  // last two bytes.
  doc.distribution.resize(kEntryBytes * static_cast<size_t>(kept) + 2);
  PutWord(doc.distribution.data() + kEntryBytes * static_cast<size_t>(kept), kDistributionEnd);
  return removed;
}

}  // namespace

SubjectOccurrences CountSubjectOccurrences(const TimetableDocument& doc) {
  const int subjects = doc.Count(kSubjects);
  SubjectOccurrences c;
  c.here.assign(static_cast<size_t>(subjects), 0);
  c.elsewhere.assign(static_cast<size_t>(subjects), 0);
  std::vector<uint16_t> owner(static_cast<size_t>(subjects));
  for (int s = 0; s < subjects; ++s) owner[s] = OwnUnassignedOwner(doc, s);
  const std::vector<uint8_t>& bytes = doc.distribution;
  // The walk stops at the terminator, or when fewer than 4 bytes remain. Entries whose subject
  // index is not below the subject count are not counted.
  for (size_t i = 0; 4 * i + 4 <= bytes.size(); ++i) {
    const DistributionEntry e = EntryAt(bytes, static_cast<int>(i));
    if (e.owner == kDistributionEnd) break;
    const int s = e.Subject();
    if (s >= subjects) continue;
    ++(e.owner == owner[s] ? c.here : c.elsewhere)[s];
  }
  // Because wanted starts equal to here, AnyChange is false until the dialog edits a number.
  c.wanted = c.here;
  return c;
}

WantedOutcome ApplyWantedOccurrences(TimetableDocument& doc, Prompter& ui,
                                     const SubjectOccurrences& counts) {
  // Bounded by both vectors so that neither here[s] nor wanted[s] is read past its end.
  const int subjects = std::min(counts.Count(), static_cast<int>(counts.wanted.size()));
  std::vector<int> remove(static_cast<size_t>(subjects), 0);
  size_t additions = 0;
  // firstAddition == subjects means no subject needs an addition.
  int firstAddition = subjects;
  for (int s = 0; s < subjects; ++s) {
    // Wanted numbers outside 0..9999 are clamped. Wanted 12000 with here 3 counts as 9999, giving
    // 9996 additions.
    const int wanted = std::clamp(counts.wanted[s], 0, kWantedOccurrencesLimit);
    if (wanted < counts.here[s]) remove[s] = counts.here[s] - wanted;
    if (wanted > counts.here[s]) {
      additions += static_cast<size_t>(wanted - counts.here[s]);
      firstAddition = std::min(firstAddition, s);
    }
  }
  WantedOutcome outcome;
  if (additions > 0) {
    DistributionTable table(doc.distribution);  // gives a table without terminator one
    // Room is reserved before any removal. If it fails, only the removals of subjects before
    // firstAddition are made, and no entry is appended.
    const size_t room = doc.distribution.size() + kEntryBytes * additions;
    if (!ReserveTableRoom(ui, doc.distribution, room)) {
      outcome.outOfMemory = true;
      outcome.removed = RemoveLastOwnUnassigned(doc, remove, firstAddition);
      return outcome;
    }
  }
  // Removals run first, so the table is already compacted and re-terminated when the additions are
  // written.
  outcome.removed = RemoveLastOwnUnassigned(doc, remove, subjects);
  if (additions == 0) return outcome;
  // start is the offset of the terminator; the first new entry overwrites it.
  const size_t start = doc.distribution.size() - 2;
  doc.distribution.resize(start + kEntryBytes * additions + 2);
  uint8_t* p = doc.distribution.data() + start;
  // Subjects from firstAddition on are written in index order. A subject with here >= wanted runs
  // no iterations; here 1 with wanted 3 appends two entries.
  for (int s = firstAddition; s < subjects; ++s) {
    const int wanted = std::clamp(counts.wanted[s], 0, kWantedOccurrencesLimit);
    const uint16_t owner = OwnUnassignedOwner(doc, s);
    for (int k = counts.here[s]; k < wanted; ++k, p += kEntryBytes) {
      PutWord(p, owner);
      PutWord(p + 2, static_cast<uint16_t>(s));
    }
  }
  // p now points just past the last new entry, where the two bytes kept by the resize take the
  // terminator.
  PutWord(p, kDistributionEnd);
  outcome.added = static_cast<int>(additions);
  return outcome;
}

CommandResult AddSubjectsCommand::Finish(const SubjectOccurrences& counts, int dialogResult) {
  // If nothing was edited, the command does nothing, whatever button closed the dialog.
  if (!counts.AnyChange()) return CommandResult::Nothing();
  // A non-zero result with changes asks the question. Yes discards the changes; any other answer
  // goes on to apply them.
  if (dialogResult != 0 &&
      ui_.AskYesNo(msg::kAbandonChanges, kBoxExclamationNoDefault) == kAnswerYes) {
    return CommandResult::Nothing();
  }
  const WantedOutcome outcome = ApplyWantedOccurrences(doc_, ui_, counts);
  // Returns nothing when no entry was added or removed, for instance when room ran out and no
  // subject before the first addition lost an entry.
  if (!outcome.Changed()) return CommandResult::Nothing();
  model_.RefreshDistribution(true);
  return CommandResult::Done();
}

}  // namespace zekodis
