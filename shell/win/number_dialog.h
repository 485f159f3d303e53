#pragma once
// Dialogs PideNumeroEntre and PideNumeroNegEntre.
#include <windows.h>

#include <optional>
#include <string>

#include "shell/prompter.h"

namespace zekodis::win {

// The entry field's text on "Aceptar"; nullopt on "Cancelar" or Escape.
std::optional<std::string> RunNumberPrompt(HWND parent, const NumberRequest& request);

}  // namespace zekodis::win
