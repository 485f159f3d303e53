/*
 * Implements the shared fuzz helpers. A private temporary folder is made with mkdtemp on first use
 * and removed by an atexit handler. Files are written into that folder, and any open, write or
 * close failure aborts the run. A one-department school is built for use as both seed and reading
 * input, and a read-then-walk routine touches every description, label, count and the
 * display-order check of a parsed document.
 */
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "database/timetable_document.h"

namespace zekodis::fuzz {
namespace {

// Declared ahead so MakePrivateFolder can register it with atexit before its definition.
void RemovePrivateFolder();

std::string MakePrivateFolder() {
  std::error_code error;
  std::filesystem::path base = std::filesystem::temp_directory_path(error);
  // When the system temporary path cannot be found, the folder is made under /tmp instead.
  if (error) base = "/tmp";
  std::string pattern = (base / "zekodis-fuzz-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place, so pattern must be a writable buffer and
  // afterwards holds the created folder's path.
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("mkdtemp");
    std::abort();
  }
  // Registered only once, because MakePrivateFolder runs only from PrivateFolder's static
  // initializer.
  std::atexit(RemovePrivateFolder);
  return pattern;
}

void RemovePrivateFolder() {
  std::error_code error;
  // The error_code form keeps a failed removal at exit from throwing.
  std::filesystem::remove_all(PrivateFolder(), error);
}

}  // namespace

const std::string& PrivateFolder() {
  // Never destroyed: the removal at exit runs after the static destructors.
  static const std::string* folder = new std::string(MakePrivateFolder());
  return *folder;
}

std::string WritePrivateFile(std::string_view name, std::span<const uint8_t> bytes) {
  std::string path = PrivateFolder() + "/" + std::string(name);
  std::FILE* f = std::fopen(path.c_str(), "wb");
  // The "wb" mode truncates any earlier file of that name, so each fuzz input fully replaces the
  // last.
  if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() ||
      std::fclose(f) != 0) {
    std::perror(path.c_str());
    std::abort();
  }
  return path;
}

TodFileBuilder OneDepartmentSchool() {
  TodFileBuilder builder;
  builder.SetLabel(LevelLabelIndex(kTeachers, 0), "MAT  Matematicas");
  int subject = builder.AddSubject("MAT1", "Matematicas", 1, 0, "221");
  int teacher = builder.AddTeacher("ANA", "Ana", 0, 18);
  builder.AddEntry(teacher, 0, subject);
  builder.AddEntry(0, 0, subject);
  return builder;
}

bool ReadAndWalk(std::span<const uint8_t> bytes, const std::string& name,
                 const TodReadOptions& options) {
  TimetableDocument doc;
  QuietPrompter ui;
  // Only a return of 1 counts as the reader taking the file; anything else skips the walk.
  if (ReadTimetableBytes(bytes, name, doc, ui, options) != 1) return false;
  WalkDocument(doc, ui);
  return true;
}

void WalkDocument(TimetableDocument& doc, Prompter& ui) {
  // Caps each kind at 64 elements or its RecordLimit, whichever is smaller.
  constexpr int kElementsWalked = 64;
  for (int kind = 0; kind < kElementKinds; ++kind) {
    for (int i = 0; i < doc.RecordLimit(kind) && i < kElementsWalked; ++i) {
      Touch(doc.DescribeElement(kind, i).size() + doc.ShortLabel(kind, i).size());
    }
  }
  for (int i = 0; i < kLabelCount; ++i) Touch(doc.labels.Text(i).size());
  Touch(doc.DistributionEntryCount() + doc.NoteCount());
  // Any box this raises is answered by the caller's prompter, which is a QuietPrompter in
  // ReadAndWalk.
  doc.CheckDisplayOrder(ui);
}

}  // namespace zekodis::fuzz
