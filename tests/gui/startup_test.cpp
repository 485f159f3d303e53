// zekodis.exe started for real on a settings file of its own: command line, second copy, bad
// settings files and the leftover backup.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "database/tod_file_builder.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/password.h"
#include "resources/password_ids.h"
#include "shell/settings_layout.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

namespace fs = std::filesystem;

constexpr char kBackupName[] = "\xB1" "bk" "\xB1" ".tod";

void WriteSchool(const fs::path& path) {
  TodFileBuilder builder;
  builder.AddSubject("MAT", "Matemáticas", 1, 1);
  builder.AddSubject("LEN", "Lengua", 1, 2);
  builder.AddTeacher("ANA", "Ana", 1, 18);
  std::vector<uint8_t> bytes = builder.Build();
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string WithoutTod(const fs::path& path) {
  std::string name = Narrow(path);
  return name.substr(0, name.size() - 4);
}

class StartupGuiTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteSettingsFile(dir.path()); }
  fs::path Backup() const { return dir.path() / fs::u8path(Cp1252ToUtf8(kBackupName)); }

  TempDir dir;
};

TEST_F(StartupGuiTest, QuotedCommandLineOpensTheFileAndAltXWritesTheSettingsBack) {
  fs::path school = dir.path() / "con espacios" / "centro 1.tod";
  WriteSchool(school);
  uint8_t optionBefore = ReadAll(dir.path() / "mensajer.inw")[2727];
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start("\"" + Narrow(school) + "\""));
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(RemoteText(frame), "Programa ZEKODIS");
  EXPECT_EQ(StatusBarText(frame), "Archivo: " + WithoutTod(school));
  SaveScreenshot("frame-after-start-with-file");
  Command(frame, kCmdReopenLast);  // an option kept in memory until the end
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
  std::vector<uint8_t> settings = ReadAll(dir.path() / "mensajer.inw");
  ASSERT_EQ(settings.size(), kSettingsFileSize);
  EXPECT_EQ(settings[2727], optionBefore ^ 0x08);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&settings[3805])), WithoutTod(school));
}

TEST_F(StartupGuiTest, NameWithoutExtensionOpensTheTodFile) {
  fs::path school = dir.path() / "centro.tod";
  WriteSchool(school);
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start(WithoutTod(school) + "   "));
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(StatusBarText(frame), "Archivo: " + WithoutTod(school));
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
}

TEST_F(StartupGuiTest, SecondCopyEndsWithoutAMessageAndTheFirstComesForward) {
  ProgramRun first(dir.path());
  ASSERT_TRUE(first.Start());
  HWND frame = first.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  ProgramRun second(dir.path());
  ASSERT_TRUE(second.Start());
  EXPECT_EQ(second.WaitForExit(), 0);
  EXPECT_EQ(GetForegroundWindow(), frame);
  EXPECT_EQ(first.WaitForBox(300), nullptr);
  Command(frame, kCmdExit);
  EXPECT_EQ(first.WaitForExit(), 0);
}

TEST_F(StartupGuiTest, UnusableSettingsFileIsReportedWithItsPath) {
  struct Case {
    long size;  // -1: no file
    const char* message;
  };
  for (const Case& c : {Case{23354, "Error en el archivo"}, Case{-1, "No se encuentra el archivo"}}) {
    fs::remove(dir.path() / "mensajer.inw");
    if (c.size >= 0) WriteSettingsFile(dir.path(), c.size);
    ProgramRun program(dir.path());
    ASSERT_TRUE(program.Start());
    HWND box = program.WaitForBox();
    ASSERT_NE(box, nullptr) << c.message;
    EXPECT_EQ(RemoteBoxText(box), std::string(c.message) + "\n" + Narrow(dir.path()) + "\\mensajer.inw");
    Press(box, IDOK);
    EXPECT_EQ(program.WaitForExit(), 0);
    EXPECT_FALSE(program.WaitForFrame(0));
  }
}

TEST_F(StartupGuiTest, LeftoverBackupAnsweredNoAndNoEndsAndKeepsIt) {
  std::ofstream(Backup(), std::ios::binary) << "copia";
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start());
  HWND box = program.WaitForBox();
  ASSERT_NE(box, nullptr);
  std::string backup = Narrow(Backup());
  EXPECT_EQ(RemoteBoxText(box), backup + "\nEste archivo existe ya\n" + Cp1252("¿Borrar el archivo?"));
  SaveScreenshot("leftover-backup-question");
  Press(box, IDNO);
  Sleep(200);
  box = program.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(RemoteBoxText(box), backup + "\n" + Cp1252("¿Renombrar o mover el archivo?"));
  Press(box, IDNO);
  EXPECT_EQ(program.WaitForExit(), 0);
  EXPECT_TRUE(fs::exists(Backup()));
}

TEST_F(StartupGuiTest, LeftoverBackupRenamedGoesToTheNewTodName) {
  std::ofstream(Backup(), std::ios::binary) << "copia";
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start());
  HWND box = program.WaitForBox();
  ASSERT_NE(box, nullptr);
  Press(box, IDNO);
  Sleep(200);
  box = program.WaitForBox();
  ASSERT_NE(box, nullptr);
  Press(box, IDYES);
  Sleep(200);
  HWND dialog = program.WaitForBox();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(RemoteText(dialog), "Renombrar o mover archivo");
  std::string target = Narrow(dir.path() / "recuperado");
  SendMessageA(GetDlgItem(dialog, 201), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(target.c_str()));
  SaveScreenshot("rename-leftover-backup");
  Press(dialog, IDOK);
  EXPECT_TRUE(WaitUntil([&] { return fs::exists(dir.path() / "recuperado.tod"); }));
  EXPECT_FALSE(fs::exists(Backup()));
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
}

class PasswordGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSettingsFile(dir.path());
    PasswordRecord record{};
    StorePassword(record, "Clave5", 0x5A);
    std::fstream file(dir.path() / "mensajer.inw", std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(kPasswordRecordOffset);
    file.write(reinterpret_cast<const char*>(record.data()), record.size());
  }
  void Type(ProgramRun& program, const char* text) {
    HWND dialog = program.WaitForBox();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(GetDlgItem(dialog, IDC_PASSWORD_ENTRY), nullptr) << RemoteText(dialog);
    SendMessageA(GetDlgItem(dialog, IDC_PASSWORD_ENTRY), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(text));
    Press(dialog, IDOK);
    WaitUntil([&] { return !IsWindow(dialog); }, 5000);
  }
  void Acknowledge(ProgramRun& program, const std::string& text) {
    HWND box = program.WaitForBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(RemoteBoxText(box), text);
    Press(box, IDOK);
    WaitUntil([&] { return !IsWindow(box); }, 5000);
  }
  TempDir dir;
};

TEST_F(PasswordGuiTest, WrongTwiceEndsTheProgram) {
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start());
  Type(program, "clave5");
  Acknowledge(program, Cp1252("Clave errónea"));
  Type(program, "otra");
  Acknowledge(program, Cp1252("Clave errónea"));
  EXPECT_EQ(program.WaitForExit(), 0);
}

TEST_F(PasswordGuiTest, RightPasswordOpensTheProgram) {
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start());
  Type(program, "Clave5");
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return StatusBarText(frame) == "Archivo: "; }));
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
}

}  // namespace
}  // namespace zekodis::gui
