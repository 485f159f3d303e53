#pragma once
// A FileSystem held in memory, for tests and tools: files are byte vectors by path, the recycle
// bin is a list, every operation is written to a log, and any operation can be made to fail.
#include <map>
#include <set>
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
  // What was done, in order: "create P", "write P", "sync P", "close P", "rename A B",
  // "read P", "remove P", "recycle P", "sync folder F" (failed operations too).
  std::vector<std::string> log;

  // Failure injection: the write with this number (0 is the first write of the next file
  // created) fails; -1 none.
  int failWriteAt = -1;
  bool failSync = false;
  bool failClose = false;
  bool failCreate = false;
  std::set<std::string> failRenamesFrom;  // renames from these paths
  bool failRecycle = false;
  std::set<std::string> failReads;     // reads of these paths
  std::set<std::string> failWritesTo;  // every write to these paths
  int writes = 0;                      // writes to the files created so far

  bool Exists(const std::string& path) override { return files.count(path) != 0; }
  bool ReadAll(const std::string& path, std::vector<uint8_t>& bytes) override;
  std::unique_ptr<FileSink> CreateNew(const std::string& path) override;
  bool Rename(const std::string& from, const std::string& to) override;
  bool Remove(const std::string& path) override;
  bool MoveToRecycleBin(const std::string& path) override;
  std::vector<std::string> FileNamesIn(const std::string& folder) override;
  bool SyncFolder(const std::string& folder) override;
  std::string CurrentDirectory() override { return currentDirectory; }

  std::string Text(const std::string& path) const;
};

}  // namespace zekodis
