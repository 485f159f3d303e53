#pragma once
// The few operating-system services the portable core needs, behind one small interface: the
// Windows program passes its Win32 implementation, the command line and the tests the portable one.
#include <string>

#include "shell/file_helpers.h"

namespace zekodis {

enum class ExclusiveOpenStatus {
  kOpened,
  kInUse,   // another holder has it open: on Windows a sharing violation
  kFailed,  // missing, or cannot be opened for reading and writing
};

struct ExclusiveOpen {
  FileHandle file;
  ExclusiveOpenStatus status = ExclusiveOpenStatus::kFailed;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Opens an existing file for reading and writing that nobody else can open until it is closed.
  // The path is in the program's code page.
  virtual ExclusiveOpen OpenExclusive(const std::string& path) = 0;
};

// POSIX: an exclusive lock on the open file; on Windows the C runtime's deny-read-write sharing.
Platform& PortablePlatform();

#ifdef _WIN32
// CreateFile with no sharing (shell/win/platform_win.cpp, linked into the Windows program only).
Platform& Win32Platform();
#endif

}  // namespace zekodis
