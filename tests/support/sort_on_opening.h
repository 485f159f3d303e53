#pragma once
// Fixture schools whose data window sorts its list when it opens.
#include "database/tod_file_builder.h"

namespace zekodis {

// The kind's list sorted by level when its data window opens: the level the only sort key,
// ascending, and neither "order cancelled" nor "No reordenar al entrar" set.
void SortByLevelOnOpening(TodFileBuilder& b, int kind);

}  // namespace zekodis
