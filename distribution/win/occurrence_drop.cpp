/*
 * Takes a dropped, dragged occurrence and leaves the distribution unchanged.
 */
#include "distribution/win/occurrence_drop.h"

namespace zekodis::win {

void DropMovingOccurrence(DistributionView&, int, int, int) {}

}  // namespace zekodis::win
