// Pairing the codes read back from a file with the current ones.
#include "datawin/code_correspondence.h"

#include <gtest/gtest.h>

#include <vector>

#include "shell/messages.h"
#include "shell/scripted_prompter.h"

namespace zekodis {
namespace {

// Builds a full level list. The given abbreviations fill the first rows, each with name "n" +
// abbreviation. The rows after them stay empty, and the last row is the fixed FIC/FICTICIOS row.
std::vector<LabelRow> Levels(std::initializer_list<const char*> abbreviations) {
  std::vector<LabelRow> rows(kLevelRows);
  int i = 0;
  for (const char* a : abbreviations) rows[i++] = {a, std::string("n") + a};
  rows.back() = {"FIC", "FICTICIOS"};
  return rows;
}

// File partner of each of the first n current codes, -1 where unpaired.
std::vector<int> CurrentPartners(const CodeCorrespondence& c, int n) {
  std::vector<int> partners;
  for (int i = 0; i < n; ++i) partners.push_back(c.PartnerOfCurrent(i));
  return partners;
}

TEST(CodeCorrespondence, AutoPairTakesTheFirstEqualAbbreviation) {
  CodeCorrespondence c(LabelListKind::kLevels, Levels({"MAT", "LEN", "ING", "MAT"}),
                       Levels({"len", "mat", "MAT", "FRA"}));
  // Abbreviations compare without regard to case, and each current code takes the first file code
  // that is still free. Current MAT takes "mat" (1), LEN takes "len" (0), the second MAT takes
  // "MAT" (2), and ING finds nothing.
  c.AutoPair();
  // Empty abbreviations pair in order too: current 4.. with file 4..
  EXPECT_EQ(CurrentPartners(c, 5), (std::vector<int>{1, 0, -1, 2, 4}));
  // The fixed last row, 62, pairs with itself; the one unpaired code counted next is ING.
  EXPECT_EQ(c.PartnerOfCurrent(62), 62);
  EXPECT_EQ(c.UnpairedCount(), 1);
}

TEST(CodeCorrespondence, TypesPairByName) {
  std::vector<LabelRow> current(kTypeRows);
  std::vector<LabelRow> file(kTypeRows);
  for (int i = 0; i < kTypeRows; ++i) {
    current[i].name = "c" + std::to_string(i);
    file[i].name = "f" + std::to_string(i);
  }
  current[0].name = "Taller";
  file[3].name = "TALLER";
  CodeCorrespondence c(LabelListKind::kTypes, current, file);
  // Types pair by name, also without regard to case: "Taller" finds "TALLER" at 3. Of the 16 rows,
  // 15 is fixed and 0 is paired, which leaves 14 unpaired.
  c.AutoPair();
  EXPECT_EQ(c.PartnerOfCurrent(0), 3);
  EXPECT_EQ(c.PartnerOfCurrent(15), 15);
  EXPECT_EQ(c.UnpairedCount(), 14);
}

TEST(CodeCorrespondence, UserPairingFollowsTheRules) {
  CodeCorrespondence c(LabelListKind::kLevels, Levels({"A", "B"}), Levels({"X", "Y"}));
  c.ClearPairs();
  // PairByUser and UnpairByUser return 0 on success or a message id. A code already paired on
  // either side gives kPairRule, and row 62 gives kLevel63NotEditable.
  EXPECT_EQ(c.PairByUser(0, 1), 0);
  EXPECT_EQ(c.PairByUser(0, 0), msg::kPairRule);
  EXPECT_EQ(c.PairByUser(1, 1), msg::kPairRule);
  EXPECT_EQ(c.PairByUser(62, 2), msg::kLevel63NotEditable);
  EXPECT_EQ(c.UnpairByUser(62), msg::kLevel63NotEditable);
  EXPECT_EQ(c.UnpairByUser(1), msg::kPairRule);
  EXPECT_EQ(c.UnpairByUser(0), 0);
  EXPECT_EQ(c.PartnerOfFile(1), -1);
}

TEST(CodeCorrespondence, NextUnpairedWraps) {
  CodeCorrespondence c(LabelListKind::kLevels, Levels({"A"}), Levels({"A"}));
  c.AutoPair();  // every code pairs: empty abbreviations are equal
  // -1 means no unpaired code is left. The search includes the start index (3 from 3) and wraps
  // past the end (from 10 back to 3, and on the file side from 61).
  EXPECT_EQ(c.NextUnpairedCurrent(0), -1);
  c.UnpairByUser(3);
  EXPECT_EQ(c.NextUnpairedCurrent(10), 3);
  EXPECT_EQ(c.NextUnpairedCurrent(3), 3);
  EXPECT_EQ(c.NextUnpairedFile(61), 3);
}

TEST(CodeCorrespondence, AcceptWithUnpairedAsksAndNoKeepsTheDialog) {
  CodeCorrespondence c(LabelListKind::kLevels, Levels({"A", "B"}), Levels({"B", "A"}));
  c.ClearPairs();
  ScriptedPrompter ui;
  ui.Answer(kAnswerNo);
  // With codes left unpaired, Accept asks kUnpairedAddedInOrder. No returns false and changes
  // nothing, so rows 0..61 all stay unpaired.
  EXPECT_FALSE(c.Accept(ui));
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kUnpairedAddedInOrder});
  EXPECT_EQ(c.UnpairedCount(), 62);
}

TEST(CodeCorrespondence, AcceptYesPairsTheRestInOrderAndMovesTheCodes) {
  // Current: A B C; file: C A X. C and A pair by hand; B takes the next free file code, 2.
  CodeCorrespondence c(LabelListKind::kLevels, Levels({"A", "B", "C"}), Levels({"C", "A", "X"}));
  c.ClearPairs();
  ASSERT_EQ(c.PairByUser(2, 0), 0);
  ASSERT_EQ(c.PairByUser(0, 1), 0);
  ScriptedPrompter ui;
  ui.Answer(kAnswerYes);
  ASSERT_TRUE(c.Accept(ui));
  // Yes gives each remaining current code, in order, the lowest free file code: B takes 2, then D
  // takes 3.
  EXPECT_EQ(CurrentPartners(c, 4), (std::vector<int>{1, 2, 0, 3}));

  CodeArrangement a(LabelListKind::kLevels, Levels({"A", "B", "C"}));
  // After ApplyTo, the rows carry the file's texts in file order (row 2 reads X, not B), and
  // map()[p] is the old current code now at position p.
  c.ApplyTo(a);
  EXPECT_EQ(a.rows()[0].abbreviation, "C");
  EXPECT_EQ(a.rows()[2].abbreviation, "X");
  // Position 0 holds old code 2 (C), 1 old code 0 (A), 2 old code 1 (B).
  EXPECT_EQ(std::vector<int>(a.map().begin(), a.map().begin() + 4), (std::vector<int>{2, 0, 1, 3}));
  EXPECT_EQ(a.map()[62], 62);
}

TEST(CodeCorrespondence, ApplyComposesWithAnEarlierMove) {
  CodeArrangement a(LabelListKind::kLevels, Levels({"A", "B"}));
  a.MoveRow(1, 0);  // B A: map 1 0
  // The earlier move left map 1 0; pairing undoes it, and the result is composed with that map, so
  // the final map is the identity.
  CodeCorrespondence c(LabelListKind::kLevels, a.rows(), Levels({"A", "B"}));
  c.AutoPair();
  c.ApplyTo(a);
  EXPECT_EQ(a.rows()[0].abbreviation, "A");
  EXPECT_TRUE(IsIdentity(a.map()));
}

TEST(CodeCorrespondence, LinesShowNumbersPartnerAndText) {
  CodeCorrespondence c(LabelListKind::kLevels, Levels({"MAT", "LEN"}), Levels({"LEN", "FRA"}));
  c.AutoPair();
  // A line holds the 1-based code, a dash, the partner's 1-based number or blanks, the padded
  // abbreviation and the name. The first argument picks the side.
  EXPECT_EQ(c.Line(false, 1), " 2- 1 LEN   nLEN");
  EXPECT_EQ(c.Line(false, 0), " 1-   MAT   nMAT");
  EXPECT_EQ(c.Line(true, 62), "63-63 FIC   FICTICIOS");
}

}  // namespace
}  // namespace zekodis
