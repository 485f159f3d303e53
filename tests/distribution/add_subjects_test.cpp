/*
 * Tests the command that makes each subject's count of unassigned entries in its own department
 * match a wanted number. Count splits a subject's entries into "here" (teacher 0 in the subject's
 * own department, with own department 64 counted as 63) and "elsewhere" (everything else), and
 * starts "wanted" equal to "here". Finish then removes or appends teacher-0 entries in the own
 * department only, subject by subject. The tests cover the cancel prompt, a failed buffer growth
 * partway through, a randomised comparison with a one-entry-at-a-time reference, and the 9999 cap
 * on additions.
 */
#include "distribution/add_subjects.h"

#include <gtest/gtest.h>

#include <random>

#include "database/byte_order.h"
#include "shell/messages.h"
#include "support/buffer_growth_failure.h"
#include "support/distribution_fixture.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

using Triple = std::tuple<int, int, int>;
using Triples = std::vector<Triple>;

// The hand-worked school with s5 EMP1 (level 1, own department 5) and s6 VAR (level 2, own
// department 63, "several"), and two more unassigned MAT1 occurrences: one in its own
// department 0, one in department 1. Opened, in entry order (teacher, department, subject):
const Triples kOpened = {{0, 0, 0}, {0, 0, 0}, {0, 0, 4}, {0, 1, 2}, {0, 1, 0}, {0, 63, 3},
                         {1, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 1, 2}, {2, 1, 0}, {3, 0, 3}};
// here / elsewhere per subject: s0 2/4, s1 0/1, s2 1/1, s3 (own 64, SIN DEPTO) 1/1, s4 1/0,
// s5 0/0, s6 0/0.
const std::vector<int> kHere = {2, 0, 1, 1, 1, 0, 0};
// Worked for s0: its entries are (0,0,0) twice, which count here, and (0,1,0), (1,0,0) twice and
// (2,1,0), which count elsewhere, giving 2 and 4. The assigned ones in department 0 are elsewhere
// because their teacher is not 0.
const std::vector<int> kElsewhere = {4, 1, 1, 1, 0, 0, 0};

// AddEntry takes (teacher, department, subject), so both new MAT1 entries have no teacher; only
// the one in department 0 is in MAT1's own department.
TodFileBuilder School() {
  TodFileBuilder b = HandWorkedSchool();
  b.AddSubject("EMP1", "Empresa 1", 1, 5, "2");
  b.AddSubject("VAR", "Varios", 2, 63, "1");
  b.AddEntry(0, 0, 0);
  b.AddEntry(0, 1, 0);
  return b;
}

struct Session : DistributionSession {
  AddSubjectsCommand command;
  SubjectOccurrences counts;

  // Count runs once here, so each test edits counts.wanted and leaves here and elsewhere as they
  // were opened.
  Session() : DistributionSession(School()), command(*o.model, undo, o.ui) {
    counts = command.Count();
  }
};

TEST(AddSubjectsTest, CountsHereElsewhereAndWantedFromTheEntries) {
  Session s;
  ASSERT_EQ(s.Entries(), kOpened);
  EXPECT_EQ(s.counts.here, kHere);
  EXPECT_EQ(s.counts.elsewhere, kElsewhere);
  EXPECT_EQ(s.counts.wanted, kHere);
  // No change is reported because wanted still equals here for every subject.
  EXPECT_FALSE(s.counts.AnyChange());
}

TEST(AddSubjectsTest, WantedNumbersAddOrRemoveUnassignedOccurrencesInTheOwnDepartmentOnly) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> wanted;  // subject, wanted
    Triples after;
  };
  // clang-format off
  const Case cases[] = {
      {"2 -> 0 removes the two unassigned in department 0, keeps the assigned and department 1",
       {{0, 0}},
       {{0, 0, 4}, {0, 1, 2}, {0, 1, 0}, {0, 63, 3}, {1, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 1, 2},
        {2, 1, 0}, {3, 0, 3}}},
      {"0 -> 3 in own department 5",
       {{5, 3}},
       {{0, 0, 0}, {0, 0, 0}, {0, 0, 4}, {0, 1, 2}, {0, 1, 0}, {0, 5, 5}, {0, 5, 5}, {0, 5, 5},
        {0, 63, 3}, {1, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 1, 2}, {2, 1, 0}, {3, 0, 3}}},
      {"own departments 64 and 63 put theirs in SIN DEPTO",
       {{3, 2}, {6, 1}},
       {{0, 0, 0}, {0, 0, 0}, {0, 0, 4}, {0, 1, 2}, {0, 1, 0}, {0, 63, 3}, {0, 63, 3}, {0, 63, 6},
        {1, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 1, 2}, {2, 1, 0}, {3, 0, 3}}},
      {"one removed and one added in the same run",
       {{0, 1}, {1, 1}},
       {{0, 0, 0}, {0, 0, 1}, {0, 0, 4}, {0, 1, 2}, {0, 1, 0}, {0, 63, 3}, {1, 0, 0}, {1, 0, 0},
        {1, 0, 1}, {2, 1, 2}, {2, 1, 0}, {3, 0, 3}}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Session s;
    for (auto [subject, wanted] : c.wanted) s.counts.wanted[subject] = wanted;
    // A dialog result of 0 finishes normally; the tests below use -1 for a cancelled dialog.
    CommandResult r = s.command.Finish(s.counts, 0);
    EXPECT_EQ(r.outcome, CommandOutcome::kDone);
    EXPECT_EQ(s.Entries(), c.after);
    EXPECT_TRUE(s.o.doc.modified.IsDataModified());
    EXPECT_TRUE(s.o.ui.AskedIds().empty());
    // A fresh count after Finish must give exactly the wanted numbers as the new "here".
    EXPECT_EQ(s.command.Count().here, s.counts.wanted);
  }
}

TEST(AddSubjectsTest, NothingChangedDoesNothingAndAsksNothingEvenWhenCancelled) {
  for (int result : {0, -1}) {
    Session s;
    s.counts.wanted[1] = 4;
    // Only the final wanted value matters: since it equals here again, Finish neither changes data
    // nor asks, even for a cancelled dialog.
    s.counts.wanted[1] = 0;  // back to what it was
    EXPECT_EQ(s.command.Finish(s.counts, result).outcome, CommandOutcome::kNothing);
    EXPECT_EQ(s.Entries(), kOpened);
    EXPECT_TRUE(s.o.ui.AskedIds().empty());
    EXPECT_FALSE(s.o.doc.modified.IsDataModified());
  }
}

TEST(AddSubjectsTest, CancelledWithChangesAsksWhetherToAbandonThem) {
  {
    Session s;
    // A yes to abandoning discards the change (kNothing, entries untouched); the second block
    // answers no, and the change is applied.
    s.o.ui.Answer(kAnswerYes);
    s.counts.wanted[5] = 3;
    EXPECT_EQ(s.command.Finish(s.counts, -1).outcome, CommandOutcome::kNothing);
    EXPECT_EQ(s.o.ui.AskedIds(), std::vector<int>{msg::kAbandonChanges});
    // The abandon box must carry every bit of kBoxExclamationNoDefault, not just some of them.
    EXPECT_EQ(s.o.ui.Boxes()[0].style & kBoxExclamationNoDefault, kBoxExclamationNoDefault);
    EXPECT_EQ(s.Entries(), kOpened);
    EXPECT_FALSE(s.o.doc.modified.IsDataModified());
  }
  {
    Session s;
    s.o.ui.Answer(kAnswerNo);
    s.counts.wanted[0] = 0;
    EXPECT_EQ(s.command.Finish(s.counts, -1).outcome, CommandOutcome::kDone);
    EXPECT_EQ(s.o.ui.AskedIds(), std::vector<int>{msg::kAbandonChanges});
    // Wanted 0 for s0 removes its two unassigned entries in department 0, hence two fewer.
    EXPECT_EQ(s.Entries().size(), kOpened.size() - 2);
  }
}

TEST(AddSubjectsTest, NoRoomShowsMessage0AndKeepsWhatTheSubjectsBeforeTheFirstAdditionDid) {
  Session s;
  s.counts.wanted[0] = 0;  // removals before the first addition: done
  s.counts.wanted[1] = 2;  // the first addition: no room
  s.counts.wanted[4] = 0;  // after it: not reached
  // With no spare capacity, s1's addition has to grow the buffer, and the failure set up next
  // makes that growth fail.
  s.o.doc.distribution.shrink_to_fit();
  BufferGrowthFailure failure(0);
  CommandResult r = s.command.Finish(s.counts, 0);
  // The outcome is still kDone because s0's removals had already changed the data; s4's entry
  // (0,0,4) is kept since its subject comes after the failed one.
  EXPECT_EQ(r.outcome, CommandOutcome::kDone);
  EXPECT_EQ(s.o.ui.AskedIds(), std::vector<int>{kBuiltinNoMemory});
  EXPECT_EQ(s.Entries(), (Triples{{0, 0, 4},
                                  {0, 1, 2},
                                  {0, 1, 0},
                                  {0, 63, 3},
                                  {1, 0, 0},
                                  {1, 0, 0},
                                  {1, 0, 1},
                                  {2, 1, 2},
                                  {2, 1, 0},
                                  {3, 0, 3}}));
}

// --- The one pass against the rule taken one occurrence at a time ---

// The literal rule: subjects in index order; append one entry at a time, or remove the last
// matching entry searching from the end.
void OneAtATime(std::vector<DistributionEntry>& entries, const std::vector<int>& own,
                const std::vector<int>& here, const std::vector<int>& wanted) {
  // Subjects run in index order, and each counts from here up or down to wanted. A removal deletes
  // the last entry equal to (teacher 0, own department, subject), so assigned entries and entries
  // in other departments are never removed.
  for (size_t s = 0; s < here.size(); ++s) {
    const DistributionEntry e = DistributionEntry::Make(0, own[s], static_cast<int>(s));
    for (int h = here[s]; h < wanted[s]; ++h) entries.push_back(e);
    for (int h = here[s]; h > wanted[s]; --h) {
      for (size_t i = entries.size(); i-- > 0;) {
        if (entries[i] == e) {
          entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
      }
    }
  }
}

TEST(AddSubjectsTest, OnePassGivesTheTableOfTheOneAtATimeRule) {
  std::mt19937 random(2555);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    TodFileBuilder b;
    const int subjects = 12;
    std::vector<int> own(subjects);
    for (int s = 0; s < subjects; ++s) {
      // Multiplying a value from 0 to 3 by 21 gives the departments 0, 21, 42 or 63.
      const int department = static_cast<int>(random() % 4) * 21;  // 0, 21, 42, 63
      own[s] = department;
      b.AddSubject("S" + std::to_string(s), "S", 1, s == 3 ? 64 : department);
    }
    // Subject 3 is stored with own department 64, but its entries go in 63, the department that 64
    // is counted under.
    own[3] = 63;
    b.AddTeacher("T1", "T", 0, 0);
    std::vector<DistributionEntry> reference;
    for (int i = 0; i < 60; ++i) {
      const int s = static_cast<int>(random() % subjects);
      const int kind = static_cast<int>(random() % 3);
      // Kind 0 counts as here; kind 1 is another department ((own + 1) % 63, so own 63 gives 1),
      // and kind 2 has teacher 1; both count as elsewhere.
      const DistributionEntry e = kind == 0   ? DistributionEntry::Make(0, own[s], s)
                                  : kind == 1 ? DistributionEntry::Make(0, (own[s] + 1) % 63, s)
                                              : DistributionEntry::Make(1, 0, s);
      b.AddEntry(e.Teacher(), e.Department(), e.Subject());
      reference.push_back(e);
    }
    TimetableDocument doc;
    ScriptedPrompter ui;
    ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
    SubjectOccurrences counts = CountSubjectOccurrences(doc);
    for (int s = 0; s < subjects; ++s) counts.wanted[s] = static_cast<int>(random() % 5);
    OneAtATime(reference, own, counts.here, counts.wanted);

    // The stored table is compared byte by byte: each entry is owner and then subjectWord, each
    // low byte first, and the table ends with 0xFF 0xFF.
    ApplyWantedOccurrences(doc, ui, counts);
    std::vector<uint8_t> expected;
    for (const DistributionEntry& e : reference) {
      expected.push_back(static_cast<uint8_t>(e.owner));
      expected.push_back(static_cast<uint8_t>(e.owner >> 8));
      expected.push_back(static_cast<uint8_t>(e.subjectWord));
      expected.push_back(static_cast<uint8_t>(e.subjectWord >> 8));
    }
    expected.push_back(0xFF);
    expected.push_back(0xFF);
    EXPECT_EQ(doc.distribution, expected);
    EXPECT_EQ(CountSubjectOccurrences(doc).here, counts.wanted);
  }
}

TEST(AddSubjectsTest, WantedNumbersAboveTheLimitAddOnly9999) {
  TodFileBuilder b;
  b.AddSubject("A", "A", 1, 2);
  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
  SubjectOccurrences counts = CountSubjectOccurrences(doc);
  counts.wanted[0] = 12000;
  // 12000 wanted from 0 here adds only 9999 entries, and the count afterwards agrees.
  EXPECT_EQ(ApplyWantedOccurrences(doc, ui, counts).added, 9999);
  EXPECT_EQ(CountSubjectOccurrences(doc).here[0], 9999);
}

}  // namespace
}  // namespace zekodis
