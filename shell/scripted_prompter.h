#pragma once
// A Prompter for tests: answers boxes from a script and records every box it was shown.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "shell/prompter.h"

namespace zekodis {

class ScriptedPrompter : public Prompter {
 public:
  // Queue the answer of the next box (kAnswerYes, kAnswerNo, kAnswerCancel, kAnswerOk).
  ScriptedPrompter& Answer(int code);
  // Queue what the user types in the next number dialog and "Aceptar"; or "Cancelar".
  ScriptedPrompter& Type(std::string entry);
  ScriptedPrompter& CancelNumber();

  // Message ids of the boxes shown, in order (kTextOnlyBox for boxes of a given text).
  std::vector<int> AskedIds() const;
  const std::vector<BoxRequest>& Boxes() const { return boxes_; }
  const std::vector<NumberRequest>& NumberDialogs() const { return numberDialogs_; }
  // Answers queued but never used: a test that scripts too much has missed a box.
  size_t UnusedAnswers() const { return answers_.size(); }
  int cursorRestores = 0;

  void RestoreArrowCursor() override { ++cursorRestores; }

 protected:
  // With no answer queued: OK boxes answer OK, questions answer No (or Cancel when offered).
  int ShowBox(const BoxRequest& request) override;
  std::optional<std::string> RunNumberDialog(const NumberRequest& request) override;

 private:
  std::deque<int> answers_;
  std::deque<std::optional<std::string>> entries_;
  std::vector<BoxRequest> boxes_;
  std::vector<NumberRequest> numberDialogs_;
};

}  // namespace zekodis
