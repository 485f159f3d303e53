#pragma once
// Opening and saving the timetable document as the frame and start-up call them, and the undo
// buffers. Each is the one place the frame reaches that service through.
#include <windows.h>

#include <functional>
#include <string>

#include "database/file_flows.h"
#include "database/flow_result.h"
#include "shell/frame_document.h"

namespace zekodis::win {

// kDone opened, kFailed not opened (missing, refused, or a message said why), kDeclined
// conversion declined.
FlowResult OpenTimetableFile(const std::string& path, HWND owner);
// "Abrir...": asks to save first, then the open dialog for timetable files. True when a file was
// opened; its callers only go on with the new document.
bool OpenWithDialog(HWND owner);
// "Grabar": kDone written, kFailed not.
FlowResult SaveUnderCurrentName(HWND owner);
// "Grabar como..." and AskSave's Yes: kDone written, kCancelled, kFailed.
FlowResult SaveWithDialog(HWND owner);
// AskSave's question telling a Yes whose save happened from one whose save did not.
SaveOffer OfferSave(HWND owner);
// Any file-name flow with the program around it (the save dialogs of the side files).
FlowResult RunFileFlow(HWND owner, const std::function<FlowResult(FileFlowContext&)>& flow);

// The auxiliary files (colour tables, palettes, print fonts) through the program's dialogs.
FlowResult RunAuxFileFlow(HWND owner, int kind, FileFlowMode mode, AuxFileData& data);

// The file chooser of the levels and types files (pattern "*.niv" or "*.tip"): for kOpen the
// chosen file open for reading, else the new file open for writing; empty when cancelled.
FileHandle ChooseLabelFile(HWND owner, FileFlowMode mode, std::string_view pattern);

void ReserveUndoBuffers();
void ResetUndoState();

}  // namespace zekodis::win
