/*
 * Tests Correspondence, which pairs the element records of one kind read from a file with the
 * current ones. AutoPair first pairs records in order while they match, then pairs by keys
 * (abbreviation, level and, for subjects, format) that occur once on each side; the level can
 * optionally be ignored. For teachers, element 0 is always paired with file element 0. The tests
 * then drive manual pairing, the list search, the line and title texts, and ChooseCorrespondence,
 * which shows a CorrespondenceChooser only when it is needed.
 */
#include "datawin/correspondence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/records.h"
#include "shell/codepage.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

// Fields of one test record; the format defaults to "1" and the name to empty.
struct Spec {
  const char* abbreviation;
  int level;
  const char* format = "1";
  const char* name = "";
};

// Records of one kind, built in their file layout.
class Side {
 public:
  // Allocates at least one record so data() has room even with no specs. Each record is
  // initialised for its index, then its fields are overwritten, and the format is set only for
  // subjects.
  Side(int kind, const std::vector<Spec>& specs) : kind_(kind) {
    bytes_.resize(kRecordSize[kind] * std::max<size_t>(specs.size(), 1));
    for (size_t i = 0; i < specs.size(); ++i) {
      uint8_t* r = bytes_.data() + i * kRecordSize[kind];
      InitNewRecord(kind, r, static_cast<int>(i));
      RecordView v(r);
      v.SetAbbreviation(specs[i].abbreviation);
      v.SetName(Cp1252(specs[i].name));
      v.SetLevel(specs[i].level);
      if (kind == kSubjects) SubjectRecord(r).SetFormatText(specs[i].format);
      count_ = static_cast<int>(i) + 1;
    }
  }
  // A view with a stride of kRecordSize[kind] over bytes_, usable only while this Side lives.
  ElementRecords records() const { return {bytes_.data(), count_, kRecordSize[kind_]}; }

 private:
  int kind_;
  int count_ = 0;
  std::vector<uint8_t> bytes_;
};

using Partners = std::vector<int>;
constexpr auto kCurrent = CorrespondenceSide::kCurrent;
constexpr auto kFile = CorrespondenceSide::kFile;

// With every i paired to i, no dialog is needed in mode 0, but kCorrespondenceAlwaysMode still
// asks for one.
TEST(CorrespondenceTest, IdenticalFilesPairInTheFirstPhaseWithoutDialog) {
  std::vector<Spec> specs = {{"MAT", 1, "22"}, {"LEN", 1, "3"}, {"MAT", 2, "22"}};
  Side current(kSubjects, specs), file(kSubjects, specs);
  Correspondence c(kSubjects, current.records(), file.records());
  c.AutoPair(false);
  EXPECT_EQ(c.currentPartners(), (Partners{0, 1, 2}));
  EXPECT_EQ(c.filePartners(), (Partners{0, 1, 2}));
  EXPECT_FALSE(c.SomethingToReview());
  EXPECT_FALSE(c.DialogNeeded(0));
  EXPECT_TRUE(c.DialogNeeded(kCorrespondenceAlwaysMode));
  EXPECT_EQ(c.FirstNonIdentity(), -1);
}

// MAT pairs in order, and LEN stops the first phase. The second phase pairs by unique keys: LEN
// with 3, ING with 1 and FIS with 2. HIS and QUI find no match, and current 1 is the first index
// whose partner is not itself.
TEST(CorrespondenceTest, UniqueKeysPairAfterTheFirstDifference) {
  Side current(kSubjects, {{"MAT", 1, "22"}, {"LEN", 1, "3"}, {"HIS", 1}, {"ING", 2}, {"FIS", 1}});
  Side file(kSubjects, {{"MAT", 1, "22"}, {"ING", 2}, {"FIS", 1}, {"LEN", 1, "3"}, {"QUI", 1}});
  Correspondence c(kSubjects, current.records(), file.records());
  c.AutoPair(false);
  EXPECT_EQ(c.currentPartners(), (Partners{0, 3, -1, 1, 2}));
  EXPECT_EQ(c.filePartners(), (Partners{0, 3, 4, 1, -1}));
  EXPECT_TRUE(c.SomethingToReview());
  EXPECT_EQ(c.UnpairedCount(kCurrent), 1);
  EXPECT_EQ(c.UnpairedCount(kFile), 1);
  EXPECT_EQ(c.FirstNonIdentity(), 1);
}

TEST(CorrespondenceTest, AmbiguousKeysStayUnpaired) {
  // "MAT" twice in the file, "LEN" twice among the current elements, a format differs.
  Side current(kSubjects, {{"HIS", 1}, {"MAT", 1}, {"LEN", 1}, {"LEN", 1}, {"FIS", 1, "2"}});
  // FIS differs only in format ("2" against "11"), so the format belongs to the key.
  Side file(kSubjects, {{"ING", 1}, {"MAT", 1}, {"MAT", 1}, {"LEN", 1}, {"FIS", 1, "11"}});
  Correspondence c(kSubjects, current.records(), file.records());
  c.AutoPair(false);
  EXPECT_EQ(c.currentPartners(), (Partners{-1, -1, -1, -1, -1}));
  EXPECT_TRUE(c.SomethingToReview());  // same counts, but the first pair already differs
}

TEST(CorrespondenceTest, IgnoringTheLevel) {
  // Element 0 is the teachers' fixed element, here with an empty abbreviation and level 63.
  Side current(kTeachers, {{"", 63}, {"ANA", 1}, {"LUIS", 2}, {"EVA", 3}});
  Side file(kTeachers, {{"", 63}, {"ANA", 5}, {"LUIS", 2}, {"EVA", 3}});
  Correspondence c(kTeachers, current.records(), file.records());
  c.AutoPair(false);
  // Element 0 is paired first; the first phase stops at ANA, the second pairs the others.
  EXPECT_EQ(c.currentPartners(), (Partners{0, -1, 2, 3}));
  EXPECT_TRUE(c.SomethingToReview());
  // Passing true drops the level from the key, so ANA at levels 1 and 5 pairs.
  c.AutoPair(true);
  EXPECT_EQ(c.currentPartners(), (Partners{0, 1, 2, 3}));
  EXPECT_FALSE(c.SomethingToReview());
}

TEST(CorrespondenceTest, CountsThatDifferNeedTheDialog) {
  Side current(kTeachers, {{"", 63}, {"ANA", 1}});
  Side file(kTeachers, {{"", 63}, {"ANA", 1}, {"EVA", 1}});
  Correspondence c(kTeachers, current.records(), file.records());
  c.AutoPair(false);
  EXPECT_EQ(c.currentPartners(), (Partners{0, 1}));
  // Every current element is paired, yet the counts differ, so the dialog is still needed. The
  // unpaired file element EVA is found at 2, and the current side has none.
  EXPECT_TRUE(c.DialogNeeded(0));
  EXPECT_EQ(c.NextUnpaired(kFile, 0), 2);
  EXPECT_EQ(c.NextUnpaired(kCurrent, 0), -1);
}

TEST(CorrespondenceTest, PairAndUnpairRules) {
  Side current(kTeachers, {{"", 63}, {"ANA", 1}, {"LUIS", 1}, {"EVA", 1}});
  Side file(kTeachers, {{"", 63}, {"ANA", 1}, {"PEPE", 1}, {"JUAN", 1}});
  Correspondence c(kTeachers, current.records(), file.records());
  c.AutoPair(false);
  ASSERT_EQ(c.currentPartners(), (Partners{0, 1, -1, -1}));
  struct Step {
    const char* what;
    bool pair;  // false: unpair
    int current;
    int file;
    int message;
  };
  const Step steps[] = {
      {"both unpaired", true, 2, 3, 0},
      {"current already paired", true, 2, 2, msg::kPairRule},
      {"file already paired", true, 3, 3, msg::kPairRule},
      {"element 0 with another", true, 0, 2, msg::kFixedElementsPaired},
      {"another with file element 0", true, 3, 0, msg::kFixedElementsPaired},
      {"unpair element 0", false, 0, 0, msg::kFixedElementsPaired},
      {"unpair an unpaired one", false, 3, 0, msg::kPairRule},
      {"unpair a paired one", false, 1, 0, 0},
      {"then pair it again elsewhere", true, 1, 2, 0},
  };
  for (const Step& s : steps) {
    int message = s.pair ? c.PairByUser(s.current, s.file) : c.UnpairByUser(s.current);
    EXPECT_EQ(message, s.message) << s.what;
  }
  EXPECT_EQ(c.currentPartners(), (Partners{0, 2, 3, -1}));
  EXPECT_EQ(c.filePartners(), (Partners{0, -1, 1, 2}));

  // Clearing keeps the teachers' element 0 paired.
  c.ClearPairs();
  EXPECT_EQ(c.currentPartners(), (Partners{0, -1, -1, -1}));
  EXPECT_EQ(c.filePartners(), (Partners{0, -1, -1, -1}));
  EXPECT_EQ(c.NextUnpaired(kCurrent, 3), 1);  // wraps past element 0, which stays paired
}

// Subjects have no fixed element, so index 0 unpairs and pairs like any other.
TEST(CorrespondenceTest, SubjectsHaveNoFixedElement) {
  Side current(kSubjects, {{"MAT", 1}, {"LEN", 1}});
  Side file(kSubjects, {{"LEN", 1}, {"MAT", 1}});
  Correspondence c(kSubjects, current.records(), file.records());
  c.AutoPair(false);
  EXPECT_EQ(c.currentPartners(), (Partners{1, 0}));
  EXPECT_EQ(c.UnpairByUser(0), 0);
  c.ClearPairs();
  EXPECT_EQ(c.UnpairedCount(kCurrent), 2);
  EXPECT_EQ(c.PairByUser(0, 0), 0);
}

TEST(CorrespondenceTest, ListSearchUsesAbbreviationAndNameAfterTheSelection) {
  Side side(kSubjects,
            {{"MAT", 1, "1", "Matemáticas"}, {"LEN", 1, "1", "Lengua"}, {"MUS", 1, "1", "Música"}});
  // The search starts after the selected index and wraps, never examining the selected index
  // itself; -1 starts at 0.
  SearchPattern mat("mat", {});
  EXPECT_EQ(SearchCorrespondenceList(side.records(), mat, 1), 0);   // wraps
  EXPECT_EQ(SearchCorrespondenceList(side.records(), mat, 0), -1);  // selected not examined
  EXPECT_EQ(SearchCorrespondenceList(side.records(), mat, -1), 0);  // nothing selected
  SearchPattern mus(Cp1252("MUSICA"), {false, false, true});
  EXPECT_EQ(SearchCorrespondenceList(side.records(), mus, 0), 2);
  // This pattern spans the end of an abbreviation and the start of a name, so the two are matched
  // together.
  SearchPattern nameStart(Cp1252("S  Mú"), {});
  EXPECT_EQ(SearchCorrespondenceList(side.records(), nameStart, 0), 2);
}

TEST(CorrespondenceTest, LinesAndTitle) {
  Side current(kSubjects, {{"MAT", 1, "22", "Matemáticas"}, {"LEN", 2, "3", "Lengua"}});
  Side file(kSubjects, {{"MAT", 1, "22", "Matemáticas"}});
  Correspondence c(kSubjects, current.records(), file.records());
  c.AutoPair(false);
  auto level = [](int l) { return "N" + std::to_string(l); };
  // A line holds the 1-based index, a dash, the partner's 1-based index or blanks, the
  // abbreviation, the level from the callback, the format padded with zeros to five digits ("22"
  // gives "22000") and the name.
  EXPECT_EQ(CorrespondenceLine(c, kCurrent, 0, 5, level),
            Cp1252("   1-1    MAT   N1    22000 Matemáticas"));
  EXPECT_EQ(CorrespondenceLine(c, kCurrent, 1, 5, level), "   2-     LEN   N2    30000 Lengua");
  EXPECT_EQ(CorrespondenceTitle(kTeachers, 0), "Correspondencia de Profesor");
  EXPECT_EQ(
      CorrespondenceTitle(kSubjects, kCorrespondenceAlwaysMode),
      "Correspondencia de Asignatura" + std::string(LoadMessage(msg::kUnpairedAddedRestMerged)));
}

// Counts how often the dialog is shown and returns the preset answer.
class ScriptedChooser : public CorrespondenceChooser {
 public:
  bool accept = true;
  int shown = 0;
  bool Choose(Correspondence&, int) override {
    ++shown;
    return accept;
  }
};

// ChooseCorrespondence returns 1 when no dialog is needed or the chooser accepts, and 0 when the
// chooser refuses; `shown` checks when the chooser was called.
TEST(CorrespondenceTest, ChooseShowsTheDialogOnlyWhenNeeded) {
  Side same(kSubjects, {{"MAT", 1}}), other(kSubjects, {{"LEN", 1}});
  ScriptedChooser chooser;
  Correspondence identical(kSubjects, same.records(), same.records());
  EXPECT_EQ(ChooseCorrespondence(chooser, identical, 0), 1);
  EXPECT_EQ(chooser.shown, 0);
  EXPECT_EQ(ChooseCorrespondence(chooser, identical, kCorrespondenceAlwaysMode), 1);
  EXPECT_EQ(chooser.shown, 1);
  Correspondence differing(kSubjects, same.records(), other.records());
  chooser.accept = false;
  EXPECT_EQ(ChooseCorrespondence(chooser, differing, 0), 0);
  EXPECT_EQ(chooser.shown, 2);
}

}  // namespace
}  // namespace zekodis
