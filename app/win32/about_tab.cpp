/*
 * The about page of the tab set holds three hyperlinks, an info button that opens the about box,
 * and a banner that opens the sponsor address when clicked. SetOpener must run before a banner
 * click, because OpenSponsor calls through opener_ directly; it also hands the same opener to each
 * link. OnInit binds each link to its dialog control and gives it an address. OnSetCursor shows a
 * hand over the banner, taken from the help viewer when possible and otherwise from the program's
 * own resources.
 */
#include "app/win32/about_tab.h"

#include "app/about_credits.h"
#include "app/win32/about_box.h"
#include "base/prompt.h"
#include "res/resource_ids.h"
#include "widgets/button_looks.h"
#include "widgets/hyperlink_text.h"
#include "widgets/win32/button_style.h"
#include "widgets/win32/hand_cursor.h"

namespace tarvik {

Ccredits::Ccredits(const PageContext& context)
    : PropertyPage(IDD_PAGE_ABOUT),
      context_(context),
      helpViewerPath_(HelpViewerPath()),
      developer_(context.prompt),
      designer_(context.prompt),
      hosting_(context.prompt) {}

// Banner clicks and link clicks then open addresses through the same opener.
void Ccredits::SetOpener(LinkOpener& opener) {
    opener_ = &opener;
    for (CHyperLink* link : {&developer_, &designer_, &hosting_}) {
        link->SetOpener(opener);
    }
}

// Looks a link up by its control id; any other id gives null.
const CHyperLink* Ccredits::Link(int controlId) const {
    switch (controlId) {
        case IDC_ABOUT_DEVELOPER_LINK:
            return &developer_;
        case IDC_ABOUT_DESIGNER_LINK:
            return &designer_;
        case IDC_ABOUT_HOSTING_LINK:
            return &hosting_;
        default:
            return nullptr;
    }
}

BOOL Ccredits::OnInit() {
    ButtonStyle info = TwoToneIconLook(IDI_INFO, kProgramInfoTooltip, kColorNavy);
    // The info button's icon sits to the right of its text.
    info.align = kAlignImageRight;
    StyleButton(info_, IDC_ABOUT_INFO, Handle(), info);

    // May come back empty; OnSetCursor then loads the program's own hand cursor instead.
    handCursor_ = HelpViewerHandCursor(helpViewerPath_);

    // Read once, because the designer link and the hosting link both point at it.
    const std::string resultsSite = ResultsSiteAddress();
    const struct {
        int id;
        CHyperLink& link;
        std::string address;
    } links[] = {
        {IDC_ABOUT_DEVELOPER_LINK, developer_, kDeveloperAddress},
        {IDC_ABOUT_DESIGNER_LINK, designer_, resultsSite},
        {IDC_ABOUT_HOSTING_LINK, hosting_, resultsSite},
    };
    for (const auto& entry : links) {
        // Given before binding, so a link shows a hand even where the help viewer has none.
        entry.link.SetFallbackCursor(ResourceModule(), IDC_HAND_CURSOR);
        entry.link.SubclassDlgItem(entry.id, Handle());
        entry.link.SetURL(entry.address);
    }
    return TRUE;
}

bool Ccredits::OnCommand(int id, int code, HWND control) {
    // Handled commands return true so the base page never sees them; all others go on to
    // PropertyPage.
    if (id == IDC_ABOUT_BANNER && code == STN_CLICKED) {
        OpenSponsor();
        return true;
    }
    if (id == IDC_ABOUT_INFO && code == BN_CLICKED) {
        ShowProgramInfo();
        return true;
    }
    return PropertyPage::OnCommand(id, code, control);
}

bool Ccredits::OnSetCursor(HWND, int, UINT) {
    // The banner's whole window counts, whichever window the system asks about.
    RECT banner{};
    POINT pointer{};
    // The pointer is read from the system rather than from the arguments. If any call fails, or
    // the pointer is outside the banner, returning false leaves the cursor to the default
    // handling.
    if (!GetWindowRect(Item(IDC_ABOUT_BANNER), &banner) || !GetCursorPos(&pointer) ||
        !PtInRect(&banner, pointer)) {
        return false;
    }
    HCURSOR cursor = handCursor_ ? handCursor_.Get()
                                 : LoadCursorA(ResourceModule(), MAKEINTRESOURCEA(IDC_HAND_CURSOR));
    if (!cursor) {
        return false;
    }
    SetCursor(cursor);
    return true;
}

void Ccredits::OpenSponsor() {
    const int result = opener_->ShellOpen(kSponsorAddress);
    // Results up to kLastOpenFailure count as failures. OpenFailureMessage turns the number into
    // the text shown after the beep.
    if (result <= kLastOpenFailure) {
        MessageBeep(MB_ICONEXCLAMATION);
        context_.prompt.ShowWithIcon(OpenFailureMessage(result), kProgramName,
                                     PromptIcon::Exclamation);
    }
}

void Ccredits::ShowProgramInfo() {
    // Modal over this page; the call returns when the user closes the box.
    CAboutDlg box;
    box.DoModal(Handle());
}

}  // namespace tarvik
