#pragma once
// The printed lines of the general listings: "Impresión reparto departamentos" and "Impresión
// reparto profesores" (headings, level rows with their subjects, totals, teachers with their
// subjects) and "Impresión horas departamentos" (headings with the column labels, level rows with
// their subjects' hours, totals; no teachers). Columns are character columns from the left
// margin; a figure is right-aligned in its columns.
#include "distribution/distribution_model.h"
#include "distribution/general_listing.h"
#include "output/page_layout.h"

namespace zekodis {

struct ListingPrintout {
  const TimetableDocument* doc = nullptr;
  const DistributionList* rows = nullptr;
  ListingVariant variant = ListingVariant::kDistribution;
  ListingLabels labels;
  bool printNotes = false;         // "Imprimir notas": every row followed by its note
  bool pagePerDepartment = false;  // "Cambiar página al cambiar departamento"
};

// The columns the listing needs: 60, or 72 for the hours listing.
int ListingRequiredColumns(ListingVariant variant);
// The body is two lines shorter unless each department starts a page.
int ListingShortenedLines(bool pagePerDepartment);

// Prints the lines on a prepared layout whose first page has begun: a new page (without page
// number) or two empty lines before every heading but the first. False as soon as the layout
// says stop.
bool PrintListingLines(PrintLayout& layout, const ListingPrintout& listing);

}  // namespace zekodis
