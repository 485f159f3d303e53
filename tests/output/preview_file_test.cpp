// The preview's page file: written and read back, and every damaged form refused.
#include "output/preview_file.h"

#include <gtest/gtest.h>

#include <vector>

namespace zekodis {
namespace {

// "ZKVP", version 1, name "Ab", two pages {7} and {8, 9}, laid out by hand.
const std::vector<uint8_t> kTwoPages = {'Z', 'K', 'V', 'P', 1, 0, 2, 0, 'A', 'b', 2, 0, 0,
                                        0,   1,   0,   0,   0, 7, 2, 0, 0,   0,   8, 9};

TEST(PreviewFile, EncodesTheLayout) {
  EXPECT_EQ(EncodePreviewPages({"Ab", {{7}, {8, 9}}}), kTwoPages);
}

TEST(PreviewFile, ReadsBackWhatItWrote) {
  PreviewPages pages{"Depto:Horas-Sobran", {{1, 2, 3}, {}, std::vector<uint8_t>(300, 5)}};
  EXPECT_EQ(DecodePreviewPages(EncodePreviewPages(pages)), pages);
  EXPECT_EQ(DecodePreviewPages(kTwoPages), (PreviewPages{"Ab", {{7}, {8, 9}}}));
}

TEST(PreviewFile, RefusesDamagedFiles) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  std::vector<Case> cases;
  for (size_t n = 0; n < kTwoPages.size(); ++n) {
    cases.push_back({"cut short", {kTwoPages.begin(), kTwoPages.begin() + n}});
  }
  std::vector<uint8_t> tag = kTwoPages;
  tag[0] = 'X';
  cases.push_back({"other tag", tag});
  std::vector<uint8_t> version = kTwoPages;
  version[4] = 2;
  cases.push_back({"other version", version});
  std::vector<uint8_t> trailing = kTwoPages;
  trailing.push_back(0);
  cases.push_back({"bytes after the last page", trailing});
  std::vector<uint8_t> huge = kTwoPages;
  huge[14] = 0xFF;  // the first page claims more bytes than the file has
  huge[17] = 0x7F;
  cases.push_back({"page longer than the file", huge});
  for (const Case& c : cases) {
    EXPECT_EQ(DecodePreviewPages(c.bytes), std::nullopt) << c.what << " " << c.bytes.size();
  }
}

}  // namespace
}  // namespace zekodis
