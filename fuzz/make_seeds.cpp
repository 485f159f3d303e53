// Writes the fuzz targets' starting inputs, made with the program's own builders:
//   make_seeds OUT_FOLDER SAMPLE_DESCRIPTION
// makes OUT_FOLDER/<target>/ for every target, each with a few small valid inputs.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "database/aux_files.h"
#include "database/name_table.h"
#include "database/sample_school.h"
#include "database/timetable_document.h"
#include "database/tod_file_builder.h"
#include "datawin/label_lists.h"
#include "fuzz/fuzz_support.h"
#include "shell/default_settings.h"
#include "shell/password.h"
#include "shell/settings_layout.h"
#include "shell/settings_recent.h"
#include "support/old_tod_builder.h"

namespace {

using namespace zekodis;
namespace fs = std::filesystem;

// A small school in the description language; each kind of statement once or twice.
constexpr std::string_view kSmallDescription =
    "# escuela pequena\n"
    "dias 5\n"
    "periodos 6\n"
    "nivel 1 | 1ESO | Primero de ESO\n"
    "departamento 0 | MAT | Matematicas\n"
    "departamento 1 | LEN | Lengua\n"
    "asignatura MAT1 | Matematicas | 1ESO | MAT | 1111\n"
    "asignatura TUT1 | Tutoria | 1ESO | VARIOS | 1\n"
    "asignatura REL1 | Religion | 1ESO | NINGUNO | 1\n"
    "profesor ANA | Ana Ruiz | MAT | 18\n"
    "profesor LUIS | Luis Gil | SIN | 12\n"
    "reparto MAT1 | ANA | 2\n"
    "reparto MAT1 | - | MAT | 1\n"
    "reparto TUT1 | - | SIN | 1\n"
    "nota profesor ANA | Jefa de departamento\n"
    "nota departamento MAT | MAT1 | Desdoble\n"
    "texto Primera linea de las notas\n";

// Writes in binary mode. A failed open or write leaves the stream bad, and the tool exits with
// status 1 rather than leaving a partial seed set.
void Write(const fs::path& path, std::span<const uint8_t> bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "make_seeds: cannot write %s\n", path.string().c_str());
    std::exit(1);
  }
}

// Passes the characters through unchanged as bytes; used for descriptions and the centre-name
// file.
void Write(const fs::path& path, std::string_view text) {
  Write(path, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// A description that BuildSampleSchool refuses stops the whole tool with the builder's error
// message, so a broken sample file never yields a missing seed silently.
std::vector<uint8_t> BuiltSchool(std::string_view description) {
  TodFileBuilder builder;
  std::string error;
  if (!BuildSampleSchool(description, builder, error)) {
    std::fprintf(stderr, "make_seeds: %s\n", error.c_str());
    std::exit(1);
  }
  return builder.Build();
}

// A file of every optional part the builder can make: codes, suite sections, lesson times and
// chain records beside records, entries and notes.
std::vector<uint8_t> EveryPartTimetable() {
  // Starts from the fuzz school so every optional part sits beside real records, entries and
  // notes.
  TodFileBuilder builder = fuzz::OneDepartmentSchool();
  builder.AddNote(0, 4200, "nota");
  builder.SetGroups(2, 1);
  builder.SetRooms(2);
  builder.AddCode(kSubjects, "M1");
  builder.SetSuiteSections(1, 1);
  builder.SetLessonTimes(1, 2);
  builder.AddChainRecord("abc");
  builder.SetNotesText("texto\r\n");
  return builder.Build();
}

void TimetableSeeds(const fs::path& dir, std::string_view sample) {
  // A builder with nothing added gives the smallest file the builder can make.
  Write(dir / "empty.tod", TodFileBuilder().Build());
  Write(dir / "small.tod", BuiltSchool(kSmallDescription));
  Write(dir / "every_part.tod", EveryPartTimetable());
  // Built from the sample description given on the command line.
  Write(dir / "instituto.tod", BuiltSchool(sample));
}

// One small school in the layout of each older version, as the conversion chain meets it.
void ConversionSeeds(const fs::path& dir) {
  // Eleven files, version7.tod to version17.tod, one per older layout.
  for (int version = 7; version <= 17; ++version) {
    OldTodBuilder b(version);
    // From version 16 on, the level labels carry a space-padded abbreviation ("MAT  Mates");
    // earlier versions run the abbreviation straight into the name ("MATMates").
    bool wideLevels = version >= 16;
    b.SetLevelLabel(0, 1, wideLevels ? "1ESO Primero" : "1ESPrime");
    b.SetLevelLabel(3, 0, wideLevels ? "MAT  Mates" : "MATMates");
    b.SetTypeLabel(0, 2, "Optativa");
    b.SetPostLabel(1, "DIR  Direccion");
    // Codes are added only from version 8, and version 7's subject gets an empty code to match.
    if (version >= 8) b.AddCode(0, "MAT-001");
    b.AddSubject("MAT1", "Matematicas", version >= 8 ? "MAT-001" : "", 1, 0x0004, "2212");
    b.AddTeacher("ANA", "Ana Ruiz", "P-1", 0, 0x0001, 18, 1);
    b.SetNotesText("Notas\r\n");
    Write(dir / ("version" + std::to_string(version) + ".tod"), b.Build());
  }
}

void SettingsSeeds(const fs::path& dir) {
  std::vector<uint8_t> settings = DefaultSettingsContents();
  // The defaults are written unchanged first; in_use.inw below is the same contents with a
  // password, recent files and find history filled in.
  Write(dir / "default.inw", settings);
  PasswordRecord record;
  // The password record is copied out of the settings, stored into, and copied back at the same
  // offset, so only that record changes.
  std::copy_n(settings.begin() + kPasswordRecordOffset, record.size(), record.begin());
  StorePassword(record, "clave secreta", 0x5A);
  std::copy(record.begin(), record.end(), settings.begin() + kPasswordRecordOffset);
  // The span edits settings in place. INSTITUTO is moved to the top last, so it ends first and
  // ANTERIOR second.
  std::span<uint8_t> recent(settings.data() + kRecentFilesOffset, kRecentFilesSize);
  MoveToTopOfRecentFiles(recent, "C:\\HORARIOS\\ANTERIOR");
  MoveToTopOfRecentFiles(recent, "C:\\HORARIOS\\INSTITUTO");
  // The explicit length 11 keeps both NUL terminators; a view built from the literal alone would
  // stop at the first NUL and hold only "Lengua".
  constexpr std::string_view kHistory("Lengua\0MAT\0", 11);
  std::copy(kHistory.begin(), kHistory.end(), settings.begin() + kFindHistoryOffset);
  Write(dir / "in_use.inw", settings);
}

void SideFileSeeds(const fs::path& dir) {
  std::vector<uint8_t> settings = DefaultSettingsContents();
  // colours.cod is the raw colour area of the defaults, and colours.pal is that same area
  // formatted as a palette.
  std::span<const uint8_t> area(settings.data() + kColourAreaOffset, kColourAreaSize);
  Write(dir / "colours.cod", area);
  Write(dir / "colours.pal", FormatPalette(area));
  Write(dir / "fonts.fue",
        std::span<const uint8_t>(settings.data() + kPrintFontSlotsOffset, kPrintFontsFileSize));
  // One line with a non-ASCII byte between the centre's name and its town.
  Write(dir / "centre.cen", "IES Valle del Tajo\xA0Toledo");
}

void LabelFileSeeds(const fs::path& dir) {
  // Only rows 0, 1 and 62 are filled, so the rest encode as empty rows. Row 1 has an abbreviation
  // with an empty name.
  std::vector<LabelRow> levels(kLevelRows);
  levels[0] = {"MAT", "Matematicas"};
  levels[1] = {"AB", ""};
  levels[62] = {"FIC", "FICTICIOS"};
  Write(dir / "levels.niv", EncodeCodeFile(LabelListKind::kLevels, levels));
  std::vector<LabelRow> types(kTypeRows);
  // Type rows get names only; their abbreviations stay empty.
  types[0].name = "Optativa";
  types[15].name = "Primeros a poner";
  Write(dir / "types.tip", EncodeCodeFile(LabelListKind::kTypes, types));
}

void SampleSeeds(const fs::path& dir, std::string_view sample) {
  Write(dir / "small.txt", kSmallDescription);
  Write(dir / "instituto.txt", sample);
}

}  // namespace

int main(int argc, char** argv) {
  // Wrong usage exits with status 2, while read and write failures exit with 1.
  if (argc != 3) {
    std::fputs("usage: make_seeds OUT_FOLDER SAMPLE_DESCRIPTION\n", stderr);
    return 2;
  }
  std::ifstream in(argv[2], std::ios::binary);
  std::string sample((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened leaves the stream failed without end-of-file, and that ends the
  // tool here.
  if (!in.good() && !in.eof()) {
    std::fprintf(stderr, "make_seeds: cannot read %s\n", argv[2]);
    return 1;
  }
  fs::path out(argv[1]);
  // Maps each fuzz target's folder name to its seed maker. Makers that take no sample are wrapped
  // in captureless lambdas, which convert to the shared function-pointer type.
  const struct {
    const char* target;
    void (*make)(const fs::path&, std::string_view);
  } kTargets[] = {
      {"tod_reader_fuzz", TimetableSeeds},
      {"settings_file_fuzz", [](const fs::path& d, std::string_view) { SettingsSeeds(d); }},
      {"side_files_fuzz", [](const fs::path& d, std::string_view) { SideFileSeeds(d); }},
      {"sample_school_fuzz", SampleSeeds},
      {"label_files_fuzz", [](const fs::path& d, std::string_view) { LabelFileSeeds(d); }},
      {"conversion_step_fuzz", [](const fs::path& d, std::string_view) { ConversionSeeds(d); }},
  };
  for (const auto& t : kTargets) {
    // Also creates OUT_FOLDER when missing; existing folders are kept and seeds of the same name
    // are overwritten.
    fs::create_directories(out / t.target);
    t.make(out / t.target, sample);
  }
  return 0;
}
