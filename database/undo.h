#pragma once
// Undo snapshots: before a bulk change the whole document is copied into one of nine ring slots,
// and the undo dialog restores the copy the user picks. A snapshot is the timetable file's layout
// without the version and kind bytes, the centre name and the notes text (CollectDocumentParts).
// The slots' buffers are reserved once and only grow when a document outgrows them.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "database/timetable_document.h"
#include "database/tod_reader.h"
#include "shell/prompter.h"

namespace zekodis {

inline constexpr int kUndoSlots = 9;
inline constexpr size_t kSnapshotFixedSize = 14098;  // the header, general and view blocks
inline constexpr size_t kSnapshotMinimumReserve = 200000;
inline constexpr size_t kSnapshotStartSpare = 10000;
inline constexpr size_t kSnapshotGrowSpare = 20000;

// Window ids stored with a snapshot are the active window + 1.
inline constexpr int kMainFrameWindow = -1;
inline constexpr int kDistributionWindow = 40;
constexpr int DataWindowId(int kind) {
  return kind + 1;
}

// The operation that follows a snapshot; its name is message 9200 + action. The dialog shows the
// element of 14 and 16 (data windows) and of 213, 215, 217 and 218 (distribution) its own way.
enum UndoAction : int {
  kUndoActionUndo = 0,
  kUndoActionAdd = 14,
  kUndoActionInsert = 15,
  kUndoActionFieldChange = 16,
  kUndoActionReplace = 17,
  kUndoActionDelete = 18,
  kUndoActionEditLevels = 19,
  kUndoActionEditTypes = 20,
  kUndoActionEditPosts = 21,
  kUndoActionImportFields = 22,
  kUndoActionChangeCase = 23,
  kUndoActionMakeAbbreviations = 24,
  kUndoActionOpenData = 25,
  kUndoActionAddData = 26,
  kUndoActionInitialConditions = 74,
  kUndoActionEditNumberField = 83,
  kUndoActionNoteOrigins = 210,
  kUndoActionEditNotes = 211,
  kUndoActionMoveSubjects = 212,
  kUndoActionChangeSubjects = 213,
  kUndoActionDeleteNotes = 214,
  kUndoActionDeleteSubjects = 216,
  kUndoActionRemoveTeacher = 218,
  kUndoActionRemoveTeachers = 219,
};
// Every action an operation passes to TakeSnapshot.
inline constexpr UndoAction kUndoActions[] = {
    kUndoActionUndo,
    kUndoActionAdd,
    kUndoActionInsert,
    kUndoActionFieldChange,
    kUndoActionReplace,
    kUndoActionDelete,
    kUndoActionEditLevels,
    kUndoActionEditTypes,
    kUndoActionEditPosts,
    kUndoActionImportFields,
    kUndoActionChangeCase,
    kUndoActionMakeAbbreviations,
    kUndoActionOpenData,
    kUndoActionAddData,
    kUndoActionInitialConditions,
    kUndoActionEditNumberField,
    kUndoActionNoteOrigins,
    kUndoActionEditNotes,
    kUndoActionMoveSubjects,
    kUndoActionChangeSubjects,
    kUndoActionDeleteNotes,
    kUndoActionDeleteSubjects,
    kUndoActionRemoveTeacher,
    kUndoActionRemoveTeachers,
};
// Every window a snapshot can be taken in.
inline constexpr int kUndoWindows[] = {kMainFrameWindow, DataWindowId(kSubjects),
                                       DataWindowId(kTeachers), kDistributionWindow};
inline constexpr int kFirstActionMessage = 9200;
inline constexpr int kFirstWindowMessage = 9559;
// The names the dialog shows for a snapshot's action and for the window it was taken in (stored
// as the window + 1); an action without a name shows its number.
std::string UndoActionName(int action);
std::string UndoWindowName(int storedWindow);

// Where a part of a stored snapshot begins (SnapshotPart).
enum class SnapshotPartId {
  kParameters,
  kGeneral,
  kLabels,
  kCodes,    // of a kind
  kRecords,  // of a kind
  kSection4,
  kSection5,
  kSection6,
  kSection7,
  kSection12,
  kDistribution,
  kNotes,
  kWordList6,
  kLessonTimes,
  kLessonRecords,
  kLessonWords,
  kByteChain,
  kEnd,
};

// The bytes a snapshot of the document needs.
size_t SnapshotSize(const TimetableDocument& doc);

// One row of the undo dialog (row a shows the slot of age a).
struct UndoRow {
  bool enabled = false;   // the button can be pressed
  bool restored = false;  // "(*)": the state restored last
  std::string time;       // "hh:mm:ss", hours padded with a blank
  std::string caption;    // window name, " - ", action name
  std::string element;    // abbreviation, blank, name; empty when none
};

class UndoHistory {
 public:
  struct Slot {
    std::vector<uint8_t> buffer;
    size_t size = 0;
    int age = -1;
    int time = 0;  // seconds since midnight
    uint16_t action = 0;
    uint16_t window = 0;
    int16_t element = -1;
  };

  UndoHistory();

  // At start: every slot gets the larger of 200000 bytes and SnapshotSize + 10000.
  bool Reserve(Prompter& ui, const TimetableDocument& doc);
  // Seconds since midnight, local time; tests set their own clock.
  void SetClock(std::function<int()> clock) { clock_ = std::move(clock); }
  // The window the next snapshot is taken in (-1 the main frame, kind + 1 a data window, 40 the
  // distribution window).
  void SetActiveWindow(int window) { activeWindow_ = window; }
  int activeWindow() const { return activeWindow_; }
  // The character cell of the data font, against which restored cell sizes are normalised.
  void SetCharacterCell(CharacterCell cell) { cell_ = cell; }
  // The name of field element of a data window of kind, shown for action 16.
  void SetFieldNames(std::function<std::string(int kind, int field)> names) {
    fieldName_ = std::move(names);
  }

  // 1, or 0 when memory ran out (the history is then forgotten and the operation goes on).
  int TakeSnapshot(TimetableDocument& doc, Prompter& ui, int action, int element);
  // Forget every snapshot; bit 3 of the modified flags makes the next operation take one.
  void ResetUndo(TimetableDocument& doc);
  // The slot to write next: every slot in use ages by one; one that reaches 9 is reused, else
  // the first empty one. The chosen slot gets age 0.
  int NextSlot();

  bool HasSnapshot() const;
  int restoredAge() const { return restoredAge_; }
  const Slot* SlotOfAge(int age) const;
  // Offset of a part in the snapshot of age (kind for codes and records); -1 when no such slot.
  int64_t SnapshotPart(int age, SnapshotPartId part, int kind = 0) const;

  // The undo dialog without its window: PrepareDialog runs before it is shown (false: stop),
  // Rows gives what it shows, FinishDialog restores the chosen age (-1: Cancel). The result is
  // the restored age, or a negative value when nothing was restored.
  bool PrepareDialog(TimetableDocument& doc, Prompter& ui);
  std::array<UndoRow, kUndoSlots> Rows() const;
  int FinishDialog(TimetableDocument& doc, Prompter& ui, int chosenAge);
  // The three steps, with choose standing in for the dialog.
  int RunDialog(TimetableDocument& doc, Prompter& ui,
                const std::function<int(const std::array<UndoRow, kUndoSlots>&)>& choose);

  // Copies the snapshot of age back into the document: 1, or -1 after message 0 or 164 with the
  // document left as it was. The modified flags are left as they are.
  int RestoreSnapshot(TimetableDocument& doc, Prompter& ui, int age);

 private:
  bool WriteSnapshot(Slot& slot, const TimetableDocument& doc, Prompter& ui);
  std::string ElementText(int age) const;

  std::array<Slot, kUndoSlots> slots_;
  int restoredAge_ = -1;
  int activeWindow_ = kMainFrameWindow;
  CharacterCell cell_;
  std::function<int()> clock_;
  std::function<std::string(int, int)> fieldName_;
  std::vector<std::span<const uint8_t>> parts_;  // scratch, kept to avoid allocating per snapshot
};

}  // namespace zekodis
