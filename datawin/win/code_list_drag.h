#pragma once
// Dragging a row of the list of the reorder dialogs (MueveNiveles, MueveTipos). The list keeps
// its own clicks (a click toggles a row's selection); a press held and moved beyond the drag
// distance leaves the selection as it was before the press, shows the floating cell with the
// row's text under the pointer, and on release tells the host which row was dropped on which.
#include <windows.h>

#include <string>

namespace zekodis::win {

class CodeListDrag {
 public:
  class Host {
   public:
    virtual bool CanDragRow(int position) const = 0;
    virtual std::string RowText(int position) const = 0;
    // The left button went down on the list (before the list's own handling of it).
    virtual void OnListPress() = 0;
    // The row at dragged was released over the row at target (-1: over no row).
    virtual void OnRowDropped(int dragged, int target) = 0;

   protected:
    ~Host() = default;
  };

  CodeListDrag() = default;
  CodeListDrag(const CodeListDrag&) = delete;
  CodeListDrag& operator=(const CodeListDrag&) = delete;

  // Takes over the list's mouse messages (until the list is destroyed) and makes the cell.
  void Attach(HWND list, Host& host);
  bool Dragging() const { return dragging_; }

 private:
  static LRESULT CALLBACK ListSubclass(HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR id, DWORD_PTR self);
  LRESULT OnListMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
  void OnPress(POINT point);
  // True when the move is (or now becomes) a drag.
  bool OnMove(POINT point, WPARAM keys);
  void Start(POINT point);
  void FollowPointer(POINT point);
  // Ends the drag; the row under point when dropping, -1 otherwise.
  int Finish(bool drop, POINT point);
  int RowAt(POINT point) const;

  HWND list_ = nullptr;
  HWND cell_ = nullptr;
  Host* host_ = nullptr;
  SIZE character_{8, 16};  // half of each is the drag distance
  bool pressed_ = false;   // a press on a row that may become a drag
  bool dragging_ = false;  // the cell is shown
  POINT start_{};
  int row_ = -1;
  bool rowWasSelected_ = false;
};

}  // namespace zekodis::win
