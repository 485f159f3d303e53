#pragma once
// The list cell size of each kind, kept in the document's cell-size pair number kind: a width
// word and a height word whose top bit is the names flag ("Nombres en lugar de abreviaturas").
// Size commands 1532-1535, validation on opening, the names flag and command 2469, which copies
// the size into the pairs of the suite's dialog lists of the same kind.
#include <span>
#include <string_view>

namespace zekodis {

class Prompter;
class TimetableDocument;

struct CellSize {
  int width = 0;
  int height = 0;  // low 15 bits of the height word
  bool names = false;
  bool operator==(const CellSize&) const = default;
};

// Limits for the data font's W and H: width 9W/2 .. 40W, height H .. 2H.
struct CellSizeLimits {
  int minWidth = 0;
  int maxWidth = 0;
  int minHeight = 0;
  int maxHeight = 0;
};
CellSizeLimits CellLimits(int W, int H);

CellSize StoredCellSize(const TimetableDocument& doc, int pair);
// Writes width and height into a pair; the names flag of the pair is kept.
void StoreCellSize(TimetableDocument& doc, int pair, int width, int height);

// On opening: a width outside the limits becomes 9W, a height outside them H + 1 (names flag
// kept). Nothing is marked modified. True when something changed.
bool ValidateCellSize(TimetableDocument& doc, int kind, int W, int H);

// Whether size command id (1532 wider, 1533 narrower, 1534 taller, 1535 lower) can step.
bool CanApplySizeCommand(int id, const CellSize& size, int W, int H);
// Steps the size of a pair (a kind's own, or a dialog list's) by one pixel within the limits;
// marks the environment modified. False when at the limit (nothing changed), id is not a size
// command or there is no such pair.
bool ApplySizeCommand(TimetableDocument& doc, int pair, int id, int W, int H);

// Toggles the names flag of a pair and marks the environment modified; the new value.
bool ToggleNamesFlag(TimetableDocument& doc, int pair);

// The pairs 4..199 that belong to dialog lists of elements of kind (empty for groups/rooms).
std::span<const int> DialogCellSizePairs(int kind);

// Command 2469: asks 4790 with the lead "Cuadros de diálogo de " + title (flags 288); on Yes
// marks the environment modified and copies kind's width and height (not its names flag) into
// its dialog pairs. Returns the answer.
int CopyCellSizeToDialogs(Prompter& ui, TimetableDocument& doc, int kind,
                          std::string_view windowTitle);

}  // namespace zekodis
