// The graph window's operations: what each answers, including for graphs and points that are
// not there, and the event it sends its frame.
#include "charts/win32/graph_wnd.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/panel_flags.h"
#include "tests/win32/support/graph_window_host.h"

namespace tarvik {
namespace {

// "code graph point redraw" for every event the frame hears, read on its way in.
class EventLog {
  public:
    // Subclasses the frame with id 1 and this as reference data, so the static Listen finds its
    // log; the destructor removes the subclass at the end of the test's scope.
    explicit EventLog(HWND frame) : frame_(frame) {
        SetWindowSubclass(frame_, Listen, 1, reinterpret_cast<DWORD_PTR>(this));
    }
    ~EventLog() { RemoveWindowSubclass(frame_, Listen, 1); }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Hands over the lines so far and leaves the log empty, so each check sees only events since
    // the previous one.
    std::vector<std::string> Take() { return std::exchange(lines_, {}); }

  private:
    static LRESULT CALLBACK Listen(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR self) {
        // Messages GraphEventOf does not treat as graph events give null and are only passed on;
        // recognised ones become "code graph point" followed by "r", or "-" when redraw is false.
        if (const GraphEvent* event = GraphEventOf(message, lParam)) {
            reinterpret_cast<EventLog*>(self)->lines_.push_back(
                std::to_string(static_cast<int>(event->code)) + " " + std::to_string(event->graph) +
                " " + std::to_string(event->point) + " " + (event->redraw ? "r" : "-"));
        }
        // Every message, recorded or not, still reaches the frame's own procedure.
        return DefSubclassProc(window, message, wParam, lParam);
    }

    HWND frame_;
    std::vector<std::string> lines_;
};

class GraphWindow : public GraphWindowSuite {};

using Lines = std::vector<std::string>;

TEST_F(GraphWindow, GraphsFillTheFirstFreeSlotAndAreWalkedInSlotOrder) {
    EventLog events(graph.Frame()->Handle());
    // AddGraph answers the lowest free slot, so a, b and c take 0, 1 and 2.
    EXPECT_EQ(graph.AddGraph(RGB(255, 0, 0), "a", true, true, false), 0);
    EXPECT_EQ(graph.AddGraph(RGB(0, 255, 0), "b", false, true, false), 1);
    EXPECT_EQ(graph.AddGraph(RGB(0, 0, 255), "c", true, true, false), 2);
    EXPECT_EQ(graph.RemoveGraph(1, true), 1);
    // Removing an empty slot or an index outside the 32 slots answers -1 and logs nothing.
    EXPECT_EQ(graph.RemoveGraph(1, true), -1) << "already empty";
    EXPECT_EQ(graph.RemoveGraph(32, true), -1);
    EXPECT_EQ(graph.RemoveGraph(-1, true), -1);
    EXPECT_EQ(graph.GetGraphCount(), 2);
    // d fills the hole at 1 rather than taking 3.
    EXPECT_EQ(graph.AddGraph(RGB(0, 0, 0), "d", true, true, false), 1) << "the hole is reused";
    // The expected lines pair adds with code 4 and the removal with 5; b was added with redraw
    // false, so its line ends in "-".
    EXPECT_EQ(events.Take(), (Lines{"4 0 -1 r", "4 1 -1 -", "4 2 -1 r", "5 1 -1 r", "4 1 -1 r"}));

    std::vector<std::string> walked;
    // -1 before the walk; GetFirstGraph sets it to the first used slot and GetNextGraph to each
    // next one, so the walk goes in slot order, not in order of adding.
    int position = -1;
    for (CGraphProps* props = graph.GetFirstGraph(position); props;
         props = graph.GetNextGraph(position)) {
        walked.push_back(props->title() + "@" + std::to_string(position));
    }
    EXPECT_EQ(walked, (Lines{"a@0", "d@1", "c@2"}));
    // The walk ends with position back at -1.
    EXPECT_EQ(position, -1);
    // Slot 5 was never used and 40 is out of range; both answer null.
    EXPECT_EQ(graph.GetGraph(5), nullptr);
    EXPECT_EQ(graph.GetGraph(40), nullptr);

    // Fills every remaining slot up to 32, after which AddGraph refuses with -1.
    for (int i = graph.GetGraphCount(); i < 32; ++i) {
        graph.AddGraph(RGB(0, 0, 0), "more", false, true, false);
    }
    EXPECT_EQ(graph.AddGraph(RGB(0, 0, 0), "one too many", true, true, false), -1);
}

TEST_F(GraphWindow, PointOperationsAnswerPositionsAndSendThem) {
    const int sorted = graph.AddGraph(RGB(255, 0, 0), "sorted", true, true, false);
    const int plain = graph.AddGraph(RGB(0, 255, 0), "plain", true, false, true);
    EventLog events(graph.Frame()->Handle());
    EXPECT_EQ(graph.AddPoint(sorted, 5.0, 1.0, true), 0);
    // The sorted graph places by x, so 2 goes before 5 at position 0.
    EXPECT_EQ(graph.AddPoint(sorted, 2.0, 1.0, true), 0) << "by value, before 5";
    // The place argument 0 is ignored; 9 sorts after 5, at position 2.
    EXPECT_EQ(graph.AddPoint(sorted, 9.0, 1.0, false, 0), 2) << "a sorted graph ignores places";
    EXPECT_EQ(graph.AddPoint(plain, 5.0, 1.0, true), 0);
    EXPECT_EQ(graph.AddPoint(plain, 2.0, 1.0, true, 0), 0) << "at the place asked for";
    // The plain graph has two points, so place 5 lies beyond the end.
    EXPECT_EQ(graph.AddPoint(plain, 2.0, 1.0, true, 5), -1) << "beyond the end";
    EXPECT_EQ(graph.AddPoint(7, 2.0, 1.0, true), -1) << "no such graph";
    // Point 0 (x 2) becomes x 7 and moves between 5 and 9, to position 1.
    EXPECT_EQ(graph.EditPoint(sorted, 0, 7.0, 3.0, true), 1) << "moved between 5 and 9";
    EXPECT_EQ(graph.EditPoint(sorted, 3, 7.0, 3.0, true), -1);
    EXPECT_EQ(graph.EditPoint(9, 0, 7.0, 3.0, true), -1);
    // Points are now 5, 7, 9, so position 2 removes 9; a second try finds no position 2.
    EXPECT_EQ(graph.RemovePoint(sorted, 2, false), 2);
    EXPECT_EQ(graph.RemovePoint(sorted, 2, false), -1);
    EXPECT_EQ(graph.RemovePoint(9, 0, false), -1);
    // Each successful call logs once with the position it answered: code 1 for adds, 3 for the
    // edit, 2 for the removal; failed calls log nothing.
    EXPECT_EQ(events.Take(),
              (Lines{"1 0 0 r", "1 0 0 r", "1 0 2 -", "1 1 0 r", "1 1 0 r", "3 0 1 r", "2 0 2 -"}));

    // -1 clears every graph in one event carrying graph -1.
    graph.ClearGraph(-1, true);
    graph.ClearGraph(plain, false);
    graph.ClearGraph(12, true);
    EXPECT_EQ(events.Take(), (Lines{"6 -1 -1 r", "6 1 -1 -"})) << "nothing for a missing graph";
    EXPECT_EQ(graph.GetGraph(sorted)->GetCount(), 0);
}

TEST_F(GraphWindow, FlagsKeepTheRangesAndBoundsCountVisibleGraphsOnly) {
    graph.SetAxisRange(-5.0, 5.0, 10.0, 20.0, true);
    // Setting flags leaves the ranges set just before unchanged.
    graph.SetGraphFlags(kScatterFlag, true);
    EXPECT_EQ(graph.GetGraphFlags(), kScatterFlag);
    double xMin, xMax, yMin, yMax;
    graph.GetAxisRange(xMin, xMax, yMin, yMax);
    EXPECT_EQ((std::vector<double>{xMin, xMax, yMin, yMax}),
              (std::vector<double>{-5.0, 5.0, 10.0, 20.0}));

    // With no points there is no bound to report.
    EXPECT_FALSE(graph.GetBoundRect(xMin, xMax, yMin, yMax)) << "no points yet";
    const int shown = graph.AddGraph(RGB(255, 0, 0), "shown", true, true, false);
    const int hidden = graph.AddGraph(RGB(0, 255, 0), "hidden", true, true, false);
    graph.AddPoint(shown, 1.0, 2.0, true);
    graph.AddPoint(shown, 3.0, 4.0, true);
    graph.AddPoint(hidden, 100.0, -50.0, true);
    // The hidden graph's point at 100, -50 is left out, so the bounds span only the shown graph's
    // two points.
    graph.GetGraph(hidden)->SetVisible(false);
    ASSERT_TRUE(graph.GetBoundRect(xMin, xMax, yMin, yMax));
    EXPECT_EQ((std::vector<double>{xMin, xMax, yMin, yMax}),
              (std::vector<double>{1.0, 3.0, 2.0, 4.0}));
}

TEST_F(GraphWindow, AxisFormatsFollowTheirPropertiesAndUnknownFormatsAreEmpty) {
    EventLog events(graph.Frame()->Handle());
    // Axis 1 gets precision 2 and unit "s"; axis 0 gets precision 0, unit "fps" and the title
    // "Rate".
    graph.SetAxisProps("Seconds", "s", 2, 1, true);
    graph.SetAxisProps("Rate", "fps", 0, 0, false);
    EXPECT_EQ(events.Take(), (Lines{"9 -1 -1 r", "9 -1 -1 -"}));
    // Format 0 is the value alone at the axis precision, format 1 adds the unit, and format 2 puts
    // the title first; 61.6 at precision 0 shows as 62.
    EXPECT_EQ(graph.FormatAxisOutput(1.5, 1, 0), "1.50");
    EXPECT_EQ(graph.FormatAxisOutput(1.5, 1, 1), "1.50 s");
    EXPECT_EQ(graph.FormatAxisOutput(61.6, 0, 2), "Rate: 62 fps");
    // Formats 3 and -1 answer an empty string.
    EXPECT_EQ(graph.FormatAxisOutput(1.5, 1, 3), "");
    EXPECT_EQ(graph.FormatAxisOutput(1.5, 0, -1), "");
    // One call with two redraw bits sends a single event, code 10.
    graph.UpdateWindows(kRedrawPanel | kRedrawRulers);
    EXPECT_EQ(events.Take(), (Lines{"10 -1 -1 r"}));
}

}  // namespace
}  // namespace tarvik
