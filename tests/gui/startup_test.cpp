// zekodis.exe started for real on a settings file of its own: command line, second copy, bad
// settings files and the leftover backup.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "database/byte_order.h"
#include "database/tod_file_builder.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/password_ids.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/password.h"
#include "shell/settings_layout.h"
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

namespace fs = std::filesystem;

// The backup's file name is kept in code page 1252. Backup() converts it to UTF-8 to build the
// path.
constexpr char kBackupName[] =
    "\xB1"
    "bk"
    "\xB1"
    ".tod";

void WriteSchool(const fs::path& path) {
  TodFileBuilder builder;
  builder.AddSubject("MAT", "Matemáticas", 1, 1);
  builder.AddSubject("LEN", "Lengua", 1, 2);
  builder.AddTeacher("ANA", "Ana", 1, 18);
  WriteFileBytes(path, builder.Build());
}

std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string WithoutTod(const fs::path& path) {
  std::string name = Narrow(path);
  // Drops the last four characters, ".tod", because the status bar and the recent files show names
  // without the extension. Every caller passes a name that ends in ".tod".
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
  // The options byte at 2727 is read before the run. Bit 0x08 of it is "Recuperar último".
  uint8_t optionBefore = ReadAll(dir.path() / "mensajer.inw")[2727];
  ProgramRun program(dir.path());
  // The quotes keep the path with spaces together as one argument.
  ASSERT_TRUE(program.Start("\"" + Narrow(school) + "\""));
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(RemoteText(frame), "Programa ZEKODIS");
  EXPECT_EQ(StatusBarText(frame), "Archivo: " + WithoutTod(school));
  SaveScreenshot("frame-after-start-with-file");
  // The command toggles bit 0x08 only in memory. Exiting writes it back, so the byte differs from
  // before only in that bit.
  Command(frame, kCmdReopenLast);  // an option kept in memory until the end
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
  std::vector<uint8_t> settings = ReadAll(dir.path() / "mensajer.inw");
  ASSERT_EQ(settings.size(), kSettingsFileSize);
  EXPECT_EQ(settings[2727], optionBefore ^ 0x08);
  // Entry 0 of the recent files, at 3805, holds the opened name without ".tod" and ends at its
  // first zero byte.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&settings[3805])), WithoutTod(school));
}

TEST_F(StartupGuiTest, NameWithoutExtensionOpensTheTodFile) {
  fs::path school = dir.path() / "centro.tod";
  WriteSchool(school);
  ProgramRun program(dir.path());
  // The trailing spaces are ignored, and the name without extension still opens centro.tod.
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
  // The second copy exits with 0 and brings the first copy's frame forward. A 300 ms wait then
  // finds no box in the first copy.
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
  // A 23354-byte settings file is reported as "Error en el archivo". Size -1 leaves no file, which
  // gives "No se encuentra el archivo". Both messages are followed by a newline and the settings
  // file's full path.
  for (const Case& c :
       {Case{23354, "Error en el archivo"}, Case{-1, "No se encuentra el archivo"}}) {
    fs::remove(dir.path() / "mensajer.inw");
    if (c.size >= 0) WriteSettingsFile(dir.path(), c.size);
    ProgramRun program(dir.path());
    ASSERT_TRUE(program.Start());
    HWND box = program.WaitForBox();
    ASSERT_NE(box, nullptr) << c.message;
    EXPECT_EQ(RemoteBoxText(box),
              std::string(c.message) + "\n" + Narrow(dir.path()) + "\\mensajer.inw");
    Press(box, IDOK);
    EXPECT_EQ(program.WaitForExit(), 0);
    // With a wait of 0, WaitForFrame shows that the program never created its frame.
    EXPECT_FALSE(program.WaitForFrame(0));
  }
}

TEST_F(StartupGuiTest, LeftoverBackupAnsweredNoAndNoEndsAndKeepsIt) {
  WriteFileBytes(Backup(), {'c', 'o', 'p', 'i', 'a'});
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start());
  HWND box = program.WaitForBox();
  ASSERT_NE(box, nullptr);
  std::string backup = Narrow(Backup());
  EXPECT_EQ(RemoteBoxText(box),
            backup + "\nEste archivo existe ya\n" + Cp1252("¿Borrar el archivo?"));
  SaveScreenshot("leftover-backup-question");
  Press(box, IDNO);
  box = program.WaitForNextBox(box);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(RemoteBoxText(box), backup + "\n" + Cp1252("¿Renombrar o mover el archivo?"));
  Press(box, IDNO);
  EXPECT_EQ(program.WaitForExit(), 0);
  EXPECT_TRUE(fs::exists(Backup()));
}

TEST_F(StartupGuiTest, LeftoverBackupRenamedGoesToTheNewTodName) {
  WriteFileBytes(Backup(), {'c', 'o', 'p', 'i', 'a'});
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start());
  HWND box = program.WaitForBox();
  ASSERT_NE(box, nullptr);
  Press(box, IDNO);
  box = program.WaitForNextBox(box);
  ASSERT_NE(box, nullptr);
  // Answering No to deleting and Yes to renaming opens the rename dialog.
  Press(box, IDYES);
  HWND dialog = program.WaitForNextBox(box);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(RemoteText(dialog), "Renombrar o mover archivo");
  std::string target = Narrow(dir.path() / "recuperado");
  // Control 201 gets a name without extension; the rename adds ".tod".
  SendMessageA(GetDlgItem(dialog, 201), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(target.c_str()));
  SaveScreenshot("rename-leftover-backup");
  Press(dialog, IDOK);
  // The wait is needed because the rename happens in the other process, after the dialog closes.
  EXPECT_TRUE(WaitUntil([&] { return fs::exists(dir.path() / "recuperado.tod"); }));
  EXPECT_FALSE(fs::exists(Backup()));
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
}

// Relative names are taken in the folder the program starts in (the test's folder). Starts the
// program with arguments, expects school to be open under its full name and ends the program;
// the recent files as the settings file then holds them, entry k at 265 × k.
std::vector<std::string> RecentFilesAfterOpening(const fs::path& folder,
                                                 const std::string& arguments,
                                                 const fs::path& school) {
  ProgramRun program(folder);
  EXPECT_TRUE(program.Start(arguments));
  HWND frame = program.WaitForFrame();
  EXPECT_NE(frame, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return StatusBarText(frame) == "Archivo: " + WithoutTod(school); }))
      << StatusBarText(frame);
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
  std::vector<uint8_t> settings = ReadAll(folder / "mensajer.inw");
  EXPECT_EQ(settings.size(), kSettingsFileSize);
  // The resize keeps the two reads inside the buffer when the size check above failed without
  // stopping the test. Each entry is read up to its first zero byte.
  settings.resize(kSettingsFileSize);
  return {reinterpret_cast<const char*>(&settings[3805]),
          reinterpret_cast<const char*>(&settings[3805 + 265])};
}

TEST_F(StartupGuiTest, RelativeCommandLineNameIsKeptAsTheFullPath) {
  fs::path school = dir.path() / "centro.tod";
  WriteSchool(school);
  std::vector<std::string> recent = RecentFilesAfterOpening(dir.path(), "centro", school);
  EXPECT_EQ(recent[0], WithoutTod(school));
}

TEST_F(StartupGuiTest, RelativeRecentFileReopenedAtStartIsKeptAsTheFullPath) {
  fs::path school = dir.path() / "centro.tod";
  WriteSchool(school);
  {
    std::fstream file(dir.path() / "mensajer.inw", std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(3805);  // entry 0 of the recent files, after its 4-byte prefix
    // The 7 bytes cover "centro" and its terminating zero. The block closes the stream before the
    // program starts.
    file.write("centro", 7);
    file.seekg(2727);
    char options = 0;
    file.read(&options, 1);
    file.seekp(2727);
    file.put(static_cast<char>(options | 0x08));  // "Recuperar último"
  }
  std::vector<std::string> recent = RecentFilesAfterOpening(dir.path(), "", school);
  // Reopening puts the full path in entry 0 and pushes the relative name down to entry 1.
  EXPECT_EQ(recent[0], WithoutTod(school));
  EXPECT_EQ(recent[1], "centro");
}

TEST_F(StartupGuiTest, SettingsFileHeldByAnotherProgramIsReportedWithItsPath) {
  std::string settings = Narrow(dir.path() / "mensajer.inw");
  // Opening with share mode 0 holds the file until the handle is closed by the unique_ptr at the
  // end of the test.
  std::unique_ptr<void, decltype(&CloseHandle)> held(
      CreateFileA(settings.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                  FILE_ATTRIBUTE_NORMAL, nullptr),
      &CloseHandle);
  ASSERT_NE(held.get(), INVALID_HANDLE_VALUE);
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start());
  HWND box = program.WaitForBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(RemoteBoxText(box), Cp1252("El archivo está abierto en otro programa\n") + settings);
  SaveScreenshot("settings-file-held-by-another-program");
  Press(box, IDOK);
  EXPECT_EQ(program.WaitForExit(), 0);
  EXPECT_FALSE(program.WaitForFrame(0));
}

// The file brings a large data font; a cell width that fits it but not the small font shown
// before the file is opened is kept, and goes back into the file when it is saved.
TEST_F(StartupGuiTest, CellSizesAreCheckedAgainstTheDataFontOfTheFile) {
  TodFileBuilder builder;
  builder.AddSubject("MAT", "Matemáticas", 1, 1);
  // A cell-0 width of 500 fits the large font read from the file, but not the smaller font shown
  // before the file opens.
  PutWord(builder.cellSizes(), 500);
  std::vector<uint8_t> bytes = builder.Build();
  LOGFONTA font{};
  // A negative lfHeight asks for a character height of 60.
  font.lfHeight = -60;
  font.lfWeight = FW_NORMAL;
  font.lfCharSet = ANSI_CHARSET;
  font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  lstrcpynA(font.lfFaceName, "Courier New", LF_FACESIZE);
  std::memcpy(bytes.data() + 2, &font, sizeof font);  // the data font's description
  fs::path school = dir.path() / "grande.tod";
  WriteFileBytes(school, bytes);
  // The write time is moved back an hour, so the save is seen as a change of time even with coarse
  // timestamps.
  auto before = fs::last_write_time(school) - std::chrono::hours(1);
  fs::last_write_time(school, before);
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start(Narrow(school)));
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitUntil([&] { return StatusBarText(frame) == "Archivo: " + WithoutTod(school); }));
  Command(frame, kCmdSave);
  ASSERT_TRUE(WaitUntil([&] { return fs::last_write_time(school) != before; }));
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
  std::vector<uint8_t> saved = ReadAll(school);
  ASSERT_GT(saved.size(), 1598u + 4);
  // The width is read as a little-endian word at 1598, low byte first.
  EXPECT_EQ(saved[1598] | saved[1599] << 8, 500);  // cell 0's width
}

class PasswordGuiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteSettingsFile(dir.path());
    PasswordRecord record{};
    // The record is built in memory and written over the settings file at kPasswordRecordOffset
    // before the program starts.
    StorePassword(record, "Clave5", 0x5A);
    std::fstream file(dir.path() / "mensajer.inw", std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(kPasswordRecordOffset);
    file.write(reinterpret_cast<const char*>(record.data()), record.size());
  }
  void Type(ProgramRun& program, const char* text) {
    // Waits for the password dialog and checks that it has the entry field, printing the window's
    // title if not. The dialog's close is awaited so that the next WaitForBox does not find it
    // again.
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
  // The first try differs from the stored password only in the case of its first letter, so it
  // must be refused.
  Type(program, "clave5");
  Acknowledge(program, Cp1252("Clave errónea"));
  Type(program, "otra");
  Acknowledge(program, Cp1252("Clave errónea"));
  // After the second wrong entry the program ends by itself with code 0.
  EXPECT_EQ(program.WaitForExit(), 0);
}

TEST_F(PasswordGuiTest, RightPasswordOpensTheProgram) {
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start());
  Type(program, "Clave5");
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  // No school is opened, so the status bar shows "Archivo: " with nothing after it.
  EXPECT_TRUE(WaitUntil([&] { return StatusBarText(frame) == "Archivo: "; }));
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
}

}  // namespace
}  // namespace zekodis::gui
