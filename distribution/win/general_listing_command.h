#pragma once
// The general listings: "Impresión general ventana departamentos..." (2546), "Impresión general
// ventana profesores..." (2560) and "Impresión horas departamentos..." (2579) of the distribution
// window, on the rows of its panes; "Impresión de Reparto en Departamentos..." (2561) and
// "Impresión horas departamentos..." (2579) of the main frame, on the whole distribution.
#include "distribution/distribution_model.h"

namespace zekodis::win {

// The listing's dialog, then its printout or its HTML page. titleId: 4927, 4928 or 4952.
void RunGeneralListing(int titleId, const TimetableDocument& doc, const DistributionList& rows);

}  // namespace zekodis::win
