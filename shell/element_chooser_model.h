#pragma once
// What the element chooser (dialog ElijaDato) does apart from drawing: which elements can be
// chosen, the display order kept around it, the selected entry and its labels, "Ir a:", the
// caption, the answer and the backward-search setting. The dialog owns one model while it is
// open; a confirmed choice becomes the kind's current position in the DataViewMemory the data
// windows open on, which lives for the whole run.
#include <string>
#include <string_view>
#include <vector>

#include "database/element_kind.h"
#include "datawin/data_view_state.h"
#include "shell/chooser_marks.h"

namespace zekodis {

class SettingsFile;
class TimetableDocument;

// How ChooserMarks is prepared before the dialog.
enum ChooserMarking : int {
  kChooseEvery = 0,          // every element can be chosen
  kChooseEveryButFirst = 1,  // every element but element 0
  // any other value: the marks as the caller prepared them
};

// The modes of the chooser this program uses.
enum class ChooserMode {
  kPlain,           // the plain choice of an element
  kReplacement,     // caption suffix " para sustituir por " and the element being replaced
  kBackwardSearch,  // check box "Búsqueda atrás"
};

// The answer of "Aceptar" on an element that cannot be chosen (and on an empty list).
inline constexpr int kChooserNoChoice = -2;
// The answer of "Cancelar" and Escape.
inline constexpr int kChooserCancelled = -1;
// Characters the "Ir a:" field takes.
inline constexpr size_t kGoToFieldChars = 4;

// Marks one byte per element (count bytes) by the marking mode; another mode leaves marks as
// they are.
void PrepareChooserMarks(ChooserMarks& marks, int count, int marking);

// The display order of a kind (the low 12 bits of each record's order word), taken when made
// and written back by Restore or at the end of its life, so that sorting while it lives never
// changes the order the data windows show.
class SavedDisplayOrder {
 public:
  SavedDisplayOrder(TimetableDocument& doc, int kind);
  ~SavedDisplayOrder() { Restore(); }
  SavedDisplayOrder(const SavedDisplayOrder&) = delete;
  SavedDisplayOrder& operator=(const SavedDisplayOrder&) = delete;
  void Restore();

 private:
  TimetableDocument& doc_;
  int kind_;
  std::vector<int> entries_;
};

struct ChooserSetup {
  int kind = 0;
  int initialPosition = -1;  // negative: the first entry; beyond the list: the last
  int marking = kChooseEvery;
  ChooserMode mode = ChooserMode::kPlain;
  int replacedRecord = -1;  // the element being replaced, in the replacement mode
};

class ElementChooserModel {
 public:
  // Prepares marks by the setup's marking and saves the kind's display order.
  ElementChooserModel(TimetableDocument& doc, ChooserMarks& marks, DataViewMemory& memory,
                      const ChooserSetup& setup);

  // "Elija " and the kind's name (message 512 + kind); in the replacement mode message 4140
  // and the replaced element's name follow.
  std::string Caption() const;
  // Above the list: the kind's plural name (message 529 + kind).
  std::string ListTitle() const;
  int Count() const;
  // The "Ir a:" spinner runs from 1 to Count().
  int GoToUpper() const { return Count(); }

  int SelectedPosition() const { return position_; }
  int SelectedRecord() const;
  // Selects a list position, clamped to the list.
  void Select(int position);
  // "Ir a:": the typed number (its first four characters) clamped to 1..count.
  void GoToTyped(std::string_view text);
  // After sorting inside the chooser: the element that was selected stays selected.
  void OrderChanged();

  // Elements whose mark is 0 are drawn greyed.
  bool IsChoosable(int record) const;
  // Top right: position and count, 1-based ("3/12"); "0/0" for an empty list.
  std::string PositionText() const;
  // Below the list: the selected element's description.
  std::string Description() const;

  // "Aceptar" or a double click: the selected element's record, remembering its position as
  // the kind's current position; kChooserNoChoice when its mark is 0 or the list is empty.
  int Accept();
  // "Cancelar".
  static int Cancel() { return kChooserCancelled; }

  bool BackwardSearchShown() const { return setup_.mode == ChooserMode::kBackwardSearch; }
  // Writes the kind's display order back; also done when the model goes.
  void Close() { savedOrder_.Restore(); }

 private:
  TimetableDocument& doc_;
  ChooserMarks& marks_;
  DataViewMemory& memory_;
  ChooserSetup setup_;
  SavedDisplayOrder savedOrder_;
  int position_ = -1;
  int record_ = -1;
};

// "Búsqueda atrás": one bit of the settings for subjects, one for the other kinds.
bool BackwardSearch(const SettingsFile& settings, int kind);
void SetBackwardSearch(SettingsFile& settings, int kind, bool on);

}  // namespace zekodis
