#pragma once
// The sample school shipped in samples/, built with the project's own builder, for the tests
// that want a school of real size. The build tells this file where the description lies, so
// the tests find it from any working folder.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zekodis {

// The description's path as this executable opens it (a DOS path when run under Wine).
std::filesystem::path SampleSchoolDescriptionPath();

// The description's text; a test failure and an empty text when it cannot be read.
std::string SampleSchoolDescription();

// The sample school as a timetable file's bytes; a test failure when it does not build.
std::vector<uint8_t> SampleSchoolBytes();

// Writes bytes as the whole file at path, making its folder first.
void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

}  // namespace zekodis
