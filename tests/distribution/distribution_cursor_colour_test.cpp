/*
 * Checks which colour-table place DistributionCursorColourPlace picks for the cursor from a
 * subject, a teacher (either may be -1), the view options and two colouring bytes. Each case
 * expects a ColourPlace of table and entry, or nullopt when nothing colours the cursor.
 */
#include <gtest/gtest.h>

#include <optional>

#include "database/timetable_document.h"
#include "distribution/cursor_colour.h"
#include "distribution/view_settings.h"
#include "support/tod_builder.h"

namespace zekodis {
namespace {

// Subject 0 of level 5 in department 20, colour group 3; teacher 1 of department 62, group 9.
TEST(DistributionCursorColourTest, TheEntryThatColoursTheCursorElementInThePane) {
  TodFileBuilder b;
  b.AddSubject("MAT", "Matemáticas", 5, 20);
  b.Subject(0).SetColourGroup(3);
  b.AddTeacher("ANA", "Ana", 62, 18);
  b.Teacher(1).SetColourGroup(9);
  ScriptedPrompter ui;
  TimetableDocument doc;
  ASSERT_EQ(LoadTod(b.Build(), doc, ui), 1);

  ViewOptions departments;
  departments.backgroundTable = 2;
  // Both option sets use background table 2; with departments, the byLevel bytes passed in do not
  // change the result, and a cell gives entry 8 plus the subject's department (8 + 20).
  ViewOptions dataColours = departments;
  dataColours.subjectsInDataColour = true;
  dataColours.teachersInDataColour = true;
  const uint8_t byLevelTable1 = 0x05;   // mode 1, table 1
  const uint8_t byGroupsTable3 = 0x0E;  // mode 2, table 3
  struct Case {
    int subject, teacher;
    const ViewOptions& options;
    uint8_t subjectColouring, teacherColouring;
    std::optional<ColourPlace> place;
  } cases[] = {
      {0, 1, departments, byLevelTable1, byLevelTable1, ColourPlace{2, 8 + 20}},  // the cell
      {-1, 1, departments, byLevelTable1, byLevelTable1, ColourPlace{2, 2}},      // the row
      {0, -1, dataColours, byLevelTable1, 0, ColourPlace{1, 8 + 5}},
      {0, -1, dataColours, byGroupsTable3, 0, ColourPlace{3, 8 + 3}},
      {-1, 1, dataColours, 0, byGroupsTable3, ColourPlace{3, 8 + 9}},
      {-1, 1, dataColours, byLevelTable1, 0x00, std::nullopt},  // no data colour
      {-1, -1, departments, byLevelTable1, byLevelTable1, std::nullopt},
  };
  // With data colours, the bytes pick the table and the key: table 1 with level 5, or table 3 with
  // colour group 3 or 9. A zero teacher byte on a teacher row gives nullopt.
  for (const Case& c : cases) {
    EXPECT_EQ(DistributionCursorColourPlace(doc, c.subject, c.teacher, c.options,
                                            c.subjectColouring, c.teacherColouring),
              c.place)
        << c.subject << " " << c.teacher << " " << int{c.subjectColouring};
  }
}

}  // namespace
}  // namespace zekodis
