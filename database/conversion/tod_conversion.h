#pragma once
// The conversion chain that brings an older timetable file up to version 18, one version at a
// time, through temporary files in the program's folder. The file the user opened is only read.
#include <string>

#include "database/conversion/conversion_steps.h"
#include "database/file_system.h"
#include "database/timetable_document.h"

namespace zekodis {

struct ConversionSetup {
  FileSystem& files;
  std::string folder;  // the program's folder, with its trailing separator
  conversion::ConversionSources sources;
  std::string oldSettingsPath = conversion::kOldSettingsPath;
};

// The blocks older files lack, as the open document has them.
conversion::ConversionSources SourcesFrom(const TimetableDocument& doc);

struct ConversionResult {
  std::string path;  // the file the chain made (or the input when there was nothing to do)
  int message = 0;   // the message number of the failed step; 0 on success
  bool ok() const { return message == 0; }
};

// The temporary names: "AAAAAAAA", then the last letter counts up to "[" and carries into the one
// before it.
inline constexpr char kFirstTemporaryName[] = "AAAAAAAA";
std::string NextTemporaryName(std::string name);
// The first temporary name in folder that no file has.
std::string FreeTemporaryPath(FileSystem& files, const std::string& folder);

// One step: reads input (a file of stage + 2, or of the old format of stage 0 to 4), writes the
// next version into a new temporary file and returns its path. removeInput: the input is a
// temporary file of the previous step, removed as soon as it has been read. On failure the
// step's own output is removed.
ConversionResult RunConversionStep(const ConversionSetup& setup, int stage,
                                   const std::string& input, bool removeInput);

// Every step from stage (".to3" 0 .. ".to7" 4, a ".tod" of version v: v - 2) up to stage 15.
// On success the path is a temporary version-18 file that the caller reads and then removes;
// on failure no temporary file is left and the message says why (161, 164, 159 or 166).
ConversionResult ConvertToCurrentVersion(const ConversionSetup& setup, const std::string& path,
                                         int stage);

}  // namespace zekodis
