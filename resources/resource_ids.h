// Ids shared by the resource scripts and the Win32 code. Plain #defines: windres reads this too.
#pragma once

// Number prompts (dialogs PideNumeroEntre / PideNumeroNegEntre)
#define IDC_NUMBER_PROMPT 101
#define IDC_NUMBER_ENTRY 102
#define IDC_NUMBER_SPIN 103
#define IDC_NUMBER_RANGE 104
