/*
 * Builds files in the older layouts, versions 7 to 17, from one table row per version giving sizes
 * and offsets. The setters only gather records and labels; Build lays them out: version byte,
 * header, general block, optional view block, labels, code lists with each kind's records, and a
 * fixed run of empty sections. The constructor adds room and teacher record 0, so every built file
 * has them.
 */
#include "support/old_tod_builder.h"

#include <algorithm>
#include <cstring>

namespace zekodis {
namespace {

// The older layouts, one row per version: header size, where the parameters start in it, the
// general block (with what follows it before the view block), where its counts are, the block of
// version 13, whether a view block and records of 100 bytes follow, the width of a level in a
// fixed label area (0: length-prefixed labels), the labels, the record sizes, code lists, the
// word list of kind 6, and where a teacher's weekly hours and post are kept.
struct OldVersion {
  int version;
  size_t header, parameters, general, counts, block13;
  bool view;
  size_t levelWidth;
  int labels;
  size_t records[4];
  bool codes, wordList6;
  int weeklyHours, post;
};

// Row i describes version i + 7; a level width of 0 switches to length-prefixed labels, and -1
// marks a teacher field the version does not store.
constexpr OldVersion kVersions[] = {
    {7, 7810, 444, 872, 0, 0, false, 8, 0, {160, 168, 160, 168}, false, false, -1, -1},
    {8, 7846, 780, 920, 0, 0, false, 8, 0, {160, 168, 160, 168}, true, false, -1, -1},
    {9, 9190, 780, 920, 0, 0, false, 8, 0, {160, 168, 160, 168}, true, false, 165, -1},
    {10, 9190, 780, 1176, 0, 0, false, 8, 0, {180, 168, 160, 180}, true, false, 165, -1},
    {11, 10454, 1308, 1180, 4, 0, true, 8, 0, {180, 168, 160, 180}, true, false, 165, -1},
    {12, 10574, 1428, 1180, 4, 0, true, 16, 0, {180, 168, 160, 200}, true, false, 165, -1},
    {13, 10574, 1428, 1180, 4, 128, true, 16, 0, {180, 168, 160, 200}, true, false, 165, -1},
    {14, 11198, 1428, 1180, 4, 0, true, 0, 356, {192, 180, 172, 212}, true, false, 165, -1},
    {15, 12144, 2068, 1180, 4, 0, true, 0, 356, {192, 180, 172, 212}, true, false, 165, -1},
    {16, 12732, 2396, 1180, 4, 0, true, 0, 356, {192, 180, 172, 256}, true, true, 218, 216},
    {17, 12732, 2396, 1180, 4, 0, true, 0, 419, {192, 180, 172, 256}, true, true, 218, 216},
};

// Valid only for versions 7 to 17, the rows of the table.
const OldVersion& VersionRow(int version) {
  return kVersions[version - 7];
}

// Writes the low bytes of value, least significant first: 5 in two bytes gives 05 00.
void Put(std::vector<uint8_t>& to, size_t at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) to[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

std::vector<uint8_t> NewRecord(size_t size, std::string_view abbreviation, std::string_view name,
                               std::string_view code, int level, uint16_t types) {
  // The first 56 bytes are blank-filled; the abbreviation starts at 0, the name at 5 and the code
  // at 40, then the types take two bytes at 142 and the level one at 144.
  std::vector<uint8_t> r(size, 0);
  std::fill(r.begin(), r.begin() + 56, ' ');
  std::copy(abbreviation.begin(), abbreviation.end(), r.begin());
  std::copy(name.begin(), name.end(), r.begin() + 5);
  std::copy(code.begin(), code.end(), r.begin() + 40);
  Put(r, 142, types, 2);
  r[144] = static_cast<uint8_t>(level);
  return r;
}

void AppendFixed(std::vector<uint8_t>& to, const std::string& text, size_t width) {
  // Cuts or pads with spaces to exactly width bytes.
  std::string field = text.substr(0, width);
  field.resize(width, ' ');
  to.insert(to.end(), field.begin(), field.end());
}

void AppendPrefixed(std::vector<uint8_t>& to, const std::string& text) {
  // One length byte precedes the text.
  to.push_back(static_cast<uint8_t>(text.size()));
  to.insert(to.end(), text.begin(), text.end());
}

}  // namespace

OldTodBuilder::OldTodBuilder(int version) : version_(version) {
  for (int kind = 0; kind < 4; ++kind) {
    // Each kind has 64 level labels and 16 type labels, empty until set; there are 63 post labels.
    levels_[kind].resize(64);
    types_[kind].resize(16);
  }
  posts_.resize(63);
  const OldVersion& v = VersionRow(version);
  // Room record 0 and teacher record 0 ("Sin profesor") are in every file.
  records_[2].push_back(NewRecord(v.records[2], "", "Sin asignar o sin aula", "", 63, 0));
  records_[3].push_back(NewRecord(v.records[3], "", "Sin profesor", "", 63, 0));
}

void OldTodBuilder::AddSubject(std::string_view abbreviation, std::string_view name,
                               std::string_view code, int level, uint16_t types,
                               std::string_view format) {
  std::vector<uint8_t> r =
      NewRecord(VersionRow(version_).records[0], abbreviation, name, code, level, types);
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    // Each character is a digit 0-9 or A-F packed two to a byte from 148, the first in the low
    // half: "22" gives 0x22, "111" gives 0x11 then 0x01.
    int nibble = c <= '9' ? c - '0' : c - 'A' + 10;
    r[148 + i / 2] |= static_cast<uint8_t>(nibble << (4 * (i % 2)));
  }
  records_[0].push_back(r);
}

void OldTodBuilder::AddTeacher(std::string_view abbreviation, std::string_view name,
                               std::string_view code, int level, uint16_t types, int weeklyHours,
                               int post) {
  const OldVersion& v = VersionRow(version_);
  std::vector<uint8_t> r = NewRecord(v.records[3], abbreviation, name, code, level, types);
  // Weekly hours and post are written only where the version keeps them: versions 7 and 8 keep
  // neither, and only 16 and 17 keep the post.
  if (v.weeklyHours >= 0) r[v.weeklyHours] = static_cast<uint8_t>(weeklyHours);
  if (v.post >= 0) r[v.post] = static_cast<uint8_t>(post);
  records_[3].push_back(r);
}

void OldTodBuilder::SetLevelLabel(int kind, int level, std::string_view text) {
  levels_[kind][level] = text;
}
void OldTodBuilder::SetTypeLabel(int kind, int type, std::string_view text) {
  types_[kind][type] = text;
}
void OldTodBuilder::SetPostLabel(int post, std::string_view text) {
  posts_[post] = text;
}
void OldTodBuilder::AddCode(int kind, std::string_view code) {
  codes_[kind].emplace_back(code);
}

std::vector<uint8_t> OldTodBuilder::Build(size_t* sectionMarker) const {
  const OldVersion& v = VersionRow(version_);
  // The file opens with the version byte followed by 6.
  std::vector<uint8_t> file{static_cast<uint8_t>(version_), 6};

  std::vector<uint8_t> header(v.header, 0);
  Put(header, v.parameters, 5, 2);      // days
  Put(header, v.parameters + 2, 6, 2);  // periods a day
  file.insert(file.end(), header.begin(), header.end());

  std::vector<uint8_t> general(v.general, 0);
  // A subjectCount_ of zero or more replaces the subject count written, so it may disagree with
  // the records; otherwise the real count is used, and the room and teacher counts include record
  // 0.
  uint32_t counts[9] = {subjectCount_ >= 0 ? static_cast<uint32_t>(subjectCount_)
                                           : static_cast<uint32_t>(records_[0].size()),
                        0,
                        static_cast<uint32_t>(records_[2].size()),
                        static_cast<uint32_t>(records_[3].size()),
                        0,
                        0,
                        0,
                        0,
                        0};
  for (int k = 0; k < 9; ++k) Put(general, v.counts + 4 * k, counts[k], 4);
  // With a view block, the first four bytes of the general block hold how many 100-byte records
  // follow it.
  if (v.view) Put(general, 0, longRecords_, 4);
  file.insert(file.end(), general.begin(), general.end());
  // Only version 13 has a nonzero block here.
  file.insert(file.end(), v.block13, 0);
  if (v.view) {
    // 288 zero bytes, then longRecords_ records of 100 bytes filled with 'L'.
    file.insert(file.end(), 288, 0);
    file.insert(file.end(), 100 * size_t{longRecords_}, 'L');
  }

  for (int kind = 0; kind < 4; ++kind) {
    for (int level = 0; level < 64; ++level) {
      // Fixed-width versions use the level width for levels and 8 bytes for types; later versions
      // prefix each label with its length.
      if (v.levelWidth > 0)
        AppendFixed(file, levels_[kind][level], v.levelWidth);
      else
        AppendPrefixed(file, levels_[kind][level]);
    }
    for (int type = 0; type < 16; ++type) {
      if (v.levelWidth > 0)
        AppendFixed(file, types_[kind][type], 8);
      else
        AppendPrefixed(file, types_[kind][type]);
    }
    if (v.levelWidth == 0) file.insert(file.end(), 4, 0);  // names of the stored selections
  }
  // Versions with a labels value add 20 bytes; only 419 also writes the 63 post labels.
  if (v.labels > 0) file.insert(file.end(), 20, 0);  // labels of the suite
  if (v.labels == 419) {
    for (const std::string& post : posts_) AppendPrefixed(file, post);
  }

  for (int kind = 0; kind < 4; ++kind) {
    if (v.codes) {
      // Code lists, where the version has them, come before the kind byte and that kind's records.
      for (const std::string& code : codes_[kind]) AppendFixed(file, code, 16);
    }
    file.push_back(static_cast<uint8_t>(kind));
    for (const std::vector<uint8_t>& r : records_[kind])
      file.insert(file.end(), r.begin(), r.end());
  }

  // The marker receives the offset of the section byte 4 that follows the records.
  if (sectionMarker != nullptr) *sectionMarker = file.size();
  file.push_back(4);
  file.insert(file.end(), {0xFF, 0xFF});             // section 4
  file.insert(file.end(), 2 * 510, 0xFF);            // section 5
  file.insert(file.end(), {0xFF, 0xFF});             // section 6; section 7 has no entries
  // Only versions 16 and 17 have the word list of kind 6.
  if (v.wordList6) file.insert(file.end(), {0, 0});  // word list of kind 6
  file.push_back(0);                                 // an empty byte chain
  // Any text_ bytes are appended last.
  file.insert(file.end(), text_.begin(), text_.end());
  return file;
}

}  // namespace zekodis
