#pragma once
// "Salida HTML" of the general listings: dialog TituloHtml (the page's title and the colour
// table, the choice remembered for the run), the colour record from the settings file, the save
// dialog of HTML files and the page written safely, confirmed with "Terminado correctamente".
#include <windows.h>

#include <string>

#include "distribution/distribution_model.h"
#include "distribution/general_listing.h"

namespace zekodis::win {

// The choice of TituloHtml's colour group: tables 1 to 4 (0..3) or "Ninguna" (4); false when
// the dialog was cancelled. The title starts fully selected.
bool AskHtmlTitle(std::string& title, int& colourChoice);

struct HtmlExportRequest {
  const TimetableDocument* doc = nullptr;
  const DistributionList* rows = nullptr;
  ListingVariant variant = ListingVariant::kDistribution;
  ListingLabels labels;  // label 1 is the title the dialog starts from
  bool printNotes = false;
};

// Returns nothing: every outcome has been shown to the user.
void ExportHtml(const HtmlExportRequest& request);

}  // namespace zekodis::win
