/*
 * Grows and resets the byte buffers behind record tables, turning an allocation failure into the
 * no-memory message and a false result. FailBufferGrowthAt arms a countdown that makes a chosen
 * later growth fail as if memory ran out.
 */
#include "database/element_table.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "database/growth_failure.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

int growthsBeforeFailure = -1;

}  // namespace

void FailBufferGrowthAt(int n) {
  growthsBeforeFailure = n;
}

bool BufferGrowthFailsNow() {
  // With n = 2 the first two calls pass, the third fails and leaves -1, so later growths succeed
  // again.
  return growthsBeforeFailure >= 0 && growthsBeforeFailure-- == 0;
}

bool GrowBuffer(Prompter& ui, std::vector<uint8_t>& buffer, size_t size, size_t spare) {
  if (size <= buffer.size()) return true;
  try {
    if (BufferGrowthFailsNow()) throw std::bad_alloc();
    buffer.resize(size + spare, 0);
  } catch (const std::bad_alloc&) {
    ui.RestoreArrowCursor();
    ui.ShowError(kBuiltinNoMemory);
    return false;
  } catch (const std::length_error&) {
    ui.RestoreArrowCursor();
    ui.ShowError(kBuiltinNoMemory);
    return false;
  }
  return true;
}

bool ElementTable::EnsureRoom(Prompter& ui, size_t bytes, bool add, int usedRecords) {
  // A negative usedRecords adds nothing; the total is then raised to at least one record.
  if (add) bytes += static_cast<size_t>(std::max(usedRecords, 0)) * recordSize_;
  bytes = std::max(bytes, recordSize_);
  return GrowBuffer(ui, storage_, bytes, 40 * recordSize_);
}

bool ElementTable::Reserve(Prompter& ui, size_t bytes) {
  std::vector<uint8_t> fresh;
  if (!GrowBuffer(ui, fresh, std::max(bytes, recordSize_), 0)) return false;
  storage_.swap(fresh);
  return true;
}

}  // namespace zekodis
