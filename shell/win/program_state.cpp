/*
 * Holds one ProgramState, built on the first call to Program(); the other accessors return its
 * members.
 */
#include "shell/win/program_state.h"

namespace zekodis::win {

ProgramState& Program() {
  static ProgramState state;
  return state;
}

TimetableDocument& Document() {
  return Program().document;
}
SettingsFile& Settings() {
  return Program().settings;
}
UndoHistory& Undo() {
  return Program().undo;
}
DataViewMemory& RememberedPositions() {
  return Program().positions;
}

}  // namespace zekodis::win
