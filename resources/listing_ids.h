// Control ids of dialogs PideImpReparto, PideImpHorReparto and TituloHtml
// (resources/listing_dialogs.rc, distribution/win/listing_dialog.cpp,
// output/win/html_title_dialog.cpp).
#pragma once

#define IDC_LISTING_PRINT_NOTES 100
#define IDC_LISTING_PAGE_PER_DEPARTMENT 101
#define IDC_LISTING_DEFAULTS 102
#define IDC_LISTING_HTML 103
#define IDC_LISTING_LABEL_FIRST 400 /* 400..405: "Cadenas a imprimir" 1 to 6 */

#define IDC_HTML_TITLE 500
#define IDC_HTML_TABLE_FIRST 510 /* 510..513 tables 1 to 4, 514 "Ninguna" */
#define IDC_HTML_BACKGROUND_TABLE 520
