#pragma once
// A small school whose distribution and notes refer to subjects and teachers, for replacing and
// deleting elements. Built as a timetable file and read back.
//   Subjects, by record: 0 MAT1 (dept 0), 1 LEN1 (1), 2 TUT1 (none), 3 ING1 (2, unused),
//     4 FIS1 (0), 5 DIB1 (1, named only by a note); shown in the order 4 3 0 5 2 1.
//     Linked subjects (index + 1): MAT1 -> FIS1 (5), LEN1 -> MAT1 (1), FIS1 -> ING1 (4).
//   Teachers, by record: 0 "Sin profesor", 1 ANA (dept 0), 2 LUIS (1, unused), 3 EVA (0),
//     4 PEP (1), 5 SOL (1, named only by a note); shown in the order 0 4 2 5 1 3.
//     Linked teachers: ANA first -> EVA (3), EVA second -> LUIS (2), PEP first -> ANA (1),
//     SOL second -> SOL (5).
//   Entries (teacher, department, subject): (1,0,0) (3,0,4) (0,63,2) (4,1,1) (0,1,4).
//   Notes (owner, item): (3,4) EVA's FIS1 cell, (512,4097) level 1 of dept 1, (5,4202) SOL's row,
//     (0,4) FIS1 in dept 0, (512,5) DIB1 in dept 1.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "database/timetable_document.h"
#include "database/tod_writer.h"
#include "database/undo.h"
#include "distribution/distribution_table.h"
#include "distribution/note_table.h"
#include "support/tod_builder.h"

namespace zekodis {

using EntryTriple = std::tuple<int, int, int>;  // teacher, department, subject
using NoteKeyPair = std::pair<int, int>;        // owner, item

class ElementSchoolFixture : public ::testing::Test {
 protected:
  static TodFileBuilder School() {
    TodFileBuilder b;
    const std::pair<const char*, int> subjects[] = {{"MAT1", 0}, {"LEN1", 1}, {"TUT1", 64},
                                                    {"ING1", 2}, {"FIS1", 0}, {"DIB1", 1}};
    for (auto [abbreviation, department] : subjects) {
      b.AddSubject(abbreviation, abbreviation, 1, department, "111");
    }
    const int subjectOrder[] = {4, 3, 0, 5, 2, 1};
    for (int p = 0; p < 6; ++p) b.Subject(p).SetOrderEntry(subjectOrder[p]);
    b.Subject(0).SetLinkedSubject(5);
    b.Subject(1).SetLinkedSubject(1);
    b.Subject(4).SetLinkedSubject(4);
    const std::pair<const char*, int> teachers[] = {
        {"ANA", 0}, {"LUIS", 1}, {"EVA", 0}, {"PEP", 1}, {"SOL", 1}};
    for (auto [abbreviation, department] : teachers) {
      b.AddTeacher(abbreviation, abbreviation, department, 18);
    }
    const int teacherOrder[] = {0, 4, 2, 5, 1, 3};
    for (int p = 0; p < 6; ++p) b.Teacher(p).SetOrderEntry(teacherOrder[p]);
    b.Teacher(1).SetLinkedTeacher1(3);
    b.Teacher(3).SetLinkedTeacher2(2);
    b.Teacher(4).SetLinkedTeacher1(1);
    b.Teacher(5).SetLinkedTeacher2(5);
    b.AddEntry(1, 0, 0);
    b.AddEntry(3, 0, 4);
    b.AddEntry(0, 63, 2);
    b.AddEntry(4, 1, 1);
    b.AddEntry(0, 1, 4);
    b.AddNote(3, 4, "Desdoble");
    b.AddNote(512, 4097, "Nivel");
    b.AddNote(5, 4202, "Tutora");
    b.AddNote(0, 4, "Laboratorio");
    b.AddNote(512, 5, "Optativa");
    return b;
  }

  void SetUp() override {
    ASSERT_EQ(LoadTod(School().Build(), doc, ui), 1);
    doc.modified.set_word(0);
    undo.ResetUndo(doc);
    undo.SetActiveWindow(kSubjects + 1);
    before = Fingerprint(doc);
  }

  static std::vector<EntryTriple> EntriesOf(const TimetableDocument& d) {
    std::vector<EntryTriple> out;
    for (int i = 0; i < d.DistributionEntryCount(); ++i) {
      DistributionEntry e = EntryAt(d.distribution, i);
      out.emplace_back(e.Teacher(), e.Department(), e.Subject());
    }
    return out;
  }
  static std::vector<NoteKeyPair> NotesOf(const TimetableDocument& d) {
    std::vector<NoteKeyPair> out;
    for (const NoteRecord& n : NoteList(d.notes).Records())
      out.emplace_back(n.key.owner, n.key.item);
    return out;
  }
  static std::vector<int> OrderOf(const TimetableDocument& d, int kind) {
    std::vector<int> out;
    for (int p = 0; p < d.Count(kind); ++p) out.push_back(d.RecordAtPosition(kind, p));
    return out;
  }
  static std::vector<std::string> AbbreviationsOf(const TimetableDocument& d, int kind) {
    std::vector<std::string> out;
    for (int r = 0; r < d.Count(kind); ++r) {
      out.push_back(TrimmedText(d.RecordAt(kind, r), kAbbreviationWidth));
    }
    return out;
  }
  // The document written as a timetable file and read back.
  void SaveAndReadBack(TimetableDocument& into) {
    ScriptedPrompter readUi;
    ASSERT_EQ(LoadTod(TimetableFileBytes(doc, "Centro"), into, readUi), 1);
  }
  // The newest snapshot has this action and element and gives back the document as loaded.
  void ExpectUndoable(int action, int element) {
    const UndoHistory::Slot* slot = undo.SlotOfAge(0);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->action, action);
    EXPECT_EQ(slot->element, element);
    ASSERT_EQ(undo.RestoreSnapshot(doc, ui, 0), 1);
    std::vector<uint8_t> now = Fingerprint(doc);
    ASSERT_EQ(now.size(), before.size());
    EXPECT_TRUE(std::equal(now.begin(), now.end() - 1, before.begin()));
  }

  TimetableDocument doc;
  ScriptedPrompter ui;
  UndoHistory undo;
  std::vector<uint8_t> before;
};

}  // namespace zekodis
