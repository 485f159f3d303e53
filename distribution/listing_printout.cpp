/*
 * Prints a distribution list on a PrintLayout as a listing laid out in character columns, one row
 * at a time. PrintListingLines builds a ListingPrinter. Its constructor caches the 64 level labels
 * and, when notes are printed, the note texts by packed key. Print then walks the rows, breaks
 * before each department heading after the first, and passes each row to the printer for its kind.
 * Every printing step begins with AdvanceLine, and a false from the layout is passed straight back
 * up, so the listing stops at once. The hours variant prints other columns and leaves out teacher
 * rows and teachers' totals.
 */
#include "distribution/listing_printout.h"

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "database/element_kind.h"
#include "database/records.h"
#include "distribution/distribution_table.h"
#include "distribution/note_table.h"
#include "distribution/occurrence_cursor.h"
#include "output/note_wrapping.h"

namespace zekodis {
namespace {

constexpr int kNameChars = 35;
constexpr int kLevelChars = 6;
constexpr int kNoteColumn = 6;
constexpr int kPageNumbers = 1;
constexpr int kNoPageNumbers = 0;

// Holds the layout and the request for one listing; each row method prints one kind of row and
// returns false as soon as the layout stops.
class ListingPrinter {
 public:
  ListingPrinter(PrintLayout& layout, const ListingPrintout& l) : p_(layout), l_(l) {
    // The labels and notes are looked up for every row and run of the whole distribution: they
    // are read once here.
    for (int level = 0; level < static_cast<int>(levelLabels_.size()); ++level)
      levelLabels_[level] = Doc().LevelLabel(kSubjects, level);
    if (l_.printNotes) {
      NoteList(Doc().notes).ForEachNote([this](const NoteRecord& note) {
        notes_.emplace(note.key.Packed(), note.text);  // the first of a key, as FindNote
      });
    }
  }

  bool Print() {
    bool first = true;
    for (const DistributionRow& row : l_.rows->rows) {
      // A break comes before every heading except the first, so the listing opens on its first
      // heading with no blank lines or page change.
      if (row.kind == RowKind::kDepartmentHeading) {
        if (!first && !BreakBeforeDepartment()) return false;
        first = false;
      }
      if (!PrintRow(row)) return false;
    }
    return true;
  }

 private:
  bool Hours() const { return l_.variant == ListingVariant::kHours; }
  const TimetableDocument& Doc() const { return *l_.doc; }
  // Labels are numbered from 1: Label(2) reads labels[1].
  const std::string& Label(int n) const { return l_.labels[n - 1]; }
  // The level is masked to 0..63 so it always indexes one of the 64 cached labels; for example,
  // level 65 reads label 1.
  std::string_view LevelLabel(int level) const { return levelLabels_[level & 63]; }

  bool Line() { return p_.AdvanceLine(kPageNumbers); }
  void Cell(std::string_view text, int from, int to) { p_.PrintCell(text, from, to); }
  void Right(int n, int from, int to) { p_.PrintCell(std::to_string(n), from, to, kDrawRight); }
  void Right(std::string_view text, int from, int to) { p_.PrintCell(text, from, to, kDrawRight); }
  // Subjects and teachers each get their own font and colour selector before the name cell is
  // printed.
  void Name(int kind, int index, int from, int to) {
    const bool subject = kind == kSubjects;
    p_.SetFontSelector(subject ? kFontSubjects : kFontTeachers);
    p_.SetColourSelector(subject ? kColourSubjects : kColourTeachers);
    Cell(NameOf(kind, index), from, to);
  }

  // The name as PrintElementName cuts it, read in place: a subject is named on every run that
  // teaches it.
  std::string_view NameOf(int kind, int index) const {
    return ConstRecordView(Doc().RecordAt(kind, index)).Name().substr(0, kNameChars);
  }

  bool BreakBeforeDepartment() {
    // NextPrintPage's result is inverted: when it returns true, the break fails and Print stops.
    // Otherwise the break is two empty lines, and either one can end the listing.
    if (l_.pagePerDepartment) return !p_.NextPrintPage(kNoPageNumbers);
    return Line() && Line();
  }

  // The note of a row or of one of its cells, from column 6, wrapped.
  bool Note(const DistributionRow& row, const DistributionCell* cell) {
    if (!l_.printNotes) return true;
    std::optional<NoteKey> key = NoteKeyOf(row, cell);
    if (!key) return true;
    auto note = notes_.find(key->Packed());
    // Without a measurer the text cannot be wrapped, so the note is left out; a key with no note
    // is not an error either.
    if (note == notes_.end() || p_.measurer() == nullptr) return true;
    const int right = p_.charsPerLine();
    // The wrap width is measured in layout units from column 6 to the last character column, so
    // each wrapped line fits the cell it is printed in.
    const int width = p_.ColumnX(right) - p_.ColumnX(kNoteColumn);
    for (const std::string& line : WrapNoteText(note->second, *p_.measurer(), kNormalFont, width)) {
      if (!Line()) return false;
      Cell(line, kNoteColumn, right);
    }
    return true;
  }

  bool PrintRow(const DistributionRow& row) {
    switch (row.kind) {
      case RowKind::kDepartmentHeading:
        return Heading(row);
      case RowKind::kLevelRow:
        return Hours() ? HoursLevelRow(row) : LevelRow(row);
      case RowKind::kDepartmentTotal:
        return DepartmentTotal(row);
      case RowKind::kTeacherRow:
        // The hours listing has no teacher rows: returning true skips them while the row loop goes
        // on.
        return Hours() || TeacherRow(row);
      case RowKind::kTeachersTotal:
        return Hours() || TeachersTotal(row);
      default:
        return true;
    }
  }

  bool Heading(const DistributionRow& row) {
    if (!Line()) return false;
    p_.SelectBold(true);
    Cell(ListingHeadingText(Doc(), row.department), 0, Hours() ? 40 : p_.charsPerLine());
    p_.SelectBold(false);
    if (Hours()) {
      // Labels 3 to 6 head four 8-column groups: 3 at 40..47, 4 at 48..55, 5 at 56..63 and 6 at
      // 64..71, over the figures of the hours level rows and totals.
      for (int label = 3; label <= 6; ++label) {
        const int from = 40 + 8 * (label - 3);
        Right(Label(label), from, from + 7);
      }
    }
    return Note(row, nullptr);
  }

  bool LevelRow(const DistributionRow& row) {
    if (!Line()) return false;
    Cell(LevelLabel(row.level), 0, 36);
    // Hours and unassigned hours print as "h-u" across columns 50..60; for example, 20 and 3 give
    // "   20-    3".
    Right(row.hours, 50, 55);
    Cell("-", 55, 56);
    Right(row.unassignedHours, 56, 61);
    if (!Note(row, nullptr)) return false;
    for (const DistributionCell& cell : l_.rows->CellsOf(row)) {
      if (!Line()) return false;
      Name(kSubjects, cell.index, 3, 39);
      Right(cell.entries, 40, 45);
      Right(cell.unassigned, 46, 51);
      if (!Note(row, &cell)) return false;
    }
    return true;
  }

  bool HoursLevelRow(const DistributionRow& row) {
    if (!Line()) return false;
    Cell(LevelLabel(row.level), 0, 64);
    Right(row.hours, 64, 71);
    if (!Note(row, nullptr)) return false;
    for (const DistributionCell& cell : l_.rows->CellsOf(row)) {
      // The subject's hours per entry; the last figure multiplies them by the entries, so 3
      // entries of 4 hours give 12.
      const int hours = FormatHours(Doc().RecordAt(kSubjects, cell.index));
      if (!Line()) return false;
      Name(kSubjects, cell.index, 3, 39);
      Right(cell.entries, 40, 47);
      Right(hours, 48, 55);
      Right(cell.entries * hours, 56, 63);
      if (!Note(row, &cell)) return false;
    }
    return true;
  }

  bool DepartmentTotal(const DistributionRow& row) {
    if (!Line()) return false;
    Cell(Label(2), 0, 8);
    if (Hours()) {
      Right(row.hours, 64, 71);
    } else {
      Cell(Label(3), 8, 49);
      Right(row.hours, 50, 55);
      Cell("-", 55, 56);
      Right(row.unassignedHours, 56, 61);
    }
    return Note(row, nullptr);
  }

  bool TeacherRow(const DistributionRow& row) {
    if (!Line()) return false;
    Name(kTeachers, row.teacher, 0, 36);
    Right(row.weeklyHours, 37, 42);
    Cell("-", 42, 43);
    Right(row.load, 43, 48);
    if (!Note(row, nullptr)) return false;
    for (const DistributionCell& cell : l_.rows->CellsOf(row)) {
      // The level of the cell's subject, whose label is cut to 6 characters so it fits columns
      // 3..9 before the name.
      const int level = ConstSubjectRecord(Doc().RecordAt(kSubjects, cell.index)).Level();
      if (!Line()) return false;
      Cell(LevelLabel(level).substr(0, kLevelChars), 3, 9);
      Name(kSubjects, cell.index, 10, 46);
      Right(cell.entries, 47, 52);
      if (!Note(row, &cell)) return false;
    }
    return true;
  }

  bool TeachersTotal(const DistributionRow& row) {
    if (!Line()) return false;
    Cell(Label(2), 0, 8);
    Cell(Label(4), 8, 36);
    Right(row.weeklyHours, 37, 42);
    Cell("-", 42, 43);
    Right(row.load, 43, 48);
    return Note(row, nullptr);
  }

  PrintLayout& p_;
  const ListingPrintout& l_;
  std::array<std::string, 64> levelLabels_;
  std::unordered_map<uint32_t, std::string_view> notes_;
};

}  // namespace

int ListingRequiredColumns(ListingVariant variant) {
  // 72 columns reach the hours listing's last figure at columns 64..71.
  return variant == ListingVariant::kHours ? 72 : 60;
}

int ListingShortenedLines(bool pagePerDepartment) {
  return pagePerDepartment ? 0 : 2;
}

bool PrintListingLines(PrintLayout& layout, const ListingPrintout& listing) {
  // A new printer per call, so the labels and notes are read afresh for each listing.
  return ListingPrinter(layout, listing).Print();
}

}  // namespace zekodis
