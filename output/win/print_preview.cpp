/*
 * Shows a print preview in its own top-level window. ShowPrintPreview writes the pages to the
 * preview file, reads them back and decodes them, then creates a PreviewWindow that turns each
 * page's bytes into an enhanced metafile. The window keeps the current page, the zoom and two
 * scroll offsets. The button bar, keys, scroll bars and mouse wheel change these, and each change
 * recomputes the fit and bars and then repaints. Painting plays the page's metafile into an
 * off-screen bitmap at the size FitPreviewPage gives. When a document parameter allows it, the
 * Print button replays the metafiles on a printer chosen in the common print dialog.
 */
#include "output/win/print_preview.h"

#include <commdlg.h>
#include <windowsx.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "output/preview_fit.h"
#include "output/preview_zoom.h"
#include "resources/print_ids.h"
#include "shell/messages.h"
#include "shell/win/app_windows.h"
#include "shell/win/modal.h"
#include "shell/win/program_state.h"
#include "shell/win/win_prompter.h"
#include "shell/win/window_base.h"

namespace zekodis::win {
namespace {

// Height of the button bar; the page area starts below it.
constexpr int kBarHeight = 32;
// The document parameter word whose nonzero value shows the Print button.
constexpr int kPrintFromPreviewCondition = 8;  // "Imprimir desde Vista previa:"
constexpr int kLineStep = 40;                  // pixels a scroll arrow moves

struct BarButton {
  int id;
  int text;  // message
  int width;
};
// Buttons are laid out left to right in this order. The page counter goes just before the
// whole-page button, and Print is skipped unless it is enabled.
constexpr BarButton kButtons[] = {
    {IDC_PV_FIRST, msg::kPreviewFirstPage, 30},
    {IDC_PV_PREVIOUS, msg::kPreviewPreviousPage, 30},
    {IDC_PV_NEXT, msg::kPreviewNextPage, 30},
    {IDC_PV_LAST, msg::kPreviewLastPage, 30},
    {IDC_PV_WHOLE_PAGE, msg::kPreviewWholePage, 110},
    {IDC_PV_PAGE_WIDTH, msg::kPreviewPageWidth, 110},
    {IDC_PV_ACTUAL_SIZE, msg::kPreviewActualSize, 54},
    {IDC_PV_PRINT, msg::kPreviewPrint, 80},
    {IDC_PV_CLOSE, msg::kPreviewClose, 70},
};
// Width of the static "page n of m" text.
constexpr int kPageTextWidth = 120;

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Reads the whole file; only a failed open is reported as false.
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // The stream state after the write covers both a failed open and a failed write.
  return static_cast<bool>(out);
}

class PreviewWindow : public WindowImpl<PreviewWindow> {
 public:
  // Each page's bytes become a metafile handle, pushed even when null so indexes stay in step with
  // pages; the destructor skips null handles.
  explicit PreviewWindow(PreviewPages pages) : docName_(std::move(pages.docName)) {
    for (const std::vector<uint8_t>& bytes : pages.pages) {
      pictures_.push_back(SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), bytes.data()));
    }
  }
  ~PreviewWindow() {
    for (HENHMETAFILE picture : pictures_) {
      if (picture != nullptr) DeleteEnhMetaFile(picture);
    }
  }

  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_CREATE:
        OnCreate();
        return 0;
      case WM_SIZE:
        OnSize();
        return 0;
      case WM_PAINT:
        OnPaint();
        return 0;
      case WM_ERASEBKGND:
        // Background erasing is skipped because OnPaint fills the whole client area, which avoids
        // flicker.
        return 1;
      case WM_COMMAND:
        OnCommand(LOWORD(wParam));
        return 0;
      case WM_KEYDOWN:
        OnKey(static_cast<int>(wParam));
        return 0;
      case WM_VSCROLL:
        OnScroll(SB_VERT, LOWORD(wParam));
        return 0;
      case WM_HSCROLL:
        OnScroll(SB_HORZ, LOWORD(wParam));
        return 0;
      case WM_MOUSEWHEEL:
        // Signed wheel delta: negative when the wheel turns toward the user.
        OnWheel(GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
      case WM_LBUTTONDOWN:
        // Clicking the page takes focus back from the bar's buttons, so the keys reach OnKey.
        SetFocus(Window());
        return 0;
      case WM_DESTROY:
        // The application's handle is cleared only if it still names this window; focus then
        // returns to the frame.
        if (App().preview == Window()) App().preview = nullptr;
        if (App().frame != nullptr) SetActiveWindow(App().frame);
        return 0;
    }
    return Default(message, wParam, lParam);
  }

  int page() const { return page_; }
  int pageCount() const { return static_cast<int>(pictures_.size()); }
  PreviewZoom zoom() const { return zoom_; }

 private:
  void OnCreate() {
    HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    int x = 6;
    // Read once at creation, so Print is shown or hidden for the window's whole life.
    const bool printing = Document().ParameterWord(kPrintFromPreviewCondition) != 0;
    for (const BarButton& b : kButtons) {
      if (b.id == IDC_PV_PRINT && !printing) continue;
      if (b.id == IDC_PV_WHOLE_PAGE) {
        // The counter sits between the paging buttons and the zoom buttons, advancing x past its
        // width.
        HWND text = CreateWindowExA(
            0, "STATIC", "", WS_CHILD | WS_VISIBLE | SS_CENTER | SS_NOPREFIX, x, 8, kPageTextWidth,
            18, Window(), reinterpret_cast<HMENU>(IDC_PV_PAGE_TEXT), nullptr, nullptr);
        SendMessageA(text, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        x += kPageTextWidth + 6;
      }
      const std::string text(LoadMessage(b.text));
      HWND button =
          CreateWindowExA(0, "BUTTON", text.c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, 4,
                          b.width, 24, Window(), reinterpret_cast<HMENU>(b.id), nullptr, nullptr);
      SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
      x += b.width + 4;
    }
    // Fills in the counter and enables the paging buttons for the first page.
    ShowPageText();
  }

  RECT PageArea() const {
    RECT r;
    GetClientRect(Window(), &r);
    // GetClientRect already excludes the scroll bars; only the bar strip at the top is removed.
    r.top = kBarHeight;
    return r;
  }

  // The sheet in hundredths of a millimetre, from the metafile's frame.
  SIZE Sheet() const {
    ENHMETAHEADER header{};
    // With no pages the header stays zeroed, and the fallback below applies.
    if (page_ < pageCount()) GetEnhMetaFileHeader(pictures_[page_], sizeof header, &header);
    SIZE s{header.rclFrame.right - header.rclFrame.left,
           header.rclFrame.bottom - header.rclFrame.top};
    // An empty or inverted frame falls back to 21000 by 29700 hundredths, a 210 by 297 mm sheet.
    if (s.cx <= 0 || s.cy <= 0) s = {21000, 29700};
    return s;
  }

  // The page area with no scroll bar shown, and the bars and sheet size it leads to.
  PreviewFit Fit() const {
    const RECT area = PageArea();
    const LONG style = GetWindowLongA(Window(), GWL_STYLE);
    const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
    const int barHeight = GetSystemMetrics(SM_CYHSCROLL);
    // Adds back the width of any visible bar, so the fit starts from the area with no bars;
    // FitPreviewPage then decides which bars the zoom needs.
    const int fullWidth = area.right - area.left + ((style & WS_VSCROLL) != 0 ? barWidth : 0);
    const int fullHeight = area.bottom - area.top + ((style & WS_HSCROLL) != 0 ? barHeight : 0);
    HDC screen = GetDC(nullptr);
    const int dpiX = GetDeviceCaps(screen, LOGPIXELSX);
    const int dpiY = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    const SIZE sheet = Sheet();
    return FitPreviewPage(zoom_, sheet.cx, sheet.cy, fullWidth, fullHeight, barWidth, barHeight,
                          dpiX, dpiY);
  }

  ShownSize Shown() const { return Fit().shown; }

  // Showing or hiding a bar resizes the client area, which comes back here through WM_SIZE.
  void UpdateScrollBars() {
    // ShowScrollBar resizes the client area and sends WM_SIZE, which calls here again; the flag
    // stops that nested run.
    if (updatingBars_) return;
    updatingBars_ = true;
    const PreviewFit fit = Fit();
    ShowScrollBar(Window(), SB_HORZ, fit.horizontalBar);
    ShowScrollBar(Window(), SB_VERT, fit.verticalBar);
    // The content is the shown sheet plus kPreviewMargin on each side.
    SetBar(SB_HORZ, fit.shown.width + 2 * kPreviewMargin, fit.areaWidth, scrollX_);
    SetBar(SB_VERT, fit.shown.height + 2 * kPreviewMargin, fit.areaHeight, scrollY_);
    updatingBars_ = false;
  }

  void SetBar(int bar, int content, int area, int& position) {
    // Clamps the offset to 0 through content minus area: content 1200 in an area of 800 allows 0
    // to 400. Content that fits gets offset 0 and no range.
    position = std::clamp(position, 0, std::max(0, content - area));
    if (content <= area) return;
    // A range of 0 to content-1 with a page of area puts the thumb's last position at content
    // minus area, matching the clamp above; the page is at least 1.
    SCROLLINFO info{sizeof info,
                    SIF_RANGE | SIF_PAGE | SIF_POS,
                    0,
                    content - 1,
                    static_cast<UINT>(std::max(area, 1)),
                    position,
                    0};
    SetScrollInfo(Window(), bar, &info, TRUE);
  }

  void OnSize() {
    UpdateScrollBars();
    InvalidateRect(Window(), nullptr, FALSE);
  }

  void OnPaint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(Window(), &ps);
    RECT client;
    GetClientRect(Window(), &client);
    RECT bar{client.left, client.top, client.right, kBarHeight};
    FillRect(dc, &bar, GetSysColorBrush(COLOR_BTNFACE));
    const RECT area = PageArea();
    // Drawn off screen, so that turning pages and scrolling do not flicker.
    const int width = std::max(1, static_cast<int>(area.right - area.left));
    const int height = std::max(1, static_cast<int>(area.bottom - area.top));
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, width, height);
    HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
    DrawPageArea(memory, width, height);
    // Only the page area is copied; the bar was filled directly on the screen DC.
    BitBlt(dc, area.left, area.top, width, height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, oldBitmap);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(Window(), &ps);
  }

  void DrawPageArea(HDC dc, int width, int height) {
    RECT all{0, 0, width, height};
    FillRect(dc, &all, GetSysColorBrush(COLOR_APPWORKSPACE));
    if (pageCount() == 0) return;
    const ShownSize shown = Shown();
    // The sheet's origin comes from its shown size, the area and the scroll offset.
    const int x = PreviewSheetOrigin(shown.width, width, scrollX_);
    const int y = PreviewSheetOrigin(shown.height, height, scrollY_);
    // The shadow is offset 4 pixels right and down and drawn before the sheet, so only its outer
    // edge stays visible.
    RECT shadow{x + 4, y + 4, x + shown.width + 4, y + shown.height + 4};
    FillRect(dc, &shadow, GetSysColorBrush(COLOR_3DDKSHADOW));
    RECT sheet{x, y, x + shown.width, y + shown.height};
    FillRect(dc, &sheet, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // HALFTONE gives smoother results for any bitmaps the metafile stretches.
    SetStretchBltMode(dc, HALFTONE);
    // The metafile is stretched to the sheet rectangle, so the zoom is nothing more than the
    // rectangle's size.
    PlayEnhMetaFile(dc, pictures_[page_], &sheet);
    FrameRect(dc, &sheet, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  }

  void ShowPageText() {
    const std::string text = std::string(LoadMessage(msg::kPreviewPage)) +
                             std::to_string(pageCount() == 0 ? 0 : page_ + 1) +
                             std::string(LoadMessage(msg::kPreviewOfPages)) +
                             std::to_string(pageCount());
    SetDlgItemTextA(Window(), IDC_PV_PAGE_TEXT, text.c_str());
    EnableWindow(GetDlgItem(Window(), IDC_PV_FIRST), page_ > 0);
    EnableWindow(GetDlgItem(Window(), IDC_PV_PREVIOUS), page_ > 0);
    EnableWindow(GetDlgItem(Window(), IDC_PV_NEXT), page_ + 1 < pageCount());
    EnableWindow(GetDlgItem(Window(), IDC_PV_LAST), page_ + 1 < pageCount());
  }

  void GoToPage(int page) {
    // Out-of-range requests stick to the first or last page. Asking for the current page does
    // nothing, so the scroll is not reset.
    page = std::clamp(page, 0, std::max(0, pageCount() - 1));
    if (page == page_) return;
    page_ = page;
    // A new page opens at its top, while the horizontal offset is kept.
    scrollY_ = 0;
    ShowPageText();
    UpdateScrollBars();
    InvalidateRect(Window(), nullptr, FALSE);
  }

  void SetZoom(PreviewZoom zoom) {
    zoom_ = zoom;
    // Both offsets reset because positions at the old scale mean nothing at the new one.
    scrollX_ = scrollY_ = 0;
    UpdateScrollBars();
    InvalidateRect(Window(), nullptr, FALSE);
  }

  void OnCommand(int id) {
    switch (id) {
      case IDC_PV_FIRST:
        GoToPage(0);
        break;
      case IDC_PV_PREVIOUS:
        GoToPage(page_ - 1);
        break;
      case IDC_PV_NEXT:
        GoToPage(page_ + 1);
        break;
      case IDC_PV_LAST:
        GoToPage(pageCount() - 1);
        break;
      case IDC_PV_WHOLE_PAGE:
        SetZoom(PreviewZoom::kWholePage);
        break;
      case IDC_PV_PAGE_WIDTH:
        SetZoom(PreviewZoom::kPageWidth);
        break;
      case IDC_PV_ACTUAL_SIZE:
        SetZoom(PreviewZoom::kActualSize);
        break;
      case IDC_PV_PRINT:
        PrintPages();
        break;
      case IDC_PV_CLOSE:
        DestroyWindow(Window());
        return;
      default:
        return;
    }
    // The keys stay with the preview after a button was clicked.
    SetFocus(Window());
  }

  void OnKey(int key) {
    switch (key) {
      case VK_NEXT:
        GoToPage(page_ + 1);
        break;
      case VK_PRIOR:
        GoToPage(page_ - 1);
        break;
      case VK_HOME:
        GoToPage(0);
        break;
      case VK_END:
        GoToPage(pageCount() - 1);
        break;
      case VK_DOWN:
        OnScroll(SB_VERT, SB_LINEDOWN);
        break;
      case VK_UP:
        OnScroll(SB_VERT, SB_LINEUP);
        break;
      case VK_RIGHT:
        OnScroll(SB_HORZ, SB_LINEDOWN);
        break;
      case VK_LEFT:
        OnScroll(SB_HORZ, SB_LINEUP);
        break;
      case '1':
        SetZoom(PreviewZoom::kWholePage);
        break;
      case '2':
        SetZoom(PreviewZoom::kPageWidth);
        break;
      case '3':
        SetZoom(PreviewZoom::kActualSize);
        break;
      case VK_ESCAPE:
        DestroyWindow(Window());
        break;
    }
  }

  // The offset is changed without bounds here; UpdateScrollBars clamps it through SetBar.
  void OnScroll(int bar, int action) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(Window(), bar, &info);
    int& position = bar == SB_VERT ? scrollY_ : scrollX_;
    const int page = static_cast<int>(info.nPage);
    switch (action) {
      case SB_LINEUP:
        position -= kLineStep;
        break;
      case SB_LINEDOWN:
        position += kLineStep;
        break;
      case SB_PAGEUP:
        position -= page;
        break;
      case SB_PAGEDOWN:
        position += page;
        break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION:
        // nTrackPos is the live thumb position, filled because SIF_ALL was requested.
        position = info.nTrackPos;
        break;
      case SB_TOP:
        position = 0;
        break;
      case SB_BOTTOM:
        // nMax is content-1; the clamp brings it back to content minus area.
        position = info.nMax;
        break;
      default:
        // Other actions, such as SB_ENDSCROLL, leave the view as it is.
        return;
    }
    UpdateScrollBars();
    InvalidateRect(Window(), nullptr, FALSE);
  }

  // The wheel scrolls a zoomed page and, at its ends or on a whole page, turns the pages.
  void OnWheel(int delta) {
    const RECT area = PageArea();
    // The largest vertical offset for the shown page, used to tell whether the page is already at
    // its bottom.
    const int limit = PreviewScrollLimit(Shown().height, area.bottom - area.top);
    if (delta < 0) {
      // Turning toward the user scrolls a screenful until the bottom, and only then moves to the
      // next page, at its top.
      if (scrollY_ < limit) return OnScroll(SB_VERT, SB_PAGEDOWN);
      if (page_ + 1 < pageCount()) GoToPage(page_ + 1);
    } else if (delta > 0) {
      if (scrollY_ > 0) return OnScroll(SB_VERT, SB_PAGEUP);
      if (page_ > 0) {
        GoToPage(page_ - 1);
        // Turning away at a page's top opens the previous page at its bottom. GoToPage reset the
        // offset to 0, so it is set afterwards and the bars updated; GoToPage already asked for
        // the repaint.
        scrollY_ = limit;
        UpdateScrollBars();
      }
    }
  }

  // The pages printed again on a printer the user chooses, each on its whole sheet.
  void PrintPages() {
    PRINTDLGA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = Window();
    // PD_RETURNDC makes the dialog return the printer's device context, and the selection option
    // is hidden.
    dialog.Flags = PD_RETURNDC | PD_NOSELECTION;
    dialog.nFromPage = 1;
    // The range starts as all pages; WORD holds up to 65535.
    dialog.nToPage = static_cast<WORD>(pageCount());
    dialog.nMinPage = 1;
    dialog.nMaxPage = static_cast<WORD>(pageCount());
    dialog.nCopies = 1;
    BOOL chosen = FALSE;
    {
      ModalScope modal;
      chosen = PrintDlgA(&dialog);
    }
    // The device mode and names are freed at once: the returned DC already carries the chosen
    // settings.
    if (dialog.hDevMode != nullptr) GlobalFree(dialog.hDevMode);
    if (dialog.hDevNames != nullptr) GlobalFree(dialog.hDevNames);
    if (!chosen || dialog.hDC == nullptr) return;
    HDC printer = dialog.hDC;
    int first = 0;
    int last = pageCount() - 1;
    if (dialog.Flags & PD_PAGENUMS) {
      // PD_PAGENUMS means the user gave a range. It is converted from 1-based and clamped, e.g.
      // pages 2 to 9 of 5 print indexes 1 to 4.
      first = std::max(0, dialog.nFromPage - 1);
      last = std::min(last, dialog.nToPage - 1);
    }
    DOCINFOA info{};
    info.cbSize = sizeof info;
    info.lpszDocName = docName_.c_str();
    bool ok = StartDocA(printer, &info) > 0;
    const int offsetX = GetDeviceCaps(printer, PHYSICALOFFSETX);
    const int offsetY = GetDeviceCaps(printer, PHYSICALOFFSETY);
    // The printer's origin is the printable area's corner, so starting the rectangle at minus the
    // physical offsets lays the metafile, framed on the whole sheet, onto the full page.
    RECT sheet{-offsetX, -offsetY, GetDeviceCaps(printer, PHYSICALWIDTH) - offsetX,
               GetDeviceCaps(printer, PHYSICALHEIGHT) - offsetY};
    // Printing stops at the first StartPage or EndPage that fails.
    for (int p = first; ok && p <= last; ++p) {
      ok = ::StartPage(printer) > 0;
      if (ok) PlayEnhMetaFile(printer, pictures_[p], &sheet);
      ok = ok && ::EndPage(printer) > 0;
    }
    if (ok) {
      EndDoc(printer);
    } else {
      // Any failure, including StartDocA's, aborts the document and shows one error.
      AbortDoc(printer);
      Ui().ShowError(msg::kPrintFailed);
    }
    DeleteDC(printer);
  }

  std::string docName_;
  std::vector<HENHMETAFILE> pictures_;
  int page_ = 0;
  PreviewZoom zoom_ = PreviewZoom::kWholePage;
  int scrollX_ = 0;
  int scrollY_ = 0;
  bool updatingBars_ = false;
};

bool RegisterPreviewClass() {
  // Registration happens once per process; a failed attempt is tried again on the next call.
  static bool registered = false;
  if (registered) return true;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = PreviewWindow::Proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hIcon = LoadIconA(wc.hInstance, MAKEINTRESOURCEA(1));
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = kPreviewClass;
  registered = RegisterClassExA(&wc) != 0;
  return registered;
}

}  // namespace

bool ShowPrintPreview(PreviewPages pages) {
  const std::string& path = Program().paths.preview;
  std::vector<uint8_t> bytes;
  // The pages go through the preview file and are read back, so the window shows what was stored;
  // a missing path or any I/O failure reports a write error.
  if (path.empty() || !WriteFileBytes(path, EncodePreviewPages(pages)) ||
      !ReadFileBytes(path, bytes)) {
    Ui().ShowError(msg::kFileWriteError);
    return false;
  }
  std::optional<PreviewPages> stored = DecodePreviewPages(bytes);
  // A decode failure or a failed registration returns false with no message.
  if (!stored || !RegisterPreviewClass()) return false;
  // Only one preview is open at a time; an existing one is destroyed first.
  if (App().preview != nullptr && IsWindow(App().preview)) DestroyWindow(App().preview);
  RECT place{CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT};
  if (App().frame != nullptr) {
    RECT frame;
    GetWindowRect(App().frame, &frame);
    // Here place holds x, y, width and height rather than corners, copying the frame's position
    // and size.
    place = {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top};
  }
  const std::string title = std::string(LoadMessage(msg::kPreviewOf)) + stored->docName;
  HWND window = PreviewWindow::Create(
      std::make_unique<PreviewWindow>(std::move(*stored)),
      {kPreviewClass, WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN, App().frame,
       title.c_str(), 0, place});
  if (window == nullptr) return false;
  // Recorded so EndPrintJob can redraw it and a later preview can replace it.
  App().preview = window;
  ShowWindow(window, SW_SHOW);
  UpdateWindow(window);
  SetFocus(window);
  return true;
}

}  // namespace zekodis::win
