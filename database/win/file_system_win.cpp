// Saving's file operations through Win32, and the shell's recycle bin.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/file_system.h"
#include "shell/win/modal.h"

namespace zekodis {
namespace {

// Owns a Win32 handle from CreateNew. Close sets the member to INVALID_HANDLE_VALUE before
// closing, so the destructor never closes the same handle a second time.
class HandleSink : public FileSink {
 public:
  explicit HandleSink(HANDLE file) : file_(file) {}
  ~HandleSink() override {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
  }
  bool Write(std::span<const uint8_t> bytes) override {
    size_t done = 0;
    while (done < bytes.size()) {
      // WriteFile takes a DWORD count, so the data goes in chunks of at most 1 GiB (1 << 30); a 3
      // GiB span takes three calls, and any short write counts as failure.
      DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
      DWORD written = 0;
      if (!WriteFile(file_, bytes.data() + done, chunk, &written, nullptr) || written != chunk)
        return false;
      done += chunk;
    }
    return true;
  }
  bool Sync() override { return FlushFileBuffers(file_) != 0; }
  bool Close() override {
    HANDLE file = file_;
    file_ = INVALID_HANDLE_VALUE;
    return CloseHandle(file) != 0;
  }

 private:
  HANDLE file_;
};

class Win32FileSystemImpl : public FileSystem {
 public:
  bool Exists(const std::string& path) override {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
  }
  std::unique_ptr<FileSink> CreateNew(const std::string& path) override {
    // CREATE_NEW fails when the path already exists, and share mode 0 keeps others out while the
    // sink holds the file; any failure gives nullptr.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    return std::make_unique<HandleSink>(file);
  }
  bool Rename(const std::string& from, const std::string& to) override {
    // The rename may overwrite an existing target, and write-through returns only once the move is
    // flushed, which is what SyncFolder relies on.
    return MoveFileExA(from.c_str(), to.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  }
  bool Remove(const std::string& path) override { return DeleteFileA(path.c_str()) != 0; }
  bool MoveToRecycleBin(const std::string& path) override {
    // SHFileOperationA reads pFrom as a list of NUL-terminated names that ends with an empty name,
    // hence the two terminators after the path.
    std::vector<char> from(path.begin(), path.end());
    from.push_back('\0');
    from.push_back('\0');  // the list of names ends with an empty one
    SHFILEOPSTRUCTA operation{};
    operation.hwnd = win::ModalOwner();
    operation.wFunc = FO_DELETE;
    operation.pFrom = from.data();
    operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
    // Success needs both a zero return and no aborted operation. FOF_ALLOWUNDO sends the file to
    // the recycle bin, and the other flags suppress confirmation, progress and error UI.
    return SHFileOperationA(&operation) == 0 && !operation.fAnyOperationsAborted;
  }
  std::vector<std::string> FileNamesIn(const std::string& folder) override {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found{};
    // The folder must end in a backslash, as CurrentDirectory returns it, so that "*" matches its
    // entries; subfolders are skipped, and a failed search gives an empty list.
    HANDLE search = FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
      if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
        names.emplace_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
  }
  // Renames are written through (MOVEFILE_WRITE_THROUGH) and NTFS journals its folders.
  bool SyncFolder(const std::string&) override { return true; }
  bool IsOnFixedDrive(const std::string& path) override {
    // Only drive-letter paths are checked, through their root: "C:\data" tests "C:\". UNC and
    // relative paths count as not fixed.
    if (path.size() < 2 || path[1] != ':') return false;
    char root[] = {path[0], ':', '\\', '\0'};
    return GetDriveTypeA(root) == DRIVE_FIXED;
  }
  std::string CurrentDirectory() override {
    char buffer[MAX_PATH] = {};
    DWORD length = GetCurrentDirectoryA(MAX_PATH, buffer);
    // A zero length means failure, and a length of MAX_PATH or more is the size that would have
    // been needed; both give an empty string.
    if (length == 0 || length >= MAX_PATH) return {};
    std::string folder(buffer, length);
    if (folder.back() != '\\') folder += '\\';
    return folder;
  }
};

}  // namespace

// A single function-local static instance serves every caller.
FileSystem& Win32FileSystem() {
  static Win32FileSystemImpl files;
  return files;
}

}  // namespace zekodis
