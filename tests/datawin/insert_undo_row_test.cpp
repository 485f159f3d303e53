// The undo dialog's row of an element inserted in a data window names the element it was
// inserted in front of, as the snapshot holds it; the row of an added one names the new element
// once a newer snapshot holds it.
#include <gtest/gtest.h>

#include "datawin/element_adding.h"
#include "element_school_fixture.h"
#include "shell/codepage.h"

namespace zekodis {
namespace {

class InsertUndoRowTest : public ElementSchoolFixture {};

TEST_F(InsertUndoRowTest, TheRowOfAnInsertNamesTheElementAtTheCursor) {
  ElementAddingState state;
  state.ToggleSkipConfirmation(kTeachers);
  undo.SetActiveWindow(DataWindowId(kTeachers));
  // Shown 0 4 2 5 1 3: position 2 is LUIS.
  ASSERT_EQ(AddElementCommand(doc, ui, undo, state, {kTeachers, true, 2, kAddModeNone}), 6);
  doc.TeacherAt(6).SetAbbreviation("NUEVO");
  ASSERT_EQ(AddElementCommand(doc, ui, undo, state, {kTeachers, false, 2, kAddModeNone}), 7);

  const std::array<UndoRow, kUndoSlots> rows = undo.Rows();
  EXPECT_EQ(rows[1].caption, "Profesores - Insertar");
  EXPECT_EQ(rows[1].element, "LUIS  LUIS" + std::string(31, ' '));
  EXPECT_EQ(rows[0].caption, Cp1252("Profesores - Añadir"));
  EXPECT_EQ(rows[0].element, "");  // the newest: no newer snapshot holds the new element
}

}  // namespace
}  // namespace zekodis
