// The print engine on a real printer: the sample school's distribution window prints 2540
// "Imprimir Depto:Horas..." to the PDF printer that scripts/cups.sh sets up as the default
// printer (ZEKODIS_PDF_DIR names its output folder), and the PDF's text is read back with
// pdftotext; a job cancelled in its cancel dialog; the preview of the same printout.
//
// Classics (department 12, CLA) and Economy (13, ECO) selected, worked by hand from the
// sample's description (a subject's hours are the sum of its format's digits):
//   CLA: RAUMU RLE1 2 + CCL2 2 + ORA2 1 + CCL3 2 × 2 + LAT4 3 + LATB1 4 + GRIB1 4 = 20;
//        ROSIG AED2 1 + TUT2 1 + CCL2 2 + LEN3 4 + LAT4 3 + LATB1 4 = 15;
//        without teacher GRIB1 4 + LATB2 4 + GRIB2 4 = 12. Hours 47; staff 20 + 18 = 38;
//        surplus 9.
//   ECO: ELERU AED2 1 + TUT2 1 + ECV2 1 + TUT3 1 + ECV3 2 + ECO4 3 + ECOB1 4 + EMPB1 2 +
//        FAGB2 2 = 17; CARPE AED2 1 + TUT2 1 + ECV2 1 + TUT3 1 + ECV3 2 + ECO4 3 + ECOB1 4 +
//        EMPB2 4 = 17; without teacher EMPB1 2. Hours 36; staff 19 + 18 = 37; surplus -1.
//   Total: hours 83, surplus 83 - 75 = 8.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "database/tod_reader.h"
#include "database/undo.h"
#include "distribution/view_commands.h"
#include "distribution/win/distribution_view.h"
#include "gui/distribution_gui.h"
#include "gui/gui_support.h"
#include "gui/pdf_support.h"
#include "gui/program_run.h"
#include "gui/sample_print_setup.h"
#include "output/preview_file.h"
#include "output/win/print_engine.h"
#include "output/win/printout_runner.h"
#include "resources/print_ids.h"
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

namespace fs = std::filesystem;
using win::DistributionView;

constexpr int kClassics = 12;
constexpr int kEconomy = 13;

std::string DialogItemText(HWND dialog, int id) {
  return Cp1252ToUtf8(WindowText(GetDlgItem(dialog, id)));
}

class PrintEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pdfFolder = Env("ZEKODIS_PDF_DIR");
    ASSERT_FALSE(pdfFolder.empty()) << "ZEKODIS_PDF_DIR: run under scripts/cups.sh";
    view = OpenSampleForPrinting(dir.path(), frame);
    ASSERT_NE(view, nullptr);
    SelectOnlyDepartment(*view, kClassics);
    AddDepartment(kEconomy);
  }

  void TearDown() override {
    if (win::App().preview != nullptr) DestroyWindow(win::App().preview);
    if (win::App().activeChild != nullptr) DestroyWindow(win::App().activeChild);
    frame.reset();
    win::Settings().Close(win::Ui());
  }

  void AddDepartment(int department) {
    HWND list = view->departmentList();
    const std::vector<DepartmentListItem>& items = view->model().DepartmentList();
    for (size_t i = 0; i < items.size(); ++i) {
      if (items[i].department != department) continue;
      RECT r;
      SendMessageA(list, LB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&r));
      SendMessageA(list, WM_LBUTTONDOWN, 0, MAKELPARAM(r.left + 2, r.top + 2));
    }
  }

  // The title dialog accepted as it comes (its caption and title kept), the printer set-up
  // dialog and the font dialog with their choices.
  // footer: the right footer typed in, the date and time left out.
  void AcceptTitlePrinterAndFont(bool preview = false, const char* footer = nullptr) {
    answers.Then([this, preview, footer](HWND box) {
      titleCaption = Cp1252ToUtf8(WindowText(box));
      titleText = DialogItemText(box, IDC_PT_TITLE);
      if (preview) CheckDlgButton(box, IDC_PT_PREVIEW, BST_CHECKED);
      if (footer != nullptr) {
        CheckDlgButton(box, IDC_PT_DATE_TIME, BST_UNCHECKED);
        SetDlgItemTextA(box, IDC_PT_RIGHT_FOOTER, footer);
      }
      PostMessageA(box, WM_COMMAND, IDOK, 0);
    });
    answers.Then([](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); });  // printer
    answers.Then([](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); });  // font
  }

  TempDir dir;
  fs::path pdfFolder;
  std::unique_ptr<TestFrame> frame;
  DistributionView* view = nullptr;
  Answers answers;
  std::string titleCaption;
  std::string titleText;
};

TEST_F(PrintEngineTest, DepartmentHoursPrintToThePdfPrinter) {
  const std::set<fs::path> before = PdfFiles(pdfFolder);
  AcceptTitlePrinterAndFont(false, "Pie derecho de prueba");
  SendMessageA(view->Window(), WM_COMMAND, kDvPrintDepartmentHoursList, 0);
  EXPECT_TRUE(answers.Done()) << answers.Answered();
  EXPECT_EQ(titleCaption, "Título impresión");
  EXPECT_EQ(titleText, "Depto:Horas-Sobran");
  // Every window is usable again after the job.
  EXPECT_TRUE(IsWindowEnabled(frame->hwnd()));
  EXPECT_TRUE(IsWindowEnabled(view->Window()));

  const fs::path pdf = WaitForNewPdf(pdfFolder, before);
  ASSERT_FALSE(pdf.empty()) << "no PDF in " << pdfFolder;
  const std::vector<std::string> lines = PdfLines(pdf);
  const std::vector<std::string> expected = {
      "IES Valle del Tajo",    "Depto:Horas-Sobran", "13 CLA Cultura Clásica 47 9",
      "14 ECO Economía 36 -1", "Total: 83 8",
  };
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + expected.size()), expected);
  // The foot: the page number centred and the right footer, on one line of text or two.
  std::string foot;
  for (size_t i = expected.size(); i < lines.size(); ++i)
    foot += (foot.empty() ? "" : " ") + lines[i];
  EXPECT_TRUE(foot == "1 Pie derecho de prueba" || foot == "Pie derecho de prueba 1") << foot;
}

// Three pages of numbered lines; "Cancelar" pressed once page 2 is finished stops the job at
// the next page boundary with message 222.
TEST_F(PrintEngineTest, CancelledInItsDialogAfterPageTwo) {
  AcceptTitlePrinterAndFont();
  std::string cancelCaption;
  std::string reported;
  int linesPrinted = 0;
  win::PrintoutFrame printout;
  printout.titleId = 4893;
  printout.docNameId = 4893;
  const bool started = win::RunPrintout(frame->hwnd(), printout, [&](PrintLayout& layout) {
    for (int line = 1; line <= 1000; ++line) {
      if (!layout.AdvanceLine(1)) return false;
      layout.PrintCell(std::to_string(line), 0, 10);
      ++linesPrinted;
      if (layout.pageCounter() == 2 && !layout.cancelled()) {
        answers.Then([&](HWND box) {
          cancelCaption = Cp1252ToUtf8(WindowText(box));
          PostMessageA(box, WM_COMMAND, IDCANCEL, 0);
        });
        answers.Then([&](HWND box) {
          reported = Cp1252ToUtf8(BoxText(box));
          PostMessageA(box, WM_COMMAND, IDOK, 0);
        });
        EXPECT_TRUE(WaitUntil([&] { return layout.cancelled(); }));
      }
    }
    return true;
  });
  EXPECT_TRUE(started);
  EXPECT_EQ(cancelCaption, "Imprimiendo Depto:Horas-Sobran");
  EXPECT_EQ(reported, "Impresión cancelada por el usuario");
  EXPECT_LT(linesPrinted, 1000);
  EXPECT_EQ(win::Engine().layout.pageCounter(), 3);
  EXPECT_EQ(win::Engine().cancelDialog, nullptr);
  EXPECT_TRUE(IsWindowEnabled(frame->hwnd()));
}

TEST_F(PrintEngineTest, PreviewOfTheDepartmentHours) {
  AcceptTitlePrinterAndFont(true);
  SendMessageA(view->Window(), WM_COMMAND, kDvPrintDepartmentHoursList, 0);
  ASSERT_TRUE(WaitUntil([] { return win::App().preview != nullptr; }));
  HWND preview = win::App().preview;
  EXPECT_EQ(Cp1252ToUtf8(WindowText(preview)), "Vista previa de Depto:Horas-Sobran");
  // The pages are in the preview file.
  std::ifstream in(win::Program().paths.preview, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  std::optional<PreviewPages> pages = DecodePreviewPages(bytes);
  ASSERT_TRUE(pages.has_value());
  EXPECT_EQ(pages->docName, "Depto:Horas-Sobran");
  EXPECT_EQ(pages->pages.size(), 1u);
  EXPECT_EQ(Cp1252ToUtf8(WindowText(GetDlgItem(preview, IDC_PV_PAGE_TEXT))), "Página 1 de 1");

  for (SIZE size : {SIZE{800, 600}, SIZE{1280, 1024}}) {
    MoveWindow(preview, 0, 0, size.cx, size.cy, TRUE);
    SendMessageA(preview, WM_COMMAND, IDC_PV_WHOLE_PAGE, 0);
    Settle();
    const std::string tag = std::to_string(size.cx) + "x" + std::to_string(size.cy);
    SaveScreenshot("print_preview_whole_page_" + tag);
    SendMessageA(preview, WM_COMMAND, IDC_PV_PAGE_WIDTH, 0);
    Settle();
    SaveScreenshot("print_preview_page_width_" + tag);
  }
  SendMessageA(preview, WM_COMMAND, IDC_PV_ACTUAL_SIZE, 0);
  Settle();
  SaveScreenshot("print_preview_actual_size_1280x1024");

  // A frame command asks to leave the preview: No keeps it open, Yes closes it.
  std::string asked;
  answers.Then([&](HWND box) {
    asked = Cp1252ToUtf8(BoxText(box));
    PostMessageA(box, WM_COMMAND, IDNO, 0);
  });
  SendMessageA(frame->hwnd(), WM_COMMAND, kCmdFrameToCorner, 0);
  EXPECT_EQ(asked, "¿Salir de la vista previa?");
  EXPECT_TRUE(IsWindow(preview));
  answers.Then([](HWND box) { PostMessageA(box, WM_COMMAND, IDYES, 0); });
  SendMessageA(frame->hwnd(), WM_COMMAND, kCmdFrameToCorner, 0);
  EXPECT_TRUE(WaitUntil([] { return win::App().preview == nullptr; }));
}

}  // namespace
}  // namespace zekodis::gui
