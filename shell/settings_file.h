#pragma once
// The suite's shared settings file, held open exclusively for the whole run (which is also what
// keeps a second copy of the program from starting). The window placements, the options block,
// the live print colours and the background colour tables are copied into memory at start and
// written back at the end; the other slices are read and written on the spot by the operation
// that owns them. Bytes the program does not own are never written. Layout: settings_layout.h.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/file_helpers.h"
#include "shell/platform.h"
#include "shell/prompter.h"
#include "shell/settings_font.h"
#include "shell/settings_layout.h"

namespace zekodis {

// Left and top of the work windows are relative to the main frame (its left edge, the top of its
// client area); those of the main frame are screen coordinates.
struct WindowPlacement {
  int16_t left = 0;
  int16_t top = 0;
  int16_t width = 0;
  int16_t height = 0;
  int16_t maximised = 0;  // above 0: maximised

  bool IsMaximised() const { return maximised > 0; }
  bool operator==(const WindowPlacement&) const = default;
};

// Entries of the placement table this program uses; the others belong to other programs.
enum WindowPlace : int {
  kPlaceWorkWindow = 0,  // the data windows and the file manager, one at a time
  kPlaceTextEditor = 20,
  kPlaceDistribution = 40,
  kPlaceMainFrame = 44,
};

// One bit of the options block, by its file offset.
struct OptionBit {
  uint16_t offset;
  uint8_t bit;
};

namespace opt {
inline constexpr OptionBit kBackwardSearchSubjects{2623, 1};
inline constexpr OptionBit kBackwardSearchOthers{2623, 2};
inline constexpr OptionBit kTitlePrintNotes{2623, 3};       // "Imprimir notas" of the title dialog
inline constexpr OptionBit kMisplacedInDataOrder{2623, 4};  // "Ordenar como en Datos asig. ..."
inline constexpr OptionBit kListingsPrintNotes{2623, 5};
inline constexpr OptionBit kListingsPagePerDepartment{2623, 6};
inline constexpr OptionBit kNoSurplusHighlight{2623, 7};    // "No resaltar columna "Sobran""
inline constexpr OptionBit kHideNotes{2634, 3};             // "No ver notas"
inline constexpr OptionBit kSubjectsInDataColour{2634, 4};  // "Color asignaturas de datos"
inline constexpr OptionBit kTeachersInDataColour{2634, 5};  // "Color profesores de datos"
inline constexpr OptionBit kHeaderCentreName{2657, 0};
inline constexpr OptionBit kHeaderLogo{2657, 1};
inline constexpr OptionBit kFileManagerDescending{2661, 0};
inline constexpr OptionBit kFileManagerLongNames{2661, 1};
inline constexpr OptionBit kDistributionOption2{2665, 2};
inline constexpr OptionBit kFindUp{2717, 0};  // "Arriba"; clear: "Abajo"
inline constexpr OptionBit kFindCaseSensitive{2717, 1};
inline constexpr OptionBit kFindIgnoreAccents{2717, 2};
inline constexpr OptionBit kFollowMainFrameResize{2718,
                                                  0};  // "Cuando cambie de tamaño la principal"
inline constexpr OptionBit kPrintDateTime{2718, 5};
inline constexpr OptionBit kReopenLastFile{2727, 3};  // "Recuperar último"
inline constexpr OptionBit kTeachersBelowSubjects{2738, 7};

// Per element kind (0..3).
constexpr OptionBit HoverHelp(int kind) {
  return {2682, static_cast<uint8_t>(kind)};
}
constexpr OptionBit SortAlphabetical(int kind) {
  return {2736, static_cast<uint8_t>(kind)};
}
constexpr OptionBit FieldPrintAlphabetical(int kind) {
  return {2736, static_cast<uint8_t>(4 + kind)};
}
constexpr OptionBit ExportAlphabetical(int kind) {
  return {2737, static_cast<uint8_t>(kind)};
}
}  // namespace opt

enum class SettingsOpenStatus {
  kOpened,
  kInUse,     // another copy of the program holds it; nothing shown
  kNotFound,  // missing or not openable; message 163 with the path shown
  kBadFile,   // wrong size or a start-up slice unreadable; message 261 with the path shown
};

inline constexpr int kPrintColourText = 10;  // entries of a colour table
inline constexpr int kPrintColourBoxes = 11;
inline constexpr int kColourRowCount = 5;  // subjects, groups, rooms, teachers, non-default
inline constexpr int kDistributionPaneCount = 4;
inline constexpr int kDistributionListSizeCount = 9;
inline constexpr size_t kRightFooterMaxChars = 35;

class SettingsFile {
 public:
  using ColourArea = std::array<uint8_t, kColourAreaSize>;
  using PrintColours = std::array<uint32_t, kColourTableColours>;

  SettingsFile() = default;
  SettingsFile(const SettingsFile&) = delete;
  SettingsFile& operator=(const SettingsFile&) = delete;

  // Opens the file exclusively, checks its size and reads the start-up slices.
  SettingsOpenStatus Open(Platform& platform, Prompter& ui, const std::string& path);
  bool IsOpen() const { return static_cast<bool>(file_); }
  const std::string& path() const { return path_; }

  // The placements, options, print colours, offset-60 colours and background tables.
  bool ReadStartupSettings(Prompter& ui);
  // One 1702-byte write of placements and options at 2099, then the offset-60 colours and the
  // background tables.
  bool WriteBackSettings(Prompter& ui);
  bool Close(Prompter& ui);

  // Raw access to a slice of the file (messages 161 / 166 on failure; a short read fails).
  bool ReadAt(Prompter& ui, size_t offset, std::span<uint8_t> out);
  bool WriteAt(Prompter& ui, size_t offset, std::span<const uint8_t> bytes);

  // --- Window placements (in memory) ---
  WindowPlacement Placement(int entry) const;
  void SetPlacement(int entry, const WindowPlacement& placement);

  // --- Options block (in memory) ---
  bool Flag(OptionBit b) const { return (Byte(b.offset) >> b.bit) & 1; }
  void SetFlag(OptionBit b, bool on);

  uint16_t ContextMenuBits() const {
    return U16(2615);
  }  // bit 0 subjects, 1 teachers, 2 distribution
  void SetContextMenuBits(uint16_t bits) { SetU16(2615, bits); }
  uint8_t NewElementSource(int kind) const { return Byte(2625 + kind); }  // 1 drag, 2 pattern
  void SetNewElementSource(int kind, uint8_t v) { SetByte(2625 + kind, v); }
  uint8_t CursorMoveAfterEdit() const { return Byte(2629); }  // 0 none, 1 N, 2 S, 3 E, 4 W
  void SetCursorMoveAfterEdit(uint8_t v) { SetByte(2629, v); }
  int DistributionBackgroundTable() const { return Byte(2634) >> 6; }
  void SetDistributionBackgroundTable(int table);
  uint8_t ElementLabelBits() const { return Byte(2640); }
  void SetElementLabelBits(uint8_t v) { SetByte(2640, v); }
  bool ChangeCursorInTooltips() const { return Byte(2642) != 0; }
  void SetChangeCursorInTooltips(bool on) { SetByte(2642, on ? 1 : 0); }
  // 0..3; a stored value out of range reads as table 0.
  int CurrentColourTable() const { return TableNumber(Byte(2650)); }
  void SetCurrentColourTable(int table) { SetByte(2650, static_cast<uint8_t>(table & 3)); }
  int CurrentBackgroundTable() const { return TableNumber(Byte(2651)); }
  void SetCurrentBackgroundTable(int table) { SetByte(2651, static_cast<uint8_t>(table & 3)); }
  uint8_t HtmlSeparatorMode() const { return Byte(2659); }  // 0 horizontal rule
  void SetHtmlSeparatorMode(uint8_t v) { SetByte(2659, v); }
  uint8_t FileManagerSortKey() const { return Byte(2660); }  // 0 name .. 4 directory
  void SetFileManagerSortKey(uint8_t v) { SetByte(2660, v); }
  uint8_t ListColouring(int kind) const { return Byte(2683 + kind); }
  void SetListColouring(int kind, uint8_t v) { SetByte(2683 + kind, v); }
  int16_t FileManagerSplitter() const { return I16(2755); }
  void SetFileManagerSplitter(int16_t v) { SetI16(2755, v); }
  // Bit c: the row's colours apply in context c. Rows: kColourRowCount.
  uint32_t ColourRowContexts(int row) const { return U32(2773 + 4 * row); }
  void SetColourRowContexts(int row, uint32_t mask) { SetU32(2773 + 4 * row, mask); }
  int16_t FileManagerColumnWidth() const { return I16(2801); }
  void SetFileManagerColumnWidth(int16_t v) { SetI16(2801, v); }
  int16_t FileManagerRowHeight() const { return I16(2803); }
  void SetFileManagerRowHeight(int16_t v) { SetI16(2803, v); }
  // Tenths added to the list font's character size: size × (value + 10) ÷ 10.
  int16_t ListFontWidthAdjust() const { return I16(2831); }
  void SetListFontWidthAdjust(int16_t v) { SetI16(2831, v); }
  int16_t ListFontHeightAdjust() const { return I16(2833); }
  void SetListFontHeightAdjust(int16_t v) { SetI16(2833, v); }
  int16_t DistributionPaneSize(int i) const { return I16(2857 + 2 * i); }
  void SetDistributionPaneSize(int i, int16_t v) { SetI16(2857 + 2 * i, v); }
  uint32_t ColourPrintouts() const { return U32(2869); }
  void SetColourPrintouts(uint32_t bits) { SetU32(2869, bits); }
  uint32_t SeveralFontsPrintouts() const { return U32(2873); }
  void SetSeveralFontsPrintouts(uint32_t bits) { SetU32(2873, bits); }
  int16_t DistributionListSize(int i) const { return I16(2929 + 2 * i); }
  void SetDistributionListSize(int i, int16_t v) { SetI16(2929 + 2 * i, v); }
  LogFontRecord ListFont() const;
  void SetListFont(const LogFontRecord& font);
  // At most 35 characters.
  std::string RightFooter() const;
  void SetRightFooter(std::string_view text);

  // Any byte of the options block, for the fields above.
  uint8_t Byte(size_t offset) const { return *Live(offset, 1); }
  void SetByte(size_t offset, uint8_t v) { *Live(offset, 1) = v; }
  uint16_t U16(size_t offset) const { return LoadU16(Live(offset, 2)); }
  void SetU16(size_t offset, uint16_t v) { StoreU16(Live(offset, 2), v); }
  int16_t I16(size_t offset) const { return LoadI16(Live(offset, 2)); }
  void SetI16(size_t offset, int16_t v) { StoreI16(Live(offset, 2), v); }
  uint32_t U32(size_t offset) const { return LoadU32(Live(offset, 4)); }
  void SetU32(size_t offset, uint32_t v) { StoreU32(Live(offset, 4), v); }

  // --- Colours (in memory) ---
  // The twelve colours of the current colour table, as read at start or set by the colours dialog.
  const PrintColours& LivePrintColours() const { return printColours_; }
  // The extra colour of background table t ("Cursor:" text colour, offset 60 of colour record t).
  uint32_t CursorTextColour(int table) const { return cursorTextColours_[table]; }
  uint32_t BackgroundColour(int table, int index) const;
  void SetBackgroundColour(int table, int index, uint32_t colour);

  // --- Colour area (immediate) ---
  // Writes the in-memory offset-60 colours and background tables, then reads the whole area.
  bool ReadColourArea(Prompter& ui, ColourArea& area);
  // Writes the area, takes the current table's twelve colours as the live print colours and
  // reads the offset-60 colours and background tables back.
  bool WriteColourArea(Prompter& ui, const ColourArea& area);
  bool ReadCustomColours(Prompter& ui, std::array<uint32_t, kCustomColourCount>& colours);
  bool WriteCustomColours(Prompter& ui, const std::array<uint32_t, kCustomColourCount>& colours);

  // --- Print font slots (immediate); slot 0..41 ---
  bool ReadPrintFont(Prompter& ui, int slot, LogFontRecord& font);
  bool WritePrintFont(Prompter& ui, int slot, const LogFontRecord& font);

  // --- Find history (immediate) ---
  bool ReadFindHistory(Prompter& ui, std::vector<std::string>& texts);
  // Puts text (at most 30 characters) in front of the history unless it is already the newest
  // entry; an entry cut by the 200-byte end is dropped whole.
  bool PushFindHistory(Prompter& ui, std::string_view text);

  // --- Initial-condition descriptors and the password record (immediate) ---
  bool ReadDescriptors(Prompter& ui, std::array<uint8_t, kDescriptorsSize>& slice);
  bool ReadPasswordRecord(Prompter& ui, std::array<uint8_t, kPasswordRecordSize>& record);
  bool WritePasswordRecord(Prompter& ui, const std::array<uint8_t, kPasswordRecordSize>& record);

  // --- Recent files (immediate) ---
  // The path of entry k; empty when the entry is empty or cannot be read.
  std::string RecentFilePath(Prompter& ui, int k);

  // The live slice as it will be written back (for tests and the command line).
  std::span<const uint8_t, kLiveSliceSize> LiveSlice() const { return live_; }

 private:
  static int TableNumber(uint8_t v) { return v <= 3 ? v : 0; }
  uint8_t* Live(size_t offset, size_t size);
  const uint8_t* Live(size_t offset, size_t size) const;
  bool ReadColourState(Prompter& ui);
  bool WriteColourState(Prompter& ui);

  FileHandle file_;
  std::string path_;
  std::array<uint8_t, kLiveSliceSize> live_{};
  PrintColours printColours_{};
  std::array<uint32_t, kColourTableCount> cursorTextColours_{};
  std::array<uint8_t, kBackgroundTableSize * kBackgroundTableCount> backgrounds_{};
};

// The list font's character size scaled by its adjustment; never below 1.
int ScaleListFontSize(int charSize, int adjust);

}  // namespace zekodis
