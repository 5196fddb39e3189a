/*
 * Builds the modal line-graph dialog and fills its graph window once the dialog's window exists.
 * The constructor sends file questions to the dialog's own system file dialogs unless the caller
 * gave a chooser. OnInit sizes both axes from the loaded results. It then adds one coloured graph
 * per result, up to the maxResults setting, with one point per recorded second.
 */
#include "charts/win32/line_graph_dialog.h"

#include "base/format.h"
#include "charts/graph_colors.h"
#include "charts/y_top.h"
#include "res/resource_ids.h"

namespace tarvik {

CLinegraph::CLinegraph(const AppState& state, GraphQuestions questions)
    : Dialog(IDD_LINE_GRAPH),
      state_(state),
      graph_(kGraphSlots, WithFiles(questions, windowsFiles_)) {}

// windowsFiles_ is declared before graph_, so it is already built when graph_ receives its address
// here.
GraphQuestions CLinegraph::WithFiles(GraphQuestions questions, FileChooser& files) {
    if (!questions.files) {
        questions.files = &files;
    }
    return questions;
}

BOOL CLinegraph::OnInit() {
    loop_ = 0;
    windowsFiles_.SetOwner(Handle());
    const ResultSet& results = state_.results;
    const int yMax = LineGraphYTop(HighestSeriesValue(results.Records()));
    RECT area{};
    GetClientRect(Handle(), &area);
    area.bottom -= kBottomMargin;
    graph_.Create("Graph Window", area, Handle(), IDC_LINE_GRAPH_WINDOW, WS_CHILD | WS_VISIBLE,
                  true);
    graph_.SetAxisProps("Seconds", "", 4, 1, true);
    graph_.SetAxisProps("Frames Per Second", "", 4, 0, true);
    graph_.SetAxisRange(0.0, results.LongestSeries(), 0.0, yMax, true);
    // loop_ is left at the number of records tried, which loopCounter reports afterwards.
    for (loop_ = 0; loop_ < state_.settings.maxResults && loop_ < results.Count(); ++loop_) {
        const MapResult& record = results.Record(loop_);
        const int index = graph_.AddGraph(
            GraphColor(loop_), Format("%s %d", record.mapName.c_str(), loop_), true, true, false);
        if (index < 0) {
            continue;
        }
        // Both counts bound the points, so indexing never runs past the vector. For example, a
        // count of 120 with 118 values gives 118 points, each with the second's index as x.
        const int points =
            std::min(record.perSecondCount, static_cast<int>(record.perSecondFps.size()));
        for (int j = 0; j < points; ++j) {
            graph_.AddPoint(index, j, record.perSecondFps[static_cast<std::size_t>(j)], true, -1);
        }
    }
    return TRUE;
}

void ShowLineGraphDialog(HWND owner, const PageContext& context) {
    CLinegraph dialog(context.state);
    dialog.DoModal(owner);
}

}  // namespace tarvik
