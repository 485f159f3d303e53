/*
 * Checks how the version-18 reader takes a file built with TodFileBuilder into a
 * TimetableDocument: which parts are kept, which are emptied or put back, and how parameters, cell
 * sizes and order blocks are clamped or replaced. Rejected files must return 0, show exactly one
 * message id through ScriptedPrompter and leave the document byte-for-byte as Fingerprint saw it
 * before. Most damaged files come from SmallSchool, either cut at an offset that Build reports
 * through TodFileLayout or patched in place through the Param and General helpers.
 * ReadTimetableBytes and ReadTimetableFile add a path and the disk to the same reading.
 */
#include "database/tod_reader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <span>

#include "shell/codepage.h"
#include "shell/messages.h"
#include "support/temp_dir.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

using Bytes = std::vector<uint8_t>;

// Points offset bytes into the file's parameters block, so callers can pass the tod:: offsets
// within the block directly.
uint8_t* Param(Bytes& file, size_t offset) {
  return file.data() + tod::kParametersOffset + offset;
}
// Points offset bytes into the file's general block. The counts start at dword 1, so General(f, 4
// + 4 * n) is dword n of the counts.
uint8_t* General(Bytes& file, size_t offset) {
  return file.data() + tod::kGeneralOffset + offset;
}

// A document that already holds another school, so that "unchanged" means something.
void LoadOtherSchool(TimetableDocument& doc) {
  // The other school has a subject, a subject code and notes text, and the tests check that each
  // of these is replaced by what the new file brings.
  TodFileBuilder other;
  other.AddSubject("OTRA", "Otra escuela", 2, 5, "2");
  other.AddCode(kSubjects, "VIEJO");
  other.SetNotesText("texto anterior");
  ScriptedPrompter ui;
  // ASSERT_EQ can be used here because the function returns void.
  ASSERT_EQ(LoadTod(other.Build(), doc, ui), 1);
}

// The file sets groups, rooms, suite sections, lesson times, a chain record and long records.
// After the read only one room remains, with no groups, nothing of kinds 4 to 8 and no long
// records.
TEST(TodReaderTest, LoadsTheKeptParts) {
  TodFileBuilder b = SmallSchool();
  b.SetGroups(3, 1);
  b.SetRooms(4);
  b.SetSuiteSections(2, 3);
  b.SetLessonTimes(2, 5);
  b.AddChainRecord("cadena");
  b.SetLongRecords(2);
  b.SetLabel(LevelLabelIndex(kGroups, 1), "1A   Grupo");
  b.SetLabel(LevelLabelIndex(kSubjects, 62), "otro");
  b.SetLabel(340, "suite");
  TimetableDocument doc;
  LoadOtherSchool(doc);
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
  EXPECT_TRUE(ui.AskedIds().empty());

  EXPECT_EQ(doc.Count(kSubjects), 3);
  EXPECT_EQ(doc.Count(kTeachers), 3);
  EXPECT_EQ(doc.Count(kGroups), 0);
  EXPECT_EQ(doc.Count(kRooms), 1);
  for (int kind = 4; kind <= 8; ++kind) EXPECT_EQ(doc.Count(kind), 0) << kind;
  EXPECT_EQ(doc.LongRecordCount(), 0u);
  EXPECT_EQ(doc.DistributionEntryCount(), 3);
  EXPECT_EQ(doc.NoteCount(), 2);
  EXPECT_EQ(doc.notesText, "Notas del centro\r\n");
  // Cp1252 converts the literal to the file's code page. The name field is padded, so only its
  // first 12 bytes are compared.
  EXPECT_EQ(doc.SubjectAt(0).Name().substr(0, 12), Cp1252("Matemáticas "));
  EXPECT_EQ(doc.SubjectAt(0).FormatText(5), "11111");
  EXPECT_EQ(doc.SubjectAt(2).Department(), kNoDepartment);
  EXPECT_EQ(doc.TeacherAt(2).WeeklyHours(), 20);
  EXPECT_EQ(doc.TeacherAt(1).Level(), 4);
  // Bytes 145 to 255 of the no-teacher record are set to kTeacherConstraintBlock whatever the file
  // holds.
  EXPECT_EQ(std::memcmp(doc.TeacherAt(0).bytes() + 145, kTeacherConstraintBlock.data(), 111), 0);
  EXPECT_EQ(doc.DepartmentText(4), Cp1252("MAT  :Matemáticas"));
  // Labels put back or emptied.
  EXPECT_EQ(doc.labels.Text(LevelLabelIndex(kSubjects, 62)), "FIC  FICTICIOS");
  // Labels of parts that are not kept, such as groups, rooms and label 340, come out empty, while
  // subject level 62 and teacher level 79 get fixed texts back.
  EXPECT_EQ(doc.labels.Text(LevelLabelIndex(kGroups, 1)), "");
  EXPECT_EQ(doc.labels.Text(LevelLabelIndex(kGroups, 62)), "");
  EXPECT_EQ(doc.labels.Text(LevelLabelIndex(kRooms, 79)), "");
  EXPECT_EQ(doc.labels.Text(340), "");
  EXPECT_EQ(doc.labels.Text(LevelLabelIndex(kTeachers, 79)), "Primeros a poner");
  // The reader's own changes count as a data change, so the document is marked modified.
  EXPECT_TRUE(doc.modified.IsDataModified());
  // The lesson-times block keeps its 144 bytes with both counts 0.
  EXPECT_EQ(GetDword(doc.lessonTimes.data()), 6u);
  EXPECT_EQ(GetDword(doc.lessonTimes.data() + 4), 0u);
  EXPECT_EQ(GetDword(doc.lessonTimes.data() + 8), 0u);
  // Code lists come from the file: the other school's codes are gone.
  EXPECT_TRUE(doc.codeLists[kSubjects].empty());
}

// With lesson times present and no text after the byte chain, the notes text is empty rather than
// the previous school's.
TEST(TodReaderTest, FileEndingAfterTheByteChainHasNoText) {
  TodFileBuilder b;
  b.SetLessonTimes(0, 0);
  TimetableDocument doc;
  LoadOtherSchool(doc);
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
  EXPECT_TRUE(ui.AskedIds().empty());
  EXPECT_EQ(doc.notesText, "");
  EXPECT_EQ(doc.Count(kSubjects), 0);
  // A file with no subjects still has one teacher, the no-teacher record.
  EXPECT_EQ(doc.Count(kTeachers), 1);
}

// Bad notes text never rejects the file: the read still returns 1 with all 3 subjects, and only
// the text is dropped with a message. One trailing 0x1A is removed, even after 32000 characters,
// while a second 0x1A or a byte such as 0x01 gives kNotTextFile. 32001 characters give
// kFileTooLargeToEdit. Tab, CR, LF and bytes from 0x7F up are kept.
TEST(TodReaderTest, NotesTextRules) {
  struct Case {
    std::string text;
    std::string kept;
    std::vector<int> ids;
  };
  const Case cases[] = {
      {"Hola\tmundo\r\n", "Hola\tmundo\r\n", {}},
      {"Texto\x1A", "Texto", {}},
      {"\x1A", "", {}},
      {"a\x1A\x1A", "", {msg::kNotTextFile}},
      {"a\x01z", "", {msg::kNotTextFile}},
      {std::string(32000, 'x'), std::string(32000, 'x'), {}},
      {std::string(32000, 'x') + "\x1A", std::string(32000, 'x'), {}},
      {std::string(32001, 'x'), "", {msg::kFileTooLargeToEdit}},
      {"\xE1\xE9 \x7F", "\xE1\xE9 \x7F", {}},
  };
  for (const Case& c : cases) {
    TodFileBuilder b = SmallSchool();
    b.SetNotesText(c.text);
    TimetableDocument doc;
    ScriptedPrompter ui;
    EXPECT_EQ(LoadTod(b.Build(), doc, ui), 1);
    // Cases are identified by text length, since some texts are 32000 characters long.
    EXPECT_EQ(doc.notesText, c.kept) << c.text.size();
    EXPECT_EQ(ui.AskedIds(), c.ids) << c.text.size();
    EXPECT_EQ(doc.Count(kSubjects), 3);
  }
}

// what names the case in failure output, file builds its bytes when the loop calls it, and id is
// the one message the read must show.
struct Failure {
  const char* what;
  std::function<Bytes()> file;
  int id;
};

// Cuts the file at the offset where part starts plus extra. extra is unsigned, so a negative
// argument wraps, and at.*part + extra still gives the offset minus that amount: -10 cuts 10 bytes
// before the marker. Lesson times and a chain record are set so that those parts exist to cut
// into.
Bytes Truncated(size_t TodFileLayout::*part, size_t extra) {
  TodFileBuilder b = SmallSchool();
  b.SetLessonTimes(1, 1);
  b.AddChainRecord("abcdef");
  TodFileLayout at;
  Bytes file = b.Build(&at);
  file.resize(at.*part + extra);
  return file;
}

// build changes the builder before Build, and edit patches the bytes afterwards using the offsets
// Build reported.
Bytes Edited(const std::function<void(TodFileBuilder&)>& build,
             const std::function<void(Bytes&, const TodFileLayout&)>& edit) {
  TodFileBuilder b = SmallSchool();
  build(b);
  TodFileLayout at;
  Bytes file = b.Build(&at);
  edit(file, at);
  return file;
}

auto NoBuild = [](TodFileBuilder&) {};

// Version bytes 17 and 29 get kLooksLikeVersion, while 6 and 30 get the plain data error. Too many
// teachers or groups give kDataErrorCount, but too many subjects or rooms give kDataError, so the
// count message is not used for every count.
TEST(TodReaderTest, RejectedFilesLeaveTheDocumentUnchanged) {
  const Failure failures[] = {
      {"empty", [] { return Bytes{}; }, msg::kDataError},
      {"version 6", [] { return Edited(NoBuild, [](Bytes& f, auto&) { f[0] = 6; }); },
       msg::kDataError},
      {"version 30", [] { return Edited(NoBuild, [](Bytes& f, auto&) { f[0] = 30; }); },
       msg::kDataError},
      {"version 17", [] { return Edited(NoBuild, [](Bytes& f, auto&) { f[0] = 17; }); },
       msg::kLooksLikeVersion},
      {"version 29", [] { return Edited(NoBuild, [](Bytes& f, auto&) { f[0] = 29; }); },
       msg::kLooksLikeVersion},
      {"kind 5", [] { return Edited(NoBuild, [](Bytes& f, auto&) { f[1] = 5; }); },
       msg::kDataError},
      {"header only", [] { return Bytes(tod::kGeneralOffset + 2, 0); }, msg::kDataError},
      {"in the labels", [] { return Truncated(&TodFileLayout::labels, 300); }, msg::kDataError},
      {"in the teachers", [] { return Truncated(&TodFileLayout::sectionMarker, -10); },
       msg::kDataError},
      {"in section 13", [] { return Truncated(&TodFileLayout::distribution, 5); }, msg::kDataError},
      {"in section 14", [] { return Truncated(&TodFileLayout::notes, 7); }, msg::kDataError},
      {"in the word list", [] { return Truncated(&TodFileLayout::wordList6, 1); }, msg::kDataError},
      {"in the lesson times", [] { return Truncated(&TodFileLayout::lessonTimes, 150); },
       msg::kDataError},
      {"in the byte chain", [] { return Truncated(&TodFileLayout::byteChain, 3); },
       msg::kDataError},
      {"no chain end", [] { return Truncated(&TodFileLayout::text, -1); }, msg::kDataError},
      {"many long records",
       [] { return Edited(NoBuild, [](Bytes& f, auto&) { PutDword(General(f, 0), 0xFFFFFFFF); }); },
       msg::kDataError},
      {"bad marker 4",
       [] { return Edited(NoBuild, [](Bytes& f, auto& at) { f[at.sectionMarker] = 5; }); },
       msg::kDataError},
      {"section 4 count",
       [] {
         // The file holds two sections but the count dword claims 3, so the two disagree.
         return Edited([](TodFileBuilder& b) { b.SetSuiteSections(2, 1); },
                       [](Bytes& f, auto&) { PutDword(General(f, 4 + 16), 3); });
       },
       msg::kDataError},
      {"section 6 count",
       [] {
         return Edited([](TodFileBuilder& b) { b.SetSuiteSections(2, 1); },
                       [](Bytes& f, auto&) { PutDword(General(f, 4 + 24), 0); });
       },
       msg::kDataError},
      {"1021 codes",
       [] {
         return Edited(
             [](TodFileBuilder& b) {
               // 1021 subject codes make the file refused.
               for (int i = 0; i < 1021; ++i) b.AddCode(kSubjects, "C" + std::to_string(i));
             },
             [](Bytes&, auto&) {});
       },
       msg::kDataError},
      {"511 teachers",
       [] { return Edited(NoBuild, [](Bytes& f, auto&) { PutDword(General(f, 4 + 12), 511); }); },
       msg::kDataErrorCount},
      {"255 groups",
       [] { return Edited(NoBuild, [](Bytes& f, auto&) { PutDword(General(f, 4 + 4), 255); }); },
       msg::kDataErrorCount},
      {"4093 subjects",
       [] { return Edited(NoBuild, [](Bytes& f, auto&) { PutDword(General(f, 4), 4093); }); },
       msg::kDataError},
      {"256 rooms",
       [] { return Edited(NoBuild, [](Bytes& f, auto&) { PutDword(General(f, 4 + 8), 256); }); },
       msg::kDataError},
      {"extra groups past the end",
       [] {
         // The extra groups count 0x7FFFFFFF asks for far more data than the file holds.
         return Edited(NoBuild, [](Bytes& f, auto&) { PutDword(General(f, 4 + 32), 0x7FFFFFFF); });
       },
       msg::kDataError},
      {"start time 1440",
       [] {
         return Edited(NoBuild, [](Bytes& f, auto&) {
           // Word 47 of the start times is set to 1440, which the reader refuses.
           PutWord(Param(f, tod::kStartTimesOffset + 2 * 47), 1440);
         });
       },
       msg::kDataError},
      {"end time 65535",
       [] {
         return Edited(NoBuild,
                       [](Bytes& f, auto&) { PutWord(Param(f, tod::kEndTimesOffset), 0xFFFF); });
       },
       msg::kDataError},
      // The lesson-times counts must fit in the file.
      {"lesson-times records past the end",
       [] {
         // A record count of 0xFFFFFFF0 in the lesson-times block runs past the end of the file.
         return Edited(
             [](TodFileBuilder& b) { b.SetLessonTimes(1, 0); },
             [](Bytes& f, auto& at) { PutDword(f.data() + at.lessonTimes + 4, 0xFFFFFFF0); });
       },
       msg::kDataError},
      {"lesson-times words past the end",
       [] {
         return Edited([](TodFileBuilder& b) { b.SetLessonTimes(0, 3); },
                       [](Bytes& f, auto& at) { PutDword(f.data() + at.lessonTimes + 8, 1000); });
       },
       msg::kDataError},
  };
  // Each case gets a fresh document holding the other school, so its Fingerprint is the state that
  // must survive the refusal.
  for (const Failure& f : failures) {
    TimetableDocument doc;
    LoadOtherSchool(doc);
    std::vector<uint8_t> before = Fingerprint(doc);
    ScriptedPrompter ui;
    EXPECT_EQ(LoadTod(f.file(), doc, ui), 0) << f.what;
    EXPECT_EQ(ui.AskedIds(), std::vector<int>{f.id}) << f.what;
    EXPECT_EQ(Fingerprint(doc), before) << f.what;
  }
}

// The version message shows the version number from the file and, on a second line, the path given
// to ReadTimetableBytes.
TEST(TodReaderTest, OtherVersionNamesTheFile) {
  Bytes file = SmallSchool().Build();
  file[0] = 12;
  TimetableDocument doc;
  ScriptedPrompter ui;
  EXPECT_EQ(ReadTimetableBytes(file, "c:\\horarios\\a.tod", doc, ui, {}), 0);
  ASSERT_EQ(ui.Boxes().size(), 1u);
  EXPECT_EQ(ui.Boxes()[0].text, Cp1252("Parece un archivo de la versión  12\nc:\\horarios\\a.tod"));
}

// A missing file returns 0 with kFileReadError and leaves the 3 subjects from the earlier read in
// place.
TEST(TodReaderTest, FilesOnDisk) {
  TempDir dir;
  Bytes bytes = SmallSchool().Build();
  std::string path = dir.Write("centro.tod", std::string(bytes.begin(), bytes.end()));
  TimetableDocument doc;
  ScriptedPrompter ui;
  EXPECT_EQ(ReadTimetableFile(path, doc, ui, {}), 1);
  EXPECT_EQ(doc.Count(kSubjects), 3);
  EXPECT_EQ(ReadTimetableFile((dir.path() / "no.tod").string(), doc, ui, {}), 0);
  EXPECT_EQ(ui.AskedIds(), std::vector<int>{msg::kFileReadError});
  EXPECT_EQ(doc.Count(kSubjects), 3);
}

// Word 0 is raised from 3 to the minimum 4, word 10 cut from 500 to 120, and word 11 (0xFFFF, or
// -1) raised to 0. Word 2 becomes 2 under a full-range limit. Periods 0 to 5 are used, so entries
// for periods 6 to 47 are reset while those of period 5 are kept.
TEST(TodReaderTest, ParametersAreClampedAndFixed) {
  TodFileBuilder b = SmallSchool();
  b.SetParameterWord(0, 3);        // below a minimum of 4
  b.SetParameterWord(10, 500);     // above a maximum of 120
  b.SetParameterWord(11, 0xFFFF);  // -1, below a minimum of 0
  b.SetParameterWord(2, 0);        // forced to at least 2
  b.SetParameterWord(47, 0x0012);  // high byte 0
  uint8_t* p = b.parameters();
  p[tod::kPeriodLimitsOffset] = 120;
  p[tod::kPeriodLimitsOffset + 1] = 0xFE;  // -2
  p[tod::kPeriodLimitsOffset + 2] = 0xFF;  // -1 stays
  p[tod::kSmallOptionsOffset] = 0x45;      // low 6 bits 5
  p[tod::kSmallOptionsOffset + 1] = 0xC4;  // low 6 bits 4: kept
  p[tod::kOptionByte1Offset] = 0xFF;
  p[tod::kOptionByte2Offset] = 0x07;
  // Unused periods (6..47) are normalised.
  PutWord(p + tod::kStartTimesOffset + 2 * 10, 900);
  p[tod::kPeriodCodes1Offset + 40] = '?';
  p[tod::kPeriodBytesOffset + 7] = 9;
  p[tod::kPeriodLimitsOffset + 8 * 6 + 3] = 50;
  PutWord(p + tod::kDayRowsOffset + 3 * tod::kDayRowSize + 2 * 6, 0xFFFF);
  PutWord(p + tod::kDayRowsOffset + 3 * tod::kDayRowSize + 96 + 2 * 47, 5);
  PutWord(p + tod::kDayRowsOffset + 3 * tod::kDayRowSize + 2 * 5, 0xFFFF);  // used: kept
  b.general()[tod::kPeriodOrderOffset + 20] = 3;
  b.general()[tod::kPeriodOrderOffset + 2] = 4;  // used period: kept

  Bytes limitsTable(ParameterLimits::kTableSize, 0);
  // Each limit descriptor takes 8 bytes, with the signed minimum word at byte 2 and the maximum at
  // byte 4. All 256 are first opened to the whole int16 range, so only words 0, 10 and 11 are
  // limited.
  auto setRange = [&limitsTable](int n, int16_t lo, int16_t hi) {
    PutWord(limitsTable.data() + 8 * n + 2, static_cast<uint16_t>(lo));
    PutWord(limitsTable.data() + 8 * n + 4, static_cast<uint16_t>(hi));
  };
  for (int n = 0; n < 256; ++n) setRange(n, INT16_MIN, INT16_MAX);
  setRange(0, 4, 7);
  setRange(10, 0, 120);
  setRange(11, 0, 1);
  TodReadOptions options;
  options.limits = ParameterLimits::FromDescriptors(limitsTable);

  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(b.Build(), doc, ui, options), 1);
  EXPECT_EQ(doc.ParameterWord(0), 4);
  EXPECT_EQ(doc.ParameterWord(10), 120);
  EXPECT_EQ(doc.ParameterWord(11), 0);
  EXPECT_EQ(doc.ParameterWord(2), 2);
  EXPECT_EQ(doc.ParameterWord(47), 0x0412);
  const uint8_t* q = doc.parameters.data();
  // Period limits are capped at 99, and 0xFE (-2) becomes 0xFF (-1).
  EXPECT_EQ(q[tod::kPeriodLimitsOffset], 99);
  EXPECT_EQ(q[tod::kPeriodLimitsOffset + 1], 0xFF);
  EXPECT_EQ(q[tod::kPeriodLimitsOffset + 2], 0xFF);
  EXPECT_EQ(q[tod::kSmallOptionsOffset], 0);
  EXPECT_EQ(q[tod::kSmallOptionsOffset + 1], 0xC4);
  // Option bytes keep only certain bits: 0xFF comes out 0x95 and 0x07 comes out 0x05.
  EXPECT_EQ(q[tod::kOptionByte1Offset], 0x95);
  EXPECT_EQ(q[tod::kOptionByte2Offset], 0x05);
  EXPECT_EQ(GetWord(q + tod::kStartTimesOffset + 2 * 10), 0);
  EXPECT_EQ(GetWord(q + tod::kStartTimesOffset + 2 * 5), 480 + 300);
  EXPECT_EQ(q[tod::kPeriodCodes1Offset + 40], 'f');
  EXPECT_EQ(q[tod::kPeriodCodes2Offset + 9], 'A');
  EXPECT_EQ(q[tod::kPeriodBytesOffset + 7], 0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(q[tod::kPeriodLimitsOffset + 8 * 6 + i], 7);
  EXPECT_EQ(GetWord(q + tod::kDayRowsOffset + 3 * tod::kDayRowSize + 2 * 6), 0);
  EXPECT_EQ(GetWord(q + tod::kDayRowsOffset + 3 * tod::kDayRowSize + 96 + 2 * 47), 0);
  EXPECT_EQ(GetWord(q + tod::kDayRowsOffset + 3 * tod::kDayRowSize + 2 * 5), 0xFFFF);
  // The period order of unused periods holds after the general block is taken.
  EXPECT_EQ(doc.general[tod::kPeriodOrderOffset + 20], 20);
  EXPECT_EQ(doc.general[tod::kPeriodOrderOffset + 2], 4);
}

struct CellCase {
  uint16_t width, height, keptWidth, keptHeight;
};

// Each cell takes 4 bytes: a width word and then a height word.
void PutCells(TodFileBuilder& b, std::span<const CellCase> cases) {
  for (size_t i = 0; i < cases.size(); ++i) {
    PutWord(b.cellSizes() + 4 * i, cases[i].width);
    PutWord(b.cellSizes() + 4 * i + 2, cases[i].height);
  }
}

void ExpectCellsKept(const TimetableDocument& doc, std::span<const CellCase> cases) {
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(GetWord(doc.cellSizes.data() + 4 * i), cases[i].keptWidth) << i;
    EXPECT_EQ(GetWord(doc.cellSizes.data() + 4 * i + 2), cases[i].keptHeight) << i;
  }
}

// With an 8 × 16 character the kept ranges are 4.5 to 40 characters wide (36..320) and 1 to 2 high
// (16..32). Width and height are replaced independently, by 88 (11 × 8) and 24 (1.5 × 16). Bit
// 0x8000 of the height stays set and only the low part is checked, so 0x8000 | 40 becomes 0x8000 |
// 24.
TEST(TodReaderTest, CellSizesAreNormalised) {
  using Case = CellCase;
  // Character cell 8 x 16: widths 36..320 and heights 16..32 are kept.
  const Case cases[] = {
      {36, 16, 36, 16},
      {35, 33, 88, 24},
      {320, 32, 320, 32},
      {321, 15, 88, 24},
      {100, 0x8000 | 20, 100, 0x8000 | 20},
      {100, 0x8000 | 40, 100, 0x8000 | 24},
  };
  TodFileBuilder b = SmallSchool();
  PutCells(b, cases);
  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
  ExpectCellsKept(doc, cases);
}

// The cell measured from the file's data font replaces options.cell. At 10 × 20 the same ratios
// give widths 45..400 and heights 20..40, with replacements 110 (11 × 10) and 30 (1.5 × 20).
TEST(TodReaderTest, CellSizesFollowTheDataFontTheFileBrings) {
  using Case = CellCase;
  // The file's font has a 10 x 20 character: widths 45..400 and heights 20..40 are kept; the
  // 8 x 16 character of the font shown before would keep 36 and 16 and replace 401 and 40.
  const Case cases[] = {
      {44, 19, 110, 30},
      {45, 20, 45, 20},
      {400, 40, 400, 40},
      {401, 41, 110, 30},
      {36, 0x8000 | 16, 110, 0x8000 | 30},
  };
  TodFileBuilder b = SmallSchool();
  PutCells(b, cases);
  Bytes file = b.Build();
  constexpr size_t kFaceName = 28;  // where a font description keeps its face name
  std::memcpy(file.data() + tod::kDataFontOffset + kFaceName, "Ancha", 6);
  TodReadOptions options;
  options.cell = {8, 16};
  std::string measured;
  // The callback receives the font description from the file, so it reads the face name at byte
  // 28.
  options.measureDataFont = [&](std::span<const uint8_t> font) -> std::optional<CharacterCell> {
    measured.assign(reinterpret_cast<const char*>(font.data()) + kFaceName);
    return CharacterCell{10, 20};
  };
  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(file, doc, ui, options), 1);
  EXPECT_EQ(measured, "Ancha");
  ExpectCellsKept(doc, cases);
}

// When the font cannot be measured, options.cell stays in force, and 36 × 16 fits its ranges.
TEST(TodReaderTest, AFontThatCannotBeMeasuredLeavesTheCellGiven) {
  TodFileBuilder b = SmallSchool();
  PutWord(b.cellSizes(), 36);
  PutWord(b.cellSizes() + 2, 16);
  TodReadOptions options;
  options.cell = {8, 16};
  options.measureDataFont = [](std::span<const uint8_t>) -> std::optional<CharacterCell> {
    return std::nullopt;
  };
  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(b.Build(), doc, ui, options), 1);
  EXPECT_EQ(GetWord(doc.cellSizes.data()), 36);
  EXPECT_EQ(GetWord(doc.cellSizes.data() + 2), 16);
}

// The reader puts back a no-teacher record, writes the count 1 into the general block and places
// the record at position 0 of a valid display order.
TEST(TodReaderTest, TeacherCountZeroLoadsWithTheNoTeacherRecord) {
  TodFileBuilder b;
  b.AddSubject("MAT", "Matemáticas", 1, 1);
  TodFileLayout at;
  Bytes file = b.Build(&at);
  // The same file with no teacher record at all.
  PutDword(General(file, tod::kCountsOffset + 4 * kTeachers), 0);
  file.erase(
      file.begin() + static_cast<std::ptrdiff_t>(at.records[kTeachers]),
      file.begin() + static_cast<std::ptrdiff_t>(at.records[kTeachers] + kRecordSize[kTeachers]));
  TimetableDocument doc;
  LoadOtherSchool(doc);
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(file, doc, ui), 1);
  EXPECT_TRUE(ui.AskedIds().empty());
  EXPECT_EQ(doc.Count(kTeachers), 1);
  EXPECT_EQ(GetDword(doc.general.data() + tod::kCountsOffset + 4 * kTeachers), 1u);
  EXPECT_EQ(doc.TeacherAt(0).Name().substr(0, 13), "Sin profesor ");
  EXPECT_EQ(doc.PositionOf(kTeachers, 0), 0);
  EXPECT_EQ(std::memcmp(doc.TeacherAt(0).bytes() + 145, kTeacherConstraintBlock.data(), 111), 0);
  EXPECT_EQ(doc.Count(kSubjects), 1);
  EXPECT_TRUE(doc.DisplayOrderValid(kTeachers));
}

// The general block holds two 52-byte order blocks, at 680 and 732, each with its 8 values from
// byte 8. The first has 6 twice and no 7, so the whole block is replaced by the default. The
// second is a permutation of 0..7 and is kept as written, with its byte 9 too.
TEST(TodReaderTest, ValueOrderBlocksMissingAValueAreReplaced) {
  TodFileBuilder b = SmallSchool();
  const uint8_t broken[8] = {0, 1, 2, 3, 4, 5, 6, 6};
  const uint8_t shuffled[8] = {7, 6, 5, 4, 3, 2, 1, 0};
  std::memcpy(b.general() + 680 + 8, broken, 8);
  b.general()[680] = 9;
  std::memcpy(b.general() + 732 + 8, shuffled, 8);
  b.general()[732] = 9;
  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
  uint8_t expected[52];
  StoreDefaultSortBlock(expected);
  EXPECT_EQ(std::memcmp(doc.general.data() + 680, expected, 52), 0);
  EXPECT_EQ(doc.general[732], 9);
  EXPECT_EQ(std::memcmp(doc.general.data() + 732 + 8, shuffled, 8), 0);
}

// Codes are kept in sorted order (AA before ZZ though added after), and lists the file does not
// fill are emptied, as the rooms list shows.
TEST(TodReaderTest, CodeListsAreTakenFromTheFile) {
  TodFileBuilder b = SmallSchool();
  b.AddCode(kSubjects, "ZZ");
  b.AddCode(kSubjects, "AA");
  b.AddCode(kGroups, "G1");
  b.AddCode(kTeachers, "P-01");
  TimetableDocument doc;
  ScriptedPrompter ui;
  doc.codeLists[kRooms].Insert("ANTERIOR");
  ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
  ASSERT_EQ(doc.codeLists[kSubjects].size(), 2u);
  EXPECT_EQ(doc.codeLists[kSubjects].codes()[0], CodeList::MakeCode("AA"));
  EXPECT_TRUE(doc.codeLists[kGroups].Contains("G1"));
  EXPECT_TRUE(doc.codeLists[kRooms].empty());
  EXPECT_TRUE(doc.codeLists[kTeachers].Contains("P-01"));
}

// Out-of-range teacher and subject numbers in an entry resolve to record 0, read here from the low
// 9 and low 12 bits of the entry's words. The blank subject record 0 describes as "".
TEST(TodReaderTest, EntriesOutOfRangeReachRecordZeroOnly) {
  TodFileBuilder b;
  b.AddEntry(400, 5, 4000);
  b.AddNote(4000, 500, "x");
  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
  ASSERT_EQ(doc.DistributionEntryCount(), 1);
  int teacher = GetWord(doc.distribution.data()) & 0x1FF;
  int subject = GetWord(doc.distribution.data() + 2) & 0xFFF;
  EXPECT_EQ(doc.RecordAt(kTeachers, teacher), doc.RecordAt(kTeachers, 0));
  EXPECT_EQ(doc.RecordAt(kSubjects, subject), doc.RecordAt(kSubjects, 0));
  EXPECT_TRUE(doc.SubjectAt(subject).IsBlank());
  EXPECT_EQ(doc.DescribeElement(kSubjects, subject), "");
}

// Without a lesson-times block after the chain record the document keeps its own block, and the
// notes text is still read.
TEST(TodReaderTest, AbsentLessonTimesBlockKeepsTheDocumentsOwn) {
  TodFileBuilder b = SmallSchool();
  b.AddChainRecord("abcdefgh");
  TimetableDocument doc;
  ScriptedPrompter ui;
  ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);
  EXPECT_EQ(GetDword(doc.lessonTimes.data()), 6u);
  EXPECT_EQ(doc.notesText, "Notas del centro\r\n");
}

}  // namespace
}  // namespace zekodis
