// The settings file on arbitrary bytes: opening it must refuse a wrong size, and whatever a file of
// the right size holds, every slice the program reads from it (placements, options, fonts,
// colours, find history, descriptors, password, recent files) must read inside its bounds, and
// what the program writes back must read back the same at the next start. The limits table also
// feeds the timetable reader.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "database/parameter_limits.h"
#include "database/timetable_document.h"
#include "database/tod_file_builder.h"
#include "database/tod_reader.h"
#include "datawin/search_pattern.h"
#include "distribution/view_settings.h"
#include "fuzz/fuzz_support.h"
#include "shell/password.h"
#include "shell/platform.h"
#include "shell/settings_descriptors.h"
#include "shell/settings_file.h"
#include "shell/settings_recent.h"

namespace zekodis {
namespace {

using fuzz::Touch;

// Answers a password question with as many letters as the stored length, so the comparison runs.
class LengthPasswordDialog : public PasswordDialog {
 public:
  explicit LengthPasswordDialog(size_t length) : length_(length) {}
  std::optional<std::string> Ask(int) override {
    return std::string(std::min(length_, kPasswordEntryReadChars), 'a');
  }

 private:
  size_t length_;
};

class NullRecentMenu : public RecentFilesMenu {
 public:
  void SetItem(int, std::string_view text, bool enabled) override { Touch(text.size() + enabled); }
  void Redraw() override {}
};

const std::vector<uint8_t>& SmallTimetable() {
  static const std::vector<uint8_t> bytes = fuzz::OneDepartmentSchool().Build();
  return bytes;
}

void ReadTimetableWithLimits(std::span<const uint8_t> settings) {
  TodReadOptions options;
  options.limits = ParameterLimits::FromDescriptors(settings);
  fuzz::ReadAndWalk(SmallTimetable(), "limits.tod", options);
}

void WalkLiveSettings(const SettingsFile& settings) {
  for (int entry = 0; entry < static_cast<int>(kPlacementCount); ++entry) {
    Touch(settings.Placement(entry).IsMaximised());
  }
  for (size_t offset = kOptionsOffset; offset < kOptionsOffset + kOptionsSize; ++offset) {
    Touch(settings.Byte(offset));
  }
  Touch(settings.ListFont().Face().size());
  Touch(ScaleListFontSize(16, settings.ListFontHeightAdjust()));
  Touch(ScaleListFontSize(8, settings.ListFontWidthAdjust()));
  Touch(settings.RightFooter().size());
  Touch(settings.CurrentColourTable() + settings.CurrentBackgroundTable() +
        settings.DistributionBackgroundTable());
  for (int t = 0; t < static_cast<int>(kBackgroundTableCount); ++t) {
    Touch(settings.CursorTextColour(t));
    for (int i = 0; i < static_cast<int>(kBackgroundTableColours); ++i) {
      Touch(settings.BackgroundColour(t, i));
    }
  }
  for (uint32_t colour : settings.LivePrintColours()) Touch(colour);
  Touch(ReadViewSizes(settings, 8, 16).rowHeights[0]);
  Touch(ReadViewOptions(settings).backgroundTable);
  Touch(ReadSearchOptions(settings).up);
}

void WalkImmediateSlices(SettingsFile& settings, Prompter& ui) {
  SettingsFile::ColourArea area;
  if (settings.ReadColourArea(ui, area)) settings.WriteColourArea(ui, area);
  std::array<uint32_t, kCustomColourCount> custom;
  settings.ReadCustomColours(ui, custom);
  for (int slot = 0; slot < static_cast<int>(kPrintFontSlotCount); ++slot) {
    LogFontRecord font;
    if (settings.ReadPrintFont(ui, slot, font)) Touch(font.Face().size());
  }
  std::vector<std::string> history;
  if (settings.ReadFindHistory(ui, history)) {
    for (const std::string& text : history) Touch(text.size());
  }
  settings.PushFindHistory(ui, "buscado");
  std::array<uint8_t, kDescriptorsSize> descriptors;
  if (settings.ReadDescriptors(ui, descriptors)) {
    for (int n = 0; n < static_cast<int>(kDescriptorCount); ++n) {
      Touch(DecodeDescriptor(descriptors, n).IsChoice());
      Touch(ClampToLimits(descriptors, n, 0x8000));
    }
  }
  PasswordRecord record;
  if (settings.ReadPasswordRecord(ui, record)) {
    LengthPasswordDialog dialog(record[kPasswordLengthAt]);
    Touch(CheckAccessPassword(settings, ui, dialog));
  }
  for (int k = 0; k < static_cast<int>(kRecentFileCount); ++k) {
    Touch(settings.RecentFilePath(ui, k).size());
  }
  NullRecentMenu menu;
  UpdateRecentFiles(settings, ui, kRecentRefreshMain, "", menu);
  UpdateRecentFiles(settings, ui, kRecentAddCurrent, "C:\\HORARIOS\\INSTITUTO", menu);
}

}  // namespace
}  // namespace zekodis

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace zekodis;
  std::span<const uint8_t> bytes(data, size);
  ReadTimetableWithLimits(bytes);
  std::string path = fuzz::WritePrivateFile(kSettingsFileName, bytes);
  fuzz::QuietPrompter ui;
  SettingsFile settings;
  if (settings.Open(PortablePlatform(), ui, path) != SettingsOpenStatus::kOpened) return 0;
  WalkLiveSettings(settings);
  WalkImmediateSlices(settings, ui);
  if (!settings.WriteBackSettings(ui) || !settings.Close(ui)) std::abort();
  // What was written back is what the next start reads.
  SettingsFile reopened;
  if (reopened.Open(PortablePlatform(), ui, path) != SettingsOpenStatus::kOpened) std::abort();
  if (!std::ranges::equal(reopened.LiveSlice(), settings.LiveSlice())) std::abort();
  reopened.Close(ui);
  return 0;
}
