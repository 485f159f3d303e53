#pragma once
// A FileSystem held in memory, for tests and tools: files are byte vectors by path, the recycle
// bin is a list, and any operation can be made to fail.
#include <map>
#include <string>
#include <vector>

#include "database/file_system.h"

namespace zekodis {

class MemoryFileSystem : public FileSystem {
 public:
  std::map<std::string, std::vector<uint8_t>> files;
  std::vector<std::string> recycleBin;  // paths moved there, in order
  std::vector<std::vector<uint8_t>> recycled;
  std::string currentDirectory;

  // Failure injection: the write with this number (0 is the first write of the next file
  // created) fails; -1 none.
  int failWriteAt = -1;
  bool failClose = false;
  bool failCreate = false;
  bool failRename = false;          // every rename
  std::string failRenameFrom;       // renames from this path only
  bool failRecycle = false;
  int writes = 0;  // writes to the files created so far

  bool Exists(const std::string& path) override { return files.count(path) != 0; }
  std::unique_ptr<FileSink> CreateNew(const std::string& path) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& path) override { return files.erase(path) != 0; }
  bool MoveToRecycleBin(const std::string& path) override;
  std::string CurrentDirectory() override { return currentDirectory; }

  std::string Text(const std::string& path) const;
};

}  // namespace zekodis
