/*
 * Draws the horizontal and vertical rulers beside a graph panel and gives each one a tooltip.
 * FRuler holds what both share: the value range and unit set by SetRange and SetTitles, the label
 * font, the raised frame and double-buffered painting. FHRuler and FVRuler supply the length,
 * thickness, tick mapping and Draw. Ticks are computed for the panel's pixels and moved into ruler
 * coordinates. They are then marked and labelled where they fit, beside an end area kept for the
 * unit label.
 */
#include "charts/win32/ruler.h"

#include <commctrl.h>

#include "charts/ruler_layout.h"
#include "charts/win32/ruler_text.h"

namespace tarvik {

FRuler::~FRuler() {
    if (tooltipWindow_) {
        DestroyWindow(tooltipWindow_);
    }
}

// Creation succeeds even when the tooltip cannot be made; the ruler then draws without one, and
// UpdateTooltip does nothing.
bool FRuler::OnCreate() {
    tooltipWindow_ = CreateWindowExA(
        WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr, Module(), nullptr);
    if (tooltipWindow_) {
        TOOLINFOA tool{};
        tool.cbSize = sizeof(tool);
        // The tooltip relays the ruler's mouse messages itself.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = Handle();
        // With TTF_IDISHWND, uId is the ruler's own handle, so the whole ruler acts as the tool.
        tool.uId = reinterpret_cast<UINT_PTR>(Handle());
        tool.lpszText = const_cast<char*>(tooltip_.c_str());
        SendMessageA(tooltipWindow_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
        // Setting a maximum width lets long tooltip text break into lines.
        SendMessageA(tooltipWindow_, TTM_SETMAXTIPWIDTH, 0, 32767);
        // The tip stays up for about 32 seconds, and appears 100 ms after the pointer rests or
        // moves between tips.
        SendMessageA(tooltipWindow_, TTM_SETDELAYTIME, TTDT_AUTOPOP, 32767);
        SendMessageA(tooltipWindow_, TTM_SETDELAYTIME, TTDT_INITIAL, 100);
        SendMessageA(tooltipWindow_, TTM_SETDELAYTIME, TTDT_RESHOW, 100);
        SendMessageA(tooltipWindow_, TTM_ACTIVATE, TRUE, 0);
    }
    return true;
}

void FRuler::UpdateTooltip() {
    if (!tooltipWindow_) {
        return;
    }
    TOOLINFOA tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(Handle());
    tool.lpszText = const_cast<char*>(tooltip_.c_str());
    SendMessageA(tooltipWindow_, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&tool));
}

void FRuler::SetRange(double min, double max, bool redraw) {
    range_ = {min, max};
    // Before the window exists, only the range is stored. RDW_UPDATENOW paints at once rather than
    // waiting for WM_PAINT.
    if (redraw && Handle()) {
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

void FRuler::SetTitles(const std::string& unit, const std::string& tooltip, bool redraw) {
    unit_ = unit;
    tooltip_ = tooltip;
    UpdateTooltip();
    if (redraw && Handle()) {
        RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
}

int FRuler::Intervals(HDC dc) const {
    GdiFont font = LabelFont(dc, 0);
    // The label font is selected so the sample is measured the way labels will be drawn.
    SelectionGuard selected(dc, font.Get());
    return RulerIntervals(Length(), Thickness(dc), TextWidth(dc, kIntervalSample));
}

GdiFont FRuler::LabelFont(HDC dc, int escapement) const {
    LOGFONTA description{};
    description.lfHeight = RulerLabelFontHeight(GetDeviceCaps(dc, LOGPIXELSY));
    // Escapement is in tenths of a degree: 0 draws along the horizontal ruler, and 900 reads
    // upward on the vertical one.
    description.lfEscapement = escapement;
    description.lfOrientation = escapement;
    description.lfWeight = FW_NORMAL;
    description.lfCharSet = DEFAULT_CHARSET;
    description.lfOutPrecision = OUT_TT_PRECIS;
    description.lfQuality = PROOF_QUALITY;
    description.lfPitchAndFamily = VARIABLE_PITCH | FF_ROMAN;
    return GdiFont(CreateFontIndirectA(&description));
}

int FRuler::TickLength(HDC dc) const {
    return RulerTickLength(GetDeviceCaps(dc, LOGPIXELSY));
}

void FRuler::DrawFrame(HDC dc, const RECT& client) const {
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    // Raised: white along the top and left, black along the bottom and right, whatever the
    // system's 3D colours are.
    const GdiPen white(CreatePen(PS_SOLID, 1, RGB(255, 255, 255)));
    const GdiPen black(CreatePen(PS_SOLID, 1, RGB(0, 0, 0)));
    const int right = client.right - 1;
    const int bottom = client.bottom - 1;
    {
        // The inner scope puts back the white pen's selection before the black pen is chosen.
        SelectionGuard pen(dc, white.Get());
        MoveToEx(dc, client.left, bottom, nullptr);
        LineTo(dc, client.left, client.top);
        LineTo(dc, right, client.top);
    }
    SelectionGuard pen(dc, black.Get());
    MoveToEx(dc, right, client.top, nullptr);
    LineTo(dc, right, bottom);
    // LineTo leaves out its end pixel, so the bottom edge runs to client.left - 1 to reach the
    // left corner.
    LineTo(dc, client.left - 1, bottom);
}

void FRuler::OnPaint(HDC dc, const RECT&) {
    RECT client{};
    GetClientRect(Handle(), &client);
    // Drawing off screen and copying once keeps the ruler from flickering; when no canvas can be
    // made, it draws straight to the screen.
    MemoryCanvas canvas(dc, client.right, client.bottom);
    if (canvas) {
        Draw(canvas.Dc());
        canvas.CopyTo(dc, 0, 0);
    } else {
        Draw(dc);
    }
}

int FHRuler::Thickness(HDC dc) const {
    // A horizontal ruler's thickness runs vertically, so it scales with the vertical DPI; the
    // vertical ruler uses the horizontal DPI.
    return RulerThickness(GetDeviceCaps(dc, LOGPIXELSY));
}

int FVRuler::Thickness(HDC dc) const {
    return RulerThickness(GetDeviceCaps(dc, LOGPIXELSX));
}

int FHRuler::Length() const {
    RECT client{};
    GetClientRect(Handle(), &client);
    return client.right;
}

int FVRuler::Length() const {
    RECT client{};
    GetClientRect(Handle(), &client);
    return client.bottom;
}

TickSet FHRuler::PanelTicks(HDC dc, int panelLength) const {
    return ComputeTicks(ValueMapping(0, panelLength, range_.min, range_.max), Intervals(dc));
}

TickSet FVRuler::PanelTicks(HDC dc, int panelLength) const {
    // Pixel values grow downward, so the panel's bottom maps to range_.min and its top to
    // range_.max.
    return ComputeTicks(ValueMapping(panelLength, 0, range_.min, range_.max), Intervals(dc));
}

void FHRuler::Draw(HDC dc) const {
    RECT client{};
    GetClientRect(Handle(), &client);
    DrawFrame(dc, client);
    // Ticks are computed over the panel only and then shifted. A 500-pixel ruler with panelOffset_
    // 40 maps 460 pixels, and a tick at panel pixel 0 is drawn at 40.
    const int length = client.right - panelOffset_;
    TickSet ticks = PanelTicks(dc, length);
    for (Tick& tick : ticks.ticks) {
        tick.pixel += panelOffset_;
    }
    GdiFont font = LabelFont(dc, 0);
    SelectionGuard selectedFont(dc, font.Get());
    RulerTextPainter painter(dc, /*upright=*/true);
    // Marks grow upward from the bottom edge.
    painter.DrawMarks(ticks, client.bottom - 1, -1, TickLength(dc));
    const PixelSpan endArea = EndAreaBefore(client.right, TextWidth(dc, EndAreaSample(unit_)));
    for (const RulerLabel& label : RulerLabelsToDraw(
             ticks, endArea, [dc](const std::string& t) { return TextWidth(dc, t); })) {
        painter.DrawAlong(label.text, label.span.begin, 1);
    }
    const std::string end = EndLabelText(unit_, ticks.exponent);
    // The unit label ends one pixel inside the right edge.
    painter.DrawAlong(end, client.right - 1 - TextWidth(dc, end), 1);
}

void FVRuler::Draw(HDC dc) const {
    RECT client{};
    GetClientRect(Handle(), &client);
    DrawFrame(dc, client);
    // The grid's ticks, at the panel's pixels, then counted along the ruler from its bottom so
    // labels and the end area read as on the horizontal ruler.
    TickSet ticks = PanelTicks(dc, client.bottom);
    for (Tick& tick : ticks.ticks) {
        // With a bottom of 300, a tick at panel pixel 50 lands 250 pixels up from the ruler's
        // bottom.
        tick.pixel = client.bottom - tick.pixel;
    }
    GdiFont font = LabelFont(dc, 900);
    SelectionGuard selectedFont(dc, font.Get());
    RulerTextPainter painter(dc, /*upright=*/false, client.bottom);
    painter.DrawMarks(ticks, client.right - 1, -1, TickLength(dc));
    const PixelSpan endArea = EndAreaBefore(client.bottom, TextWidth(dc, EndAreaSample(unit_)));
    for (const RulerLabel& label : RulerLabelsToDraw(
             ticks, endArea, [dc](const std::string& t) { return TextWidth(dc, t); })) {
        // The bottom label would be cut in half by the ruler's end: the horizontal ruler has
        // the corner there, this one has nothing.
        if (label.span.begin >= 0) {
            painter.DrawAlong(label.text, label.span.begin, 1);
        }
    }
    const std::string end = EndLabelText(unit_, ticks.exponent);
    painter.DrawAlong(end, client.bottom - 1 - TextWidth(dc, end), 1);
}

}  // namespace tarvik
