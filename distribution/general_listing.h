#pragma once
// The general listings of the distribution: "Impresión reparto departamentos" (the rows of the
// subjects pane), "Impresión reparto profesores" (the rows of the teachers pane) and "Impresión
// horas departamentos" (the hours of the subjects pane's departments). The distribution window
// lists the rows of its pane; the main frame lists the whole distribution. Both can be printed
// or written as an HTML page with the same label strings.
#include <array>
#include <string>

#include "distribution/distribution_model.h"

namespace zekodis {

// The listing of subjects and teachers per department, or the hours of the departments (wider
// columns, no teacher rows).
enum class ListingVariant { kDistribution, kHours };

// "Cadenas a imprimir": 1 the title, 2 the caption of the total rows, 3 and 4 the captions of
// the department total and the teachers' total (the hours listing: 3 to 6 its column headings).
inline constexpr int kListingLabelCount = 6;
inline constexpr size_t kListingLabelMaxChars = 78;
using ListingLabels = std::array<std::string, kListingLabelCount>;

// The listing a title message names: 4952 the hours listing, any other the distribution listing.
ListingVariant VariantOfListing(int titleId);
// What the listing's dialog shows the first time: the title message, message 904 and messages
// 4896 and 4897 (the hours listing: 4952, 904, 4953 to 4956); the others empty.
ListingLabels PresetListingLabels(int titleId);
// How many labels the listing's dialog edits: 4, or 6 for the hours listing.
int ListingLabelsShown(ListingVariant variant);

// The label strings kept for the rest of the run, one set per listing title, starting from the
// presets.
class ListingLabelStore {
 public:
  ListingLabels& For(int titleId);

 private:
  struct Kept {
    int titleId = 0;
    ListingLabels labels;
  };
  std::array<Kept, 3> kept_{};
  int count_ = 0;
};

// The rows of the whole distribution, after the model's opening sequence: for d = 0..62, when d
// has entries its heading, its level rows and its total; then its teachers in display order
// (after its heading when it had no entries); then, when it had entries or teachers, the
// teachers' total. A department with neither gives no row.
DistributionList WholeDistributionListing(DistributionModel& model);

// The department heading as the listings print it: the heading text without its leading blank.
std::string ListingHeadingText(const TimetableDocument& doc, int d);

}  // namespace zekodis
