// Opening a timetable file at the largest sizes the format allows, against one plain pass that
// reads the same file and sums its bytes. Target: the ratio open / read-and-sum at most 5.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/cpu_timing.h"
#include "database/tod_file_builder.h"
#include "database/tod_reader.h"
#include "shell/scripted_prompter.h"

namespace zekodis {
namespace {

// The file is built on the first call only. Later calls return the same static path, and the file
// stays in the temp folder.
std::string LargestFile() {
  static const std::string path = [] {
    TodFileBuilder b;
    // 120 labels are set: indexes 0..59 and indexes 252..311 (3 * 84 + level).
    for (int level = 0; level < 60; ++level) {
      b.SetLabel(level,
                 "L" + std::to_string(level) + "   Nivel de prueba " + std::to_string(level));
      b.SetLabel(3 * 84 + level,
                 "D" + std::to_string(level) + "   Departamento " + std::to_string(level));
    }
    // There are 4092 subjects, with levels cycling 0..59. Only the first 1000 subjects get a code.
    for (int i = 0; i < 4092; ++i) {
      b.AddSubject("S" + std::to_string(i), "Asignatura " + std::to_string(i), i % 60, i % 60,
                   "11111");
      if (i < 1000) b.AddCode(kSubjects, "COD" + std::to_string(i));
    }
    // Teachers are numbered 1 to 509, and none is added at 0.
    for (int i = 1; i < 510; ++i) b.AddTeacher("P" + std::to_string(i), "Profesor", i % 60, 18);
    // The three arguments cycle with moduli 510, 60 and 4092, so the 40000 entries cover every
    // value of each range.
    for (int i = 0; i < 40000; ++i) b.AddEntry(i % 510, i % 60, i % 4092);
    for (int i = 0; i < 5000; ++i)
      b.AddNote(i % 4092, i % 510, "Nota de prueba " + std::to_string(i));
    std::string text;
    while (text.size() < 31900) text += "Texto de las notas del centro, linea de prueba.\r\n";
    b.SetNotesText(text);
    b.SetSuiteSections(100, 100);
    b.SetLessonTimes(50, 50);
    std::vector<uint8_t> bytes = b.Build();
    std::string file =
        (std::filesystem::temp_directory_path() / "zekodis_bench_largest.tod").string();
    std::FILE* f = std::fopen(file.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return file;
  }();
  return path;
}

// Reads the file in 1 MiB chunks into one growing vector, then sums every byte. This gives the
// baseline a copy and a full walk over the data.
uint64_t ReadAndSum(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  std::vector<uint8_t> buffer(1 << 20);
  uint64_t sum = 0;
  size_t got;
  std::vector<uint8_t> all;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), f)) > 0) {
    all.insert(all.end(), buffer.begin(), buffer.begin() + got);
  }
  std::fclose(f);
  for (uint8_t b : all) sum += b;
  return sum;
}

// Minor page faults of this thread so far: fresh memory the kernel had to map.
long PageFaults() {
  rusage usage{};
  // RUSAGE_THREAD counts only this thread's faults.
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

void BM_OpenLargestFile(benchmark::State& state) {
  const std::string path = LargestFile();
  TimetableDocument doc;
  ScriptedPrompter ui;
  TodReadOptions options;
  double openSeconds = 0;
  double passSeconds = 0;
  long openFaults = 0;
  for (auto _ : state) {
    // Faults are read around the open only. ReadAndSum runs after that, so its allocations stay
    // out of open_faults.
    long f0 = PageFaults();
    double t0 = bench::CpuSeconds();
    // The same document, prompter and options are passed on every iteration.
    int result = ReadTimetableFile(path, doc, ui, options);
    double t1 = bench::CpuSeconds();
    openFaults += PageFaults() - f0;
    uint64_t sum = ReadAndSum(path);
    double t2 = bench::CpuSeconds();
    benchmark::DoNotOptimize(result);
    benchmark::DoNotOptimize(sum);
    openSeconds += t1 - t0;
    passSeconds += t2 - t1;
    // Any result other than 1 marks the run as failed.
    if (result != 1) state.SkipWithError("the file did not open");
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  state.counters["open_ms"] = 1000 * openSeconds / state.iterations();
  state.counters["read_sum_ms"] = 1000 * passSeconds / state.iterations();
  // Both sums cover the same iterations, so this ratio equals the ratio of the two averages. The
  // target is at most 5.
  state.counters["ratio"] = openSeconds / passSeconds;
  state.counters["open_faults"] = static_cast<double>(openFaults) / state.iterations();
}
BENCHMARK(BM_OpenLargestFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zekodis
