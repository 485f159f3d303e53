#include "datawin/data_menu.h"

#include <algorithm>

#include "database/element_kind.h"
#include "datawin/data_layout.h"

namespace zekodis {
namespace {

constexpr int kCommonCommands[] = {
    // File
    kDwOpen, kDwSave, kDwSaveAs, kDwOpenData, kDwSaveData, kDwDataFileOther, kDwAddData,
    kDwExportDbf, kDwExportSdf, kDwExportDel, kDwImportAbbreviation, kDwImportName,
    kDwImportAbbrNameFormatCode, kDwImportAbbrNameCode, kDwPrintFields, kDwUndo, kDwClose,
    kDwExit,
    // Edit
    kDwAdd, kDwAddKey, kDwInsert, kDwDelete, kDwReplace, kDwDefinePattern, kDwAddModeDrag,
    kDwAddModePattern, kDwSkipAddConfirmation, kDwDuplicateByLevels, kDwEnterNone,
    kDwEnterNorth, kDwEnterSouth, kDwEnterEast, kDwEnterWest, kDwEditLevels, kDwEditTypes,
    kDwChangeCase, kDwCancel,
    // Order
    kDwSort, kDwReorder, kDwCancelOrder, kDwNoReorderOnEntry, kDwMove, kDwSelectedFirst,
    kDwSelectedLast, kDwFirstEqualOrder, kDwLastEqualOrder, kDwNextEqualOrder,
    // Find and selection
    kDwFind, kDwGoTo, kDwNextEqualField, kDwPreviousEqualField, kDwFirstElement,
    kDwLastElement, kDwSelect, kDwSelectAll, kDwInvertSelection, kDwRecoverCurrentSelection,
    kDwSaveSelectionAs, kDwRecoverSelection, kDwSelectByLevelsTypes, kDwSelectEqualValue,
    kDwSelectPreviousNextEqual,
    // View
    kDwNames, kDwWider, kDwNarrower, kDwTaller, kDwLower, kDwSizeToDialogs, kDwRepaint,
    kDwElementColours, kDwCursorColour, kDwTooltips, kDwFieldHelp, kDwEditor, kDwHelp,
};
constexpr int kSubjectCommands[] = {kDwSelectByTeacherLevels, kDwEqualAbbreviation,
                                    kDwDistributionMembership};
constexpr int kTeacherCommands[] = {kDwEditPosts, kDwSelectByPosts, kDwAbbreviations};

// Commands whose logic belongs to later pieces of the data windows (fields editing, sorting,
// moving, selection, find, import/export, levels editors, case tools, printing, element
// files, the cursor colour editor).
constexpr int kNotBuiltYet[] = {
    kDwReplace, kDwExportDbf, kDwExportSdf, kDwExportDel, kDwImportAbbreviation,
    kDwImportName, kDwImportAbbrNameFormatCode, kDwImportAbbrNameCode, kDwOpenData,
    kDwSaveData, kDwDataFileOther, kDwAddData, kDwSkipAddConfirmation, kDwDelete,
    kDwPrintFields, kDwAddModeDrag, kDwAddModePattern, kDwDefinePattern, kDwInvertSelection,
    kDwInsert, kDwNextEqualField, kDwPreviousEqualField, kDwEditLevels, kDwEditTypes,
    kDwRecoverCurrentSelection, kDwSelectAll, kDwAdd, kDwAddKey,
    kDwChangeCase, kDwCursorColour, kDwSaveSelectionAs, kDwRecoverSelection, kDwSelect,
    kDwDuplicateByLevels, kDwAbbreviations, kDwSelectEqualValue, kDwSelectByLevelsTypes,
    kDwSelectPreviousNextEqual, kDwSelectByTeacherLevels, kDwEditPosts, kDwSelectByPosts,
    kDwDistributionMembership, kDwEqualAbbreviation,
};

constexpr int kNotWhileMoving[] = {
    kDwOpen, kDwOpenData, kDwSaveData, kDwDataFileOther, kDwAddData, kDwImportName,
    kDwImportAbbrNameFormatCode, kDwImportAbbrNameCode, kDwSort, kDwEditLevels, kDwEditTypes,
    kDwDuplicateByLevels,
};

template <size_t N>
bool Contains(const int (&ids)[N], int id) {
  return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

std::span<const int> Commands(int kind) {
  static const auto subjects = [] {
    std::vector<int> v(std::begin(kCommonCommands), std::end(kCommonCommands));
    v.insert(v.end(), std::begin(kSubjectCommands), std::end(kSubjectCommands));
    return v;
  }();
  static const auto teachers = [] {
    std::vector<int> v(std::begin(kCommonCommands), std::end(kCommonCommands));
    v.insert(v.end(), std::begin(kTeacherCommands), std::end(kTeacherCommands));
    return v;
  }();
  return kind == kTeachers ? std::span<const int>(teachers) : std::span<const int>(subjects);
}

}  // namespace

std::span<const int> DataMenuCommands(int kind) { return Commands(kind); }

bool DataCommandAvailable(int id) { return !Contains(kNotBuiltYet, id); }

bool DataCommandRunsWhileMoving(int id) {
  return id == kDwEnter || id == kDwMove || id == kDwCancel;
}

int EnterDirectionOfCommand(int id) {
  return id >= kDwEnterNone && id <= kDwEnterWest ? id - kDwEnterNone : -1;
}

bool DataStateAllows(int id, const DataMenuState& s) {
  const bool still = !s.moving;
  const bool editableRows = s.count > s.firstEditablePosition;
  const bool cursorEditable =
      s.currentPosition >= 0 && s.currentPosition >= s.firstEditablePosition;
  if (Contains(kNotWhileMoving, id)) return still;
  switch (id) {
    case kDwWider: return s.canWiden;
    case kDwNarrower: return s.canNarrow;
    case kDwTaller: return s.canRaise;
    case kDwLower: return s.canLower;
    case kDwSave: return s.hasFileName;
    case kDwExportDbf:
    case kDwExportSdf:
    case kDwExportDel:
    case kDwPrintFields: return still && editableRows;
    case kDwCursorColour: return still && s.currentHasColourSlot;
    case kDwDefinePattern:
    case kDwReplace: return still && cursorEditable;
    case kDwFind: return s.count >= 2;
    case kDwInsert: return still && s.count < s.capacity && cursorEditable;
    case kDwMove: return cursorEditable;
    case kDwCancelOrder: return still && s.inSortOrder;
    case kDwReorder: return still && s.firstSortKeyDefined;
    case kDwSelectPreviousNextEqual: return still && s.inSortOrder && s.count >= 2;
    case kDwFirstEqualOrder:
    case kDwLastEqualOrder:
    case kDwNextEqualOrder: return s.inSortOrder && s.count >= 2;
    case kDwNextEqualField:
    case kDwPreviousEqualField:
    case kDwRecoverSelection:
    case kDwSelectEqualValue:
    case kDwSelectByLevelsTypes: return still && editableRows;
    case kDwGoTo: return editableRows;
    case kDwSelectedFirst:
    case kDwSelectedLast:
    case kDwInvertSelection:
    case kDwSaveSelectionAs: return still && s.selectionShown;
    case kDwRecoverCurrentSelection:
      return still && s.storedCurrentSelection && !s.selectionShown;
    case kDwFirstElement: return s.count > 0 && s.currentPosition > 0;
    case kDwLastElement: return s.count > 0 && s.currentPosition < s.count - 1;
    case kDwAbbreviations: return s.kind == kTeachers && still && s.count >= 2;
    case kDwChangeCase:
      return still && (s.currentFieldId == kFieldAbbreviation || s.currentFieldId == kFieldName) &&
             cursorEditable;
    case kDwEqualAbbreviation: return s.kind == kSubjects && editableRows;
    case kDwDistributionMembership: return s.kind == kSubjects && editableRows && still;
    case kDwDelete: return still && cursorEditable;
    case kDwSelect: return still && s.currentPosition >= 0;
    case kDwSelectAll: return still && s.count > 0;
    case kDwAdd:
    case kDwAddKey: return still && s.count < s.capacity;
    case kDwUndo: return still && s.undoAvailable;
  }
  return true;
}

MenuItemState DataMenuItemState(int id, const DataMenuState& s) {
  MenuItemState state;
  state.enabled = DataCommandAvailable(id) && DataStateAllows(id, s);
  switch (id) {
    case kDwNames: state.checked = s.namesFlag; break;
    case kDwNoReorderOnEntry: state.checked = s.noReorderOnEntry; break;
    case kDwTooltips: state.checked = s.tooltipsOn; break;
    case kDwSkipAddConfirmation: state.checked = s.skipAddConfirmation; break;
    case kDwAddModeDrag: state.checked = s.addMode == 1; break;
    case kDwAddModePattern: state.checked = s.addMode == 2; break;
    default:
      if (EnterDirectionOfCommand(id) >= 0) state.checked = EnterDirectionOfCommand(id) == s.enterDirection;
  }
  return state;
}

}  // namespace zekodis
