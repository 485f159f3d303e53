/*
 * Scans and rewrites the subject and teacher references held in the distribution table and its
 * note chain. EntryReference and NoteReference reduce an entry or a note key to the record it
 * names, or -1. FindElementUse and MapDistributionReferences both compare through them, so what
 * counts as a use is exactly what gets rewritten.
 */
#include "datawin/element_references.h"

#include "database/byte_order.h"
#include "distribution/distribution_table.h"
#include "distribution/note_table.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// The record an entry refers to as kind (-1 for a teacher field of 0: no teacher).
int EntryReference(const DistributionEntry& e, int kind) {
  if (kind == kSubjects) return e.Subject();
  // An unassigned entry gives -1, which no record index matches.
  return e.IsAssigned() ? e.Teacher() : -1;
}

// The record a note key refers to as kind, or -1.
int NoteReference(const NoteKey& key, int kind) {
  if (kind == kSubjects) return key.IsSubjectItem() ? key.item : -1;
  return key.Teacher() != 0 ? key.Teacher() : -1;
}

}  // namespace

int FindElementUse(const TimetableDocument& doc, int kind, int record) {
  if (kind != kSubjects && kind != kTeachers) return 0;
  const int entries = doc.DistributionEntryCount();
  for (int i = 0; i < entries; ++i) {
    // The first matching entry ends the scan. Notes are walked only when no entry names the
    // record, and the result is only ever 0 or kUsedInDistribution.
    if (EntryReference(EntryAt(doc.distribution, i), kind) == record) return kUsedInDistribution;
  }
  int use = 0;
  NoteList(doc.notes).ForEachNote([&](const NoteRecord& note) {
    if (NoteReference(note.key, kind) == record) use = kUsedInDistribution;
  });
  return use;
}

std::string ElementUseText(int use) {
  static constexpr int kLines[] = {msg::kUsedInBlocks,         msg::kUsedInTeacherClasses,
                                   msg::kUsedInUnits,          msg::kUsedInSubstitutions,
                                   msg::kUsedInTimetableNotes, msg::kUsedInDistribution};
  std::string text(LoadMessage(msg::kUsedIn));
  // Bits above 5 have no line and are ignored. E.g. use 33 adds the blocks line and the
  // distribution line.
  for (int bit = 0; bit < 6; ++bit) {
    if ((use & (1 << bit)) == 0) continue;
    text += '\n';
    text += LoadMessage(kLines[bit]);
  }
  return text;
}

bool MapDistributionReferences(TimetableDocument& doc, int kind, const std::function<int(int)>& map,
                               bool retagDepartment) {
  if (kind != kSubjects && kind != kTeachers) return false;
  bool changed = false;
  DistributionTable table(doc.distribution);
  for (int i = 0; i < table.Count(); ++i) {
    DistributionEntry e = table.At(i);
    const int old = EntryReference(e, kind);
    if (old < 0) continue;
    const int now = map(old);
    if (now == old) continue;
    if (kind == kSubjects) {
      // Only the low 12 bits hold the subject, and the top 4 bits of the word are kept. E.g. word
      // 0x3005 with now 9 becomes 0x3009.
      e.subjectWord = static_cast<uint16_t>((e.subjectWord & ~0x0FFF) | (now & 0x0FFF));
    } else {
      int department = retagDepartment ? doc.TeacherAt(now).Level() : e.Department();
      e.owner = DistributionEntry::Owner(now, department);
    }
    table.Set(i, e);
    changed = true;
  }
  // Only the key words change: the chain's lengths, which the walk reads, stay.
  NoteList(doc.notes).ForEachNote([&](const NoteRecord& note) {
    uint8_t* p = doc.notes.data() + note.offset;
    const NoteKey key = note.key;
    const int old = NoteReference(key, kind);
    if (old < 0) return;
    const int now = map(old);
    if (now == old) return;
    if (kind == kSubjects) {
      PutWord(p + 3, static_cast<uint16_t>(now));
    } else {
      // The teacher sits in the low 9 bits of the owner word, and the upper bits are kept. A
      // subject note's item word is written whole.
      PutWord(p + 1, static_cast<uint16_t>((key.owner & ~0x1FF) | (now & 0x1FF)));
    }
    changed = true;
  });
  return changed;
}

}  // namespace zekodis
