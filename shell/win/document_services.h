#pragma once
// Opening and saving the timetable document as the frame and start-up call them, and the undo
// buffers. Each is the one place the frame reaches that service through.
#include <windows.h>

#include <string>

#include "shell/frame_document.h"

namespace zekodis::win {

// 1 opened, 0 not opened (missing, refused, or a message said why), -1 conversion declined.
int OpenTimetableFile(const std::string& path, HWND owner);
// "Abrir...": asks to save first, then the open dialog for timetable files.
int OpenWithDialog(HWND owner);
// "Grabar": 1 written, 0 or -1 not.
int SaveUnderCurrentName(HWND owner);
// "Grabar como..." and AskSave's Yes: 1 written, 0 cancelled, -1 failed.
int SaveWithDialog(HWND owner);
// AskSave's question telling a Yes whose save happened from one whose save did not.
SaveOffer OfferSave(HWND owner);

void ReserveUndoBuffers();
void ResetUndoState();

}  // namespace zekodis::win
