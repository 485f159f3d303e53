#pragma once
// Fixtures for the distribution model: a hand-worked school and a document opened as the
// distribution window opens it.
#include <memory>
#include <tuple>
#include <vector>

#include "database/tod_file_builder.h"
#include "database/undo.h"
#include "distribution/distribution_model.h"
#include "distribution/removed_notes.h"
#include "shell/scripted_prompter.h"

namespace zekodis {

// Departments (teacher levels) 0 MAT, 1 LEN, 5 EMP (no teachers); subject levels 1, 2, 63.
// Subjects (display positions of s0 and s2 swapped):
//   s0 MAT1 level 1 own 0, 4 h   s1 MAT2 level 2 own 0, 3 h   s2 LEN1 level 1 own 1, 4 h
//   s3 TUT  level 1 own 64, 1 h  s4 REL  level 63 own 0, 2 h
// Teachers: t1 ANA dept 0, weekly 0; t2 LUIS dept 1, weekly 18; t3 EVA dept 0, weekly 10.
// Entries (teacher, department, subject), unsorted: (1,0,0) (2,1,2) (0,0,0) (1,0,1) (0,63,3)
// (1,0,0) (2,1,0) (0,1,2) (3,0,3) (0,0,4). Departments 0 and 5 selected; 1 and 5 chosen to be
// seen in the SIN DEPTO list. No notes.
TodFileBuilder HandWorkedSchool();

void SetDepartmentBits(TodFileBuilder& b, size_t offset, std::initializer_list<int> departments);

// A document read from built bytes and opened as the distribution window does.
struct OpenedDistribution {
  TimetableDocument doc;
  ScriptedPrompter ui;
  RecordingRemovedNotesNotice notice;
  std::unique_ptr<DistributionModel> model;

  // False when the bytes could not be read.
  bool Open(const TodFileBuilder& b, DistributionViewOptions options = {},
            int highlight = kNoHighlight);
  std::vector<DistributionEntry> Entries() const;
};

// A document opened as the distribution window opens it, with an empty undo history taken in
// the distribution window, and its bytes as opened.
struct DistributionSession {
  OpenedDistribution o;
  UndoHistory undo;
  std::vector<uint8_t> opened;

  explicit DistributionSession(const TodFileBuilder& b, DistributionViewOptions options = {});
  // (teacher, department, subject) of every entry, in table order.
  std::vector<std::tuple<int, int, int>> Entries() const;
  // The newest snapshot was taken in the distribution window with this action and element, and
  // restoring it gives back the bytes as opened.
  void ExpectUndoable(int action, int element);
  void ExpectNoSnapshot() const;
};

}  // namespace zekodis
