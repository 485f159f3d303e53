#pragma once
// Dialog ElijaCorrespondencia over the current elements and those of a file being added.
#include <windows.h>

#include "datawin/correspondence.h"

namespace zekodis::win {

class CorrespondenceDialog : public CorrespondenceChooser {
 public:
  explicit CorrespondenceDialog(HWND owner) : owner_(owner) {}
  bool Choose(Correspondence& c, int mode) override;

 private:
  HWND owner_;
};

// AutoPair and, when needed, the dialog: 1 accepted, 0 cancelled.
int ChooseCorrespondence(HWND owner, Correspondence& c, int mode);

}  // namespace zekodis::win
