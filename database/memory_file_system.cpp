#include "database/memory_file_system.h"

namespace zekodis {
namespace {

class MemorySink : public FileSink {
 public:
  MemorySink(MemoryFileSystem& owner, std::string path) : owner_(owner), path_(std::move(path)) {}
  bool Write(std::span<const uint8_t> bytes) override {
    if (owner_.writes++ == owner_.failWriteAt) {
      owner_.files[path_].insert(owner_.files[path_].end(), bytes.begin(), bytes.begin() + bytes.size() / 2);
      return false;
    }
    auto& file = owner_.files[path_];
    file.insert(file.end(), bytes.begin(), bytes.end());
    return true;
  }
  bool Close() override { return !owner_.failClose; }

 private:
  MemoryFileSystem& owner_;
  std::string path_;
};

}  // namespace

std::unique_ptr<FileSink> MemoryFileSystem::CreateNew(const std::string& path) {
  if (failCreate || files.count(path) != 0) return nullptr;
  files[path];
  writes = 0;
  return std::make_unique<MemorySink>(*this, path);
}

bool MemoryFileSystem::Rename(const std::string& from, const std::string& to) {
  if (failRename || from == failRenameFrom) return false;
  auto it = files.find(from);
  if (it == files.end()) return false;
  std::vector<uint8_t> bytes = std::move(it->second);
  files.erase(it);
  files[to] = std::move(bytes);
  return true;
}

bool MemoryFileSystem::MoveToRecycleBin(const std::string& path) {
  auto it = files.find(path);
  if (failRecycle || it == files.end()) return false;
  recycleBin.push_back(path);
  recycled.push_back(std::move(it->second));
  files.erase(it);
  return true;
}

std::string MemoryFileSystem::Text(const std::string& path) const {
  auto it = files.find(path);
  if (it == files.end()) return {};
  return std::string(it->second.begin(), it->second.end());
}

}  // namespace zekodis
