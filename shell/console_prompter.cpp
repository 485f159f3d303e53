/*
 * Prints each box as a single UTF-8 line and answers at once, without waiting for input.
 */
#include "shell/console_prompter.h"

#include "shell/codepage.h"

namespace zekodis {

int ConsolePrompter::ShowBox(const BoxRequest& request) {
  std::string text = Cp1252ToUtf8(request.text);
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  if (request.messageId == kTextOnlyBox) {
    std::fprintf(out_, "--- %s\n", text.c_str());
  } else {
    std::fprintf(out_, "%03d %s\n", request.messageId, text.c_str());
  }
  std::fflush(out_);
  // The low four bits select the buttons: Yes/No/Cancel is answered Cancel, Yes/No is answered No,
  // and anything else Ok.
  unsigned buttons = request.style & 0x0F;
  if (buttons == kBoxYesNoCancel) return kAnswerCancel;
  if (buttons == kBoxYesNo) return kAnswerNo;
  return kAnswerOk;
}

std::optional<std::string> ConsolePrompter::RunNumberDialog(const NumberRequest&) {
  return std::nullopt;
}

}  // namespace zekodis
