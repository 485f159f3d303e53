/*
 * Gives the program access to the settings file, held open exclusively while open. Open takes the
 * file from Platform, checks its size and loads the caches: the live slice, the current table's
 * print colours, each colour table's cursor-text colour and the background tables. Getters and
 * setters such as Placement, SetFlag and RightFooter work on the live_ cache only, and
 * WriteBackSettings writes it and the colour caches back. The other Read and Write methods go
 * straight to the file through ReadAt and WriteAt, which show a message on a short read or a
 * failed seek or flush.
 */
#include "shell/settings_file.h"

#include <algorithm>
#include <cassert>
#include <cstring>

#include "shell/messages.h"

namespace zekodis {
namespace {

bool SeekTo(std::FILE* f, size_t offset) {
  return std::fseek(f, static_cast<long>(offset), SEEK_SET) == 0;
}

// -1 when the size cannot be learnt.
int64_t FileSize(std::FILE* f) {
  // Leaves the file position at the end; later reads and writes each name their own offset.
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
  long size = std::ftell(f);
  return size < 0 ? -1 : size;
}

// The length up to the first NUL within max bytes, or max when there is none, so an unterminated
// field is never read past its size.
size_t BoundedLength(const char* p, size_t max) {
  const void* zero = std::memchr(p, 0, max);
  return zero == nullptr ? max : static_cast<size_t>(static_cast<const char*>(zero) - p);
}

size_t ColourRecordAt(int record) {
  return kColourRecordsOffset + kColourRecordSize * record;
}

}  // namespace

SettingsOpenStatus SettingsFile::Open(Platform& platform, Prompter& ui, const std::string& path) {
  ExclusiveOpen opened = platform.OpenExclusive(path);
  // A file held by someone else is left to the caller to report; no box is shown here.
  if (opened.status == ExclusiveOpenStatus::kInUse) return SettingsOpenStatus::kInUse;
  if (opened.status != ExclusiveOpenStatus::kOpened) {
    ui.ShowErrorWithText(msg::kFileNotFound, path, '\n');
    return SettingsOpenStatus::kNotFound;
  }
  file_ = std::move(opened.file);
  path_ = path;
  // The size must match exactly, which also puts every fixed offset read below inside the file.
  if (FileSize(file_.get()) != static_cast<int64_t>(kSettingsFileSize) ||
      !ReadStartupSettings(ui)) {
    ui.ShowErrorWithText(msg::kFileError, path, '\n');
    // An empty handle replaces the opened one, so a bad file is not kept.
    file_ = FileHandle();
    return SettingsOpenStatus::kBadFile;
  }
  return SettingsOpenStatus::kOpened;
}

bool SettingsFile::Close(Prompter& ui) {
  return CloseFileChecked(ui, file_);
}

bool SettingsFile::ReadAt(Prompter& ui, size_t offset, std::span<uint8_t> out) {
  assert(offset + out.size() <= kSettingsFileSize);
  int64_t got = ReadFileAt(ui, file_, out.size(), static_cast<int64_t>(offset), out.data());
  // A negative count returns false with no further box here; a short read shows the read-error
  // message after restoring the arrow cursor.
  if (got < 0) return false;
  if (static_cast<size_t>(got) != out.size()) {
    ui.RestoreArrowCursor();
    ui.ShowError(msg::kFileReadError);
    return false;
  }
  return true;
}

bool SettingsFile::WriteAt(Prompter& ui, size_t offset, std::span<const uint8_t> bytes) {
  assert(offset + bytes.size() <= kSettingsFileSize);
  // A missing handle counts as a write failure.
  if (!file_ || !SeekTo(file_.get(), offset)) {
    ui.RestoreArrowCursor();
    ui.ShowError(msg::kFileWriteError);
    return false;
  }
  if (WriteFileAll(ui, file_, bytes.size(), bytes.data()) < 0) return false;
  // Flushing after each write makes a failure to reach the file show here, tied to this write, and
  // not at some later write or close.
  if (std::fflush(file_.get()) != 0) {
    ui.RestoreArrowCursor();
    ui.ShowError(msg::kFileWriteError);
    return false;
  }
  return true;
}

bool SettingsFile::ReadStartupSettings(Prompter& ui) {
  // The live slice is read first, before CurrentColourTable picks the colour record that supplies
  // the print colours.
  if (!ReadAt(ui, kLiveSliceOffset, live_)) return false;
  std::array<uint8_t, 4 * kColourTableColours> colours;
  if (!ReadAt(ui, ColourRecordAt(CurrentColourTable()), colours)) return false;
  for (size_t i = 0; i < kColourTableColours; ++i) printColours_[i] = LoadU32(&colours[4 * i]);
  return ReadColourState(ui);
}

bool SettingsFile::ReadColourState(Prompter& ui) {
  // Only the four cursor-text bytes of each colour table's record are read, at
  // kColourTableCursorTextAt within it.
  for (size_t t = 0; t < kColourTableCount; ++t) {
    std::array<uint8_t, 4> colour;
    if (!ReadAt(ui, ColourRecordAt(static_cast<int>(t)) + kColourTableCursorTextAt, colour)) {
      return false;
    }
    cursorTextColours_[t] = LoadU32(colour.data());
  }
  return ReadAt(ui, kBackgroundTablesOffset, backgrounds_);
}

bool SettingsFile::WriteBackSettings(Prompter& ui) {
  // && stops at the first failure, so the colour state is not written when the live slice failed.
  return WriteAt(ui, kLiveSliceOffset, live_) && WriteColourState(ui);
}

bool SettingsFile::WriteColourState(Prompter& ui) {
  for (size_t t = 0; t < kColourTableCount; ++t) {
    std::array<uint8_t, 4> colour;
    StoreU32(colour.data(), cursorTextColours_[t]);
    if (!WriteAt(ui, ColourRecordAt(static_cast<int>(t)) + kColourTableCursorTextAt, colour)) {
      return false;
    }
  }
  return WriteAt(ui, kBackgroundTablesOffset, backgrounds_);
}

uint8_t* SettingsFile::Live(size_t offset, size_t size) {
  // Maps a file offset into the live_ cache, so offset kLiveSliceOffset + 5 is live_[5]; the
  // assert keeps all size bytes inside the slice.
  assert(offset >= kLiveSliceOffset && offset + size <= kLiveSliceOffset + kLiveSliceSize);
  return live_.data() + (offset - kLiveSliceOffset);
}

const uint8_t* SettingsFile::Live(size_t offset, size_t size) const {
  assert(offset >= kLiveSliceOffset && offset + size <= kLiveSliceOffset + kLiveSliceSize);
  return live_.data() + (offset - kLiveSliceOffset);
}

WindowPlacement SettingsFile::Placement(int entry) const {
  const uint8_t* p = Live(kPlacementsOffset + kPlacementSize * entry, kPlacementSize);
  return {LoadI16(p), LoadI16(p + 2), LoadI16(p + 4), LoadI16(p + 6), LoadI16(p + 8)};
}

void SettingsFile::SetPlacement(int entry, const WindowPlacement& w) {
  uint8_t* p = Live(kPlacementsOffset + kPlacementSize * entry, kPlacementSize);
  StoreI16(p, w.left);
  StoreI16(p + 2, w.top);
  StoreI16(p + 4, w.width);
  StoreI16(p + 6, w.height);
  StoreI16(p + 8, w.maximised);
}

void SettingsFile::SetFlag(OptionBit b, bool on) {
  // Example: bit 3 gives mask 0x08, ORed in to set or ANDed out with ~0x08 to clear, leaving the
  // byte's other bits.
  uint8_t mask = static_cast<uint8_t>(1u << b.bit);
  SetByte(b.offset, on ? Byte(b.offset) | mask : Byte(b.offset) & ~mask);
}

void SettingsFile::SetDistributionBackgroundTable(int table) {
  // The table number goes into the top two bits and the low six are kept: table 2 with byte 0x15
  // gives 0x95; table & 3 wraps any larger number.
  SetByte(2634, static_cast<uint8_t>((Byte(2634) & 0x3F) | ((table & 3) << 6)));
}

LogFontRecord SettingsFile::ListFont() const {
  return DecodeLogFont(std::span<const uint8_t>(Live(3185, kLogFontSize), kLogFontSize));
}

void SettingsFile::SetListFont(const LogFontRecord& font) {
  EncodeLogFont(font, std::span<uint8_t>(Live(3185, kLogFontSize), kLogFontSize));
}

std::string SettingsFile::RightFooter() const {
  // The field has one byte more than the longest footer, for its terminator.
  const char* p = reinterpret_cast<const char*>(Live(3245, kRightFooterMaxChars + 1));
  return std::string(p, BoundedLength(p, kRightFooterMaxChars));
}

void SettingsFile::SetRightFooter(std::string_view text) {
  uint8_t* p = Live(3245, kRightFooterMaxChars + 1);
  // Zero-filling first clears the tail of a longer earlier footer and keeps the last byte zero
  // when text is cut.
  std::memset(p, 0, kRightFooterMaxChars + 1);
  std::memcpy(p, text.data(), std::min(text.size(), kRightFooterMaxChars));
}

uint32_t SettingsFile::BackgroundColour(int table, int index) const {
  // Each background table is kBackgroundTableSize bytes of four-byte colours; table and index must
  // keep the offset inside backgrounds_.
  return LoadU32(&backgrounds_[kBackgroundTableSize * table + 4 * index]);
}

void SettingsFile::SetBackgroundColour(int table, int index, uint32_t colour) {
  StoreU32(&backgrounds_[kBackgroundTableSize * table + 4 * index], colour);
}

bool SettingsFile::ReadColourArea(Prompter& ui, ColourArea& area) {
  // The cached cursor-text colours and background tables are written first, so any of their bytes
  // that lie within the area are read back as held in memory.
  return WriteColourState(ui) && ReadAt(ui, kColourAreaOffset, area);
}

bool SettingsFile::WriteColourArea(Prompter& ui, const ColourArea& area) {
  if (!WriteAt(ui, kColourAreaOffset, area)) return false;
  // The print colours come from the written bytes of the current table's record; the cursor-text
  // and background caches are then re-read from the file so they match it.
  const uint8_t* table = area.data() + kColourRecordSize * CurrentColourTable();
  for (size_t i = 0; i < kColourTableColours; ++i) printColours_[i] = LoadU32(table + 4 * i);
  return ReadColourState(ui);
}

bool SettingsFile::ReadCustomColours(Prompter& ui,
                                     std::array<uint32_t, kCustomColourCount>& colours) {
  std::array<uint8_t, 4 * kCustomColourCount> bytes;
  // The custom colours fill colour record kCustomColoursRecord, four bytes per colour.
  if (!ReadAt(ui, ColourRecordAt(kCustomColoursRecord), bytes)) return false;
  for (size_t i = 0; i < kCustomColourCount; ++i) colours[i] = LoadU32(&bytes[4 * i]);
  return true;
}

bool SettingsFile::WriteCustomColours(Prompter& ui,
                                      const std::array<uint32_t, kCustomColourCount>& colours) {
  std::array<uint8_t, 4 * kCustomColourCount> bytes;
  for (size_t i = 0; i < kCustomColourCount; ++i) StoreU32(&bytes[4 * i], colours[i]);
  return WriteAt(ui, ColourRecordAt(kCustomColoursRecord), bytes);
}

bool SettingsFile::ReadPrintFont(Prompter& ui, int slot, LogFontRecord& font) {
  std::array<uint8_t, kLogFontSize> bytes;
  // Slots are consecutive kLogFontSize-byte records starting at kPrintFontSlotsOffset.
  if (!ReadAt(ui, kPrintFontSlotsOffset + kLogFontSize * slot, bytes)) return false;
  font = DecodeLogFont(bytes);
  return true;
}

bool SettingsFile::WritePrintFont(Prompter& ui, int slot, const LogFontRecord& font) {
  std::array<uint8_t, kLogFontSize> bytes;
  EncodeLogFont(font, bytes);
  return WriteAt(ui, kPrintFontSlotsOffset + kLogFontSize * slot, bytes);
}

bool SettingsFile::ReadFindHistory(Prompter& ui, std::vector<std::string>& texts) {
  std::array<uint8_t, kFindHistorySize> slice;
  if (!ReadAt(ui, kFindHistoryOffset, slice)) return false;
  texts.clear();
  size_t pos = 0;
  // Texts are NUL-terminated and packed one after another; a zero where a text would start ends
  // the list.
  while (pos < slice.size() && slice[pos] != 0) {
    const char* start = reinterpret_cast<const char*>(&slice[pos]);
    // Bounding by the bytes left makes an unterminated last text stop at the slice end, after
    // which pos passes it; a text longer than kFindTextMaxChars is cut in the list but skipped in
    // full.
    size_t len = BoundedLength(start, slice.size() - pos);
    texts.emplace_back(start, std::min(len, kFindTextMaxChars));
    pos += len + 1;
  }
  return true;
}

bool SettingsFile::PushFindHistory(Prompter& ui, std::string_view text) {
  text = text.substr(0, std::min(text.size(), kFindTextMaxChars));
  // find returns npos when there is no NUL, and min then keeps the whole text.
  text = text.substr(0, std::min(text.size(), text.find('\0')));
  if (text.empty()) return true;
  std::vector<std::string> texts;
  if (!ReadFindHistory(ui, texts)) return false;
  // Only the most recent entry is compared, so repeating it writes nothing; older copies further
  // down are kept.
  if (!texts.empty() && texts.front() == text) return true;
  texts.insert(texts.begin(), std::string(text));
  // Texts are packed newest first until one would not fit with its NUL, and that one and all after
  // it are dropped; the zeroed remainder ends the list. Pushing "ef" onto "ab", "cd" gives
  // ef\0ab\0cd\0 then zeros.
  std::array<uint8_t, kFindHistorySize> slice{};
  size_t pos = 0;
  for (const std::string& t : texts) {
    if (pos + t.size() + 1 > slice.size()) break;
    std::memcpy(&slice[pos], t.data(), t.size());
    pos += t.size() + 1;
  }
  return WriteAt(ui, kFindHistoryOffset, slice);
}

bool SettingsFile::ReadDescriptors(Prompter& ui, std::array<uint8_t, kDescriptorsSize>& slice) {
  return ReadAt(ui, kDescriptorsOffset, slice);
}

bool SettingsFile::ReadPasswordRecord(Prompter& ui,
                                      std::array<uint8_t, kPasswordRecordSize>& record) {
  return ReadAt(ui, kPasswordRecordOffset, record);
}

bool SettingsFile::WritePasswordRecord(Prompter& ui,
                                       const std::array<uint8_t, kPasswordRecordSize>& record) {
  return WriteAt(ui, kPasswordRecordOffset, record);
}

std::string SettingsFile::RecentFilePath(Prompter& ui, int k) {
  std::array<uint8_t, kRecentPathSize> path;
  // The path of entry k follows kRecentPrefixSize bytes of prefix; a failed read returns the same
  // empty string as an empty entry.
  if (!ReadAt(ui, kRecentFilesOffset + kRecentEntrySize * k + kRecentPrefixSize, path)) return {};
  const char* p = reinterpret_cast<const char*>(path.data());
  return std::string(p, BoundedLength(p, path.size()));
}

int ScaleListFontSize(int charSize, int adjust) {
  // Scales by (adjust + 10) / 10 with adjust floored at -9 and the result at least 1: size 12 with
  // adjust -3 gives 84 / 10 = 8, adjust 5 gives 18, and adjust -20 acts as -9 and gives 1.
  return std::max(1, charSize * (std::max(adjust, -9) + 10) / 10);
}

}  // namespace zekodis
