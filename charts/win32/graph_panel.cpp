/*
 * Handles the plotting panel's ranges, flags, graph events, context menu and "General" page. The
 * ranges live in the two rulers, which the panel reads and sets. The panel keeps the flags and a
 * bitmap of its picture. Each change either redraws at once or only marks the bitmap stale,
 * leaving the redraw for later. Graph events, menu commands and the accepted page all go through
 * the same range and flag setters. Zoom and fit work out a new range from the tracker's rectangle
 * or from the graphs' bounding box.
 */
#include "charts/win32/graph_panel.h"

#include "charts/graph_fit.h"
#include "charts/ruler_layout.h"
#include "charts/win32/picture_export.h"

namespace tarvik {

namespace {
UINT Checked(bool on) {
    return on ? MF_CHECKED : MF_UNCHECKED;
}
}  // namespace

CGraphPanel::CGraphPanel(const GraphSource& graphs, FHRuler* horizontal, FVRuler* vertical,
                         GraphQuestions questions)
    : graphs_(graphs),
      questions_(questions),
      horizontal_(horizontal),
      vertical_(vertical),
      background_(CreateSolidBrush(RGB(255, 255, 255))) {}

CGraphPanel::~CGraphPanel() {
    // The destructor body runs before the members are destroyed, so previousBitmap_ is selected
    // back into the memory DC while it still exists.
    if (previousBitmap_) {
        SelectObject(bitmapDc_.Get(), previousBitmap_);
    }
    if (tooltip_) {
        DestroyWindow(tooltip_);
    }
}

void CGraphPanel::OnDestroy() {
    LeaveGraphChain(Handle());
}

GraphRange CGraphPanel::Range() const {
    GraphRange range;
    // Without a ruler, that axis keeps GraphRange's default.
    if (horizontal_) {
        range.x = horizontal_->Range();
    }
    if (vertical_) {
        range.y = vertical_->Range();
    }
    return range;
}

void CGraphPanel::SetRange(const GraphRange& range, bool redraw) {
    // An unchanged range does nothing: no redraw, and the bitmap stays valid.
    if (range == Range()) {
        return;
    }
    if (horizontal_) {
        // The rulers get the same redraw choice as the panel.
        horizontal_->SetRange(range.x.min, range.x.max, redraw);
    }
    if (vertical_) {
        vertical_->SetRange(range.y.min, range.y.max, redraw);
    }
    if (redraw) {
        Redraw();
    } else {
        // Marking the bitmap stale lets several changes be applied and then drawn once.
        bitmapValid_ = false;
    }
}

void CGraphPanel::SetFlags(int flags, bool redraw) {
    // The flags are replaced whole, not merged.
    flags_ = flags;
    if (redraw) {
        Redraw();
    } else {
        bitmapValid_ = false;
    }
}

void CGraphPanel::SetRulerTitles(const std::string& xUnit, const std::string& xTip,
                                 const std::string& yUnit, const std::string& yTip, bool redraw) {
    if (horizontal_) {
        horizontal_->SetTitles(xUnit, xTip, redraw);
    }
    if (vertical_) {
        vertical_->SetTitles(yUnit, yTip, redraw);
    }
}

void CGraphPanel::OnGraphEvent(const GraphEvent& event) {
    switch (event.code) {
        case GraphEventCode::PointAdded:
            // A new point is drawn onto the existing picture instead of redrawing everything.
            DrawNewPoint(event);
            break;
        case GraphEventCode::PointRemoved:
        case GraphEventCode::PointEdited:
        case GraphEventCode::GraphRemoved:
        case GraphEventCode::GraphCleared:
            // Other point and graph changes need the whole picture redrawn, or marked stale when
            // the event asks for no redraw.
            if (event.redraw) {
                Redraw();
            } else {
                bitmapValid_ = false;
            }
            break;
        case GraphEventCode::AxisRange:
            // The flags are taken before the comparison, so both branches see the new flags.
            flags_ = event.flags;
            if (event.range == Range()) {
                // The flags may have changed what the same range shows.
                bitmapValid_ = false;
                if (event.redraw) {
                    Redraw();
                }
            } else {
                SetRange(event.range, event.redraw);
            }
            break;
        case GraphEventCode::Redraw:
            // Bits in the event's flags choose the rulers, the panel, or both.
            if (event.flags & kRedrawRulers) {
                for (FRuler* ruler :
                     {static_cast<FRuler*>(horizontal_), static_cast<FRuler*>(vertical_)}) {
                    if (ruler && ruler->Handle()) {
                        RedrawWindow(ruler->Handle(), nullptr, nullptr,
                                     RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
                    }
                }
            }
            if (event.flags & kRedrawPanel) {
                Redraw();
            }
            break;
        case GraphEventCode::AxisProperties: {
            // As used here, axis 1 supplies the horizontal ruler's titles and axis 0 the vertical
            // ruler's.
            const AxisProperties& x = graphs_.GetAxisProps(1);
            const AxisProperties& y = graphs_.GetAxisProps(0);
            SetRulerTitles(x.unit(), RulerTooltipText(x.title(), x.unit()), y.unit(),
                           RulerTooltipText(y.title(), y.unit()), event.redraw);
            break;
        }
        default:  // graph added, and the point list bar's own
            break;
    }
}

void CGraphPanel::AppendMenuItems(HMENU menu) {
    // Checked receives the masked bit, and any nonzero value counts as checked.
    AppendMenuA(menu, MF_STRING | Checked(flags_ & kPointMarksFlag), IDM_GRAPH_POINT_MARKS,
                "Point marks");
    AppendMenuA(menu, MF_STRING | Checked(flags_ & kScatterFlag), IDM_GRAPH_SCATTER,
                "Scatter graph");
    AppendMenuA(menu, MF_STRING | Checked(flags_ & kTraceMouseFlag), IDM_GRAPH_TRACE_MOUSE,
                "Trace mouse coordinates");
    AppendMenuA(menu, MF_STRING | Checked(flags_ & kGridFlag), IDM_GRAPH_AXIS, "Axis");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    HMENU zoom = CreatePopupMenu();
    AppendMenuA(zoom, MF_STRING | Checked(zoomOn_), IDM_GRAPH_ZOOM_TOOL, "Zoom tool");
    // "Apply" is greyed while the zoom tool is off.
    AppendMenuA(zoom, MF_STRING | (zoomOn_ ? MF_ENABLED : MF_GRAYED), IDM_GRAPH_ZOOM_APPLY,
                "Apply");
    // The menu owns its submenus from here on.
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(zoom), "Zoom");
    HMENU fit = CreatePopupMenu();
    AppendMenuA(fit, MF_STRING, IDM_GRAPH_FIT_WIDTH, "Width");
    AppendMenuA(fit, MF_STRING, IDM_GRAPH_FIT_HEIGHT, "Height");
    AppendMenuA(fit, MF_STRING, IDM_GRAPH_FIT_PAGE, "Page");
    AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(fit), "Fit...");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING, IDM_GRAPH_PROPERTIES, "Properties");
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendPictureItems(menu);
}

bool CGraphPanel::OnMenuCommand(int id) {
    switch (id) {
        case IDM_GRAPH_POINT_MARKS:
            // XOR toggles one bit. For example, flags 0b0101 with the point-marks bit 0b0001
            // become 0b0100.
            SetFlags(flags_ ^ kPointMarksFlag, true);
            return true;
        case IDM_GRAPH_SCATTER:
            SetFlags(flags_ ^ kScatterFlag, true);
            return true;
        case IDM_GRAPH_AXIS:
            SetFlags(flags_ ^ kGridFlag, true);
            return true;
        case IDM_GRAPH_TRACE_MOUSE:
            // Only the tooltip changes; the picture stays as it is.
            flags_ ^= kTraceMouseFlag;
            return true;
        case IDM_GRAPH_ZOOM_TOOL:
            zoomOn_ = !zoomOn_;
            if (zoomOn_) {
                // Turning the tool on resets the tracker's rectangle. Turning it off keeps the
                // rectangle.
                tracker_.SetRect(ZoomTracker::kZoomToolRect);
            }
            Invalidate();
            return true;
        case IDM_GRAPH_ZOOM_APPLY:
            if (zoomOn_) {
                zoomOn_ = false;
                const PixelRect panel = ClientPixels();
                const GraphRange range = Range();
                // The tracker's pixel rectangle is converted to values through the mappings of the
                // current client area and range, so the zoom is relative to what is shown now.
                SetRange(RangeOfRectangle(tracker_.rect(), XMapping(panel, range.x),
                                          YMapping(panel, range.y)),
                         true);
                Invalidate();
            }
            return true;
        case IDM_GRAPH_FIT_WIDTH:
        case IDM_GRAPH_FIT_HEIGHT:
        case IDM_GRAPH_FIT_PAGE:
            Fit(id);
            return true;
        case IDM_GRAPH_PROPERTIES:
            // The sheet is run from the panel's own window, so the chain, and the pages, start
            // here.
            RunChainPropertySheet(Handle());
            return true;
        default:
            return false;
    }
}

void CGraphPanel::AppendPropertyPages(std::vector<PropertyPage*>& pages) {
    // A fresh page each time, loaded with the current range and flags. The panel keeps it until
    // ReleasePropertyPages.
    generalPage_ = std::make_unique<CGraphPropertyPage>(Range(), flags_, questions_.prompt);
    pages.push_back(generalPage_.get());
}

void CGraphPanel::ReleasePropertyPages(INT_PTR answer) {
    if (generalPage_ && answer == IDOK) {
        // The graph window redraws everything once every page is applied.
        SetRange(generalPage_->range(), false);
        SetFlags(generalPage_->flags(), false);
    }
    // The page is freed whatever the answer.
    generalPage_.reset();
}

void CGraphPanel::Fit(int command) {
    const std::optional<ValueBox> box = graphs_.BoundRect();
    // Without a bounding box, the range stays as it is.
    if (!box) {
        return;
    }
    // Any command other than width or height is treated as a page fit.
    const FitKind kind = command == IDM_GRAPH_FIT_WIDTH    ? FitKind::Width
                         : command == IDM_GRAPH_FIT_HEIGHT ? FitKind::Height
                                                           : FitKind::Page;
    SetRange(FittedRange(kind, Range(), *box), true);
}

}  // namespace tarvik
