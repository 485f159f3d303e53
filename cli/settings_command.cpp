// zekodis-cli settings show FILE: what a settings file holds for this program, readable, for
// support. The file is opened as the program opens it, so a running program makes it "in use".
// The password is never shown, only whether one is set.
// zekodis-cli settings centre-name DIR [TEXT]: shows the school's name kept beside the settings
// file of DIR, one line per line of the name, or sets it (a line break in TEXT starts the second
// line; an empty TEXT removes the name).
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "shell/centre_name.h"
#include "shell/codepage.h"
#include "shell/console_prompter.h"
#include "shell/password.h"
#include "shell/settings_file.h"
#include "shell/settings_layout.h"
#include "shell/settings_recent.h"

namespace zekodis::cli {
namespace {

const char* YesNo(bool on) {
  return on ? "yes" : "no";
}

// Width, as PadToWidth counts it, of the name column at the start of every Options line, so the
// values line up.
constexpr size_t kNameColumn = 56;

// The option's name padded to the value column.
std::string Name(const char* name) {
  return PadToWidth(name, kNameColumn);
}

// The stored value keeps red in the low byte, green in the next and blue in bits 16 to 23. For
// example, 0x00336699 prints "#996633". Default colours are tested first, so their marker value is
// never shown as hex.
std::string Colour(uint32_t c) {
  if (IsDefaultColour(c)) return "Windows default";
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
  return text;
}

// Prints the four placement entries in a fixed order, each with ", maximised" added when
// IsMaximised holds.
void ShowPlacements(const SettingsFile& s) {
  struct Place {
    int entry;
    const char* name;
  };
  std::printf("Window placements (left, top, width, height):\n");
  for (Place p :
       {Place{kPlaceMainFrame, "main frame"},
        Place{kPlaceWorkWindow, "data windows / file manager"},
        Place{kPlaceDistribution, "distribution window"}, Place{kPlaceTextEditor, "text editor"}}) {
    WindowPlacement w = s.Placement(p.entry);
    std::printf("  %-28s %d, %d, %d x %d%s\n", p.name, w.left, w.top, w.width, w.height,
                w.IsMaximised() ? ", maximised" : "");
  }
}

void ShowOptions(const SettingsFile& s) {
  struct Flag {
    OptionBit bit;
    const char* name;
  };
  const Flag flags[] = {
      {opt::kReopenLastFile, "Recuperar último (open the last file at start)"},
      {opt::kFollowMainFrameResize, "Cuando cambie de tamaño la principal"},
      {opt::kTeachersBelowSubjects, "Ver profesores debajo de asignaturas"},
      {opt::kHideNotes, "No ver notas"},
      {opt::kSubjectsInDataColour, "Color asignaturas de datos"},
      {opt::kTeachersInDataColour, "Color profesores de datos"},
      {opt::kMisplacedInDataOrder, "Ordenar como en Datos asig. no impartidas por su depto"},
      {opt::kNoSurplusHighlight, "No resaltar columna \"Sobran\""},
      {opt::kListingsPrintNotes, "listings: Imprimir notas"},
      {opt::kListingsPagePerDepartment, "listings: Cambiar página al cambiar departamento"},
      {opt::kTitlePrintNotes, "title dialog: Imprimir notas"},
      {opt::kPrintDateTime, "Imprimir fecha y hora"},
      {opt::kHeaderCentreName, "page header: centre name"},
      {opt::kHeaderLogo, "page header: logo"},
      {opt::kFindUp, "find: Arriba"},
      {opt::kFindCaseSensitive, "find: Sensitivo"},
      {opt::kFindIgnoreAccents, "find: Ignorar acentos"},
      {opt::kBackwardSearchSubjects, "chooser: backward search for subjects"},
      {opt::kBackwardSearchOthers, "chooser: backward search for other kinds"},
      {opt::kFileManagerDescending, "file manager: descending"},
      {opt::kFileManagerLongNames, "file manager: long file names"},
  };
  std::printf("Options:\n");
  // Each line holds the padded name and then yes or no from s.Flag for that bit.
  for (const Flag& f : flags) std::printf("  %s %s\n", Name(f.name).c_str(), YesNo(s.Flag(f.bit)));
  // Bit 0 is subjects, bit 1 teachers and bit 2 distribution. For example, 5 prints yes, no, yes.
  uint16_t menus = s.ContextMenuBits();
  std::printf("  %s subjects %s, teachers %s, distribution %s\n", Name("context menus").c_str(),
              YesNo(menus & 1), YesNo(menus & 2), YesNo(menus & 4));
  // Only the hover-help entries 0 and 3 are shown, as subjects and teachers.
  std::printf("  %s subjects %s, teachers %s\n", Name("Tooltips abreviaturas").c_str(),
              YesNo(s.Flag(opt::HoverHelp(0))), YesNo(s.Flag(opt::HoverHelp(3))));
  std::printf("  %s %s\n", Name("Cambiar cursor").c_str(), YesNo(s.ChangeCursorInTooltips()));
  std::printf("  %s %d\n", Name("cursor move after an edit (0 none, 1 N, 2 S, 3 E, 4 W)").c_str(),
              s.CursorMoveAfterEdit());
  // The table numbers are stored from zero and printed from one, so a stored 0 shows as 1.
  std::printf("  %s %d\n", Name("colour table").c_str(), s.CurrentColourTable() + 1);
  std::printf("  %s %d\n", Name("background table (colours dialog)").c_str(),
              s.CurrentBackgroundTable() + 1);
  std::printf("  %s %d\n", Name("background table (distribution window)").c_str(),
              s.DistributionBackgroundTable() + 1);
  std::printf("  %s %d\n", Name("file manager sort key (0 name .. 4 directory)").c_str(),
              s.FileManagerSortKey());
  LogFontRecord font = s.ListFont();
  std::printf("  %s \"%s\", height %d, weight %d\n", Name("list font").c_str(),
              Cp1252ToUtf8(font.Face()).c_str(), font.height, font.weight);
  // %+d always prints a sign, so the values show as +2, -1 or +0.
  std::printf("  %s width %+d, height %+d\n", Name("list font adjustment (tenths)").c_str(),
              s.ListFontWidthAdjust(), s.ListFontHeightAdjust());
  std::printf("  %s \"%s\"\n", Name("right footer").c_str(), Cp1252ToUtf8(s.RightFooter()).c_str());
  static const char* const kRows[] = {"subjects", "groups", "rooms", "teachers",
                                      "non-default values"};
  std::printf("Print colours of the current table:\n");
  // The live colours hold a foreground/background pair per row: row r reads entries 2r and 2r+1,
  // so "rooms" (row 2) reads entries 4 and 5.
  for (int row = 0; row < 5; ++row) {
    std::printf("  %-20s foreground %s, background %s\n", kRows[row],
                Colour(s.LivePrintColours()[2 * row]).c_str(),
                Colour(s.LivePrintColours()[2 * row + 1]).c_str());
  }
  // Text and boxes colours sit at their own named indexes, outside the five row pairs.
  std::printf("  %-20s text %s, boxes %s\n", "printing",
              Colour(s.LivePrintColours()[kPrintColourText]).c_str(),
              Colour(s.LivePrintColours()[kPrintColourBoxes]).c_str());
}

// An empty name prints "(none)". Otherwise each line from CentreNameLines is converted from
// Windows-1252 to UTF-8. The result is always 0.
int ShowCentreName(const std::string& path) {
  std::string name = ReadCentreName(path);
  if (name.empty()) std::printf("(none)\n");
  for (const std::string& line : CentreNameLines(name))
    std::printf("%s\n", Cp1252ToUtf8(line).c_str());
  return 0;
}

// The command-line text is UTF-8 and is converted to Windows-1252 first. Only text that converts
// is checked by CentreNameFromEditText, only an accepted name is written, and the result of the
// write gives the exit code.
int SetCentreName(const std::string& path, const std::string& utf8) {
  std::optional<std::string> text = Utf8ToCp1252(utf8);
  if (!text) {
    std::fprintf(stderr, "zekodis-cli: the centre name has characters Windows-1252 cannot hold\n");
    return 1;
  }
  std::string name;
  // The switch covers all three entry results and has no default.
  switch (CentreNameFromEditText(*text, name)) {
    case CentreNameEntry::kTooLong:
      std::fprintf(stderr, "zekodis-cli: the centre name has at most %zu characters\n",
                   kCentreNameMaxChars);
      return 1;
    case CentreNameEntry::kTooManyLines:
      std::fprintf(stderr, "zekodis-cli: the centre name has at most two lines\n");
      return 1;
    case CentreNameEntry::kAccepted:
      break;
  }
  ConsolePrompter ui;
  return WriteCentreName(ui, path, name) ? 0 : 1;
}

// Called only with two or three arguments; args[1] is DIR. The settings file there must exist as a
// regular file, even though the name itself is kept in the separate path CentreNamePath derives
// from it.
int RunCentreName(const std::vector<std::string>& args) {
  std::filesystem::path settings = std::filesystem::path(args[1]) / kSettingsFileName;
  if (!std::filesystem::is_regular_file(settings)) {
    std::fprintf(stderr, "zekodis-cli: there is no settings file %s\n", settings.string().c_str());
    return 1;
  }
  std::string path = CentreNamePath(settings.string());
  // Two arguments show the name; a third sets it, and an empty third argument is still a set.
  return args.size() == 2 ? ShowCentreName(path) : SetCentreName(path, args[2]);
}

}  // namespace

int RunSettings(const std::vector<std::string>& args) {
  // centre-name with any other argument count falls through to the check below and gets the usage
  // text, since it is not "show".
  if (!args.empty() && args[0] == "centre-name" && (args.size() == 2 || args.size() == 3)) {
    return RunCentreName(args);
  }
  if (args.size() != 2 || args[0] != "show") {
    std::fprintf(stderr,
                 "usage: zekodis-cli settings show FILE\n"
                 "       zekodis-cli settings centre-name DIR [TEXT]\n");
    return 2;
  }
  const std::string& path = args[1];
  ConsolePrompter ui;
  SettingsFile settings;
  // Opened through the same platform layer the program uses. kInUse gets its own message; every
  // other non-opened status exits 1 with only what ui has shown.
  switch (settings.Open(PortablePlatform(), ui, path)) {
    case SettingsOpenStatus::kOpened:
      break;
    case SettingsOpenStatus::kInUse:
      std::fprintf(stderr, "zekodis-cli: %s is in use (is the program running?)\n", path.c_str());
      return 1;
    default:
      return 1;
  }
  // Zero-initialised, so a failed read leaves no stale bytes in the record.
  PasswordRecord record{};
  bool passwordRead = settings.ReadPasswordRecord(ui, record);
  std::printf("Settings file: %s\n", Cp1252ToUtf8(path).c_str());
  // There are three outcomes: "unreadable" when the read failed, otherwise "set" or "none" from
  // PasswordIsSet.
  std::printf("Access password: %s\n", !passwordRead           ? "unreadable"
                                       : PasswordIsSet(record) ? "set"
                                                               : "none");
  // The record is wiped once its state is printed, so the password bytes are not kept in this
  // variable for the rest of the run.
  record.fill(0);
  std::string centre = ReadCentreName(CentreNamePath(path));
  std::printf("Centre name: %s\n", centre.empty() ? "(none)" : Cp1252ToUtf8(centre).c_str());
  ShowPlacements(settings);
  ShowOptions(settings);
  std::printf("Recent files:\n");
  // Every one of the kRecentFileCount slots is listed by its zero-based index, with empty slots
  // shown as "(empty)".
  for (int k = 0; k < static_cast<int>(kRecentFileCount); ++k) {
    std::string file = settings.RecentFilePath(ui, k);
    std::printf("  %d %s\n", k, file.empty() ? "(empty)" : Cp1252ToUtf8(file).c_str());
  }
  // The close result sets the exit code, so a failed close turns a complete listing into exit 1.
  return settings.Close(ui) ? 0 : 1;
}

}  // namespace zekodis::cli
