// Ids shared by the resource scripts and the Win32 code. Plain #defines: windres reads this too.
#pragma once

// Number prompts (dialogs PideNumeroEntre / PideNumeroNegEntre)
#define IDC_NUMBER_PROMPT 101
#define IDC_NUMBER_ENTRY 102
#define IDC_NUMBER_SPIN 103
#define IDC_NUMBER_RANGE 104

// Main frame: commands of menu and accelerator table DIROVERTOD. The status-bar help of a
// command is the message with the command's number; a popup shows its first item's id minus
// its depth (1000 for "&Archivo").
#define IDM_CONTEXT_MENUS 994
#define IDM_EDITOR 999
#define IDM_NEW 1001
#define IDM_OPEN 1002
#define IDM_SAVE 1003
#define IDM_SAVE_AS 1004
#define IDM_FILE_MANAGER 1005
#define IDM_COLOURS 1009
#define IDM_INITIAL_CONDITIONS 1012
#define IDM_PASSWORD 1017
#define IDM_DATA_FONT 1019
#define IDM_DEFAULT_PLACES 1020
#define IDM_PRINT_SUBJECTS 1022
#define IDM_PRINT_TEACHERS 1025
#define IDM_CHANGE_CURSOR 1039
#define IDM_PRINT_FONTS 1047
#define IDM_EXIT 1059
#define IDM_SUBJECTS 1101
#define IDM_TEACHERS 1104
#define IDM_REOPEN_LAST 1110
#define IDM_MODIFIED 1116
#define IDM_HELP 1161
#define IDM_HELP_CONTENTS 1162
#define IDM_HELP_INDEX 1163
#define IDM_ABOUT 1165
#define IDM_RECENT_HELP_CONTEXT 1169
#define IDM_VISIT_WEB_PAGE 1280
#define IDM_FRAME_TO_CORNER 1467
#define IDM_RECENT_FIRST 2200  // 2200..2209: "&0) " .. "&9) " and a recent file
#define IDM_RECENT_LAST 2209
#define IDM_DISTRIBUTION 2503
#define IDM_PRINT_DISTRIBUTION 2561
#define IDM_PRINT_DEPARTMENT_HOURS 2579
#define IDM_CENTRE_NAME 6320  // "Nombre del centro..."; its status help is message 6320

// Main frame: windows and dialogs
#define IDC_FRAME_STATUS 26000
#define IDI_PROGRAM 1
#define IDC_RENAME_NAME 201  // dialog RenombrarArchivo
#define IDC_RENAME_OLD 202
#define IDC_ABOUT_TITLE 211  // dialog AcercaDe
#define IDC_ABOUT_MEMORY 212
#define IDC_CENTRE_NAME 221  // dialog EscribaNombreCentro

// Dialog DeshacerCambios: row a (0..8) has the time button 100 + a (its id is the age it
// returns) and the mark, caption, element and label controls of the ranges below.
#define IDC_UNDO_TIME_FIRST 100
#define IDC_UNDO_MARK_FIRST 110
#define IDC_UNDO_CAPTION_FIRST 120
#define IDC_UNDO_ELEMENT_FIRST 130
#define IDC_UNDO_LABEL_FIRST 140
#define IDC_UNDO_ROWS 9
// Dialog AnexarArc
#define IDC_APPEND_NAME 150
#define IDC_APPEND_REPLACE 151
#define IDC_APPEND_DATA 152

// Distribution window (class DiroVerReparto): commands of menu and accelerator table
// DIROVERREPARTO that the window itself handles.
#define IDM_DV_CELLS_LEFT 1094
#define IDM_DV_CELLS_RIGHT 1095
#define IDM_DV_ROW_UP 1096
#define IDM_DV_ROW_DOWN 1097
#define IDM_DV_FIRST_ROW 1098
#define IDM_DV_LAST_ROW 1099
#define IDM_DV_OPEN 1201
#define IDM_DV_ROW_START 1346  // "Inicio fila cursor"
#define IDM_DV_ROW_END 1347    // "Fin fila cursor"
#define IDM_DV_WIDEN_CELLS 1532
#define IDM_DV_NARROW_CELLS 1533
#define IDM_DV_RAISE_ROWS 1534
#define IDM_DV_LOWER_ROWS 1535
#define IDM_DV_BACKGROUND_TABLE 1731
#define IDM_DV_CURSOR_COLOUR 1732
#define IDM_DV_CLOSE 1851
#define IDM_DV_TEACHERS_UNDER_SUBJECTS 2506
#define IDM_DV_NEXT_LIST 2507
#define IDM_DV_PREVIOUS_LIST 2508
#define IDM_DV_UPPER_LEFT_BAR_LEFT 2526
#define IDM_DV_UPPER_LEFT_BAR_RIGHT 2527
#define IDM_DV_UPPER_RIGHT_BAR_LEFT 2528
#define IDM_DV_UPPER_RIGHT_BAR_RIGHT 2529
#define IDM_DV_LOWER_BAR_LEFT 2530
#define IDM_DV_LOWER_BAR_RIGHT 2531
#define IDM_DV_HORIZONTAL_BAR_UP 2532
#define IDM_DV_HORIZONTAL_BAR_DOWN 2533
#define IDM_DV_HIDE_NOTES 2537
#define IDM_DV_SUBJECTS_DATA_COLOUR 2538
#define IDM_DV_TEACHERS_DATA_COLOUR 2539
#define IDM_DV_ENLARGE_NOTE 2553
#define IDM_DV_MISPLACED_DATA_ORDER 2554
#define IDM_DV_NO_SURPLUS_HIGHLIGHT 2562
#define IDM_DV_UNDO 9981
// Commands of the same menu that change the distribution, the notes and the printouts.
#define IDM_DV_BLOCK_DATA 2504
#define IDM_DV_EDIT_TEACHER_HOURS 2505
#define IDM_DV_CLEAR_TEACHER 2509
#define IDM_DV_CLEAR_TEACHERS_DEPARTMENTS 2510
#define IDM_DV_DELETE_CURSOR_SUBJECT 2511
#define IDM_DV_DELETE_DEPARTMENT_SUBJECTS 2512
#define IDM_DV_DELETE_NO_DEPARTMENT_SUBJECTS 2513
#define IDM_DV_DUPLICATE_CURSOR_SUBJECT 2514
#define IDM_DV_DELETE_CURSOR_NOTE 2515
#define IDM_DV_DELETE_DEPARTMENT_NOTES 2516
#define IDM_DV_CHANGE_TEACHER 2517
#define IDM_DV_CHANGE_DEPARTMENT 2518
#define IDM_DV_FIND_SUBJECT 2519
#define IDM_DV_PREVIOUS_NOTE 2520
#define IDM_DV_NEXT_NOTE 2521
#define IDM_DV_FIND_TEACHER 2522
#define IDM_DV_DELETE_CHOSEN_SUBJECTS 2523
#define IDM_DV_CLEAR_CHOSEN_TEACHERS 2524
#define IDM_DV_CHANGE_TEACHER_ALL 2525
#define IDM_DV_MOVE_ONE 2534
#define IDM_DV_MOVE_ALL 2535
#define IDM_DV_CANCEL_MODE 2536
#define IDM_DV_PRINT_DEPARTMENT_HOURS_LIST 2540
#define IDM_DV_PRINT_DEPARTMENTS 2541
#define IDM_DV_PRINT_TEACHERS 2542
#define IDM_DV_PRINT_MISPLACED 2543
#define IDM_DV_PRINT_NO_DEPARTMENT 2544
#define IDM_DV_PRINT_NOTES 2545
#define IDM_DV_PRINT_GENERAL_DEPARTMENTS 2546
#define IDM_DV_EDIT_NOTES 2547
#define IDM_DV_OWN_DEPARTMENT 2550
#define IDM_DV_EMPTY_DEPARTMENTS 2551
#define IDM_DV_MOVE_UNASSIGNED 2552
#define IDM_DV_ADD_SUBJECTS 2555
#define IDM_DV_ORIGIN_NOTES 2556
#define IDM_DV_BLOCK_NOTES 2557
#define IDM_DV_FIND_IN_NOTES 2558
#define IDM_DV_CHANGE_TEACHER_LEVEL 2559
#define IDM_DV_PRINT_GENERAL_TEACHERS 2560
#define IDM_DV_SET_ASSIGNED_HOURS 2563
#define IDM_DV_HIGHLIGHT_DEPARTMENT 2580

// Distribution window: child windows
#define IDC_DV_DEPARTMENTS 1
#define IDC_DV_SUBJECTS 26
#define IDC_DV_SUBJECTS_CELLS 27
#define IDC_DV_NO_DEPARTMENT 28
#define IDC_DV_NO_DEPARTMENT_CELLS 29
#define IDC_DV_MISPLACED 30
#define IDC_DV_MISPLACED_CELLS 31
#define IDC_DV_TEACHERS 32
#define IDC_DV_TEACHERS_CELLS 33
#define IDC_DV_UPPER_LEFT_BAR 93
#define IDC_DV_UPPER_RIGHT_BAR 94
#define IDC_DV_LOWER_BAR 98
#define IDC_DV_HORIZONTAL_BAR 99
#define IDC_DV_SUBJECT_NOTE 102
#define IDC_DV_TEACHER_NOTE 103
#define IDC_DV_SUBJECT_DESCRIPTION 300
#define IDC_DV_TEACHER_DESCRIPTION 301
#define IDC_DV_SUBJECT_NOTE_LABEL 302
#define IDC_DV_TEACHER_NOTE_LABEL 303
#define IDC_DV_MOVE_PROMPT 304
#define IDC_DV_DRAG_IMAGE 1000
#define IDC_DV_STATUS 26001

// Distribution window: dialogs ElijaTablaReparto (a radio button per background table, 1..4)
// and NotasQuitadas
#define IDC_DV_TABLE_FIRST 101
#define IDC_DV_REMOVED_NOTES_TITLE 100
#define IDC_DV_REMOVED_NOTES_LIST 200
#define IDC_DV_REMOVED_NOTES_SHIFT 224

// Dialog NotasReparto (the notes of the selected departments): the list and its shift bar, the
// selected item's position, department heading, teacher or level and subject, the note's text
// and the buttons; dialog ElijaEleNota (the item a new note is for): its list.
#define IDC_NOTES_LIST 200
#define IDC_NOTES_SHIFT 224
#define IDC_NOTES_POSITION 100
#define IDC_NOTES_HEADING 101
#define IDC_NOTES_OWNER 102
#define IDC_NOTES_SUBJECT 103
#define IDC_NOTES_TEXT 31
#define IDC_NOTES_FIND 110
#define IDC_NOTES_ADD 111
#define IDC_NOTES_DELETE 112
#define IDC_NOTES_DELETE_ALL 113
#define IDC_NOTES_PRINT 114
#define IDC_NOTE_ITEM_LIST 200

// Data windows (class DiroVerDat, menus and accelerator tables DIROVERDATA / DIROVERDATP):
// commands of their own. Save, save as, exit, help and the editor use the frame's ids.
#define IDM_DW_NEXT_FIELD 899
#define IDM_DW_PREVIOUS_FIELD 901
#define IDM_DW_ENTER 902
#define IDM_DW_ALT_UP 903
#define IDM_DW_ALT_DOWN 904
#define IDM_DW_ALT_LEFT 905
#define IDM_DW_ALT_RIGHT 906
#define IDM_DW_REPLACE 1176
#define IDM_DW_FIELD_HELP 1180
#define IDM_DW_EXPORT_DBF 1181
#define IDM_DW_EXPORT_SDF 1182
#define IDM_DW_EXPORT_DEL 1183
#define IDM_DW_IMPORT_ABBREVIATION 1184
#define IDM_DW_IMPORT_NAME 1185
#define IDM_DW_IMPORT_ABBR_NAME_FORMAT_CODE 1186
#define IDM_DW_IMPORT_ABBR_NAME_CODE 1187
#define IDM_DW_FIRST_ELEMENT 1193
#define IDM_DW_LAST_ELEMENT 1194
#define IDM_DW_FIRST_EQUAL_ORDER 1195
#define IDM_DW_LAST_EQUAL_ORDER 1196
#define IDM_DW_OPEN 1201
#define IDM_DW_OPEN_DATA 1202
#define IDM_DW_SAVE_DATA 1203
#define IDM_DW_DATA_FILE_OTHER 1204
#define IDM_DW_CLOSE 1205
#define IDM_DW_ADD_DATA 1206
#define IDM_DW_SKIP_ADD_CONFIRMATION 1209
#define IDM_DW_DELETE 1211
#define IDM_DW_UNDO 1216
#define IDM_DW_PRINT_FIELDS 1217
#define IDM_DW_TOOLTIPS 1218
#define IDM_DW_ENTER_NONE 1221  // 1221..1225: Enter direction 0..4
#define IDM_DW_ENTER_NORTH 1222
#define IDM_DW_ENTER_SOUTH 1223
#define IDM_DW_ENTER_EAST 1224
#define IDM_DW_ENTER_WEST 1225
#define IDM_DW_ADD_MODE_DRAG 1226
#define IDM_DW_ADD_MODE_PATTERN 1227
#define IDM_DW_DEFINE_PATTERN 1228
#define IDM_DW_INVERT_SELECTION 1229
#define IDM_DW_SORT 1231
#define IDM_DW_CANCEL_ORDER 1232
#define IDM_DW_INSERT 1233
#define IDM_DW_MOVE 1234
#define IDM_DW_REORDER 1235
#define IDM_DW_NEXT_EQUAL_FIELD 1236
#define IDM_DW_PREVIOUS_EQUAL_FIELD 1237
#define IDM_DW_EDIT_LEVELS 1241
#define IDM_DW_EDIT_TYPES 1242
#define IDM_DW_GO_TO 1243
#define IDM_DW_FIND 1244
#define IDM_DW_RECOVER_CURRENT_SELECTION 1245
#define IDM_DW_CANCEL 1246
#define IDM_DW_SELECT_ALL 1247
#define IDM_DW_ADD 1248
#define IDM_DW_CHANGE_CASE 1278
#define IDM_DW_NAMES 1434
#define IDM_DW_WIDER 1532
#define IDM_DW_NARROWER 1533
#define IDM_DW_TALLER 1534
#define IDM_DW_LOWER 1535
#define IDM_DW_CURSOR_COLOUR 1732
#define IDM_DW_NO_REORDER_ON_ENTRY 1827
#define IDM_DW_REPAINT 1841
#define IDM_DW_ELEMENT_COLOURS 1871
#define IDM_DW_SAVE_SELECTION_AS 1873
#define IDM_DW_RECOVER_SELECTION 1874
#define IDM_DW_SELECT 1877
#define IDM_DW_DUPLICATE_BY_LEVELS 1879
#define IDM_DW_ABBREVIATIONS 1880
#define IDM_DW_SELECT_EQUAL_VALUE 1881
#define IDM_DW_NEXT_EQUAL_ORDER 1883
#define IDM_DW_SELECT_BY_LEVELS_TYPES 1887
#define IDM_DW_SELECT_PREVIOUS_NEXT_EQUAL 1890
#define IDM_DW_SELECTED_FIRST 1947
#define IDM_DW_SELECTED_LAST 1948
#define IDM_DW_SELECT_BY_TEACHER_LEVELS 2009
#define IDM_DW_EDIT_POSTS 2459
#define IDM_DW_SELECT_BY_POSTS 2460
#define IDM_DW_SIZE_TO_DIALOGS 2469
#define IDM_DW_DISTRIBUTION_MEMBERSHIP 2548
#define IDM_DW_EQUAL_ABBREVIATION 2549
#define IDM_DW_ADD_KEY 12480

// Dialog ElijaColorDatos of the data windows: a radio button per colouring mode (0..3) and per
// background table (0..3).
#define IDC_DW_COLOUR_MODE_FIRST 101
#define IDC_DW_COLOUR_TABLE_FIRST 111

// Dialog BuscarCad (find a text)
#define IDC_FIND_TEXT 301
#define IDC_FIND_UP 302
#define IDC_FIND_DOWN 303
#define IDC_FIND_CASE 304
#define IDC_FIND_ACCENTS 305

// Dialog ElijaCorrespondencia (elements of a file being added against the current ones)
#define IDC_CORR_CURRENT 321
#define IDC_CORR_FILE 322
#define IDC_CORR_CURRENT_UNPAIRED 323
#define IDC_CORR_FILE_UNPAIRED 324
#define IDC_CORR_NEXT_CURRENT 325
#define IDC_CORR_NEXT_FILE 326
#define IDC_CORR_IGNORE_LEVEL 327
#define IDC_CORR_AUTO 328
#define IDC_CORR_CLEAR 329
#define IDC_CORR_FIND 330

// Dialog OrdenarDatosAP (sort keys of the data windows)
#define IDC_SORT_FIELDS 401
#define IDC_SORT_ALPHABETICAL 402
#define IDC_SORT_ASCENDING 403
#define IDC_SORT_DESCENDING 404
#define IDC_SORT_CURRENT 405
#define IDC_SORT_NEW 406
#define IDC_SORT_REMOVE_LAST 407

// Dialog ElijaDato (the element chooser). The list is control 200, created over its placeholder;
// the size and names buttons carry the data windows' commands 1532-1535 and 1434.
#define IDC_CHOOSER_LIST 200
#define IDC_CHOOSER_TITLE 501
#define IDC_CHOOSER_POSITION 502
#define IDC_CHOOSER_DESCRIPTION 503
#define IDC_CHOOSER_GOTO 504
#define IDC_CHOOSER_GOTO_SPIN 505
#define IDC_CHOOSER_SORT 506
#define IDC_CHOOSER_FIND 507
#define IDC_CHOOSER_BACKWARD 508

// Dialog PideNumeroSelec (the number of a saved selection): per column n (0..4) a button whose
// id is 520 + n, a list, a count, and above columns 1..4 a name.
#define IDC_SELNUM_CAPTION 511
#define IDC_SELNUM_DESCRIPTION 512
#define IDC_SELNUM_NEW 513
#define IDC_SELNUM_BUTTON_FIRST 520
#define IDC_SELNUM_LIST_FIRST 530
#define IDC_SELNUM_COUNT_FIRST 540
#define IDC_SELNUM_NAME_FIRST 550

// Dialog PideTipoSel (how a condition meets the shown selection): its three answers and the
// check box "Negar la condición"
#define IDC_SELTYPE_START 421
#define IDC_SELTYPE_AND 422
#define IDC_SELTYPE_OR 423
#define IDC_SELTYPE_NEGATE 424

// Dialog PideCampoDatosAP (the field of "Seleccionar igual valor actual...")
#define IDC_SELFIELD_LIST 431

// Dialog ElijaCargo2 (posts to select teachers by)
#define IDC_POSTS_LIST 441

// Dialog ElijaDepas (several departments): the number of the focused item and the list
#define IDC_DEPARTMENT_NUMBER 100
#define IDC_DEPARTMENT_LIST 200
// ... and the check boxes of ElijaDepar's changing and highlighting forms
#define IDC_DEPARTMENT_SET_OWN 111
#define IDC_DEPARTMENT_FIRST 112

// Dialog HazSelImpresion (the element selection). The list is control 200, created over its
// placeholder; the list display buttons carry the commands the keyboard filter makes of
// Ctrl+Shift+End (31000) and Ctrl+Shift with the arrows (31000 + the key's code).
#define IDC_SELSET_ALL 150
#define IDC_SELSET_LIST 200
#define IDC_SELSET_TITLE 202
#define IDC_SELSET_COUNT 204
#define IDC_SELSET_DESCRIPTION 205
#define IDC_SELSET_LEVELS 300
#define IDC_SELSET_LEVELS_TITLE 302
#define IDC_SELSET_LEVEL_COUNT 304
#define IDC_SELSET_TYPES 400
#define IDC_SELSET_TYPES_TITLE 401
#define IDC_SELSET_TYPE_COUNT 404
#define IDC_SELSET_SELECTION_FIRST 490
#define IDC_SELSET_EXCLUSIVE 499
#define IDC_SELSET_CHOOSE 500
#define IDC_SELSET_UNCHOOSE 501
#define IDC_SELSET_SAVE 502
#define IDC_SELSET_INVERT 503
#define IDC_SELSET_EQUAL_ABBREVIATION 979
#define IDC_SELSET_SORT 980
#define IDC_SELSET_FIND 999
#define IDC_SELSET_NAMES 31000
#define IDC_SELSET_NARROWER 31037
#define IDC_SELSET_TALLER 31038
#define IDC_SELSET_WIDER 31039
#define IDC_SELSET_LOWER 31040

// Dialog EditaCampoDatos (EditNumberField): one number per element of a kind, typed in place in
// edit 1000 over the list, with the selection tools of HazSelImpresion. The list is control
// 200, created over its placeholder.
#define IDC_NUMFIELD_ALL 150
#define IDC_NUMFIELD_LIST 200
#define IDC_NUMFIELD_POSITION 201
#define IDC_NUMFIELD_CAPTION 202
#define IDC_NUMFIELD_COUNT_LABEL 203
#define IDC_NUMFIELD_COUNT 204
#define IDC_NUMFIELD_DESCRIPTION 205
#define IDC_NUMFIELD_LEVELS 300
#define IDC_NUMFIELD_LEVELS_TITLE 302
#define IDC_NUMFIELD_LEVEL_COUNT_LABEL 303
#define IDC_NUMFIELD_LEVEL_COUNT 304
#define IDC_NUMFIELD_SELECTION_FIRST 490
#define IDC_NUMFIELD_PREVIOUS 498
#define IDC_NUMFIELD_NEXT 499
#define IDC_NUMFIELD_CHOOSE 500
#define IDC_NUMFIELD_UNCHOOSE 501
#define IDC_NUMFIELD_SAVE 502
#define IDC_NUMFIELD_INVERT 503
#define IDC_NUMFIELD_PRINT 978
#define IDC_NUMFIELD_EQUAL_ABBREVIATION 979
#define IDC_NUMFIELD_SORT 980
#define IDC_NUMFIELD_FIND 999
#define IDC_NUMFIELD_EDIT 1000

// The field panel's choosers ElijaNivel0, ElijaCargo0 (one level or post, or the second one),
// ElijaNivel2 (levels to duplicate), ElijaTipos (type bits, how they meet the element's) and
// dialog PrefeSelec (a name's or abbreviation's change or whole value to the selection)
#define IDC_FIELDCHOOSER_TITLE 601
#define IDC_FIELDCHOOSER_LIST 602
#define IDC_FIELDCHOOSER_NUMBER 603
#define IDC_FIELDCHOOSER_SECOND 604
#define IDC_FIELDCHOOSER_SET_SECOND 605
#define IDC_FIELDCHOOSER_CLEAR_SECOND 606
#define IDC_TYPES_ADD 611
#define IDC_TYPES_REMOVE 612
#define IDC_PREFESELEC_CHANGES 621
#define IDC_PREFESELEC_VALUE 622
