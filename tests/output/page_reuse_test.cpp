// A layout that keeps only the page being printed (as the program prints) hands its device the
// same pages as one that keeps every page, though it writes each page over the one before: pages
// with fewer operations than the last, texts where lines were and lines where texts were, texts
// longer and shorter than the ones they replace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/page_layout.h"
#include "print_fakes.h"

namespace zekodis {
namespace {

using testing::FakeMeasurer;
using testing::FakeSink;

constexpr PrinterPage kPage{1000, 1000, 200, 200, 1000, 1000, 0, 0};

// 120 lines; the first page's lines have three cells, the second's one long text and a column
// line first, the later ones one short text; every fifth line ends with a column line.
std::vector<RecordedPage> PrintedPages(bool keepPages, size_t& kept) {
  FakeMeasurer measurer;
  FakeSink sink;
  PrintLayout layout;
  layout.KeepPages(keepPages);
  PrintChoices choices;
  choices.title = "Prueba";
  layout.SetChoices(choices);
  layout.SetRequiredColumns(60);
  layout.Prepare(kPage, measurer, 1, "Centro", {});
  EXPECT_TRUE(layout.BeginPrintJob(sink));
  EXPECT_TRUE(layout.BeginFirstPage());
  for (int line = 1; line <= 120; ++line) {
    if (!layout.AdvanceLine(1)) break;
    const int page = layout.pageCounter();
    if (page == 0) {
      layout.PrintCell("fila " + std::to_string(line), 0, 10);
      layout.PrintCell(std::to_string(line * 7), 10, 20, kDrawRight);
      layout.PrintCell("-", 20, 21);
    } else if (page == 1) {
      layout.PrintColumnLine(41);
      layout.PrintCell("una fila bastante larga de la segunda pagina " + std::to_string(line), 21,
                       80);
    } else {
      layout.PrintCell(std::to_string(line), 0, 5);
    }
    if (line % 5 == 0) layout.PrintColumnLine(3);
  }
  layout.FinishDocument(1);
  layout.EndPrintJob();
  kept = layout.pages().size();
  return sink.endedPages;
}

TEST(PageReuse, TheDeviceGetsTheSamePages) {
  size_t keptAll = 0;
  size_t keptOne = 0;
  const std::vector<RecordedPage> all = PrintedPages(true, keptAll);
  const std::vector<RecordedPage> reused = PrintedPages(false, keptOne);
  ASSERT_GE(all.size(), 3u);  // 120 lines of 20 pixels on pages of about 40 lines
  EXPECT_EQ(keptAll, all.size());
  EXPECT_EQ(keptOne, 1u);
  ASSERT_EQ(reused.size(), all.size());
  for (size_t p = 0; p < all.size(); ++p) EXPECT_TRUE(reused[p].ops == all[p].ops) << p;
  // The pages shrink: the first has four operations a line, the last one or two.
  EXPECT_GT(all[0].ops.size(), all[1].ops.size());
  EXPECT_GT(all[1].ops.size(), all.back().ops.size());
}

}  // namespace
}  // namespace zekodis
