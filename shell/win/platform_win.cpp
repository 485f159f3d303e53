/*
 * Supplies the Windows Platform: it opens a file with no sharing and turns the handle into a C
 * stream.
 */
#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include "shell/platform.h"

namespace zekodis {
namespace {

class Win32PlatformImpl : public Platform {
 public:
  ExclusiveOpen OpenExclusive(const std::string& path) override {
    ExclusiveOpen result;
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_RANDOM_ACCESS, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      // A sharing violation means another process holds the file, so it is reported as kInUse and
      // kept apart from other failures.
      result.status = GetLastError() == ERROR_SHARING_VIOLATION ? ExclusiveOpenStatus::kInUse
                                                                : ExclusiveOpenStatus::kFailed;
      return result;
    }
    // From here the CRT owns the handle, and after _fdopen the stream owns the descriptor, so
    // fclose on the stream releases all three.
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h), _O_RDWR | _O_BINARY);
    if (fd < 0) {
      CloseHandle(h);
      return result;
    }
    std::FILE* f = _fdopen(fd, "r+b");
    if (f == nullptr) {
      _close(fd);  // closes the handle too
      return result;
    }
    result.file = FileHandle(f);
    result.status = ExclusiveOpenStatus::kOpened;
    return result;
  }
};

}  // namespace

Platform& Win32Platform() {
  static Win32PlatformImpl platform;
  return platform;
}

}  // namespace zekodis
