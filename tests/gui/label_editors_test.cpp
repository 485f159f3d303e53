// The levels, types and posts editors under Wine: their boxes, renaming and reordering a level,
// saving a levels file and recovering it through the correspondence dialog, a damaged file, the
// type letters, and the data window's command with its undo snapshot; screenshots of each dialog.
#include "datawin/win/label_editor_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/undo.h"
#include "datawin/data_menu.h"
#include "datawin/win/data_window.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/label_editor_ids.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

std::string BoxOf(HWND dialog, int id) {
  return WindowText(GetDlgItem(dialog, id));
}

void SetBox(HWND dialog, int id, const char* text) {
  SetWindowTextA(GetDlgItem(dialog, id), text);
}

// Sends the notification synchronously, so the handler, and any modal box it opens, has finished
// by the time this returns.
void Click(HWND dialog, int id) {
  SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// "Aceptar" and "Cancelar" as a click gives them: the button has the focus.
void PressButton(HWND dialog, int id) {
  // Posted, so the dialog's own loop closes it after the timer action has returned.
  SetFocus(GetDlgItem(dialog, id));
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Converts the item from code page 1252 to UTF-8 so it can be compared with the literals.
std::string ListItem(HWND list, int i) {
  char text[128] = {};
  SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
  return Cp1252ToUtf8(text);
}

// The next modal window whose caption starts with prefix (a closing dialog may still be found
// first: the wait goes on past it).
void OnNextBoxTitled(const std::string& prefix, std::function<void(HWND)> action) {
  // A box whose caption does not start with prefix re-registers the same wait instead of being
  // answered, so the wait moves on to the next box found. An empty prefix matches every caption.
  OnNextBox([prefix, action](HWND box) {
    if (Cp1252ToUtf8(WindowText(box)).rfind(prefix, 0) != 0) {
      OnNextBoxTitled(prefix, action);
      return;
    }
    action(box);
  });
}

// The open or save dialog: the name typed and accepted.
void AnswerFileDialog(const std::string& path, std::function<void()> then = nullptr) {
  // then runs before IDOK is posted, so a handler it installs is already waiting for any box that
  // accepting the file dialog opens.
  OnNextBox([path, then](HWND dialog) {
    SetWindowTextA(FileDialogNameField(dialog), path.c_str());
    if (then) then();
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
}

// Each test starts from a reset document with three teacher levels, one type, one post and two
// teachers, marked as loaded so that any change the editors make shows as a modification.
class LabelEditorsGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TimetableDocument& doc = win::Document();
    ASSERT_TRUE(doc.ResetDocument(win::Ui(), true));
    Label(LevelLabelIndex(kTeachers, 0), "MAT  Matematicas");
    Label(LevelLabelIndex(kTeachers, 1), "LEN  Lengua");
    Label(LevelLabelIndex(kTeachers, 2), "ING  Ingles");
    Label(TypeLabelIndex(kTeachers, 0), "Tutor");
    Label(kPostLabelBase, "DIR  Director");
    // Levels 2 then 0 put the first teacher at ING and the second at MAT; the tests follow them
    // through reordering as TeacherAt(1) and TeacherAt(2).
    for (int level : {2, 0}) {
      TeacherRecord t = doc.TeacherAt(doc.AddRecord(win::Ui(), kTeachers));
      t.SetAbbreviation("T");
      t.SetLevel(level);
    }
    // From here on, IsDataModified reports only what the test itself changes.
    doc.modified.SetLoadedOrSaved();
  }
  static void Label(int index, const char* text) {
    int state = kLabelChangeMarked;
    win::Document().labels.SetLabel(win::Ui(), index, text, state, win::Document().modified);
  }
  static std::string StoredLabel(int index) {
    return std::string(win::Document().labels.Text(index));
  }

  TempDir dir;
};

TEST_F(LabelEditorsGuiTest, ALevelIsRenamedAndMovedAndTheTeachersFollow) {
  TestFrame frame;
  OnNextBox([&](HWND editor) {
    EXPECT_EQ(Cp1252ToUtf8(WindowText(editor)), "Niveles de Profesores: Siglas - Nombre");
    EXPECT_EQ(BoxOf(editor, IDC_LABELS_FIRST_BOX), "MAT");
    EXPECT_EQ(BoxOf(editor, IDC_LABELS_SECOND_BOX), "Matematicas");
    EXPECT_EQ(BoxOf(editor, IDC_LABELS_FIRST_BOX + 62), "FIC");
    EXPECT_EQ(BoxOf(editor, IDC_LABELS_SECOND_BOX + 62), "FICTICIOS");
    EXPECT_NE(
        GetWindowLongA(GetDlgItem(editor, IDC_LABELS_FIRST_BOX + 62), GWL_STYLE) & ES_READONLY, 0);
    SetBox(editor, IDC_LABELS_SECOND_BOX + 1, "Lengua castellana");
    SaveScreenshot("levels-editor");

    // Registered before the click that opens the move dialog; the caption check skips any closing
    // box found first.
    OnNextBoxTitled("Mover", [](HWND move) {
      HWND list = GetDlgItem(move, IDC_MOVE_LIST);
      EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 63);
      EXPECT_EQ(ListItem(list, 2), " 3) ING:Ingles");
      // Item 2 (ING) is selected, Mover selection switches the dialog to choosing a destination,
      // and a double-click with the caret on item 0 makes MAT the target.
      SendMessageA(list, LB_SETSEL, TRUE, 2);
      Click(move, IDC_MOVE_SELECTION);
      EXPECT_EQ(Cp1252ToUtf8(BoxOf(move, IDC_MOVE_PROMPT)), "Elija destino: ");
      SendMessageA(list, LB_SETCARETINDEX, 0, FALSE);
      SendMessageA(move, WM_COMMAND, MAKEWPARAM(IDC_MOVE_LIST, LBN_DBLCLK),
                   reinterpret_cast<LPARAM>(list));
      // Selected after the target, it goes just after it.
      EXPECT_EQ(ListItem(list, 0), " 1) MAT:Matematicas");
      EXPECT_EQ(ListItem(list, 1), " 2) ING:Ingles");
      SaveScreenshot("move-levels");
      PressButton(move, IDOK);
    });
    Click(editor, IDC_LABELS_MOVE);
    EXPECT_EQ(BoxOf(editor, IDC_LABELS_FIRST_BOX), "MAT");
    EXPECT_EQ(BoxOf(editor, IDC_LABELS_FIRST_BOX + 1), "ING");
    EXPECT_EQ(BoxOf(editor, IDC_LABELS_SECOND_BOX + 2), "Lengua castellana");
    PressButton(editor, IDOK);
  });
  // Blocks in the editor's modal loop until a timer action closes it. These tests expect 1 except
  // when Cancelar is confirmed over pending changes, where the result is -1.
  EXPECT_EQ(win::RunLabelEditor(frame.hwnd(), LabelListKind::kLevels, kTeachers), 1);
  EXPECT_EQ(StoredLabel(LevelLabelIndex(kTeachers, 0)), "MAT  Matematicas");
  EXPECT_EQ(StoredLabel(LevelLabelIndex(kTeachers, 1)), "ING  Ingles");
  EXPECT_EQ(StoredLabel(LevelLabelIndex(kTeachers, 2)), "LEN  Lengua castellana");
  // Level 3 (ING) is now level 2, level 2 (LEN) level 3.
  EXPECT_EQ(win::Document().TeacherAt(1).Level(), 1);
  EXPECT_EQ(win::Document().TeacherAt(2).Level(), 0);
  EXPECT_TRUE(win::Document().modified.IsDataModified());
}

// The file saved after the sixth code becomes XYZ holds that list. After the first code is changed
// to ZZZ, recovering the file must bring MAT back while XYZ stays.
TEST_F(LabelEditorsGuiTest, ALevelsFileIsSavedAndRecoveredThroughTheCorrespondence) {
  TestFrame frame;
  const std::string path = (dir.path() / "niveles.niv").string();
  bool asked = false;
  OnNextBox([&](HWND editor) {
    SetBox(editor, IDC_LABELS_FIRST_BOX + 5, "XYZ");
    AnswerFileDialog(path);
    Click(editor, IDC_LABELS_SAVE);
    // The saved size is checked exactly; the refusal test below writes one byte fewer.
    ASSERT_EQ(std::filesystem::file_size(path), 2520u);

    SetBox(editor, IDC_LABELS_FIRST_BOX, "ZZZ");
    AnswerFileDialog(path, [&] {
      // Runs once the file dialog is accepted. The current ZZZ has no match and LEN pairs with 2,
      // leaving one unpaired; accepting then asks whether to pair correlatively, which is answered
      // Yes.
      OnNextBoxTitled("Correspondencia", [&](HWND pairing) {
        EXPECT_EQ(Cp1252ToUtf8(WindowText(pairing)), "Correspondencia de niveles");
        EXPECT_EQ(ListItem(GetDlgItem(pairing, IDC_CORR_CURRENT), 1), " 2- 2 LEN   Lengua");
        EXPECT_EQ(ListItem(GetDlgItem(pairing, IDC_CORR_CURRENT), 0), " 1-   ZZZ   Matematicas");
        EXPECT_EQ(Cp1252ToUtf8(BoxOf(pairing, IDC_CORR_CURRENT_UNPAIRED)), "Sin corresp.: 1");
        SaveScreenshot("level-correspondence");
        OnNextBox([&](HWND question) {
          asked = BoxText(question).find("correlativamente") != std::string::npos;
          PostMessageA(question, WM_COMMAND, IDYES, 0);
        });
        PressButton(pairing, IDOK);
      });
    });
    Click(editor, IDC_LABELS_RECOVER);
    EXPECT_EQ(BoxOf(editor, IDC_LABELS_FIRST_BOX), "MAT");
    EXPECT_EQ(BoxOf(editor, IDC_LABELS_FIRST_BOX + 5), "XYZ");
    PressButton(editor, IDOK);
  });
  EXPECT_EQ(win::RunLabelEditor(frame.hwnd(), LabelListKind::kLevels, kTeachers), 1);
  EXPECT_TRUE(asked);
  EXPECT_EQ(StoredLabel(LevelLabelIndex(kTeachers, 0)), "MAT  Matematicas");
  EXPECT_EQ(StoredLabel(LevelLabelIndex(kTeachers, 5)), "XYZ");
  EXPECT_EQ(win::Document().TeacherAt(1).Level(), 2);
}

TEST_F(LabelEditorsGuiTest, AShortLevelsFileIsRefusedAndChangesNothing) {
  TestFrame frame;
  // A file one byte shorter than a saved levels file must be refused with a message box. The
  // editor then still shows MAT, and Cancelar leaves the document unmodified.
  const std::string path = dir.Write("corto.niv", std::string(2519, '\0'));
  std::string message;
  OnNextBox([&](HWND editor) {
    AnswerFileDialog(path, [&] {
      // The empty prefix takes whatever box comes next, here the refusal.
      OnNextBoxTitled("", [&](HWND box) {
        message = Cp1252ToUtf8(BoxText(box));
        PostMessageA(box, WM_COMMAND, IDOK, 0);
      });
    });
    Click(editor, IDC_LABELS_RECOVER);
    EXPECT_EQ(BoxOf(editor, IDC_LABELS_FIRST_BOX), "MAT");
    PressButton(editor, IDCANCEL);
  });
  EXPECT_EQ(win::RunLabelEditor(frame.hwnd(), LabelListKind::kLevels, kTeachers), 1);
  EXPECT_EQ(message, "Longitud no requerida de archivo");
  EXPECT_FALSE(win::Document().modified.IsDataModified());
}

TEST_F(LabelEditorsGuiTest, ATypeLetterStaysAfterCancel) {
  TestFrame frame;
  OnNextBox([&](HWND editor) {
    EXPECT_EQ(Cp1252ToUtf8(WindowText(editor)), "Tipos de Profesores");
    EXPECT_EQ(BoxOf(editor, IDC_LABELS_FIRST_BOX), "Tutor");
    EXPECT_EQ(BoxOf(editor, IDC_LABELS_SECOND_BOX + 1), "b");
    EXPECT_EQ(BoxOf(editor, IDC_LABELS_FIRST_BOX + 15), "Primeros a poner");
    SetBox(editor, IDC_LABELS_SECOND_BOX + 1, "z");
    // The kill-focus notification is sent by hand, as leaving the field would send it. The letter
    // is stored at once, so the Cancelar that follows does not undo it, while the labels stay as
    // set up.
    SendMessageA(editor, WM_COMMAND, MAKEWPARAM(IDC_LABELS_SECOND_BOX + 1, EN_KILLFOCUS),
                 reinterpret_cast<LPARAM>(GetDlgItem(editor, IDC_LABELS_SECOND_BOX + 1)));
    SaveScreenshot("types-editor");
    PressButton(editor, IDCANCEL);
  });
  EXPECT_EQ(win::RunLabelEditor(frame.hwnd(), LabelListKind::kTypes, kTeachers), 1);
  EXPECT_EQ(win::Document().TypeLetter(kTeachers, 1), 'z');
  EXPECT_EQ(StoredLabel(TypeLabelIndex(kTeachers, 0)), "Tutor");
}

TEST_F(LabelEditorsGuiTest, APostIsRenamed) {
  TestFrame frame;
  OnNextBox([&](HWND editor) {
    EXPECT_EQ(Cp1252ToUtf8(WindowText(editor)), "Cargos de profesores: Siglas - Nombre");
    EXPECT_EQ(BoxOf(editor, IDC_LABELS_FIRST_BOX), "DIR");
    SetBox(editor, IDC_LABELS_FIRST_BOX + 3, "JE");
    SetBox(editor, IDC_LABELS_SECOND_BOX + 3, "Jefe de estudios");
    SaveScreenshot("posts-editor");
    PressButton(editor, IDOK);
  });
  EXPECT_EQ(win::RunLabelEditor(frame.hwnd(), LabelListKind::kPosts, kTeachers), 1);
  // Code and name are stored in one label with the code padded to five characters: JE plus three
  // spaces, as MAT plus two.
  EXPECT_EQ(StoredLabel(kPostLabelBase + 3), "JE   Jefe de estudios");
}

TEST_F(LabelEditorsGuiTest, CancelWithChangesAsksAndYesKeepsTheLabels) {
  TestFrame frame;
  std::string question;
  OnNextBox([&](HWND editor) {
    SetBox(editor, IDC_LABELS_SECOND_BOX, "Mates");
    // Registered before Cancelar so the question it raises is answered Yes. The editor then
    // returns -1 and the stored label stays unchanged.
    OnNextBoxTitled("", [&](HWND box) {
      question = Cp1252ToUtf8(BoxText(box));
      PostMessageA(box, WM_COMMAND, IDYES, 0);
    });
    PressButton(editor, IDCANCEL);
  });
  EXPECT_EQ(win::RunLabelEditor(frame.hwnd(), LabelListKind::kLevels, kTeachers), -1);
  EXPECT_EQ(question, "¿Abandonar los cambios?");
  EXPECT_EQ(StoredLabel(LevelLabelIndex(kTeachers, 0)), "MAT  Matematicas");
}

// Runs without the fixture: it reads the sample school, resets undo, opens the teachers data
// window through the frame's command and cleans up by hand at the end.
TEST(LabelEditorsDataWindowGuiTest, TheTeachersWindowOpensTheLevelsEditorAfterASnapshot) {
  TempDir dir;
  ASSERT_NO_FATAL_FAILURE(OpenTestSettings(dir.path()));
  std::vector<uint8_t> bytes = SampleSchoolBytes();
  ASSERT_EQ(ReadTimetableBytes(bytes, "instituto.tod", win::Document(), win::Ui(), {}), 1);
  // With undo reset, the newest slot checked at the end is the one taken for the levels command.
  win::Undo().ResetUndo(win::Document());
  TestFrame frame;
  SendMessageA(frame.hwnd(), WM_COMMAND, kCmdTeachers, 0);
  // Waits up to five seconds for the frame's command to leave an active data window, then lets its
  // drawing finish.
  ASSERT_TRUE(WaitUntil([] { return win::ActiveDataWindow() != nullptr; }, 5000));
  Settle();
  std::string title;
  OnNextBox([&](HWND editor) {
    title = Cp1252ToUtf8(WindowText(editor));
    PressButton(editor, IDCANCEL);
  });
  // Returns after the editor has been cancelled; the snapshot must be there even so.
  SendMessageA(win::ActiveDataWindow()->Window(), WM_COMMAND, kDwEditLevels, 0);
  EXPECT_EQ(title, "Niveles de Profesores: Siglas - Nombre");
  const UndoHistory::Slot* slot = win::Undo().SlotOfAge(0);
  ASSERT_NE(slot, nullptr);
  EXPECT_EQ(slot->action, kUndoActionEditLevels);
  // The data window and the settings are closed here; the frame goes with TestFrame's destructor.
  DestroyWindow(win::App().activeChild);
  win::Settings().Close(win::Ui());
}

}  // namespace
}  // namespace zekodis::gui
