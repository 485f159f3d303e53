#include "shell/win/document_services.h"

#include <windows.h>
#include <commdlg.h>

#include <array>
#include <cstring>

#include "database/parameter_limits.h"
#include "database/tod_reader.h"
#include "database/tod_version.h"
#include "shell/frame_command_line.h"
#include "shell/messages.h"
#include "shell/settings_recent.h"
#include "shell/win/editor_host.h"
#include "shell/win/main_frame.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"

namespace zekodis::win {
namespace {

bool FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool OnFixedDrive(const std::string& path) {
  if (path.size() < 3 || path[1] != ':') return false;
  char root[] = {path[0], ':', '\\', '\0'};
  return GetDriveTypeA(root) == DRIVE_FIXED;
}

TodReadOptions ReadOptions() {
  TodReadOptions options;
  std::array<uint8_t, kDescriptorsSize> descriptors{};
  if (Settings().IsOpen() && Settings().ReadDescriptors(Ui(), descriptors)) {
    options.limits = ParameterLimits::FromDescriptors(descriptors);
  }
  const SharedGdiObjects& gdi = Program().gdi;
  if (gdi.fixedChar.cx > 0) options.cell = {gdi.fixedChar.cx, gdi.fixedChar.cy};
  return options;
}

class BusyCursor {
 public:
  BusyCursor() : previous_(SetCursor(LoadCursorA(nullptr, IDC_WAIT))) {}
  ~BusyCursor() { SetCursor(previous_ != nullptr ? previous_ : LoadCursorA(nullptr, IDC_ARROW)); }

 private:
  HCURSOR previous_;
};

// Versions 18 only: the conversion chain of older files is not part of the program yet, so a
// file that needs it is not opened.
int ReadCurrentVersion(const std::string& path) {
  BusyCursor busy;
  TodVersionTest test = TestTimetableVersionOfFile(path, Ui());
  if (test.result == TodVersionResult::kDeclined) return -1;
  if (test.result != TodVersionResult::kRead) return 0;
  return ReadTimetableFile(path, Document(), Ui(), ReadOptions());
}

void AfterOpening(const std::string& path) {
  TimetableDocument& doc = Document();
  doc.modified.SetLoadedOrSaved();
  ResetUndoState();
  doc.fileName = path.substr(0, ExtensionStart(path));
  UpdateFrameRecentFiles(0);
  if (OnFixedDrive(path)) Program().paths.defaultFolder = FolderOf(path);
  SetEditorText(doc.notesText);
  ShowFileNameInStatus();
}

}  // namespace

int OpenTimetableFile(const std::string& path, HWND owner) {
  if (!FileExists(path)) return 0;
  std::string extension = path.substr(ExtensionStart(path));
  if (!EqualsIgnoringCase(extension, ".tod")) return 0;
  int result = ReadCurrentVersion(path);
  if (result == 1) AfterOpening(path);
  return result;
}

int OpenWithDialog(HWND owner) {
  if (AskSave(owner) == 2) return 0;
  const std::string& current = Document().fileName;
  std::string initialFolder = current.empty() ? std::string() : FolderOf(current);
  if (initialFolder.empty()) initialFolder = Program().paths.defaultFolder;
  std::array<char, MAX_PATH> name{};
  if (!current.empty()) {
    std::string preset = current.substr(current.find_last_of('\\') + 1);
    std::strncpy(name.data(), preset.c_str(), name.size() - 1);
  }
  static const char kFilter[] =
      "*.tod\0*.tod\0*.to6\0*.to6\0*.to5\0*.to5\0*.to4\0*.to4\0*.to3\0*.to3\0";
  for (;;) {
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = kFilter;
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    dialog.lpstrInitialDir = initialFolder.empty() ? nullptr : initialFolder.c_str();
    dialog.lpstrDefExt = "tod";
    dialog.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    BeginModal();
    BOOL chosen = GetOpenFileNameA(&dialog);
    EndModalDialog();
    if (!chosen) return 0;
    std::string path = name.data();
    if (FileExists(path)) return OpenTimetableFile(path, owner);
    Ui().ShowErrorWithText(msg::kFileNotFound, path, '\n');
  }
}

// The timetable writer is not part of the program yet: nothing is written and the caller is
// told so, which keeps AskSave from dropping the changes.
int SaveUnderCurrentName(HWND) { return 0; }
int SaveWithDialog(HWND) { return 0; }

// Undo snapshots are not part of the program yet.
void ReserveUndoBuffers() {}
void ResetUndoState() {}

}  // namespace zekodis::win
