/*
 * Converts logical-font records to and from the 60-byte little-endian form the settings file
 * stores, and reads or sets the record's zero-terminated face name. Decode and encode copy the
 * 32-byte face field whole, bytes after the terminator included, so decoding and then encoding
 * gives back the same 60 bytes.
 */
#include "shell/settings_font.h"

#include <algorithm>
#include <cstring>

#include "shell/settings_layout.h"

namespace zekodis {

std::string LogFontRecord::Face() const {
  size_t n = 0;
  while (n < faceName.size() - 1 && faceName[n] != '\0') ++n;
  return std::string(faceName.data(), n);
}

void LogFontRecord::SetFace(std::string_view face) {
  // Clearing first leaves byte 31 and everything after the new name zero, so no tail of the old
  // name survives.
  faceName.fill('\0');
  size_t n = std::min(face.size(), faceName.size() - 1);
  std::memcpy(faceName.data(), face.data(), n);
}

// b must hold at least 60 bytes; the indexes are not checked against its size.
LogFontRecord DecodeLogFont(std::span<const uint8_t> b) {
  LogFontRecord f;
  f.height = LoadI32(&b[0]);
  f.width = LoadI32(&b[4]);
  f.escapement = LoadI32(&b[8]);
  f.orientation = LoadI32(&b[12]);
  f.weight = LoadI32(&b[16]);
  f.italic = b[20];
  f.underline = b[21];
  f.strikeOut = b[22];
  f.charSet = b[23];
  f.outPrecision = b[24];
  f.clipPrecision = b[25];
  f.quality = b[26];
  f.pitchAndFamily = b[27];
  std::memcpy(f.faceName.data(), &b[28], f.faceName.size());
  return f;
}

void EncodeLogFont(const LogFontRecord& f, std::span<uint8_t> b) {
  StoreI32(&b[0], f.height);
  StoreI32(&b[4], f.width);
  StoreI32(&b[8], f.escapement);
  StoreI32(&b[12], f.orientation);
  StoreI32(&b[16], f.weight);
  b[20] = f.italic;
  b[21] = f.underline;
  b[22] = f.strikeOut;
  b[23] = f.charSet;
  b[24] = f.outPrecision;
  b[25] = f.clipPrecision;
  b[26] = f.quality;
  b[27] = f.pitchAndFamily;
  std::memcpy(&b[28], f.faceName.data(), f.faceName.size());
}

}  // namespace zekodis
