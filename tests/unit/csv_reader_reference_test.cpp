// The product's CSV reader against the first one, kept as the reference: the same bytes must
// give the same record, bit for bit, whatever the window and wherever its edges fall.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/format.h"
#include "results/csv_parser.h"
#include "results/csv_reference_parser.h"

namespace tarvik {
namespace {

// Compares the raw bytes of two objects. For floating values this is stricter than ==: 0.0 and
// -0.0 differ, and two NaNs with the same bits match. That is the bit-for-bit rule the summary
// numbers must meet.
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Checks the lengths first, then compares the whole series with one memcmp. Empty vectors are
// handled before memcmp because their data() pointers may be null, and memcmp must not be given
// null even with a size of zero.
bool SameSeries(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0);
}

// Fields that plain == can judge go through EXPECT_EQ. The three fps values and the per-second
// series go through the byte comparisons above. Every failure carries the `what` label, so it
// shows which text, settings and window broke.
void ExpectSameRecord(const MapResult& fast, const MapResult& reference, const std::string& what) {
    EXPECT_EQ(fast.header1, reference.header1) << what;
    EXPECT_EQ(fast.header2, reference.header2) << what;
    EXPECT_EQ(fast.header3, reference.header3) << what;
    EXPECT_EQ(fast.cpuMhz, reference.cpuMhz) << what;
    EXPECT_EQ(fast.header4, reference.header4) << what;
    EXPECT_EQ(fast.resolution, reference.resolution) << what;
    EXPECT_EQ(fast.mode, reference.mode) << what;
    EXPECT_EQ(fast.mapName, reference.mapName) << what;
    EXPECT_EQ(fast.summary, reference.summary) << what;
    EXPECT_TRUE(SameBits(fast.lowFps, reference.lowFps)) << what;
    EXPECT_TRUE(SameBits(fast.avgFps, reference.avgFps)) << what;
    EXPECT_TRUE(SameBits(fast.highFps, reference.highFps)) << what;
    EXPECT_TRUE(SameSeries(fast.perSecondFps, reference.perSecondFps)) << what;
    EXPECT_EQ(fast.perSecondCount, reference.perSecondCount) << what;
}

// Starts from a default ResultSettings and changes only the two fields these tests vary.
ResultSettings Settings(int startSubframe, bool averageBySecond) {
    ResultSettings settings;
    settings.startSubframe = startSubframe;
    settings.averageBySecond = averageBySecond;
    return settings;
}

// Six settings: start subframes 1, 10, 30, 45 and 100, with averageBySecond both off and on. Each
// text below is therefore read six ways.
const ResultSettings kSettings[] = {Settings(10, false), Settings(1, true),  Settings(1, false),
                                    Settings(30, false), Settings(45, true), Settings(100, false)};

// The smallest window, one whose edges fall at odd places, and the product's.
const std::size_t kWindows[] = {ScanWindow::kMinBytes, ScanWindow::kMinBytes + 333,
                                kCsvWindowBytes};

// Parses the reference once per settings, then builds a fresh reader for each of the three
// windows. That gives 18 comparisons per text against the same reference. A label reads, for
// example, "LF, start 45 by second, window N".
void ExpectReadsAsReference(const std::string& text, const std::string& what) {
    for (const ResultSettings& settings : kSettings) {
        const MapResult reference = reference::ParseCsvText(text, settings);
        for (const std::size_t window : kWindows) {
            CsvReader reader(window);
            ExpectSameRecord(
                reader.ParseText(text, settings), reference,
                Format("%s, start %d%s, window %zu", what.c_str(), settings.startSubframe,
                       settings.averageBySecond ? " by second" : "", window));
        }
    }
}

// The eight lines before the data, as the game writes them.
std::string Headers(const char* lineEnd) {
    std::string text;
    // Appends each of the eight lines with the chosen ending, so the same heading can be tried
    // with LF and with CR LF. The sixth line holds the map and its options after a '?'.
    for (const char* line :
         {"Unreal Tournament 2003 build 2225 benchmark", "Windows XP 5.1 (Build: 2600)",
          "AMD Athlon(tm) XP 2100+ @ 1733 MHz", "NVIDIA GeForce4 Ti 4600", "FPS,",
          "dm-antalus?spectatoronly=1 -exec=..\\Benchmark\\Stuff\\flybyexec.txt -1024x768",
          "Subframe statistics", "FrameTime(ms),FPS,Polys,Actors"}) {
        text += line;
        text += lineEnd;
    }
    return text;
}

// Data lines as the game writes them: frame times of 7.5 to 40 ms, other columns after them.
std::string DataLines(int count, const char* lineEnd, unsigned seed) {
    // A fixed seed gives the same lines on every run, so a failing case can be repeated exactly.
    std::mt19937 generator(seed);
    std::uniform_real_distribution<double> frameTime(7.5, 40.0);
    std::string text;
    for (int subframe = 0; subframe < count; ++subframe) {
        const double ms = frameTime(generator);
        // Each line holds the frame time to six decimals, then 1000/ms to two decimals, then a
        // count rising from 90000, then a constant 406. A time of 12.5 ms on the first line gives
        // "12.500000,80.00,90000,406".
        text += Format("%.6f,%.2f,%d,%d", ms, 1000.0 / ms, 90000 + subframe, 406);
        text += lineEnd;
    }
    return text;
}

std::string Repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Cases on how a file ends (missing line end, lone CR, a trailing partial line), zeros and empty
// lines among the data, and files with no data or nothing at all.
TEST(CsvReaderAgainstReference, GameFilesAndTheirEndings) {
    const std::string lf = Headers("\n") + DataLines(500, "\n", 1u);
    const std::string crlf = Headers("\r\n") + DataLines(500, "\r\n", 2u);
    // A third seed and CR LF endings. This block is appended after other headers, so a break in
    // the data falls in the middle of the file.
    const std::string data = DataLines(300, "\r\n", 3u);
    struct Case {
        const char* name;
        std::string text;
    };
    // "decimals that are no doubles" repeats 0.1, 0.2, 0.3 and 0.7 1600 times. None of these is
    // exact in binary, so any change in the order or width of the summing shows up in the bits of
    // the averages.
    const Case cases[] = {
        {"LF", lf},
        {"CR LF", crlf},
        {"closing line of 0", crlf + "0,0,0,0\r\n"},
        {"no final line end", crlf.substr(0, crlf.size() - 2)},
        {"a final CR alone", crlf.substr(0, crlf.size() - 1)},
        {"a final line without its end", crlf + "12.5"},
        {"a final line of a CR", crlf + "\r"},
        {"0 in the first data line", Headers("\r\n") + "0,1\r\n" + data},
        {"0 in the middle", Headers("\n") + DataLines(200, "\n", 4u) + "0.000000,1\n" + data},
        {"empty line in the middle", Headers("\n") + DataLines(201, "\n", 5u) + "\n" + data},
        {"no data lines", Headers("\r\n")},
        {"one data line", Headers("\r\n") + DataLines(1, "\r\n", 6u)},
        {"decimals that are no doubles, summed",
         Headers("\n") + Repeated("0.1,1\n0.2,2\n0.3,3\n0.7,4\n", 400)},
        {"headers only", "first\nsecond\nthird @ 900 MHz"},
        {"empty", ""},
        {"line feeds only", std::string(3000, '\n')},
    };
    for (const Case& c : cases) {
        ExpectReadsAsReference(c.text, c.name);
    }
}

// Lines of thousands of bytes in the headers, the run line and the data, so single lines are
// longer than the smaller windows. Numeric fields in unusual forms are placed between ordinary
// data.
TEST(CsvReaderAgainstReference, LongLinesAndOddFieldsAcrossWindowEdges) {
    const std::string data = DataLines(300, "\r\n", 7u);
    // Each field here has a form a number reader may treat specially: a sign, a leading blank,
    // hex, an exponent, overflow, inf, a huge integer, a semicolon, and a line with no comma. The
    // reader must read each one as the reference does.
    const std::string oddFields =
        "+7.25,1\r\n 12.5,1\r\n0x1A,2\r\n1e3,3\r\n-16,4\r\n.5,5\r\n1e999,6\r\ninf,7\r\n"
        "12345678901234567890123,9\r\n9007199254740993,1\r\n5;3,1\r\n16.6\r\n";
    // Five short lines, so the next line in a case is the sixth. That is where Headers puts the
    // run line with its '?' and options.
    const std::string skipped = "a\nb\nc\nd\ne\n";
    // A char array keeps the embedded NULs. The case builds its string with sizeof - 1, which
    // drops only the final terminator. A string built from the bare pointer would stop at the
    // first NUL.
    const char nulHeaders[] = "ab\0cd\nb\nc @ 1 MHz\nd\ne\nm\0ap?flybyexec\ny\nz\n";
    struct Case {
        const char* name;
        std::string text;
    };
    // The "beyond the window" cases push the '?' mark or the options thousands of bytes into the
    // run line, so they come after the end of a small window.
    const Case cases[] = {
        {"long header lines", std::string(150, 'A') + "\n" + std::string(3000, 'B') + "\n" +
                                  std::string(120, 'C') + " @ 1800 MHz\n" + std::string(99, 'D') +
                                  "\r\n" + std::string(40, '5') + "\ndm-x?-640x480\n\n\n" + data},
        {"a header of 98 characters and a CR", std::string(98, 'h') + "\r\nb\r\nc\r\nd\r\n" + data},
        {"a header of 99 characters", std::string(99, 'h') + "\nb\nc\nd\ne\nmap?x\ny\nz\n" + data},
        {"NULs in the headers and the run line",
         std::string(nulHeaders, sizeof nulHeaders - 1) + data},
        {"the run line's mark beyond the window",
         skipped + std::string(2600, 'm') + "?numbots=8 -1280x960 flybyexec\ny\nz\n" + data},
        {"the options beyond the window",
         skipped + "dm-x?" + std::string(2500, '.') + "flybyexec -800x600\ny\nz\n" + data},
        {"a run line without a mark", skipped + std::string(1500, 'r') + "\ny\nz\n" + data},
        {"a mark first", skipped + "?flybyexec -1600x1200\ny\nz\n" + data},
        {"long skipped lines", "a\nb\nc\nd\n" + std::string(5000, '9') + "\nmap?x\n" +
                                   std::string(12000, ',') + "\n" + std::string(1100, '\r') + "\n" +
                                   data},
        {"long data lines", Headers("\n") + "16.5," + std::string(2500, '1') + "\n20.25," +
                                std::string(1030, 'x') + "\r\n" + data + "33," +
                                std::string(4000, '2') + "\n" + data},
        {"a data line of many digits", Headers("\n") + data + std::string(3000, '7') + "\n" + data},
        {"odd fields", Headers("\r\n") + data + oddFields + data},
    };
    // Every case is read under all six settings and three windows.
    for (const Case& c : cases) {
        ExpectReadsAsReference(c.text, c.name);
    }
}

// Every place of a window's edge: shifting the data by one byte at a time moves each line end,
// CR LF pair and field across the edges of the smaller windows.
TEST(CsvReaderAgainstReference, EveryPlaceOfAWindowEdge) {
    // The last heading line of this text is the one that grows below.
    const std::string headers = Headers("\r\n");
    // Besides the game's fields, some that the general rule reads, a few as long as a field
    // can be.
    const std::string odd =
        "+7.25,1\r\n16.5\r\n1e3,2\r\n0.1234567890123456789,3\r\n12345678.87654321,4\r\n";
    // 120 generated lines, then 40 odd lines (8 copies of 5), then 40 more generated lines: 200
    // data lines in all.
    const std::string data =
        DataLines(120, "\r\n", 8u) + Repeated(odd, 8) + DataLines(40, "\r\n", 9u);
    // Each added 'x' before the last heading's CR LF moves every later byte by one. Over 64 shifts
    // and 40 windows (2560 parses), each line end, CR LF pair and field falls on an edge of some
    // window.
    for (std::size_t shift = 0; shift < 64; ++shift) {
        // The last heading line grows, and the data with it.
        const std::string text =
            headers.substr(0, headers.size() - 2) + std::string(shift, 'x') + "\r\n" + data;
        // `{}` is a default ResultSettings, so reference and reader use the same defaults.
        const MapResult reference = reference::ParseCsvText(text, {});
        for (std::size_t window = ScanWindow::kMinBytes; window < ScanWindow::kMinBytes + 40;
             ++window) {
            CsvReader reader(window);
            ExpectSameRecord(reader.ParseText(text, {}), reference,
                             Format("shift %zu, window %zu", shift, window));
        }
        // Stops after the first shift that fails. Otherwise one broken edge would repeat its
        // failures across up to 40 windows for every later shift.
        if (HasFailure()) {
            return;
        }
    }
}

TEST(CsvReaderAgainstReference, FilesReadThroughASmallWindowAsTheirText) {
    // A random number in the name keeps runs at the same time from sharing a file in the temp
    // folder.
    const std::string path =
        (std::filesystem::temp_directory_path() /
         Format("tarvik-csv-reference-%08x.csv", static_cast<unsigned>(std::random_device()())))
            .string();
    // One reader is reused for all three files, so anything it keeps from one file would show in
    // the next file's record.
    CsvReader reader(ScanWindow::kMinBytes);
    // A file longer than the small window, one whose last line "7.5" has no line end, and an empty
    // file. Even the empty file must give a record.
    for (const std::string& text :
         {Headers("\r\n") + DataLines(3000, "\r\n", 10u),
          Headers("\n") + DataLines(10, "\n", 11u) + "7.5", std::string()}) {
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Parse opens it. Binary mode keeps the line ends byte for byte.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
        const std::optional<MapResult> record = reader.Parse(path, {});
        ASSERT_TRUE(record.has_value());
        ExpectSameRecord(*record, reference::ParseCsvText(text, {}), "file");
    }
    std::remove(path.c_str());
}

}  // namespace
}  // namespace tarvik
