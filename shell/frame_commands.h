#pragma once
// The main frame's commands (menu and accelerator table DIROVERTOD): their ids, the rules that
// enable or check them, and which help context and status text each one selects. The table of
// commands itself, with the handlers, is the frame's (shell/win/frame_command_handlers.cpp).
#include "resources/resource_ids.h"
#include "shell/command_table.h"

namespace zekodis {

enum FrameCommand : int {
  kCmdContextMenus = IDM_CONTEXT_MENUS,
  kCmdEditor = IDM_EDITOR,
  kCmdNew = IDM_NEW,
  kCmdOpen = IDM_OPEN,
  kCmdSave = IDM_SAVE,
  kCmdSaveAs = IDM_SAVE_AS,
  kCmdFileManager = IDM_FILE_MANAGER,
  kCmdColours = IDM_COLOURS,
  kCmdInitialConditions = IDM_INITIAL_CONDITIONS,
  kCmdPassword = IDM_PASSWORD,
  kCmdDataFont = IDM_DATA_FONT,
  kCmdDefaultPlaces = IDM_DEFAULT_PLACES,
  kCmdPrintSubjects = IDM_PRINT_SUBJECTS,
  kCmdPrintTeachers = IDM_PRINT_TEACHERS,
  kCmdChangeCursor = IDM_CHANGE_CURSOR,
  kCmdPrintFonts = IDM_PRINT_FONTS,
  kCmdExit = IDM_EXIT,
  kCmdSubjects = IDM_SUBJECTS,
  kCmdTeachers = IDM_TEACHERS,
  kCmdReopenLast = IDM_REOPEN_LAST,
  kCmdModified = IDM_MODIFIED,
  kCmdHelp = IDM_HELP,
  kCmdHelpContents = IDM_HELP_CONTENTS,
  kCmdHelpIndex = IDM_HELP_INDEX,
  kCmdAbout = IDM_ABOUT,
  kCmdVisitWebPage = IDM_VISIT_WEB_PAGE,
  kCmdFrameToCorner = IDM_FRAME_TO_CORNER,
  kCmdRecentFirst = IDM_RECENT_FIRST,
  kCmdRecentLast = IDM_RECENT_LAST,
  kCmdDistribution = IDM_DISTRIBUTION,
  kCmdPrintDistribution = IDM_PRINT_DISTRIBUTION,
  kCmdPrintDepartmentHours = IDM_PRINT_DEPARTMENT_HOURS,
  kCmdCentreName = IDM_CENTRE_NAME,
};

inline constexpr int kRecentFileCommands = kCmdRecentLast - kCmdRecentFirst + 1;
static_assert(kRecentFileCommands == 10, "one command per entry of the recent-files list");
inline constexpr int kRecentHelpContext = IDM_RECENT_HELP_CONTEXT;
inline constexpr int kFileNameStatusId = 556;  // message 556 "Archivo: " and the file name

constexpr bool IsRecentFileCommand(int id) {
  return id >= kCmdRecentFirst && id <= kCmdRecentLast;
}

// What the menu state depends on, taken from the document and the options when a menu opens.
struct FrameMenuSnapshot {
  bool hasFileName = false;
  int subjects = 0;
  int teachers = 0;
  int distributionEntries = 0;
  bool changeCursor = false;  // option "Cambiar cursor"
  bool reopenLast = false;    // option "Recuperar último"
};

// When the frame's commands are enabled (the rules of its command table).
namespace frame_rules {
bool HasFileName(const FrameMenuSnapshot& s);          // "Grabar"
bool HasSubjects(const FrameMenuSnapshot& s);          // subjects' printout, "Reparto"
bool HasEditableTeachers(const FrameMenuSnapshot& s);  // teachers' printout: more than teacher 1
bool HasDistribution(const FrameMenuSnapshot& s);      // the two distribution printouts
bool ChangeCursorOn(const FrameMenuSnapshot& s);       // check mark of "Cambiar cursor"
bool ReopenLastOn(const FrameMenuSnapshot& s);         // check mark of "Recuperar último"
}  // namespace frame_rules

// The help context that showing status help id selects; -1 leaves the context as it is.
int StatusHelpContext(int id);

// The status help shown for a popup whose first item with an id, levels deep (1 for the popup's
// own items), is firstId.
int PopupStatusId(int firstId, int levels);

// Commands carried out while the print preview is open, without asking to leave it.
bool CommandIgnoresPreview(int id);

}  // namespace zekodis
