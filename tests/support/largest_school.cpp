#include "support/largest_school.h"

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zekodis {

// Builds the largest school the same way on every run, as the generator has a fixed seed.
// Department labels, subjects and teachers come first, then entries drawn at random, then notes
// cycling through six kinds of key. Each teacher and subject pair given an entry is remembered so
// that cell notes point at real pairs.
TodFileBuilder LargestSchool(int entries, int notes) {
  std::mt19937 random(2024);
  TodFileBuilder b;
  for (int d = 0; d < kLargestDepartments; ++d) {
    b.SetLabel(LevelLabelIndex(kTeachers, d), "DEP" + std::to_string(d) + " Departamento");
  }
  for (int s = 0; s < kLargestSubjects; ++s) {
    // Subject s is at level s % 12 in department s % 60; every third subject gets the format "22",
    // the rest "111".
    b.AddSubject("S" + std::to_string(s), "Asignatura", s % 12, s % kLargestDepartments,
                 s % 3 == 0 ? "22" : "111");
  }
  // A display order other than the records' order.
  for (int p = 0; p < kLargestSubjects; ++p) b.Subject(p).SetOrderEntry(kLargestSubjects - 1 - p);
  std::vector<std::vector<int>> staff(kLargestDepartments);
  for (int t = 1; t <= kLargestTeachers; ++t) {
    // Teachers 1 to 509 cover all 60 departments, so staff[d] is never empty when an entry picks
    // from it; every fourth teacher gets 0 weekly hours, the rest 18.
    int d = t % kLargestDepartments;
    b.AddTeacher("T" + std::to_string(t), "Profesor", d, t % 4 == 0 ? 0 : 18);
    staff[d].push_back(t);
  }
  std::vector<std::pair<int, int>> assigned;
  for (int i = 0; i < entries; ++i) {
    int s = static_cast<int>(random() % kLargestSubjects);
    int d = s % kLargestDepartments;
    // About two thirds of entries get a teacher of the subject's department; the rest get teacher
    // 0, and about one in fifty of those goes to department 63.
    if (random() % 3 != 0) {
      int t = staff[d][random() % staff[d].size()];
      b.AddEntry(t, d, s);
      assigned.emplace_back(t, s);
    } else {
      b.AddEntry(0, random() % 50 == 0 ? 63 : d, s);
    }
  }
  for (int n = 0; n < notes; ++n) {
    // Note kinds cycle by n % 6; a kind 0 note made before any assignment takes the last branch
    // instead.
    int kind = n % 6;
    int d = n % kLargestDepartments;
    if (kind == 0 && !assigned.empty()) {
      auto [t, s] = assigned[random() % assigned.size()];
      b.AddNote(static_cast<uint16_t>(t), static_cast<uint16_t>(s), "Nota de celda");
    } else if (kind == 1) {
      b.AddNote(static_cast<uint16_t>(1 + n % kLargestTeachers), 4202, "Nota de profesor");
    } else if (kind == 2) {
      b.AddNote(static_cast<uint16_t>(512 * d), static_cast<uint16_t>(4096 + n % 12), "Nivel");
    } else if (kind == 3) {
      b.AddNote(static_cast<uint16_t>(512 * d),
                static_cast<uint16_t>(d + kLargestDepartments * (n % 60)), "Nota de asignatura");
    } else if (kind == 4) {
      b.AddNote(static_cast<uint16_t>(512 * d), static_cast<uint16_t>(4200 + n % 4), "Fila");
    } else {
      b.AddNote(static_cast<uint16_t>(1 + n % kLargestTeachers), static_cast<uint16_t>(n % 4092),
                "Quizas huerfana");
    }
  }
  return b;
}

}  // namespace zekodis
