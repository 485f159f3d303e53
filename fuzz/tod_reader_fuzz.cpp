// The timetable reader on arbitrary bytes: whatever the file holds, the version test and the
// reading must stay inside the bytes and leave a document that every accessor can walk.
#include <cstddef>
#include <cstdint>
#include <span>

#include "database/timetable_document.h"
#include "database/tod_reader.h"
#include "database/tod_version.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zekodis;
  fuzz::QuietPrompter ui;
  std::span<const uint8_t> bytes(data, size);
  fuzz::Touch(TestTimetableVersion(bytes.first(std::min<size_t>(size, 2)), ui).Code());
  fuzz::ReadAndWalk(bytes, "fuzz.tod", TodReadOptions());
  return 0;
}
