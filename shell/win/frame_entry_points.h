#pragma once
// The frame's way into the windows and dialogs of the other parts of the program. Until a part
// is in the program its command stays greyed (FrameCommandAvailable) and its entry point here
// does nothing.
#include <windows.h>

namespace zekodis::win {

void OpenDataWindow(int kind);           // "Asignaturas", "Profesores"
void OpenDistributionWindow();           // "Reparto"
void OpenFileManager();                  // "Archivos"
void PrintFieldsOf(int kind);            // "Impresión de Asignaturas/Profesores..."
void PrintDistributionListing(int command);  // the two distribution printouts
void RunInitialConditionsDialog();       // CondicInic0
int RunDefaultPlacesDialog();            // PosicTamanVen: its result bits, 0 when cancelled
void RunColoursDialog();                 // ColoresPon
void RunPrintFontsDialog();              // FuentesImpresion
void RunContextMenusDialog();            // MenusContexto
void ShowHelpForContext(int context);
void CloseHelpWindow();
void ShowHelpContents();
void ShowHelpIndex();
void VisitWebPage();
// Closes the print preview; false when it stays open.
bool ClosePrintPreview();
// Asks the access password at start (1: go on) and runs "Clave acceso...".
int CheckPasswordAtStart();
void ChangePasswordCommand();

}  // namespace zekodis::win
