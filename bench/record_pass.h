#pragma once
// What the data windows' benchmarks share: a prompter that answers nothing, and one pass over
// the records of a kind, the least any list operation costs, against which they give ratios.
#include <cstddef>
#include <optional>
#include <string>

#include "database/timetable_document.h"
#include "shell/prompter.h"

namespace zekodis::bench {

class QuietPrompter : public Prompter {
 protected:
  int ShowBox(const BoxRequest&) override { return kNoBox; }
  std::optional<std::string> RunNumberDialog(const NumberRequest&) override { return std::nullopt; }
};

inline unsigned OnePassOverRecords(const TimetableDocument& doc, int kind) {
  unsigned sum = 0;
  for (int r = 0; r < doc.Count(kind); ++r) {
    const uint8_t* p = doc.RecordAt(kind, r);
    for (size_t i = 0; i < 40; ++i) sum += p[i];
    sum += p[144];
  }
  return sum;
}

}  // namespace zekodis::bench
