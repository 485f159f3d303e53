/*
 * Turns a line-based description of a school into a timetable file through a TodFileBuilder. Each
 * line starts with a Spanish keyword and carries bar-separated fields, converted to Windows-1252
 * before splitting. SchoolReader keeps the abbreviations it has defined in maps, so a line can
 * refer only to levels, departments, subjects and teachers defined on earlier lines. The first
 * line that fails stops the build with its number and reason, and the statements already applied
 * stay in the builder.
 */
#include "database/sample_school.h"

#include <charconv>
#include <map>
#include <optional>
#include <vector>

#include "shell/codepage.h"

namespace zekodis {
namespace {

constexpr int kNoteTeacherRow = 4202;
constexpr int kNoteDepartmentHeading = 4200;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // Trailing carriage returns go too, so lines ending in CR LF read the same as LF ones.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> Fields(std::string_view rest) {
  std::vector<std::string_view> fields;
  for (;;) {
    size_t bar = rest.find('|');
    // "a | b |" gives "a", "b" and an empty last field; text without a bar gives one field.
    fields.push_back(Trim(rest.substr(0, bar)));
    if (bar == std::string_view::npos) return fields;
    rest.remove_prefix(bar + 1);
  }
}

bool Number(std::string_view text, int lo, int hi, int& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12x", "" and "+3" fail, as does any value outside lo..hi.
  return ec == std::errc() && end == text.data() + text.size() && value >= lo && value <= hi;
}

class SchoolReader {
 public:
  explicit SchoolReader(TodFileBuilder& b) : b_(b) {}

  // An empty result when the line was taken.
  std::string Line(std::string_view line) {
    line = Trim(line);
    // Blank lines and lines starting with "#" are taken without effect.
    if (line.empty() || line.front() == '#') return {};
    size_t space = line.find(' ');
    std::string_view word = line.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? "" : Trim(line.substr(space + 1));
    // "texto" is handled before the conversion and splitting, so a notes line keeps its bars as
    // text.
    if (word == "texto") return Text(rest);
    std::optional<std::string> cp = Utf8ToCp1252(rest);
    if (!cp) return "text that Windows-1252 cannot hold";
    std::vector<std::string_view> f = Fields(*cp);
    if (word == "dias") return Parameter(f, tod::kDaysWord, 1, tod::kDays);
    if (word == "periodos") return Parameter(f, tod::kPeriodsWord, 1, tod::kMaxPeriods);
    if (word == "nivel") return Label(f, kSubjects, 61, levels_);
    if (word == "departamento") return Label(f, kTeachers, 62, departments_);
    if (word == "asignatura") return Subject(f);
    if (word == "profesor") return Teacher(f);
    if (word == "reparto") return Entry(f);
    if (word == "nota") return Note(f);
    return "unknown statement: " + std::string(word);
  }

 private:
  std::string Parameter(const std::vector<std::string_view>& f, int word, int lo, int hi) {
    int n;
    if (f.size() != 1 || !Number(f[0], lo, hi, n)) return "number out of range";
    b_.SetParameterWord(word, static_cast<uint16_t>(n));
    if (word == tod::kPeriodsWord) b_.SetParameterWord(tod::kPeriodCountWord, n);
    return {};
  }

  std::string Label(const std::vector<std::string_view>& f, int kind, int highest,
                    std::map<std::string, int, std::less<>>& names) {
    int n;
    // Levels take 0..61 and departments 0..62; the label is the abbreviation blank-padded to five
    // characters followed by the name, as in "MAT  Matemáticas".
    if (f.size() != 3 || !Number(f[0], 0, highest, n)) return "expected: N | ABREV | Nombre";
    if (f[1].empty() || f[1].size() > 5) return "abbreviations have 1 to 5 characters";
    std::string label(f[1]);
    label.resize(5, ' ');
    label += f[2];
    b_.SetLabel(LevelLabelIndex(kind, n), label);
    // The map key is the unpadded abbreviation; defining it again points it at the later number.
    names[std::string(f[1])] = n;
    return {};
  }

  std::string Subject(const std::vector<std::string_view>& f) {
    if (f.size() != 5) return "expected: ABREV | Nombre | NIVEL | DEPTO | FORMATO";
    auto level = levels_.find(f[2]);
    if (level == levels_.end()) return "unknown level: " + std::string(f[2]);
    // VARIOS and NINGUNO are checked before the department map, so they win over departments with
    // the same abbreviation.
    int department = f[3] == "VARIOS"    ? kSeveralDepartments
                     : f[3] == "NINGUNO" ? kNoDepartment
                                         : DepartmentOf(f[3]);
    if (department < 0) return "unknown department: " + std::string(f[3]);
    if (f[4].empty() || f[4].size() > 16) return "a format has 1 to 16 digits";
    // The abbreviation is checked only after level and department, so a line with several problems
    // reports the earlier one.
    std::string error = NewName(f[0], subjects_);
    if (!error.empty()) return error;
    int index = b_.AddSubject(f[0], f[1], level->second, department, f[4]);
    if (index < 0) return "too many subjects";
    subjects_[std::string(f[0])] = index;
    return {};
  }

  std::string Teacher(const std::vector<std::string_view>& f) {
    int hours;
    if (f.size() != 4 || !Number(f[3], 0, 252, hours)) {
      return "expected: ABREV | Nombre | DEPTO | HORAS";
    }
    int department = f[2] == "SIN" ? kNoDepartmentLevel : DepartmentOf(f[2]);
    if (department < 0) return "unknown department: " + std::string(f[2]);
    std::string error = NewName(f[0], teachers_);
    if (!error.empty()) return error;
    int index = b_.AddTeacher(f[0], f[1], department, hours);
    if (index < 0) return "too many teachers";
    // The teacher's department is stored with its index for the reparto lines that name this
    // teacher.
    teachers_[std::string(f[0])] = {index, department};
    return {};
  }

  std::string Entry(const std::vector<std::string_view>& f) {
    int times;
    // The repeat count is always the last field, 1..99; "MAT | ABC | 3" adds three entries for
    // teacher ABC with that teacher's department.
    if (f.size() < 3 || f.size() > 4 || !Number(f.back(), 1, 99, times)) {
      return "expected: ASIGNATURA | PROFESOR | VECES or ASIGNATURA | - | DEPTO | VECES";
    }
    auto subject = subjects_.find(f[0]);
    if (subject == subjects_.end()) return "unknown subject: " + std::string(f[0]);
    int teacher = 0;
    int department;
    // A "-" in place of a teacher needs the department as third field and leaves teacher 0, as in
    // "MAT | - | CIE | 2".
    if (f[1] == "-") {
      if (f.size() != 4) return "the department is missing";
      department = f[2] == "SIN" ? kNoDepartmentLevel : DepartmentOf(f[2]);
      if (department < 0) return "unknown department: " + std::string(f[2]);
    } else {
      auto t = teachers_.find(f[1]);
      if (t == teachers_.end() || f.size() != 3) return "unknown teacher: " + std::string(f[1]);
      teacher = t->second.index;
      department = t->second.department;
    }
    for (int i = 0; i < times; ++i) b_.AddEntry(teacher, department, subject->second);
    return {};
  }

  std::string Note(const std::vector<std::string_view>& f) {
    if (f.size() < 2 || f.size() > 3)
      return "expected: profesor|departamento X [| ASIGNATURA] | texto";
    // The first field names the owner kind and its abbreviation, as in "profesor ABC" or
    // "departamento CIE".
    size_t space = f[0].find(' ');
    std::string_view what = f[0].substr(0, space);
    std::string_view who = space == std::string_view::npos ? "" : Trim(f[0].substr(space + 1));
    uint16_t owner;
    uint16_t item;
    if (what == "profesor") {
      auto t = teachers_.find(who);
      if (t == teachers_.end()) return "unknown teacher: " + std::string(who);
      owner = static_cast<uint16_t>(t->second.index);
      item = kNoteTeacherRow;
    } else if (what == "departamento") {
      int d = DepartmentOf(who);
      if (d < 0) return "unknown department: " + std::string(who);
      // A department's owner is its number times 512: department 2 gives 1024.
      owner = static_cast<uint16_t>(512 * d);
      item = kNoteDepartmentHeading;
    } else {
      return "a note belongs to a profesor or a departamento";
    }
    // With three fields the middle one is a subject, whose index replaces the teacher-row or
    // department-heading item.
    if (f.size() == 3) {
      auto s = subjects_.find(f[1]);
      if (s == subjects_.end()) return "unknown subject: " + std::string(f[1]);
      item = static_cast<uint16_t>(s->second);
    }
    // The length is checked after the conversion, one byte per Windows-1252 character.
    if (f.back().size() > 250) return "a note has at most 250 characters";
    b_.AddNote(owner, item, f.back());
    return {};
  }

  std::string Text(std::string_view rest) {
    std::optional<std::string> cp = Utf8ToCp1252(rest);
    if (!cp) return "text that Windows-1252 cannot hold";
    // Each texto line adds its text and CR LF to the whole notes text, which is stored again in
    // full every time.
    text_ += *cp;
    text_ += "\r\n";
    // The check comes after appending, so the line that goes past the limit fails the build.
    if (text_.size() > tod::kMaxNotesText) return "the notes text has at most 32000 characters";
    b_.SetNotesText(text_);
    return {};
  }

  int DepartmentOf(std::string_view name) const {
    auto d = departments_.find(name);
    return d == departments_.end() ? -1 : d->second;
  }

  template <typename Map>
  static std::string NewName(std::string_view abbreviation, const Map& names) {
    // Subjects and teachers are each checked against their own map, so the same abbreviation can
    // name both.
    if (abbreviation.empty() || abbreviation.size() > 5)
      return "abbreviations have 1 to 5 characters";
    if (names.find(abbreviation) != names.end()) {
      return "repeated abbreviation: " + std::string(abbreviation);
    }
    return {};
  }

  struct TeacherEntry {
    int index;
    int department;
  };
  TodFileBuilder& b_;
  std::map<std::string, int, std::less<>> levels_;
  std::map<std::string, int, std::less<>> departments_;
  std::map<std::string, int, std::less<>> subjects_;
  std::map<std::string, TeacherEntry, std::less<>> teachers_;
  std::string text_;
};

}  // namespace

bool BuildSampleSchool(std::string_view description, TodFileBuilder& builder, std::string& error) {
  SchoolReader reader(builder);
  int number = 0;
  while (!description.empty()) {
    ++number;
    // Lines are counted from 1; a final newline ends the loop without counting an empty extra
    // line.
    size_t end = description.find('\n');
    std::string_view line = description.substr(0, end);
    description = end == std::string_view::npos ? "" : description.substr(end + 1);
    std::string problem = reader.Line(line);
    if (!problem.empty()) {
      error = "line " + std::to_string(number) + ": " + problem;
      return false;
    }
  }
  return true;
}

}  // namespace zekodis
