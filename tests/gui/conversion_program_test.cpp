// The real zekodis.exe opening a timetable file of an older version: the program asks whether to
// convert it; Yes converts it through temporary files in the program's folder and opens the school
// under the user's file name, No opens nothing and keeps the school that was open.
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
#include "support/old_tod_builder.h"
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Status(const fs::path& school) {
  std::string name = Narrow(school);
  return "Archivo: " + name.substr(0, name.size() - 4);
}

class ConversionProgramGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSettingsFile(dir.path());
    TodFileBuilder current;
    current.AddSubject("MAT", "Matemáticas", 1, 1);
    current.AddTeacher("ANA", "Ana", 1, 18);
    WriteFileBytes(school, current.Build());
    OldTodBuilder old(12);
    old.AddSubject("FIS1", "Fisica 1", "", 1, 0, "11");
    old.AddSubject("QUI1", "Quimica 1", "", 1, 0, "11");
    old.AddSubject("BIO1", "Biologia 1", "", 1, 0, "11");
    old.AddTeacher("LUIS", "Luis Gil", "", 0, 0, 20, 0);
    WriteFileBytes(version12, old.Build());
  }

  // Opens path through "Abrir..." and its dialog; returns the box that follows.
  HWND OpenThroughTheDialog(ProgramRun& program, HWND frame, const fs::path& path) {
    Command(frame, kCmdOpen);
    HWND dialog = program.WaitForBox();
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr) return nullptr;
    HWND name = FileDialogNameField(dialog);
    EXPECT_NE(name, nullptr);
    std::string text = Narrow(path);
    SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    Press(dialog, IDOK);
    return program.WaitForNextBox(dialog);
  }

  // The temporary files of the conversion are named with eight letters and no extension.
  std::vector<std::string> TemporaryFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
      std::string name = entry.path().filename().string();
      if (name.size() == 8 && name.find('.') == std::string::npos) names.push_back(name);
    }
    return names;
  }

  TempDir dir;
  fs::path school = dir.path() / "centro.tod";
  fs::path version12 = dir.path() / "antiguo.tod";
};

TEST_F(ConversionProgramGuiTest, NoKeepsTheSchoolAndYesOpensTheConvertedOne) {
  const std::vector<uint8_t> original = ReadAll(version12);
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start(Narrow(school)));
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return StatusBarText(frame) == Status(school); }));

  const std::string question = Cp1252("Parece un archivo de la versión 12\n¿Recuperar?");
  HWND box = OpenThroughTheDialog(program, frame, version12);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(RemoteBoxText(box), question);
  SaveScreenshot("convert-older-version-question");
  Press(box, IDNO);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
  EXPECT_EQ(program.WaitForBox(500), nullptr);
  EXPECT_EQ(StatusBarText(frame), Status(school));

  box = OpenThroughTheDialog(program, frame, version12);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(RemoteBoxText(box), question);
  Press(box, IDYES);
  EXPECT_TRUE(WaitUntil([&] { return StatusBarText(frame) == Status(version12); }))
      << StatusBarText(frame);
  EXPECT_EQ(program.WaitForBox(500), nullptr);
  EXPECT_TRUE(TemporaryFiles().empty());
  EXPECT_EQ(ReadAll(version12), original);

  // "Grabar" writes the converted school under the user's name, as a version-18 file.
  auto before = fs::last_write_time(version12) - std::chrono::hours(1);
  fs::last_write_time(version12, before);
  Command(frame, kCmdSave);
  EXPECT_TRUE(WaitUntil([&] { return fs::last_write_time(version12) != before; }));
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
  std::vector<uint8_t> saved = ReadAll(version12);
  ASSERT_GT(saved.size(), 12734u + 8);
  EXPECT_EQ(saved[0], 18);
  EXPECT_EQ(saved[12734 + 4], 3);  // the general block's subject count
  EXPECT_TRUE(TemporaryFiles().empty());
}

// A damaged file answered Yes: the chain's message, and the frame keeps the school it had.
TEST_F(ConversionProgramGuiTest, ADamagedFileShowsTheMessageAndKeepsTheSchool) {
  std::vector<uint8_t> bytes = ReadAll(version12);
  bytes.resize(5000);
  WriteFileBytes(version12, bytes);
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start(Narrow(school)));
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return StatusBarText(frame) == Status(school); }));

  HWND box = OpenThroughTheDialog(program, frame, version12);
  ASSERT_NE(box, nullptr);
  Press(box, IDYES);
  box = program.WaitForNextBox(box);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(RemoteBoxText(box), "Error de datos");
  Press(box, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
  EXPECT_EQ(program.WaitForBox(500), nullptr);
  EXPECT_EQ(StatusBarText(frame), Status(school));
  EXPECT_TRUE(TemporaryFiles().empty());
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
}

}  // namespace
}  // namespace zekodis::gui
