// The levels (*.niv, also posts) and types (*.tip) files on arbitrary bytes. A file the reader
// takes must have the list's length, give every row and its texts within their limits, and
// read back to the same rows once written again; a refused file gives no rows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "datawin/label_lists.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void Check(LabelListKind list, std::span<const uint8_t> bytes) {
  DecodedCodeFile decoded = DecodeCodeFile(list, bytes);
  if (decoded.error != 0) {
    Require(decoded.rows.empty());
    Require(decoded.error == msg::kWrongFileLength || decoded.error == msg::kDataError);
    Require((decoded.error == msg::kWrongFileLength) == (bytes.size() != CodeFileSize(list)));
    return;
  }
  Require(bytes.size() == CodeFileSize(list));
  Require(static_cast<int>(decoded.rows.size()) == RowCount(list));
  for (const LabelRow& row : decoded.rows) {
    Require(row.abbreviation.size() <= kAbbreviationLimit);
    Require(row.name.size() <= kLabelNameLimit);
  }
  DecodedCodeFile again = DecodeCodeFile(list, EncodeCodeFile(list, decoded.rows));
  Require(again.error == 0 && again.rows == decoded.rows);
}

}  // namespace
}  // namespace zekodis

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::span<const uint8_t> bytes(data, size);
  zekodis::Check(zekodis::LabelListKind::kLevels, bytes);
  zekodis::Check(zekodis::LabelListKind::kTypes, bytes);
  zekodis::Check(zekodis::LabelListKind::kPosts, bytes);
  return 0;
}
