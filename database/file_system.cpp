/*
 * Implements FileSystem over the C runtime and std::filesystem. CreateNew opens with exclusive
 * creation on a raw descriptor, wraps it in a stdio FILE and hands that to StdioSink, which owns
 * it until Close or destruction. MoveToRecycleBin writes a .trashinfo record into the freedesktop
 * trash, then moves the file, copying and removing when a rename cannot cross devices. ReadAll is
 * the interface's shared default and reads in 64 KiB chunks. PortableFileSystem hands out one
 * instance for the whole program.
 */
#include "database/file_system.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace zekodis {
namespace {

namespace fs = std::filesystem;

// Owns file_: Close sets it to null first, so the destructor skips its fclose after an explicit
// Close and discards the file otherwise.
class StdioSink : public FileSink {
 public:
  explicit StdioSink(std::FILE* file) : file_(file) {}
  ~StdioSink() override {
    if (file_ != nullptr) std::fclose(file_);
  }
  bool Write(std::span<const uint8_t> bytes) override {
    // An empty span succeeds without calling fwrite; otherwise only a count equal to the span's
    // size is success, so a short write is a failure.
    return bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
  }
  bool Sync() override {
    // stdio's buffer must reach the descriptor first, or the sync below would miss bytes still
    // held in the FILE.
    if (std::fflush(file_) != 0) return false;
#ifdef _WIN32
    return _commit(_fileno(file_)) == 0;
#else
    return fsync(fileno(file_)) == 0;
#endif
  }
  bool Close() override {
    std::FILE* f = file_;
    file_ = nullptr;
    bool flushed = std::fflush(f) == 0;
    // fclose runs even when the flush failed, so the handle is released either way; true only when
    // both succeeded.
    return std::fclose(f) == 0 && flushed;
  }

 private:
  std::FILE* file_;
};

// With exclusive creation the open fails when the path exists, so an existing file is never
// truncated; on Windows no other open may share it. Null on failure, and the trash code reads
// errno right after to tell EEXIST from other errors.
std::FILE* OpenNewFile(const std::string& path) {
#ifdef _WIN32
  int fd = -1;
  if (_sopen_s(&fd, path.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY, _SH_DENYRW,
               _S_IREAD | _S_IWRITE) != 0) {
    return nullptr;
  }
  std::FILE* f = _fdopen(fd, "wb");
  // When wrapping fails, the descriptor is closed here so it does not leak.
  if (f == nullptr) _close(fd);
#else
  int fd = open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, "wb");
  if (f == nullptr) close(fd);
#endif
  return f;
}

// A rename, or across file systems a copy and a removal.
bool MoveAcrossFolders(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  if (!error) return true;
  // Any error but a cross-device link is final; only that one falls back to copy and remove.
  if (error != std::errc::cross_device_link) return false;
  if (!fs::copy_file(from, to, error)) return false;
  if (fs::remove(from, error)) return true;
  // The source could not be removed, so the copy is removed too and the file stays only where it
  // was.
  fs::remove(to, error);
  return false;
}

// The freedesktop trash folder: the file goes to Trash/files under a free name
// and a .trashinfo beside it in Trash/info says where it came from.
bool MoveToTrashFolder(const std::string& path) {
  // XDG_DATA_HOME wins; an empty value counts as unset, and with neither variable usable there is
  // no trash.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  fs::path trash;
  if (dataHome != nullptr && *dataHome != '\0') {
    trash = fs::path(dataHome) / "Trash";
  } else if (home != nullptr && *home != '\0') {
    trash = fs::path(home) / ".local" / "share" / "Trash";
  } else {
    return false;
  }
  std::error_code error;
  // Errors here are ignored and the code goes on; a missing folder shows up later when the info
  // file cannot be created.
  fs::create_directories(trash / "files", error);
  fs::create_directories(trash / "info", error);
  // The record's Path= must be absolute, so a relative path is resolved against the current
  // directory.
  fs::path source = fs::absolute(fs::path(path), error);
  if (error) return false;
  std::string name = source.filename().string();
  // Candidates are the name, then name.1 up to name.999. Creating the info file exclusively
  // reserves a candidate, so EEXIST means it is taken and the next one is tried; any other error
  // ends the search.
  for (int n = 0; n < 1000; ++n) {
    std::string candidate = n == 0 ? name : name + "." + std::to_string(n);
    fs::path info = trash / "info" / (candidate + ".trashinfo");
    std::FILE* f = OpenNewFile(info.string());
    if (f == nullptr) {
      if (errno == EEXIST) continue;
      return false;
    }
    std::time_t now = std::time(nullptr);
    char date[32] = {};
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // Local time without a zone, as year-month-day, a T, then hours, minutes and seconds.
    std::strftime(date, sizeof date, "%Y-%m-%dT%H:%M:%S", &local);
    std::fprintf(f, "[Trash Info]\nPath=%s\nDeletionDate=%s\n", source.string().c_str(), date);
    std::fclose(f);
    // If the move fails, the record just written is removed so no info file is left without its
    // file.
    if (MoveAcrossFolders(source, trash / "files" / candidate)) return true;
    fs::remove(info, error);
    return false;
  }
  return false;
}

}  // namespace

// The caller's vector is cleared only after the open succeeds; after a read error it holds the
// bytes read so far and the result is false.
bool FileSystem::ReadAll(const std::string& path, std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return false;
  bytes.clear();
  uint8_t chunk[1 << 16];
  size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, f)) > 0)
    bytes.insert(bytes.end(), chunk, chunk + got);
  bool ok = std::ferror(f) == 0;
  std::fclose(f);
  return ok;
}

namespace {

// IsOnFixedDrive is not overridden, so the base class answers true for every path.
class PortableFileSystemImpl : public FileSystem {
 public:
  bool Exists(const std::string& path) override {
    std::error_code error;
    // The error_code overloads turn every failure into false instead of an exception.
    return fs::exists(fs::path(path), error);
  }
  std::unique_ptr<FileSink> CreateNew(const std::string& path) override {
    std::FILE* f = OpenNewFile(path);
    if (f == nullptr) return nullptr;
    return std::make_unique<StdioSink>(f);
  }
  bool Rename(const std::string& from, const std::string& to) override {
    std::error_code error;
    // std::filesystem::rename replaces an existing file of the target name, as the interface
    // requires.
    fs::rename(fs::path(from), fs::path(to), error);
    return !error;
  }
  bool Remove(const std::string& path) override {
    std::error_code error;
    // False both when nothing was there to remove and when the removal failed.
    return fs::remove(fs::path(path), error);
  }
  bool MoveToRecycleBin(const std::string& path) override { return MoveToTrashFolder(path); }
  std::vector<std::string> FileNamesIn(const std::string& folder) override {
    std::vector<std::string> names;
#ifdef _WIN32
    // The C runtime gives the names in the program's code page, as it takes them everywhere else.
    _finddata_t found{};
    // folder ends with its separator, so appending "*" matches every entry in it; an empty folder
    // gives "*", the current directory. Only subdirectories are skipped.
    intptr_t search = _findfirst((folder + "*").c_str(), &found);
    if (search == -1) return names;
    do {
      if ((found.attrib & _A_SUBDIR) == 0) names.emplace_back(found.name);
    } while (_findnext(search, &found) == 0);
    _findclose(search);
#else
    std::error_code error;
    // Iteration stops at the first error and returns the names gathered so far; an entry whose
    // type cannot be read is skipped.
    fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
      std::error_code typeError;
      if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
    }
#endif
    return names;
  }
  bool SyncFolder(const std::string& folder) override {
#ifdef _WIN32
    (void)folder;  // the C runtime has no handle on a folder; NTFS keeps its entries in its journal
    return true;
#else
    // On POSIX a new name or a rename becomes durable only when the folder itself is synced; a
    // path that is not a directory fails to open.
    int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
#endif
  }
  std::string CurrentDirectory() override {
    std::error_code error;
    fs::path current = fs::current_path(error);
    if (error) return {};
    std::string text = current.string();
    // A separator is added only when missing: "/home/u" becomes "/home/u/", while "/" stays as it
    // is.
    if (!text.empty() && text.back() != '/' && text.back() != '\\') {
      text += static_cast<char>(fs::path::preferred_separator);
    }
    return text;
  }
};

}  // namespace

// A function-local static, built once on the first call; C++ makes that initialization
// thread-safe.
FileSystem& PortableFileSystem() {
  static PortableFileSystemImpl files;
  return files;
}

}  // namespace zekodis
