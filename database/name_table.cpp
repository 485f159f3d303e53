/*
 * Holds kLabelCount labels in one byte buffer, each a length byte followed by that many text
 * bytes, in index order. Finding a label walks every entry before it. used_ counts the occupied
 * bytes, and the rest of the buffer is spare. Reset builds the defaults, Assign adopts raw bytes,
 * and Store rewrites one entry in place by shifting everything after it.
 */
#include "database/name_table.h"

#include <algorithm>
#include <cstring>

#include "database/element_table.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

constexpr size_t kLabelSpare = 200;
constexpr size_t kResetReservation = 1024;

}  // namespace

void NameTable::Reset() {
  std::string_view fictitious = LoadMessage(msg::kFictitiousLevel);
  std::string_view firstToPlace = LoadMessage(msg::kFirstToPlaceType);
  std::vector<uint8_t> fresh;
  fresh.reserve(kResetReservation);
  auto put = [&fresh](std::string_view text) {
    fresh.push_back(static_cast<uint8_t>(text.size()));
    fresh.insert(fresh.end(), text.begin(), text.end());
  };
  // The four kinds get kLabelsPerKind entries each, two of them preset from messages. The entries
  // after them start empty.
  for (int kind = 0; kind < 4; ++kind) {
    for (int i = 0; i < kLabelsPerKind; ++i) {
      if (i == kFictitiousLabel)
        put(fictitious);
      else if (i == kFirstToPlaceLabel)
        put(firstToPlace);
      else
        put({});
    }
  }
  for (int i = 4 * kLabelsPerKind; i < kLabelCount; ++i) put({});
  used_ = fresh.size();
  // The buffer has at least kResetReservation bytes; the zero padding is not counted in used_.
  fresh.resize(std::max(used_, kResetReservation), 0);
  buffer_.swap(fresh);
}

bool NameTable::Assign(Prompter& ui, const uint8_t* bytes, size_t size) {
  std::vector<uint8_t> fresh;
  // The table is swapped only after growth succeeds, so a failure leaves the current labels
  // untouched.
  if (!GrowBuffer(ui, fresh, size + 160, 800)) return false;
  std::memcpy(fresh.data(), bytes, size);
  buffer_.swap(fresh);
  used_ = size;
  return true;
}

size_t NameTable::OffsetOf(int index) const {
  // An out-of-range index falls back to kPostLabelBase.
  if (index < 0 || index >= kLabelCount) index = kPostLabelBase;
  size_t offset = 0;
  // With lengths 3 and 0 for entries 0 and 1, entry 2 starts at (1+3)+(1+0) = 5.
  for (int i = 0; i < index; ++i) offset += 1 + buffer_[offset];
  return offset;
}

std::string_view NameTable::Text(int index) const {
  size_t offset = OffsetOf(index);
  return {reinterpret_cast<const char*>(buffer_.data() + offset + 1), buffer_[offset]};
}

bool NameTable::SetLabel(Prompter& ui, int index, std::string_view text, int& state,
                         ModifiedFlags& flags) {
  // The length byte allows at most 255, so longer text is cut.
  if (text.size() > 255) text = text.substr(0, 255);
  // Once state is kLabelChangeMarked, nothing is compared or asked again. With
  // kLabelChangeAskFirst, a Yes to abandoning returns false before anything is marked or stored.
  // Unchanged text is stored without marking.
  if (state != kLabelChangeMarked && text != Text(index)) {
    if (state == kLabelChangeAskFirst &&
        ui.AskYesNo(msg::kAbandonChanges, kBoxQuestionNoDefault) == kAnswerYes) {
      return false;
    }
    flags.MarkData();
    state = kLabelChangeMarked;
  }
  return Store(ui, index, text);
}

bool NameTable::Store(Prompter& ui, int index, std::string_view text) {
  size_t offset = OffsetOf(index);
  size_t oldLength = buffer_[offset];
  size_t newLength = text.size();
  if (newLength != oldLength) {
    // With used_ 100, an old length of 3 and a new one of 5, newUsed is 102. The growth comes
    // first so the shift has room.
    size_t newUsed = used_ - oldLength + newLength;
    if (!GrowBuffer(ui, buffer_, newUsed, kLabelSpare)) return false;
    size_t tail = offset + 1 + oldLength;
    // memmove, since the regions overlap: the bytes after the old text move to just after the new
    // length.
    std::memmove(buffer_.data() + offset + 1 + newLength, buffer_.data() + tail, used_ - tail);
    used_ = newUsed;
  }
  buffer_[offset] = static_cast<uint8_t>(newLength);
  if (newLength > 0) std::memcpy(buffer_.data() + offset + 1, text.data(), newLength);
  return true;
}

std::string LabelAbbreviation(std::string_view label) {
  // Always exactly five bytes: cut to five, or padded with spaces.
  std::string abbreviation(label.substr(0, 5));
  abbreviation.resize(5, ' ');
  return abbreviation;
}

std::string FormatAbbreviatedLabel(std::string_view label, size_t rest) {
  std::string text = LabelAbbreviation(label);
  text += ':';
  // "Mathematics" with rest 3 gives "Mathe:mat"; a label of five bytes or fewer gives only the
  // padded abbreviation and the colon.
  if (label.size() > 5) text += label.substr(5, rest);
  return text;
}

}  // namespace zekodis
