// Control ids of dialog ClaveAcceso (resources/password.rc, shell/win/password_dialog.cpp).
#pragma once

#define IDC_PASSWORD_LABEL 231
#define IDC_PASSWORD_ENTRY 232
#define IDC_PASSWORD_HELP 233
