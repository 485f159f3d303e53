// One step of the conversion chain on arbitrary bytes. The step is the one for the file's version
// byte (any other first byte picks a step by its remainder), run on files held in memory: it must
// stay inside the bytes, answer with one of its messages when it fails and then leave no file of
// its own, and on success leave exactly one new file that the next stage can walk.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "database/conversion/old_tod_layout.h"
#include "database/conversion/tod_conversion.h"
#include "database/memory_file_system.h"
#include "database/timetable_document.h"
#include "database/tod_reader.h"
#include "fuzz/fuzz_support.h"
#include "shell/messages.h"

namespace {

using namespace zekodis;

constexpr char kFolder[] = "prog/";
constexpr char kInput[] = "datos/centro.tod";
constexpr int kFirstVersion = 7;
constexpr int kVersions = conversion::kLastStage - conversion::kFirstTimetableStage + 1;

void Fail(const char* what) {
  std::fprintf(stderr, "conversion_step_fuzz: %s\n", what);
  std::abort();
}

int StageFor(uint8_t first) {
  int offset = (static_cast<int>(first) - kFirstVersion) % kVersions;
  if (offset < 0) offset += kVersions;
  return conversion::kFirstTimetableStage + offset;
}

bool IsStepMessage(int message) {
  return message == msg::kFileReadError || message == msg::kDataError ||
         message == msg::kDataErrorCount || message == msg::kFileWriteError ||
         message == msg::kFileCloseError;
}

// The old settings file of the suite for the step that takes its labels: long enough for some
// of its twenty labels, as many as the input's length picks.
std::vector<uint8_t> OldSettings(size_t inputSize) {
  constexpr size_t kAll = conversion::kSuiteLabels * conversion::kOldSettingsLabelWidth;
  std::vector<uint8_t> bytes(conversion::kOldSettingsLabelsOffset + inputSize % (kAll + 1), ' ');
  for (size_t i = conversion::kOldSettingsLabelsOffset; i < bytes.size(); i += 7) bytes[i] = 'E';
  return bytes;
}

const conversion::ConversionSources& Sources() {
  static const conversion::ConversionSources sources = SourcesFrom(TimetableDocument());
  return sources;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::span<const uint8_t> bytes(data, size);
  int stage = StageFor(data[0]);

  MemoryFileSystem files;
  files.files[kInput].assign(bytes.begin(), bytes.end());
  ConversionSetup setup{files, kFolder, Sources()};
  if (stage == 11) files.files[setup.oldSettingsPath] = OldSettings(size);
  const size_t filesBefore = files.files.size();

  ConversionResult result = RunConversionStep(setup, stage, kInput, false);

  if (files.files.count(kInput) == 0 ||
      !std::equal(bytes.begin(), bytes.end(), files.files[kInput].begin(),
                  files.files[kInput].end())) {
    Fail("the input file was changed");
  }
  if (!result.ok()) {
    if (!IsStepMessage(result.message)) Fail("a failure without a step's message");
    if (files.files.size() != filesBefore) Fail("a failed step left a file");
    return 0;
  }
  if (files.files.size() != filesBefore + 1 || files.files.count(result.path) == 0) {
    Fail("a step that worked left no single new file");
  }
  const std::vector<uint8_t>& out = files.files[result.path];
  if (stage == conversion::kLastStage) {
    fuzz::ReadAndWalk(out, "fuzz.tod", TodReadOptions());
  } else {
    conversion::OldTodMap map;
    fuzz::Touch(conversion::CheckOldTod(out, stage + 3, map));
  }
  return 0;
}
