#pragma once
// What came of a file flow: opening, saving, choosing a name, writing a file safely. Each flow
// says which of these it can end with.

namespace zekodis {

enum class FlowResult {
  kDone,       // the file was read or written, or the name chosen
  kCancelled,  // the user stopped at a dialog or a question
  kFailed,     // nothing was read or written; a message said why
  kDeclined,   // the user declined the conversion of an older timetable file
};

}  // namespace zekodis
