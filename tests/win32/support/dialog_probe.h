#pragma once
// Finding and measuring the controls a dialog template made: by text, by kind, where the
// dialog manager put them, whether their text shows whole, and whether the dialog is laid out.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/win32/controls.h"
#include "tests/win32/support/picture.h"

namespace tarvik {

inline std::vector<HWND> ChildrenOf(HWND parent) {
    std::vector<HWND> children;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM list) {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

inline HWND ChildWithText(HWND parent, const std::string& text) {
    for (HWND child : ChildrenOf(parent)) {
        if (Control(child).Text() == text) {
            return child;
        }
    }
    return nullptr;
}

inline LONG_PTR StyleOf(HWND window) {
    return GetWindowLongPtrA(window, GWL_STYLE);
}

inline bool IsStatic(HWND window) {
    char name[32] = "";
    GetClassNameA(window, name, sizeof(name));
    return lstrcmpiA(name, "Static") == 0;
}

inline bool IsGroupBox(HWND window) {
    return !IsStatic(window) && (StyleOf(window) & BS_TYPEMASK) == BS_GROUPBOX;
}

inline bool IsPicture(HWND window) {
    return IsStatic(window) && (StyleOf(window) & SS_TYPEMASK) == SS_BITMAP;
}

// The control's place in its dialog's client area, in pixels.
inline RECT PlaceOf(HWND control) {
    RECT place{};
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

// Where the dialog manager puts a control given in dialog units: it maps the size on its own,
// not the far corner.
inline RECT InPixels(HWND dialog, RECT units) {
    MapDialogRect(dialog, &units);
    return {units.left, units.top, units.left + units.right, units.top + units.bottom};
}

// How many columns the ink of a painted text spans; the top-left pixel, above the letters,
// tells the background.
inline int InkWidth(const Picture& picture) {
    const COLORREF background = picture.At(0, 0);
    int first = picture.Width();
    int last = -1;
    for (int x = 0; x < picture.Width(); ++x) {
        for (int y = 0; y < picture.Height(); ++y) {
            if (picture.At(x, y) != background) {
                first = std::min(first, x);
                last = x;
                break;
            }
        }
    }
    return last < first ? 0 : last - first + 1;
}

// How many rows the ink spans, the same way.
inline int InkHeight(const Picture& picture) {
    const COLORREF background = picture.At(0, 0);
    int first = picture.Height();
    int last = -1;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.At(x, y) != background) {
                first = std::min(first, y);
                last = y;
                break;
            }
        }
    }
    return last < first ? 0 : last - first + 1;
}

// The same text in the same font on a static of the given size and style, painted.
inline Picture PaintedCopy(HWND control, LONG_PTR style, int width, int height) {
    const HWND copy = CreateWindowExA(
        0, "STATIC", Control(control).Text().c_str(), WS_CHILD | static_cast<DWORD>(style), 0, 0,
        width, height, GetParent(control), nullptr, GetModuleHandleA(nullptr), nullptr);
    Control(copy).SetFont(Control(control).Font(), false);
    Picture picture = Picture::OfWindow(copy);
    DestroyWindow(copy);
    return picture;
}

// Whether the control shows all of its text: its ink spans as far as that of the same text on a
// static with room to spare, on one line, or, for a static that wraps its words, on as many
// lines as the words need at the control's width. Under Wine some letters paint wider than the
// font's measures say, so only painting tells.
inline bool ShowsWholeText(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    const Picture shown = Picture::OfWindow(control);
    const int width = InkWidth(shown);
    if (width == 0) {
        return false;
    }
    if (width ==
        InkWidth(PaintedCopy(control, SS_LEFTNOWORDWRAP, 4 * client.right, client.bottom))) {
        return true;
    }
    const LONG_PTR style = StyleOf(control);
    const LONG_PTR type = style & SS_TYPEMASK;
    const bool wraps =
        (type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT) && !(style & SS_CENTERIMAGE);
    if (!wraps) {
        return false;
    }
    const Picture tall = PaintedCopy(control, style, client.right, 4 * client.bottom);
    // Ink up to the last column may be a word cut at the edge.
    return InkHeight(shown) == InkHeight(tall) && width == InkWidth(tall) && width < client.right;
}

inline std::string NameOf(HWND control) {
    return std::to_string(GetDlgCtrlID(control)) + " \"" + Control(control).Text() + "\"";
}

// The dialog's own controls at the font the tests run with (Wine's is wider than Windows'):
// each lies inside the dialog, none but a group box covers another, and every static shows its
// whole text. Measured without a focus rectangle, which would count as text.
inline void ExpectLaidOut(HWND dialog) {
    SetFocus(nullptr);
    RECT client{};
    GetClientRect(dialog, &client);
    std::vector<HWND> children;
    for (HWND child : ChildrenOf(dialog)) {
        if (GetParent(child) == dialog && (StyleOf(child) & WS_VISIBLE)) {
            children.push_back(child);
        }
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        const RECT place = PlaceOf(children[i]);
        RECT inside{};
        IntersectRect(&inside, &place, &client);
        EXPECT_TRUE(EqualRect(&inside, &place)) << NameOf(children[i]) << " leaves the dialog";
        if (IsGroupBox(children[i])) {
            continue;
        }
        for (std::size_t j = i + 1; j < children.size(); ++j) {
            const RECT other = PlaceOf(children[j]);
            RECT overlap{};
            EXPECT_TRUE(IsGroupBox(children[j]) || !IntersectRect(&overlap, &place, &other))
                << NameOf(children[i]) << " covers " << NameOf(children[j]);
        }
        if (IsStatic(children[i]) && !IsPicture(children[i]) &&
            !Control(children[i]).Text().empty()) {
            EXPECT_TRUE(ShowsWholeText(children[i])) << NameOf(children[i]) << " is cut off";
        }
    }
}

}  // namespace tarvik
