// "Salida HTML" of the main frame's listings under Wine: the page written through dialogs
// PideImpReparto (or PideImpHorReparto), TituloHtml, the save dialog and the confirmation is,
// byte for byte, the page zekodis-cli writes for the same choices; screenshots of the two
// dialogs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "database/tod_reader.h"
#include "gui/gui_support.h"
#include "gui/program_run.h"
#include "resources/listing_ids.h"
#include "shell/centre_name.h"
#include "shell/codepage.h"
#include "shell/frame_commands.h"
#include "shell/win/app_windows.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "support/sample_school_fixture.h"
#include "support/temp_dir.h"

namespace zekodis::gui {
namespace {

// Returns the whole file as raw bytes, with binary mode keeping line endings as written; a missing
// file gives an empty string, which the tests check before comparing.
std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Each test prepares a temporary folder with two settings files holding the same centre name, one
// for the program and one for the command line. It writes the sample school both to disk and into
// the document, and opens a 1024x768 frame; TearDown destroys the frame before closing the
// settings.
class HtmlOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(OpenTestSettings(dir.path()));
    // Points the program's settings into the temporary folder, so the centre name written next
    // goes to the path derived from it there.
    win::Program().paths.settings = Narrow(dir.path() / "mensajer.inw");
    ASSERT_TRUE(WriteCentreName(win::Ui(), CentreNamePath(win::Program().paths.settings),
                                Cp1252("IES Valle del Tajo\xC2\xA0Toledo")));
    // The command line reads its own copy: the program holds its settings file exclusively.
    std::filesystem::create_directories(dir.path() / "cli");
    WriteSettingsFile(dir.path() / "cli");
    ASSERT_TRUE(WriteCentreName(win::Ui(),
                                CentreNamePath(Narrow(dir.path() / "cli" / "mensajer.inw")),
                                Cp1252("IES Valle del Tajo\xC2\xA0Toledo")));
    school = Narrow(dir.path() / "instituto.tod");
    WriteFileBytes(school, SampleSchoolBytes());
    // The document is read from the same bytes the command line will read from the file, so both
    // sides start from identical data.
    ASSERT_EQ(
        ReadTimetableBytes(SampleSchoolBytes(), "instituto.tod", win::Document(), win::Ui(), {}),
        1);
    // The page written through the save dialog is then looked for in this same folder.
    win::Document().fileName = Narrow(dir.path() / "instituto");
    frame = std::make_unique<TestFrame>(0, 0, 1024, 768);
  }

  void TearDown() override {
    frame.reset();
    win::Settings().Close(win::Ui());
  }

  // Runs the frame's command through its dialogs: the removed notes shown first, then the
  // listing's dialog ("Salida HTML"), TituloHtml (the colour choice, Aceptar), the save dialog
  // (the page's name) and the confirmation.
  void WriteThroughDialogs(int command, int colourButton, const std::string& name,
                           const std::string& shotPrefix) {
    // Each handler registers the handler for the next box before posting the message that closes
    // its own box, so the timer is already waiting when the next box opens. Posting rather than
    // sending lets the box's modal loop handle the close after the handler returns.
    OnNextBox([=, this](HWND removedNotes) {
      OnNextBox([=, this](HWND listing) {
        caption = WindowText(listing);
        SaveScreenshot(shotPrefix + "-listing-dialog");
        OnNextBox([=, this](HWND title) {
          titleText = WindowText(GetDlgItem(title, IDC_HTML_TITLE));
          backgroundButton = WindowText(GetDlgItem(title, IDC_HTML_BACKGROUND_TABLE));
          backgroundEnabled = IsWindowEnabled(GetDlgItem(title, IDC_HTML_BACKGROUND_TABLE)) != 0;
          // Sent rather than posted, so the colour choice is made before Aceptar is posted.
          SendMessageA(GetDlgItem(title, colourButton), BM_CLICK, 0, 0);
          SaveScreenshot(shotPrefix + "-html-title-dialog");
          OnNextBox([=, this](HWND save) {
            HWND field = FileDialogNameField(save);
            // If no name field is found, nothing is typed before the dialog is accepted.
            if (field != nullptr) SetWindowTextA(field, name.c_str());
            OnNextBox([this](HWND done) {
              confirmation = BoxText(done);
              PostMessageA(done, WM_COMMAND, IDOK, 0);
            });
            PostMessageA(save, WM_COMMAND, IDOK, 0);
          });
          PostMessageA(title, WM_COMMAND, IDOK, 0);
        });
        // Posted as a BN_CLICKED notification carrying the button's handle, as a real click would
        // be.
        PostMessageA(listing, WM_COMMAND, MAKEWPARAM(IDC_LISTING_HTML, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(listing, IDC_LISTING_HTML)));
      });
      PostMessageA(removedNotes, WM_COMMAND, IDOK, 0);
    });
    // Returns only after the whole chain of boxes has been answered, since each box runs its own
    // loop inside this call; Settle then handles anything posted along the way.
    SendMessageA(frame->hwnd(), WM_COMMAND, static_cast<WPARAM>(command), 0);
    Settle();
  }

  // Runs the command line on its own settings copy with the character width the program measured,
  // so both pages are laid out with the same width; the extra options go before the school file
  // and the output path.
  std::string CliPage(std::vector<std::string> options) {
    std::vector<std::string> args = {"--settings", Narrow(dir.path() / "cli" / "mensajer.inw"),
                                     "html", "--char-width",
                                     std::to_string(win::Program().gdi.fixedChar.cx)};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(school);
    args.push_back(Narrow(dir.path() / "cli" / "page.htm"));
    // EXPECT rather than ASSERT: a failed run still returns whatever the page file holds, which is
    // empty if nothing was written.
    EXPECT_EQ(cli::RunCommandLine(args), 0);
    return ReadAll(dir.path() / "cli" / "page.htm");
  }

  TempDir dir;
  std::string school;
  std::unique_ptr<TestFrame> frame;
  std::string caption;
  std::string titleText;
  std::string backgroundButton;
  bool backgroundEnabled = true;
  std::string confirmation;
};

TEST_F(HtmlOutputTest, DistributionPageAsTheCommandLineWritesIt) {
  WriteThroughDialogs(kCmdPrintDistribution, IDC_HTML_TABLE_FIRST, "reparto", "html-distribution");
  EXPECT_EQ(Cp1252ToUtf8(caption), "Impresión reparto departamentos");
  EXPECT_EQ(Cp1252ToUtf8(titleText), "Impresión reparto departamentos");
  EXPECT_EQ(backgroundButton, "Tabla fondo: Ninguna");
  EXPECT_FALSE(backgroundEnabled);
  EXPECT_EQ(confirmation, "Terminado correctamente");
  const std::string page = ReadAll(dir.path() / "reparto.htm");
  ASSERT_FALSE(page.empty());
  // The dialogs' first colour choice must give the same bytes as the command line run with no
  // options.
  EXPECT_EQ(page, CliPage({}));
}

TEST_F(HtmlOutputTest, HoursPageWithoutColoursAsTheCommandLineWritesIt) {
  // The fifth colour button is matched against --colours none on the command line.
  WriteThroughDialogs(kCmdPrintDepartmentHours, IDC_HTML_TABLE_FIRST + 4, "horas", "html-hours");
  EXPECT_EQ(Cp1252ToUtf8(caption), "Impresión horas departamentos");
  EXPECT_EQ(confirmation, "Terminado correctamente");
  const std::string page = ReadAll(dir.path() / "horas.htm");
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(page, CliPage({"--hours", "--colours", "none"}));
}

}  // namespace
}  // namespace zekodis::gui
