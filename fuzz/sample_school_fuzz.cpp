// The school-description reader behind "zekodis-cli make-sample" on arbitrary text: a
// description it accepts must build a timetable file that the program's own reader opens, and
// a description it refuses must name the line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "database/sample_school.h"
#include "database/timetable_document.h"
#include "database/tod_file_builder.h"
#include "database/tod_reader.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zekodis;
  std::string_view description(reinterpret_cast<const char*>(data), size);
  TodFileBuilder builder;
  std::string error;
  if (!BuildSampleSchool(description, builder, error)) {
    if (error.rfind("line ", 0) != 0) std::abort();
    return 0;
  }
  if (!fuzz::ReadAndWalk(builder.Build(), "sample.tod", TodReadOptions())) std::abort();
  return 0;
}
