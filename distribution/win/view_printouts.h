#pragma once
// The printouts of the distribution window (menu "Archivo" of DIROVERREPARTO).
#include <windows.h>

namespace zekodis {
class NoteCommands;
}

namespace zekodis::win {

class DistributionView;

// 2540 "Imprimir Depto:Horas...": the selected departments' hours and surplus and their totals.
void PrintDepartmentHoursList(DistributionView& view);

// 2541, 2542, 2543, 2544: every row of a pane (PaneIndex) as it shows it.
void PrintPaneRows(DistributionView& view, int pane);

// 2545 "Imprimir notas..." and "Imprimir" of NotasReparto: the notes of the selected
// departments, over the owner window.
void PrintDistributionNotes(HWND owner, const NoteCommands& notes);
void PrintDistributionNotes(DistributionView& view);

}  // namespace zekodis::win
