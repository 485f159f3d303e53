#pragma once
// The field panel's editing: an edit box's text stored when the box loses the focus, a button
// field's chooser opened when the button gets it, and the change offered to the shown selection.
// The rules are the portable ones of field_commit.h and selection_copy.h.

namespace zekodis::win {

class DataWindow;

// After the window has made its field controls: the format box refuses the keys it does not
// take, and the undo dialog can name the fields of a selection change.
void PrepareFieldControls(DataWindow& window);
// A button field's chooser (level, type, teachers' level, post) on the focus entering it; the
// window's Enter-advances flag tells whether it was closed with Enter.
void OpenFieldChooser(DataWindow& window, int fieldId);
// An edit box lost the focus: its text is stored in the element under the cursor.
void CommitFieldEdit(DataWindow& window, int fieldId);

}  // namespace zekodis::win
