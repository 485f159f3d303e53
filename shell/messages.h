#pragma once
// The program's vocabulary: every text the user sees is a numbered message.
#include <string>
#include <string_view>

#include "message_ids.h"  // generated: msg::k<Name> constants

namespace zekodis {

// Texts that need no lookup, so that reporting a failure needs no further memory. They share
// ids 0..10 with ShowError only; the string table keeps its own entries with those numbers.
enum BuiltinText : int {
  kBuiltinNoMemory = 0,
  kBuiltinStringNotFound = 1,
  kBuiltinCaptionNotice = 2,    // "Aviso"
  kBuiltinCaptionQuestion = 3,  // "Pregunta"
  kBuiltinCount = 11,
};

inline constexpr int kMessageBufferChars = 255;

// The message text (Windows-1252); empty when the table has no such id.
std::string_view LoadMessage(int id);
bool MessageExists(int id);

// Ids 0..10; empty for ids the built-in table leaves blank.
std::string_view BuiltinMessage(int id);

}  // namespace zekodis
