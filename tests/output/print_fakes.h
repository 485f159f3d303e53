#pragma once
// A printer for the page model's tests: fixed-width fonts whose sizes the test chooses, and a
// device side that records what the engine asked of it and answers with scripted results.
#include <array>
#include <string_view>
#include <vector>

#include "output/measurer.h"
#include "output/page_layout.h"

namespace zekodis::testing {

// Every character of a font is `width` pixels wide; a text is `height` pixels high.
struct FakeFont {
  int width = 10;
  int height = 18;
  int maxWidth = 10;
  int internalLeading = 3;
  int externalLeading = 2;
};

class FakeMeasurer : public TextMeasurer {
 public:
  FakeMeasurer() { bold = FakeFont{12, 18, 12, 3, 2}; }
  std::array<FakeFont, kPrintFontCount> fonts{};
  FakeFont bold;

  FontMetrics Metrics(FontChoice f) const override {
    const FakeFont& font = Of(f);
    return {font.height, font.width, font.maxWidth, font.internalLeading, font.externalLeading};
  }
  int TextWidth(std::string_view text, FontChoice f) const override {
    return static_cast<int>(text.size()) * Of(f).width;
  }
  int TextHeight(std::string_view, FontChoice f) const override { return Of(f).height; }

 private:
  const FakeFont& Of(FontChoice f) const { return f.bold ? bold : fonts[f.font]; }
};

class FakeSink : public PageSink {
 public:
  // Results of the spooler calls, the n-th EndPage answering endPageResults[n] (1 past the end).
  int startDocumentResult = 1;
  int startPageResult = 1;
  std::vector<int> endPageResults;
  PrintDateTime now{5, 3, 2014, 9, 7};
  // A hook the test sets to press "Cancelar" after a page.
  int cancelAfterPage = 0;
  PrintLayout* layout = nullptr;

  int startDocuments = 0;
  int startPages = 0;
  int endDocuments = 0;
  std::vector<int> endedPageNumbers;
  std::vector<RecordedPage> endedPages;

  int StartDocument() override {
    ++startDocuments;
    return startDocumentResult;
  }
  int StartPage() override {
    ++startPages;
    return startPageResult;
  }
  int EndPage(const RecordedPage& page, int pageNumber) override {
    endedPageNumbers.push_back(pageNumber);
    endedPages.push_back(page);
    if (layout != nullptr && pageNumber == cancelAfterPage) layout->Cancel();
    const size_t n = endedPageNumbers.size() - 1;
    return n < endPageResults.size() ? endPageResults[n] : 1;
  }
  void EndDocument() override { ++endDocuments; }
  PrintDateTime Now() const override { return now; }
};

}  // namespace zekodis::testing
