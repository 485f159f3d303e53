// "Duplicar elemento o selección por niveles" (1879) in the subjects window on the sample school:
// two elements selected, two levels chosen in ElijaNivel2, the copies shown after their
// originals; "Cancelar" changes nothing; the undo dialog's row of the duplication names its first
// original; the file saved and read back; that row restores the school as it was.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "database/tod_reader.h"
#include "database/tod_writer.h"
#include "datawin/data_layout.h"
#include "datawin/data_menu.h"
#include "datawin/win/data_window.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "gui/sample_school_window.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/platform.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::gui {
namespace {

using win::DataWindow;

// "2ESO" and "1BACH"; the subjects shown first are of "1ESO".
constexpr int kFirstLevel = 2;
constexpr int kSecondLevel = 5;

std::string Abbreviation(const TimetableDocument& doc, int record) {
  return TrimmedText(doc.RecordAt(kSubjects, record), kAbbreviationWidth);
}

// Every subject record, byte for byte.
std::vector<uint8_t> SubjectBytes(const TimetableDocument& doc) {
  const uint8_t* first = doc.RecordAt(kSubjects, 0);
  return {first, first + static_cast<size_t>(doc.Count(kSubjects)) * kRecordSize[kSubjects]};
}

std::vector<int> Order(const TimetableDocument& doc) {
  std::vector<int> out;
  for (int p = 0; p < doc.Count(kSubjects); ++p) out.push_back(doc.RecordAtPosition(kSubjects, p));
  return out;
}

class DataDuplicateLevelsTest : public SampleSchoolWindowTest {
 protected:
  static void Click(HWND box, int id) {
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, id)));
  }
  // ElijaNivel2 comes up next: its caption is kept, levels are marked, button pressed.
  void ChooseLevels(std::vector<int> levels, int button, const char* screenshot = nullptr) {
    OnNextBox([this, levels, button, screenshot](HWND box) {
      chooserCaption = Cp1252ToUtf8(WindowText(box));
      for (int level : levels) {
        SendDlgItemMessageA(box, IDC_FIELDCHOOSER_LIST, LB_SETSEL, TRUE, level);
      }
      if (screenshot != nullptr) SaveScreenshot(screenshot);
      Click(box, button);
    });
  }

  // The undo dialog through the window's command: the row of the duplication and its element
  // line, then that row's button or "Cancelar".
  struct UndoRowSeen {
    int row = -1;
    std::string element;
  };
  static UndoRowSeen OpenUndo(DataWindow& window, bool restore) {
    UndoRowSeen seen;
    OnNextBox([&seen, restore](HWND box) {
      for (int r = 0; r < IDC_UNDO_ROWS; ++r) {
        HWND caption = GetDlgItem(box, IDC_UNDO_CAPTION_FIRST + r);
        if (Cp1252ToUtf8(WindowText(caption)) == "Asignaturas - Insertar") seen.row = r;
      }
      if (seen.row >= 0) seen.element = win::Undo().Rows()[static_cast<size_t>(seen.row)].element;
      if (!restore) SaveScreenshot("duplicate-levels-undo");
      const bool press = restore && seen.row >= 0;
      PostMessageA(box, WM_COMMAND, press ? IDC_UNDO_TIME_FIRST + seen.row : IDCANCEL, 0);
    });
    Command(window, kDwUndo);
    return seen;
  }

  std::string chooserCaption;
};

TEST_F(DataDuplicateLevelsTest, TwoSelectedSubjectsGetACopyForEachOfTwoLevels) {
  TimetableDocument& doc = win::Document();
  const int subjects = doc.Count(kSubjects);
  ASSERT_GE(subjects, 5);
  const std::vector<int> order = Order(doc);
  const int a = order[1];
  const int b = order[3];
  for (int r : {a, b}) {
    ASSERT_NE(doc.SubjectAt(r).Level(), kFirstLevel);
    ASSERT_NE(doc.SubjectAt(r).Level(), kSecondLevel);
  }

  DataWindow* window = Open(kSubjects);
  ASSERT_NE(window, nullptr);
  window->SetCursorToPosition(1);
  Command(*window, kDwSelect);
  window->SetCursorToPosition(3);
  Command(*window, kDwSelect);
  ASSERT_EQ(WindowText(GetDlgItem(window->Window(), kDwSelectionCountId)), "S:2");

  // "Cancelar" leaves the school as it is.
  const std::vector<uint8_t> selected = TimetableFileBytes(doc, "");
  const std::vector<uint8_t> selectedSubjects = SubjectBytes(doc);
  ChooseLevels({kFirstLevel}, IDCANCEL);
  Command(*window, kDwDuplicateByLevels);
  EXPECT_EQ(chooserCaption, "Elija niveles a duplicar");
  EXPECT_EQ(TimetableFileBytes(doc, ""), selected);

  ChooseLevels({kFirstLevel, kSecondLevel}, IDOK, "duplicate-levels-chooser");
  Command(*window, kDwDuplicateByLevels);
  ASSERT_EQ(doc.Count(kSubjects), subjects + 4);
  // Each original is followed by its copies, level by level; the copies are the new records.
  std::vector<int> expected = order;
  expected.insert(expected.begin() + 4, {subjects + 2, subjects + 3});
  expected.insert(expected.begin() + 2, {subjects, subjects + 1});
  EXPECT_EQ(Order(doc), expected);
  const int copies[][3] = {{subjects, a, kFirstLevel},
                           {subjects + 1, a, kSecondLevel},
                           {subjects + 2, b, kFirstLevel},
                           {subjects + 3, b, kSecondLevel}};
  for (auto [copy, from, level] : copies) {
    EXPECT_EQ(Abbreviation(doc, copy), Abbreviation(doc, from));
    EXPECT_EQ(doc.SubjectAt(copy).Name(), doc.SubjectAt(from).Name());
    EXPECT_EQ(doc.SubjectAt(copy).FormatText(16), doc.SubjectAt(from).FormatText(16));
    EXPECT_EQ(doc.SubjectAt(copy).Level(), level);
  }
  // The cursor stays on the element it was on; the selection is still the two originals.
  EXPECT_EQ(window->state().currentPosition, 5);
  EXPECT_EQ(window->state().currentRecord, b);
  EXPECT_EQ(WindowText(GetDlgItem(window->Window(), kDwSelectionCountId)), "S:2");
  EXPECT_EQ(WindowText(GetDlgItem(window->Window(), kDwPositionId)),
            "6/" + std::to_string(subjects + 4));
  SaveScreenshot("duplicate-levels-list");

  // --- The undo dialog names the duplication's first original; the first time it is left with
  // "Cancelar" (the state with the copies becomes its "Actual:" row).
  UndoRowSeen cancelled = OpenUndo(*window, false);
  ASSERT_GE(cancelled.row, 1);
  EXPECT_EQ(cancelled.element, std::string(doc.SubjectAt(a).Abbreviation()) + " " +
                                   std::string(doc.SubjectAt(a).Name()));
  EXPECT_EQ(doc.Count(kSubjects), subjects + 4);

  // --- Saved and read back.
  Command(*window, kDwSave);
  TimetableDocument reread;
  ASSERT_EQ(ReadTimetableFile(Narrow(dir.path() / "instituto.tod"), reread, win::Ui(), {}), 1);
  EXPECT_EQ(reread.Count(kSubjects), subjects + 4);
  EXPECT_EQ(Order(reread), expected);
  for (auto [copy, from, level] : copies) EXPECT_EQ(reread.SubjectAt(copy).Level(), level);

  // --- Undo: the duplication's row gives the school back as it was before it.
  ASSERT_GE(OpenUndo(*window, true).row, 1);
  EXPECT_EQ(doc.Count(kSubjects), subjects);
  EXPECT_EQ(Order(doc), order);
  EXPECT_EQ(SubjectBytes(doc), selectedSubjects);
}

}  // namespace
}  // namespace zekodis::gui
