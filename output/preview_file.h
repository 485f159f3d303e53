#pragma once
// "zeko_pre.vpe", the pages of the last preview run, written by the print engine and read by the
// preview window. Little-endian:
//
//   0   4   "ZKVP"
//   4   2   version (1)
//   6   2   length n of the document name, then its n bytes (Windows-1252)
//   .   4   number of pages
//   per page: 4 bytes its length m, then m bytes of the page (an enhanced metafile)
//
// A file that ends early, has another tag or version, or bytes after the last page is refused.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zekodis {

struct PreviewPages {
  std::string docName;
  std::vector<std::vector<uint8_t>> pages;
  bool operator==(const PreviewPages&) const = default;
};

std::vector<uint8_t> EncodePreviewPages(const PreviewPages& preview);
std::optional<PreviewPages> DecodePreviewPages(std::span<const uint8_t> bytes);

}  // namespace zekodis
