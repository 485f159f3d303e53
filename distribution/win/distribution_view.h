#pragma once
// The distribution window (class DiroVerReparto), a work window: the department list, the four
// grid panes with their cell scroll bars, the two note edits, the description statics, the
// splitter bars, the hidden drag image and the status bar. The window owns its object; its
// handlers are split by concern over the files of this folder, its commands are the rows of
// DistributionView::Commands().
#include <windows.h>

#include <array>
#include <optional>
#include <string>

#include "distribution/distribution_commands.h"
#include "distribution/distribution_model.h"
#include "distribution/view_commands.h"
#include "distribution/view_layout.h"
#include "distribution/view_navigation.h"
#include "distribution/view_settings.h"
#include "distribution/win/row_drawing.h"
#include "shell/command_table.h"
#include "shell/win/work_window.h"

namespace zekodis::win {

class DistributionView;

// Opens the window over the frame (the frame has closed any other work window first).
void OpenDistributionView();
// The open distribution window's object, or nullptr.
DistributionView* OpenDistributionViewObject();

// A command of the window, with its id (one handler serves the rows of a family, as the
// scrolling or the bar commands).
using DistributionCommandHandler = void (*)(DistributionView& view, int id);
using DistributionCommandTable = CommandTable<DistributionViewState, DistributionCommandHandler>;

// Shows dialog NotasQuitadas before the model deletes notes.
class WindowRemovedNotesNotice : public RemovedNotesNotice {
 public:
  void ShowRemovedNotes(RemovedNotesForm form, const std::vector<RemovedNote>& notes) override;
};

struct GridPane {
  HWND list = nullptr;
  HWND cells = nullptr;  // the separate scroll bar of the cells
  PaneScroll scroll;
  ListKind kind = ListKind::kSubjects;
};

// The subject and teacher an item of a pane stands for, and the note key it carries.
struct CursorItem {
  const DistributionRow* row = nullptr;
  const DistributionCell* cell = nullptr;  // the cursor cell, when the cursor is on one
  int subject = -1;
  int teacher = -1;
  bool hasKey = false;
  NoteKey key;
};

class DistributionView : public WorkWindow<DistributionView> {
 public:
  DistributionView();

  DistributionModel& model() { return model_; }
  const ViewOptions& options() const { return options_; }
  const ViewLayout& layout() const { return layout_; }
  const ViewSizes& sizes() const { return sizes_; }
  GridPane& pane(int index) { return panes_[index]; }
  HWND departmentList() const { return departmentList_; }
  HWND noteEdit(int which) const { return noteEdits_[which]; }
  int cw() const { return cw_; }
  int ch() const { return ch_; }
  const DistributionList& ListOf(int pane) const;

  // --- distribution_view.cpp ---
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  void Close();
  // Closes the window and opens it again on the document as it is now.
  void Reopen();
  // The frame saves or leaves the document: the note being typed is stored first.
  void CommitEdits() override { CommitNoteEdit(); }
  // Hooks of the work window.
  int DefaultStatusId() const;
  void OnMinimised();

  // --- view_children.cpp ---
  void CreateChildren();
  void LayOut();
  LayoutInput CurrentLayoutInput() const;
  void FillDepartmentList();
  void FillPane(int pane);
  void FillPanes();
  void UpdateCellScrollBar(int pane);
  void SyncPaneFromList(int pane);
  void RedrawSelectedRow(int pane);
  void RefreshAfterSelectionChange();
  void ApplySizesToLists();

  // --- view_drawing.cpp ---
  // The owner drawing of the lists: unpacks the item and draws its row as shown.
  void DrawItem(const DRAWITEMSTRUCT& item);
  // What a row shows and how its list draws it (the screen's now, the printouts' later).
  RowStyle PaneRowStyle(int pane, bool cursorRow) const;
  PaneRow ShownPaneRow(int pane, const DistributionRow& row, const RowStyle& style) const;
  DepartmentRow ShownDepartmentRow(size_t item, bool selected) const;
  void MeasureItem(MEASUREITEMSTRUCT& item) const;
  void PaintCaption(HDC dc) const;
  COLORREF DepartmentColour(int d) const;
  bool SubjectColour(int subject, COLORREF& colour) const;
  bool TeacherColour(int teacher, COLORREF& colour) const;
  std::string HeadingText(int d) const;
  // What an item of the department list shows: label, hours and surplus (the last item: the
  // totals of the selected departments).
  struct ItemTexts {
    std::string label;
    std::string first;
    std::string second;
  };
  ItemTexts DepartmentItemTexts(size_t item) const;
  // What the left part of a pane's row shows: its text, first figure ("*" before it when the
  // row has a note) and second figure (empty when the row has none).
  ItemTexts RowTexts(int pane, const DistributionRow& row) const;

  // --- view_input.cpp ---
  LRESULT OnPaneMessage(int pane, HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                        WNDPROC original);
  LRESULT OnDepartmentListMessage(UINT message, WPARAM wParam, LPARAM lParam, WNDPROC original);
  LRESULT OnNoteEditMessage(int which, UINT message, WPARAM wParam, LPARAM lParam,
                            WNDPROC original);
  void OnDepartmentClick(POINT point, bool shift);
  // The options enable the context menu of this window.
  bool ContextMenusOn() const;
  void ScrollPanesToHeading(int d);
  void ShowDescription(int pane, int row, int column, POINT point);
  void OnCellsScroll(int pane, int code);
  // MoveMode started by dragging a cell's occurrence (all of the run with Shift).
  void StartDrag(int pane, bool all);
  void FollowDrag(POINT client);
  // A drag released over a target pane drops on the row under the pointer; elsewhere it ends
  // MoveMode without change.
  void DropDrag(POINT client);
  // The drag image hidden, the capture and the edge timer released; MoveMode stays as it is.
  void StopDragging();
  void EndMoveMode();
  void OnAutoScrollTimer();

  // --- view_notes.cpp ---
  CursorItem CursorItemOf(int pane) const;
  // Each edit shows the note of its pane's cursor item; the edit with the focus keeps what is
  // typed while its item stays the same, and stores it first when the item changed.
  void RefreshNoteEdits();
  // Stores the edit's text under the item it shows (none after ReleaseNoteEdits).
  void StoreNoteOf(int which);
  // The note edit with the focus stores its text under the item it shows. Every action that
  // rebuilds the panes, restores a snapshot, saves or closes the window calls this first.
  void CommitNoteEdit();
  // The edits stand for no item any more: the document they showed is closed or restored.
  void ReleaseNoteEdits();
  // Repaints every row of the panes that shows the mark of that note.
  void RepaintRowsOfNote(NoteKey key);
  bool RowHasNote(const DistributionRow& row, int pane) const;
  bool CellHasNote(const DistributionRow& row, const DistributionCell& cell) const;
  void RefreshDescriptions(int pane);

  // --- view_command_handlers.cpp ---
  // The window's commands: the menu state and the dispatch both read them.
  static const DistributionCommandTable& Commands();
  void OnCommand(int id, HWND control, int code);
  void UpdateMenu(HMENU menu);
  DistributionViewState StateSnapshot();
  ViewFocus CurrentFocus() const;
  void FocusPlace(ViewFocus focus);
  int FocusedPane() const;
  int FocusedList() const;  // row-height slot of the focused list, or -1
  void OnBarDragged(int id, int position, bool dropped);

  // Which edit 2553 has enlarged, or -1.
  int enlargedNote = -1;
  int lastClickedDepartment = -1;
  bool moveMode = false;  // MoveMode, set by the moving commands
  bool moveAll = false;   // the whole run moves
  bool dragging = false;
  int dragPane = -1;
  POINT lastDragPoint{};
  bool suppressContextMenu = false;  // the right press showed the description instead
  ViewFocus lastFocus = ViewFocus::kSubjectsPane;
  static constexpr UINT_PTR kAutoScrollTimer = 7;
  POINT pressPoint{};
  bool pressOnCell = false;
  int pressPane = -1;

  // The work of the commands (the handlers of the table's rows).
  void CommandToggle(bool ViewOptions::*option);
  void CommandSize(int id);
  void CommandBar(int id);
  void CommandScroll(int id);
  void CommandNextList(bool forward);
  void CommandBackgroundTable();
  void CommandEnlargeNote();
  void CommandUndo();
  void CommandOpen();
  void CommandSave(bool withDialog);

  // --- view_distribution_commands.cpp ---
  // The place of the focused grid pane's cursor; none when no grid pane has the focus.
  std::optional<PanePlace> FocusedPlace();
  // The window half of a command that ran: the message it shows, or the panes refilled on
  // their rows, the department list repainted with its figures and the cursor of every pane on
  // the command's goTo item.
  void FinishCommand(const CommandResult& result);
  // The commands on the cursor place that ask their question first.
  using PlaceQuestion = CommandQuestion (DistributionCommands::*)(PanePlace) const;
  using PlaceAction = CommandResult (DistributionCommands::*)(PanePlace, int);
  void CommandOnCursor(PlaceQuestion question, PlaceAction action);
  // The commands on the selected departments that ask their question first.
  using Question = CommandQuestion (DistributionCommands::*)() const;
  using Action = CommandResult (DistributionCommands::*)(int);
  void CommandOnDepartments(Question question, Action action);
  // 2517 / 2525: the teacher chosen with ChooseElement, starting at the current teacher.
  void CommandChangeTeacher(bool wholeRun);
  // 2518: the department chosen in ElijaDepar, starting at the occurrence's department.
  void CommandChangeDepartment();
  // 2559: the cursor subject's own department chosen in ElijaDepar, starting at the one it has.
  void CommandChangeOwnDepartment();
  // 2580: the highlighted department chosen in ElijaDepar's highlighting form.
  void CommandHighlightDepartment();
  // The subject and teacher the choosers start from, following the cursor of the panes.
  ChooserStart chooserStart;
  // The cursor of a pane on that place, its cell scrolled into view.
  void PutCursor(PanePlace place);

  // --- view_move_commands.cpp ---
  // 2534 / 2535: outside MoveMode the cursor occurrence starts moving; in it, the selected row
  // of the focused pane takes the drop.
  void CommandMove(bool all);
  void EnterMoveMode(const MoveState& move);
  // The moving occurrence dropped on a row of a pane; false when the row takes no drop and
  // MoveMode stays on.
  bool DropOn(int pane, int row);
  // 2551: the departments without teacher shown in the SIN DEPTO pane, chosen in ElijaDepas.
  void CommandEmptyDepartments();
  // 2519 / 2522: the subject or teacher chosen with ChooseElement, found in the focused pane.
  void CommandFind(int kind);
  MoveState moving;  // the occurrence MoveMode moves

  // --- view_chosen_commands.cpp: the commands on the elements chosen in HazSelImpresion ---
  void CommandClearChosenTeachers();   // 2524
  void CommandDeleteChosenSubjects();  // 2523
  void CommandPutInOwnDepartment();    // 2550
  void CommandMoveUnassigned();        // 2552
  void CommandSetAssignedHours();      // 2563
  void CommandOriginNotes();           // 2556
  void CommandAddSubjects();           // 2555
  void CommandEditTeacherHours();      // 2505

  // --- view_note_commands.cpp ---
  // 2515 / 2516: the question, then the notes deleted and the panes rebuilt.
  void CommandDeleteCursorNote();
  void CommandDeleteDepartmentNotes();
  // 2547: dialog NotasReparto after the snapshot; the window then goes to the note chosen.
  void CommandEditNotes();
  // 2520 / 2521: the focused pane's cursor on the previous / next row or cell with a note.
  void CommandStepToNote(bool forward);
  // 2558: BuscarCad, then the item whose note holds the text.
  void CommandFindInNotes();
  // The focused pane's cursor on that place, its cells scrolled to show it.
  void SelectPlace(const PanePlace& place);

 private:
  // Messages, by name.
  bool OnCreate();
  void OnDestroy();
  void OnSetFocus();
  void OnActivate(WPARAM state);
  void OnCaptureChanged(HWND gaining);
  void OnPaint();
  LRESULT OnCtlColorStatic(HDC dc, HWND control);
  void OnCellsScrollBar(HWND bar, int code);
  void OpenModel();
  void SaveViewSizes();

  WindowRemovedNotesNotice notice_;
  DistributionModel model_;
  ViewOptions options_;
  ViewSizes sizes_;
  ViewLayout layout_;
  std::array<ChildPlace, kViewChildCount> applied_{};  // where LayOut last put each child
  int cw_ = 8;
  int ch_ = 16;
  HFONT font_ = nullptr;
  HWND departmentList_ = nullptr;
  std::array<GridPane, kPaneCount> panes_{};
  std::array<HWND, 2> noteEdits_{};
  std::array<std::optional<NoteKey>, 2> noteKeys_{};  // the item each note edit shows
  std::array<HWND, 2> noteLabels_{};
  HWND subjectDescription_ = nullptr;
  HWND teacherDescription_ = nullptr;
  HWND movePrompt_ = nullptr;
  std::array<HWND, kBarCount> bars_{};
  HWND dragImage_ = nullptr;
};

}  // namespace zekodis::win
