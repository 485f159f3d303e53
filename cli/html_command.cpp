// zekodis-cli [--settings FILE] html [--hours] [--title TEXT] [--colours 1|2|3|4|none] [--notes]
// [--char-width N] [--centre-name TEXT] FILE.tod OUT.htm: opens FILE as the program's open flow
// does, runs the distribution window's opening sequence and writes the main frame's listing of
// the whole distribution as the HTML page that "Salida HTML" writes: the distribution listing, or
// the hours listing with --hours. The title is the listing's title message unless given; the
// label strings are the listing dialog's presets; the colours are those of colour table 1 of the
// settings file unless chosen ("none": "Ninguna"); notes are left out unless asked; cells are
// measured in characters 8 pixels wide unless told; the centre name is the one kept beside the
// settings file (none when there is none), or the one given, its lines separated by character
// 160 or a literal "\n". The settings file is the one named, else mensajer.inw beside the
// program, else the one the program would install. Boxes go to standard error as "NNN text"; a
// failed write leaves no file.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "database/file_system.h"
#include "database/parameter_limits.h"
#include "database/safe_save.h"
#include "database/tod_reader.h"
#include "distribution/general_listing.h"
#include "distribution/removed_notes.h"
#include "output/html_writer.h"
#include "shell/centre_name.h"
#include "shell/codepage.h"
#include "shell/console_prompter.h"
#include "shell/default_settings.h"
#include "shell/messages.h"
#include "shell/settings_layout.h"

namespace zekodis::cli {
namespace {

constexpr const char* kUsage =
    "usage: zekodis-cli [--settings FILE] html [--hours] [--title TEXT] "
    "[--colours 1|2|3|4|none] [--notes] [--char-width N] [--centre-name TEXT] FILE.tod OUT.htm\n";

constexpr int kMaxCharWidth = 1000;

struct HtmlOptions {
  std::string settingsPath;
  bool hours = false;
  std::optional<std::string> title;  // UTF-8
  int colours = 0;                   // 0..3, or kHtmlNoColourTable
  bool notes = false;
  int charWidth = 8;
  std::optional<std::string> centreName;  // UTF-8
  std::vector<std::string> files;
};

bool ParseCharWidth(const std::string& text, int& width) {
  if (text.empty() || text.size() > 4) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = 10 * value + (c - '0');
  }
  if (value < 1 || value > kMaxCharWidth) return false;
  width = value;
  return true;
}

bool ParseColours(const std::string& text, int& choice) {
  if (text == "none") {
    choice = kHtmlNoColourTable;
    return true;
  }
  if (text.size() != 1 || text[0] < '1' || text[0] > '4') return false;
  choice = text[0] - '1';
  return true;
}

bool Parse(const std::vector<std::string>& args, HtmlOptions& o) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "--settings" && hasValue) {
      o.settingsPath = args[++i];
    } else if (a == "--hours") {
      o.hours = true;
    } else if (a == "--notes") {
      o.notes = true;
    } else if (a == "--title" && hasValue) {
      o.title = args[++i];
    } else if (a == "--centre-name" && hasValue) {
      o.centreName = args[++i];
    } else if (a == "--colours" && hasValue) {
      if (!ParseColours(args[++i], o.colours)) return false;
    } else if (a == "--char-width" && hasValue) {
      if (!ParseCharWidth(args[++i], o.charWidth)) return false;
    } else if (a.starts_with("--")) {
      return false;
    } else {
      o.files.push_back(a);
    }
  }
  return o.files.size() == 2;
}

// The settings file's bytes and where it lies (empty: the program's defaults, no file).
bool ReadSettings(const std::string& named, Prompter& ui, std::vector<uint8_t>& bytes,
                  std::string& path) {
  path = named;
  if (path.empty()) {
    std::filesystem::path beside = ExecutableFolder() / kSettingsFileName;
    std::error_code error;
    if (std::filesystem::is_regular_file(beside, error)) path = beside.string();
  }
  if (path.empty()) {
    bytes = DefaultSettingsContents();
    return true;
  }
  return ReadWholeFile(path, ui, bytes);
}

// A text of the command line in the program's code page; nullopt (after saying so) when it has
// a character the code page lacks.
std::optional<std::string> ProgramText(const std::string& utf8, const char* what) {
  std::optional<std::string> text = Utf8ToCp1252(utf8);
  if (!text)
    std::fprintf(stderr, "zekodis-cli: the %s has a character outside Windows-1252\n", what);
  return text;
}

// The centre name typed on the command line: a literal "\n" separates its lines as character
// 160 does.
std::string CentreNameArgument(std::string name) {
  for (size_t at = name.find("\\n"); at != std::string::npos; at = name.find("\\n", at + 1)) {
    name.replace(at, 2, 1, kCentreNameLineBreak);
  }
  return NormaliseCentreName(name);
}

}  // namespace

int RunHtml(const std::vector<std::string>& args) {
  HtmlOptions o;
  if (!Parse(args, o)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  ConsolePrompter ui;
  std::vector<uint8_t> settings;
  std::string settingsPath;
  if (!ReadSettings(o.settingsPath, ui, settings, settingsPath)) return 1;

  HtmlListing listing;
  listing.variant = o.hours ? ListingVariant::kHours : ListingVariant::kDistribution;
  const int titleId = o.hours ? msg::kHoursListingTitle : msg::kDistributionListingTitle;
  listing.labels = PresetListingLabels(titleId);
  listing.title = listing.labels[0];
  if (o.title) {
    std::optional<std::string> title = ProgramText(*o.title, "title");
    if (!title) return 2;
    listing.title = title->substr(0, kPrintTitleMaxChars);
  }
  if (o.centreName) {
    std::optional<std::string> name = ProgramText(*o.centreName, "centre name");
    if (!name) return 2;
    listing.centreName = CentreNameArgument(*name);
  } else if (!settingsPath.empty()) {
    listing.centreName = ReadCentreName(CentreNamePath(settingsPath));
  }
  listing.printNotes = o.notes;
  listing.charWidth = o.charWidth;
  listing.colours.none = o.colours == kHtmlNoColourTable;
  if (!listing.colours.none) {
    const size_t at = HtmlColourRecordOffset(o.colours);
    if (settings.size() < at + kHtmlColourRecordSize) {
      ui.ShowError(msg::kFileReadError);
      return 1;
    }
    listing.colours.table = DecodeHtmlColourRecord(std::span<const uint8_t, kHtmlColourRecordSize>(
        settings.data() + at, kHtmlColourRecordSize));
  }

  TodReadOptions options;
  options.limits = ParameterLimits::FromDescriptors(settings);
  TimetableDocument doc;
  if (OpenTimetableAsProgram(o.files[0], doc, ui, options) != OpenOutcome::kOpened) {
    std::fprintf(stderr, "zekodis-cli: %s: not opened\n", o.files[0].c_str());
    return 1;
  }
  RecordingRemovedNotesNotice notice;
  DistributionModel model(doc, ui, notice);
  model.Open();
  const DistributionList rows = WholeDistributionListing(model);
  listing.doc = &doc;
  listing.rows = &rows;

  const std::vector<std::string> page = HtmlPage(listing);
  std::vector<std::span<const uint8_t>> pieces;
  for (const std::string& piece : page) {
    pieces.emplace_back(reinterpret_cast<const uint8_t*>(piece.data()), piece.size());
  }
  if (WriteFileSafely(o.files[1], BackupMode::kReplace, pieces, ui, PortableFileSystem()) !=
      FlowResult::kDone) {
    return 1;
  }
  return 0;
}

}  // namespace zekodis::cli
