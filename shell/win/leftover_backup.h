#pragma once
// The automatic backup "±bk±.tod" that a run of the suite leaves in the program's folder when it
// does not end normally: dealt with at start, deleted at the end.
#include <windows.h>

#include <optional>
#include <string>

namespace zekodis::win {

// True when the program may go on: no leftover, or it was moved to the recycle bin or renamed.
bool DealWithLeftoverBackup(HWND owner);
// At the end of a run (and when Windows ends the session): message 228 when it stays.
void DeleteLeftoverBackup();

// Dialog RenombrarArchivo: the new name typed, nullopt on "Cancelar".
std::optional<std::string> AskNewFileName(HWND owner, const std::string& oldPath,
                                          const std::string& suggestion);

// Moves a file to the recycle bin without asking; false when it is still there.
bool MoveToRecycleBin(HWND owner, const std::string& path);

}  // namespace zekodis::win
