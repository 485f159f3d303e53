// Control ids of the print engine's dialogs TituloImpresion, DialogoImp and FuentesImpresion
// (resources/print.rc, output/win/) and of the preview window's buttons.
#pragma once

#define IDC_PT_TITLE 101
#define IDC_PT_CENTRE_NAME 102
#define IDC_PT_LOGO 103
#define IDC_PT_PREVIEW 104
#define IDC_PT_COLOUR 105
#define IDC_PT_SEVERAL_FONTS 106
#define IDC_PT_NOTES 107
#define IDC_PT_DATE_TIME 108
#define IDC_PT_RIGHT_FOOTER 109
#define IDC_PT_DEFAULTS 110
#define IDC_PT_HELP 111
#define IDC_PT_TEXT_FILE 112
#define IDC_PT_LEVEL63 113
#define IDC_PT_LEVEL63_BUTTON 114
#define IDC_PT_BACKGROUND 115

#define IDC_PRINT_PAGE 120

// FuentesImpresion: per row r (0..7) the face, style, size, sample and ">>" button.
#define IDC_PF_FACE 130
#define IDC_PF_STYLE 140
#define IDC_PF_SIZE 150
#define IDC_PF_SAMPLE 160
#define IDC_PF_EDIT 170
#define IDC_PF_SAVE 180
#define IDC_PF_LOAD 181

// The preview window's buttons.
#define IDC_PV_FIRST 201
#define IDC_PV_PREVIOUS 202
#define IDC_PV_NEXT 203
#define IDC_PV_LAST 204
#define IDC_PV_WHOLE_PAGE 205
#define IDC_PV_PAGE_WIDTH 206
#define IDC_PV_ACTUAL_SIZE 207
#define IDC_PV_PRINT 208
#define IDC_PV_CLOSE 209
#define IDC_PV_PAGE_TEXT 210
