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

// Main frame: windows and dialogs
#define IDC_FRAME_STATUS 26000
#define IDI_PROGRAM 1
#define IDC_RENAME_NAME 201   // dialog RenombrarArchivo
#define IDC_RENAME_OLD 202
#define IDC_ABOUT_TITLE 211   // dialog AcercaDe
#define IDC_ABOUT_MEMORY 212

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
