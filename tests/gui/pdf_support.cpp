#include "gui/pdf_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "gui/gui_support.h"

namespace zekodis::gui {

namespace fs = std::filesystem;

std::string Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::set<fs::path> PdfFiles(const fs::path& folder) {
  std::set<fs::path> found;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".pdf") found.insert(entry.path());
  }
  return found;
}

fs::path WaitForNewPdf(const fs::path& folder, const std::set<fs::path>& before) {
  fs::path found;
  uintmax_t lastSize = 0;
  int stable = 0;
  WaitUntil(
      [&] {
        for (const fs::path& p : PdfFiles(folder)) {
          if (before.count(p) == 0) found = p;
        }
        if (found.empty()) return false;
        std::error_code error;
        const uintmax_t size = fs::file_size(found, error);
        stable = size > 0 && size == lastSize ? stable + 1 : 0;
        lastSize = size;
        return stable >= 3;
      },
      30000);
  return stable >= 3 ? found : fs::path();
}

// pdftotext is a program of the Linux side, started through Wine; it ends each page with a
// form feed.
std::vector<std::vector<std::string>> PdfPages(const fs::path& pdf) {
  const std::string unixFolder = Env("ZEKODIS_PDF_UNIX_DIR");
  const std::string unixPdf = unixFolder + "/" + pdf.filename().string();
  const std::string unixText = unixPdf + ".txt";
  // Wine does not wait for a program of the Linux side to end: the text is written under another
  // name and renamed when complete, so that the wait below never reads half of it.
  std::string command = "/bin/sh -c \"/usr/bin/pdftotext -layout '" + unixPdf + "' '" + unixText +
                        ".part' && mv '" + unixText + ".part' '" + unixText + "'\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    ADD_FAILURE() << "pdftotext could not be started: " << GetLastError();
    return {};
  }
  WaitForSingleObject(process.hProcess, 30000);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  fs::path text = pdf;
  text += ".txt";
  WaitUntil([&] { return fs::exists(text); }, 10000);
  std::ifstream in(text);
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  while (std::getline(in, line)) {
    size_t feed;
    while ((feed = line.find('\f')) != std::string::npos) {
      pages.emplace_back();
      line.erase(feed, 1);
    }
    std::istringstream words(line);
    std::string word;
    std::string joined;
    while (words >> word) joined += (joined.empty() ? "" : " ") + word;
    if (!joined.empty()) pages.back().push_back(joined);
  }
  // The feed after the last page leaves an empty page behind it.
  if (pages.size() > 1 && pages.back().empty()) pages.pop_back();
  return pages;
}

std::vector<std::string> PdfLines(const fs::path& pdf) {
  std::vector<std::string> lines;
  for (const std::vector<std::string>& page : PdfPages(pdf))
    lines.insert(lines.end(), page.begin(), page.end());
  return lines;
}

void Answers::Then(std::function<void(HWND)> action) {
  steps_.push_back(std::move(action));
  if (!armed_) Arm();
}

void Answers::Arm() {
  armed_ = true;
  OnNextBox([this](HWND box) {
    armed_ = false;
    if (answered_.count(box) != 0) {
      Arm();
      return;
    }
    answered_.insert(box);
    auto step = steps_[next_++];
    if (next_ < steps_.size()) Arm();
    step(box);
  });
}

}  // namespace zekodis::gui
