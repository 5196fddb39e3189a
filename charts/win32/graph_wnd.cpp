/*
 * Owns the graphs in a fixed number of slots, along with the two axes' formats, and turns each
 * change into a GraphEvent sent to the frame child window. A slot keeps its index: removing a
 * graph empties its slot, AddGraph reuses the lowest empty one, and the position cursor of
 * GetFirstGraph and GetNextGraph skips empty slots. The range and the panel flags are stored in
 * the panel, so reading them goes through the frame, with defaults returned before the frame
 * exists. The property pages work on copies of the graphs, which are written back only when the
 * sheet closes with OK.
 */
#include "charts/win32/graph_wnd.h"

#include "charts/win32/graph_events.h"

namespace tarvik {

namespace {
// The frame child's control id.
constexpr int kFrameId = 11008;
}  // namespace

// A negative count gives no slots, so AddGraph then always answers -1.
CGraphWnd::CGraphWnd(int slots, GraphQuestions questions)
    : slots_(static_cast<std::size_t>(std::max(slots, 0))), questions_(questions) {}

CGraphWnd::~CGraphWnd() {
    // The frame's windows read the graphs while they go: destroy them before the graphs.
    if (Handle()) {
        DestroyWindow(Handle());
    }
}

HWND CGraphWnd::Create(const std::string& title, const RECT& area, HWND parent, int id, DWORD style,
                       bool refreshOnTimer) {
    // Stored before Window::Create, since OnCreate runs during creation and hands the value to the
    // frame.
    refreshOnTimer_ = refreshOnTimer;
    // The keyboard's Tab walk goes on into the point list bar.
    return Window::Create(parent, area, id, style | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, title);
}

bool CGraphWnd::OnCreate() {
    JoinGraphChain(Handle(), this);
    frame_ = std::make_unique<CGraphFrame>(*this, questions_, refreshOnTimer_);
    RECT client{};
    GetClientRect(Handle(), &client);
    // Creation fails when the frame's window cannot be made; the frame fills the client area, as
    // OnSize keeps it.
    return frame_->Create(Handle(), client, kFrameId, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                          WS_EX_CONTROLPARENT) != nullptr;
}

void CGraphWnd::OnDestroy() {
    LeaveGraphChain(Handle());
}

void CGraphWnd::OnSize(int width, int height) {
    if (frame_ && frame_->Handle()) {
        MoveWindow(frame_->Handle(), 0, 0, width, height, TRUE);
    }
}

// Without a frame window, events are dropped, but the slots have already changed.
void CGraphWnd::Send(const GraphEvent& event) const {
    if (frame_ && frame_->Handle()) {
        SendGraphEvent(frame_->Handle(), event);
    }
}

// The lowest free slot is taken: with slots 0 and 2 used and 1 free, the new graph gets 1. -1 is
// returned when every slot is used; count_ counts the occupied slots.
int CGraphWnd::AddGraph(ColorValue color, const std::string& title, bool redraw, bool sorted,
                        bool keepDuplicates) {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (!slots_[i]) {
            slots_[i] = std::make_unique<CGraphProps>(color, title, sorted, keepDuplicates);
            ++count_;
            GraphEvent event;
            event.code = GraphEventCode::GraphAdded;
            event.graph = static_cast<int>(i);
            event.redraw = redraw;
            Send(event);
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The removed index is returned, or -1 when no graph is there; the emptied slot can be reused.
int CGraphWnd::RemoveGraph(int index, bool redraw) {
    if (!GetGraph(index)) {
        return -1;
    }
    slots_[static_cast<std::size_t>(index)].reset();
    --count_;
    GraphEvent event;
    event.code = GraphEventCode::GraphRemoved;
    event.graph = index;
    event.redraw = redraw;
    Send(event);
    return index;
}

CGraphProps* CGraphWnd::GetGraph(int index) const {
    return SlotIn(index) ? slots_[static_cast<std::size_t>(index)].get() : nullptr;
}

CGraphProps* CGraphWnd::GetFirstGraph(int& position) const {
    position = -1;
    return GetNextGraph(position);
}

// Any negative position starts the walk at slot 0, and the cursor is set back to -1 when no graph
// follows.
CGraphProps* CGraphWnd::GetNextGraph(int& position) const {
    for (int i = std::max(position + 1, 0); i < static_cast<int>(slots_.size()); ++i) {
        if (slots_[static_cast<std::size_t>(i)]) {
            position = i;
            return slots_[static_cast<std::size_t>(i)].get();
        }
    }
    position = -1;
    return nullptr;
}

// When the graph refuses the point with a negative answer, no event is sent and that answer is
// returned unchanged.
int CGraphWnd::AddPoint(int graph, double x, double y, bool redraw, int position) {
    CGraphProps* props = GetGraph(graph);
    if (!props) {
        return -1;
    }
    const int at = props->AddPoint(x, y, redraw, position);
    if (at >= 0) {
        GraphEvent event;
        event.code = GraphEventCode::PointAdded;
        event.graph = graph;
        event.point = at;
        event.redraw = redraw;
        Send(event);
    }
    return at;
}

int CGraphWnd::EditPoint(int graph, int point, double x, double y, bool redraw) {
    CGraphProps* props = GetGraph(graph);
    if (!props) {
        return -1;
    }
    // The index the graph answers is sent and returned, not the one passed in.
    const int at = props->EditPoint(point, x, y, redraw);
    if (at >= 0) {
        GraphEvent event;
        event.code = GraphEventCode::PointEdited;
        event.graph = graph;
        event.point = at;
        event.redraw = redraw;
        Send(event);
    }
    return at;
}

int CGraphWnd::RemovePoint(int graph, int point, bool redraw) {
    CGraphProps* props = GetGraph(graph);
    if (!props) {
        return -1;
    }
    const int at = props->RemovePoint(point);
    if (at >= 0) {
        GraphEvent event;
        event.code = GraphEventCode::PointRemoved;
        event.graph = graph;
        event.point = at;
        event.redraw = redraw;
        Send(event);
    }
    return at;
}

void CGraphWnd::ClearGraph(int graph, bool redraw) {
    // -1 clears every graph and is sent as the event's graph; an index with no graph sends
    // nothing.
    if (graph == -1) {
        for (const auto& props : slots_) {
            if (props) {
                props->Clear();
            }
        }
    } else if (CGraphProps* props = GetGraph(graph)) {
        props->Clear();
    } else {
        return;
    }
    GraphEvent event;
    event.code = GraphEventCode::GraphCleared;
    event.graph = graph;
    event.redraw = redraw;
    Send(event);
}

// Flags go out in an AxisRange event together with the current range, read back from the panel;
// SetAxisRange likewise sends the current flags along with its range.
void CGraphWnd::SetGraphFlags(int flags, bool redraw) {
    GraphEvent event;
    event.code = GraphEventCode::AxisRange;
    GetAxisRange(event.range.x.min, event.range.x.max, event.range.y.min, event.range.y.max);
    event.flags = flags;
    event.redraw = redraw;
    Send(event);
}

// 0 is returned before the frame exists.
int CGraphWnd::GetGraphFlags() const {
    return frame_ ? frame_->Container().Panel().flags() : 0;
}

void CGraphWnd::SetAxisRange(double xMin, double xMax, double yMin, double yMax, bool redraw) {
    GraphEvent event;
    event.code = GraphEventCode::AxisRange;
    event.range = {{xMin, xMax}, {yMin, yMax}};
    event.flags = GetGraphFlags();
    event.redraw = redraw;
    Send(event);
}

void CGraphWnd::GetAxisRange(double& xMin, double& xMax, double& yMin, double& yMax) const {
    // Before the frame exists, the range reads as GraphRange's default.
    const GraphRange range = frame_ ? frame_->Container().Panel().Range() : GraphRange{};
    xMin = range.x.min;
    xMax = range.x.max;
    yMin = range.y.min;
    yMax = range.y.max;
}

// The pages are made afresh each time the sheet opens. Each copy is tagged with its slot, so
// ReleasePropertyPages knows where to write it back.
void CGraphWnd::AppendPropertyPages(std::vector<PropertyPage*>& pages) {
    axisPage_ = std::make_unique<CAxisPropertyPage>(xAxis_, yAxis_, questions_.prompt);
    CGraphicsPropertyPage::Copies copies;
    int position = -1;
    for (const CGraphProps* graph = GetFirstGraph(position); graph;
         graph = GetNextGraph(position)) {
        copies.push_back(std::make_unique<CGraphProps>(*graph));
        copies.back()->SetSlot(position);
    }
    graphsPage_ = std::make_unique<CGraphicsPropertyPage>(std::move(copies), questions_.colors);
    pages.push_back(axisPage_.get());
    pages.push_back(graphsPage_.get());
}

void CGraphWnd::ReleasePropertyPages(INT_PTR answer) {
    // Only OK writes back. Both axes are set without redraw, and then one UpdateWindows(-1)
    // redraws everything. A copy whose slot has since been emptied is skipped, because GetGraph
    // answers null for it. The pages are freed whatever the answer.
    if (answer == IDOK && axisPage_ && graphsPage_) {
        const AxisProperties& x = axisPage_->x();
        const AxisProperties& y = axisPage_->y();
        SetAxisProps(x.title(), x.unit(), x.precision(), 1, false);
        SetAxisProps(y.title(), y.unit(), y.precision(), 0, false);
        for (const auto& copy : graphsPage_->copies()) {
            if (CGraphProps* graph = GetGraph(copy->slot())) {
                *graph = *copy;
            }
        }
        UpdateWindows(-1);
    }
    axisPage_.reset();
    graphsPage_.reset();
}

std::optional<ValueBox> CGraphWnd::BoundRect() const {
    VisibleBounds bounds;
    // Each graph is given to VisibleBounds along with its visibility; an empty box makes
    // GetBoundRect answer false and leave its outputs untouched.
    for (const auto& props : slots_) {
        if (props) {
            bounds.Add(*props, props->visible());
        }
    }
    return bounds.box();
}

bool CGraphWnd::GetBoundRect(double& minX, double& maxX, double& minY, double& maxY) const {
    const std::optional<ValueBox> box = BoundRect();
    if (!box) {
        return false;
    }
    minX = box->minX;
    maxX = box->maxX;
    minY = box->minY;
    maxY = box->maxY;
    return true;
}

const AxisProperties& CGraphWnd::GetAxisProps(int axis) const {
    // Any axis other than 1 reads Y.
    return axis == 1 ? xAxis_ : yAxis_;
}

void CGraphWnd::SetAxisProps(const std::string& title, const std::string& unit, int precision,
                             int axis, bool redraw) {
    (axis == 1 ? xAxis_ : yAxis_).Set(title, unit, precision);
    GraphEvent event;
    event.code = GraphEventCode::AxisProperties;
    event.redraw = redraw;
    Send(event);
}

std::string CGraphWnd::FormatAxisOutput(double value, int axis, int formatIndex) const {
    return GetAxisProps(axis).FormatAxisOutput(value, formatIndex);
}

// what is passed on as the event's flags, and redraw is always asked for.
void CGraphWnd::UpdateWindows(int what) {
    GraphEvent event;
    event.code = GraphEventCode::Redraw;
    event.flags = what;
    event.redraw = true;
    Send(event);
}

// The bits are tested in order, so 0x03 shows and then hides the bar, ending hidden, and 0x0C
// leaves live update on. The bar bits need a frame; the live update events are dropped by Send
// when there is none.
void CGraphWnd::SetBarsVisibility(int bits) {
    if (frame_ && (bits & 0x01)) {
        frame_->ShowPointBar(true);
    }
    if (frame_ && (bits & 0x02)) {
        frame_->ShowPointBar(false);
    }
    if (bits & 0x04) {
        GraphEvent event;
        event.code = GraphEventCode::LiveUpdateOff;
        Send(event);
    }
    if (bits & 0x08) {
        GraphEvent event;
        event.code = GraphEventCode::LiveUpdateOn;
        Send(event);
    }
}

}  // namespace tarvik
