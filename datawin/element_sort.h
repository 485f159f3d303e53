#pragma once
// Sorting a kind's display order by its keys, the order commands and the navigation between
// elements of equal order. Records never move: only the order entries are rewritten.
#include <cstdint>
#include <span>
#include <vector>

#include "database/timetable_document.h"
#include "datawin/sort_keys.h"
#include "shell/prompter.h"

namespace zekodis {

// The records of kind ordered by the first n keys; equal elements keep record order, and
// record 0 of rooms and teachers stays first.
std::vector<int> SortedRecords(const TimetableDocument& doc, int kind, const SortKeys& keys,
                               int n = kSortKeySlots);

// Writes order as the display order (entry of record p = order[p]); when an entry changed the
// environment is marked modified. True when an entry changed.
bool WriteDisplayOrder(TimetableDocument& doc, int kind, std::span<const int> order);

// Sorts kind by its keys whatever the flags say. True when the order changed.
bool SortByKeys(TimetableDocument& doc, int kind);
// Sorts only when the order is not cancelled. True when the order changed.
bool SortKind(TimetableDocument& doc, int kind);

// "Reordenar" (1235): clears the cancelled bit and sorts. True when the order changed.
bool Reorder(TimetableDocument& doc, int kind);
// "Cancelar orden" (1232): sets the cancelled bit; the arrangement stays.
void CancelOrder(TimetableDocument& doc, int kind);
// "No reordenar al entrar" (1827): toggles the bit; the new state.
bool ToggleNoReorderOnOpen(TimetableDocument& doc, int kind);

// Equal-order navigation works while the order is not cancelled and count >= 2.
bool CanNavigateEqualOrder(const TimetableDocument& doc, int kind);
// "Primer elemento igual orden" (1195) / "Último elemento igual orden" (1196): the last
// position reached from position while the neighbour compares equal; never position 0 of
// the teachers.
int FirstEqualPosition(const TimetableDocument& doc, int kind, int position);
int LastEqualPosition(const TimetableDocument& doc, int kind, int position);
// "Elemento con siguiente igual orden" (1883): from the position after position on,
// wrapping, the first p whose element equals the one at p + 1; -1 when none.
int NextEqualPairPosition(const TimetableDocument& doc, int kind, int position);
// The same; when none, message 181 "No se ha encontrado el dato" and -1.
int GoToNextEqualPair(const TimetableDocument& doc, Prompter& ui, int kind, int position);

// "Seleccionar anterior o siguiente igual..." (1890): sets bit 7 of marks (one byte per record)
// for both elements of every pair of neighbours that compare equal; the number of records
// marked. When none, message 4313 "No hay elementos iguales en el orden" and 0.
inline constexpr uint8_t kConditionMark = 0x80;
int MarkEqualNeighbours(const TimetableDocument& doc, Prompter& ui, int kind,
                        std::vector<uint8_t>& marks);

}  // namespace zekodis
