#pragma once
// Dialog EscribaNombreCentro: the school's name, up to 100 characters in one or two lines, kept
// beside the settings file and shown in the frame's caption.
#include <windows.h>

namespace zekodis::win {

// Runs the dialog; on Aceptar the name is stored and the caption follows it. True when stored.
bool EditCentreName();

}  // namespace zekodis::win
