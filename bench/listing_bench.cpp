// The general listing of the whole distribution (the frame's "Impresión de Reparto en
// Departamentos...") at the largest sizes the format allows: 4092 subjects, 509 teachers, 40,000
// entries. A run builds the rows of every department and prints every line on the page model,
// measured by a fixed-width measurer and handed to a device that keeps nothing: the work of the
// printout without GDI. The target is a ratio, within one run, to one pass over the entries.
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>

#include "bench/cpu_timing.h"
#include "bench/record_pass.h"
#include "database/tod_reader.h"
#include "distribution/distribution_model.h"
#include "distribution/general_listing.h"
#include "distribution/listing_printout.h"
#include "distribution/removed_notes.h"
#include "output/page_layout.h"
#include "shell/messages.h"
#include "support/largest_school.h"

namespace zekodis {
namespace {

using bench::BestSeconds;

class QuietNotice : public RemovedNotesNotice {
 public:
  void ShowRemovedNotes(RemovedNotesForm, const std::vector<RemovedNote>&) override {}
};

// Courier-like: every character 50 pixels wide, lines 100 high, on a 600 dpi A4 page.
class FixedMeasurer : public TextMeasurer {
 public:
  FontMetrics Metrics(FontChoice) const override { return {83, 50, 50, 13, 17}; }
  int TextWidth(std::string_view text, FontChoice) const override {
    return static_cast<int>(text.size()) * 50;
  }
  int TextHeight(std::string_view, FontChoice) const override { return 83; }
};

class DiscardingSink : public PageSink {
 public:
  int StartDocument() override { return 1; }
  int StartPage() override { return 1; }
  int EndPage(const RecordedPage& page, int) override {
    ops += page.ops.size();
    return 1;
  }
  void EndDocument() override {}
  PrintDateTime Now() const override { return {}; }
  size_t ops = 0;
};

struct OpenedSchool {
  TimetableDocument doc;
  bench::QuietPrompter ui;
  QuietNotice notice;
  DistributionModel model{doc, ui, notice};

  OpenedSchool() {
    ReadTimetableBytes(LargestSchool(40000, 3000).Build(), "largest.tod", doc, ui, {});
    model.Open();
  }
};

// One pass over the entries: every entry's hours added to its department.
int OnePass(const OpenedSchool& school) {
  std::array<int, kDepartmentValues> hours{};
  const uint8_t* p = school.doc.distribution.data();
  const size_t n = (school.doc.distribution.size() - 2) / 4;
  for (size_t i = 0; i < n; ++i, p += 4) {
    hours[p[1] >> 1] += school.model.SubjectHours((p[2] | (p[3] << 8)) & 0x0FFF);
  }
  return hours[0] + hours[17];
}

// The rows built and every line printed; the number of drawing operations handed to the device.
size_t LayOutListing(OpenedSchool& school, bool printNotes) {
  const DistributionList rows = WholeDistributionListing(school.model);
  const FixedMeasurer measurer;
  DiscardingSink sink;
  PrintLayout layout;
  layout.KeepPages(false);  // as RunPrintout prints
  PrintChoices choices;
  choices.title = std::string(LoadMessage(msg::kDistributionListingTitle));
  layout.SetChoices(choices);
  layout.SetRequiredColumns(ListingRequiredColumns(ListingVariant::kDistribution));
  const PrinterPage a4{4960, 7016, 210, 297, 4960, 7016, 0, 0};
  layout.Prepare(a4, measurer, 19, "IES Valle del Tajo", PrintColourTable{});
  layout.ShortenBody(ListingShortenedLines(false));
  if (layout.BeginPrintJob(sink) && layout.BeginFirstPage()) {
    ListingPrintout printout{&school.doc,
                             &rows,
                             ListingVariant::kDistribution,
                             PresetListingLabels(msg::kDistributionListingTitle),
                             printNotes,
                             false};
    if (PrintListingLines(layout, printout)) layout.FinishDocument(1);
  }
  layout.EndPrintJob();
  layout.ReleasePrinter();
  return sink.ops;
}

void BM_ListingLayout(benchmark::State& state) {
  OpenedSchool school;
  size_t ops = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ops = LayOutListing(school, state.range(0) != 0));
  state.counters["ops"] = static_cast<double>(ops);
}
BENCHMARK(BM_ListingLayout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Target: the listing laid out in at most 20 passes over the entries.
void BM_ListingRatios(benchmark::State& state) {
  OpenedSchool school;
  for (auto _ : state) {
    const double pass = BestSeconds([&] { benchmark::DoNotOptimize(OnePass(school)); }, 200);
    const double listing =
        BestSeconds([&] { benchmark::DoNotOptimize(LayOutListing(school, false)); }, 10);
    const double withNotes =
        BestSeconds([&] { benchmark::DoNotOptimize(LayOutListing(school, true)); }, 10);
    state.counters["listing/pass(<=20)"] = listing / pass;
    state.counters["listingWithNotes/pass"] = withNotes / pass;
  }
}
BENCHMARK(BM_ListingRatios)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zekodis
