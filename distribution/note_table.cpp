/*
 * Reads and edits a chain of variable-length note records packed into a byte vector. Each record
 * is a length byte counting the whole record, an owner word at byte 1, an item word at byte 3, and
 * the text from kMinNoteLength on. The chain ends at a byte smaller than a record header, and
 * every edit keeps a 0 after the last record. NoteList walks the chain and finds records; their
 * text views point into the bytes and go stale after any edit. NoteTable deletes, appends and
 * rewrites records in place and marks the data modified.
 */
#include "distribution/note_table.h"

#include <cstring>

#include "database/byte_order.h"
#include "database/tod_layout.h"
#include "distribution/distribution_table.h"

namespace zekodis {
namespace {

// Calls f(offset) for every record of the chain; stops at the end byte or at a record that
// would run past the bytes.
template <typename F>
size_t WalkNotes(const std::vector<uint8_t>& bytes, F&& f) {
  size_t offset = 0;
  // The length check stops at the 0 terminator, and the bounds check stops at a record that is cut
  // short. The offset returned is where the terminator sits, which is where AppendNote writes.
  while (offset < bytes.size() && bytes[offset] >= tod::kMinNoteLength &&
         offset + bytes[offset] <= bytes.size()) {
    f(offset);
    offset += bytes[offset];
  }
  return offset;
}

NoteRecord RecordAt(const std::vector<uint8_t>& bytes, size_t offset, int ordinal) {
  const uint8_t* p = bytes.data() + offset;
  NoteRecord r;
  r.offset = offset;
  r.ordinal = ordinal;
  r.key = {GetWord(p + 1), GetWord(p + 3)};
  r.text = {reinterpret_cast<const char*>(p + tod::kMinNoteLength),
            static_cast<size_t>(p[0] - tod::kMinNoteLength)};
  return r;
}

}  // namespace

NoteRecord NoteList::RecordAt(size_t offset, int ordinal) const {
  return zekodis::RecordAt(chain_, offset, ordinal);
}

std::vector<NoteRecord> NoteList::Records() const {
  std::vector<NoteRecord> records;
  ForEachNote([&](const NoteRecord& r) { records.push_back(r); });
  return records;
}

std::optional<NoteRecord> NoteList::FindNote(NoteKey key) const {
  std::optional<NoteRecord> found;
  int ordinal = 0;
  WalkNotes(chain_, [&](size_t offset) {
    // Only the first record with the key is kept, but the walk goes on; ordinal counts from 0 the
    // records before it.
    if (!found && GetWord(&chain_[offset + 1]) == key.owner &&
        GetWord(&chain_[offset + 3]) == key.item) {
      found = RecordAt(offset, ordinal);
    }
    ++ordinal;
  });
  return found;
}

size_t NoteList::EndOffset() const {
  return WalkNotes(chain_, [](size_t) {});
}

void NoteTable::DeleteNote(size_t offset) {
  DeleteNotes({offset});
}

void NoteTable::DeleteNotes(const std::vector<size_t>& offsets) {
  if (offsets.empty()) return;
  size_t end = EndOffset();
  // Offsets must be record starts in ascending order: each is matched once against the read
  // position as it moves forward. Compaction starts at the first deleted record, since nothing
  // before it moves.
  size_t write = offsets.front();
  size_t read = offsets.front();
  size_t next = 0;
  while (read < end) {
    size_t length = bytes_[read];
    if (next < offsets.size() && offsets[next] == read) {
      ++next;
    } else {
      // For example, with records at 0 (10 bytes), 10 (8) and 18 (12) and the end at 30, deleting
      // {10} skips 10..17 and moves 18..29 to 10. Write ends at 22, and the terminator makes 23
      // bytes.
      std::memmove(bytes_.data() + write, bytes_.data() + read, length);
      write += length;
    }
    read += length;
  }
  bytes_.resize(write);
  bytes_.push_back(0);
  flags_.MarkData();
}

bool NoteTable::MakeRoom(Prompter& ui, size_t textLength) {
  // Room for the chain, one more header and the text, the terminator, and 15 spare bytes.
  return ReserveTableRoom(ui, bytes_, EndOffset() + tod::kMinNoteLength + textLength + 1 + 15);
}

bool NoteTable::AppendNote(Prompter& ui, NoteKey key, std::string_view text) {
  if (text.size() > kNoteTextLimit) text = text.substr(0, kNoteTextLimit);
  if (!MakeRoom(ui, text.size())) return false;
  size_t end = EndOffset();
  size_t length = tod::kMinNoteLength + text.size();
  bytes_.resize(end + length + 1);
  uint8_t* p = bytes_.data() + end;
  p[0] = static_cast<uint8_t>(length);
  PutWord(p + 1, key.owner);
  PutWord(p + 3, key.item);
  std::memcpy(p + tod::kMinNoteLength, text.data(), text.size());
  p[length] = 0;
  flags_.MarkData();
  return true;
}

bool NoteTable::ReplaceText(Prompter& ui, size_t offset, std::string_view text) {
  if (text.size() > kNoteTextLimit) text = text.substr(0, kNoteTextLimit);
  const size_t oldLength = bytes_[offset];
  std::string_view old(reinterpret_cast<const char*>(bytes_.data() + offset + tod::kMinNoteLength),
                       oldLength - tod::kMinNoteLength);
  // An unchanged text returns true without marking the data modified.
  if (old == text) return true;
  // A copy: the text may be the record's own bytes, which the resizing moves.
  std::string kept(text);
  const size_t length = tod::kMinNoteLength + kept.size();
  // The end includes the terminator, so the move below carries it along.
  const size_t end = EndOffset() + 1;
  if (length > oldLength && !ReserveTableRoom(ui, bytes_, end + length - oldLength + 15))
    return false;
  // Growing resizes before moving the tail right, and shrinking moves the tail left before
  // cutting, so no tail byte is lost. For example, a 10-byte record at 5 growing to 14 with the
  // end at 40: resize to 44, then move 25 bytes from 15 to 19.
  if (length > oldLength) bytes_.resize(end + length - oldLength);
  std::memmove(bytes_.data() + offset + length, bytes_.data() + offset + oldLength,
               end - offset - oldLength);
  if (length < oldLength) bytes_.resize(end - (oldLength - length));
  bytes_[offset] = static_cast<uint8_t>(length);
  std::memcpy(bytes_.data() + offset + tod::kMinNoteLength, kept.data(), kept.size());
  flags_.MarkData();
  return true;
}

bool NoteTable::StoreNote(Prompter& ui, NoteKey key, std::string_view text) {
  size_t last = text.find_last_not_of(' ');
  // A copy: the text may be the old note's own bytes, which the deletion moves.
  std::string kept(last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1));
  if (kept.size() > kNoteTextLimit) kept.resize(kNoteTextLimit);
  // Room first, so that a failure leaves the old note in place.
  if (!kept.empty() && !MakeRoom(ui, kept.size())) return false;
  // The old note goes even when the new text is empty, and that is how an empty text deletes it.
  if (std::optional<NoteRecord> old = FindNote(key)) DeleteNote(old->offset);
  return kept.empty() || AppendNote(ui, key, kept);
}

}  // namespace zekodis
