#pragma once
// Saving a file safely. The new contents go to a temporary file "~zkN.tmp" in the same folder;
// only when that file is complete, forced to the disk and closed is the old file dealt with as
// the backup-copy mode says and the new one renamed into place:
//
//   to the recycle bin  the old file is renamed aside ("~zkN-" and its name), the new one renamed
//   in, and the
//           aside file moved to the recycle bin; when any of these steps fails the old file is
//           put back at its name and the save fails (message 165).
//   keeping a copy  an older backup copy goes to the recycle bin (if it cannot, the save fails with
//   165
//           and nothing is changed), the old file is renamed to its copy's name (if it cannot,
//           165 is shown and the save goes on and replaces it), and the new one renamed in; when
//           that fails the old file is put back.
//   replacing  the new file replaces the old one.
//
// Every failure removes the temporary file. A crash can leave the program's own files behind;
// the next save into the folder deletes temporary files and moves aside files to the recycle
// bin. No other file is ever touched.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "database/file_system.h"
#include "database/flow_result.h"
#include "shell/prompter.h"

namespace zekodis {

// What a save does with the file it replaces: parameter word 11 of the document, 0 and 1 the
// first two, any other value the third.
enum class BackupMode {
  kToRecycleBin,  // the old file goes to the recycle bin
  kKeepCopy,      // the old file becomes the ".to±" copy
  kReplace,       // the new file replaces the old one
};

inline constexpr char kBackupCharacter = '\xB1';  // "±" in Windows-1252

// The name of the backup copy: the third character of the extension replaced by "±" and the name
// cut after it; a shorter extension gets "±" appended, no extension gives the extension "±".
std::string BackupCopyName(const std::string& path);

// The program's own names in a folder: "~zkN.tmp" for a file being written, "~zkN-" followed by
// the old file's name for an old file set aside.
std::string SaveTemporaryName(int n);
std::string SaveAsideName(int n, std::string_view oldName);
bool IsSaveTemporaryName(std::string_view name);
bool IsSaveAsideName(std::string_view name);

// Removes what an interrupted save left in the folder of path (see the top of this file).
void RemoveSaveLeftovers(const std::string& path, FileSystem& files);

// Deals with an existing file at path as the backup-copy mode says, for a file the caller then
// creates itself: kToRecycleBin moves it to the recycle bin; kKeepCopy moves an older copy to the
// recycle bin and renames the file to its copy's name (a failure shows 165 with the name). The
// copy's name when the file was renamed.
std::string KeepOldFile(const std::string& path, BackupMode backupMode, Prompter& ui,
                        FileSystem& files);

// Writes pieces to path safely (see the top of this file). kDone, or kFailed after message 209
// (the temporary file cannot be created), 166 (a write or forcing it to the disk failed), 162
// (the close failed) or 165 (the old file could not be dealt with, or the new one not renamed
// into place), with the old file at its name.
FlowResult WriteFileSafely(const std::string& path, BackupMode backupMode,
                           std::span<const std::span<const uint8_t>> pieces, Prompter& ui,
                           FileSystem& files);

}  // namespace zekodis
