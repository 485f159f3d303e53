/*
 * Builds the hand-worked school and opens documents as the distribution window does.
 * OpenedDistribution loads built bytes, marks the document as just loaded, then creates the model
 * and assigns its options and highlight before calling its Open. DistributionSession adds an undo
 * history reset for the distribution window and a fingerprint of the document as opened, against
 * which each undo restore is checked.
 */
#include "support/distribution_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "database/tod_layout.h"
#include "support/tod_builder.h"

namespace zekodis {

// Clears the eight bytes, 64 department bits, then sets bit d % 8 of byte d / 8 for each
// department: department 5 sets 0x20 in the first byte.
void SetDepartmentBits(TodFileBuilder& b, size_t offset, std::initializer_list<int> departments) {
  for (int i = 0; i < 8; ++i) b.general()[offset + i] = 0;
  for (int d : departments) b.general()[offset + d / 8] |= static_cast<uint8_t>(1 << (d % 8));
}

TodFileBuilder HandWorkedSchool() {
  TodFileBuilder b;
  b.SetLabel(LevelLabelIndex(kTeachers, 0), "MAT  Matematicas");
  b.SetLabel(LevelLabelIndex(kTeachers, 1), "LEN  Lengua");
  b.SetLabel(LevelLabelIndex(kTeachers, 5), "EMP  Vacio");
  // The last argument gives the weekly hours as digits that add up: "22" is 4 hours, "3" is 3 and
  // "1111" is 4.
  b.AddSubject("MAT1", "Matematicas 1", 1, 0, "22");
  b.AddSubject("MAT2", "Matematicas 2", 2, 0, "3");
  b.AddSubject("LEN1", "Lengua 1", 1, 1, "1111");
  b.AddSubject("TUT", "Tutoria", 1, 64, "1");
  b.AddSubject("REL", "Religion", 63, 0, "2");
  // Swaps the display positions of s0 and s2.
  b.Subject(0).SetOrderEntry(2);
  b.Subject(2).SetOrderEntry(0);
  b.AddTeacher("ANA", "Ana", 0, 0);
  b.AddTeacher("LUIS", "Luis", 1, 18);
  b.AddTeacher("EVA", "Eva", 0, 10);
  b.AddEntry(1, 0, 0);
  b.AddEntry(2, 1, 2);
  b.AddEntry(0, 0, 0);
  b.AddEntry(1, 0, 1);
  b.AddEntry(0, 63, 3);
  b.AddEntry(1, 0, 0);
  b.AddEntry(2, 1, 0);
  b.AddEntry(0, 1, 2);
  b.AddEntry(3, 0, 3);
  b.AddEntry(0, 0, 4);
  SetDepartmentBits(b, tod::kDepartmentSelectionOffset, {0, 5});
  SetDepartmentBits(b, tod::kEmptyDepartmentSelectionOffset, {1, 5});
  return b;
}

bool OpenedDistribution::Open(const TodFileBuilder& b, DistributionViewOptions options,
                              int highlight) {
  // Any result of LoadTod other than 1 counts as a failed read.
  if (LoadTod(b.Build(), doc, ui) != 1) return false;
  doc.modified.SetLoadedOrSaved();
  model = std::make_unique<DistributionModel>(doc, ui, notice);
  model->options = options;
  model->highlightDepartment = highlight;
  // Options and highlight are assigned before the model's Open is called.
  model->Open();
  return true;
}

std::vector<DistributionEntry> OpenedDistribution::Entries() const {
  // Works on a copy of the distribution bytes, so listing entries cannot alter the document.
  std::vector<uint8_t> bytes = doc.distribution;
  DistributionTable table(bytes);
  std::vector<DistributionEntry> entries;
  for (int i = 0; i < table.Count(); ++i) entries.push_back(table.At(i));
  return entries;
}

DistributionSession::DistributionSession(const TodFileBuilder& b, DistributionViewOptions options) {
  EXPECT_TRUE(o.Open(b, options));
  // The history is reset on the opened document and tied to the distribution window before the
  // fingerprint is taken.
  undo.ResetUndo(o.doc);
  undo.SetActiveWindow(kDistributionWindow);
  opened = Fingerprint(o.doc);
}

std::vector<std::tuple<int, int, int>> DistributionSession::Entries() const {
  std::vector<std::tuple<int, int, int>> out;
  for (const DistributionEntry& e : o.Entries())
    out.emplace_back(e.Teacher(), e.Department(), e.Subject());
  return out;
}

void DistributionSession::ExpectUndoable(int action, int element) {
  const UndoHistory::Slot* slot = undo.SlotOfAge(0);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->action, action);
  EXPECT_EQ(slot->element, element);
  EXPECT_EQ(slot->window, kDistributionWindow + 1);  // stored as the window + 1
  // Restoring the newest snapshot, age 0, must report 1.
  ASSERT_EQ(undo.RestoreSnapshot(o.doc, o.ui, 0), 1);
  // Every byte but the last, the modified flags, which a restore leaves as they are.
  std::vector<uint8_t> now = Fingerprint(o.doc);
  ASSERT_EQ(now.size(), opened.size());
  EXPECT_TRUE(std::equal(now.begin(), now.end() - 1, opened.begin()));
}

void DistributionSession::ExpectNoSnapshot() const {
  EXPECT_EQ(undo.SlotOfAge(0), nullptr);
}

}  // namespace zekodis
