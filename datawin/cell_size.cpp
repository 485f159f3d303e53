/*
 * Reads, checks and steps the list cell sizes kept in the document's cellSizes bytes, four per
 * pair: a width word, then a height word whose top bit is the names flag. StoredCellSize and
 * StoreCellSize are the only byte-level writers of size; the other functions go through them, so
 * the names bit survives size changes. ToggleNamesFlag touches only that bit. Limits come from the
 * data font's W and H through CellLimits, and the size commands, the validation and the copy to
 * dialog pairs all stay within them.
 */
#include "datawin/cell_size.h"

#include <algorithm>

#include "database/byte_order.h"
#include "database/element_kind.h"
#include "database/timetable_document.h"
#include "database/tod_layout.h"
#include "datawin/data_menu.h"
#include "shell/messages.h"
#include "shell/prompter.h"

namespace zekodis {
namespace {

constexpr uint16_t kNamesBit = 0x8000;

// Pair n starts at byte 4n. Nothing is bounds-checked here, so callers test ValidPair first.
uint8_t* Pair(TimetableDocument& doc, int pair) {
  return doc.cellSizes.data() + 4 * pair;
}
const uint8_t* Pair(const TimetableDocument& doc, int pair) {
  return doc.cellSizes.data() + 4 * pair;
}
bool ValidPair(int pair) {
  return pair >= 0 && pair < tod::kCellSizePairs;
}

constexpr int kSubjectDialogPairs[] = {
    4,   8,   10,  12,  14,  18,  22,  26,  27,  31,  35,  39,  43,  47,  51,  55,  59,
    63,  67,  71,  75,  86,  90,  103, 107, 111, 115, 123, 124, 135, 139, 140, 144, 145,
    146, 149, 158, 159, 163, 167, 172, 173, 174, 175, 176, 177, 178, 179, 180, 181, 182,
    183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193, 194, 195, 196, 197, 198, 199,
};
constexpr int kTeacherDialogPairs[] = {
    7,   13,  17,  21,  24,  25,  29,  30,  33,  34,  37,  38,  42,  45,  46,  50,
    54,  57,  58,  62,  66,  70,  74,  78,  81,  89,  93,  96,  99,  102, 106, 110,
    114, 116, 120, 121, 127, 138, 143, 152, 153, 154, 162, 166, 170, 171,
};

}  // namespace

CellSizeLimits CellLimits(int W, int H) {
  // For example, W = 7 and H = 16 give widths 32..280 ((63 + 1) / 2 rounds 31.5 up to 32) and
  // heights 16..32.
  return {(9 * W + 1) / 2, 40 * W, H, 2 * H};
}

CellSize StoredCellSize(const TimetableDocument& doc, int pair) {
  // An out-of-range pair reads as a zero size with the flag clear.
  if (!ValidPair(pair)) return {};
  const uint8_t* p = Pair(doc, pair);
  const uint16_t height = GetWord(p + 2);
  return {GetWord(p), height & 0x7FFF, (height & kNamesBit) != 0};
}

void StoreCellSize(TimetableDocument& doc, int pair, int width, int height) {
  if (!ValidPair(pair)) return;
  uint8_t* p = Pair(doc, pair);
  // The existing names bit is merged back in, and the height is masked to 15 bits so that it
  // cannot set the flag.
  const uint16_t names = GetWord(p + 2) & kNamesBit;
  PutWord(p, static_cast<uint16_t>(width));
  PutWord(p + 2, static_cast<uint16_t>(names | (height & 0x7FFF)));
}

bool ValidateCellSize(TimetableDocument& doc, int kind, int W, int H) {
  const CellSize s = StoredCellSize(doc, kind);
  const CellSizeLimits l = CellLimits(W, H);
  CellSize fixed = s;
  // Each dimension is repaired on its own: with W = 7 and H = 16, a stored 500x20 becomes 63x20.
  // The document is not marked modified.
  if (s.width < l.minWidth || s.width > l.maxWidth) fixed.width = 9 * W;
  if (s.height < l.minHeight || s.height > l.maxHeight) fixed.height = H + 1;
  // The names flag is never changed here, so only width and height decide the result.
  if (fixed == s) return false;
  StoreCellSize(doc, kind, fixed.width, fixed.height);
  return true;
}

bool CanApplySizeCommand(int id, const CellSize& s, int W, int H) {
  const CellSizeLimits l = CellLimits(W, H);
  switch (id) {
    case kDwWider:
      return s.width < l.maxWidth;
    case kDwNarrower:
      return s.width > l.minWidth;
    case kDwTaller:
      return s.height < l.maxHeight;
    case kDwLower:
      return s.height > l.minHeight;
  }
  return false;
}

bool ApplySizeCommand(TimetableDocument& doc, int pair, int id, int W, int H) {
  CellSize s = StoredCellSize(doc, pair);
  // An invalid pair reads as a zero size, and the ValidPair test refuses it before anything is
  // stored.
  if (!ValidPair(pair) || !CanApplySizeCommand(id, s, W, H)) return false;
  switch (id) {
    case kDwWider:
      ++s.width;
      break;
    case kDwNarrower:
      --s.width;
      break;
    case kDwTaller:
      ++s.height;
      break;
    case kDwLower:
      --s.height;
      break;
  }
  StoreCellSize(doc, pair, s.width, s.height);
  doc.modified.MarkEnvironment();
  return true;
}

bool ToggleNamesFlag(TimetableDocument& doc, int pair) {
  if (!ValidPair(pair)) return false;
  uint8_t* p = Pair(doc, pair);
  // XOR flips only the top bit, leaving the 15-bit height unchanged.
  const uint16_t height = GetWord(p + 2) ^ kNamesBit;
  PutWord(p + 2, height);
  doc.modified.MarkEnvironment();
  return (height & kNamesBit) != 0;
}

std::span<const int> DialogCellSizePairs(int kind) {
  // Only subjects and teachers have dialog-list pairs; for other kinds the copy stores nothing.
  if (kind == kSubjects) return kSubjectDialogPairs;
  if (kind == kTeachers) return kTeacherDialogPairs;
  return {};
}

int CopyCellSizeToDialogs(Prompter& ui, TimetableDocument& doc, int kind,
                          std::string_view windowTitle) {
  const std::string lead = std::string(LoadMessage(msg::kDialogListsOf)) + std::string(windowTitle);
  const int answer = ui.AskYesNoLead(msg::kSizeToAllDialogLists, kBoxQuestionNoDefault, 0, lead);
  // Any answer but Yes is returned with nothing stored or marked modified.
  if (answer != kAnswerYes) return answer;
  doc.modified.MarkEnvironment();
  const CellSize s = StoredCellSize(doc, kind);
  // Only width and height are copied; each dialog pair keeps its own names flag through
  // StoreCellSize.
  for (int pair : DialogCellSizePairs(kind)) StoreCellSize(doc, pair, s.width, s.height);
  return answer;
}

}  // namespace zekodis
