#pragma once
// What the GUI tests need around the test printer: the PDFs its CUPS queue writes into
// ZEKODIS_PDF_DIR (ZEKODIS_PDF_UNIX_DIR is the same folder seen from Linux), their text read
// back with pdftotext, and a queue of answers for the boxes and dialogs a printout shows.
#include <windows.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace zekodis::gui {

// The value of an environment variable; empty when it is not set.
std::string Env(const char* name);

std::set<std::filesystem::path> PdfFiles(const std::filesystem::path& folder);

// The PDF that appears in the folder beside the ones there before, once its size has stopped
// changing; empty when none came within 30 seconds.
std::filesystem::path WaitForNewPdf(const std::filesystem::path& folder,
                                    const std::set<std::filesystem::path>& before);

// The text of a PDF by pdftotext -layout, page by page: each page's non-empty lines with every
// run of blanks made one blank. Empty when it could not be read.
std::vector<std::vector<std::string>> PdfPages(const std::filesystem::path& pdf);

// The non-empty lines of every page, one after the other.
std::vector<std::string> PdfLines(const std::filesystem::path& pdf);

// Answers the program's boxes and dialogs in turn, each once: a box already answered that is
// still on screen is passed over.
class Answers {
 public:
  void Then(std::function<void(HWND)> action);
  bool Done() const { return next_ >= steps_.size(); }
  size_t Answered() const { return next_; }

 private:
  void Arm();
  std::vector<std::function<void(HWND)>> steps_;
  size_t next_ = 0;
  bool armed_ = false;
  std::set<HWND> answered_;
};

}  // namespace zekodis::gui
