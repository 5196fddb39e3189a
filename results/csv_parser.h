#pragma once
// Reads the CSV file that one benchmark run of the game leaves behind into a MapResult.
//
// Layout: four header lines, a skipped line, the run line ("<map>?<options>"), two skipped
// lines, then one line per subframe (a thirtieth of a second) whose first field is the frame
// time in milliseconds. Only the first characters of a line are kept, and the rest of an
// over-long line is skipped, so it never spills into the lines after it. LF ends a line; CR LF
// counts as one end.
//
// A file is read once, front to back, through one fixed window: a load holds that window beyond
// the records it makes, however large the files are.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "results/leading_number.h"
#include "results/line_scanner.h"
#include "results/map_result.h"

namespace tarvik {

// What is kept of the lines that are not stored whole.
constexpr std::size_t kRunOptionsMaxChars = 498;

// The subframes of one per-second point.
constexpr int kSubframesPerSecond = 30;

// Large enough that a read costs little next to parsing it, small enough to stay in the
// processor's second-level cache between the read and the parse.
constexpr std::size_t kCsvWindowBytes = 64 * 1024;

// Parses the text of one CSV file. Never fails: missing lines read as empty texts and zeros.
// Whatever cannot be computed (nothing counted, no positive frame time, no per-second point
// when averaging by second) gives rates of 0, so every record prints and compares cleanly.
MapResult ParseCsvText(std::string_view text, const ResultSettings& settings);

// Reads one file and parses it; nullopt when it cannot be opened or read.
std::optional<MapResult> ParseCsv(const std::string& path, const ResultSettings& settings);

// Parses texts and files one after another through one window, allocated once.
class CsvReader {
  public:
    // Windows below ScanWindow::kMinBytes are made that large.
    explicit CsvReader(std::size_t windowBytes = kCsvWindowBytes) : window_(windowBytes) {}

    std::optional<MapResult> Parse(const std::string& path, const ResultSettings& settings);
    // Throws std::bad_alloc when the window cannot be allocated.
    MapResult ParseText(std::string_view text, const ResultSettings& settings);

    // All that a parse holds of its file at any time.
    std::size_t WindowBytes() const { return window_.capacity(); }

  private:
    MapResult ParseFrom(ByteSource& source, const ResultSettings& settings);

    ScanWindow window_;
};

// The processor clock that the third header line ends with ("... @ 2400 MHz" gives 2400): the
// text between the first blank after the first "@" and the last blank before the last "MHz",
// trimmed, read as a leading integer. 0 when any of these pieces is missing.
int CpuMhzFromHeader(std::string_view header3);

}  // namespace tarvik
