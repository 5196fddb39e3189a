// The graph panel's context menu, filled by the chain, and what each of its commands does.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/format.h"
#include "charts/graph_fit.h"
#include "charts/panel_flags.h"
#include "charts/win32/graph_base_class.h"
#include "res/resource_ids.h"
#include "tests/common/scripted_file_chooser.h"
#include "tests/common/temp_folder_test.h"
#include "tests/win32/support/graph_window_host.h"

namespace tarvik {
namespace {

// One line per item: "id text [checked] [grayed]", submenus indented below their line.
void Describe(HMENU menu, const std::string& indent, std::vector<std::string>& lines) {
    // Walks the items by position so the lines keep the menu's order, asking GetMenuItemInfoA for
    // each item's id, state, submenu, type and text in one call.
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[64] = "";
        MENUITEMINFOA item{};
        item.cbSize = sizeof(item);
        // MIIM_FTYPE is what makes fType show MFT_SEPARATOR, and MIIM_SUBMENU fills hSubMenu,
        // which picks between the two line shapes below.
        item.fMask = MIIM_ID | MIIM_STATE | MIIM_SUBMENU | MIIM_FTYPE | MIIM_STRING;
        item.dwTypeData = text;
        item.cch = sizeof(text);
        GetMenuItemInfoA(menu, static_cast<UINT>(i), TRUE, &item);
        // A separator becomes a bare "-" at the current indent, with no id, marks or children.
        if (item.fType & MFT_SEPARATOR) {
            lines.push_back(indent + "-");
            continue;
        }
        // A submenu's parent shows "> " in place of an id, while a command shows its id as four
        // hex digits, so id 0x1005 gives "1005 Zoom tool".
        std::string line =
            indent + (item.hSubMenu ? std::string("> ") : Format("%04X ", item.wID)) + text;
        line += (item.fState & MFS_CHECKED) ? " [checked]" : "";
        line += (item.fState & MFS_GRAYED) ? " [grayed]" : "";
        lines.push_back(line);
        // Children follow their parent at once with two more spaces, which is how "  1005 Zoom
        // tool" sits under "> Zoom" in the expected list.
        if (item.hSubMenu) {
            Describe(item.hSubMenu, indent + "  ", lines);
        }
    }
}

// MenuLines builds the menu through the chain again on every call, so each read shows the checks
// and greying of the state at that moment.
class LineGraphMenu : public GraphWindowSuite {
  protected:
    std::vector<std::string> MenuLines() const {
        OwnedMenu menu = BuildChainMenu(panel->Handle());
        std::vector<std::string> lines;
        Describe(menu.Get(), "", lines);
        return lines;
    }
    // The command must be reported as handled; the id goes into the failure message to tell which
    // one was not.
    void Choose(int id) const { EXPECT_TRUE(PassChainCommand(panel->Handle(), id)) << id; }
};

TEST_F(LineGraphMenu, ItemsInOrderWithChecksAndGreying) {
    // The state of a new window: point marks and axis checked, the zoom tool off so Apply is
    // grayed, and Points shown under View, which comes last although its id 100A is below 100B.
    const std::vector<std::string> expected = {
        "1001 Point marks [checked]",
        "1002 Scatter graph",
        "1003 Trace mouse coordinates",
        "1004 Axis [checked]",
        "-",
        "> Zoom",
        "  1005 Zoom tool",
        "  1006 Apply [grayed]",
        "> Fit...",
        "  1007 Width",
        "  1008 Height",
        "  1009 Page",
        "-",
        "100B Properties",
        "-",
        "100C Copy picture",
        "100D Save picture...",
        "-",
        "> View",
        "  100A Points [checked]",
    };
    EXPECT_EQ(MenuLines(), expected);
    // With the zoom tool on, Apply is no longer grayed; indices 1, 6 and 7 are the Scatter, Zoom
    // tool and Apply lines of the list above.
    Choose(IDM_GRAPH_ZOOM_TOOL);
    Choose(IDM_GRAPH_SCATTER);
    const std::vector<std::string> lines = MenuLines();
    EXPECT_EQ(lines[1], "1002 Scatter graph [checked]");
    EXPECT_EQ(lines[6], "  1005 Zoom tool [checked]");
    EXPECT_EQ(lines[7], "  1006 Apply");
}

TEST_F(LineGraphMenu, TogglesFlipTheirFlagAndRedrawExceptTheMouseTrace) {
    struct Case {
        int command;
        int flag;
        bool redraws;
    };
    // The mouse trace flips its bit without any repaint, unlike the other three toggles.
    const Case cases[] = {{IDM_GRAPH_POINT_MARKS, kPointMarksFlag, true},
                          {IDM_GRAPH_SCATTER, kScatterFlag, true},
                          {IDM_GRAPH_AXIS, kGridFlag, true},
                          {IDM_GRAPH_TRACE_MOUSE, kTraceMouseFlag, false}};
    for (const Case& c : cases) {
        // Two rounds per command, so the XOR check covers turning the flag on and then off again.
        for (int round = 0; round < 2; ++round) {
            const int flags = graph.GetGraphFlags();
            // Painting whatever is pending first settles the render count and empties the update
            // region, so the checks below see only what the command caused.
            UpdateWindow(panel->Handle());
            const int renders = panel->renderCount();
            Choose(c.command);
            EXPECT_EQ(graph.GetGraphFlags(), flags ^ c.flag) << c.command;
            // A redrawing toggle renders exactly once and also leaves a region to paint; the mouse
            // trace does neither.
            EXPECT_EQ(panel->renderCount(), renders + (c.redraws ? 1 : 0)) << c.command;
            EXPECT_EQ(GetUpdateRect(panel->Handle(), nullptr, FALSE) != FALSE, c.redraws)
                << c.command;
        }
    }
}

TEST_F(LineGraphMenu, ZoomToolAndApplySetTheRangeFromTheRectangle) {
    // A rectangle set while the tool is off, to show that Apply ignores it and the range stays 0
    // to 10 on both axes.
    panel->SetZoomRect({100, 100, 200, 200});
    Choose(IDM_GRAPH_ZOOM_APPLY);  // greyed while the tool is off: nothing happens
    EXPECT_EQ(Range(), (GraphRange{{0.0, 10.0}, {0.0, 10.0}}));
    // Turning the tool on replaces that rectangle with {5, 5, 50, 50}, which Apply then turns into
    // a range.
    Choose(IDM_GRAPH_ZOOM_TOOL);
    EXPECT_TRUE(panel->zoomToolOn());
    EXPECT_EQ(panel->zoomRect(), (PixelRect{5, 5, 50, 50}));
    const PixelRect area = PanelPixels();
    // The expected range uses the same pixel-to-value mappings over the panel's current pixel area
    // and range.
    const GraphRange expected =
        RangeOfRectangle({5, 5, 50, 50}, XMapping(area, Range().x), YMapping(area, Range().y));
    Choose(IDM_GRAPH_ZOOM_APPLY);
    EXPECT_FALSE(panel->zoomToolOn());
    EXPECT_EQ(Range(), expected);
    EXPECT_GT(Range().y.min, 8.0);  // the top left corner of the graph
}

TEST_F(LineGraphMenu, FitWidthHeightAndPageFromTheVisibleGraphs) {
    // The hidden graph's point at (1, 9.5) lies outside the shown graph's box, so a fit that
    // counted it would give another range.
    const int shown = graph.AddGraph(RGB(255, 0, 0), "shown", true, true, false);
    const int hidden = graph.AddGraph(RGB(0, 255, 0), "hidden", true, true, false);
    graph.AddPoint(shown, 2.0, 3.0, true);
    graph.AddPoint(shown, 6.0, 8.0, true);
    graph.AddPoint(hidden, 1.0, 9.5, true);
    graph.GetGraph(hidden)->SetVisible(false);
    graph.SetAxisRange(-5.0, 20.0, -1.0, 30.0, true);
    // The box of the visible points only: x from 2 to 6, y from 3 to 8.
    const ValueBox box{2.0, 6.0, 3.0, 8.0};
    const struct {
        int command;
        FitKind kind;
    } cases[] = {{IDM_GRAPH_FIT_WIDTH, FitKind::Width},
                 {IDM_GRAPH_FIT_HEIGHT, FitKind::Height},
                 {IDM_GRAPH_FIT_PAGE, FitKind::Page}};
    for (const auto& c : cases) {
        // Every case starts from the same wide range, so one fit's result cannot carry into the
        // next.
        graph.SetAxisRange(-5.0, 20.0, -1.0, 30.0, true);
        const GraphRange expected = FittedRange(c.kind, Range(), box);
        Choose(c.command);
        EXPECT_EQ(Range(), expected) << c.command;
    }
    // One point only: a non-empty range around it.
    graph.RemoveGraph(hidden, true);
    // Removing the hidden graph and refilling the shown one leaves a single point, a box of zero
    // size at (4, 4).
    graph.ClearGraph(shown, true);
    graph.AddPoint(shown, 4.0, 4.0, true);
    Choose(IDM_GRAPH_FIT_PAGE);
    EXPECT_LT(Range().x.min, 4.0);
    EXPECT_GT(Range().x.max, 4.0);
    // Nothing visible: nothing changes.
    graph.GetGraph(shown)->SetVisible(false);
    const GraphRange before = Range();
    Choose(IDM_GRAPH_FIT_WIDTH);
    EXPECT_EQ(Range(), before);
}

// TempFolderTest gives the folder for the saved file; this test makes its own graph window so it
// can hand it the scripted chooser.
class LineGraphPicture : public TempFolderTest {};

TEST_F(LineGraphPicture, SavedAndCopiedPicturesShowThePanelWithItsRulers) {
    // The chooser answers with the queued path and records each question, so saving runs with no
    // dialog.
    ScriptedFileChooser files;
    const std::string path = PathOf("graph.png");
    files.answers.push_back(path);
    CGraphWnd graph(32, {&files});
    ASSERT_NE(graph.Create("Graph Window", RECT{0, 0, 300, 200}, GetDesktopWindow(), 11000,
                           WS_POPUP, true),
              nullptr);
    EXPECT_TRUE(PassChainCommand(graph.Panel()->Handle(), IDM_GRAPH_SAVE_PICTURE));
    // Saving asks exactly once, for a png file, and writes to the answered path.
    ASSERT_EQ(files.questions.size(), 1u);
    EXPECT_EQ(files.questions[0].defaultExtension, "png");
    EXPECT_NE(files.questions[0].filter.find("*.png"), std::string::npos);
    const std::string bytes = Read(path);
    ASSERT_GT(bytes.size(), 8u);
    // The first eight bytes must be the PNG signature, and no file with ".tmp" added to the path
    // may be left.
    EXPECT_EQ(bytes.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(GetFileAttributesA((path + ".tmp").c_str()), INVALID_FILE_ATTRIBUTES);

    ASSERT_TRUE(PassChainCommand(graph.Panel()->Handle(), IDM_GRAPH_COPY_PICTURE));
    ASSERT_TRUE(OpenClipboard(nullptr));
    // Copy picture leaves a CF_DIB on the clipboard whose leading BITMAPINFOHEADER gives the
    // copied size.
    HANDLE copied = GetClipboardData(CF_DIB);
    ASSERT_NE(copied, nullptr);
    const auto* header = static_cast<const BITMAPINFOHEADER*>(GlobalLock(copied));
    ASSERT_NE(header, nullptr);
    // Width and height are read while the memory is locked, before it is unlocked and the
    // clipboard closed.
    const LONG copiedWidth = header->biWidth;
    const LONG copiedHeight = header->biHeight;
    GlobalUnlock(copied);
    CloseClipboard();

    const DibImage picture = graph.Container()->Picture();
    EXPECT_EQ(copiedWidth, picture.width);
    EXPECT_EQ(copiedHeight, picture.height);
    // The rulers and the panel, not the point list beside them.
    RECT client{};
    GetClientRect(graph.Container()->Handle(), &client);
    EXPECT_EQ(picture.width, client.right);
    EXPECT_EQ(picture.height, client.bottom);
    RECT whole{};
    GetClientRect(graph.Handle(), &whole);
    EXPECT_LT(picture.width, whole.right);
    // The top left corner is ruler grey, the far corner the panel's white.
    EXPECT_EQ(ColorOfDibPixel(picture.At(3, 3)), RGB(192, 192, 192));
    EXPECT_EQ(ColorOfDibPixel(picture.At(picture.width - 3, picture.height - 3)),
              RGB(255, 255, 255));
}

}  // namespace
}  // namespace tarvik
