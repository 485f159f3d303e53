#pragma once
// Telling the user which notes the distribution removed. The window shows dialog NotasQuitadas
// ("Notas borradas") in its duplicates or orphans form; the command line and tests record it.
#include <string>
#include <vector>

#include "distribution/note_table.h"

namespace zekodis {

enum class RemovedNotesForm { kDuplicates, kOrphans };

struct RemovedNote {
  NoteKey key;
  int department = 0;  // of the owner's teacher, or owner / 512
  std::string text;    // Windows-1252
};

class RemovedNotesNotice {
 public:
  virtual ~RemovedNotesNotice() = default;
  // Called once, before the notes are deleted, with the notes in chain order.
  virtual void ShowRemovedNotes(RemovedNotesForm form, const std::vector<RemovedNote>& notes) = 0;
};

// Keeps what it was shown, for the command line and tests.
class RecordingRemovedNotesNotice : public RemovedNotesNotice {
 public:
  struct Shown {
    RemovedNotesForm form;
    std::vector<RemovedNote> notes;
  };
  std::vector<Shown> shown;

  void ShowRemovedNotes(RemovedNotesForm form, const std::vector<RemovedNote>& notes) override {
    shown.push_back({form, notes});
  }
  bool WasShown(RemovedNotesForm form) const {
    for (const Shown& s : shown) {
      if (s.form == form) return true;
    }
    return false;
  }
};

}  // namespace zekodis
