// Any bytes as a CSV file, read by the product's reader and by the first one, kept as the
// reference: the records must be the same, the doubles and floats bit for bit, whatever the
// settings and wherever the reader's window edges fall.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "results/csv_parser.h"
#include "results/csv_reference_parser.h"

namespace {

using tarvik::MapResult;
using tarvik::ResultSettings;

// Aborting rather than returning makes the fuzzer keep the input as a crash; the message names the
// field, the settings and the window size, so the input can be rerun under the one case that
// failed.
void Check(bool condition, const char* what, const ResultSettings& settings, std::size_t window) {
    if (!condition) {
        std::fprintf(stderr, "the readers differ in %s (start %d%s, window %zu)\n", what,
                     settings.startSubframe, settings.averageBySecond ? ", by second" : "", window);
        std::abort();
    }
}

template <typename T>
bool SameBits(const T& a, const T& b) {
    // Compares the object representation, not with ==, so a NaN matches the same NaN and -0.0 does
    // not match 0.0; a value comparison would get both cases wrong.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool SameSeries(const std::vector<float>& a, const std::vector<float>& b) {
    // The empty test comes first because data() may be null for an empty vector, and memcmp on a
    // null pointer is undefined even for zero bytes.
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

void CheckSame(const MapResult& fast, const MapResult& reference, const ResultSettings& settings,
               std::size_t window) {
    Check(fast.header1 == reference.header1, "header1", settings, window);
    Check(fast.header2 == reference.header2, "header2", settings, window);
    Check(fast.header3 == reference.header3, "header3", settings, window);
    Check(fast.cpuMhz == reference.cpuMhz, "cpuMhz", settings, window);
    Check(fast.header4 == reference.header4, "header4", settings, window);
    Check(fast.resolution == reference.resolution, "resolution", settings, window);
    Check(fast.mode == reference.mode, "mode", settings, window);
    Check(fast.mapName == reference.mapName, "mapName", settings, window);
    Check(fast.summary == reference.summary, "summary", settings, window);
    Check(SameBits(fast.lowFps, reference.lowFps), "lowFps", settings, window);
    Check(SameBits(fast.avgFps, reference.avgFps), "avgFps", settings, window);
    Check(SameBits(fast.highFps, reference.highFps), "highFps", settings, window);
    Check(SameSeries(fast.perSecondFps, reference.perSecondFps), "perSecondFps", settings, window);
    Check(fast.perSecondCount == reference.perSecondCount, "perSecondCount", settings, window);
}

ResultSettings Settings(int startSubframe, bool averageBySecond) {
    ResultSettings settings;
    settings.startSubframe = startSubframe;
    settings.averageBySecond = averageBySecond;
    return settings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Static, so the five settings are built once per process and not once per input.
    static const ResultSettings settings[] = {Settings(10, false), Settings(1, true),
                                              Settings(30, false), Settings(45, true),
                                              Settings(100, false)};
    // The smallest window, whose edges a few kilobytes of input cross often, one whose edges
    // fall elsewhere, and the product's.
    static const std::size_t windows[] = {tarvik::ScanWindow::kMinBytes,
                                          tarvik::ScanWindow::kMinBytes + 333,
                                          tarvik::kCsvWindowBytes};
    // One reader per window size, kept across inputs: any state that one ParseText call leaves
    // behind and that changes a later result also shows up as a difference from the reference.
    static std::vector<tarvik::CsvReader> readers(std::begin(windows), std::end(windows));
    for (const ResultSettings& setting : settings) {
        // The reference is parsed once per setting and then compared against all three readers.
        const MapResult reference = tarvik::reference::ParseCsvText(text, setting);
        for (tarvik::CsvReader& reader : readers) {
            // The window size is reported so that a difference can be traced to where the window
            // edges fall.
            CheckSame(reader.ParseText(text, setting), reference, setting, reader.WindowBytes());
        }
    }
    return 0;
}
