/*
 * Owns the two rulers and the plotting panel as child windows, sizes them to the client area, and
 * renders them together into one bitmap. The panel is built with pointers to the rulers and reads
 * and sets its ranges through them. The container joins the graph chain on creation and leaves it
 * on destruction. Its two menu commands copy or save the result of Picture.
 */
#include "charts/win32/graph_container.h"

#include "charts/win32/picture_export.h"
#include "res/resource_ids.h"

namespace tarvik {

namespace {
constexpr int kHorizontalRulerId = 11001;
constexpr int kVerticalRulerId = 11002;
constexpr int kPanelId = 11004;
constexpr RECT kNoArea{0, 0, 0, 0};

// Its own visibility, whether or not its parents are shown yet.
bool Shown(HWND window) {
    return (GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE) != 0;
}

RECT WindowArea(HWND window, HWND parent) {
    RECT area{};
    GetWindowRect(window, &area);
    // Converts both corners from screen coordinates to the parent's client coordinates, giving the
    // child's rectangle inside the container.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&area), 2);
    return area;
}
}  // namespace

CGraphContainer::CGraphContainer(const GraphSource& graphs, GraphQuestions questions)
    : files_(questions.files),
      prompt_(questions.prompt),
      panel_(graphs, &horizontal_, &vertical_, questions) {
    // Both rulers start at 0 to 10 without redrawing, as no windows exist yet.
    horizontal_.SetRange(0.0, 10.0, false);
    vertical_.SetRange(0.0, 10.0, false);
}

bool CGraphContainer::OnCreate() {
    JoinGraphChain(Handle(), this);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    // If a ruler fails, creation stops before the panel. The children start with an empty area and
    // are placed by OnSize.
    return horizontal_.Create(Handle(), kNoArea, kHorizontalRulerId, style) &&
           vertical_.Create(Handle(), kNoArea, kVerticalRulerId, style) &&
           panel_.Create(Handle(), kNoArea, kPanelId, style | WS_TABSTOP);
}

void CGraphContainer::OnDestroy() {
    LeaveGraphChain(Handle());
}

void CGraphContainer::OnSize(int width, int height) {
    WindowDc dc(Handle());
    const bool hShown = Shown(horizontal_.Handle());
    const bool vShown = Shown(vertical_.Handle());
    // A hidden ruler takes no room. With a 400 by 300 client, horizontal thickness 20 and vertical
    // 30: horizontal ruler 400x20 at (0,0), vertical ruler 30x280 at (0,20), panel 370x280 at
    // (30,20).
    const int top = hShown && dc ? horizontal_.Thickness(dc.Get()) : 0;
    const int left = vShown && dc ? vertical_.Thickness(dc.Get()) : 0;
    // The horizontal ruler spans the full width, including the corner over the vertical ruler, so
    // it is told where the panel starts.
    horizontal_.SetPanelOffset(left);
    MoveWindow(horizontal_.Handle(), 0, 0, width, top, TRUE);
    // std::max keeps sizes at zero when the client is smaller than the rulers.
    MoveWindow(vertical_.Handle(), 0, top, left, std::max(height - top, 0), TRUE);
    MoveWindow(panel_.Handle(), left, top, std::max(width - left, 0), std::max(height - top, 0),
               TRUE);
}

DibImage CGraphContainer::Picture() const {
    RECT client{};
    GetClientRect(Handle(), &client);
    DibImage blank;
    blank.width = client.right;
    blank.height = client.bottom;
    // The image starts white and client-sized, so anything not drawn below stays white.
    blank.pixels.assign(static_cast<std::size_t>(blank.width) * blank.height, 0xFFFFFFu);
    GdiBitmap bitmap = MakeDibSection(blank);
    MemoryDc dc(CreateCompatibleDC(nullptr));
    if (!bitmap || !dc || blank.pixels.empty()) {
        return {};
    }
    {
        SelectionGuard selected(dc.Get(), bitmap.Get());
        for (const FRuler* ruler :
             {static_cast<const FRuler*>(&horizontal_), static_cast<const FRuler*>(&vertical_)}) {
            if (!Shown(ruler->Handle())) {
                continue;
            }
            const RECT area = WindowArea(ruler->Handle(), Handle());
            POINT previous{};
            // Shifts the DC origin to the ruler's place so it draws in its own coordinates. The
            // old origin is put back before the next ruler.
            SetViewportOrgEx(dc.Get(), area.left, area.top, &previous);
            ruler->Draw(dc.Get());
            SetViewportOrgEx(dc.Get(), previous.x, previous.y, nullptr);
        }
        // The panel is copied from its bitmap, so nothing is drawn for it until that bitmap
        // exists.
        if (panel_.BitmapDc()) {
            const RECT area = WindowArea(panel_.Handle(), Handle());
            BitBlt(dc.Get(), area.left, area.top, panel_.BitmapSize().cx, panel_.BitmapSize().cy,
                   panel_.BitmapDc(), 0, 0, SRCCOPY);
        }
        // Ensures GDI has finished writing the DIB section before its pixels are read back.
        GdiFlush();
    }
    return ReadDibPixels(bitmap.Get());
}

bool CGraphContainer::OnMenuCommand(int id) {
    if (id == IDM_GRAPH_COPY_PICTURE) {
        CopyPictureOrTell(Handle(), Picture(), prompt_.For(GetAncestor(Handle(), GA_ROOT)));
        return true;
    }
    if (id == IDM_GRAPH_SAVE_PICTURE) {
        // Without a file chooser, the save command is still claimed but does nothing.
        if (files_) {
            AskAndSavePicture(*files_, "graph.png", Picture(),
                              prompt_.For(GetAncestor(Handle(), GA_ROOT)));
        }
        return true;
    }
    return false;
}

}  // namespace tarvik
