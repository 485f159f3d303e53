/*
 * Builds a whole timetable file image in memory around a private TimetableDocument. The
 * constructor fixes 5 days of 6 periods, their times and the cell sizes, then resets the document
 * so that its derived fields pick those values up. Subjects, teachers, group and room counts,
 * distribution entries, notes and labels go into the document. Codes, suite-section counts, lesson
 * times and chain records stay in builder fields. Build then writes the header blocks, the general
 * block, the per-kind codes and records and the trailing sections in file order, and can report
 * their offsets through a TodFileLayout.
 */
#include "database/tod_file_builder.h"

#include <cstring>

#include "database/byte_order.h"

namespace zekodis {
namespace {

// Answers no box and no number, so any prompt raised while building is silently declined.
class NoPrompter : public Prompter {
 protected:
  int ShowBox(const BoxRequest&) override { return kNoBox; }
  std::optional<std::string> RunNumberDialog(const NumberRequest&) override { return std::nullopt; }
};

// Little-endian: 0x1234 appends 0x34 then 0x12.
void PutWordTo(std::vector<uint8_t>& out, uint16_t w) {
  out.push_back(static_cast<uint8_t>(w));
  out.push_back(static_cast<uint8_t>(w >> 8));
}

void Append(std::vector<uint8_t>& out, const uint8_t* p, size_t n) {
  out.insert(out.end(), p, p + n);
}

}  // namespace

TodFileBuilder::TodFileBuilder() : doc_(std::make_unique<TimetableDocument>()) {
  constexpr int kBuilderDays = 5;
  constexpr int kBuilderPeriods = 6;
  doc_->SetParameterWord(tod::kDaysWord, kBuilderDays);
  doc_->SetParameterWord(tod::kPeriodsWord, kBuilderPeriods);
  doc_->SetParameterWord(tod::kPeriodCountWord, kBuilderPeriods);
  doc_->SetParameterWord(tod::kOptionWord47, 0x0400);
  // Periods are 60 minutes apart and 55 long: period 0 runs 480..535 and period 1 runs 540..595.
  for (int p = 0; p < kBuilderPeriods; ++p) {
    PutWord(doc_->parameters.data() + tod::kStartTimesOffset + 2 * p, 480 + 60 * p);
    PutWord(doc_->parameters.data() + tod::kEndTimesOffset + 2 * p, 535 + 60 * p);
  }
  for (int p = 0; p < tod::kMaxPeriods; ++p) {
    doc_->parameters[tod::kPeriodCodes1Offset + p] = tod::PeriodCode(p);
    doc_->parameters[tod::kPeriodCodes2Offset + p] = tod::PeriodCode(p);
  }
  for (int i = 0; i < tod::kCellSizePairs; ++i) {
    PutWord(doc_->cellSizes.data() + 4 * i, 88);
    PutWord(doc_->cellSizes.data() + 4 * i + 2, 24);
  }
  NoPrompter ui;
  // The reset comes after the parameters, because it copies the periods word into the general
  // block and lesson times.
  doc_->ResetDocument(ui, false);
}

int TodFileBuilder::AddSubject(std::string_view abbreviation, std::string_view name, int level,
                               int department, std::string_view format) {
  NoPrompter ui;
  int index = doc_->AddRecord(ui, kSubjects);
  // A failed add returns -1 before any field is written.
  if (index < 0) return index;
  SubjectRecord s = doc_->SubjectAt(index);
  s.SetAbbreviation(abbreviation);
  s.SetName(name);
  s.SetLevel(level);
  s.SetDepartment(department);
  s.SetFormatText(format);
  return index;
}

int TodFileBuilder::AddTeacher(std::string_view abbreviation, std::string_view name, int department,
                               int weeklyHours) {
  NoPrompter ui;
  int index = doc_->AddRecord(ui, kTeachers);
  if (index < 0) return index;
  TeacherRecord t = doc_->TeacherAt(index);
  t.SetAbbreviation(abbreviation);
  t.SetName(name);
  // A teacher's department is stored as its level.
  t.SetLevel(department);
  t.SetWeeklyHours(weeklyHours);
  return index;
}

void TodFileBuilder::SetGroups(int groups, int extraGroups) {
  NoPrompter ui;
  // The counts are zeroed first, so EnsureTableRoom sizes the table for the full groups +
  // extraGroups records.
  doc_->SetCount(kGroups, 0);
  doc_->SetCount(kExtraGroups, 0);
  doc_->EnsureTableRoom(ui, kGroups, kRecordSize[kGroups] * (groups + extraGroups), false);
  doc_->SetCount(kGroups, groups);
  doc_->SetCount(kExtraGroups, extraGroups);
}

void TodFileBuilder::SetRooms(int rooms) {
  NoPrompter ui;
  doc_->EnsureTableRoom(ui, kRooms, kRecordSize[kRooms] * rooms, false);
  doc_->SetCount(kRooms, rooms);
}

void TodFileBuilder::AddEntry(int teacher, int department, int subject) {
  std::vector<uint8_t>& d = doc_->distribution;
  // Removes the 0xFFFF terminator that ResetDocument or the previous call left, and appends it
  // again after the entry.
  d.pop_back();
  d.pop_back();
  // Teacher in bits 0..8, department from bit 9: teacher 5 in department 3 gives 5 | 3 << 9 =
  // 1541.
  PutWordTo(d, static_cast<uint16_t>((teacher & 0x1FF) | (department << 9)));
  PutWordTo(d, static_cast<uint16_t>(subject & 0x0FFF));
  PutWordTo(d, 0xFFFF);
}

void TodFileBuilder::AddNote(uint16_t key0, uint16_t key1, std::string_view text) {
  std::vector<uint8_t>& n = doc_->notes;
  // Drops the trailing 0 byte, adds the record and puts the 0 back.
  n.pop_back();
  // The length byte counts the record's fixed part plus the text.
  n.push_back(static_cast<uint8_t>(tod::kMinNoteLength + text.size()));
  PutWordTo(n, key0);
  PutWordTo(n, key1);
  n.insert(n.end(), text.begin(), text.end());
  n.push_back(0);
}

void TodFileBuilder::AddCode(int kind, std::string_view code) {
  CodeList::Code c = CodeList::MakeCode(code);
  // Codes are kept raw per kind and written by Build just before that kind's records.
  rawCodes_[kind].emplace_back(c.begin(), c.end());
}

void TodFileBuilder::SetLabel(int index, std::string_view text) {
  NoPrompter ui;
  int state = kLabelChangeMarked;
  doc_->labels.SetLabel(ui, index, text, state, doc_->modified);
}

void TodFileBuilder::SetSuiteSections(int c4, int c6) {
  c4_ = c4;
  c6_ = c6;
  // The counts of kinds 4 and 6 are written both to the document and to the builder, which Build
  // uses to emit that many entries.
  doc_->SetCount(4, c4);
  doc_->SetCount(6, c6);
}

void TodFileBuilder::SetLessonTimes(uint32_t a, uint32_t b) {
  // Build writes a lesson-times block only after this call.
  lessonTimes_ = true;
  lessonA_ = a;
  lessonB_ = b;
}

void TodFileBuilder::AddChainRecord(std::string_view bytes) {
  // The length byte counts itself: "ab" gives 3.
  chain_.push_back(static_cast<uint8_t>(1 + bytes.size()));
  chain_.insert(chain_.end(), bytes.begin(), bytes.end());
}

std::vector<uint8_t> TodFileBuilder::Build(TodFileLayout* layout) const {
  TodFileLayout at;
  std::vector<uint8_t> out = {tod::kVersion, tod::kFileKind};
  for (std::span<const uint8_t> block :
       {std::span<const uint8_t>(doc_->dataFont), std::span<const uint8_t>(doc_->settings1),
        std::span<const uint8_t>(doc_->slotAttributes), std::span<const uint8_t>(doc_->printFonts),
        std::span<const uint8_t>(doc_->settings2), std::span<const uint8_t>(doc_->cellSizes),
        std::span<const uint8_t>(doc_->parameters)}) {
    Append(out, block.data(), block.size());
  }
  out.resize(out.size() + tod::kCentreNameSize, ' ');
  size_t general = out.size();
  Append(out, doc_->general.data(), doc_->general.size());
  // The first dword of the general block becomes the long-record count, and the periods dword is
  // refreshed from the parameters.
  PutDword(out.data() + general, longRecords_);
  PutDword(out.data() + general + tod::kPeriodsDwordOffset, doc_->Periods());
  Append(out, doc_->view.data(), doc_->view.size());
  out.resize(out.size() + tod::kLongRecordSize * longRecords_, 0);

  at.labels = out.size();
  Append(out, doc_->labels.Bytes().data(), doc_->labels.Size());
  for (int kind = 0; kind < kElementKinds; ++kind) {
    at.codes[kind] = out.size();
    for (const auto& code : rawCodes_[kind]) Append(out, code.data(), code.size());
    // Each kind's codes end with the kind number as a byte.
    out.push_back(static_cast<uint8_t>(kind));
    at.records[kind] = out.size();
    // RecordLimit includes the extra groups, so all group records are written.
    Append(out, doc_->tables[kind].Record(0), doc_->RecordLimit(kind) * kRecordSize[kind]);
  }
  at.sectionMarker = out.size();
  out.push_back(tod::kSectionMarker);
  // Section 4 and 6: entries of one item of a run of one word.
  auto entrySection = [&out](int entries) {
    for (int e = 0; e < entries; ++e) {
      for (uint16_t w : {uint16_t(e), uint16_t(1), uint16_t(2), uint16_t(3), uint16_t(9),
                         uint16_t(0xFFFF), uint16_t(0xFFFF)}) {
        PutWordTo(out, w);
      }
    }
    PutWordTo(out, 0xFFFF);
  };
  entrySection(c4_);
  for (int run = 0; run < tod::kTeacherSlots; ++run) {
    // Every run ends with 0xFFFF; only run 1 carries the words 5 and 6.
    if (run == 1) PutWordTo(out, 5), PutWordTo(out, 6);
    PutWordTo(out, 0xFFFF);
  }
  entrySection(c6_);
  for (int e = 0; e < c6_; ++e) {  // section 7: n = 1, then 2 words
    for (uint16_t w : {uint16_t(1), uint16_t(7), uint16_t(8)}) PutWordTo(out, w);
  }
  for (int e = 0; e < c4_; ++e) {  // section 12: n = 2, then 2 words
    for (uint16_t w : {uint16_t(2), uint16_t(7), uint16_t(8)}) PutWordTo(out, w);
  }
  at.distribution = out.size();
  Append(out, doc_->distribution.data(), doc_->distribution.size());
  at.notes = out.size();
  Append(out, doc_->notes.data(), doc_->notes.size());
  at.wordList6 = out.size();
  // Writes c6_ + 1 zero words.
  for (int i = 0; i <= c6_; ++i) PutWordTo(out, 0);
  at.lessonTimes = out.size();
  if (lessonTimes_) {
    size_t block = out.size();
    out.resize(block + tod::kLessonTimesSize, 0);
    PutDword(out.data() + block, doc_->Periods());
    PutDword(out.data() + block + 4, lessonA_);
    PutDword(out.data() + block + 8, lessonB_);
    // With A = 2, B = 1 and 6 periods this adds 2 * (2 * 9 + 1) = 38 bytes of 0x11.
    out.resize(out.size() + 2 * (lessonA_ * (doc_->Periods() + 3) + lessonB_), 0x11);
  }
  at.byteChain = out.size();
  out.insert(out.end(), chain_.begin(), chain_.end());
  // The byte 0 ends the chain.
  out.push_back(0);
  at.text = out.size();
  out.insert(out.end(), text_.begin(), text_.end());
  // Offsets are copied out only when a layout is asked for.
  if (layout != nullptr) *layout = at;
  return out;
}

}  // namespace zekodis
