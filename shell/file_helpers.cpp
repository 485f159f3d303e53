/*
 * Wraps C streams and byte buffers so that each failure shows its message through the Prompter and
 * callers only test the result. FileHandle owns one FILE pointer and closes it on destruction or
 * move-assignment. CloseFileChecked releases the pointer first, so the stream is never closed
 * twice.
 */
#include "shell/file_helpers.h"

#include <new>
#include <stdexcept>

#include "message_ids.h"

namespace zekodis {
namespace {

// Uses the wide-offset seek rather than fseek, whose offset is a long.
bool SeekTo(std::FILE* file, int64_t offset) {
#ifdef _WIN32
  return _fseeki64(file, offset, SEEK_SET) == 0;
#else
  return fseeko(file, static_cast<off_t>(offset), SEEK_SET) == 0;
#endif
}

}  // namespace

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    if (file_ != nullptr) std::fclose(file_);
    file_ = other.Release();
  }
  return *this;
}

FileHandle::~FileHandle() {
  if (file_ != nullptr) std::fclose(file_);
}

FileHandle FileHandle::Open(const std::string& path, const char* mode) {
  return FileHandle(std::fopen(path.c_str(), mode));
}

std::FILE* FileHandle::Release() {
  std::FILE* f = file_;
  file_ = nullptr;
  return f;
}

int64_t ReadFileAt(Prompter& ui, FileHandle& file, size_t count, int64_t offset, void* buffer) {
  if (count == 0) return 0;
  if (!file || offset < 0 || !SeekTo(file.get(), offset)) {
    ui.RestoreArrowCursor();
    ui.ShowError(msg::kFileReadError);
    return -1;
  }
  size_t got = std::fread(buffer, 1, count, file.get());
  // A short read without the error flag is end of file, not failure. The flag is cleared so that
  // later calls on the stream start clean.
  if (got < count && std::ferror(file.get())) {
    std::clearerr(file.get());
    ui.RestoreArrowCursor();
    ui.ShowError(msg::kFileReadError);
    return -1;
  }
  return static_cast<int64_t>(got);
}

int WriteFileAll(Prompter& ui, FileHandle& file, size_t count, const void* buffer) {
  if (count == 0) return 1;
  if (!file || std::fwrite(buffer, 1, count, file.get()) != count) {
    ui.RestoreArrowCursor();
    ui.ShowError(msg::kFileWriteError);
    return -1;
  }
  return 1;
}

bool CloseFileChecked(Prompter& ui, FileHandle& file) {
  if (!file) return true;
  std::FILE* f = file.Release();
  if (std::fclose(f) != 0) {
    ui.ShowError(msg::kFileCloseError);
    return false;
  }
  return true;
}

bool AllocOrGrow(Prompter& ui, std::vector<uint8_t>& buffer, size_t size, size_t spareRecords) {
  if (!buffer.empty() && buffer.size() >= size) return true;
  // Example: a 100-byte buffer asked for 120 with spareRecords 5 grows to 220.
  size_t target = buffer.empty() ? size : size + 20 * spareRecords;
  try {
    // resize leaves the vector unchanged when it throws, so a failure keeps the old contents.
    buffer.resize(target, 0);
  } catch (const std::bad_alloc&) {
    ui.RestoreArrowCursor();
    ui.ShowError(0);
    return false;
  } catch (const std::length_error&) {
    ui.RestoreArrowCursor();
    ui.ShowError(0);
    return false;
  }
  return true;
}

void FreeAndClear(std::vector<uint8_t>& buffer) {
  // Swapping with an empty temporary frees the capacity, which clear would keep.
  std::vector<uint8_t>().swap(buffer);
}

}  // namespace zekodis
