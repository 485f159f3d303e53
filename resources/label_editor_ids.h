// Control ids of the levels, types and posts editors and of their reorder dialogs
// (resources/label_editors.rc, datawin/win/label_editor_dialog.cpp, code_move_dialog.cpp). The
// editors' rows are created with ids 256 + row (abbreviation, or a type's name) and 512 + row
// (name, or a type's letter).
#pragma once

#define IDC_LABELS_FIRST_BOX 256
#define IDC_LABELS_SECOND_BOX 512
#define IDC_LABELS_LEADING_BLANKS 94
#define IDC_LABELS_CAPTION 700
#define IDC_LABELS_MOVE 701
#define IDC_LABELS_SAVE 702
#define IDC_LABELS_RECOVER 703
#define IDC_LABELS_PRINT 704
#define IDC_LABELS_ROWS 705
#define IDC_LABELS_NUMBER_FIRST 800

#define IDC_MOVE_LIST 710
#define IDC_MOVE_SELECTION 711
#define IDC_MOVE_DESELECT 712
#define IDC_MOVE_SORT 713
#define IDC_MOVE_BLANKS 714
#define IDC_MOVE_UNUSED 715
#define IDC_MOVE_PROMPT 716
