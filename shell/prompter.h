#pragma once
// How the program asks the user something. Portable code composes every box here; an
// implementation only shows it: the Win32 one as a centred modal box, the scripted one (tests)
// from a list of answers, the console one on standard error.
#include <optional>
#include <string>
#include <string_view>

namespace zekodis {

// Standard Windows message-box style bits, as callers pass them.
enum BoxStyle : unsigned {
  kBoxOk = 0,
  kBoxOkCancel = 1,
  kBoxYesNoCancel = 3,
  kBoxYesNo = 4,
  kBoxIconStop = 16,
  kBoxIconQuestion = 32,
  kBoxIconExclamation = 48,
  kBoxIconInformation = 64,
  kBoxDefaultButton2 = 256,
  kBoxQuestionNoDefault = kBoxIconQuestion | kBoxDefaultButton2,        // 288
  kBoxExclamationNoDefault = kBoxIconExclamation | kBoxDefaultButton2,  // 304
};

// Standard button codes; kNoBox when nothing was shown.
enum BoxResult : int {
  kNoBox = 0,
  kAnswerOk = 1,
  kAnswerCancel = 2,
  kAnswerYes = 6,
  kAnswerNo = 7
};

enum class BoxCaption { kSystemDefault, kNotice, kQuestion };

inline constexpr int kTextOnlyBox = -1;  // BoxRequest::messageId of boxes that show a given text

struct BoxRequest {
  std::string text;  // Windows-1252, composed
  BoxCaption caption = BoxCaption::kSystemDefault;
  unsigned style = kBoxOk;
  int messageId = kTextOnlyBox;  // the message the box is about
};

struct NumberRequest {
  int initial = 0;
  std::string prompt;  // the prompt line; empty keeps the dialog's own
  int lower = 0;
  int upper = 0;
  bool isSigned = false;
};

inline constexpr size_t kComposedTextLimit = 511;   // lead and append variants
inline constexpr size_t kErrorWithTextLimit = 399;  // ShowErrorWithText

class Prompter {
 public:
  virtual ~Prompter() = default;

  void ShowError(int id);
  void ShowErrorText(std::string_view text);
  void ShowErrorWithText(int id, std::string_view text, char separator);
  void ShowInfo(int id);
  void ShowInfoText(std::string_view text);

  int AskYesNo(int id, unsigned flags);
  int AskYesNoCancel(int id, unsigned flags);
  int AskYesNoLead(int id, unsigned flags, int secondId, std::string_view lead);
  int AskYesNoCancelLead(int id, unsigned flags, int secondId, std::string_view lead);
  int AskYesNoAppend(int id, unsigned flags, std::string_view text);
  int AskYesNoCancelAppend(int id, unsigned flags, std::string_view text);
  int AskContinue(int id, char separator);
  int AskConfirmTwice(int id);
  // An "Aviso" box of the message followed by text, with OK and Cancel: 1 or 2.
  int WarnOkCancelAppend(int id, std::string_view text);

  // The number, or -1 on Cancel.
  int AskNumberInRange(int initial, int promptId, int lower, int upper);
  // The number, or lower - 1 on Cancel.
  int AskSignedNumberInRange(int initial, int promptId, int lower, int upper);

  // Called before reporting a file or memory failure, so the user does not see a busy cursor.
  virtual void RestoreArrowCursor() {}

 protected:
  // Shows one box and returns the button code.
  virtual int ShowBox(const BoxRequest& request) = 0;
  // Runs a number dialog: the entry field's text on "Aceptar", nullopt on "Cancelar".
  virtual std::optional<std::string> RunNumberDialog(const NumberRequest& request) = 0;

 private:
  int AskComposed(int id, unsigned buttons, unsigned flags, std::string text);
};

// What the number dialogs do with the entry field's text: read it as a decimal (unsigned, or
// with an optional leading minus for the signed dialog; empty or no digits reads as 0) and
// clamp it to lower..upper.
int ClampNumberEntry(std::string_view text, int lower, int upper, bool isSigned);

// The characters the signed entry field lets through as they are typed.
bool SignedEntryAccepts(char c);

}  // namespace zekodis
