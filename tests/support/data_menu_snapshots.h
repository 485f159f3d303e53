#pragma once
// Snapshots of the data window's menu state for the tests of its rules and its command table.
#include "datawin/data_menu.h"

namespace zekodis {

// A subjects window with ten subjects, the cursor on the third in the name field, the list in
// the order of its first key, a file name, room to grow, something to undo, the cell size away
// from its limits, a colour slot for the current element; no selection, no move.
DataMenuSnapshot ReadySubjectsSnapshot();

}  // namespace zekodis
