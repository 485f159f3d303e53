#pragma once
// Every file and buffer operation reports its failures through these helpers, so that callers
// only test the result.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "shell/prompter.h"

namespace zekodis {

// Owns an open C stream; closing goes through CloseFileChecked.
class FileHandle {
 public:
  FileHandle() = default;
  explicit FileHandle(std::FILE* file) : file_(file) {}
  FileHandle(FileHandle&& other) noexcept : file_(other.Release()) {}
  FileHandle& operator=(FileHandle&& other) noexcept;
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  ~FileHandle();

  // mode as fopen's; the path is in the program's code page.
  static FileHandle Open(const std::string& path, const char* mode);

  std::FILE* get() const { return file_; }
  explicit operator bool() const { return file_ != nullptr; }
  std::FILE* Release();

 private:
  std::FILE* file_ = nullptr;
};

// Bytes read (fewer than asked is not a failure); 0 when count is 0; -1 after message 161 when
// positioning or reading fails.
int64_t ReadFileAt(Prompter& ui, FileHandle& file, size_t count, int64_t offset, void* buffer);

// 1 when all bytes were written (or count is 0); -1 after message 166.
int WriteFileAll(Prompter& ui, FileHandle& file, size_t count, const void* buffer);

// An unopened handle is ignored; a failed close shows message 162. Returns false on failure.
bool CloseFileChecked(Prompter& ui, FileHandle& file);

// Grows buffer so it holds at least size bytes: an empty buffer gets exactly size zero bytes;
// a smaller one grows to size + 20 * spareRecords (new bytes zero). On failure message 0 is
// shown, false returned, and the buffer is left as it was.
bool AllocOrGrow(Prompter& ui, std::vector<uint8_t>& buffer, size_t size, size_t spareRecords);

// Frees the buffer's memory.
void FreeAndClear(std::vector<uint8_t>& buffer);

}  // namespace zekodis
