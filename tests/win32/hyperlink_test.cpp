/*
 * Exercises the hyperlink control by binding it to real static controls in a host window and
 * checking what it answers, what it draws and what it opens. BoundLink creates the static, hands
 * the link a ScriptedOpener, runs the test's settings and only then binds by dialog id, so
 * settings made beforehand are in force when binding takes the control. ScriptedOpener answers
 * shell opens, class-root reads and runs from fields the test sets, and records each request.
 * Drawing is read back as pixels through Picture and hover uses the real cursor, so tests move the
 * mouse away and wait for the link to let go before the next case.
 */
#include "widgets/win32/hyperlink.h"

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "res/resource_ids.h"
#include "tests/common/recording_prompt.h"
#include "tests/win32/support/page_host.h"
#include "tests/win32/support/picture.h"
#include "widgets/hyperlink_text.h"

namespace tarvik {
namespace {

// The dialog id the static gets and the link binds by; a second link in one test uses kLinkId + 1.
constexpr int kLinkId = 1130;
constexpr const char* kTarget = "http://www.tarvik.example/";
constexpr const char* kCaption = "Zandor Benchmarker.";

// Answers as the test says, and remembers what it was asked to open and run.
class ScriptedOpener : public LinkOpener {
  public:
    // Records each target and answers shellResult; the click table pairs each value with the
    // outcome it expects.
    int ShellOpen(const std::string& target) override {
        opened.push_back(target);
        return shellResult;
    }
    bool ReadClassesRootValue(const std::string& key, std::string& value) override {
        // A missing key answers false and leaves value as it was.
        const auto found = classesRoot.find(key);
        if (found == classesRoot.end()) {
            return false;
        }
        value = found->second;
        return true;
    }
    // Records the command line built from the class-root entries and answers runResult.
    int Run(const std::string& commandLine) override {
        ran.push_back(commandLine);
        return runResult;
    }

    // The click table's "opened" case uses 42 and expects no message.
    int shellResult = 42;
    // Keys are class-root paths: an extension such as ".htm", or a class's shell open command.
    std::map<std::string, std::string> classesRoot;
    int runResult = 42;
    std::vector<std::string> opened;
    std::vector<std::string> ran;
};

// A static text control of the host window, as a dialog template would make it.
struct StaticControl {
    // The id goes in the menu argument, as child control ids do, so GetDlgItem and SubclassDlgItem
    // find the static.
    StaticControl(HWND parent, const char* text, DWORD style, RECT place, int id = kLinkId) {
        handle = CreateWindowExA(0, "STATIC", text, WS_CHILD | WS_VISIBLE | style, place.left,
                                 place.top, place.right - place.left, place.bottom - place.top,
                                 parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleA(nullptr), nullptr);
        // The stock GUI font is set so fitted sizes can match UnderlinedExtent, which measures the
        // same font.
        SendMessageA(handle, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                     FALSE);
    }
    // A test that destroys the control itself clears handle afterwards, so this call then gets
    // null.
    ~StaticControl() { DestroyWindow(handle); }
    StaticControl(const StaticControl&) = delete;
    StaticControl& operator=(const StaticControl&) = delete;

    HWND handle;
};

constexpr RECT kPlace{20, 20, 320, 60};

// A static bound to a link with a scripted opener. `prepare` runs on the link before binding.
struct BoundLink {
    // The opener and prepare's settings come before SubclassDlgItem, so the underline mode,
    // fallback cursor, target or auto-size are in force as the link takes the control; the pump
    // lets its first drawing happen before pixels are read.
    template <typename Prepare>
    BoundLink(HWND host, const char* caption, DWORD style, Prepare prepare, RECT place = kPlace,
              int id = kLinkId)
        : control(host, caption, style, place, id) {
        link.SetOpener(opener);
        prepare(link);
        bound = link.SubclassDlgItem(id, host);
        PumpMessages();
    }
    BoundLink(HWND host, const char* caption, DWORD style = SS_LEFT)
        : BoundLink(host, caption, style, [](CHyperLink&) {}) {}

    // Members are built in order, so the static exists before the link binds; the link is
    // destroyed before the opener, prompt and static, letting go of the static while it still
    // exists.
    StaticControl control;
    RecordingPrompt prompt;
    ScriptedOpener opener;
    CHyperLink link{prompt};
    // Whether SubclassDlgItem succeeded; tests that check binding assert it.
    bool bound = false;
};

// Waits at most 10 ms for input at a time and pumps, until the given time has passed, so timers
// still fire during the wait; the unsigned subtraction still gives the elapsed time when
// GetTickCount wraps.
void PumpFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        PumpMessages();
    }
}

void MoveMouseAway() {
    // A screen point far from the host's controls, so any hover ends.
    SetCursorPos(1200, 1000);
}

// The cursor really goes there, so the hover timer finds it inside too.
void MoveMouseOver(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    POINT point{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    SetCursorPos(point.x, point.y);
    ScreenToClient(control, &point);
    // The move is also sent, so the link sees the hover at once without waiting for the system to
    // report it.
    SendMessageA(control, WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
}

// Pumps until the link lets go of the mouse; how long that took.
DWORD WaitForLeave(const CHyperLink& link) {
    const DWORD start = GetTickCount();
    // Stops after 2000 ms even if the link still holds the hover; callers compare the returned
    // time with their own limit.
    while (link.IsOver() && GetTickCount() - start < 2000) {
        PumpFor(5);
    }
    return GetTickCount() - start;
}

bool FontIsUnderlined(HWND control) {
    LOGFONTA face{};
    // Reads back the LOGFONT of the font the control is using now, which the link swaps between
    // plain and underlined.
    GetObjectA(reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)), sizeof(face),
               &face);
    return face.lfUnderline != 0;
}

// The most pixels of the colour on one row: an underline fills a whole row.
int LongestRow(const Picture& picture, COLORREF color) {
    int longest = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        longest = std::max(longest, picture.Count(color, RECT{0, y, picture.Width(), y + 1}));
    }
    return longest;
}

bool ShowsUnderline(HWND control, COLORREF color) {
    const Picture picture = Picture::OfWindow(control);
    // A row of that colour spanning all but two pixels of the control counts as an underline; rows
    // through the glyphs have gaps and stay far shorter.
    return LongestRow(picture, color) >= picture.Width() - 2;
}

// The text's size in an underlined copy of the control's font.
SIZE UnderlinedExtent(const std::string& text) {
    LOGFONTA face{};
    GetObjectA(GetStockObject(DEFAULT_GUI_FONT), sizeof(face), &face);
    face.lfUnderline = TRUE;
    // Measured on a screen DC with an underlined copy of the stock font, this is the size auto-fit
    // is expected to give the control.
    const GdiFont font(CreateFontIndirectA(&face));
    const WindowDc dc(nullptr);
    const SelectionGuard selected(dc.Get(), font.Get());
    SIZE size{};
    GetTextExtentPoint32A(dc.Get(), text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

RECT PlaceInParent(HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    // The rect's two corners are mapped from screen to the parent's client coordinates, the ones
    // kPlace is given in.
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

std::string TextOf(HWND control) {
    char text[256] = {};
    GetWindowTextA(control, text, sizeof(text));
    return text;
}

class HyperLink : public HostWindowSuite {
  protected:
    // Moves the cursor off so a hover from one test cannot carry into the next.
    void TearDown() override {
        MoveMouseAway();
        PumpMessages();
    }
};

// ---- binding ----

TEST_F(HyperLink, BindingMakesTheStaticNotifyAndTakesTargetOrCaption) {
    {
        BoundLink captioned(Host(), kCaption);
        ASSERT_TRUE(captioned.bound);
        EXPECT_EQ(captioned.link.Handle(), captioned.control.handle);
        // Binding adds SS_NOTIFY, without which a static sends no click notifications.
        EXPECT_TRUE(GetWindowLongPtrA(captioned.control.handle, GWL_STYLE) & SS_NOTIFY);
        // With no target set, the caption becomes the target.
        EXPECT_EQ(captioned.link.GetURL(), kCaption) << "no target: the caption is the target";
        // A second bind of the same link is refused.
        EXPECT_FALSE(captioned.link.SubclassDlgItem(kLinkId, Host())) << "already bound";
    }
    {
        BoundLink empty(Host(), "", SS_LEFT, [](CHyperLink& link) { link.SetURL(kTarget); });
        ASSERT_TRUE(empty.bound);
        // With an empty caption the target becomes the shown text, drawn in the link colour.
        EXPECT_EQ(TextOf(empty.control.handle), kTarget) << "no caption: the target shows";
        EXPECT_GT(Picture::OfWindow(empty.control.handle).Count(kLinkColor), 20);
    }
    {
        BoundLink both(Host(), kCaption, SS_LEFT, [](CHyperLink& link) { link.SetURL(kTarget); });
        EXPECT_EQ(both.link.GetURL(), kTarget);
        EXPECT_EQ(TextOf(both.control.handle), kCaption);
    }
    RecordingPrompt prompt;
    CHyperLink missing(prompt);
    // No control has id 4242, so binding fails and leaves no handle.
    EXPECT_FALSE(missing.SubclassDlgItem(4242, Host()));
    EXPECT_EQ(missing.Handle(), nullptr);
}

TEST_F(HyperLink, LettingGoGivesTheControlItsFontBack) {
    const StaticControl control(Host(), kCaption, SS_LEFT, kPlace);
    {
        RecordingPrompt prompt;
        CHyperLink link(prompt);
        // Always mode puts the underlined font in place from binding on, so the restore below is
        // visible.
        link.SetUnderline(kUnderlineAlways);
        ASSERT_TRUE(link.SubclassDlgItem(kLinkId, Host()));
        EXPECT_TRUE(FontIsUnderlined(control.handle));
    }
    // Once the link is gone the static has the stock font again and draws no link colour.
    EXPECT_EQ(SendMessageA(control.handle, WM_GETFONT, 0, 0),
              reinterpret_cast<LRESULT>(GetStockObject(DEFAULT_GUI_FONT)));
    EXPECT_EQ(Picture::OfWindow(control.handle).Count(kLinkColor), 0) << "drawn as a plain static";
}

TEST_F(HyperLink, ForgetsAControlDestroyedFirst) {
    BoundLink bound(Host(), kCaption);
    ASSERT_NE(bound.link.TooltipHandle(), nullptr);
    HWND tooltip = bound.link.TooltipHandle();
    // Destroying the static first must make the link drop its handle and destroy its tooltip, so
    // its own destruction later touches neither.
    DestroyWindow(bound.control.handle);
    EXPECT_EQ(bound.link.Handle(), nullptr);
    EXPECT_EQ(bound.link.TooltipHandle(), nullptr);
    EXPECT_FALSE(IsWindow(tooltip));
    // Cleared so StaticControl does not destroy the window a second time.
    bound.control.handle = nullptr;
}

// ---- looks ----

TEST_F(HyperLink, TextTakesTheColourOfItsState) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The three state colours; each case expects only its own to appear.
    const COLORREF colors[] = {kLinkColor, kVisitedLinkColor, kHoverLinkColor};
    struct Case {
        const char* name;
        bool visited;
        bool over;
        COLORREF color;
    } const cases[] = {
        {"at rest", false, false, kLinkColor},
        {"visited", true, false, kVisitedLinkColor},
        {"hovered", false, true, kHoverLinkColor},
        {"visited and hovered", true, true, kHoverLinkColor},
    };
    // Hovering wins over visited: the last case expects the hover colour.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoundLink bound(Host(), kCaption);
        bound.link.SetVisited(c.visited);
        if (c.over) {
            MoveMouseOver(bound.control.handle);
        }
        EXPECT_EQ(bound.link.TextColor(), c.color);
        const Picture picture = Picture::OfWindow(bound.control.handle);
        for (COLORREF color : colors) {
            if (color == c.color) {
                EXPECT_GT(picture.Count(color), 20);
            } else {
                EXPECT_EQ(picture.Count(color), 0) << std::hex << color;
            }
        }
        // The background is painted in the button face colour over more than one row's width of
        // pixels.
        EXPECT_GT(picture.Count(face), picture.Width()) << "background in the button face";
        // No pixel is left unpainted.
        EXPECT_EQ(picture.Count(Picture::kUnpainted), 0);
        MoveMouseAway();
        // Ends the hover before the next case builds a fresh control at the same place.
        WaitForLeave(bound.link);
    }
}

TEST_F(HyperLink, UnderlinesWhileTheMouseIsOverAndLetsGoWithinAFewTicks) {
    BoundLink bound(Host(), kCaption);
    HWND control = bound.control.handle;
    EXPECT_FALSE(bound.link.IsOver());
    EXPECT_FALSE(FontIsUnderlined(control));
    EXPECT_FALSE(ShowsUnderline(control, kLinkColor));

    MoveMouseOver(control);
    EXPECT_TRUE(bound.link.IsOver());
    EXPECT_TRUE(FontIsUnderlined(control));
    EXPECT_TRUE(ShowsUnderline(control, kHoverLinkColor));
    // 350 ms of timer ticks with the cursor still inside must not end the hover.
    PumpFor(350);
    EXPECT_TRUE(bound.link.IsOver()) << "ticks while the cursor stays inside change nothing";

    MoveMouseAway();
    // The cursor jumps away with no mouse message to the control, so only the link's timer can
    // notice, and it must within 400 ms.
    EXPECT_LE(WaitForLeave(bound.link), 400u);
    EXPECT_FALSE(bound.link.IsOver());
    EXPECT_FALSE(FontIsUnderlined(control));
    EXPECT_FALSE(ShowsUnderline(control, kLinkColor));
    // After leaving, the text is back in the rest colour.
    EXPECT_GT(Picture::OfWindow(control).Count(kLinkColor), 20);
}

TEST_F(HyperLink, UnderlineModeDecidesWhenTheTextIsUnderlined) {
    struct Case {
        int mode;
        bool atRest;
        bool whileOver;
    } const cases[] = {
        {kUnderlineHover, false, true},
        {kUnderlineAlways, true, true},
        {kUnderlineNever, false, false},
    };
    for (const Case& c : cases) {
        // The trace shows the mode's value.
        SCOPED_TRACE(c.mode);
        // The mode is set before binding, so the font at rest is already the chosen one.
        BoundLink bound(Host(), kCaption, SS_LEFT,
                        [&](CHyperLink& link) { link.SetUnderline(c.mode); });
        HWND control = bound.control.handle;
        EXPECT_EQ(bound.link.GetUnderline(), c.mode);
        EXPECT_EQ(FontIsUnderlined(control), c.atRest);
        EXPECT_EQ(ShowsUnderline(control, kLinkColor), c.atRest);
        MoveMouseOver(control);
        EXPECT_EQ(FontIsUnderlined(control), c.whileOver);
        EXPECT_EQ(ShowsUnderline(control, kHoverLinkColor), c.whileOver);
        MoveMouseAway();
        WaitForLeave(bound.link);
        EXPECT_FALSE(bound.link.IsOver());
        // After leaving, the font returns to the mode's at-rest state.
        EXPECT_EQ(FontIsUnderlined(control), c.atRest);
    }
}

TEST_F(HyperLink, ChangingTheModeSwitchesTheFontAtOnce) {
    BoundLink bound(Host(), kCaption);
    // A link not told otherwise underlines on hover.
    EXPECT_EQ(bound.link.GetUnderline(), kUnderlineHover) << "the default";
    bound.link.SetUnderline(kUnderlineAlways);
    // The font switches without moving the mouse or waiting for a repaint.
    EXPECT_TRUE(FontIsUnderlined(bound.control.handle));
    bound.link.SetUnderline(kUnderlineNever);
    EXPECT_FALSE(FontIsUnderlined(bound.control.handle));
}

// ---- size ----

TEST_F(HyperLink, FittingTakesTheUnderlinedTextSizeAndKeepsTheAlignedEdge) {
    // The expected size is that of the underlined text, so fitting leaves room for an underline
    // drawn later.
    const SIZE text = UnderlinedExtent(kCaption);
    const RECT place{40, 30, 340, 70};  // wider and taller than the text
    struct Case {
        const char* name;
        DWORD style;
        bool keepsLeft;
        bool keepsRight;
        bool centredVertically;
    } const cases[] = {
        {"left", SS_LEFT, true, false, false},
        {"right", SS_RIGHT, false, true, false},
        {"centred", SS_CENTER, false, false, false},
        {"left, centred vertically", SS_LEFT | SS_CENTERIMAGE, true, false, true},
        {"right, centred vertically", SS_RIGHT | SS_CENTERIMAGE, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoundLink bound(
            Host(), kCaption, c.style, [](CHyperLink&) {}, place);
        const RECT fitted = PlaceInParent(bound.control.handle);
        // Fitted width and height equal the text size whatever the alignment.
        EXPECT_EQ(fitted.right - fitted.left, text.cx);
        EXPECT_EQ(fitted.bottom - fitted.top, text.cy);
        if (c.keepsLeft) {
            EXPECT_EQ(fitted.left, place.left);
        } else if (c.keepsRight) {
            EXPECT_EQ(fitted.right, place.right);
        } else {
            // Centres are compared as doubled sums, so an odd leftover split one pixel unevenly
            // still passes; for text width w the left edge lands near 40 + (300 - w) / 2.
            EXPECT_LE(std::abs((fitted.left + fitted.right) - (place.left + place.right)), 1);
        }
        if (c.centredVertically) {
            // The same check for height, against place rows 30 to 70.
            EXPECT_LE(std::abs((fitted.top + fitted.bottom) - (place.top + place.bottom)), 1);
        } else {
            // Without SS_CENTERIMAGE the top edge stays where it was.
            EXPECT_EQ(fitted.top, place.top);
        }
    }
}

TEST_F(HyperLink, ANewTargetRefitsALiveControlUnlessFittingIsOff) {
    {
        // Fitted at binding to the short caption; the caption is then lengthened and SetURL refits
        // to the new text.
        BoundLink bound(Host(), "Zandor");
        SetWindowTextA(bound.control.handle, kCaption);
        bound.link.SetURL(kTarget);
        const RECT fitted = PlaceInParent(bound.control.handle);
        EXPECT_EQ(fitted.right - fitted.left, UnderlinedExtent(kCaption).cx);
    }
    {
        BoundLink unfitted(Host(), kCaption, SS_LEFT,
                           [](CHyperLink& link) { link.SetAutoSize(false); });
        EXPECT_FALSE(unfitted.link.GetAutoSize());
        const RECT kept = PlaceInParent(unfitted.control.handle);
        EXPECT_EQ(kept.left, kPlace.left);
        EXPECT_EQ(kept.right, kPlace.right);
        EXPECT_EQ(kept.bottom, kPlace.bottom);
    }
}

// ---- cursor and tooltip ----

TEST_F(HyperLink, OwnsACopiedHandCursorAndShowsIt) {
    const HINSTANCE program = GetModuleHandleA(nullptr);
    auto withFallback = [program](CHyperLink& link) {
        // The resource cursor is handed to each link, which keeps its own copy.
        link.SetFallbackCursor(program, IDC_HAND_CURSOR);
    };
    BoundLink first(Host(), kCaption, SS_LEFT, withFallback);
    BoundLink second(Host(), kCaption, SS_LEFT, withFallback, {20, 80, 320, 120}, kLinkId + 1);
    const HCURSOR cursor = first.link.GetLinkCursor();
    ASSERT_NE(cursor, nullptr);
    // The two links' cursors differ, and neither is the handle LoadCursorA returns for the
    // resource.
    EXPECT_NE(cursor, second.link.GetLinkCursor()) << "each link has its own copy";
    EXPECT_NE(cursor, LoadCursorA(program, MAKEINTRESOURCEA(IDC_HAND_CURSOR)));

    // Starts from the arrow so the check shows the link changed the cursor.
    SetCursor(LoadCursorA(nullptr, IDC_ARROW));
    // Over the client area the link answers WM_SETCURSOR with TRUE after setting its own cursor.
    EXPECT_TRUE(SendMessageA(first.control.handle, WM_SETCURSOR,
                             reinterpret_cast<WPARAM>(first.control.handle),
                             MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), cursor);
}

TEST_F(HyperLink, TooltipCoversTheClientAreaAndSaysTheTarget) {
    BoundLink bound(Host(), kCaption, SS_LEFT, [](CHyperLink& link) { link.SetURL(kTarget); });
    HWND tooltip = bound.link.TooltipHandle();
    ASSERT_NE(tooltip, nullptr);
    char className[64] = {};
    GetClassNameA(tooltip, className, sizeof(className));
    // The tooltip is a common-controls tooltip window.
    EXPECT_STREQ(className, TOOLTIPS_CLASSA);
    EXPECT_EQ(bound.link.TooltipText(), kTarget);

    TTTOOLINFOA tool{};
    // The V2 size covers the fields read here.
    tool.cbSize = TTTOOLINFOA_V2_SIZE;
    // Index 0 asks for the first tool; a tooltip without tools answers FALSE.
    ASSERT_TRUE(SendMessageA(tooltip, TTM_ENUMTOOLSA, 0, reinterpret_cast<LPARAM>(&tool)));
    RECT client{};
    GetClientRect(bound.control.handle, &client);
    EXPECT_EQ(tool.hwnd, bound.control.handle);
    // The tool belongs to the control and covers its whole client rect.
    EXPECT_TRUE(EqualRect(&tool.rect, &client));

    // A new target updates the tooltip text on a live link.
    bound.link.SetURL("http://zandor.example/");
    EXPECT_EQ(bound.link.TooltipText(), "http://zandor.example/");
}

// ---- the keyboard ----

TEST_F(HyperLink, TabReachesTheLinkAndEnterOrSpaceOpensItOnce) {
    // Created before the link, so it comes earlier in tab order.
    const HWND before =
        CreateWindowExA(0, "BUTTON", "Before", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 20, 70, 80, 20,
                        Host(), nullptr, GetModuleHandleA(nullptr), nullptr);
    BoundLink bound(Host(), kCaption, SS_LEFT, [](CHyperLink& link) { link.SetURL(kTarget); });
    const HWND link = bound.control.handle;
    // The static was created without WS_TABSTOP, so reaching it by GetNextDlgTabItem shows binding
    // made it a tab stop.
    EXPECT_EQ(GetNextDlgTabItem(Host(), before, FALSE), link);

    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Button face pixels without focus; a focus rectangle covers some of them.
    const int plainFace = Picture::OfWindow(link).Count(face);
    SetFocus(before);
    PressKey(Host(), before, VK_TAB);
    ASSERT_EQ(GetFocus(), link);
    EXPECT_LT(Picture::OfWindow(link).Count(face), plainFace) << "a focus rectangle shows";

    PressKey(Host(), link, VK_RETURN);
    PressKey(Host(), link, VK_SPACE);
    // lParam with bit 30 set marks a key already down, a repeat, which must not open the target a
    // third time.
    PostMessageA(link, WM_KEYDOWN, VK_SPACE, 0x40000001);  // the key held down repeats
    // Runs the posted repeat through dialog message handling before the count is read.
    PumpDialogMessages(Host());
    // Enter and the first space each open once; the repeat adds nothing.
    EXPECT_EQ(bound.opener.opened, (std::vector<std::string>{kTarget, kTarget}));
    EXPECT_TRUE(bound.link.GetVisited());

    SetFocus(before);
    // The focus rectangle leaves with the focus.
    EXPECT_EQ(Picture::OfWindow(link).Count(face), plainFace) << "and goes with the focus";
    DestroyWindow(before);
}

// ---- clicks ----

TEST_F(HyperLink, ClickOpensTheTargetOrFallsBackToTheBrowserCommand) {
    // The class-root entries the browser fallback reads: the class named for ".htm", then that
    // class's shell open command holding "%1" for the target.
    const std::map<std::string, std::string> browser = {
        {".htm", "htmlfile"},
        {"htmlfile\\shell\\open\\command", "\"C:\\b.exe\" -nohome \"%1\""},
    };
    // The expected command is the stored one with the quoted "%1" removed, leaving two spaces, and
    // the target appended at the end.
    const std::string browserLine = std::string("\"C:\\b.exe\" -nohome  ") + kTarget;
    struct Case {
        const char* name;
        int shellResult;
        std::map<std::string, std::string> classesRoot;
        int runResult;
        std::string ran;      // empty: nothing run
        std::string message;  // empty: none
    } const cases[] = {
        {"opened", 42, browser, 2, "", ""},
        {"sharing violation",
         26,
         {},
         42,
         "",
         "Unable to open hyperlink:\n\nA sharing violation occurred. "},
        {"no class for .htm",
         31,
         {},
         42,
         "",
         "Unable to open hyperlink:\n\nThere is no application associated\nwith the given "
         "filename extension."},
        {"no command for the class",
         31,
         {{".htm", "htmlfile"}},
         42,
         "",
         "Unable to open hyperlink:\n\nThere is no application associated\nwith the given "
         "filename extension."},
        {"browser runs", 31, browser, 33, browserLine, ""},
        {"browser missing", 31, browser, 2, browserLine,
         "Unable to open hyperlink:\n\nThe specified file was not found."},
        {"unknown result",
         17,
         {},
         42,
         "",
         "Unable to open hyperlink:\n\nUnknown Error (17) occurred."},
    };
    // In the table only shell result 31 with both entries present leads to a run; a missing class
    // or command gives the no-association message, and a run answering 2 gives file-not-found.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoundLink bound(Host(), kCaption, SS_LEFT, [&](CHyperLink& link) { link.SetURL(kTarget); });
        // Set after binding, before the click.
        bound.opener.shellResult = c.shellResult;
        bound.opener.classesRoot = c.classesRoot;
        bound.opener.runResult = c.runResult;
        // Hovered first so the test can check that a click ends the hover.
        MoveMouseOver(bound.control.handle);
        // Press and release at (2, 2), inside the control's client area.
        SendMessageA(bound.control.handle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        SendMessageA(bound.control.handle, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));

        // Every case tries the shell once with the target.
        EXPECT_EQ(bound.opener.opened, std::vector<std::string>{kTarget});
        EXPECT_EQ(bound.opener.ran,
                  c.ran.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.ran});
        EXPECT_FALSE(bound.link.IsOver()) << "a click ends the hover";
        if (c.message.empty()) {
            EXPECT_TRUE(bound.prompt.messages.empty());
            // A clean open marks the link visited and draws it in the visited colour.
            EXPECT_TRUE(bound.link.GetVisited());
            EXPECT_EQ(bound.link.TextColor(), kVisitedLinkColor);
        } else {
            // A failure shows exactly one message with an OK button and an exclamation icon, and
            // leaves the link unvisited.
            ASSERT_EQ(bound.prompt.messages.size(), 1u);
            const RecordedMessage& message = bound.prompt.messages[0];
            EXPECT_EQ(message.text, c.message);
            EXPECT_EQ(message.caption, "Tarvik");
            EXPECT_EQ(message.buttons, PromptButtons::Ok);
            EXPECT_EQ(message.icon, PromptIcon::Exclamation);
            EXPECT_FALSE(bound.link.GetVisited());
        }
        MoveMouseAway();
        WaitForLeave(bound.link);
    }
}

}  // namespace
}  // namespace tarvik
