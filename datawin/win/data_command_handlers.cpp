// The commands of the data window (menus DIROVERDATA / DIROVERDATP, their keys and the context
// menu MenuContextoDatos): the window's command table, one row each, read by the menu state
// and by the dispatch; the menu state from a snapshot of the window.
#include <windows.h>

#include "database/undo.h"
#include "datawin/cell_size.h"
#include "datawin/data_menu.h"
#include "datawin/sort_keys.h"
#include "datawin/win/data_window.h"
#include "datawin/win/window_duplication.h"
#include "datawin/win/window_elements.h"
#include "datawin/win/window_find.h"
#include "datawin/win/window_labels.h"
#include "datawin/win/window_selection.h"
#include "datawin/win/window_sorting.h"
#include "shell/win/app_windows.h"
#include "shell/win/main_frame.h"
#include "shell/win/program_state.h"

namespace zekodis::win {
namespace {

using Row = DataCommandTable::Row;
using Rule = Row::Rule;

// While an element is being moved every command is ignored but the three that end the move.
constexpr Row NotWhileMoving(int id, Rule enabledWhen = nullptr,
                             DataCommandHandler handler = nullptr, Rule checkedWhen = nullptr) {
  // The fifth value is the blocked-while-moving flag that OnCommand tests. The sixth, which
  // OnlyWhenEnabled sets, is left false here, so a blocked row's enable rule only greys its menu
  // item.
  return {id, enabledWhen, handler, checkedWhen, true};
}
// Enter, Escape and Move use this form, because they must reach the window during a move to end
// it; these rows have no checked rule.
constexpr Row AlsoWhileMoving(int id, Rule enabledWhen, DataCommandHandler handler) {
  return {id, enabledWhen, handler, nullptr, false};
}

// The commands that act on the list's order, search it or select in it do nothing when their
// rule does not allow them, however they arrive.
constexpr Row OnlyWhenEnabled(int id, Rule enabledWhen, DataCommandHandler handler) {
  // These rows are blocked while moving, and they also set the flag that makes OnCommand test the
  // enable rule against a fresh snapshot, so a key or a context-menu command cannot get round a
  // greyed item.
  return {id, enabledWhen, handler, nullptr, true, true};
}

// Each direction constant gets its own instance, so every row holds a plain function pointer; the
// value is stored as one byte.
template <int Direction>
void SetEnterDirection(DataWindow&) {
  Settings().SetCursorMoveAfterEdit(static_cast<uint8_t>(Direction));
}

// Exit goes to the frame as it is; help and the editor keep the window's help context.
void CommandExit(DataWindow&) {
  // Exit is sent to the frame with the same command id; with no frame window nothing is sent.
  if (App().frame != nullptr) SendMessageA(App().frame, WM_COMMAND, kDwExit, 0);
}
// One instance per command id, each passing its own id to the frame.
template <int Id>
void InFrame(DataWindow&) {
  ForwardCommandToFrame(Id);
}

using namespace data_rules;

// Rows without a handler are the commands of the parts the window does not have yet (editing
// elements, the selection commands whose dialogs list elements, the levels, types and posts
// editors, element files, export and import, case tools, printing): greyed, and ignored if they
// arrive. Alt with a cursor key (903..906) has no row: it has no effect in
// this window.
constexpr Row kDataCommandRows[] = {
    // Keys of the field panel and the move mode.
    NotWhileMoving(kDwNextField, nullptr, [](DataWindow& w) { w.StepField(true); }),
    NotWhileMoving(kDwPreviousField, nullptr, [](DataWindow& w) { w.StepField(false); }),
    AlsoWhileMoving(kDwEnter, nullptr, [](DataWindow& w) { w.OnEnter(); }),
    AlsoWhileMoving(kDwCancel, nullptr, [](DataWindow& w) { w.OnEscape(); }),
    AlsoWhileMoving(kDwMove, OnEditable, [](DataWindow& w) { w.CommandMove(); }),
    // File
    NotWhileMoving(kDwOpen, NotMoving, [](DataWindow& w) { w.CommandOpen(); }),
    NotWhileMoving(kDwSave, HasFileName, [](DataWindow& w) { w.CommandSave(); }),
    NotWhileMoving(kDwSaveAs, nullptr, [](DataWindow& w) { w.CommandSaveAs(); }),
    NotWhileMoving(kDwOpenData, NotMoving),
    NotWhileMoving(kDwSaveData, NotMoving),
    NotWhileMoving(kDwDataFileOther, NotMoving),
    NotWhileMoving(kDwAddData, NotMoving),
    NotWhileMoving(kDwExportDbf, NotMovingWithEditableRows),
    NotWhileMoving(kDwExportSdf, NotMovingWithEditableRows),
    NotWhileMoving(kDwExportDel, NotMovingWithEditableRows),
    NotWhileMoving(kDwImportAbbreviation),
    NotWhileMoving(kDwImportName, NotMoving),
    NotWhileMoving(kDwImportAbbrNameFormatCode, NotMoving),
    NotWhileMoving(kDwImportAbbrNameCode, NotMoving),
    NotWhileMoving(kDwPrintFields, NotMovingWithEditableRows),
    NotWhileMoving(kDwUndo, NotMovingWithUndo, [](DataWindow& w) { w.CommandUndo(); }),
    NotWhileMoving(kDwClose, nullptr, [](DataWindow& w) { w.Close(); }),
    NotWhileMoving(kDwExit, nullptr, CommandExit),
    // Edit
    OnlyWhenEnabled(kDwAdd, NotMovingWithRoom, CommandAdd),
    OnlyWhenEnabled(kDwAddKey, NotMovingWithRoom, CommandAdd),
    OnlyWhenEnabled(kDwInsert, CanInsert, CommandInsert),
    OnlyWhenEnabled(kDwDelete, NotMovingOnEditable, CommandDelete),
    OnlyWhenEnabled(kDwReplace, NotMovingOnEditable, CommandReplace),
    OnlyWhenEnabled(kDwDefinePattern, NotMovingOnEditable, CommandDefinePattern),
    NotWhileMoving(kDwAddModeDrag, nullptr, CommandAddModeDrag, AddModeDragOn),
    NotWhileMoving(kDwAddModePattern, nullptr, CommandAddModePattern, AddModePatternOn),
    NotWhileMoving(kDwSkipAddConfirmation, nullptr, CommandSkipAddConfirmation,
                   SkipAddConfirmationOn),
    NotWhileMoving(kDwDuplicateByLevels, NotMoving, CommandDuplicateByLevels),
    NotWhileMoving(kDwEnterNone, nullptr, SetEnterDirection<kEnterNone>,
                   EnterDirectionIs<kEnterNone>),
    NotWhileMoving(kDwEnterNorth, nullptr, SetEnterDirection<kEnterNorth>,
                   EnterDirectionIs<kEnterNorth>),
    NotWhileMoving(kDwEnterSouth, nullptr, SetEnterDirection<kEnterSouth>,
                   EnterDirectionIs<kEnterSouth>),
    NotWhileMoving(kDwEnterEast, nullptr, SetEnterDirection<kEnterEast>,
                   EnterDirectionIs<kEnterEast>),
    NotWhileMoving(kDwEnterWest, nullptr, SetEnterDirection<kEnterWest>,
                   EnterDirectionIs<kEnterWest>),
    NotWhileMoving(kDwEditLevels, NotMoving, CommandEditLevels),
    NotWhileMoving(kDwEditTypes, NotMoving, CommandEditTypes),
    NotWhileMoving(kDwEditPosts, nullptr, CommandEditPosts),
    NotWhileMoving(kDwChangeCase, CanChangeCase),
    NotWhileMoving(kDwAbbreviations, TeachersNotMovingWithTwo),
    OnlyWhenEnabled(kDwDistributionMembership, SubjectsNotMovingWithEditableRows,
                    CommandDistributionMembership),
    // Order
    OnlyWhenEnabled(kDwSort, NotMoving, CommandSort),
    OnlyWhenEnabled(kDwReorder, NotMovingWithFirstKey, CommandReorder),
    OnlyWhenEnabled(kDwCancelOrder, NotMovingInSortOrder, CommandCancelOrder),
    NotWhileMoving(kDwNoReorderOnEntry, nullptr, CommandNoReorderOnEntry, NoReorderOnEntryOn),
    OnlyWhenEnabled(kDwSelectedFirst, NotMovingWithSelection, CommandSelectedFirst),
    OnlyWhenEnabled(kDwSelectedLast, NotMovingWithSelection, CommandSelectedLast),
    OnlyWhenEnabled(kDwFirstEqualOrder, InSortOrderWithTwo, CommandFirstEqualOrder),
    OnlyWhenEnabled(kDwLastEqualOrder, InSortOrderWithTwo, CommandLastEqualOrder),
    OnlyWhenEnabled(kDwNextEqualOrder, InSortOrderWithTwo, CommandNextEqualOrder),
    // Find and selection
    OnlyWhenEnabled(kDwFind, HasTwoElements, CommandFind),
    OnlyWhenEnabled(kDwGoTo, HasEditableRows, CommandGoTo),
    OnlyWhenEnabled(kDwNextEqualField, NotMovingWithEditableRows, CommandNextEqualField),
    OnlyWhenEnabled(kDwPreviousEqualField, NotMovingWithEditableRows, CommandPreviousEqualField),
    OnlyWhenEnabled(kDwEqualAbbreviation, SubjectsWithEditableRows, CommandSelectEqualAbbreviation),
    NotWhileMoving(kDwFirstElement, NotAtFirst,
                   [](DataWindow& w) { w.CommandFirstLast(kDwFirstElement); }),
    NotWhileMoving(kDwLastElement, NotAtLast,
                   [](DataWindow& w) { w.CommandFirstLast(kDwLastElement); }),
    OnlyWhenEnabled(kDwSelect, NotMovingWithCursor, CommandSelect),
    OnlyWhenEnabled(kDwSelectAll, NotMovingWithElements, CommandSelectAll),
    OnlyWhenEnabled(kDwInvertSelection, NotMovingWithSelection, CommandInvertSelection),
    OnlyWhenEnabled(kDwRecoverCurrentSelection, CanRecoverCurrentSelection,
                    CommandRecoverCurrentSelection),
    OnlyWhenEnabled(kDwSaveSelectionAs, NotMovingWithSelection, CommandSaveSelectionAs),
    OnlyWhenEnabled(kDwRecoverSelection, NotMovingWithEditableRows, CommandRecoverSelection),
    OnlyWhenEnabled(kDwSelectByLevelsTypes, NotMovingWithEditableRows,
                    CommandSelectByLevelsOrTypes),
    OnlyWhenEnabled(kDwSelectEqualValue, NotMovingWithEditableRows, CommandSelectEqualValue),
    OnlyWhenEnabled(kDwSelectPreviousNextEqual, NotMovingInSortOrderWithTwo,
                    CommandSelectPreviousNextEqual),
    OnlyWhenEnabled(kDwSelectByTeacherLevels, SubjectsNotMovingWithEditableRows,
                    CommandSelectByTeacherLevels),
    OnlyWhenEnabled(kDwSelectByPosts, TeachersNotMovingWithEditableRows, CommandSelectByPosts),
    // View
    NotWhileMoving(
        kDwNames, nullptr, [](DataWindow& w) { w.CommandNames(); }, NamesOn),
    NotWhileMoving(kDwWider, CanWiden, [](DataWindow& w) { w.CommandSize(kDwWider); }),
    NotWhileMoving(kDwNarrower, CanNarrow, [](DataWindow& w) { w.CommandSize(kDwNarrower); }),
    NotWhileMoving(kDwTaller, CanRaise, [](DataWindow& w) { w.CommandSize(kDwTaller); }),
    NotWhileMoving(kDwLower, CanLower, [](DataWindow& w) { w.CommandSize(kDwLower); }),
    NotWhileMoving(kDwSizeToDialogs, nullptr, [](DataWindow& w) { w.CommandCopySizeToDialogs(); }),
    NotWhileMoving(kDwRepaint, nullptr, [](DataWindow& w) { w.CommandRepaint(); }),
    NotWhileMoving(kDwElementColours, nullptr, [](DataWindow& w) { w.CommandColours(); }),
    OnlyWhenEnabled(kDwCursorColour, NotMovingWithColourSlot,
                    [](DataWindow& w) { w.CommandCursorColour(); }),
    NotWhileMoving(
        kDwTooltips, nullptr, [](DataWindow& w) { w.CommandTooltips(); }, TooltipsOn),
    NotWhileMoving(kDwFieldHelp, nullptr, [](DataWindow& w) { w.ShowCurrentFieldHelp(); }),
    NotWhileMoving(kDwEditor, nullptr, InFrame<kDwEditor>),
    NotWhileMoving(kDwHelp, nullptr, InFrame<kDwHelp>),
};

// The one command table of the data window, used by the menu update (UpdateDataMenu), by
// CommandEnabled and by OnCommand.
constexpr DataCommandTable kDataCommands{kDataCommandRows};

}  // namespace

const DataCommandTable& DataCommands() {
  return kDataCommands;
}

DataMenuSnapshot DataWindow::MenuSnapshot() const {
  TimetableDocument& doc = Document();
  const int kind = state_.kind;
  DataMenuSnapshot s;
  s.kind = kind;
  s.count = doc.Count(kind);
  // The capacity table is indexed by kind & 3, which keeps the index in 0..3.
  s.capacity = static_cast<int>(kCapacity[kind & 3]);
  s.firstEditablePosition = state_.firstEditablePosition;
  s.currentPosition = state_.currentPosition;
  s.moving = state_.Moving();
  // currentFieldId keeps its default when no field is current or the index lies outside the built
  // fields, for example -1.
  if (state_.currentField >= 0 && state_.currentField < static_cast<int>(fields_.size())) {
    s.currentFieldId = fields_[state_.currentField].spec.id;
  }
  s.hasFileName = !doc.fileName.empty();
  s.undoAvailable = Undo().HasSnapshot();
  CellSize size = StoredCellSize(doc, kind);
  // Each size command is tried against the stored cell size and the window's current W and H, so a
  // size that cannot change further greys its item.
  s.canWiden = CanApplySizeCommand(kDwWider, size, metrics_.W, metrics_.H);
  s.canNarrow = CanApplySizeCommand(kDwNarrower, size, metrics_.W, metrics_.H);
  s.canRaise = CanApplySizeCommand(kDwTaller, size, metrics_.W, metrics_.H);
  s.canLower = CanApplySizeCommand(kDwLower, size, metrics_.W, metrics_.H);
  // A colour slot counts only when there is a current record and its slot index is not negative.
  s.currentHasColourSlot =
      state_.currentRecord >= 0 && ElementColourSlotOf(kind, state_.currentRecord) >= 0;
  s.inSortOrder = !OrderCancelled(doc, kind);
  s.firstSortKeyDefined = FirstSortKeyDefined(kind);
  s.selectionShown = state_.selectionCount > 0;
  s.storedCurrentSelection = StoredCurrentSelection(kind);
  s.namesFlag = size.names;
  // The no-reorder flag is one bit of the kind's order flags: a non-zero AND with
  // kNoReorderOnEntryBit gives true.
  s.noReorderOnEntry = (OrderFlags(doc, kind) & kNoReorderOnEntryBit) != 0;
  s.tooltipsOn = Settings().Flag(opt::HoverHelp(kind));
  s.skipAddConfirmation = SkipAddConfirmation(kind);
  s.enterDirection = Settings().CursorMoveAfterEdit();
  s.addMode = Settings().NewElementSource(kind);
  return s;
}

// A null menu skips the items, but for subjects the frame menu is still updated (667).
void DataWindow::UpdateDataMenu(HMENU menu) {
  if (menu != nullptr) {
    DataMenuSnapshot snapshot = MenuSnapshot();
    // Rows of the other kind's commands find no item in this kind's menus.
    for (const Row& row : kDataCommands.Rows()) {
      // One snapshot serves every row, so all the items are judged against the same state of the
      // window.
      MenuItemState item = kDataCommands.StateOf(row.id, snapshot);
      EnableMenuItem(menu, static_cast<UINT>(row.id),
                     MF_BYCOMMAND | (item.enabled ? MF_ENABLED : MF_GRAYED));
      CheckMenuItem(menu, static_cast<UINT>(row.id),
                    MF_BYCOMMAND | (item.checked ? MF_CHECKED : MF_UNCHECKED));
    }
  }
  if (state_.kind == kSubjects) UpdateFrameMenu();
}

// A full snapshot is built on every call, so the answer reflects the window's state at that
// moment.
bool DataWindow::CommandEnabled(int id) const {
  return kDataCommands.StateOf(id, MenuSnapshot()).enabled;
}

void DataWindow::OnCommand(int id, HWND control, int code) {
  if (control != nullptr) {
    // A notification from a child control goes to the field handling only when the control is one
    // of the field controls; any other control's notification is dropped.
    if (FieldIndexOfControl(control) >= 0) OnFieldNotification(id, code);
    return;
  }
  const Row* row = kDataCommands.Find(id);
  // The checks run in order: an id with no row or no handler is ignored; during a move, a blocked
  // row is ignored; a row flagged by OnlyWhenEnabled is ignored when its rule now fails.
  if (row == nullptr || row->handler == nullptr) return;
  if (state_.Moving() && row->blockedWhileMoving) return;
  if (row->refusedWhenDisabled && !CommandEnabled(id)) return;
  row->handler(*this);
}

}  // namespace zekodis::win
