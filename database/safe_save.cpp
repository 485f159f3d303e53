/*
 * WriteFileSafely first clears leftovers, then WriteTemporary builds the complete new file beside
 * the target, and one of three routines moves the old file and renames the new one in.
 * RenameIntoPlace is the shared last step and puts a set-aside old file back when the rename
 * fails. The ~zk names made here are the ones RemoveSaveLeftovers recognises, so files left by a
 * crashed save are dealt with by the next save into the folder. KeepOldFile serves callers that
 * create the file themselves and only deals with the old file.
 */
#include "database/safe_save.h"

#include <memory>

#include "database/file_flows.h"
#include "shell/messages.h"

namespace zekodis {
namespace {

using Bytes = std::span<const uint8_t>;

constexpr std::string_view kOwnPrefix = "~zk";
constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr int kNameAttempts = 100;

// The length of the "~zk" and digits that name starts with; 0 when it does not.
size_t OwnPrefixLength(std::string_view name) {
  if (!name.starts_with(kOwnPrefix)) return 0;
  size_t at = kOwnPrefix.size();
  while (at < name.size() && name[at] >= '0' && name[at] <= '9') ++at;
  // "~zk12.tmp" gives 5, while "~zk.tmp" gives 0 because at least one digit is required.
  return at == kOwnPrefix.size() ? 0 : at;
}

void ShowRenameError(Prompter& ui, const std::string& name) {
  ui.RestoreArrowCursor();
  ui.ShowErrorWithText(msg::kRenameError, name, '\n');
}

// The first of the program's names in folder that no file has.
template <typename MakeName>
std::string FreeName(const std::string& folder, FileSystem& files, MakeName make) {
  for (int n = 0; n < kNameAttempts; ++n) {
    std::string candidate = folder + make(n);
    // Empty when all kNameAttempts names are taken; the caller treats that as a failure.
    if (!files.Exists(candidate)) return candidate;
  }
  return {};
}

// Writes the new contents into a temporary file beside path, forced to the disk and closed. Its
// name, or empty after the message that says why.
std::string WriteTemporary(const std::string& path, std::span<const Bytes> pieces, Prompter& ui,
                           FileSystem& files) {
  const std::string folder = FolderOf(path);
  std::string temporary;
  std::unique_ptr<FileSink> sink;
  for (int n = 0; n < kNameAttempts && !sink; ++n) {
    temporary = folder + SaveTemporaryName(n);
    // A name that CreateNew still refuses is skipped and the next number tried, so the loop ends
    // at the first file actually created.
    if (!files.Exists(temporary)) sink = files.CreateNew(temporary);
  }
  if (!sink) {
    ui.RestoreArrowCursor();
    ui.ShowErrorWithText(msg::kFileOpenError, path, '\n');
    return {};
  }
  int failure = 0;
  for (Bytes piece : pieces) {
    if (!sink->Write(piece)) {
      failure = msg::kFileWriteError;
      break;
    }
  }
  // Sync runs before Close, and each runs only when the steps before it succeeded, so the first
  // failure decides the message.
  if (failure == 0 && !sink->Sync()) failure = msg::kFileWriteError;
  if (failure == 0 && !sink->Close()) failure = msg::kFileCloseError;
  sink.reset();
  if (failure != 0) {
    files.Remove(temporary);
    ui.RestoreArrowCursor();
    ui.ShowError(failure);
    return {};
  }
  // The folder is synced after the temporary file is complete, before any rename touches the old
  // file.
  files.SyncFolder(folder);
  return temporary;
}

// Renames the new file into place; when that fails, removes it and puts the old file back from
// where it was set aside (empty: it never left its name). Each step below is true when the new
// file is in place.
bool RenameIntoPlace(const std::string& temporary, const std::string& path,
                     const std::string& aside, Prompter& ui, FileSystem& files) {
  if (files.Rename(temporary, path)) return true;
  files.Remove(temporary);
  ShowRenameError(ui, path);
  // An empty aside means the old file never moved, so there is nothing to restore.
  if (!aside.empty() && !files.Rename(aside, path)) ShowRenameError(ui, aside);
  return false;
}

bool ReplaceToRecycleBin(const std::string& temporary, const std::string& path, Prompter& ui,
                         FileSystem& files) {
  const std::string folder = FolderOf(path);
  const std::string name = FileNameOf(path);
  std::string aside = FreeName(folder, files, [&](int n) { return SaveAsideName(n, name); });
  // When no aside name is free or the rename fails, the old file is still at its name and only the
  // temporary file is removed.
  if (aside.empty() || !files.Rename(path, aside)) {
    files.Remove(temporary);
    ShowRenameError(ui, path);
    return false;
  }
  if (!RenameIntoPlace(temporary, path, aside, ui, files)) return false;
  if (files.MoveToRecycleBin(aside)) return true;
  // The new file goes and the old one comes back.
  ShowRenameError(ui, path);
  if (!files.Rename(aside, path)) ShowRenameError(ui, aside);
  return false;
}

bool ReplaceKeepingCopy(const std::string& temporary, const std::string& path, Prompter& ui,
                        FileSystem& files) {
  const std::string copy = BackupCopyName(path);
  if (files.Exists(copy) && !files.MoveToRecycleBin(copy)) {
    files.Remove(temporary);
    ShowRenameError(ui, copy);
    return false;
  }
  std::string aside;
  if (files.Rename(path, copy)) {
    aside = copy;
  } else {
    ShowRenameError(ui, path);
  }
  return RenameIntoPlace(temporary, path, aside, ui, files);
}

}  // namespace

std::string BackupCopyName(const std::string& path) {
  size_t slash = path.find_last_of("/\\");
  size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = path.find_last_of('.');
  // "escuela.tod" gives "escuela.to±", "a.tx" gives "a.tx±", "a.todx" gives "a.to±", and a dot
  // only in a folder name, as in "d.v/f", gives "d.v/f.±".
  if (dot == std::string::npos || dot < nameStart) return path + "." + kBackupCharacter;
  size_t extension = path.size() - dot - 1;
  if (extension < 3) return path + kBackupCharacter;
  // dot + 3 keeps the dot and two extension characters, so "±" takes the third one's place.
  return path.substr(0, dot + 3) + kBackupCharacter;
}

std::string SaveTemporaryName(int n) {
  return std::string(kOwnPrefix) + std::to_string(n) + std::string(kTemporarySuffix);
}

std::string SaveAsideName(int n, std::string_view oldName) {
  return std::string(kOwnPrefix) + std::to_string(n) + "-" + std::string(oldName);
}

bool IsSaveTemporaryName(std::string_view name) {
  size_t prefix = OwnPrefixLength(name);
  return prefix != 0 && name.substr(prefix) == kTemporarySuffix;
}

bool IsSaveAsideName(std::string_view name) {
  size_t prefix = OwnPrefixLength(name);
  // At least one character must follow the dash, so "~zk3-" alone is not an aside name.
  return prefix != 0 && name.size() > prefix + 1 && name[prefix] == '-';
}

void RemoveSaveLeftovers(const std::string& path, FileSystem& files) {
  const std::string folder = FolderOf(path);
  const std::string target = FileNameOf(path);
  for (const std::string& name : files.FileNamesIn(folder)) {
    // The target itself is skipped even when its own name matches one of these patterns.
    if (name == target) continue;
    if (IsSaveTemporaryName(name)) {
      files.Remove(folder + name);
    } else if (IsSaveAsideName(name)) {
      files.MoveToRecycleBin(folder + name);
    }
  }
}

std::string KeepOldFile(const std::string& path, BackupMode backupMode, Prompter& ui,
                        FileSystem& files) {
  if (backupMode == BackupMode::kReplace || !files.Exists(path)) return {};
  if (backupMode == BackupMode::kToRecycleBin) {
    files.MoveToRecycleBin(path);
    return {};
  }
  std::string copy = BackupCopyName(path);
  if (files.Exists(copy)) files.MoveToRecycleBin(copy);
  // The copy's name is returned only when the rename succeeds; otherwise the result is empty after
  // the message.
  if (files.Rename(path, copy)) return copy;
  ShowRenameError(ui, path);
  return {};
}

FlowResult WriteFileSafely(const std::string& path, BackupMode backupMode,
                           std::span<const Bytes> pieces, Prompter& ui, FileSystem& files) {
  // Leftovers go first, so the scan runs before this save's own temporary file exists and cannot
  // remove it.
  RemoveSaveLeftovers(path, files);
  std::string temporary = WriteTemporary(path, pieces, ui, files);
  if (temporary.empty()) return FlowResult::kFailed;
  bool inPlace;
  // A path with no file yet takes the plain rename whatever the mode, as there is no old file to
  // keep.
  if (!files.Exists(path)) {
    inPlace = RenameIntoPlace(temporary, path, {}, ui, files);
  } else if (backupMode == BackupMode::kToRecycleBin) {
    inPlace = ReplaceToRecycleBin(temporary, path, ui, files);
  } else if (backupMode == BackupMode::kKeepCopy) {
    inPlace = ReplaceKeepingCopy(temporary, path, ui, files);
  } else {
    inPlace = RenameIntoPlace(temporary, path, {}, ui, files);
  }
  if (!inPlace) return FlowResult::kFailed;
  files.SyncFolder(FolderOf(path));
  return FlowResult::kDone;
}

}  // namespace zekodis
