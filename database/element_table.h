#pragma once
// One table of fixed-size records, kept contiguous in their file layout.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/prompter.h"

namespace zekodis {

class ElementTable {
 public:
  ElementTable(size_t recordSize, size_t capacity) : recordSize_(recordSize), capacity_(capacity) {}

  size_t recordSize() const { return recordSize_; }
  size_t capacity() const { return capacity_; }
  int count() const { return count_; }
  void set_count(int n) { count_ = n; }
  size_t reserved() const { return storage_.size(); }

  // The bytes of record index; the caller has checked the index against the count. Record 0
  // is always in memory, even when the table is empty.
  uint8_t* Record(int index) { return storage_.data() + static_cast<size_t>(index) * recordSize_; }
  const uint8_t* Record(int index) const {
    return storage_.data() + static_cast<size_t>(index) * recordSize_;
  }
  uint8_t* data() { return storage_.data(); }

  // Makes the table hold bytes (more than it uses now when add is set); grows to the needed
  // size plus 40 records. No memory: message 0, false, and the table is unchanged.
  bool EnsureRoom(Prompter& ui, size_t bytes, bool add, int usedRecords);
  // Sets the reservation to exactly bytes (at least one record), zero filled.
  bool Reserve(Prompter& ui, size_t bytes);

 private:
  std::vector<uint8_t> storage_;
  size_t recordSize_;
  size_t capacity_;
  int count_ = 0;
};

// Grows buffer to hold size bytes, with spare bytes more when it must grow; message 0 and false
// when there is no memory (buffer unchanged).
bool GrowBuffer(Prompter& ui, std::vector<uint8_t>& buffer, size_t size, size_t spare);

}  // namespace zekodis
