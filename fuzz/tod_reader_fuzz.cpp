// The timetable reader on arbitrary bytes: whatever the file holds, reading it must stay inside
// the bytes and leave a document that every accessor can walk.
#include <cstddef>
#include <cstdint>
#include <span>

#include "database/timetable_document.h"
#include "database/tod_reader.h"
#include "shell/prompter.h"

namespace {

class QuietPrompter : public zekodis::Prompter {
 protected:
  int ShowBox(const zekodis::BoxRequest&) override { return zekodis::kAnswerNo; }
  std::optional<std::string> RunNumberDialog(const zekodis::NumberRequest&) override {
    return std::nullopt;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zekodis;
  static TimetableDocument* doc = new TimetableDocument();
  QuietPrompter ui;
  TodReadOptions options;
  if (ReadTimetableBytes(std::span<const uint8_t>(data, size), "fuzz.tod", *doc, ui, options) == 1) {
    for (int kind = 0; kind < kElementKinds; ++kind) {
      for (int i = 0; i < doc->RecordLimit(kind) && i < 64; ++i) {
        volatile size_t n = doc->DescribeElement(kind, i).size() + doc->ShortLabel(kind, i).size();
        (void)n;
      }
    }
    for (int i = 0; i < 419; ++i) {
      volatile size_t n = doc->labels.Text(i).size();
      (void)n;
    }
    volatile int counts = doc->DistributionEntryCount() + doc->NoteCount();
    (void)counts;
    doc->CheckDisplayOrder(ui);
  }
  return 0;
}
