#pragma once
// What the data window takes from the editing of fields and elements, which the program does
// not have yet: until it does, the field boxes are read-only, a button field's chooser does not
// open, and the editing commands are rows without a handler in the window's command table.

namespace zekodis::win {

class DataWindow;

// A field's chooser (level, type, teachers' level, post) on the focus entering its button.
void OpenFieldChooser(DataWindow& window, int fieldId);

}  // namespace zekodis::win
