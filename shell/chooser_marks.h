#pragma once
// One scratch byte per record of a kind, shared by the element chooser (0 = not choosable,
// drawn greyed), the selection conditions (bit 7: the record satisfies the condition being
// applied) and the element selection dialog. Each user says which bits it uses.
#include <cstdint>
#include <vector>

namespace zekodis {

using ChooserMarks = std::vector<uint8_t>;

}  // namespace zekodis
