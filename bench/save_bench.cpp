// Saving a timetable at the largest sizes the format allows, against one plain write of the same
// bytes to a new file. Target: the counter save/write at most 3. The save keeps a backup copy
// (mode 1), so the old copy goes to the trash (kept in a scratch folder and emptied outside the
// timed part) and no rename replaces an existing file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "bench/cpu_timing.h"
#include "database/file_system.h"
#include "database/tod_file_builder.h"
#include "database/tod_reader.h"
#include "database/tod_writer.h"
#include "database/undo.h"
#include "shell/scripted_prompter.h"

namespace zekodis {

using bench::CpuSeconds;

// The largest document: every subject and teacher, a long distribution, many notes, a full text.
std::unique_ptr<TimetableDocument> BuildLargestDocument() {
  TodFileBuilder b;
  for (int i = 0; i < static_cast<int>(kCapacity[kSubjects]); ++i) {
    b.AddSubject("A" + std::to_string(i), "Asignatura de prueba " + std::to_string(i), i % 60,
                 i % 60, "1111");
  }
  for (int i = 1; i < static_cast<int>(kCapacity[kTeachers]); ++i) {
    b.AddTeacher("P" + std::to_string(i), "Profesor de prueba", i % 60, 18);
  }
  for (int i = 0; i < 40000; ++i) b.AddEntry(i % 510, i % 60, i % 4092);
  for (int i = 0; i < 5000; ++i) b.AddNote(i % 4092, i % 510, "Nota " + std::to_string(i));
  std::string text;
  while (text.size() < 31900) text += "Notas del centro, una linea de prueba.\r\n";
  b.SetNotesText(text);
  auto loaded = std::make_unique<TimetableDocument>();
  ScriptedPrompter ui;
  ReadTimetableBytes(b.Build(), "x.tod", *loaded, ui, {});
  return loaded;
}

const TimetableDocument& LargestDocument() {
  static const std::unique_ptr<TimetableDocument> doc = BuildLargestDocument();
  return *doc;
}

namespace {

std::string BenchPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

void BM_SaveAgainstOneWrite(benchmark::State& state) {
  const TimetableDocument& doc = LargestDocument();
  const std::vector<uint8_t> bytes = TimetableFileBytes(doc, "IES");
  const std::string saved = BenchPath("zekodis_bench_save.tod");
  const std::string plain = BenchPath("zekodis_bench_plain.tod");
  const std::filesystem::path trash =
      std::filesystem::temp_directory_path() / "zekodis_bench_trash";
  setenv("XDG_DATA_HOME", trash.string().c_str(), 1);
  ScriptedPrompter ui;
  double saveSeconds = 0, writeSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(trash);
    state.ResumeTiming();
    double start = CpuSeconds();
    std::remove(plain.c_str());
    std::FILE* f = std::fopen(plain.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    double middle = CpuSeconds();
    FlowResult result =
        WriteTimetableFile(saved, BackupMode::kKeepCopy, doc, "IES", ui, PortableFileSystem());
    double end = CpuSeconds();
    benchmark::DoNotOptimize(result);
    writeSeconds += middle - start;
    saveSeconds += end - middle;
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["save/write"] = saveSeconds / writeSeconds;
  std::remove(saved.c_str());
  std::remove(BackupCopyName(saved).c_str());
  std::remove(plain.c_str());
  std::filesystem::remove_all(trash);
  unsetenv("XDG_DATA_HOME");
}
BENCHMARK(BM_SaveAgainstOneWrite)->Unit(benchmark::kMillisecond);

void BM_SerialiseToMemory(benchmark::State& state) {
  const TimetableDocument& doc = LargestDocument();
  for (auto _ : state) benchmark::DoNotOptimize(TimetableFileBytes(doc, "IES"));
}
BENCHMARK(BM_SerialiseToMemory)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zekodis
