#include "shell/default_settings.h"

#include <cmath>
#include <cstring>
#include <span>

#include "shell/settings_descriptors.h"
#include "shell/settings_font.h"
#include "shell/settings_layout.h"

namespace zekodis {
namespace {

struct KnownCondition {
  int index;
  ConditionDescriptor descriptor;
};

// Option list 0 is "No", "Sí".
constexpr uint16_t kListNoYes = 0;

// Parameter words this program reads or edits; every other word is left open.
constexpr KnownCondition kKnownConditions[] = {
    {0, {kConditionNumberField, 1, 7, 5}},   // days of the timetable
    {1, {kConditionNumberField, 1, 48, 6}},  // periods a day
    {4, {kConditionNumberField, 0, 48, 0}},  // period limits: 0 none, else period + 1
    {5, {kConditionNumberField, 0, 48, 0}},
    {6, {kConditionNumberField, 0, 48, 0}},
    {7, {kConditionNumberField, 0, 48, 0}},
    {8, {kListNoYes, 0, 1, 1}},                 // "Imprimir desde Vista previa:"
    {10, {kConditionNumberField, 0, 999, 10}},  // minutes between automatic backups
    {11, {kListNoYes, 0, 1, 1}},                // "Hacer copias respaldo to±:"
};

void FillDescriptors(uint8_t* file) {
  std::span<uint8_t> slice(file + kDescriptorsOffset, kDescriptorsSize);
  for (size_t i = 0; i < kDescriptorCount; ++i) {
    EncodeDescriptor(slice, static_cast<int>(i), {kConditionNumberField, INT16_MIN, INT16_MAX, 0});
  }
  for (const auto& c : kKnownConditions) EncodeDescriptor(slice, c.index, c.descriptor);
}

// Placements that fit an 800 x 600 screen: the main frame at 800 x 576, the work windows over
// its client area below the menu, the text editor smaller and offset.
void FillPlacements(uint8_t* file) {
  auto put = [file](int entry, int16_t left, int16_t top, int16_t width, int16_t height) {
    uint8_t* p = file + kPlacementsOffset + kPlacementSize * entry;
    StoreI16(p, left);
    StoreI16(p + 2, top);
    StoreI16(p + 4, width);
    StoreI16(p + 6, height);
    StoreI16(p + 8, 0);
  };
  for (int e = 0; e < 44; ++e) put(e, 0, 0, 792, 500);
  put(20, 40, 40, 600, 400);
  put(44, 0, 0, 800, 576);
}

uint8_t* Option(uint8_t* file, size_t offset) {
  return file + offset;
}

void FillOptions(uint8_t* file) {
  StoreU16(Option(file, 2615), 0x0007);  // context menus in the data windows and the distribution
  for (int kind = 0; kind < 4; ++kind) *Option(file, 2625 + kind) = 1;  // new element: "Arrastre"
  *Option(file, 2629) = 2;            // the cursor moves down ("Sur") after an edit
  *Option(file, 2642) = 1;            // "Cambiar cursor"
  *Option(file, 2657) = 0x01;         // page header: the centre name
  *Option(file, 2661) = 0x02;         // file manager: long file names
  *Option(file, 2682) = 0x09;         // hover help in the subjects and teachers windows
  *Option(file, 2718) = 0x21;         // follow the main frame's size; print date and time
  *Option(file, 2727) = 0x08;         // "Recuperar último"
  StoreI16(Option(file, 2755), 200);  // file manager splitter
  for (int row = 0; row < 5; ++row) StoreU32(Option(file, 2773 + 4 * row), 0xFFFFFFFFu);
  StoreI16(Option(file, 2801), 160);  // file manager column width
  StoreI16(Option(file, 2803), 16);   // and row height
  // Distribution pane sizes and list sizes stay 0: the window computes them from the list font.
  LogFontRecord listFont;
  listFont.height = -13;
  listFont.weight = 400;
  listFont.pitchAndFamily = 0x22;  // variable pitch, Swiss
  listFont.SetFace("Tahoma");
  EncodeLogFont(listFont, std::span<uint8_t>(Option(file, 3185), kLogFontSize));
}

void FillRecentPrefixes(uint8_t* file) {
  for (size_t k = 0; k < kRecentFileCount; ++k) {
    uint8_t* entry = file + kRecentFilesOffset + kRecentEntrySize * k;
    const char prefix[kRecentPrefixSize] = {'&', static_cast<char>('0' + k), ')', ' '};
    std::memcpy(entry, prefix, kRecentPrefixSize);
  }
}

constexpr uint32_t kDefault = kDefaultColourMarker;

// Twelve colours per table: subjects, groups, rooms, teachers, non-default values (foreground,
// background), print text, print boxes.
constexpr uint32_t kColourTables[kColourTableCount][kColourTableColours] = {
    {kDefault, kDefault, kDefault, kDefault, kDefault, kDefault, kDefault, kDefault, Rgb(192, 0, 0),
     Rgb(255, 255, 210), Rgb(0, 0, 0), Rgb(0, 0, 0)},
    {Rgb(0, 0, 128), Rgb(255, 255, 225), Rgb(0, 96, 0), Rgb(235, 255, 235), Rgb(96, 0, 96),
     Rgb(250, 235, 255), Rgb(128, 0, 0), Rgb(230, 242, 255), Rgb(192, 0, 0), Rgb(255, 255, 200),
     Rgb(0, 0, 0), Rgb(128, 128, 128)},
    {Rgb(0, 0, 0), Rgb(230, 240, 250), Rgb(0, 0, 0), Rgb(235, 250, 235), Rgb(0, 0, 0),
     Rgb(250, 240, 230), Rgb(0, 0, 0), Rgb(250, 250, 225), Rgb(160, 0, 0), Rgb(255, 230, 230),
     Rgb(0, 0, 96), Rgb(0, 0, 160)},
    {Rgb(255, 255, 255), Rgb(0, 0, 96), Rgb(255, 255, 255), Rgb(0, 72, 0), Rgb(255, 255, 255),
     Rgb(72, 0, 72), Rgb(255, 255, 0), Rgb(0, 0, 0), Rgb(255, 128, 128), Rgb(0, 0, 0), Rgb(0, 0, 0),
     Rgb(96, 96, 96)},
};

// Cursor colour (background entry 0) and the text drawn on it (colour record offset 60).
constexpr uint32_t kCursorColours[kBackgroundTableCount] = {Rgb(0, 0, 128), Rgb(0, 96, 96),
                                                            Rgb(96, 0, 64), Rgb(64, 64, 64)};
constexpr uint32_t kCursorText = Rgb(255, 255, 255);

constexpr uint32_t kCustomColours[kCustomColourCount] = {
    Rgb(255, 255, 255), Rgb(255, 230, 230), Rgb(255, 245, 220), Rgb(255, 255, 220),
    Rgb(230, 255, 230), Rgb(220, 255, 255), Rgb(225, 235, 255), Rgb(245, 230, 255),
    Rgb(192, 192, 192), Rgb(255, 160, 160), Rgb(255, 210, 150), Rgb(255, 255, 150),
    Rgb(160, 230, 160), Rgb(150, 230, 230), Rgb(160, 180, 255), Rgb(220, 170, 255)};

uint32_t FromHsv(double hue, double saturation, double value) {
  double h = std::fmod(hue, 1.0) * 6.0;
  int sector = static_cast<int>(h);
  double f = h - sector;
  double p = value * (1 - saturation);
  double q = value * (1 - saturation * f);
  double t = value * (1 - saturation * (1 - f));
  double r, g, b;
  switch (sector) {
    case 0:
      r = value, g = t, b = p;
      break;
    case 1:
      r = q, g = value, b = p;
      break;
    case 2:
      r = p, g = value, b = t;
      break;
    case 3:
      r = p, g = q, b = value;
      break;
    case 4:
      r = t, g = p, b = value;
      break;
    default:
      r = value, g = p, b = q;
      break;
  }
  auto byte = [](double x) { return static_cast<uint8_t>(std::lround(x * 255)); };
  return Rgb(byte(r), byte(g), byte(b));
}

// Entries 8..63 colour the departments (and levels): 14 hues in four light shades, so that black
// text stays readable and neighbouring departments differ clearly.
uint32_t DepartmentColour(int table, int i) {
  struct Shade {
    double saturation, value;
  };
  constexpr Shade kShades[4] = {{0.25, 1.0}, {0.42, 0.98}, {0.55, 0.97}, {0.33, 0.88}};
  constexpr int kHues = 14;
  double hue = ((i * 5) % kHues + table / 4.0) / kHues;
  return FromHsv(hue, kShades[(i / kHues + table) % 4].saturation,
                 kShades[(i / kHues + table) % 4].value);
}

void FillColours(uint8_t* file) {
  for (size_t t = 0; t < kColourTableCount; ++t) {
    uint8_t* record = file + kColourRecordsOffset + kColourRecordSize * t;
    for (size_t i = 0; i < kColourTableColours; ++i) StoreU32(record + 4 * i, kColourTables[t][i]);
    StoreU32(record + kColourTableCursorTextAt, kCursorText);
  }
  uint8_t* custom = file + kColourRecordsOffset + kColourRecordSize * kCustomColoursRecord;
  for (size_t i = 0; i < kCustomColourCount; ++i) StoreU32(custom + 4 * i, kCustomColours[i]);

  for (size_t t = 0; t < kBackgroundTableCount; ++t) {
    uint8_t* table = file + kBackgroundTablesOffset + kBackgroundTableSize * t;
    auto put = [table](int index, uint32_t colour) { StoreU32(table + 4 * index, colour); };
    put(0, kCursorColours[t]);
    put(1, Rgb(255, 255, 255));
    put(2, Rgb(215, 215, 215));  // fictitious elements
    for (int i = 3; i <= 6; ++i) put(i, Rgb(240, 240, 240));
    put(7, Rgb(255, 200, 200));  // no department
    for (int i = 0; i < 56; ++i) put(8 + i, DepartmentColour(static_cast<int>(t), i));
  }
}

// Every print font slot: "Courier New" at 9 points (its height is recomputed for the printer).
void FillPrintFonts(uint8_t* file) {
  LogFontRecord font;
  font.height = -12;
  font.weight = 400;
  font.pitchAndFamily = 0x31;  // fixed pitch, modern
  font.SetFace("Courier New");
  for (size_t s = 0; s < kPrintFontSlotCount; ++s) {
    EncodeLogFont(
        font, std::span<uint8_t>(file + kPrintFontSlotsOffset + kLogFontSize * s, kLogFontSize));
  }
}

}  // namespace

std::vector<uint8_t> DefaultSettingsContents() {
  std::vector<uint8_t> file(kSettingsFileSize, 0);
  FillDescriptors(file.data());
  FillPlacements(file.data());
  FillOptions(file.data());
  FillRecentPrefixes(file.data());
  FillColours(file.data());
  FillPrintFonts(file.data());
  return file;
}

}  // namespace zekodis
