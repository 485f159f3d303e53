/*
 * Composes every message box and number prompt from message ids and hands the finished request to
 * the implementation's ShowBox or RunNumberDialog. Each box carries the id it is about, and boxes
 * of a given text carry kTextOnlyBox. The question variants all go through AskComposed, which
 * refuses an id missing from the table and cuts the composed text to 511 characters. The number
 * prompts read the returned entry with ClampNumberEntry.
 */
#include "shell/prompter.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "shell/messages.h"

namespace zekodis {
namespace {

// Cuts by bytes, which for single-byte Windows-1252 text is also by characters.
std::string Cut(std::string text, size_t limit) {
  if (text.size() > limit) text.resize(limit);
  return text;
}

// Builds the lead and a newline, then the second message and a newline when secondId names an
// existing message, then the main message; lead "a.txt" with secondId 0 gives "a.txt\n" followed
// by message id.
std::string LeadText(int id, int secondId, std::string_view lead) {
  std::string text(lead);
  if (!lead.empty()) text += '\n';
  if (secondId > 0 && MessageExists(secondId)) {
    text += LoadMessage(secondId);
    text += '\n';
  }
  text += LoadMessage(id);
  return text;
}

}  // namespace

void Prompter::ShowError(int id) {
  // Ids 0..10 come from the built-in table, so reporting a memory failure needs no lookup; an
  // empty text, from a blank built-in or an unknown id, shows no box.
  std::string_view text = id >= 0 && id < kBuiltinCount ? BuiltinMessage(id) : LoadMessage(id);
  if (text.empty()) return;
  ShowBox({std::string(text), BoxCaption::kSystemDefault, kBoxOk | kBoxIconStop, id});
}

void Prompter::ShowErrorText(std::string_view text) {
  ShowBox({std::string(text), BoxCaption::kSystemDefault, kBoxOk | kBoxIconStop, kTextOnlyBox});
}

void Prompter::ShowErrorWithText(int id, std::string_view text, char separator) {
  std::string_view message = LoadMessage(id);
  if (message.empty()) return;
  // The message, separator and text are joined before the cut, so an overlong text loses its tail
  // and the message itself stays whole.
  std::string composed(message);
  composed += separator;
  composed += text;
  ShowBox({Cut(std::move(composed), kErrorWithTextLimit), BoxCaption::kSystemDefault,
           kBoxOk | kBoxIconStop, id});
}

void Prompter::ShowInfo(int id) {
  std::string_view message = LoadMessage(id);
  if (message.empty()) return;
  ShowBox({std::string(message), BoxCaption::kNotice, kBoxOk | kBoxIconInformation, id});
}

void Prompter::ShowInfoText(std::string_view text) {
  ShowBox({std::string(text), BoxCaption::kNotice, kBoxOk | kBoxIconInformation, kTextOnlyBox});
}

int Prompter::AskComposed(int id, unsigned buttons, unsigned flags, std::string text) {
  // The id is checked even when the text is composed from other parts; a missing id shows nothing
  // and returns kNoBox.
  if (!MessageExists(id)) return kNoBox;
  return ShowBox(
      {Cut(std::move(text), kComposedTextLimit), BoxCaption::kQuestion, buttons | flags, id});
}

int Prompter::AskYesNo(int id, unsigned flags) {
  return AskComposed(id, kBoxYesNo, flags, std::string(LoadMessage(id)));
}

int Prompter::AskYesNoCancel(int id, unsigned flags) {
  return AskComposed(id, kBoxYesNoCancel, flags, std::string(LoadMessage(id)));
}

int Prompter::AskYesNoLead(int id, unsigned flags, int secondId, std::string_view lead) {
  return AskComposed(id, kBoxYesNo, flags, LeadText(id, secondId, lead));
}

int Prompter::AskYesNoCancelLead(int id, unsigned flags, int secondId, std::string_view lead) {
  return AskComposed(id, kBoxYesNoCancel, flags, LeadText(id, secondId, lead));
}

int Prompter::AskYesNoAppend(int id, unsigned flags, std::string_view text) {
  return AskComposed(id, kBoxYesNo, flags, std::string(LoadMessage(id)) + std::string(text));
}

int Prompter::AskYesNoCancelAppend(int id, unsigned flags, std::string_view text) {
  return AskComposed(id, kBoxYesNoCancel, flags, std::string(LoadMessage(id)) + std::string(text));
}

int Prompter::AskContinue(int id, char separator) {
  // With separator ' ' the box reads the message, a space, then the continue question; the default
  // button is No.
  std::string text(LoadMessage(id));
  text += separator;
  text += LoadMessage(msg::kContinue);
  return AskComposed(id, kBoxYesNo, kBoxQuestionNoDefault, std::move(text));
}

int Prompter::AskConfirmTwice(int id) {
  // The second, exclamation-styled confirmation comes only after Yes; any other first answer,
  // kNoBox included, is returned unchanged.
  int first = AskYesNo(id, kBoxQuestionNoDefault);
  if (first != kAnswerYes) return first;
  return AskYesNo(msg::kAreYouSure, kBoxExclamationNoDefault);
}

int Prompter::WarnOkCancelAppend(int id, std::string_view text) {
  if (!MessageExists(id)) return kNoBox;
  return ShowBox({Cut(std::string(LoadMessage(id)) + std::string(text), kComposedTextLimit),
                  BoxCaption::kNotice, kBoxOkCancel | kBoxIconExclamation, id});
}

int Prompter::AskNumberInRange(int initial, int promptId, int lower, int upper) {
  NumberRequest request{initial, std::string(LoadMessage(promptId)), lower, upper, false};
  auto entry = RunNumberDialog(request);
  if (!entry) return -1;
  return ClampNumberEntry(*entry, lower, upper, false);
}

int Prompter::AskSignedNumberInRange(int initial, int promptId, int lower, int upper) {
  NumberRequest request{initial, std::string(LoadMessage(promptId)), lower, upper, true};
  auto entry = RunNumberDialog(request);
  // lower - 1 cannot be mistaken for an entry, since entries are clamped to at least lower.
  if (!entry) return lower - 1;
  return ClampNumberEntry(*entry, lower, upper, true);
}

// Needs lower <= upper, as std::clamp requires.
int ClampNumberEntry(std::string_view text, int lower, int upper, bool isSigned) {
  // Only leading spaces are skipped; any other leading character stops the reading.
  size_t start = text.find_first_not_of(' ');
  text = start == std::string_view::npos ? std::string_view{} : text.substr(start);
  bool negative = false;
  // A minus counts only in the signed dialog; in the unsigned one it stops the digits at once, so
  // "-3" reads as 0 before clamping.
  if (isSigned && !text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // Capping at LLONG_MAX / 20 keeps value * 10 + 9 inside long long however many digits follow.
    // Example: " -12x" signed with limits -5..100 reads 12, negates to -12 and clamps to -5.
    value = std::min<long long>(value * 10 + (c - '0'), LLONG_MAX / 20);
  }
  if (negative) value = -value;
  return static_cast<int>(std::clamp<long long>(value, lower, upper));
}

bool SignedEntryAccepts(char c) {
  auto u = static_cast<unsigned char>(c);
  // Control characters below 0x20 and DEL pass so editing keys reach the field; the unsigned cast
  // keeps bytes above 0x7F from counting as controls.
  return (c >= '0' && c <= '9') || c == '-' || u < 0x20 || u == 0x7F;
}

}  // namespace zekodis
