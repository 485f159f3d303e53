#pragma once
// Dialog BuscarCad and the data window's find and go-to commands.
#include <windows.h>

#include <string>

#include "datawin/element_find.h"

namespace zekodis::win {

// The search text confirmed last, kept for the whole run.
std::string& SearchText();
// The options as the settings hold them.
SearchOptions CurrentSearchOptions();

// The dialog BuscarCad owned by owner: 1 when a search was confirmed with a non-empty text,
// 0 on Cancel. mode: FindTitleMode.
int FindDialog(HWND owner, int kind, int mode);

// Command 1244 "Buscar en nombre-código...": the position found, or -1 (cancelled, or message
// 258 shown).
int FindElement(HWND owner, int kind, int start);

// Command 1243 "Ir a...": the position to go to, or -1 on Cancel.
int GoToElement(HWND owner, int kind);

// The FindDialogRunner that shows BuscarCad.
class FindDialogWindow : public FindDialogRunner {
 public:
  explicit FindDialogWindow(HWND owner) : owner_(owner) {}
  std::optional<FindDialogAnswer> Run(const FindDialogSetup& setup) override;

 private:
  HWND owner_;
};

}  // namespace zekodis::win
