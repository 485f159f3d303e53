#pragma once
// The same saves over real files for every FileSystem implementation: a fresh folder holds a
// timetable file, what an interrupted save left (a temporary file and an old file set aside) and a
// user's file of a similar name; the file is saved keeping a backup copy, then sending the old
// file to the recycle bin, and the folder is checked after each save.
#include "database/file_system.h"
#include "support/temp_dir.h"

namespace zekodis {

// The bytes of the file both saves write.
std::string SavedSchoolBytes();

void SaveTwiceOverRealFiles(const TempDir& dir, FileSystem& files);

}  // namespace zekodis
