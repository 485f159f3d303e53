// Converting a version-17 file of the largest school (4092 subjects, 509 teachers) to version 18,
// against reading the version-18 file it gives. Target: the ratio convert / read at most 5.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/cpu_timing.h"
#include "database/conversion/tod_conversion.h"
#include "database/file_system.h"
#include "database/tod_reader.h"
#include "shell/scripted_prompter.h"
#include "support/largest_school.h"
#include "support/old_tod_builder.h"

namespace zekodis {
namespace {

constexpr int kVersion = 17;
constexpr int kDepartments = kLargestDepartments;

// Builds the version-17 input in memory: each department gets a level label, a department label
// and a code; every subject and teacher gets a department cycling through 0 to kDepartments - 1,
// and teachers run from 1 to kLargestTeachers inclusive.
std::vector<uint8_t> LargestVersion17School() {
  OldTodBuilder b(kVersion);
  for (int level = 0; level < kDepartments; ++level) {
    b.SetLevelLabel(0, level, "L" + std::to_string(level) + "   Nivel " + std::to_string(level));
    b.SetLevelLabel(3, level, "D" + std::to_string(level) + "   Departamento");
    b.AddCode(0, "COD" + std::to_string(level));
  }
  for (int post = 1; post < 20; ++post) b.SetPostLabel(post, "P" + std::to_string(post));
  for (int i = 0; i < kLargestSubjects; ++i) {
    b.AddSubject("S" + std::to_string(i), "Asignatura " + std::to_string(i), "", i % kDepartments,
                 static_cast<uint16_t>(i % 16), "11111");
  }
  for (int i = 1; i <= kLargestTeachers; ++i) {
    b.AddTeacher("P" + std::to_string(i), "Profesor " + std::to_string(i), "", i % kDepartments, 0,
                 18, i % 20);
  }
  std::string text;
  while (text.size() < 31900) text += "Texto de las notas del centro, linea de prueba.\r\n";
  b.SetNotesText(text);
  return b.Build();
}

// A folder of the benchmark's own with the version-17 file in it.
struct BenchFolder {
  std::string folder;
  std::string input;
  BenchFolder() {
    // Clearing the folder first means files left by an earlier interrupted run cannot sit beside
    // the new input.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "zekodis_bench_conversion";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The trailing slash matters because the input path and the setup's folder are built by plain
    // string concatenation.
    folder = dir.string() + "/";
    input = folder + "centro.tod";
    std::vector<uint8_t> bytes = LargestVersion17School();
    std::FILE* f = std::fopen(input.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  ~BenchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }
};

void BM_ConvertLargestVersion17File(benchmark::State& state) {
  BenchFolder dir;
  FileSystem& files = PortableFileSystem();
  ConversionSetup setup{files, dir.folder, {}};
  TimetableDocument doc;
  ScriptedPrompter ui;
  TodReadOptions options;
  double convertSeconds = 0;
  double readSeconds = 0;
  for (auto _ : state) {
    double t0 = bench::CpuSeconds();
    ConversionResult converted = ConvertToCurrentVersion(setup, dir.input, kVersion - 2);
    double t1 = bench::CpuSeconds();
    // A failed conversion leaves read at 0, so the check below reports it instead of reading a
    // path that was never written.
    int read = converted.ok() ? ReadTimetableFile(converted.path, doc, ui, options) : 0;
    double t2 = bench::CpuSeconds();
    // The converted file is removed every iteration so the next conversion does not find its
    // earlier output in the folder.
    files.Remove(converted.path);
    convertSeconds += t1 - t0;
    readSeconds += t2 - t1;
    if (read != 1 || doc.Count(kSubjects) != kLargestSubjects) {
      state.SkipWithError("the converted file did not read");
    }
  }
  // Both times are totals over all iterations, so dividing each by state.iterations() gives
  // averages; for example 30 iterations totalling 1.5 s converting and 0.6 s reading report 50 ms,
  // 20 ms and a ratio of 2.5.
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir.input));
  state.counters["convert_ms"] = 1000 * convertSeconds / state.iterations();
  state.counters["read_ms"] = 1000 * readSeconds / state.iterations();
  // The ratio of the totals equals the ratio of the averages, because both share the same
  // iteration count.
  state.counters["ratio"] = convertSeconds / readSeconds;
}
BENCHMARK(BM_ConvertLargestVersion17File)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zekodis
