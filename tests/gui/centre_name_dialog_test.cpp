// "Nombre del centro...": the school's name typed in its dialog, kept beside the settings file
// and shown in the frame's caption, now and at the next start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/resource_ids.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

namespace fs = std::filesystem;

class CentreNameGuiTest : public ::testing::Test {
 protected:
  // Each test runs the program in its own temporary folder, with a settings file written there.
  void SetUp() override { WriteSettingsFile(dir.path()); }

  std::string Stored() const {
    // Reads the whole name file; a missing file gives an empty string.
    std::ifstream in(dir.path() / "zekodis.cen", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  HWND OpenDialog(ProgramRun& program, HWND frame) {
    // Returns the handle even when it is null, so the callers assert on it.
    Command(frame, kCmdCentreName);
    HWND dialog = program.WaitForBox();
    EXPECT_NE(dialog, nullptr);
    return dialog;
  }

  static void Type(HWND dialog, const std::string& text) {
    // WM_SETTEXT sent straight to the edit control replaces its whole text at once; the system
    // copies the string into the running program.
    SendMessageA(GetDlgItem(dialog, IDC_CENTRE_NAME), WM_SETTEXT, 0,
                 reinterpret_cast<LPARAM>(text.c_str()));
  }

  // Answers the box that comes up over the dialog and waits until it is gone.
  static void Answer(ProgramRun& program, HWND dialog, const std::string& text, int button) {
    HWND box = nullptr;
    // WaitForBox may return the dialog itself, so polling goes on until some other box appears.
    ASSERT_TRUE(WaitUntil([&] {
      box = program.WaitForBox(100);
      return box != nullptr && box != dialog;
    }));
    EXPECT_EQ(RemoteBoxText(box), text);
    Press(box, button);
    // Waits until the box has closed, so that the next step acts on the dialog again.
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }, 5000));
  }

  TempDir dir;
};

TEST_F(CentreNameGuiTest, TwoLinesAreStoredAndShownInTheCaptionNowAndAtTheNextStart) {
  // The stored and shown form of the name: the typed text without its outer spaces and line
  // breaks, with its two lines joined by a no-break space. The literal is split because the hex
  // escape would otherwise take in the following D.
  const std::string name = Cp1252(
      "IES Monte\xC2\xA0"
      "Departamento de Orientación");
  {
    // The first run is scoped so that the program has exited before the second start reads the
    // stored name.
    ProgramRun program(dir.path());
    ASSERT_TRUE(program.Start());
    HWND frame = program.WaitForFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(RemoteText(frame), "Programa ZEKODIS");
    HWND dialog = OpenDialog(program, frame);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(RemoteText(dialog), "Nombre del centro");
    EXPECT_EQ(RemoteText(GetDlgItem(dialog, IDC_CENTRE_NAME)), "");
    Type(dialog, Cp1252("  IES Monte\r\nDepartamento de Orientación  \r\n"));
    SaveScreenshot("centre-name-dialog");
    Press(dialog, IDOK);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));
    EXPECT_TRUE(WaitUntil([&] { return RemoteText(frame) == "Programa ZEKODIS - " + name; }))
        << RemoteText(frame);
    EXPECT_EQ(Stored(), name);
    Command(frame, kCmdExit);
    EXPECT_EQ(program.WaitForExit(), 0);
  }
  ProgramRun again(dir.path());
  ASSERT_TRUE(again.Start());
  HWND frame = again.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(WaitUntil([&] { return RemoteText(frame) == "Programa ZEKODIS - " + name; }));
  HWND dialog = OpenDialog(again, frame);
  ASSERT_NE(dialog, nullptr);
  // At the next start, the dialog shows the stored lines joined by CRLF again.
  EXPECT_EQ(RemoteText(GetDlgItem(dialog, IDC_CENTRE_NAME)),
            Cp1252("IES Monte\r\nDepartamento de Orientación"));
  Type(dialog, "");  // an empty name removes it
  Press(dialog, IDOK);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));
  EXPECT_TRUE(WaitUntil([&] { return RemoteText(frame) == "Programa ZEKODIS"; }));
  // An empty name deletes the file rather than leaving it empty.
  EXPECT_FALSE(fs::exists(dir.path() / "zekodis.cen"));
  Command(frame, kCmdExit);
  EXPECT_EQ(again.WaitForExit(), 0);
}

TEST_F(CentreNameGuiTest, AThirdLineIsRefusedAndCancelAsksBeforeDroppingTheEntry) {
  ProgramRun program(dir.path());
  ASSERT_TRUE(program.Start());
  HWND frame = program.WaitForFrame();
  ASSERT_NE(frame, nullptr);
  HWND dialog = OpenDialog(program, frame);
  ASSERT_NE(dialog, nullptr);
  Type(dialog, "Uno\r\nDos\r\nTres");
  Press(dialog, IDOK);
  Answer(program, dialog, Cp1252("El nombre del centro tiene como máximo dos líneas"), IDOK);
  EXPECT_TRUE(IsWindow(dialog));
  // The 60 + 40 letters make exactly 100, so the line break takes the text over the limit.
  Type(dialog, std::string(60, 'a') + "\r\n" + std::string(40, 'b'));
  Press(dialog, IDOK);
  Answer(program, dialog, Cp1252("El nombre del centro tiene como máximo 100 caracteres"), IDOK);
  Press(dialog, IDCANCEL);
  // No keeps the dialog and its text open; Yes then closes it without storing anything.
  Answer(program, dialog, Cp1252("¿Abandonar los cambios?"), IDNO);
  EXPECT_TRUE(IsWindow(dialog));
  Press(dialog, IDCANCEL);
  Answer(program, dialog, Cp1252("¿Abandonar los cambios?"), IDYES);
  EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }, 5000));
  EXPECT_FALSE(fs::exists(dir.path() / "zekodis.cen"));
  EXPECT_EQ(RemoteText(frame), "Programa ZEKODIS");
  Command(frame, kCmdExit);
  EXPECT_EQ(program.WaitForExit(), 0);
}

}  // namespace
}  // namespace zekodis::gui
