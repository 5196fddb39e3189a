// "Properties" of the graph window: the "General", "Axis" and "Graphs" pages opened with what
// the window shows, applied on OK in their order, and changing nothing on Cancel.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "base/color_chooser.h"
#include "charts/panel_flags.h"
#include "charts/win32/graph_wnd.h"
#include "res/resource_ids.h"
#include "tests/common/recording_prompt.h"
#include "tests/win32/support/modal_script.h"
#include "tests/win32/support/page_host.h"

namespace tarvik {
namespace {

// Answers PickColor from a queue the test fills and records every initial colour it is offered, so
// a test can check which colour a page passed in and what answer it got.
class ScriptedColorChooser : public ColorChooser {
  public:
    std::optional<ColorValue> PickColor(ColorValue initial) override {
        asked.push_back(initial);
        // With nothing queued every further pick answers nullopt, though the initial colour it was
        // offered is still recorded first.
        if (answers.empty()) {
            return std::nullopt;
        }
        const std::optional<ColorValue> answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::vector<ColorValue> asked;
    std::deque<std::optional<ColorValue>> answers;
};

// The sheet answers with the page window now shown, so a step acts on whichever tab the last
// GoToPage left current, or on the page a refused change kept.
HWND CurrentPage(HWND sheet) {
    return reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

// The buffer starts empty, so a read that copies nothing gives an empty string; text longer than
// 255 characters comes back cut short.
std::string TextOf(HWND dialog, int id) {
    char text[256] = "";
    GetDlgItemTextA(dialog, id, text, sizeof(text));
    return text;
}

// Steps of a script on the sheet.
ModalScript::Step OnSheet(std::function<void(HWND page)> act) {
    // Each step is matched to the window captioned "Properties" and returns true once act has run
    // on the current page; the lambda keeps its own copy of act.
    return {"Properties", [act](HWND sheet) {
                act(CurrentPage(sheet));
                return true;
            }};
}
ModalScript::Step GoToPage(int index) {
    return {"Properties", [index](HWND sheet) {
                // The index is zero-based in tab order, 0 General, 1 Axis, 2 Graphs, as the first
                // test reads the tabs.
                SendMessageA(sheet, PSM_SETCURSEL, index, 0);
                return true;
            }};
}
ModalScript::Step Press(int button) {
    return {"Properties", [button](HWND sheet) {
                // Posted, so the press is handled by the sheet's own message loop after this step
                // returns rather than inside it.
                PostMessageA(sheet, PSM_PRESSBUTTON, button, 0);
                return true;
            }};
}
// Posted: the click opens a dialog whose loop must run the script's next ticks.
void PostClick(HWND page, int id) {
    PostMessageA(GetDlgItem(page, id), BM_CLICK, 0, 0);
}

// Every test starts from one window state: x range 0 to 60, y range 0 to 105, x titled "Seconds"
// and y "Frames Per Second", both with precision 4, and two graphs of one point each.
class GraphProperties : public HostWindowSuite {
  protected:
    void SetUp() override {
        HostWindowSuite::SetUp();
        // ASSERT here ends the test before any step runs if the window was not created.
        ASSERT_NE(graph.Create("Graph Window", RECT{0, 0, 420, 320}, Host(), 11000,
                               WS_CHILD | WS_VISIBLE, true),
                  nullptr);
        // The fourth argument picks the axis: 1 is x and 0 is y, as GetAxisProps(0) later reads
        // back the y title.
        graph.SetAxisProps("Seconds", "", 4, 1, true);
        graph.SetAxisProps("Frames Per Second", "", 4, 0, true);
        // Arguments go xMin, xMax, yMin, yMax, the order GetAxisRange returns and the General
        // page's X1, X2, Y1, Y2 fields show.
        graph.SetAxisRange(0.0, 60.0, 0.0, 105.0, true);
        // In the empty window AddGraph hands out slots 0 and 1, so red is item 0 of the Graphs
        // list and green item 1.
        red = graph.AddGraph(RGB(255, 0, 0), "DM-Antalus 0", true, true, false);
        green = graph.AddGraph(RGB(0, 255, 0), "DM-Asbestos 1", true, true, false);
        graph.AddPoint(red, 1.0, 50.0, true);
        graph.AddPoint(green, 1.0, 70.0, true);
        // Handles the messages the setup left queued before a test counts renders or opens the
        // sheet.
        PumpMessages();
    }
    void TearDown() override {
        DestroyWindow(graph.Handle());
        PumpMessages();
    }
    // The script is set up on the host before the sheet opens, because RunChainPropertySheet only
    // returns once the sheet closes and the steps must run from inside its modal loop; the answer
    // is the sheet's IDOK or IDCANCEL.
    INT_PTR OpenProperties(std::vector<ModalScript::Step> steps) {
        ModalScript script(Host(), std::move(steps));
        const INT_PTR answer = RunChainPropertySheet(graph.Panel()->Handle());
        EXPECT_TRUE(script.Finished());
        return answer;
    }

    // Declared before graph, so both exist when the window is built from their addresses and
    // outlive it on teardown.
    RecordingPrompt prompt;
    ScriptedColorChooser colors;
    CGraphWnd graph{32, GraphQuestions{nullptr, &colors, &prompt}};
    // Stays -1 until SetUp stores the slot AddGraph returns.
    int red = -1;
    int green = -1;
};

TEST_F(GraphProperties, PagesOpenWithWhatTheWindowShowsInTheirOrder) {
    std::vector<std::string> seen;
    const INT_PTR answer = OpenProperties({
        OnSheet([&](HWND page) {
            // One buffer serves all three tabs; each push_back copies its current text before the
            // next TCM_GETITEMA overwrites it.
            char caption[64] = "";
            for (int i = 0; i < 3; ++i) {
                TCITEMA item{};
                item.mask = TCIF_TEXT;
                item.pszText = caption;
                item.cchTextMax = sizeof(caption);
                // The page's parent is the sheet, whose tab control holds one item per page in
                // page order.
                SendMessageA(PropSheet_GetTabControl(GetParent(page)), TCM_GETITEMA, i,
                             reinterpret_cast<LPARAM>(&item));
                seen.push_back(caption);
            }
            for (const int id : {IDC_GENERAL_X1, IDC_GENERAL_X2, IDC_GENERAL_Y1, IDC_GENERAL_Y2}) {
                seen.push_back(TextOf(page, id));
            }
            for (const int id :
                 {IDC_GENERAL_POINT_MARKS, IDC_GENERAL_MOUSE_COORDINATES, IDC_GENERAL_AXIS}) {
                // With the setup's default flags the expected values are on, off, on for point
                // marks, mouse coordinates and axis.
                seen.push_back(IsDlgButtonChecked(page, id) ? "on" : "off");
            }
        }),
        GoToPage(1),
        OnSheet([&](HWND page) {
            for (const int id : {IDC_AXIS_X_TITLE, IDC_AXIS_X_UNIT, IDC_AXIS_X_PRECISION,
                                 IDC_AXIS_Y_TITLE, IDC_AXIS_Y_PRECISION}) {
                seen.push_back(TextOf(page, id));
            }
        }),
        GoToPage(2),
        OnSheet([&](HWND page) {
            const HWND list = GetDlgItem(page, IDC_GRAPHS_LIST);
            // The combo box lists one item per graph, two here.
            seen.push_back(std::to_string(SendMessageA(list, CB_GETCOUNT, 0, 0)));
            // The title field and hide button follow the list's selected item, which on opening is
            // the first graph.
            seen.push_back(TextOf(page, IDC_GRAPHS_TITLE_TEXT));
            seen.push_back(TextOf(page, IDC_GRAPHS_HIDE));
        }),
        Press(PSBTN_CANCEL),
    });
    EXPECT_EQ(answer, IDCANCEL);
    // The x unit reads empty because the setup passed an empty unit, and 105 shows with no
    // decimals.
    EXPECT_EQ(seen, (std::vector<std::string>{"General", "Axis", "Graphs",               // tabs
                                              "0", "60", "0", "105", "on", "off", "on",  // General
                                              "Seconds", "", "4", "Frames Per Second", "4",  // Axis
                                              "2", "DM-Antalus 0", "Hide"}));  // Graphs
}

TEST_F(GraphProperties, OkAppliesEveryPageAndRedrawsOnce) {
    // The only colour answer, taken by the one colour click below.
    colors.answers.push_back(RGB(0, 0, 128));
    // Counted from here, so the single render expected later is the one OK causes.
    const int rendersBefore = graph.Panel()->renderCount();
    const INT_PTR answer = OpenProperties({
        OnSheet([](HWND page) {
            // A leading space and exponent form are both accepted: " 5" gives 5 and "1e2" gives
            // 100, as the asserts below read back.
            SetDlgItemTextA(page, IDC_GENERAL_X1, " 5");
            SetDlgItemTextA(page, IDC_GENERAL_X2, "30.5");
            SetDlgItemTextA(page, IDC_GENERAL_Y1, "-10");
            SetDlgItemTextA(page, IDC_GENERAL_Y2, "1e2");
            // Unchecking point marks and checking mouse coordinates leaves kGrowAxesFlag,
            // kTraceMouseFlag and kGridFlag set once OK applies the page.
            CheckDlgButton(page, IDC_GENERAL_POINT_MARKS, BST_UNCHECKED);
            CheckDlgButton(page, IDC_GENERAL_MOUSE_COORDINATES, BST_CHECKED);
        }),
        GoToPage(1),
        OnSheet([](HWND page) {
            // Unit "s" and precision 1 on x show up as "2.2 s" when 2.25 is formatted with format
            // 1.
            SetDlgItemTextA(page, IDC_AXIS_X_UNIT, "s");
            SetDlgItemTextA(page, IDC_AXIS_X_PRECISION, "1");
            SetDlgItemTextA(page, IDC_AXIS_Y_TITLE, "Rate");
        }),
        GoToPage(2),
        OnSheet([](HWND page) {
            const HWND list = GetDlgItem(page, IDC_GRAPHS_LIST);
            // CB_SETCURSEL sends no CBN_SELCHANGE, so the page is told by hand; without it the
            // title, colour and hide buttons would still act on red.
            SendMessageA(list, CB_SETCURSEL, 1, 0);
            SendMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_GRAPHS_LIST, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(list));
            // Posted because the title button opens a modal dialog; the next step, matched by the
            // caption "Title", runs from that dialog's loop.
            PostClick(page, IDC_GRAPHS_TITLE);
        }),
        {"Title",
         [](HWND title) {
             SetDlgItemTextA(title, IDC_TITLE_TEXT, "Asbestos, second try");
             // Posted so the title dialog closes from its own loop after this step returns, and
             // the script goes back to the sheet.
             PostMessageA(GetDlgItem(title, IDOK), BM_CLICK, 0, 0);
             return true;
         }},
        OnSheet([](HWND page) {
            // Sent directly: the colour button asks ScriptedColorChooser, which answers from its
            // queue without opening a window, so Hide can be clicked in the same step.
            SendMessageA(GetDlgItem(page, IDC_GRAPHS_COLOR), BM_CLICK, 0, 0);
            SendMessageA(GetDlgItem(page, IDC_GRAPHS_HIDE), BM_CLICK, 0, 0);
        }),
        Press(PSBTN_OK),
    });
    EXPECT_EQ(answer, IDOK);
    // No entry was refused, so no message was shown.
    EXPECT_TRUE(prompt.messages.empty());

    double xMin, xMax, yMin, yMax;
    graph.GetAxisRange(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, 5.0);
    EXPECT_EQ(xMax, 30.5);
    EXPECT_EQ(yMin, -10.0);
    EXPECT_EQ(yMax, 100.0);
    EXPECT_EQ(graph.GetGraphFlags(), kGrowAxesFlag | kTraceMouseFlag | kGridFlag);
    EXPECT_EQ(graph.FormatAxisOutput(2.25, 1, 1), "2.2 s");
    EXPECT_EQ(graph.GetAxisProps(0).title(), "Rate");

    const CGraphProps* second = graph.GetGraph(green);
    EXPECT_EQ(second->title(), "Asbestos, second try");
    // The chooser was offered green's own colour, showing the page passed the selected graph's
    // colour as the starting point.
    EXPECT_EQ(colors.asked, (std::vector<ColorValue>{RGB(0, 255, 0)}));
    EXPECT_EQ(second->color(), RGB(0, 0, 128));
    EXPECT_FALSE(second->visible());
    EXPECT_EQ(second->GetCount(), 1) << "the points stay";
    EXPECT_TRUE(graph.GetGraph(red)->visible());
    // Applying all three pages costs one render in all, not one per page.
    EXPECT_EQ(graph.Panel()->renderCount(), rendersBefore + 1);
    // The point list shows the new title.
    const ComboBox combo(graph.Frame()->PointBar().Combo().Handle());
    EXPECT_EQ(combo.Text(1), "Asbestos, second try");
}

TEST_F(GraphProperties, CancelChangesNothing) {
    // Picked during the script, but Cancel must keep it from reaching red.
    colors.answers.push_back(RGB(1, 2, 3));
    const INT_PTR answer = OpenProperties({
        OnSheet([](HWND page) {
            // X2 and the axis box change on General; the colour and Hide below hit red, the list's
            // first item.
            SetDlgItemTextA(page, IDC_GENERAL_X2, "7");
            CheckDlgButton(page, IDC_GENERAL_AXIS, BST_UNCHECKED);
        }),
        GoToPage(2),
        OnSheet([](HWND page) {
            SendMessageA(GetDlgItem(page, IDC_GRAPHS_COLOR), BM_CLICK, 0, 0);
            SendMessageA(GetDlgItem(page, IDC_GRAPHS_HIDE), BM_CLICK, 0, 0);
        }),
        Press(PSBTN_CANCEL),
    });
    EXPECT_EQ(answer, IDCANCEL);
    double xMin, xMax, yMin, yMax;
    graph.GetAxisRange(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMax, 60.0);
    // kDefaultPanelFlags is what setup left, the flags before the sheet opened.
    EXPECT_EQ(graph.GetGraphFlags(), kDefaultPanelFlags);
    EXPECT_EQ(graph.GetGraph(red)->color(), RGB(255, 0, 0));
    EXPECT_TRUE(graph.GetGraph(red)->visible());
}

// Each refused OK or page change leaves the sheet open on the same page and records one message,
// so the next step edits that page again.
TEST_F(GraphProperties, EntriesThatAreNotNumbersKeepThePageOpenWithAMessage) {
    const INT_PTR answer = OpenProperties({
        OnSheet([](HWND page) { SetDlgItemTextA(page, IDC_GENERAL_Y2, "12 fps"); }),
        Press(PSBTN_OK),
        OnSheet([](HWND page) {
            SetDlgItemTextA(page, IDC_GENERAL_Y2, "12");
            // X1 is still 0 from setup, so an X2 of 0 gives a range with equal ends and the second
            // OK is refused for that.
            SetDlgItemTextA(page, IDC_GENERAL_X2, "0");
        }),
        Press(PSBTN_OK),
        OnSheet([](HWND page) { SetDlgItemTextA(page, IDC_GENERAL_X2, "60"); }),
        GoToPage(1),
        OnSheet([](HWND page) { SetDlgItemTextA(page, IDC_AXIS_Y_PRECISION, "100"); }),
        Press(PSBTN_OK),
        OnSheet([](HWND page) { SetDlgItemTextA(page, IDC_AXIS_Y_PRECISION, "four"); }),
        GoToPage(0),
        OnSheet([](HWND page) { SetDlgItemTextA(page, IDC_AXIS_Y_PRECISION, "2"); }),
        Press(PSBTN_OK),
    });
    EXPECT_EQ(answer, IDOK);
    // Each message is joined as "text (caption)" so order and caption compare in one vector.
    std::vector<std::string> told;
    for (const RecordedMessage& message : prompt.messages) {
        told.push_back(message.text + " (" + message.caption + ")");
    }
    // The fourth message comes from the move back to General: leaving Axis with "four" is refused,
    // so the current page stays Axis and the next step sets its precision to 2 before the final
    // OK.
    EXPECT_EQ(told, (std::vector<std::string>{
                        "Please enter a number. (!)",
                        "The two ends of a range must differ. (!)",
                        "Please enter an integer between 0 and 99. (!)",
                        "Please enter an integer. (!)",
                    }));
    double xMin, xMax, yMin, yMax;
    graph.GetAxisRange(xMin, xMax, yMin, yMax);
    // The refused "12 fps" was replaced by 12, which the final OK kept.
    EXPECT_EQ(yMax, 12.0);
    // Precision of axis 0, the y axis, as set last on the Axis page.
    EXPECT_EQ(graph.GetAxisProps(0).precision(), 2);
}

}  // namespace
}  // namespace tarvik
