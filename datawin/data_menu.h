#pragma once
// The data windows' commands (menus DIROVERDATA / DIROVERDATP, the accelerator tables of the
// same names, context menu MenuContextoDatos): their ids, and the rules that enable and check
// them in a given state of the window.
#include "resources/resource_ids.h"

namespace zekodis {

enum DataCommand : int {
  kDwNextField = IDM_DW_NEXT_FIELD,
  kDwPreviousField = IDM_DW_PREVIOUS_FIELD,
  kDwEnter = IDM_DW_ENTER,
  kDwAltUp = IDM_DW_ALT_UP,
  kDwAltDown = IDM_DW_ALT_DOWN,
  kDwAltLeft = IDM_DW_ALT_LEFT,
  kDwAltRight = IDM_DW_ALT_RIGHT,
  kDwEditor = IDM_EDITOR,
  kDwSave = IDM_SAVE,
  kDwSaveAs = IDM_SAVE_AS,
  kDwExit = IDM_EXIT,
  kDwHelp = IDM_HELP,
  kDwReplace = IDM_DW_REPLACE,
  kDwFieldHelp = IDM_DW_FIELD_HELP,
  kDwExportDbf = IDM_DW_EXPORT_DBF,
  kDwExportSdf = IDM_DW_EXPORT_SDF,
  kDwExportDel = IDM_DW_EXPORT_DEL,
  kDwImportAbbreviation = IDM_DW_IMPORT_ABBREVIATION,
  kDwImportName = IDM_DW_IMPORT_NAME,
  kDwImportAbbrNameFormatCode = IDM_DW_IMPORT_ABBR_NAME_FORMAT_CODE,
  kDwImportAbbrNameCode = IDM_DW_IMPORT_ABBR_NAME_CODE,
  kDwFirstElement = IDM_DW_FIRST_ELEMENT,
  kDwLastElement = IDM_DW_LAST_ELEMENT,
  kDwFirstEqualOrder = IDM_DW_FIRST_EQUAL_ORDER,
  kDwLastEqualOrder = IDM_DW_LAST_EQUAL_ORDER,
  kDwOpen = IDM_DW_OPEN,
  kDwOpenData = IDM_DW_OPEN_DATA,
  kDwSaveData = IDM_DW_SAVE_DATA,
  kDwDataFileOther = IDM_DW_DATA_FILE_OTHER,
  kDwClose = IDM_DW_CLOSE,
  kDwAddData = IDM_DW_ADD_DATA,
  kDwSkipAddConfirmation = IDM_DW_SKIP_ADD_CONFIRMATION,
  kDwDelete = IDM_DW_DELETE,
  kDwUndo = IDM_DW_UNDO,
  kDwPrintFields = IDM_DW_PRINT_FIELDS,
  kDwTooltips = IDM_DW_TOOLTIPS,
  kDwEnterNone = IDM_DW_ENTER_NONE,
  kDwEnterNorth = IDM_DW_ENTER_NORTH,
  kDwEnterSouth = IDM_DW_ENTER_SOUTH,
  kDwEnterEast = IDM_DW_ENTER_EAST,
  kDwEnterWest = IDM_DW_ENTER_WEST,
  kDwAddModeDrag = IDM_DW_ADD_MODE_DRAG,
  kDwAddModePattern = IDM_DW_ADD_MODE_PATTERN,
  kDwDefinePattern = IDM_DW_DEFINE_PATTERN,
  kDwInvertSelection = IDM_DW_INVERT_SELECTION,
  kDwSort = IDM_DW_SORT,
  kDwCancelOrder = IDM_DW_CANCEL_ORDER,
  kDwInsert = IDM_DW_INSERT,
  kDwMove = IDM_DW_MOVE,
  kDwReorder = IDM_DW_REORDER,
  kDwNextEqualField = IDM_DW_NEXT_EQUAL_FIELD,
  kDwPreviousEqualField = IDM_DW_PREVIOUS_EQUAL_FIELD,
  kDwEditLevels = IDM_DW_EDIT_LEVELS,
  kDwEditTypes = IDM_DW_EDIT_TYPES,
  kDwGoTo = IDM_DW_GO_TO,
  kDwFind = IDM_DW_FIND,
  kDwRecoverCurrentSelection = IDM_DW_RECOVER_CURRENT_SELECTION,
  kDwCancel = IDM_DW_CANCEL,
  kDwSelectAll = IDM_DW_SELECT_ALL,
  kDwAdd = IDM_DW_ADD,
  kDwChangeCase = IDM_DW_CHANGE_CASE,
  kDwNames = IDM_DW_NAMES,
  kDwWider = IDM_DW_WIDER,
  kDwNarrower = IDM_DW_NARROWER,
  kDwTaller = IDM_DW_TALLER,
  kDwLower = IDM_DW_LOWER,
  kDwCursorColour = IDM_DW_CURSOR_COLOUR,
  kDwNoReorderOnEntry = IDM_DW_NO_REORDER_ON_ENTRY,
  kDwRepaint = IDM_DW_REPAINT,
  kDwElementColours = IDM_DW_ELEMENT_COLOURS,
  kDwSaveSelectionAs = IDM_DW_SAVE_SELECTION_AS,
  kDwRecoverSelection = IDM_DW_RECOVER_SELECTION,
  kDwSelect = IDM_DW_SELECT,
  kDwDuplicateByLevels = IDM_DW_DUPLICATE_BY_LEVELS,
  kDwAbbreviations = IDM_DW_ABBREVIATIONS,
  kDwSelectEqualValue = IDM_DW_SELECT_EQUAL_VALUE,
  kDwNextEqualOrder = IDM_DW_NEXT_EQUAL_ORDER,
  kDwSelectByLevelsTypes = IDM_DW_SELECT_BY_LEVELS_TYPES,
  kDwSelectPreviousNextEqual = IDM_DW_SELECT_PREVIOUS_NEXT_EQUAL,
  kDwSelectedFirst = IDM_DW_SELECTED_FIRST,
  kDwSelectedLast = IDM_DW_SELECTED_LAST,
  kDwSelectByTeacherLevels = IDM_DW_SELECT_BY_TEACHER_LEVELS,
  kDwEditPosts = IDM_DW_EDIT_POSTS,
  kDwSelectByPosts = IDM_DW_SELECT_BY_POSTS,
  kDwSizeToDialogs = IDM_DW_SIZE_TO_DIALOGS,
  kDwDistributionMembership = IDM_DW_DISTRIBUTION_MEMBERSHIP,
  kDwEqualAbbreviation = IDM_DW_EQUAL_ABBREVIATION,
  kDwAddKey = IDM_DW_ADD_KEY,
};

// The direction the cursor takes after Enter in a field ("Dirección Intro", 1221..1225).
enum EnterDirection : int { kEnterNone = 0, kEnterNorth, kEnterSouth, kEnterEast, kEnterWest };

// What the menu state depends on, taken when a menu opens.
struct DataMenuSnapshot {
  int kind = 0;
  int count = 0;
  int capacity = 0;
  int firstEditablePosition = 0;
  int currentPosition = -1;
  bool moving = false;     // MoveSource >= 0
  int currentFieldId = 0;  // id of the field with the label highlight
  bool hasFileName = false;
  bool undoAvailable = false;
  // Cell size steps possible (CanApplySizeCommand).
  bool canWiden = false;
  bool canNarrow = false;
  bool canRaise = false;
  bool canLower = false;
  bool currentHasColourSlot = false;  // ElementColourSlot of the current element >= 0
  bool inSortOrder = false;           // the order-cancelled bit is clear
  bool firstSortKeyDefined = false;
  bool selectionShown = false;
  bool storedCurrentSelection = false;  // a stored current selection exists
  // Checks.
  bool namesFlag = false;
  bool noReorderOnEntry = false;
  bool tooltipsOn = false;
  bool skipAddConfirmation = false;
  int enterDirection = kEnterNone;
  int addMode = 0;  // 0 none, 1 "Arrastre", 2 "Patrón"
};

// When the data window's commands are enabled and checked (the rules of its command table,
// datawin/win/data_command_handlers.cpp). "Editable rows": count > FirstEditablePosition; "on
// an editable element": the cursor at or after FirstEditablePosition.
namespace data_rules {
bool CanWiden(const DataMenuSnapshot& s);  // the four cell size steps, short of their limits
bool CanNarrow(const DataMenuSnapshot& s);
bool CanRaise(const DataMenuSnapshot& s);
bool CanLower(const DataMenuSnapshot& s);
bool HasFileName(const DataMenuSnapshot& s);  // "Grabar"
bool NotMoving(const DataMenuSnapshot& s);    // file commands, sort, editors, duplicate
bool NotMovingWithEditableRows(const DataMenuSnapshot& s);    // export, print, equal field...
bool NotMovingWithColourSlot(const DataMenuSnapshot& s);      // cursor colour
bool NotMovingOnEditable(const DataMenuSnapshot& s);          // replace, define pattern, delete
bool HasTwoElements(const DataMenuSnapshot& s);               // find
bool CanInsert(const DataMenuSnapshot& s);                    // insert
bool OnEditable(const DataMenuSnapshot& s);                   // move
bool NotMovingInSortOrder(const DataMenuSnapshot& s);         // cancel order
bool NotMovingWithFirstKey(const DataMenuSnapshot& s);        // reorder
bool InSortOrderWithTwo(const DataMenuSnapshot& s);           // equal-order navigation
bool NotMovingInSortOrderWithTwo(const DataMenuSnapshot& s);  // select previous-next equal
bool HasEditableRows(const DataMenuSnapshot& s);              // go to
bool NotMovingWithSelection(const DataMenuSnapshot& s);       // selected first/last, invert, save
bool CanRecoverCurrentSelection(const DataMenuSnapshot& s);
bool NotAtFirst(const DataMenuSnapshot& s);                // "Primer elemento"
bool NotAtLast(const DataMenuSnapshot& s);                 // "Último elemento"
bool TeachersNotMovingWithTwo(const DataMenuSnapshot& s);  // abbreviations
bool CanChangeCase(const DataMenuSnapshot& s);             // abbreviation or name field
bool SubjectsWithEditableRows(const DataMenuSnapshot& s);  // equal abbreviation
// Distribution membership and "Seleccionar por niveles de profesores...".
bool SubjectsNotMovingWithEditableRows(const DataMenuSnapshot& s);
bool TeachersNotMovingWithEditableRows(const DataMenuSnapshot& s);  // "Seleccionar por cargos..."
bool NotMovingWithCursor(const DataMenuSnapshot& s);                // select
bool NotMovingWithElements(const DataMenuSnapshot& s);              // select all
bool NotMovingWithRoom(const DataMenuSnapshot& s);                  // add
bool NotMovingWithUndo(const DataMenuSnapshot& s);                  // undo

// Check marks.
bool NamesOn(const DataMenuSnapshot& s);
bool NoReorderOnEntryOn(const DataMenuSnapshot& s);
bool TooltipsOn(const DataMenuSnapshot& s);
bool SkipAddConfirmationOn(const DataMenuSnapshot& s);
bool AddModeDragOn(const DataMenuSnapshot& s);
bool AddModePatternOn(const DataMenuSnapshot& s);
template <int Direction>
bool EnterDirectionIs(const DataMenuSnapshot& s) {
  return s.enterDirection == Direction;
}
}  // namespace data_rules

}  // namespace zekodis
