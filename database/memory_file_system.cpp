/*
 * Implements FileSystem over a path-to-bytes map. Each operation appends to log before checking
 * its failure switch, so failed calls are logged too. CreateNew reserves an empty entry and resets
 * writes, so failWriteAt counts from the first write to the newest file. Each MemorySink writes
 * back into its owner's map by path, and Rename and MoveToRecycleBin move the bytes.
 */
#include "database/memory_file_system.h"

namespace zekodis {
namespace {

// Keeps a reference to the file system, so it must not outlive it.
class MemorySink : public FileSink {
 public:
  MemorySink(MemoryFileSystem& owner, std::string path) : owner_(owner), path_(std::move(path)) {}
  bool Write(std::span<const uint8_t> bytes) override {
    owner_.log.push_back("write " + path_);
    auto& file = owner_.files[path_];
    // writes counts every write, failed or not. An injected failure keeps the first half, so of 10
    // bytes 5 land, imitating a partial write.
    if (owner_.writes++ == owner_.failWriteAt || owner_.failWritesTo.count(path_) != 0) {
      file.insert(file.end(), bytes.begin(), bytes.begin() + bytes.size() / 2);
      return false;
    }
    file.insert(file.end(), bytes.begin(), bytes.end());
    return true;
  }
  bool Sync() override {
    owner_.log.push_back("sync " + path_);
    return !owner_.failSync;
  }
  bool Close() override {
    owner_.log.push_back("close " + path_);
    // Nothing to flush: each Write already stored its bytes in the map.
    return !owner_.failClose;
  }

 private:
  MemoryFileSystem& owner_;
  std::string path_;
};

}  // namespace

std::unique_ptr<FileSink> MemoryFileSystem::CreateNew(const std::string& path) {
  log.push_back("create " + path);
  // An existing path fails, as an exclusive create would, but the attempt is still logged.
  if (failCreate || files.count(path) != 0) return nullptr;
  // The empty entry exists at once, so Exists and a second CreateNew both see the new file.
  files[path];
  writes = 0;
  return std::make_unique<MemorySink>(*this, path);
}

bool MemoryFileSystem::ReadAll(const std::string& path, std::vector<uint8_t>& bytes) {
  log.push_back("read " + path);
  auto it = files.find(path);
  // On failure the caller's vector is left as it was.
  if (it == files.end() || failReads.count(path) != 0) return false;
  bytes = it->second;
  return true;
}

bool MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  log.push_back("rename " + from + " " + to);
  if (failRenamesFrom.count(from) != 0) return false;
  auto it = files.find(from);
  if (it == files.end()) return false;
  std::vector<uint8_t> bytes = std::move(it->second);
  files.erase(it);
  // Assigning through operator[] replaces an existing target, as the interface's Rename does.
  files[to] = std::move(bytes);
  return true;
}

bool MemoryFileSystem::Remove(const std::string& path) {
  log.push_back("remove " + path);
  return files.erase(path) != 0;
}

bool MemoryFileSystem::MoveToRecycleBin(const std::string& path) {
  log.push_back("recycle " + path);
  auto it = files.find(path);
  if (failRecycle || it == files.end()) return false;
  // recycleBin and recycled grow together, so the same index pairs a path with its content.
  recycleBin.push_back(path);
  recycled.push_back(std::move(it->second));
  files.erase(it);
  return true;
}

std::vector<std::string> MemoryFileSystem::FileNamesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& [path, bytes] : files) {
    // A path must start with folder and be longer. With folder "d/", "d/a" is listed but "d/s/b"
    // is not; an empty folder lists the top-level paths. No log entry.
    if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) continue;
    std::string name = path.substr(folder.size());
    if (name.find_first_of("/\\") == std::string::npos) names.push_back(name);
  }
  return names;
}

bool MemoryFileSystem::SyncFolder(const std::string& folder) {
  log.push_back("sync folder " + folder);
  return true;
}

std::string MemoryFileSystem::Text(const std::string& path) const {
  auto it = files.find(path);
  // A missing file gives an empty string, just like an empty file.
  if (it == files.end()) return {};
  return std::string(it->second.begin(), it->second.end());
}

}  // namespace zekodis
