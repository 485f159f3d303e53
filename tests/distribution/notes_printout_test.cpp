// 2545 "Imprimir notas...": the notes of the selected departments of the hand-worked school
// (0 MAT and 5 EMP selected). The fake printer's characters are
// 10 pixels wide.
#include "distribution/notes_printout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/print_fakes.h"
#include "support/distribution_fixture.h"

namespace zekodis {
namespace {

using testing::FakeMeasurer;
using testing::FakeSink;

TEST(NotesPrintout, HeadingOnlyBeforeTheFirstNoteOfASelectedDepartment) {
  OpenedDistribution o;
  ASSERT_TRUE(o.Open(HandWorkedSchool()));
  NoteTable notes = o.model->Notes();
  // Level 1 of MAT added before its heading's note: the pane order puts the heading first.
  ASSERT_TRUE(notes.AppendNote(o.ui, {0, kLevelRowItem + 1}, "Nivel\r\nuno"));
  ASSERT_TRUE(notes.AppendNote(o.ui, {0, kHeadingItem}, "Cabecera"));
  ASSERT_TRUE(notes.AppendNote(o.ui, {512, kHeadingItem}, "LEN no seleccionado"));
  UndoHistory undo;
  NoteCommands commands(*o.model, undo, o.ui);
  const std::vector<NotesPrintoutItem> items = NotesPrintoutItems(commands, *o.model);
  ASSERT_EQ(items.size(), 3u);  // EMP has no notes: no heading of its own
  EXPECT_EQ(items[0].heading, " 1 MAT    Matematicas");
  EXPECT_EQ(items[1].heading, "");
  EXPECT_EQ(items[1].text, "Cabecera");
  // A note is printed as its note line: the line break shows as a backslash.
  EXPECT_EQ(items[2].text, "Nivel\\uno");
}

// Page of 1000 pixels, 60 columns: left margin 100, 90 characters a line; the text starts at
// column 12 (x 220) and wraps at 78 characters.
TEST(NotesPrintout, LabelsAndTextInTheirColumns) {
  FakeMeasurer measurer;
  FakeSink sink;
  PrintLayout layout;
  layout.SetRequiredColumns(60);
  layout.Prepare({1000, 1000, 200, 200, 1000, 1000, 0, 0}, measurer, 1, "", {});
  ASSERT_EQ(layout.charsPerLine(), 90);
  ASSERT_TRUE(layout.BeginPrintJob(sink));
  ASSERT_TRUE(layout.BeginFirstPage());
  const std::string longText = std::string(70, 'x') + " " + std::string(20, 'y');
  ASSERT_TRUE(PrintNotesItems(layout, measurer,
                              {{"Cabecera", "", "", ""}, {"", "MAT1 ", "ANA  ", longText}}));
  layout.FinishDocument(0);
  std::vector<TextOp> texts;
  for (const PageOp& op : sink.endedPages.at(0).ops) texts.push_back(std::get<TextOp>(op));
  ASSERT_EQ(texts.size(), 5u);
  EXPECT_EQ(texts[0].text, "Cabecera");
  EXPECT_EQ(texts[0].rect, (PageRect{100, 80, 1000, 100}));
  EXPECT_EQ(texts[1].rect, (PageRect{100, 100, 150, 120}));
  EXPECT_EQ(texts[2].rect, (PageRect{160, 100, 210, 120}));
  EXPECT_EQ(texts[3].text, std::string(70, 'x'));
  EXPECT_EQ(texts[3].rect, (PageRect{220, 100, 1000, 120}));
  EXPECT_EQ(texts[4].text, std::string(20, 'y'));
  EXPECT_EQ(texts[4].rect, (PageRect{220, 120, 1000, 140}));
}

}  // namespace
}  // namespace zekodis
