/*
 * Stores a CGraphBaseClass pointer as a window property and walks from a starting window up
 * through its parents to collect those members, nearest first. The menu, command and
 * property-sheet helpers all use that list. Members fill the menu in turn, and a chosen command
 * goes back up the same list until one member claims it. For the sheet, each member adds its
 * pages, and after the sheet closes each applies and frees them.
 */
#include "charts/win32/graph_base_class.h"

#include "base/win32/property_sheet.h"

namespace tarvik {

namespace {
// A window property rather than the user data, which the window and dialog bases own.
constexpr const char* kChainProperty = "TarvikGraphChain";
}  // namespace

void JoinGraphChain(HWND window, CGraphBaseClass* member) {
    SetPropA(window, kChainProperty, static_cast<HANDLE>(member));
}

void LeaveGraphChain(HWND window) {
    RemovePropA(window, kChainProperty);
}

std::vector<CGraphBaseClass*> GraphChainFrom(HWND start) {
    std::vector<CGraphBaseClass*> chain;
    // The walk ends when GetParent returns null. Windows without the property add nothing, so gaps
    // in the chain are skipped.
    for (HWND window = start; window; window = GetParent(window)) {
        if (auto* member = static_cast<CGraphBaseClass*>(GetPropA(window, kChainProperty))) {
            chain.push_back(member);
        }
    }
    return chain;
}

OwnedMenu BuildChainMenu(HWND start) {
    OwnedMenu menu(CreatePopupMenu());
    if (menu) {
        for (CGraphBaseClass* member : GraphChainFrom(start)) {
            // Members append in chain order, so the nearest member's items come first and later
            // members see a non-empty menu.
            member->AppendMenuItems(menu.Get());
        }
    }
    return menu;
}

bool PassChainCommand(HWND start, int id) {
    for (CGraphBaseClass* member : GraphChainFrom(start)) {
        if (member->OnMenuCommand(id)) {
            return true;
        }
    }
    return false;
}

void ShowChainMenu(HWND start, HWND owner, POINT screen) {
    OwnedMenu menu = BuildChainMenu(start);
    if (!menu) {
        return;
    }
    // A keyboard-invoked context menu reports (-1, -1), so the menu goes to the owner's client
    // origin, converted to screen coordinates.
    if (screen.x == -1 && screen.y == -1) {
        screen = POINT{0, 0};
        ClientToScreen(owner, &screen);
    }
    // TPM_RETURNCMD makes TrackPopupMenu return the chosen id instead of posting WM_COMMAND, and 0
    // when the menu is dismissed. That is why the command is passed up the chain here.
    const int chosen = static_cast<int>(TrackPopupMenu(menu.Get(), TPM_RETURNCMD | TPM_RIGHTBUTTON,
                                                       screen.x, screen.y, 0, owner, nullptr));
    if (chosen != 0) {
        PassChainCommand(start, chosen);
    }
}

INT_PTR RunChainPropertySheet(HWND start) {
    const std::vector<CGraphBaseClass*> chain = GraphChainFrom(start);
    std::vector<PropertyPage*> pages;
    for (CGraphBaseClass* member : chain) {
        member->AppendPropertyPages(pages);
    }
    const INT_PTR answer = RunPropertySheet(GetAncestor(start, GA_ROOT), "Properties", pages);
    // Every member is called after the sheet returns, whatever the answer, so pages are freed on
    // Cancel as well.
    for (CGraphBaseClass* member : chain) {
        member->ReleasePropertyPages(answer);
    }
    return answer;
}

}  // namespace tarvik
