/*
 * SmallSchool fills a builder with a fixed small school. LoadTod reads bytes under a fixed file
 * name with the given options. Fingerprint appends every block of a document in a fixed order, so
 * tests compare two fingerprints to tell whether an operation changed anything.
 */
#include "support/tod_builder.h"

#include "shell/codepage.h"

namespace zekodis {

TodFileBuilder SmallSchool() {
  TodFileBuilder b;
  b.SetLabel(LevelLabelIndex(kSubjects, 1), Cp1252("1ESO Primero de ESO"));
  b.SetLabel(LevelLabelIndex(kTeachers, 4), Cp1252("MAT  Matemáticas"));
  b.SetLabel(LevelLabelIndex(kTeachers, 7), Cp1252("LEN  Lengua"));
  b.AddSubject(Cp1252("MAT1"), Cp1252("Matemáticas 1"), 1, 4, "11111");
  b.AddSubject(Cp1252("LEN1"), Cp1252("Lengua 1"), 1, 7, "1111");
  b.AddSubject(Cp1252("TUT1"), Cp1252("Tutoría"), 1, 64, "1");
  b.AddTeacher(Cp1252("ANA"), Cp1252("Ana Pérez"), 4, 18);
  b.AddTeacher(Cp1252("LUIS"), Cp1252("Luis Gil"), 7, 20);
  b.AddEntry(1, 4, 0);
  b.AddEntry(2, 7, 1);
  b.AddEntry(0, 63, 2);
  b.AddNote(1, 0, "Desdoble");
  // A note with empty text.
  b.AddNote(2, 1, "");
  b.SetNotesText("Notas del centro\r\n");
  return b;
}

int LoadTod(const std::vector<uint8_t>& bytes, TimetableDocument& doc, ScriptedPrompter& ui,
            const TodReadOptions& options) {
  return ReadTimetableBytes(bytes, "prueba.tod", doc, ui, options);
}

std::vector<uint8_t> Fingerprint(const TimetableDocument& doc) {
  std::vector<uint8_t> all;
  // Appends any byte range to the fingerprint.
  auto add = [&all](const auto& range) { all.insert(all.end(), range.begin(), range.end()); };
  add(doc.dataFont);
  add(doc.settings1);
  add(doc.slotAttributes);
  add(doc.printFonts);
  add(doc.settings2);
  add(doc.cellSizes);
  add(doc.parameters);
  add(doc.general);
  add(doc.view);
  // Only the used Size bytes of the labels count, not the rest of their buffer.
  add(std::vector<uint8_t>(doc.labels.Bytes().begin(),
                           doc.labels.Bytes().begin() + doc.labels.Size()));
  for (const auto& list : doc.codeLists) {
    for (const auto& code : list.codes()) add(code);
    // Marks the end of each code list.
    all.push_back(0xEE);
  }
  for (int kind = 0; kind < kElementKinds; ++kind) {
    const uint8_t* r = doc.tables[kind].Record(0);
    // Each table counts up to its record limit, not just its used records, followed by the low
    // byte of its count.
    add(std::vector<uint8_t>(r, r + doc.RecordLimit(kind) * kRecordSize[kind]));
    all.push_back(static_cast<uint8_t>(doc.Count(kind)));
  }
  add(doc.distribution);
  add(doc.notes);
  add(doc.lessonTimes);
  add(doc.notesText);
  // Only the low byte of the modified word is kept.
  all.push_back(static_cast<uint8_t>(doc.modified.word()));
  return all;
}

}  // namespace zekodis
