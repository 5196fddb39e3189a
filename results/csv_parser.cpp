#include "results/csv_parser.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

#include "base/format.h"
#include "base/stdio_file.h"
#include "base/text.h"
#include "results/decimal_field.h"

namespace tarvik {
namespace {

constexpr const char* kFlybyMarker = "flybyexec";
constexpr const char* kFlybyMode = "flyby";
constexpr const char* kBotmatchMode = "botmatch";
// Tested in this order; the first one the run line contains is the run's resolution.
constexpr const char* kResolutions[] = {"640x480",  "800x600",   "1024x768",
                                        "1280x960", "1280x1024", "1600x1200"};

constexpr double kNoMinimumYet = 10000.0;

// A text field as the record keeps it: a NUL ends it, as it would end a C string.
std::string TextField(std::string_view line, std::size_t maxChars) {
    const std::size_t nul = line.find('\0');
    return Truncated(line.substr(0, nul), maxChars);
}

// One header line, kept up to its capacity; the rest of the line is skipped.
std::string HeaderLine(LineScanner& lines) {
    std::string header = TextField(lines.Peek(kHeaderMaxChars), kHeaderMaxChars);
    lines.SkipLine();
    return header;
}

// The run line: "<map>?<options>"; a line without "?" is all map name. The "?" may lie anywhere
// in the line, so it is searched for beyond what the map name keeps.
void ReadRunLine(LineScanner& lines, MapResult& record) {
    const std::string_view start = lines.Peek(kMapNameMaxChars);
    record.mapName = TextField(start.substr(0, start.find('?')), kMapNameMaxChars);
    std::string options;
    if (lines.FindInLine('?')) {
        lines.Advance();
        options = TextField(lines.Peek(kRunOptionsMaxChars), kRunOptionsMaxChars);
    }
    lines.SkipLine();
    record.mode = options.find(kFlybyMarker) != std::string::npos ? kFlybyMode : kBotmatchMode;
    for (const char* resolution : kResolutions) {
        if (options.find(resolution) != std::string::npos) {
            record.resolution = resolution;
            break;
        }
    }
}

// What a data line must show for its first field to be read in place: what the readers decide
// on, and one byte more, by which LineAt tells a longer line from one that ends there.
constexpr std::size_t kDataLineShown = kPlainFieldBytes + 1;

// The frame time of a data line whose field the short road leaves. Out of line, so that the
// calls it makes keep away from the loop over the lines.
[[gnu::noinline]] double OtherFrameTime(const LineScanner& lines, const char* line) {
    double value;
    if (ReadPlainDecimalFieldByCharacter(line, value)) {
        return value;
    }
    return ReadFirstField(lines.LineAt(line));
}

// The frame time of the data line at `line`, which shows kDataLineShown bytes. The game's own
// fields take the short road; anything else is read by the general rule.
double FrameTime(const LineScanner& lines, const char* line) {
    double value;
    if (ReadShortDecimalField(line, value)) {
        return value;
    }
    return OtherFrameTime(lines, line);
}

// 1000 / frame time, or 0 where that is no real number (a zero or non-finite frame time).
double FrameRate(double frameTime) {
    if (frameTime == 0.0 || !std::isfinite(frameTime)) {
        return 0.0;
    }
    const double rate = 1000.0 / frameTime;
    return std::isfinite(rate) && rate != 0.0 ? rate : 0.0;
}

float PointRate(double frameTime) {
    const double rate = FrameRate(frameTime);
    if (!(std::fabs(rate) <= FLT_MAX)) {
        return 0.0f;
    }
    const auto point = static_cast<float>(rate);
    return point == 0.0f ? 0.0f : point;
}

struct Rates {
    double low = 0.0;
    double average = 0.0;
    double high = 0.0;
};

// Data lines are read in batches: first their frame times, then the sums over them. Apart, the
// sums' loop makes no call, so that they stay in registers.
constexpr std::size_t kBatchLines = 256;

// The frame times of the next data lines, at most kBatchLines; fewer only at the end.
std::size_t ReadFrameTimes(LineScanner& lines, double* times) {
    std::size_t count = 0;
    lines.ForEachLine(kDataLineShown, [&](const char* line) {
        if (count == kBatchLines) {
            return false;
        }
        times[count++] = FrameTime(lines, line);
        return true;
    });
    return count;
}

// The sums over the data lines, which it takes in order, a batch at a time.
class FrameTally {
  public:
    // `first` is the frame time of the first data line.
    FrameTally(int startSubframe, double first) : startSubframe_(startSubframe), pending_(first) {}

    // Takes the frame times of the lines that follow; false once one of them ends the data.
    bool Add(const double* times, std::size_t count, std::vector<float>& points) {
        // The data ends before the first frame time of 0.
        std::size_t valid = 0;
        while (valid < count && times[valid] != 0.0) {
            ++valid;
        }
        // A subframe's value is taken only once the line after it has been read and is not the
        // end, so the line just before the end is never counted.
        if (valid > 0) {
            Count(pending_, subframe_, points);
            CountRun(times, valid - 1, subframe_ + 1, points);
            pending_ = times[valid - 1];
            subframe_ += static_cast<long long>(valid);
        }
        return valid == count;
    }

    Rates Result() const {
        Rates rates;
        if (counted_ == 0 || !(maximum_ > 0.0)) {
            return rates;
        }
        rates.average = FrameRate(sum_ / static_cast<double>(counted_));
        rates.high = FrameRate(minimum_);
        rates.low = FrameRate(maximum_);
        return rates;
    }

  private:
    // The value `t` of `subframe`; the only one that may be 0 is the first data line's.
    void Count(double t, long long subframe, std::vector<float>& points) {
        if (subframe < startSubframe_) {
            return;
        }
        ++counted_;
        sum_ += t;
        groupSum_ += t;
        ++groupCount_;
        if (t < minimum_ && t != 0.0) {
            minimum_ = t;
        }
        if (t > maximum_) {
            maximum_ = t;
        }
        if (subframe % kSubframesPerSecond == 0) {
            points.push_back(PointRate(groupSum_ / groupCount_));
            groupSum_ = 0.0;
            groupCount_ = 0;
        }
    }

    void CountRun(const double* values, std::size_t count, long long first,
                  std::vector<float>& points);

    long long startSubframe_;
    double pending_;
    long long subframe_ = 1;
    long long counted_ = 0;
    double sum_ = 0.0;
    double minimum_ = kNoMinimumYet;
    double maximum_ = 0.0;
    double groupSum_ = 0.0;
    int groupCount_ = 0;
};

// The values of subframes `first`, `first` + 1, ..., none of them 0, as Count would take them
// one by one. The sums are copied to locals and the points gathered apart: the loop makes no
// call, so that the sums stay in registers. Points sit on absolute subframes 30, 60, 90...: the
// first one averages whatever was counted since startSubframe.
[[gnu::noinline]] void FrameTally::CountRun(const double* values, std::size_t count,
                                            long long first, std::vector<float>& points) {
    std::size_t i = 0;
    if (first < startSubframe_) {
        i = static_cast<std::size_t>(
            std::min<long long>(static_cast<long long>(count), startSubframe_ - first));
    }
    double sum = sum_;
    double minimum = minimum_;
    double maximum = maximum_;
    double groupSum = groupSum_;
    long long counted = counted_;
    int groupCount = groupCount_;
    float runPoints[kBatchLines / kSubframesPerSecond + 1];
    std::size_t pointCount = 0;
    while (i < count) {
        // The values up to the next point's subframe, or to the run's end.
        const long long subframe = first + static_cast<long long>(i);
        const auto toPoint = static_cast<std::size_t>(
            (kSubframesPerSecond - subframe % kSubframesPerSecond) % kSubframesPerSecond);
        const std::size_t length = std::min(count - i, toPoint + 1);
        for (std::size_t k = i; k < i + length; ++k) {
            const double t = values[k];
            sum += t;
            groupSum += t;
            if (t < minimum) {
                minimum = t;
            }
            if (t > maximum) {
                maximum = t;
            }
        }
        i += length;
        counted += static_cast<long long>(length);
        groupCount += static_cast<int>(length);
        if (length == toPoint + 1) {
            runPoints[pointCount++] = PointRate(groupSum / groupCount);
            groupSum = 0.0;
            groupCount = 0;
        }
    }
    points.insert(points.end(), runPoints, runPoints + pointCount);
    sum_ = sum;
    minimum_ = minimum;
    maximum_ = maximum;
    groupSum_ = groupSum;
    counted_ = counted;
    groupCount_ = groupCount;
}

// The data lines, from the first one on.
Rates ReadFrames(LineScanner& lines, const ResultSettings& settings, std::vector<float>& points) {
    points.clear();
    if (lines.AtEnd()) {
        return Rates();
    }
    FrameTally tally(settings.startSubframe,
                     FrameTime(lines, lines.Peek(kDataLineShown - 1).data()));
    lines.SkipLine();
    double times[kBatchLines];
    for (;;) {
        const std::size_t count = ReadFrameTimes(lines, times);
        if (count == 0 || !tally.Add(times, count, points)) {
            break;
        }
    }
    return tally.Result();
}

Rates RatesBySecond(const std::vector<float>& points) {
    Rates rates;
    if (points.empty()) {
        return rates;
    }
    double sum = 0.0;
    double low = kNoMinimumYet;
    double high = 0.0;
    for (const float point : points) {
        sum += point;
        low = std::min<double>(low, point);
        high = std::max<double>(high, point);
    }
    rates.low = low;
    rates.average = sum / static_cast<double>(points.size());
    rates.high = high;
    return rates;
}

std::string_view TrimBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

int CpuMhzFromHeader(std::string_view header3) {
    const std::size_t at = header3.find('@');
    if (at == std::string_view::npos) {
        return 0;
    }
    const std::string_view fromAt = header3.substr(at);
    const std::size_t blank = fromAt.find(' ');
    if (blank == std::string_view::npos) {
        return 0;
    }
    const std::string_view afterAt = fromAt.substr(blank);
    // Searching the reversed text finds the last "MHz" and the last blank before it.
    const std::string reversed(afterAt.rbegin(), afterAt.rend());
    const std::size_t unit = reversed.find("zHM");
    if (unit == std::string::npos) {
        return 0;
    }
    const std::size_t blankBeforeUnit = reversed.find(' ', unit);
    if (blankBeforeUnit == std::string::npos) {
        return 0;
    }
    std::string clock = reversed.substr(blankBeforeUnit);
    std::reverse(clock.begin(), clock.end());
    // Only blanks are trimmed, and none of atoi's other white space is skipped: a tab in front
    // of the digits means the header names no clock.
    return SignedInteger(TrimBlanks(clock));
}

MapResult CsvReader::ParseFrom(ByteSource& source, const ResultSettings& settings) {
    LineScanner lines(window_, source);
    MapResult record;
    record.header1 = HeaderLine(lines);
    record.header2 = HeaderLine(lines);
    record.header3 = HeaderLine(lines);
    record.header4 = HeaderLine(lines);
    lines.SkipLine();
    ReadRunLine(lines, record);
    lines.SkipLine();
    lines.SkipLine();

    Rates rates = ReadFrames(lines, settings, record.perSecondFps);
    record.perSecondCount = static_cast<int>(record.perSecondFps.size());
    if (settings.averageBySecond) {
        rates = RatesBySecond(record.perSecondFps);
    }
    record.lowFps = rates.low;
    record.avgFps = rates.average;
    record.highFps = rates.high;
    record.summary =
        Truncated(Format("%f / %f / %f", rates.low, rates.average, rates.high), kSummaryMaxChars);
    record.cpuMhz = CpuMhzFromHeader(record.header3);
    return record;
}

MapResult CsvReader::ParseText(std::string_view text, const ResultSettings& settings) {
    if (!window_.Allocate()) {
        throw std::bad_alloc();
    }
    TextSource source(text);
    return ParseFrom(source, settings);
}

std::optional<MapResult> CsvReader::Parse(const std::string& path, const ResultSettings& settings) {
    const StdioFile file = OpenStdioFile(path, "rb");
    if (!file || !window_.Allocate()) {
        return std::nullopt;
    }
    FileSource source(file.get());
    MapResult record = ParseFrom(source, settings);
    // A read that failed (a folder, a device error) gives no record rather than a partial one.
    if (source.Failed()) {
        return std::nullopt;
    }
    return record;
}

MapResult ParseCsvText(std::string_view text, const ResultSettings& settings) {
    CsvReader reader;
    return reader.ParseText(text, settings);
}

std::optional<MapResult> ParseCsv(const std::string& path, const ResultSettings& settings) {
    CsvReader reader;
    return reader.Parse(path, settings);
}

}  // namespace tarvik
