/*
 * Packs preview pages into one byte buffer and reads them back. The layout is the four tag bytes,
 * a version word, the document name as a word length and its bytes, and a dword page count. Each
 * page follows as a dword length and its bytes. Decoding returns nullopt on a wrong tag or
 * version, on a read past the end, or on bytes left after the last page.
 */
#include "output/preview_file.h"

#include <algorithm>

#include "database/byte_order.h"

namespace zekodis {
namespace {

constexpr uint8_t kTag[4] = {'Z', 'K', 'V', 'P'};
constexpr uint16_t kVersion = 1;

void AppendWord(std::vector<uint8_t>& out, uint16_t v) {
  out.resize(out.size() + 2);
  PutWord(out.data() + out.size() - 2, v);
}
void AppendDword(std::vector<uint8_t>& out, uint32_t v) {
  out.resize(out.size() + 4);
  PutDword(out.data() + out.size() - 4, v);
}

}  // namespace

std::vector<uint8_t> EncodePreviewPages(const PreviewPages& preview) {
  std::vector<uint8_t> out(std::begin(kTag), std::end(kTag));
  AppendWord(out, kVersion);
  // A name longer than 0xFFFF bytes is cut so its length fits the word.
  const size_t nameLength = std::min<size_t>(preview.docName.size(), 0xFFFF);
  AppendWord(out, static_cast<uint16_t>(nameLength));
  out.insert(out.end(), preview.docName.begin(), preview.docName.begin() + nameLength);
  AppendDword(out, static_cast<uint32_t>(preview.pages.size()));
  for (const std::vector<uint8_t>& page : preview.pages) {
    AppendDword(out, static_cast<uint32_t>(page.size()));
    out.insert(out.end(), page.begin(), page.end());
  }
  return out;
}

std::optional<PreviewPages> DecodePreviewPages(std::span<const uint8_t> bytes) {
  ByteCursor cursor(bytes);
  for (uint8_t expected : kTag) {
    if (cursor.Byte() != expected) return std::nullopt;
  }
  if (cursor.Word() != kVersion) return std::nullopt;
  PreviewPages preview;
  const uint16_t nameLength = cursor.Word();
  const size_t nameAt = cursor.offset();
  if (!cursor.Skip(nameLength)) return std::nullopt;
  // The name is copied only after Skip has confirmed its bytes lie within the input.
  preview.docName.assign(reinterpret_cast<const char*>(bytes.data() + nameAt), nameLength);
  const uint32_t count = cursor.Dword();
  if (cursor.failed()) return std::nullopt;
  for (uint32_t p = 0; p < count; ++p) {
    const uint32_t length = cursor.Dword();
    const size_t at = cursor.offset();
    if (!cursor.Skip(length)) return std::nullopt;
    preview.pages.emplace_back(bytes.begin() + at, bytes.begin() + at + length);
  }
  // Trailing bytes make the whole buffer invalid rather than being ignored.
  if (cursor.remaining() != 0) return std::nullopt;
  return preview;
}

}  // namespace zekodis
