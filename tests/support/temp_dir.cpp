/*
 * Makes a uniquely named folder under the system's temporary directory on construction, writes and
 * reads whole files in it, and deletes the whole tree on destruction.
 */
#include "support/temp_dir.h"

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace zekodis {

TempDir::TempDir() {
  // The clock and a random number tell the folders of tests running at the same time apart.
  std::random_device random;
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  auto base = std::filesystem::temp_directory_path();
  // create_directory fails when the name already exists, so each attempt draws a new random number
  // with the same stamp.
  for (;;) {
    auto candidate =
        base / ("zekodis-test-" + std::to_string(stamp) + "-" + std::to_string(random()));
    std::error_code ec;
    if (std::filesystem::create_directory(candidate, ec)) {
      path_ = candidate;
      return;
    }
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code form keeps the destructor from throwing if removal fails.
  std::filesystem::remove_all(path_, ec);
}

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
  auto file = path_ / std::string(name);
  // trunc replaces any earlier content of the file.
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file.string();
}

std::string TempDir::Read(std::string_view name) const {
  // A missing file reads as an empty string.
  std::ifstream in(path_ / std::string(name), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace zekodis
