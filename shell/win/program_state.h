#pragma once
// What the Windows program keeps for the whole run besides its windows (app_windows.h): the
// settings file, the one document, the program's paths and the shared drawing objects.
#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "database/timetable_document.h"
#include "database/undo.h"
#include "datawin/data_view_state.h"
#include "shell/password.h"
#include "shell/settings_file.h"

namespace zekodis::win {

struct ProgramPaths {
  std::string folder;  // the program's folder, with a trailing backslash
  std::string settings;
  std::string help;
  std::string backup;         // "±bk±.tod", left by a run of the suite that did not end normally
  std::string preview;        // "zeko_pre.vpe"
  std::string defaultFolder;  // where the file dialogs start
};

struct SharedGdiObjects {
  HCURSOR arrow = nullptr;
  HCURSOR busy = nullptr;
  HCURSOR handRight = nullptr;  // mander
  HCURSOR handLeft = nullptr;   // manizq
  HCURSOR sizeWestEast = nullptr;
  HBRUSH windowBrush = nullptr;
  HBRUSH highlightBrush = nullptr;
  HBRUSH buttonFaceBrush = nullptr;
  HBRUSH infoBrush = nullptr;
  std::vector<std::pair<COLORREF, HBRUSH>> colourBrushes;  // SolidColourBrush's, one per colour
  HFONT listFont = nullptr;
  SIZE listChar{};
  HFONT boldFont = nullptr;
  HFONT fixedFont = nullptr;
  SIZE fixedChar{};
  HFONT dataFont = nullptr;
  SIZE dataChar{};
  std::array<LOGFONTA, 8> printFonts{};
};

struct ProgramState {
  SettingsFile settings;
  TimetableDocument document;
  UndoHistory undo;
  ProgramPaths paths;
  SharedGdiObjects gdi;
  PasswordKeys passwordKeys;  // the keys of passwords set with "Clave acceso..."
  HACCEL frameAccelerators = nullptr;
  HACCEL editorAccelerators = nullptr;
  int currentCommand = 0;
  int shownStatusId = 0;
  int helpContext = 0;
  bool movedByProgram = false;
  bool ending = false;
  int screenWidth = 0;
  int screenHeight = 0;
  uint32_t fixedDrives = 0;  // bit d: drive letter 'A' + d is a fixed disk
  std::string driveBuffer;   // 260 bytes per fixed drive, for the file manager
  std::string hoverText;     // what the hover popup shows next
  std::string searchText;    // the text of the last search, for the find dialog and the lists
  DataViewMemory positions;  // the cursor position of each kind in its lists
  // The distribution's highlighted department (-1 none, plus 128 with its subjects first),
  // kept for the whole run.
  int highlightDepartment = -1;
};

ProgramState& Program();
TimetableDocument& Document();
SettingsFile& Settings();
UndoHistory& Undo();
// The cursor position of each kind, kept for the whole run: a data window opens on its kind's,
// the element chooser starts from it.
DataViewMemory& RememberedPositions();

}  // namespace zekodis::win
