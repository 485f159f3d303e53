#pragma once
// Record 0 of rooms ("Sin asignar o sin aula") and of teachers ("Sin profesor"): every document
// has them, whether it was reset or read from a file that lacks them.
#include <cstdint>

namespace zekodis {

// Fills record, of kind rooms or teachers, as the fixed record 0 named by message nameId.
void InitFixedRecord(int kind, uint8_t* record, int nameId);

}  // namespace zekodis
