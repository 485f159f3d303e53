#include "database/conversion/tod_conversion.h"

#include <vector>

#include "shell/messages.h"

namespace zekodis {
namespace {

constexpr char kFirstLetter = 'A';
constexpr char kLastLetter = '[';  // the character after "Z"

// The step's output file: closed and removed unless the step gets to the end.
class StepOutput {
 public:
  StepOutput(FileSystem& files, std::string path)
      : files_(files), path_(std::move(path)), sink_(files.CreateNew(path_)) {}
  ~StepOutput() {
    sink_.reset();
    if (!kept_) files_.Remove(path_);
  }
  bool created() const { return sink_ != nullptr; }
  // 0 when every part was written and the file closed, else the message.
  int Write(const conversion::FileParts& parts) {
    for (const std::vector<uint8_t>& part : parts) {
      if (!sink_->Write(part)) return msg::kFileWriteError;
    }
    return sink_->Close() ? 0 : msg::kFileCloseError;
  }
  std::string Keep() {
    kept_ = true;
    return path_;
  }

 private:
  FileSystem& files_;
  std::string path_;
  std::unique_ptr<FileSink> sink_;
  bool kept_ = false;
};

}  // namespace

conversion::ConversionSources SourcesFrom(const TimetableDocument& doc) {
  conversion::ConversionSources sources;
  sources.slotAttributes = doc.slotAttributes;
  sources.printFonts = doc.printFonts;
  sources.view = doc.view;
  return sources;
}

std::string NextTemporaryName(std::string name) {
  for (size_t i = name.size(); i-- > 0;) {
    if (name[i] < kLastLetter) {
      ++name[i];
      return name;
    }
    name[i] = kFirstLetter;
  }
  return name;
}

std::string FreeTemporaryPath(FileSystem& files, const std::string& folder) {
  std::string name = kFirstTemporaryName;
  while (files.Exists(folder + name)) {
    std::string next = NextTemporaryName(name);
    if (next == kFirstTemporaryName) break;  // every name taken: creating it fails
    name = next;
  }
  return folder + name;
}

ConversionResult RunConversionStep(const ConversionSetup& setup, int stage,
                                   const std::string& input, bool removeInput) {
  std::vector<uint8_t> bytes;
  bool read = setup.files.ReadAll(input, bytes);
  if (removeInput) setup.files.Remove(input);
  if (!read) return {{}, msg::kFileReadError};
  if (bytes.empty()) return {{}, msg::kDataError};
  // The formats before version 7 (".to3" to ".to7"): where their records lie cannot be told
  // from what the program knows of them, so such a file is refused rather than turned into a
  // wrong school.
  if (stage < conversion::kFirstTimetableStage) return {{}, msg::kDataError};

  StepOutput output(setup.files, FreeTemporaryPath(setup.files, setup.folder));
  if (!output.created()) return {{}, msg::kFileWriteError};

  conversion::OldTodMap map;
  if (int message = conversion::CheckOldTod(bytes, stage + 2, map)) return {{}, message};
  std::vector<uint8_t> oldSettings;
  bool haveOldSettings = stage == 11 && setup.files.Exists(setup.oldSettingsPath) &&
                         setup.files.ReadAll(setup.oldSettingsPath, oldSettings);
  conversion::FileParts parts = conversion::ConvertCheckedFile(
      stage, bytes, map, setup.sources, haveOldSettings ? &oldSettings : nullptr);
  if (int message = output.Write(parts)) return {{}, message};
  return {output.Keep(), 0};
}

ConversionResult ConvertToCurrentVersion(const ConversionSetup& setup, const std::string& path,
                                         int stage) {
  ConversionResult result{path, 0};
  for (int s = stage; s <= conversion::kLastStage; ++s) {
    result = RunConversionStep(setup, s, result.path, result.path != path);
    if (!result.ok()) return result;
  }
  return result;
}

}  // namespace zekodis
