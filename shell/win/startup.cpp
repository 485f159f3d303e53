/*
 * Runs the program from start to end. StartUp builds the paths, opens the settings file, registers
 * the classes and creates the frame and the shared GDI objects. It then deals with the leftover
 * backup, the password, the document and the starting file in a fixed order, stopping at the first
 * failure. RunMessageLoop offers each message first to the modeless dialog, then to the
 * accelerators of whichever window has the keys, and only then dispatches it. EndOfRun follows
 * only a completed start, while Release is called whether or not start-up finished; the shared
 * state lives in Program(), App(), Settings() and Document().
 */
#include "shell/win/startup.h"

#include <commctrl.h>

#include <cstdlib>

#include "database/parameter_normalisation.h"
#include "shell/centre_name.h"
#include "shell/frame_command_line.h"
#include "shell/messages.h"
#include "shell/platform.h"
#include "shell/settings_layout.h"
#include "shell/win/app_windows.h"
#include "shell/win/centred_message_box.h"
#include "shell/win/document_services.h"
#include "shell/win/editor_host.h"
#include "shell/win/frame_entry_points.h"
#include "shell/win/hover_popup.h"
#include "shell/win/keyboard_filter.h"
#include "shell/win/leftover_backup.h"
#include "shell/win/main_frame.h"
#include "shell/win/program_state.h"
#include "shell/win/shared_gdi.h"
#include "shell/win/win_prompter.h"
#include "shell/win/window_classes.h"

namespace zekodis::win {
namespace {

constexpr int kMinimumScreenWidth = 800;
constexpr int kMinimumScreenHeight = 600;
constexpr char kHelpFileName[] = "VIVEDIVI.CHM";
constexpr char kBackupFileName[] =
    "\xB1"
    "bk"
    "\xB1"
    ".tod";
constexpr char kPreviewFileName[] = "zeko_pre.vpe";
constexpr size_t kDriveBufferPerDrive = 260;

// The screen size is stored in Program() even when it is too small. If either side is below the
// minimum, an unowned error box is shown and start-up stops; for example, 1024 by 576 fails on its
// height.
bool ScreenIsLargeEnough() {
  HDC info = CreateICA("DISPLAY", nullptr, nullptr, nullptr);
  Program().screenWidth = GetDeviceCaps(info, HORZRES);
  Program().screenHeight = GetDeviceCaps(info, VERTRES);
  DeleteDC(info);
  if (Program().screenWidth >= kMinimumScreenWidth &&
      Program().screenHeight >= kMinimumScreenHeight) {
    return true;
  }
  std::string text(LoadMessage(msg::kScreenTooSmall));
  CentredMessageBox(nullptr, text.c_str(), nullptr, MB_OK | MB_ICONERROR);
  return false;
}

// Every path is the folder joined directly to a file name, which relies on ProgramFolder ending in
// a backslash.
void BuildPaths() {
  ProgramPaths& paths = Program().paths;
  paths.folder = ProgramFolder();
  paths.settings = paths.folder + kSettingsFileName;
  paths.help = paths.folder + kHelpFileName;
  paths.backup = paths.folder + kBackupFileName;
}

// The settings file is held by a copy of the program that is already running: bring that
// copy's front window forward. False when no copy of the program holds it.
bool BringFirstCopyForward() {
  // A running copy is recognised by its frame class. GetLastActivePopup returns a dialog that copy
  // has open, so that dialog, rather than the frame beneath it, is brought forward.
  HWND frame = FindWindowA(kFrameClass, nullptr);
  if (frame == nullptr) return false;
  HWND front = GetLastActivePopup(frame);
  if (front == nullptr) front = frame;
  SetForegroundWindow(front);
  ShowWindow(front, SW_SHOWNORMAL);
  InvalidateRect(front, nullptr, TRUE);
  UpdateWindow(front);
  return true;
}

bool OpenSettings() {
  // Only kOpened lets start-up continue. For kInUse, the other copy is brought forward silently,
  // or the error naming the settings path is shown when no copy is found. kNotFound and kBadFile
  // return false without any box from this function.
  switch (Settings().Open(Win32Platform(), Ui(), Program().paths.settings)) {
    case SettingsOpenStatus::kOpened:
      return true;
    case SettingsOpenStatus::kInUse:
      if (!BringFirstCopyForward()) {
        Ui().ShowErrorWithText(msg::kSettingsFileInUse, Program().paths.settings, '\n');
      }
      return false;
    case SettingsOpenStatus::kNotFound:
    case SettingsOpenStatus::kBadFile:
      return false;
  }
  // Reached only for a status outside the values listed above.
  return false;
}

bool RegisterClassesAndControls(HINSTANCE instance) {
  // App().instance is set only after registration succeeds; LoadMenus in the work windows reads it
  // later.
  if (!RegisterWindowClasses(instance)) return false;
  App().instance = instance;
  INITCOMMONCONTROLSEX controls{sizeof controls,
                                ICC_WIN95_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  return true;
}

bool CreateFrame(HINSTANCE instance) {
  WindowPlacement p = Settings().Placement(kPlaceMainFrame);
  // The stored placement is used only when both its width and height are positive. Otherwise the
  // system picks the position and the frame is 800 by 576.
  bool sized = p.width > 0 && p.height > 0;
  return CreateMainFrame(instance, sized ? p.left : CW_USEDEFAULT, sized ? p.top : CW_USEDEFAULT,
                         sized ? p.width : 800, sized ? p.height : 576) != nullptr;
}

void ShowFrame(int showCommand) {
  // The frame's show state comes only from the stored maximised flag.
  bool maximised = Settings().Placement(kPlaceMainFrame).IsMaximised();
  ShowWindow(App().frame, maximised ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  UpdateWindow(App().frame);
}

void FindFixedDrives() {
  ProgramState& program = Program();
  DWORD present = GetLogicalDrives();
  program.fixedDrives = 0;
  int count = 0;
  // Bits 0 to 25 of the drive mask stand for A to Z; for example, bit 2 is tested as "C:\". Only
  // fixed drives are counted, and the buffer gets 260 zero bytes per drive: two fixed drives give
  // 520 bytes, and none gives an empty buffer.
  for (int d = 0; d < 26; ++d) {
    if (!(present & (1u << d))) continue;
    char root[] = {static_cast<char>('A' + d), ':', '\\', '\0'};
    if (GetDriveTypeA(root) != DRIVE_FIXED) continue;
    program.fixedDrives |= 1u << d;
    ++count;
  }
  program.driveBuffer.assign(kDriveBufferPerDrive * count, '\0');
}

void ShowCentreNameInTitle() {
  std::string name = ReadCentreName(CentreNamePath(Program().paths.settings));
  // The frame keeps its creation title when the centre name is empty.
  if (!name.empty()) SetWindowTextA(App().frame, MainFrameTitle(name).c_str());
}

void LoadAcceleratorTables(HINSTANCE instance) {
  Program().frameAccelerators = LoadAcceleratorsA(instance, kFrameClass);
  Program().editorAccelerators = LoadAcceleratorsA(instance, kEditorClass);
}

void OpenStartingFile(const char* commandLine) {
  HWND frame = App().frame;
  // A file named on the command line takes precedence, and the reopen option is not consulted even
  // if that file fails to open. Otherwise the first recent entry, given the tod extension, is
  // reopened when the option is on. The frame is repainted only on kDone.
  std::string name = CommandLineFileName(commandLine != nullptr ? commandLine : "");
  if (!name.empty()) {
    if (OpenTimetableFile(name, frame) == FlowResult::kDone) InvalidateRect(frame, nullptr, TRUE);
    return;
  }
  if (!Settings().Flag(opt::kReopenLastFile)) return;
  std::string last = Settings().RecentFilePath(Ui(), 0);
  if (!last.empty() && OpenTimetableFile(WithTodExtension(last), frame) == FlowResult::kDone) {
    InvalidateRect(frame, nullptr, TRUE);
  }
}

// Settings must be open before the frame is created, because the frame reads its placement from
// them. The frame must exist before the popup, the editor and the backup dialog that it owns. Any
// false return stops start-up. CheckPasswordAtStart must return exactly 1.
bool StartUp(HINSTANCE instance, const char* commandLine, int showCommand) {
  if (!ScreenIsLargeEnough()) return false;
  BuildPaths();
  if (!OpenSettings()) return false;
  // Critical errors, such as an empty drive, return to the caller instead of showing a system box.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  Program().paths.defaultFolder = Program().paths.folder;
  Program().paths.preview = Program().paths.folder + kPreviewFileName;
  if (!RegisterClassesAndControls(instance)) return false;
  if (!CreateFrame(instance)) return false;
  LoadSharedCursors(instance);
  CreateSystemBrushes();
  CreateSharedFonts();
  CreateHoverPopup(instance, App().frame);
  ShowFrame(showCommand);
  CreateEditorWindow(instance, App().frame);
  InstallKeyboardFilter();
  if (!DealWithLeftoverBackup(App().frame)) return false;
  if (CheckPasswordAtStart() != 1) return false;
  FindFixedDrives();
  if (!Document().ResetDocument(Ui(), true)) return false;
  ShowCentreNameInTitle();
  ComputeDerivedParameters(Document());
  LoadAcceleratorTables(instance);
  UpdateFrameRecentFiles(1);
  OpenStartingFile(commandLine);
  UpdateFrameMenu();
  ReserveUndoBuffers();
  ResetUndoState();
  ShowFileNameInStatus();
  return true;
}

// When the editor is active, only the editor's table is used. When a work window is open, only its
// table is used, and the frame's is not tried even if the work window has none. Otherwise the
// frame's table is used.
bool TranslateProgramAccelerators(MSG& message) {
  const AppWindows& app = App();
  if (app.editorActive) {
    return TranslateAcceleratorA(app.editor, Program().editorAccelerators, &message) != 0;
  }
  if (app.activeChild != nullptr) {
    return app.activeChildAccelerators != nullptr &&
           TranslateAcceleratorA(app.activeChild, app.activeChildAccelerators, &message) != 0;
  }
  return app.frame != nullptr &&
         TranslateAcceleratorA(app.frame, Program().frameAccelerators, &message) != 0;
}

int RunMessageLoop() {
  MSG message{};
  for (;;) {
    BOOL got = GetMessageA(&message, nullptr, 0, 0);
    // GetMessageA returns 0 for WM_QUIT, which ends the loop. It returns -1 on error, and the loop
    // skips that message and continues.
    if (got == 0) break;
    if (got == -1) continue;
    HWND modeless = App().modelessDialog;
    // The modeless dialog gets the first chance at each message, so its keyboard navigation works.
    if (modeless != nullptr && IsDialogMessageA(modeless, &message)) continue;
    // While a preview window exists, no accelerator is translated.
    if (App().preview == nullptr && TranslateProgramAccelerators(message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  // The wParam of WM_QUIT carries the code given to PostQuitMessage.
  return static_cast<int>(message.wParam);
}

// After a normal run: the settings go back to the file and the working files are deleted.
void EndOfRun() {
  Settings().WriteBackSettings(Ui());
  DeleteFileA(Program().paths.preview.c_str());
  DeleteLeftoverBackup();
}

// Whatever was made so far is released, after a normal run or a start-up that stopped.
void Release() {
  ProgramState& program = Program();
  program.driveBuffer.clear();
  // shrink_to_fit releases the buffer's memory, not just its contents.
  program.driveBuffer.shrink_to_fit();
  DeleteSystemBrushes();
  DeleteColourBrushes();
  // The check is needed because Release also runs when opening the settings failed.
  if (Settings().IsOpen()) Settings().Close(Ui());
  DeleteSharedFonts();
  if (App().modelessDialog != nullptr) DestroyWindow(App().modelessDialog);
  App().modelessDialog = nullptr;
  // IsWindow skips a frame that has already been destroyed.
  if (App().frame != nullptr && IsWindow(App().frame)) DestroyWindow(App().frame);
  RemoveKeyboardFilter();
}

}  // namespace

std::string ProgramFolder() {
  std::string folder;
  // A set but empty variable is ignored and the executable's folder is used.
  if (const char* isolated = std::getenv("ZEKODIS_PROGRAM_FOLDER"); isolated && *isolated) {
    folder = isolated;
  } else {
    char path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    folder.assign(path, length);
    // The path is cut just after its last backslash. If GetModuleFileNameA returns 0, find_last_of
    // gives npos, npos + 1 wraps to 0, and the folder ends up empty.
    folder.erase(folder.find_last_of('\\') + 1);
  }
  // A variable value of "C:\tests" becomes "C:\tests\"; an empty folder gets no backslash.
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder;
}

int RunProgram(HINSTANCE instance, const char* commandLine, int showCommand) {
  int exitCode = 0;
  // When start-up fails, the exit code stays 0 and only Release runs.
  if (StartUp(instance, commandLine, showCommand)) {
    exitCode = RunMessageLoop();
    EndOfRun();
  }
  Release();
  return exitCode;
}

}  // namespace zekodis::win
