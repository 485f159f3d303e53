// Commands of the real zekodis.exe: "Nuevo...", "Grabar" and "¿Modificado?".
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "database/tod_file_builder.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

namespace fs = std::filesystem;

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
    std::vector<uint8_t> bytes = builder.Build();
    fs::path path = dir.path() / "centro.tod";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return Narrow(path);
  }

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

TEST_F(FrameProgramGuiTest, NewOnASchoolConfirmsTwiceAndForgetsTheFile) {
  std::string school = WriteSchool();
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start(school));
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return StatusBarText(frame) != "Archivo: "; }));
  Command(frame, kCmdNew);
  Answer(program, Cp1252("¿Nuevo reparto?\nSe borrarán todos los datos"), IDYES);
  Answer(program, Cp1252("¿Está seguro?"), IDYES);
  EXPECT_TRUE(WaitUntil([&] { return StatusBarText(frame) == "Archivo: "; }));
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
}

TEST_F(FrameProgramGuiTest, SaveWritesTheDocumentUnderItsName) {
  std::string school = WriteSchool();
  fs::path path = dir.path() / "centro.tod";
  auto old = fs::last_write_time(path) - std::chrono::hours(48);
  fs::last_write_time(path, old);
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start(school));
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return StatusBarText(frame) != "Archivo: "; }));
  Command(frame, kCmdSave);
  EXPECT_TRUE(WaitUntil([&] { return fs::exists(path) && fs::last_write_time(path) > old; }));
  EXPECT_EQ(program.WaitForBox(300), nullptr);
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
}

TEST_F(FrameProgramGuiTest, SaveWithoutAFileNameShows323) {
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start());
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  Command(frame, kCmdSave);
  Answer(program, "No hay nombre de archivo", IDOK);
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

}  // namespace
}  // namespace zekodis::gui
