// Commands of the real zekodis.exe: "Nuevo...", "Grabar" and "¿Modificado?".
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "database/tod_file_builder.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

namespace fs = std::filesystem;

// Writes the settings file into the temporary directory before each test, and each program run
// uses that directory.
class FrameProgramGuiTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteSettingsFile(dir.path()); }

  // A school with three subjects and a teacher besides the fixed one.
  std::string WriteSchool() {
    TodFileBuilder builder;
    builder.AddSubject("MAT", "Matemáticas", 1, 1);
    builder.AddSubject("LEN", "Lengua", 1, 2);
    builder.AddSubject("HIS", "Historia", 1, 3);
    builder.AddTeacher("ANA", "Ana", 1, 18);
    fs::path path = dir.path() / "centro.tod";
    WriteFileBytes(path, builder.Build());
    // Returns the path as a narrow string for the program's command line.
    return Narrow(path);
  }

  // Waits for the program's next message box, checks its text, presses the given button, and then
  // waits up to 5000 ms for the box to close so the next WaitForBox cannot find it again. Returns
  // null when no box appeared.
  HWND Answer(ProgramRun& program, const std::string& text, int button) {
    HWND box = program.WaitForBox();
    EXPECT_NE(box, nullptr) << text;
    if (box == nullptr) return nullptr;
    EXPECT_EQ(RemoteBoxText(box), text);
    Press(box, button);
    WaitUntil([&] { return !IsWindow(box); }, 5000);
    return box;
  }

  TempDir dir;
};

// Input is the process id and class name to look for; found is filled in by FindByClass.
struct ClassSearch {
  DWORD processId;
  const char* className;
  HWND found = nullptr;
};

// EnumWindows callback. Windows of other processes or other classes are skipped by returning TRUE,
// and returning FALSE at the first match stops the enumeration. The class name is compared
// case-insensitively.
BOOL CALLBACK FindByClass(HWND window, LPARAM parameter) {
  auto* search = reinterpret_cast<ClassSearch*>(parameter);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  char className[64] = {};
  GetClassNameA(window, className, sizeof className);
  if (owner != search->processId || lstrcmpiA(className, search->className) != 0) return TRUE;
  search->found = window;
  return FALSE;
}

// The edit control of the program's text editor, shown or hidden.
HWND EditorEdit(const ProgramRun& program) {
  // Finds the editor's top-level window in the program's process and then its first "Edit" child.
  // The result is null if either window is missing.
  ClassSearch search{program.processId(), "DiroVerProgEdi"};
  EnumWindows(FindByClass, reinterpret_cast<LPARAM>(&search));
  return search.found != nullptr ? FindWindowExA(search.found, nullptr, "Edit", nullptr) : nullptr;
}

TEST_F(FrameProgramGuiTest, NewOnASchoolConfirmsTwiceAndForgetsTheFile) {
  std::string school = WriteSchool();
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start(school));
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  // Waiting for a file name in the status bar makes sure the school has finished loading before
  // any command is sent.
  ASSERT_TRUE(WaitUntil([&] { return StatusBarText(frame) != "Archivo: "; }));
  Command(frame, kCmdNew);
  // A loaded school gets two confirmations. Afterwards the status bar goes back to the bare
  // "Archivo: ".
  Answer(program, Cp1252("¿Nuevo reparto?\nSe borrarán todos los datos"), IDYES);
  Answer(program, Cp1252("¿Está seguro?"), IDYES);
  EXPECT_TRUE(WaitUntil([&] { return StatusBarText(frame) == "Archivo: "; }));
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
}

TEST_F(FrameProgramGuiTest, SaveWritesTheDocumentUnderItsName) {
  std::string school = WriteSchool();
  fs::path path = dir.path() / "centro.tod";
  // Setting the file's time 48 hours back makes a later save visible as a newer timestamp, even if
  // the clock resolution is coarse.
  auto old = fs::last_write_time(path) - std::chrono::hours(48);
  fs::last_write_time(path, old);
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start(school));
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return StatusBarText(frame) != "Archivo: "; }));
  Command(frame, kCmdSave);
  EXPECT_TRUE(WaitUntil([&] { return fs::exists(path) && fs::last_write_time(path) > old; }));
  // No box appears within 300 ms, so the save finished without asking anything.
  EXPECT_EQ(program.WaitForBox(300), nullptr);
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
}

TEST_F(FrameProgramGuiTest, SaveWithoutAFileNameShows323) {
  ProgramRun program(dir.path());
  // The program is started without a file, so Save has no name to write to.
  ASSERT_TRUE(program.Start());
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  Command(frame, kCmdSave);
  Answer(program, "No hay nombre de archivo", IDOK);
  // The modified question opens an "Aviso" box, which has to be closed before Exit is sent.
  Command(frame, kCmdModified);
  HWND box = program.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(RemoteText(box), "Aviso");
  EXPECT_EQ(RemoteBoxText(box).substr(0, 17), "Se han modificado");
  SaveScreenshot("frame-modified-info");
  Press(box, IDOK);
  WaitUntil([&] { return !IsWindow(box); }, 5000);
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
}

// A school of one subject whose notes text the user has emptied: "Nuevo" asks once, and the
// editor keeps showing the document's (empty) text, not the text the file brought.
TEST_F(FrameProgramGuiTest, NewOnASmallDocumentKeepsTheEditorsText) {
  // A one-subject school that brings a notes text, which the editor shows after loading.
  TodFileBuilder builder;
  builder.AddSubject("MAT", "Matemáticas", 1, 1);
  builder.SetNotesText("Notas del archivo");
  fs::path path = dir.path() / "corto.tod";
  WriteFileBytes(path, builder.Build());
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start(Narrow(path)));
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return StatusBarText(frame) != "Archivo: "; }));
  HWND edit = EditorEdit(program);
  ASSERT_NE(edit, nullptr);
  ASSERT_EQ(RemoteText(edit), "Notas del archivo");
  // Empties the editor from outside the program before Nuevo is sent.
  SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  Command(frame, kCmdNew);
  // This small document gets a single confirmation, while the school got two.
  Answer(program, Cp1252("¿Nuevo reparto?"), IDYES);
  EXPECT_TRUE(WaitUntil([&] { return StatusBarText(frame) == "Archivo: "; }));
  EXPECT_EQ(RemoteText(edit), "");
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
}

// Yes to "¿Grabar?" and then Cancel in the save dialog: nothing was saved, so the school stays.
TEST_F(FrameProgramGuiTest, NewWhoseSaveWasCancelledKeepsTheSchool) {
  std::string school = WriteSchool();
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start(school));
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  // The status bar shows the path without its four-character ".tod" extension.
  std::string status = "Archivo: " + school.substr(0, school.size() - 4);
  ASSERT_TRUE(WaitUntil([&] { return StatusBarText(frame) == status; }));
  Command(frame, kCmdDataFont);  // accepting the font dialog leaves a change to save
  HWND fonts = program.WaitForBox();
  ASSERT_NE(fonts, nullptr);
  Press(fonts, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(fonts); }, 5000));
  Command(frame, kCmdNew);
  Answer(program, Cp1252("¿Nuevo reparto?\nSe borrarán todos los datos"), IDYES);
  Answer(program, Cp1252("¿Está seguro?"), IDYES);
  // A third question follows because the accepted font dialog left an unsaved change.
  HWND question = program.WaitForBox();
  ASSERT_NE(question, nullptr);
  std::string text = RemoteBoxText(question);
  EXPECT_TRUE(text.ends_with(Cp1252("\n¿Grabar?"))) << text;
  Press(question, IDYES);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(question); }, 5000));
  HWND saveDialog = program.WaitForBox();
  ASSERT_NE(saveDialog, nullptr);
  Press(saveDialog, IDCANCEL);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(saveDialog); }, 5000));
  // No further box within 500 ms and an unchanged status bar show that Nuevo was abandoned after
  // the cancelled save.
  EXPECT_EQ(program.WaitForBox(500), nullptr);
  EXPECT_EQ(StatusBarText(frame), status);
  fs::path file = dir.path() / "centro.tod";
  // Setting the time an hour back lets the next save show up as a changed timestamp.
  auto written = fs::last_write_time(file) - std::chrono::hours(1);
  fs::last_write_time(file, written);
  Command(frame, kCmdSave);  // still the school: saving it writes its three subjects back
  EXPECT_TRUE(WaitUntil([&] { return fs::last_write_time(file) != written; }));
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);  // saved: nothing is asked at the end
  std::ifstream in(file, std::ios::binary);
  // Reads the whole saved file as bytes.
  std::vector<char> saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The file must reach past the byte read below.
  ASSERT_GT(saved.size(), 12734u + 8);
  EXPECT_EQ(static_cast<uint8_t>(saved[12734 + 4]), 3);  // the general block's subject count
}

}  // namespace
}  // namespace zekodis::gui
