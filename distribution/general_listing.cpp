/*
 * Supplies the label strings and rows of the general listings. The title message picks the
 * variant, and the variant picks the preset messages, cut to 78 characters. ListingLabelStore
 * keeps the edited sets for three titles. WholeDistributionListing reads entry counts straight
 * from the table but takes hours, teacher counts and rows from the model, so the model's figures
 * must be current.
 */
#include "distribution/general_listing.h"

#include "distribution/distribution_table.h"
#include "distribution/row_text.h"
#include "shell/messages.h"

namespace zekodis {

ListingVariant VariantOfListing(int titleId) {
  return titleId == msg::kHoursListingTitle ? ListingVariant::kHours
                                            : ListingVariant::kDistribution;
}

ListingLabels PresetListingLabels(int titleId) {
  const bool hours = VariantOfListing(titleId) == ListingVariant::kHours;
  // A zero id means no label: the distribution variant leaves labels 5 and 6 empty.
  const int ids[kListingLabelCount] = {
      titleId,
      msg::kTotalCaption,
      hours ? msg::kHoursListingGroups : msg::kHoursUnassignedCaption,
      hours ? msg::kHoursListingHours : msg::kHoursAssignedCaption,
      hours ? msg::kHoursListingTotal : 0,
      hours ? msg::kHoursListingTotals : 0,
  };
  ListingLabels labels;
  for (int i = 0; i < kListingLabelCount; ++i) {
    if (ids[i] != 0) labels[i] = std::string(LoadMessage(ids[i]).substr(0, kListingLabelMaxChars));
  }
  return labels;
}

int ListingLabelsShown(ListingVariant variant) {
  return variant == ListingVariant::kHours ? 6 : 4;
}

ListingLabels& ListingLabelStore::For(int titleId) {
  for (int i = 0; i < count_; ++i) {
    if (kept_[i].titleId == titleId) return kept_[i].labels;
  }
  // Three listings exist; a fourth title takes the last place over.
  Kept& place = kept_[count_ < static_cast<int>(kept_.size()) ? count_++ : kept_.size() - 1];
  place = {titleId, PresetListingLabels(titleId)};
  return place.labels;
}

DistributionList WholeDistributionListing(DistributionModel& model) {
  std::array<int, kDepartmentValues> entries{};
  DistributionTable table(model.Document().distribution);
  // The & 63 folds department values 64..127 onto 0..63. Department 63 is counted but never
  // listed, because the loop stops at 62.
  for (int i = 0; i < table.Count(); ++i) ++entries[table.At(i).Department() & 63];

  DistributionList list;
  list.kind = ListKind::kSubjects;
  for (int d = 0; d < kDistributionNoDepartment; ++d) {
    const bool hasEntries = entries[d] > 0;
    const bool hasTeachers = model.TeacherCount(d) > 0;
    if (!hasEntries && !hasTeachers) continue;
    DistributionRow heading;
    heading.kind = RowKind::kDepartmentHeading;
    heading.department = d;
    list.rows.push_back(heading);
    if (hasEntries) {
      model.AddLevelRows(list, d);
      DistributionRow total;
      total.kind = RowKind::kDepartmentTotal;
      total.department = d;
      total.hours = model.DepartmentHours(d);
      total.unassignedHours = model.UnassignedHours(d);
      list.rows.push_back(total);
    }
    // Teacher rows follow even when the department had no entries, right after its heading.
    model.AddTeacherRows(list, d);
  }
  return list;
}

std::string ListingHeadingText(const TimetableDocument& doc, int d) {
  std::string text = DepartmentHeadingText(doc, d);
  // Only one leading blank is removed.
  if (!text.empty() && text.front() == ' ') text.erase(0, 1);
  return text;
}

}  // namespace zekodis
