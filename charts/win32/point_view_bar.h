#pragma once
// "Points": a docking bar that lists the points of one graph, chosen in its combo box, and
// follows the graph window's changes while its live update is on.
#include "base/win32/controls.h"
#include "charts/win32/graph_combo_box.h"
#include "charts/win32/graph_events.h"
#include "charts/win32/graph_source.h"
#include "charts/win32/point_list_view.h"
#include "charts/win32/sizing_control_bar.h"

namespace tarvik {

class CPointViewBar : public CSizingControlBar {
  public:
    static constexpr PixelSize kCreatedSize{150, 200};

    explicit CPointViewBar(const GraphSource& graphs);

    // Docked on the right of `frame`; its context menu is the chain's from `menuStart`. With
    // `rowsOnTick` the list takes added points at the frame's refresh ticks.
    bool Create(Host& host, HWND frame, HWND menuStart, bool rowsOnTick);

    void OnGraphEvent(const GraphEvent& event);
    // The frame's refresh tick.
    void UpdateCommandState();
    // Gives the list the shown graph's length now.
    void CatchUp();

    // The slot of the graph listed, or -1.
    int shownGraph() const { return shown_; }
    bool liveUpdate() const { return live_; }
    const CGraphComboBox& Combo() const { return combo_; }
    const C3DListCtrl& List() const { return list_; }

  protected:
    bool OnCreate() override;
    void LayOutContent(const PixelRect& content) override;
    bool OnCommand(int id, int code, HWND control) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    bool OnContextMenu(HWND clicked, POINT screen) override;
    bool OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void Apply(const GraphEvent& event);
    void ShowGraph(int slot);
    // The list takes the shown graph's point count, or keeps its last point in view.
    void Refresh();
    int PointCount() const;
    void FillRow(NMLVDISPINFOA& row) const;

    const GraphSource& graphs_;
    HWND menuStart_ = nullptr;
    CGraphComboBox combo_;
    C3DListCtrl list_;
    int comboHeight_ = 0;
    int shown_ = -1;
    bool live_ = true;
    bool rowsOnTick_ = false;
    bool rowsBehind_ = false;
};

}  // namespace tarvik
