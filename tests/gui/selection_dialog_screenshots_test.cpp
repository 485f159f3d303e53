// Screenshots of the dialogs a selection goes through, on the sample school, over frames of
// 800x600 and 1280x1024: the element chooser ElijaDato, PideTipoSel and PideNumeroSelec (with
// some of the subjects in the current and saved selections).
#include <gtest/gtest.h>

#include <string>

#include "database/tod_reader.h"
#include "datawin/saved_selections.h"
#include "datawin/selection.h"
#include "datawin/win/selection_dialogs.h"
#include "datawin/win/selection_number_dialog.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "shell/element_chooser_model.h"
#include "shell/win/element_chooser_dialog.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

TEST(SelectionDialogScreenshotsTest, ChooserTypeAndNumberOnTheSampleSchool) {
  TempDir dir;
  ASSERT_NO_FATAL_FAILURE(OpenTestSettings(dir.path()));
  TimetableDocument& doc = win::Document();
  ASSERT_EQ(ReadTimetableBytes(SampleSchoolBytes(), "instituto.tod", doc, win::Ui(), {}), 1);
  ASSERT_GE(doc.Count(kSubjects), 30);
  // The first 30 subjects in display order are marked. Bit 0 is set when p is a multiple of 3, and
  // bit 2 when p % 4 == 1. For example, p = 9 gets both bits and p = 1 gets only bit 2.
  for (int p = 0; p < 30; ++p) {
    const int r = doc.RecordAtPosition(kSubjects, p);
    SetSelectionBit(doc, kSubjects, r, 0, p % 3 == 0);
    SetSelectionBit(doc, kSubjects, r, 2, p % 4 == 1);
  }
  // Each size gets its own frame. The screenshot names carry the size as a suffix, for example
  // "element-chooser-800x600".
  for (SIZE size : {SIZE{800, 600}, SIZE{1280, 1024}}) {
    const std::string suffix = std::to_string(size.cx) + "x" + std::to_string(size.cy);
    TestFrame frame(0, 0, size.cx, size.cy);
    bool chooser = false, type = false, number = false;
    // Each handler is set just before the call that opens its box. It takes the screenshot and
    // then cancels, so the call returns that dialog's cancel value.
    OnNextBox([&](HWND box) {
      SaveScreenshot("element-chooser-" + suffix);
      chooser = true;
      PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_LT(win::ChooseElement(frame.hwnd(), 5, kChooseEvery, kSubjects), 0);
    OnNextBox([&](HWND box) {
      SaveScreenshot("selection-type-" + suffix);
      type = true;
      PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_EQ(win::ChooseSelectionType({"Elija tipo de selecci\xF3n de Asignatura", true}),
              kCombineCancel);
    OnNextBox([&](HWND box) {
      SaveScreenshot("selection-number-" + suffix);
      number = true;
      PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
    });
    SelectionNumberRequest request;
    request.saving = true;
    EXPECT_LT(win::ChooseSelectionNumber(frame.hwnd(), kSubjects, request), 0);
    // The three flags prove that every box actually appeared at this size. The return values alone
    // only show that each call was cancelled.
    EXPECT_TRUE(chooser && type && number) << suffix;
  }
  // The settings are closed here because this test has no fixture with a TearDown.
  win::Settings().Close(win::Ui());
}

}  // namespace
}  // namespace zekodis::gui
