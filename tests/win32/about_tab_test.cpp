/*
 * Tests the about page, Ccredits, inside a real host window. The tests cover control placement in
 * dialog units, pictures, hyperlinks, tab order, the info button's look, the hand cursor over the
 * banner, banner click failures and the modal program box. RecordingOpener stands in for the
 * shell, so links and the banner record their targets instead of starting anything. OpenedAboutTab
 * opens a fresh page for each test or case and installs the opener, and optionally a help viewer
 * path, while the page is being made.
 */
#include "app/win32/about_tab.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/win32/controls.h"
#include "res/resource_ids.h"
#include "tests/win32/support/dialog_probe.h"
#include "tests/win32/support/modal_watcher.h"
#include "tests/win32/support/page_host.h"
#include "widgets/button_colors.h"

namespace tarvik {
namespace {

// Remembers what it was asked to open instead of starting a browser.
class RecordingOpener : public LinkOpener {
  public:
    // Records each target and returns shellResult. 42 is the value the banner test treats as
    // success; 31 and 0 lead to a message.
    int ShellOpen(const std::string& target) override {
        opened.push_back(target);
        return shellResult;
    }
    // Reports no registry value and runs nothing, so no outside program is looked up or started.
    bool ReadClassesRootValue(const std::string&, std::string&) override { return false; }
    int Run(const std::string&) override { return 0; }

    int shellResult = 42;
    std::vector<std::string> opened;
};

struct OpenedAboutTab : OpenedPage<Ccredits> {
    // An empty viewer path keeps the system's help viewer.
    explicit OpenedAboutTab(HWND host, const std::string& helpViewer = "") {
        Open(host, [&](const PageContext& context) {
            auto made = std::make_unique<Ccredits>(context);
            // The opener is set before the page is returned, so every link uses it.
            made->SetOpener(opener);
            if (!helpViewer.empty()) {
                made->SetHelpViewerPath(helpViewer);
            }
            return made;
        });
    }
    HWND Page() const { return page->Handle(); }

    RecordingOpener opener;
};

// Moves the real mouse pointer to the centre of the window's screen rectangle.
void PointAt(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    SetCursorPos((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// Folder of the running program including its trailing backslash. With no backslash, find_last_of
// gives npos, and npos + 1 is 0, so the result is empty.
std::string OwnFolder() {
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of('\\') + 1);
}

// The program's own hand cursor from its resources; used as the expected hand when the page got
// none from the help viewer.
HCURSOR ProgramHand() {
    return LoadCursorA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDC_HAND_CURSOR));
}

// Fixture that provides the host window the page is opened in.
class AboutTab : public HostWindowSuite {};

TEST_F(AboutTab, EveryControlSitsInItsPlaceWithItsText) {
    const OpenedAboutTab tab(Host());
    const struct {
        int id;  // IDC_STATIC: found by its text
        const char* text;
        RECT place;        // dialog units: left, top, width, height
        // Several static controls share IDC_STATIC, so those controls are found by their text
        // instead of by id.
        bool sizedByText;  // a link fits itself to its text: only where it starts is fixed
    } cases[] = {
        {IDC_STATIC, "Sponsor", {7, 3, 216, 47}, false},
        {IDC_STATIC, "Development Credits", {7, 52, 151, 45}, false},
        {IDC_STATIC, "Written by the Tarvik project", {13, 61, 140, 8}, false},
        {IDC_STATIC, "Homepage;", {13, 71, 38, 8}, false},
        {IDC_ABOUT_DEVELOPER_LINK, "tarvik.net", {55, 71, 59, 8}, true},
        {IDC_ABOUT_INFO, "Tarvik info", {16, 81, 90, 13}, false},
        {IDC_STATIC, "Online Credits", {7, 100, 126, 50}, false},
        {IDC_STATIC, "-Graphics and database system", {11, 110, 120, 8}, false},
        {IDC_STATIC, "built by", {14, 119, 40, 8}, false},
        {IDC_ABOUT_DESIGNER_LINK, "the Tarvik project", {56, 119, 66, 8}, true},
        {IDC_STATIC, "-Hosting of online database system", {12, 130, 119, 8}, false},
        {IDC_STATIC, "provided by", {14, 139, 41, 8}, false},
        {IDC_ABOUT_HOSTING_LINK, "results.tarvik.net", {56, 139, 58, 8}, true},
    };
    SetFocus(nullptr);  // the focus rectangle of a link would count as text
    for (const auto& c : cases) {
        const HWND control =
            c.id == IDC_STATIC ? ChildWithText(tab.Page(), c.text) : tab.page->Item(c.id);
        ASSERT_NE(control, nullptr) << c.text;
        EXPECT_EQ(Control(control).Text(), c.text);
        // Converts the dialog-unit rectangle into pixels for this page, the same conversion the
        // dialog template gets.
        const RECT want = InPixels(tab.Page(), c.place);
        const RECT place = PlaceOf(control);
        EXPECT_EQ(place.left, want.left) << c.text;
        EXPECT_EQ(place.top, want.top) << c.text;
        // A fitted link stays within the room it was given.
        EXPECT_LE(place.right, want.right) << c.text;
        if (!c.sizedByText) {
            EXPECT_EQ(place.right, want.right) << c.text;
            EXPECT_EQ(place.bottom, want.bottom) << c.text;
        }
        // Only static controls are checked for clipped text.
        if (IsStatic(control)) {
            EXPECT_TRUE(ShowsWholeText(control)) << c.text << " is cut off";
        }
    }
}

TEST_F(AboutTab, PicturesShowTheirBitmapsAndOnlyTheBannerTakesClicks) {
    const OpenedAboutTab tab(Host());
    const struct {
        const char* what;
        POINT at;  // dialog units; a picture takes its bitmap's size
        bool notifies;
    } cases[] = {
        {"sponsor banner", {22, 14}, true},
        {"developer", {168, 53}, false},
        {"online", {136, 103}, false},
    };
    std::vector<HWND> pictures;
    for (HWND child : ChildrenOf(tab.Page())) {
        // Pictures have no distinct ids, so they are collected here and matched by their top-left
        // corner.
        if (IsPicture(child)) {
            pictures.push_back(child);
        }
    }
    // Exactly one picture per case, so no unexpected picture exists.
    ASSERT_EQ(pictures.size(), std::size(cases));
    for (const auto& c : cases) {
        const RECT want = InPixels(tab.Page(), {c.at.x, c.at.y, 0, 0});
        HWND found = nullptr;
        for (HWND picture : pictures) {
            const RECT place = PlaceOf(picture);
            if (place.left == want.left && place.top == want.top) {
                found = picture;
            }
        }
        ASSERT_NE(found, nullptr) << c.what;
        // A non-zero STM_GETIMAGE result means a bitmap is set on the picture.
        EXPECT_NE(SendMessageA(found, STM_GETIMAGE, IMAGE_BITMAP, 0), 0) << c.what;
        EXPECT_EQ((StyleOf(found) & SS_NOTIFY) != 0, c.notifies) << c.what;
        // The only picture that notifies is the one with the banner's id.
        EXPECT_EQ(found == tab.page->Item(IDC_ABOUT_BANNER), c.notifies) << c.what;
    }
}

TEST_F(AboutTab, NothingOverlapsOrLeavesThePageAndEveryTextShows) {
    const OpenedAboutTab tab(Host());
    ExpectLaidOut(tab.Page());
}

TEST_F(AboutTab, LinksCarryTheProjectsAddressesAndOpenThroughTheOpener) {
    OpenedAboutTab tab(Host());
    const struct {
        int id;
        const char* address;
    } cases[] = {
        {IDC_ABOUT_DEVELOPER_LINK, "http://www.tarvik.net/"},
        {IDC_ABOUT_DESIGNER_LINK, "http://results.tarvik.net/"},
        {IDC_ABOUT_HOSTING_LINK, "http://results.tarvik.net/"},
    };
    for (const auto& c : cases) {
        const CHyperLink* link = tab.page->Link(c.id);
        ASSERT_NE(link, nullptr) << c.id;
        EXPECT_EQ(link->Handle(), tab.page->Item(c.id)) << c.id;
        EXPECT_EQ(link->GetURL(), c.address) << c.id;
        // Each link's tooltip is its own address.
        EXPECT_EQ(link->TooltipText(), c.address) << c.id;
        EXPECT_NE(link->GetLinkCursor(), nullptr) << c.id << ": a hand with or without the viewer";
        tab.opener.opened.clear();
        // The click is sent straight to the link at a point inside it, so no real mouse input is
        // needed.
        SendMessageA(link->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        SendMessageA(link->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        EXPECT_EQ(tab.opener.opened, std::vector<std::string>{c.address}) << c.id;
    }
    // The info control is a button, so the page has no link for its id.
    EXPECT_EQ(tab.page->Link(IDC_ABOUT_INFO), nullptr);
    EXPECT_TRUE(tab.prompt.messages.empty());
}

TEST_F(AboutTab, TabReachesEveryLinkAndEnterOpensIt) {
    OpenedAboutTab tab(Host());
    std::vector<int> reached;
    const HWND start = tab.page->Item(IDC_ABOUT_INFO);
    // Follows the tab order from the info button until it wraps back. The cap of 20 stops the loop
    // if the order never returns to the start.
    for (HWND at = GetNextDlgTabItem(Host(), start, FALSE);
         at && at != start && reached.size() < 20; at = GetNextDlgTabItem(Host(), at, FALSE)) {
        reached.push_back(GetDlgCtrlID(at));
    }
    for (const int id :
         {IDC_ABOUT_DEVELOPER_LINK, IDC_ABOUT_DESIGNER_LINK, IDC_ABOUT_HOSTING_LINK}) {
        EXPECT_NE(std::find(reached.begin(), reached.end(), id), reached.end()) << id;
        const HWND link = tab.page->Item(id);
        SetFocus(link);
        // Enter on a focused link must open it just as a click does; the expected list below
        // follows this loop's order.
        PressKey(Host(), link, VK_RETURN);
    }
    EXPECT_EQ(tab.opener.opened,
              (std::vector<std::string>{"http://www.tarvik.net/", "http://results.tarvik.net/",
                                        "http://results.tarvik.net/"}));
}

TEST_F(AboutTab, InfoButtonIsANavyImageButtonWithTheInfoIconOnTheRight) {
    const OpenedAboutTab tab(Host());
    const CButtonST& info = tab.page->InfoButton();
    ASSERT_EQ(info.Handle(), tab.page->Item(IDC_ABOUT_INFO));
    EXPECT_EQ(StyleOf(info.Handle()) & BS_TYPEMASK, BS_OWNERDRAW);
    EXPECT_FALSE(info.IsFlat());
    // 2 is the alignment value the page must set; only the number is compared.
    EXPECT_EQ(info.Align(), 2);
    EXPECT_NE(info.InImage().Icon(), nullptr);
    EXPECT_EQ(info.TooltipText(), "View Program Info");
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // Each slot's colour is compared in order. The first slot is the button face colour shifted by
    // 30, so it follows the system theme.
    const COLORREF slots[kButtonColorCount] = {
        OffsetColorValue(face, 30), 0x000080, face, 0x800000, face, 0x800000,
    };
    for (int slot = 0; slot < kButtonColorCount; ++slot) {
        EXPECT_EQ(info.GetColor(slot), slots[slot]) << "colour slot " << slot;
    }
}

TEST_F(AboutTab, BannerShowsAHandWhileThePointerIsOverIt) {
    const std::string folder = OwnFolder();
    // kEither is used when the result depends on the machine's own help viewer, so only the
    // fallback is checked.
    enum class Hand { kEither, kViewers, kProgramsOwn };
    const struct {
        const char* what;
        std::string helpViewer;
        Hand hand;
    } cases[] = {
        {"the system's help viewer, if it has a hand", "", Hand::kEither},
        {"a help viewer with the hand", folder + "help_viewer_double.dll", Hand::kViewers},
        {"no help viewer", "C:\\nowhere\\winhlp32.exe", Hand::kProgramsOwn},
        {"a help viewer without the hand", folder + "tarvik_win32_tests.exe", Hand::kProgramsOwn},
    };
    const HCURSOR arrow = LoadCursorA(nullptr, IDC_ARROW);
    for (const auto& c : cases) {
        const OpenedAboutTab tab(Host(), c.helpViewer);
        if (c.hand != Hand::kEither) {
            // The page takes a hand cursor only from a help viewer that has one; otherwise
            // HandCursor is null and the program's own hand is expected.
            EXPECT_EQ(tab.page->HandCursor() != nullptr, c.hand == Hand::kViewers) << c.what;
        }
        const HCURSOR hand = tab.page->HandCursor() ? tab.page->HandCursor() : ProgramHand();
        ASSERT_NE(hand, nullptr) << c.what;
        EXPECT_NE(hand, arrow) << c.what;
        ICONINFO info{};
        // GetIconInfo must succeed, showing that the cursor handle stays valid after the viewer's
        // file is let go. It creates two bitmaps, which the caller must delete.
        ASSERT_TRUE(GetIconInfo(hand, &info)) << c.what << ": outlives the viewer's file";
        DeleteObject(info.hbmMask);
        DeleteObject(info.hbmColor);

        const HWND banner = tab.page->Item(IDC_ABOUT_BANNER);
        PointAt(banner);
        // Setting the arrow first makes sure that the hand seen afterwards was set by the page.
        SetCursor(arrow);
        // Returning TRUE from WM_SETCURSOR tells the system the page chose the cursor itself.
        EXPECT_EQ(SendMessageA(tab.Page(), WM_SETCURSOR, reinterpret_cast<WPARAM>(banner),
                               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
                  TRUE)
            << c.what;
        EXPECT_EQ(GetCursor(), hand) << c.what;

        // Elsewhere on the page the dialog's own arrow comes back.
        PointAt(ChildWithText(tab.Page(), "Homepage;"));
        SendMessageA(tab.Page(), WM_SETCURSOR, reinterpret_cast<WPARAM>(tab.Page()),
                     MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        EXPECT_EQ(GetCursor(), arrow) << c.what;
    }
    // Parks the pointer away from the page so later tests do not start with it over a control.
    SetCursorPos(1200, 1000);
}

TEST_F(AboutTab, BannerClickOpensTheSponsorsSiteOrSaysWhyNot) {
    const struct {
        int shellResult;
        bool told;
    } cases[] = {{42, false}, {31 /* no association */, true}, {0, true}};
    for (const auto& c : cases) {
        OpenedAboutTab tab(Host());
        tab.opener.shellResult = c.shellResult;
        const HWND banner = tab.page->Item(IDC_ABOUT_BANNER);
        // The banner tells the page itself: the click proves it notifies.
        SendMessageA(banner, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageA(banner, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        // Lets any messages the click queued be handled before the results are checked.
        PumpMessages();
        EXPECT_EQ(tab.opener.opened, std::vector<std::string>{"http://www.tarvik.net/sponsor/"})
            << c.shellResult;
        ASSERT_EQ(tab.prompt.messages.size(), c.told ? 1u : 0u) << c.shellResult;
        if (c.told) {
            // rfind with position 0 returning 0 means the text starts with this phrase.
            EXPECT_EQ(tab.prompt.messages[0].text.rfind("Unable to open hyperlink:", 0), 0u);
            // The failure box uses a caption of its own, unlike the "!" of script refusals.
            EXPECT_EQ(tab.prompt.messages[0].caption, "Tarvik");
        }
    }
}

TEST_F(AboutTab, TarvikInfoShowsTheProgramBoxOverThePageUntilOk) {
    OpenedAboutTab tab(Host());
    HWND owner = nullptr;
    // The watcher waits for the box with this caption and records its owner, which must be the
    // host window rather than the page.
    const ModalWatcher watcher(Host(), "About Tarvik",
                               [&](HWND box) { owner = GetWindow(box, GW_OWNER); });
    // Click returns only after the modal box has closed.
    tab.Click(IDC_ABOUT_INFO);
    EXPECT_TRUE(watcher.Seen());
    EXPECT_EQ(owner, Host());
    EXPECT_EQ(FindWindowA("#32770", "About Tarvik"), nullptr) << "OK closed it";
}

}  // namespace
}  // namespace tarvik
