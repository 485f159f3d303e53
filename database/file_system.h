#pragma once
// The file operations that saving needs, behind a small interface so that tests can make any of
// them fail: reading a whole file, creating a new file, writing it piece by piece, forcing it to
// the disk, closing it, renaming, removing, moving a file to the recycle bin and listing a folder.
// Paths are in the program's code page.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace zekodis {

// A file open for writing; each Write must write all its bytes.
class FileSink {
 public:
  virtual ~FileSink() = default;
  virtual bool Write(std::span<const uint8_t> bytes) = 0;
  // Forces what was written to the disk; false when that failed.
  virtual bool Sync() = 0;
  // Flushes and closes; false when that failed. A sink destroyed without Close is discarded.
  virtual bool Close() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual bool Exists(const std::string& path) = 0;
  // The whole content of a file; false when it cannot be opened or read.
  virtual bool ReadAll(const std::string& path, std::vector<uint8_t>& bytes);
  // A new file that must not exist yet, opened for writing with no sharing; null on failure.
  virtual std::unique_ptr<FileSink> CreateNew(const std::string& path) = 0;
  // Renames, replacing an existing file of the new name.
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual bool Remove(const std::string& path) = 0;
  // Without confirmation, progress or error boxes.
  virtual bool MoveToRecycleBin(const std::string& path) = 0;
  // The names (without the folder) of the plain files in folder, a path ending with its
  // separator (empty: the current directory); none when it cannot be read.
  virtual std::vector<std::string> FileNamesIn(const std::string& folder) = 0;
  // Forces the folder's entries (new names, renames) to the disk where the system needs it; the
  // result only says whether that worked, there is nothing to undo.
  virtual bool SyncFolder(const std::string& folder) = 0;
  // Whether the file lies on a fixed (not removable or network) drive.
  virtual bool IsOnFixedDrive(const std::string& path) { return true; }
  // The process's current directory, with a trailing separator; empty when unknown.
  virtual std::string CurrentDirectory() { return {}; }
};

// C runtime files; the recycle bin is the desktop's trash folder (on Windows, outside the program,
// the same folder scheme as elsewhere).
FileSystem& PortableFileSystem();

#ifdef _WIN32
// The Win32 calls, and the shell's recycle bin (database/win/file_system_win.cpp).
FileSystem& Win32FileSystem();
#endif

}  // namespace zekodis
