// Closing the levels, types and posts editors: label texts, the question after "Cancelar", the
// repetition question and the renumbering that follows a reordering.
#include "datawin/label_editor.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shell/messages.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// For levels, the abbreviation is padded to 5 characters before a name: "AB" plus 3 blanks. With
// an empty name the abbreviation stands alone. Type labels hold only the name.
TEST(LabelText, AnEmptyNameKeepsTheAbbreviationUnpadded) {
  EXPECT_EQ(LabelTextOfRow(LabelListKind::kLevels, {"AB", ""}), "AB");
  EXPECT_EQ(LabelTextOfRow(LabelListKind::kLevels, {"AB", "Nombre"}), "AB   Nombre");
  EXPECT_EQ(LabelTextOfRow(LabelListKind::kLevels, {"", "Nombre"}), "     Nombre");
  EXPECT_EQ(LabelTextOfRow(LabelListKind::kTypes, {"", "Optativa"}), "Optativa");
}

// A level label's first five characters give the abbreviation, with trailing blanks dropped but
// leading ones kept. The name starts after them. Type labels are all name.
TEST(LabelText, BoxesSplitALabelAfterItsFifthCharacter) {
  EXPECT_EQ(RowFromLabel(LabelListKind::kLevels, "FIC  FICTICIOS"), (LabelRow{"FIC", "FICTICIOS"}));
  EXPECT_EQ(RowFromLabel(LabelListKind::kLevels, "AB"), (LabelRow{"AB", ""}));
  EXPECT_EQ(RowFromLabel(LabelListKind::kLevels, " A B Nombre"), (LabelRow{" A B", "Nombre"}));
  EXPECT_EQ(RowFromLabel(LabelListKind::kTypes, "Primeros a poner"),
            (LabelRow{"", "Primeros a poner"}));
}

// Only leading blanks go: the inner blank of "C D" stays, and an all-blank abbreviation becomes
// empty.
TEST(LabelText, LeadingBlanksAreRemovedFromAbbreviations) {
  std::vector<LabelRow> rows{{"  AB", "x"}, {"   ", ""}, {"C D", ""}};
  RemoveLeadingBlanks(rows);
  EXPECT_EQ(rows, (std::vector<LabelRow>{{"AB", "x"}, {"", ""}, {"C D", ""}}));
}

struct RepeatCase {
  const char* a;
  const char* b;
  bool repeated;
};

class RepeatedAbbreviations : public ::testing::TestWithParam<RepeatCase> {};

// Rows 4 and 9 are compared without regard to Windows-1252 case. An empty pair or a mere prefix is
// not a repetition.
TEST_P(RepeatedAbbreviations, AreFoundWithoutRegardToCase) {
  std::vector<LabelRow> rows(kLevelRows);
  rows[4].abbreviation = GetParam().a;
  rows[9].abbreviation = GetParam().b;
  const std::optional<std::pair<int, int>> expected =
      GetParam().repeated ? std::optional(std::make_pair(4, 9)) : std::nullopt;
  EXPECT_EQ(RepeatedAbbreviation(rows), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RepeatedAbbreviations,
                         ::testing::Values(RepeatCase{"ab", "AB", true},
                                           RepeatCase{"ab", "abc", false},
                                           RepeatCase{"", "", false},
                                           RepeatCase{"MAT", "MAT", true},
                                           RepeatCase{"\xe1", "\xc1", true}));  // á Á

// Rows 0 and 62 share FIC, yet no pair is reported, because the fixed level is left out of the
// comparison.
TEST(RepeatedAbbreviationCheck, TheFixedLevelIsNotCompared) {
  std::vector<LabelRow> rows(kLevelRows);
  rows[0].abbreviation = "FIC";
  rows[62].abbreviation = "FIC";
  EXPECT_FALSE(RepeatedAbbreviation(rows).has_value());
}

class EditorClose : public ::testing::Test {
 protected:
  void SetUp() override {
    TodFileBuilder b;
    // Levels 0 to 2 are labelled. T1 has level 2 and T2 level 0, and they load as teachers 1 and 2
    // after the fixed first record.
    b.SetLabel(LevelLabelIndex(kTeachers, 0), "MAT  Matematicas");
    b.SetLabel(LevelLabelIndex(kTeachers, 1), "LEN  Lengua");
    b.SetLabel(LevelLabelIndex(kTeachers, 2), "ING  Ingles");
    b.AddTeacher("T1", "Uno", 2, 10);
    b.AddTeacher("T2", "Dos", 0, 10);
    ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
    // Clears the modified state, so each test can see whether closing the editor changed the data.
    doc.modified.SetLoadedOrSaved();
  }
  CodeArrangement Levels() {
    return CodeArrangement(LabelListKind::kLevels,
                           LoadLabelRows(doc, LabelListKind::kLevels, kTeachers));
  }

  TimetableDocument doc;
  ScriptedPrompter ui;
};

// Moving ING to the front shifts MAT and LEN down by one. Accepting renumbers the teachers: T1
// goes from 2 to 0, and T2 from 0 to 1.
TEST_F(EditorClose, AcceptStoresTheMovedLabelsAndRenumbers) {
  CodeArrangement a = Levels();
  a.MoveRow(2, 0);
  EXPECT_EQ(CloseLabelEditor(doc, ui, kTeachers, a, true), 1);
  EXPECT_EQ(doc.labels.Text(LevelLabelIndex(kTeachers, 0)), "ING  Ingles");
  EXPECT_EQ(doc.labels.Text(LevelLabelIndex(kTeachers, 1)), "MAT  Matematicas");
  EXPECT_EQ(doc.TeacherAt(1).Level(), 0);
  EXPECT_EQ(doc.TeacherAt(2).Level(), 1);
  EXPECT_TRUE(ui.AskedIds().empty());
  EXPECT_TRUE(doc.modified.IsDataModified());
}

TEST_F(EditorClose, CancelWithChangesAndYesChangesNothing) {
  CodeArrangement a = Levels();
  a.MoveRow(2, 0);
  a.rows()[5] = {"NEW", ""};
  const std::vector<uint8_t> before = Fingerprint(doc);
  ui.Answer(kAnswerYes);
  // Answering yes to the abandon question returns -1 and leaves the document byte-for-byte as
  // loaded.
  EXPECT_EQ(CloseLabelEditor(doc, ui, kTeachers, a, false), -1);
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kAbandonChanges});
  EXPECT_EQ(Fingerprint(doc), before);
  EXPECT_FALSE(doc.modified.IsDataModified());
}

TEST_F(EditorClose, CancelWithChangesAndNoStoresThem) {
  CodeArrangement a = Levels();
  a.rows()[5] = {"NEW", "Nuevo"};
  ui.Answer(kAnswerNo);
  // Answering no keeps the changes: the row is stored as "NEW  Nuevo" and 1 is returned.
  EXPECT_EQ(CloseLabelEditor(doc, ui, kTeachers, a, false), 1);
  EXPECT_EQ(doc.labels.Text(LevelLabelIndex(kTeachers, 5)), "NEW  Nuevo");
}

TEST_F(EditorClose, CancelWithoutChangesAsksNothing) {
  EXPECT_EQ(CloseLabelEditor(doc, ui, kTeachers, Levels(), false), 1);
  EXPECT_TRUE(ui.AskedIds().empty());
  EXPECT_FALSE(doc.modified.IsDataModified());
}

TEST_F(EditorClose, CancelAfterSwappingTwoEqualLabelsStillAsks) {
  // Levels 10 and 11 are both empty: the texts stay, the order of the codes does not.
  doc.TeacherAt(1).SetLevel(10);
  CodeArrangement a = Levels();
  a.MoveRow(10, 11);
  ui.Answer(kAnswerYes);
  EXPECT_EQ(CloseLabelEditor(doc, ui, kTeachers, a, false), -1);
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kAbandonChanges});
  EXPECT_EQ(doc.TeacherAt(1).Level(), 10);
}

TEST_F(EditorClose, RepeatedAbbreviationAsksAndNoReopens) {
  CodeArrangement a = Levels();
  a.rows()[7] = {"len", ""};
  ui.Answer(kAnswerNo);
  // "len" in row 7 repeats LEN in row 1, reported one-based as "2-8". Answering no returns 0 so
  // the editor stays open, but the labels are stored already.
  EXPECT_EQ(CloseLabelEditor(doc, ui, kTeachers, a, true), 0);
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].messageId, msg::kRepeatedLevelAbbreviation);
  EXPECT_NE(ui.Boxes()[0].text.find("2-8\n"), std::string::npos) << ui.Boxes()[0].text;
  // The names stay stored.
  EXPECT_EQ(doc.labels.Text(LevelLabelIndex(kTeachers, 7)), "len");
}

TEST_F(EditorClose, RepeatedAbbreviationYesCloses) {
  CodeArrangement a = Levels();
  a.rows()[7] = {"len", ""};
  ui.Answer(kAnswerYes);
  EXPECT_EQ(CloseLabelEditor(doc, ui, kTeachers, a, true), 1);
}

TEST_F(EditorClose, PostsAreStoredWithoutRenumbering) {
  // Posts are stored at kPostLabelBase plus the row index, and teachers are not renumbered.
  CodeArrangement a(LabelListKind::kPosts, LoadLabelRows(doc, LabelListKind::kPosts, kTeachers));
  a.rows()[0] = {"DIR", "Director"};
  a.rows()[62] = {"OTR", "Otro"};
  EXPECT_EQ(CloseLabelEditor(doc, ui, kTeachers, a, true), 1);
  EXPECT_EQ(doc.labels.Text(kPostLabelBase), "DIR  Director");
  EXPECT_EQ(doc.labels.Text(kPostLabelBase + 62), "OTR  Otro");
}

TEST_F(EditorClose, TypesAreStoredAndTheirBitsRemapped) {
  // Types are bits: type 2 is bit 1. Moving row 1 to row 0 remaps the teacher's 0b10 to 0b01.
  doc.TeacherAt(1).SetTypes(0b10);  // type 2
  CodeArrangement a(LabelListKind::kTypes, LoadLabelRows(doc, LabelListKind::kTypes, kTeachers));
  a.rows()[1].name = "Tutor";
  a.MoveRow(1, 0);
  EXPECT_EQ(CloseLabelEditor(doc, ui, kTeachers, a, true), 1);
  EXPECT_EQ(doc.labels.Text(TypeLabelIndex(kTeachers, 0)), "Tutor");
  EXPECT_EQ(doc.TeacherAt(1).Types(), 0b01);
}

}  // namespace
}  // namespace zekodis
