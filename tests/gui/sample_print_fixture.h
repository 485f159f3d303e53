#pragma once
// The fixture of the tests that print the sample school on the test printer: the program's
// settings in a temporary folder with the centre name "IES Valle del Tajo", the sample school
// read, an undo history, a frame of 1280 × 1000, and the distribution window when a test opens
// it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "distribution/win/distribution_view.h"
#include "gui/gui_support.h"
#include "gui/pdf_support.h"
#include "support/temp_dir.h"

namespace zekodis::gui {

inline constexpr char kSampleCentreName[] = "IES Valle del Tajo";

class SamplePrintTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The distribution window opened from the frame, its box of orphan notes accepted.
  void OpenDistributionWindow();
  // One more department selected, as a click on its item does.
  void AddDepartment(int department);

  TempDir dir;
  std::filesystem::path pdfFolder;  // where the test printer's PDFs appear
  std::unique_ptr<TestFrame> frame;
  win::DistributionView* view = nullptr;
  Answers answers;
};

}  // namespace zekodis::gui
