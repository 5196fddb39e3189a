#pragma once
// The frame inside the graph window: it holds the rulers and the panel, and the "Points" bar
// docked on one of its edges (or floating), hands the graph window's events on to them, and
// runs the refresh timer.
#include "base/win32/window.h"
#include "charts/win32/graph_base_class.h"
#include "charts/win32/graph_container.h"
#include "charts/win32/point_view_bar.h"

namespace tarvik {

class CGraphFrame : public Window, public CGraphBaseClass, private CSizingControlBar::Host {
  public:
    static constexpr UINT_PTR kRefreshTimer = 0x12345;
    static constexpr UINT kRefreshMilliseconds = 100;

    CGraphFrame(const GraphSource& graphs, GraphQuestions questions, bool refreshOnTimer);

    CGraphContainer& Container() { return container_; }
    const CGraphContainer& Container() const { return container_; }
    CPointViewBar& PointBar() { return bar_; }
    int refreshTicks() const { return refreshTicks_; }

    void ShowPointBar(bool on) { bar_.Show(on); }

    void AppendMenuItems(HMENU menu) override;
    bool OnMenuCommand(int id) override;

  protected:
    WindowClassDescription ClassDescription() const override { return {"TarvikGraphFrame"}; }
    bool OnCreate() override;
    void OnDestroy() override;
    void OnSize(int width, int height) override;
    void OnTimer(UINT_PTR id) override;
    bool OnEraseBackground(HDC) override { return true; }
    bool OnOtherMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  private:
    void BarChanged() override;

    CGraphContainer container_;
    CPointViewBar bar_;
    bool refreshOnTimer_;
    int refreshTicks_ = 0;
};

}  // namespace tarvik
