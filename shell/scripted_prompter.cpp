/*
 * Plays back queued answers and entries in the order they were queued, and records every box and
 * number-dialog request for tests to inspect.
 */
#include "shell/scripted_prompter.h"

namespace zekodis {

ScriptedPrompter& ScriptedPrompter::Answer(int code) {
  answers_.push_back(code);
  return *this;
}

ScriptedPrompter& ScriptedPrompter::Type(std::string entry) {
  entries_.emplace_back(std::move(entry));
  return *this;
}

ScriptedPrompter& ScriptedPrompter::CancelNumber() {
  entries_.emplace_back(std::nullopt);
  return *this;
}

std::vector<int> ScriptedPrompter::AskedIds() const {
  std::vector<int> ids;
  ids.reserve(boxes_.size());
  for (const auto& box : boxes_) ids.push_back(box.messageId);
  return ids;
}

int ScriptedPrompter::ShowBox(const BoxRequest& request) {
  // Every box is recorded, whether it gets a queued answer or a default one.
  boxes_.push_back(request);
  if (!answers_.empty()) {
    int code = answers_.front();
    answers_.pop_front();
    return code;
  }
  // The low four style bits are the buttons: Yes/No/Cancel defaults to Cancel, Yes/No to No, and
  // OK or OK/Cancel to OK.
  unsigned buttons = request.style & 0x0F;
  if (buttons == kBoxYesNoCancel) return kAnswerCancel;
  if (buttons == kBoxYesNo) return kAnswerNo;
  return kAnswerOk;
}

std::optional<std::string> ScriptedPrompter::RunNumberDialog(const NumberRequest& request) {
  numberDialogs_.push_back(request);
  // An empty queue acts as Cancel.
  if (entries_.empty()) return std::nullopt;
  auto entry = entries_.front();
  entries_.pop_front();
  return entry;
}

}  // namespace zekodis
