#pragma once
// Dialogs PideImpReparto and PideImpHorReparto: "Imprimir notas", "Cambiar página al cambiar
// departamento" and the label strings of a general listing, with "Aceptar", "Impresión defecto",
// "Salida HTML" and "Cancelar".
#include "distribution/general_listing.h"

namespace zekodis::win {

enum class ListingAction { kCancel, kPrint, kPrintWithDefaults, kHtml };

struct ListingChoices {
  ListingLabels labels;
  bool printNotes = false;
  bool pagePerDepartment = false;
};

// Captioned with the title message; the check boxes start from the settings and the labels from
// choices. Any button but "Cancelar" stores the labels into choices and the check boxes into
// choices and the settings.
ListingAction AskListing(int titleId, ListingChoices& choices);

}  // namespace zekodis::win
