/*
 * Opens an existing file for reading and writing so that no one else can share it: on Windows
 * through the C runtime's deny-read-write sharing, elsewhere with a non-blocking exclusive flock.
 * The descriptor is then wrapped in a C stream inside FileHandle. Any failure other than a held
 * file keeps the default status kFailed.
 */
#include <cerrno>

#include "shell/platform.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace zekodis {
namespace {

class PortablePlatformImpl : public Platform {
 public:
  ExclusiveOpen OpenExclusive(const std::string& path) override {
    ExclusiveOpen result;
#ifdef _WIN32
    int fd = -1;
    if (_sopen_s(&fd, path.c_str(), _O_RDWR | _O_BINARY, _SH_DENYRW, _S_IREAD | _S_IWRITE) != 0) {
      // The C runtime reports a sharing violation as EACCES.
      result.status = errno == EACCES ? ExclusiveOpenStatus::kInUse : ExclusiveOpenStatus::kFailed;
      return result;
    }
    std::FILE* f = _fdopen(fd, "r+b");
    // When no stream can be made, the descriptor is closed here and the default kFailed is
    // returned.
    if (f == nullptr) {
      _close(fd);
      return result;
    }
#else
    int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return result;
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting; flock excludes
    // only other flock users.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      bool busy = errno == EWOULDBLOCK;
      close(fd);
      result.status = busy ? ExclusiveOpenStatus::kInUse : ExclusiveOpenStatus::kFailed;
      return result;
    }
    std::FILE* f = fdopen(fd, "r+b");
    if (f == nullptr) {
      close(fd);
      return result;
    }
#endif
    result.file = FileHandle(f);
    result.status = ExclusiveOpenStatus::kOpened;
    return result;
  }
};

}  // namespace

Platform& PortablePlatform() {
  static PortablePlatformImpl platform;
  return platform;
}

}  // namespace zekodis
