/*
 * Turns loaded map results into the bar chart. Each result is reduced to a BarRecord, the Y axis
 * is scaled from the largest high rate, and BuildBarChart fills three labelled series whose shared
 * positions form one group per record. It then gives each group a colour and a legend entry. Bars
 * and axis both go through RoundedRate, so they round the same way.
 */
#include "charts/bar_results.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace tarvik {
namespace {

constexpr double kRateLimit = 1e9;

std::unique_ptr<CGraphSeries> LabelledSeries(const char* label) {
    auto series = std::make_unique<CGraphSeries>();
    series->SetLabel(label);
    return series;
}

}  // namespace

std::vector<BarRecord> BarRecordsOf(const std::vector<MapResult>& records) {
    std::vector<BarRecord> bars;
    bars.reserve(records.size());
    for (const MapResult& record : records) {
        bars.push_back({record.mapName, record.lowFps, record.avgFps, record.highFps});
    }
    return bars;
}

int RoundedRate(double rate) {
    if (std::isnan(rate)) {
        return 0;
    }
    // Truncation of rate + 0.5: 59.6 gives 60, 59.4 gives 59, -3.7 gives -3. The clamp to a
    // billion keeps the value well inside int range before the cast.
    return static_cast<int>(std::fmin(std::fmax(rate, -kRateLimit), kRateLimit) + 0.5);
}

BarAxisScale BarAxisScaleOf(const std::vector<BarRecord>& records) {
    BarAxisScale scale;
    for (const BarRecord& record : records) {
        // The highest rate starts at 0, so negative or absent high rates leave it at 0.
        if (record.highFps > scale.highest) {
            scale.highest = record.highFps;
        }
    }
    scale.rounded = RoundedRate(scale.highest);
    // For a highest rate of 87.4: rounded 87, tens 80, yMax 120, step (12 + 5) / 10 * 10 = 10. For
    // 430: yMax 645, step 60.
    scale.tens = (scale.rounded / 10) * 10;
    scale.yMax = std::max(scale.tens + scale.tens / 2, kSmallestAxisTop);
    scale.step = ((scale.yMax / 10 + 5) / 10) * 10;
    if (scale.step <= 0) {
        // For a highest rate of 9: tens 0, yMax 15, and (1 + 5) / 10 * 10 is 0, so the step
        // becomes 5.
        scale.step = kSmallAxisStep;
    }
    return scale;
}

CGraph BuildBarChart(const std::vector<BarRecord>& records, const std::vector<ColorValue>& colors) {
    const BarAxisScale scale = BarAxisScaleOf(records);
    CGraph graph(kChartBars);
    graph.SetGraphTitle(kBarChartTitle);
    graph.SetTickLimits(0, scale.yMax, scale.step);
    graph.SetXTickAngle(0);
    graph.SetXAxisLabel(kBarChartXLabel);
    graph.SetYAxisLabel(kBarChartYLabel);

    auto high = LabelledSeries(kHighSeriesLabel);
    auto average = LabelledSeries(kAverageSeriesLabel);
    auto low = LabelledSeries(kLowSeriesLabel);
    // Index i is the same x position in all three series, which is what groups a record's high,
    // average and low bars.
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int position = static_cast<int>(i);
        high->SetData(position, RoundedRate(records[i].highFps));
        average->SetData(position, RoundedRate(records[i].avgFps));
        low->SetData(position, RoundedRate(records[i].lowFps));
    }
    // The series are added high, then average, then low.
    graph.AddSeries(std::move(high));
    graph.AddSeries(std::move(average));
    graph.AddSeries(std::move(low));

    for (std::size_t i = 0; i < records.size(); ++i) {
        graph.SetColor(static_cast<int>(i), colors.empty() ? 0 : colors[i % colors.size()]);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        graph.SetLegend(static_cast<int>(i), records[i].mapName);
    }
    return graph;
}

}  // namespace tarvik
