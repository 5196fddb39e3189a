/*
 * Drives the bar-graph dialog through a host window and checks what it draws by reading the pixels
 * of the picture its chart area repaints from, then comparing them with the rectangles and points
 * its layout reports. A recording prompt captures every message the dialog would show, so tests
 * check message texts instead of waiting on message boxes. A scripted file chooser hands out save
 * paths in order. The helpers pump messages for a set time so the redraw timer can fire, count
 * dark pixels to find text, and shrink rectangles so exact colour counts skip border pixels. The
 * last test also writes PNG screenshots next to the test program's build folder.
 */
#include "charts/win32/bar_graph_dialog.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "charts/graph_colors.h"
#include "charts/win32/picture_export.h"
#include "res/resource_ids.h"
#include "results/map_result.h"
#include "tests/common/recording_prompt.h"
#include "tests/common/scripted_file_chooser.h"
#include "tests/common/temp_game_folder.h"
#include "tests/win32/support/modal_watcher.h"
#include "tests/win32/support/opened_dialog.h"
#include "tests/win32/support/page_host.h"
#include "tests/win32/support/picture.h"

namespace tarvik {
namespace {

// ModalWatcher finds the modal dialog by this window caption, so it must match the dialog's
// caption exactly.
constexpr const char* kCaption = "Benchmark Graph Results";

// Sets only the name and the three rates; every other field of the record keeps its default.
MapResult Record(const std::string& map, double low, double average, double high) {
    MapResult record;
    record.mapName = map;
    record.lowFps = low;
    record.avgFps = average;
    record.highFps = high;
    return record;
}

// Each record keeps low < average < high. The smallest rate, 12.5, must still give a bar tall
// enough to have interior pixels once Inside trims it.
const std::vector<MapResult> kThreeRecords = {
    Record("DM-Antalus", 31.2, 64.8, 150.3),
    Record("DM-Asbestos", 22.0, 48.4, 97.6),
    Record("CTF-Citadel", 12.5, 40.1, 88.0),
};

// Unsigned DWORD subtraction stays correct even if the tick count wraps during the wait.
// MsgWaitForMultipleObjects sleeps up to 10 ms or until input arrives, so timer messages get
// handled without a busy spin.
void PumpFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        PumpMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// The one-pixel margin keeps a shape's edge pixels out of the exact-colour counts, so only pixels
// that must be solid fill are checked.
RECT Inside(const PixelRect& rect) {
    return {rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1};
}

// Gives zero or a negative number for an empty or inverted rectangle, which the bar test rejects
// before counting.
int AreaOf(const RECT& rect) {
    return (rect.right - rect.left) * (rect.bottom - rect.top);
}

// Pixels of text, however the fonts smooth it: clearly darker than the white background.
int DarkPixels(const Picture& picture, const RECT& area) {
    // The area is clipped to the picture's bounds, so a rectangle that runs past an edge counts
    // only the pixels that exist.
    int count = 0;
    for (int y = std::max<int>(area.top, 0); y < std::min<int>(area.bottom, picture.Height());
         ++y) {
        for (int x = std::max<int>(area.left, 0); x < std::min<int>(area.right, picture.Width());
             ++x) {
            const COLORREF color = picture.At(x, y);
            // A pixel counts when R+G+B < 384, which means its average channel is below 128. For
            // example, (100,100,100) sums to 300 and counts, while (200,150,100) sums to 450 and
            // does not.
            count += GetRValue(color) + GetGValue(color) + GetBValue(color) < 3 * 128 ? 1 : 0;
        }
    }
    return count;
}

// "<build>\\screenshots\\<name>.png", beside the end-to-end tests' pictures.
std::string ScreenshotPath(const std::string& name) {
    char program[MAX_PATH] = "";
    // A null module handle gives the path of the running test program.
    GetModuleFileNameA(nullptr, program, sizeof(program));
    std::string folder = program;
    // Each pass drops one trailing path component, first the program file and then its folder. For
    // example, "C:\b\tests\t.exe" becomes "C:\b\tests" and then "C:\b".
    for (int up = 0; up < 2; ++up) {
        folder = folder.substr(0, folder.find_last_of("\\/"));
    }
    folder += "\\screenshots";
    // Creation fails harmlessly when the folder already exists, and the result is not checked.
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder + "\\" + name + ".png";
}

// The chart as the area shows it: the picture it repaints from.
Picture AreaPicture(HWND dialog) {
    return Picture::OfWindow(GetDlgItem(dialog, IDC_BAR_GRAPH_AREA));
}

// The suite fixture provides Host(), the parent window that each dialog opens in.
class BarGraphDialog : public HostWindowSuite {};

TEST_F(BarGraphDialog, BarsAndSwatchesAreFilledInTheRecordsColoursWhereTheLayoutPutsThem) {
    RecordingPrompt prompt;
    OpenedDialog<Cgraphframedlg> opened(Host(), kThreeRecords, prompt);
    ASSERT_NE(opened.hwnd, nullptr);
    const Picture picture = AreaPicture(opened.hwnd);
    const BarGraphLayout& layout = opened.dialog.Layout();
    ASSERT_FALSE(picture.Empty());
    RECT client{};
    GetClientRect(GetDlgItem(opened.hwnd, IDC_BAR_GRAPH_AREA), &client);
    // The picture is as wide as the chart area's client rectangle, and the layout's background
    // fills it from the origin.
    EXPECT_EQ(picture.Width(), client.right);
    EXPECT_EQ(layout.background.rect, (PixelRect{0, 0, client.right, client.bottom}));

    // Three series of three groups; even the lowest rate stands several pixels high.
    ASSERT_EQ(layout.bars.size(), 9u);
    // Three records times three rates give nine bars. Each bar's colour comes from its group,
    // which is the record's index.
    for (const BarColumn& bar : layout.bars) {
        const RECT inside = Inside(bar.box.rect);
        ASSERT_GT(AreaOf(inside), 0) << "series " << bar.series << " group " << bar.group;
        // Every interior pixel must be exactly the group colour, with no gradient, outline or text
        // inside.
        EXPECT_EQ(picture.Count(kGraphColors[bar.group], inside), AreaOf(inside))
            << "series " << bar.series << " group " << bar.group;
    }
    ASSERT_EQ(layout.legend.entries.size(), 3u);
    // Legend swatch i uses the same colour as group i, so swatches and bars agree.
    for (std::size_t i = 0; i < layout.legend.entries.size(); ++i) {
        const RECT inside = Inside(layout.legend.entries[i].swatch.rect);
        EXPECT_EQ(picture.Count(kGraphColors[i], inside), AreaOf(inside)) << "swatch " << i;
    }
    // Only three records exist, so the fourth graph colour must not appear anywhere in the
    // picture.
    EXPECT_EQ(picture.Count(kGraphColors[3]), 0) << "no fourth record";

    // The axes' 2-pixel black lines, halfway along each.
    const PixelPoint corner = layout.yAxis.from;
    // The check points sit half way up the y axis and a quarter of the way along the x axis, away
    // from any bar text.
    const int yMiddle = corner.y - layout.yAxisHeight / 2;
    const int xMiddle = corner.x + layout.xAxisWidth / 4;
    // Each 2×1 probe straddles the axis, covering corner.x-1 and corner.x (or the two rows at
    // corner.y). Exactly two black pixels there means the line is two pixels thick and sits on the
    // corner.
    EXPECT_EQ(picture.Count(kColorBlack, {corner.x - 1, yMiddle, corner.x + 1, yMiddle + 1}), 2);
    EXPECT_EQ(picture.Count(kColorBlack, {xMiddle, corner.y - 1, xMiddle + 1, corner.y + 1}), 2);
}

TEST_F(BarGraphDialog, TitleIsDrawnCentredAtTheTop) {
    RecordingPrompt prompt;
    OpenedDialog<Cgraphframedlg> opened(Host(), kThreeRecords, prompt);
    const Picture picture = AreaPicture(opened.hwnd);
    const BarText& title = opened.dialog.Layout().title;
    ASSERT_EQ(title.text, "UT 2003 Benchmark");
    const int width = picture.Width();
    // The band spans the title's font height, starting at its top y. The halves leave out the two
    // centre columns.
    const RECT band{1, title.at.y, width - 1, title.at.y + title.font.height};
    const RECT left{1, band.top, width / 2 - 1, band.bottom};
    const RECT right{width / 2 + 1, band.top, width - 1, band.bottom};
    // Both halves carry ink, in comparable amounts; the strip above the title has none.
    const int inkLeft = DarkPixels(picture, left);
    const int inkRight = DarkPixels(picture, right);
    EXPECT_GT(inkLeft, 40);
    EXPECT_GT(inkRight, 40);
    // Balance check: 100 and 60 differ by 40, under their mean of 80, so they pass; 100 and 20
    // differ by 80, over their mean of 60, so they fail. A title that is off centre leaves much
    // less ink on one side.
    EXPECT_LT(std::abs(inkLeft - inkRight), (inkLeft + inkRight) / 2);
    // The rows from y=2 up to two pixels above the title must stay blank, so nothing is drawn
    // above it.
    EXPECT_EQ(DarkPixels(picture, {1, 2, width - 1, title.at.y - 2}), 0);
}

TEST_F(BarGraphDialog, SavesThePictureAsAPngOrSaysWhyNot) {
    RecordingPrompt prompt;
    OpenedDialog<Cgraphframedlg> opened(Host(), kThreeRecords, prompt);
    ASSERT_NE(opened.hwnd, nullptr);
    ScriptedFileChooser files;
    opened.dialog.SetFileChooser(files);
    const TempGameFolder folder;
    const std::string path = folder.Path() + "\\chart.png";
    // The chooser hands out its answers in order, one per SavePicture call: first a writable path,
    // then one on a folder that does not exist.
    files.answers = {path, std::string("Z:\\no\\such\\folder\\chart.png")};

    opened.dialog.SavePicture();
    std::ifstream file(path, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // The file must begin with the eight-byte PNG signature; an empty or missing file fails here.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_TRUE(prompt.messages.empty());
    // Only one save has run so far, and its question asked for the png extension.
    ASSERT_EQ(files.questions.size(), 1u);
    EXPECT_EQ(files.questions[0].defaultExtension, "png");

    // The second save uses the bad path. Its failure is reported once, with the path in the text.
    opened.dialog.SavePicture();
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "Can't save the picture to Z:\\no\\such\\folder\\chart.png");
    // A copy that works adds no message, so the count stays at one.
    opened.dialog.CopyPicture();
    EXPECT_EQ(prompt.messages.size(), 1u) << "copying is not told when it works";
}

TEST_F(BarGraphDialog, WithoutRecordsItShowsAnEmptyChartWithItsAxes) {
    RecordingPrompt prompt;
    OpenedDialog<Cgraphframedlg> opened(Host(), std::vector<MapResult>{}, prompt);
    ASSERT_NE(opened.hwnd, nullptr);
    const Picture picture = AreaPicture(opened.hwnd);
    const BarGraphLayout& layout = opened.dialog.Layout();
    EXPECT_TRUE(layout.bars.empty());
    EXPECT_FALSE(layout.hasLegend);
    // Black and the two other skipped values may appear; every other graph colour would mean a bar
    // or swatch was drawn.
    for (const ColorValue color : kGraphColors) {
        if (color != kColorBlack && color != 0x808080 && color != 0xC0C0C0) {
            EXPECT_EQ(picture.Count(color), 0) << std::hex << color;
        }
    }
    const PixelPoint corner = layout.xAxis.from;
    // With no records, both axes still run through their midpoints.
    EXPECT_EQ(picture.At(corner.x + layout.xAxisWidth / 2, corner.y), kColorBlack);
    EXPECT_EQ(picture.At(corner.x, corner.y - layout.yAxisHeight / 2), kColorBlack);
    // The title is still drawn, judged by more than 80 dark pixels in its band.
    EXPECT_GT(DarkPixels(picture, {1, layout.title.at.y, picture.Width() - 1,
                                   layout.title.at.y + layout.title.font.height}),
              80);
    EXPECT_TRUE(prompt.messages.empty());
}

TEST_F(BarGraphDialog, RepaintsFromItsPictureWhenUncovered) {
    RecordingPrompt prompt;
    OpenedDialog<Cgraphframedlg> opened(Host(), kThreeRecords, prompt);
    ShowWindow(opened.hwnd, SW_SHOW);
    PumpMessages();
    HWND area = GetDlgItem(opened.hwnd, IDC_BAR_GRAPH_AREA);
    RECT client{};
    GetClientRect(area, &client);
    const WindowDc dc(area);
    // Something else's pixels over the chart, then a repaint as after uncovering it.
    const GdiBrush magenta(CreateSolidBrush(0xFF00FF));
    // Painting straight into the area's DC overwrites its pixels without the window knowing, just
    // as an overlapping window would.
    FillRect(dc.Get(), &client, magenta.Get());
    InvalidateRect(area, nullptr, TRUE);
    // Invalidating with erase and then calling UpdateWindow sends WM_PAINT before returning. The
    // read-back that follows therefore sees the repaint.
    UpdateWindow(area);
    const Picture shown = Picture::OfDc(dc.Get(), client);
    const Picture expected = AreaPicture(opened.hwnd);
    ASSERT_EQ(shown.Width(), expected.Width());
    // No magenta may survive: the repaint must cover the whole client area, not just the bars.
    EXPECT_EQ(shown.Count(0xFF00FF), 0);
    for (const BarColumn& bar : opened.dialog.Layout().bars) {
        const RECT inside = Inside(bar.box.rect);
        EXPECT_EQ(shown.Count(kGraphColors[bar.group], inside), AreaOf(inside));
    }
}

TEST_F(BarGraphDialog, RedrawsEveryHalfSecondUntilDestroyed) {
    RecordingPrompt prompt;
    OpenedDialog<Cgraphframedlg> opened(Host(), kThreeRecords, prompt);
    // The timer is set as soon as the dialog opens.
    EXPECT_TRUE(opened.dialog.TimerRunning());
    // If ticks come every half second, as the test's name says, 1300 ms covers two of them. The
    // bound of three allows for timing slack.
    PumpFor(1300);
    EXPECT_GE(opened.dialog.Redraws(), 2);
    EXPECT_LE(opened.dialog.Redraws(), 3);
    DestroyWindow(opened.hwnd);
    // Destroying the window stops the timer at once, and no redraws come while messages keep
    // flowing.
    EXPECT_FALSE(opened.dialog.TimerRunning());
    const int redrawsAtClose = opened.dialog.Redraws();
    PumpFor(700);
    EXPECT_EQ(opened.dialog.Redraws(), redrawsAtClose);
}

TEST_F(BarGraphDialog, CloseWindowEndsTheModalDialogAndItsTimer) {
    RecordingPrompt prompt;
    Cgraphframedlg dialog(kThreeRecords, prompt);
    std::string button;
    bool timerWhileOpen = false;
    // The callback runs while the modal dialog is up, so it reads the OK button's text and the
    // timer state from inside the modal loop.
    ModalWatcher watcher(Host(), kCaption, [&](HWND box) {
        char text[64] = {};
        GetDlgItemTextA(box, IDOK, text, sizeof(text));
        button = text;
        timerWhileOpen = dialog.TimerRunning();
    });
    EXPECT_EQ(dialog.DoModal(Host()), IDOK);
    EXPECT_TRUE(watcher.Seen());
    EXPECT_EQ(button, "Close Window");
    EXPECT_TRUE(timerWhileOpen);
    // After DoModal returns, the timer is gone.
    EXPECT_FALSE(dialog.TimerRunning());
}

TEST_F(BarGraphDialog, TimerOneIsSetOnTheDialog) {
    RecordingPrompt prompt;
    OpenedDialog<Cgraphframedlg> opened(Host(), kThreeRecords, prompt);
    // Killing it succeeds only for a timer of that id on that window.
    EXPECT_NE(KillTimer(opened.hwnd, kBarRedrawTimerId), FALSE);
    EXPECT_EQ(KillTimer(opened.hwnd, kBarRedrawTimerId), FALSE);
}

TEST_F(BarGraphDialog, AnUnknownChartTypeIsToldOnceAndLeavesTheAreaWhite) {
    // The test first checks that 99 is not a known type, so the case it covers is real.
    ASSERT_FALSE(IsKnownChartType(99));
    RecordingPrompt prompt;
    OpenedDialog<Cgraphframedlg> opened(Host(), CGraph(99), prompt);
    // At least two redraws happen, yet only one message is shown; later redraws with the bad type
    // stay silent.
    PumpFor(1300);
    EXPECT_GE(opened.dialog.Redraws(), 2);
    ASSERT_EQ(prompt.messages.size(), 1u);
    EXPECT_EQ(prompt.messages[0].text, "No graph type to display");
    EXPECT_EQ(prompt.messages[0].caption, "Tarvik");
    EXPECT_EQ(prompt.messages[0].buttons, PromptButtons::Ok);
    const Picture picture = AreaPicture(opened.hwnd);
    const RECT inside{1, 1, picture.Width() - 1, picture.Height() - 1};
    // Everything but the one-pixel border stays white, so nothing is drawn for an unknown type.
    EXPECT_EQ(picture.Count(kColorWhite, inside), AreaOf(inside));
}

// Many results: every legend entry and swatch stays inside the chart, one below the other. The
// pictures go to the screenshot folder for a look at Wine's fonts.
TEST_F(BarGraphDialog, LegendOfOneFourAndSixteenResultsFitsInTheChart) {
    const char* const maps[] = {"DM-Antalus", "DM-Asbestos", "CTF-Citadel", "BR-Endagra"};
    // Counts of 1, 4 and 16 cover a single entry, the four base names, and a legend long enough to
    // press against the chart's height.
    for (const int count : {1, 4, 16}) {
        std::vector<MapResult> records;
        for (int i = 0; i < count; ++i) {
            // Names cycle through the four maps. From i=4 onward the index is added so each label
            // is unique; i=5 gives "DM-Asbestos 5". Rates rise with i; i=15 gives 25, 70 and 135.
            records.push_back(
                Record(std::string(maps[i % 4]) + (i >= 4 ? " " + std::to_string(i) : ""), 10.0 + i,
                       40.0 + 2 * i, 90.0 + 3 * i));
        }
        RecordingPrompt prompt;
        OpenedDialog<Cgraphframedlg> opened(Host(), records, prompt);
        const Picture picture = AreaPicture(opened.hwnd);
        const BarGraphLayout& layout = opened.dialog.Layout();
        ASSERT_EQ(layout.legend.entries.size(), static_cast<std::size_t>(count));
        // Each swatch must start at or below the bottom of the one before it, beginning from the
        // legend heading's y, so entries never overlap.
        int previousBottom = layout.legend.heading.at.y;
        for (const BarLegendEntry& entry : layout.legend.entries) {
            const PixelRect& swatch = entry.swatch.rect;
            EXPECT_GE(swatch.left, 0) << count;
            EXPECT_LE(swatch.right, picture.Width()) << count;
            EXPECT_LE(swatch.bottom, picture.Height()) << count;
            EXPECT_GT(swatch.top, previousBottom - 1) << count << " " << entry.label.text;
            previousBottom = swatch.bottom;
        }
        // The picture is saved for viewing only; nothing here checks it.
        SavePicturePng(ScreenshotPath("bar_graph_" + std::to_string(count) + "_results"),
                       picture.Image());
    }
}

}  // namespace
}  // namespace tarvik
