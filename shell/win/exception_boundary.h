#pragma once
// Where an exception of the program meets Windows: window and dialog procedures catch every
// exception and call this inside the catch block. The user sees the operation's message (or
// message 0) and the program goes on; the result is what the message should return so that
// Windows goes on too (creation fails, anything else is taken as handled).
#include <windows.h>

namespace zekodis::win {

LRESULT ReportEscapedException(UINT message) noexcept;

}  // namespace zekodis::win
