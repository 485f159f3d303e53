/*
 * Finds, reads and builds the sample school for tests, and writes byte buffers to disk. The path
 * comes from the build, converted under Wine. The description text feeds the project's builder.
 * Failures go through EXPECT, so a test goes on with empty or partial data.
 */
#include "support/sample_school_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "database/sample_school.h"
#include "database/tod_file_builder.h"

#ifdef _WIN32
#include <windows.h>
#endif

#ifndef ZEKODIS_SAMPLE_SCHOOL_FILE
#error "the build passes the sample school's path as ZEKODIS_SAMPLE_SCHOOL_FILE"
#endif

namespace zekodis {

std::filesystem::path SampleSchoolDescriptionPath() {
  std::filesystem::path path(ZEKODIS_SAMPLE_SCHOOL_FILE);
#ifdef _WIN32
  // The cross build knows the host's path; Wine maps it to the drive that shows the host's root.
  using ToDos = wchar_t*(__cdecl*)(const char*);
  // The export exists only under Wine; on Windows proper the lookup gives null and the path stays
  // as the build wrote it.
  HMODULE kernel = GetModuleHandleA("kernel32.dll");
  auto toDos = kernel != nullptr
                   ? reinterpret_cast<ToDos>(GetProcAddress(kernel, "wine_get_dos_file_name"))
                   : nullptr;
  // Only a path starting with '/', a host path, is converted.
  if (toDos != nullptr && !path.native().empty() && path.native()[0] == L'/') {
    if (wchar_t* dos = toDos(ZEKODIS_SAMPLE_SCHOOL_FILE)) {
      path = dos;
      // The converted name is copied into path before its buffer is released.
      HeapFree(GetProcessHeap(), 0, dos);
    }
  }
#endif
  return path;
}

std::string SampleSchoolDescription() {
  std::filesystem::path path = SampleSchoolDescriptionPath();
  std::ifstream in(path, std::ios::binary);
  // On failure the stream copy below yields an empty string.
  EXPECT_TRUE(in) << path;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<uint8_t> SampleSchoolBytes() {
  TodFileBuilder builder;
  std::string error;
  EXPECT_TRUE(BuildSampleSchool(SampleSchoolDescription(), builder, error)) << error;
  return builder.Build();
}

void WriteFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  // Throws if the folder cannot be made.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  EXPECT_TRUE(out.good()) << path;
}

}  // namespace zekodis
