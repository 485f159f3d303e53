#pragma once
// The start of every test that prints from the sample school's distribution window.
#include <filesystem>
#include <memory>

#include "distribution/win/distribution_view.h"
#include "gui/gui_support.h"

namespace zekodis::gui {

// Settings in folder with the centre name "IES Valle del Tajo", the sample school read with an
// empty undo history, a test frame of 1280 × 1000 and the distribution window opened over it
// (the box of its removed notes accepted). The window, or nullptr with a test failure.
win::DistributionView* OpenSampleForPrinting(const std::filesystem::path& folder,
                                             std::unique_ptr<TestFrame>& frame);

}  // namespace zekodis::gui
