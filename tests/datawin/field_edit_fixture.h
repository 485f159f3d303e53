#pragma once
// The selection tests' small school with an undo history, for the field editing tests: the
// context of an edit on a record of a kind, as the data window gives it.
#include "database/undo.h"
#include "datawin/field_commit.h"
#include "selection_fixture.h"

namespace zekodis {

class FieldEditFixture : public SelectionFixture {
 protected:
  void SetUp() override {
    SelectionFixture::SetUp();
    ASSERT_TRUE(undo.Reserve(ui, doc));
    undo.ResetUndo(doc);
    undo.SetClock([] { return 0; });
  }
  FieldEditContext Context(int kind, int record) {
    return {doc, ui, undo, kind, record, kind == kTeachers ? 1 : 0};
  }

  UndoHistory undo;
};

}  // namespace zekodis
