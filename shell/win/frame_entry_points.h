#pragma once
// The frame's way into the windows and dialogs of the other parts of the program. A command
// whose window the program does not have yet is a row without a handler in the frame's command
// table; the help entry points do nothing until help is in the program.
#include <windows.h>

namespace zekodis::win {

// "Asignaturas", "Profesores": opens the data window of a kind (0 subjects, 3 teachers), or
// brings it forward when it is open (datawin/win/data_window.cpp).
void OpenDataWindow(int kind);
void OpenDistributionWindow();  // "Reparto"
// The general listings of the whole distribution: 2561 (title 4927) and 2579 (title 4952)
// (distribution/win/general_listing_command.cpp).
void PrintWholeDistribution(int titleId);
void ShowHelpForContext(int context);
void CloseHelpWindow();
// Closes the print preview; false when it stays open.
bool ClosePrintPreview();
// Asks the access password at start (1: go on) and runs "Clave acceso...".
int CheckPasswordAtStart();
void ChangePasswordCommand();

}  // namespace zekodis::win
