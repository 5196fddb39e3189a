#pragma once
// The line graph's graph window in another process: its point list bar and plotting panel, the
// bar dragged off its edge to float and docked again, and the "Properties" sheet opened.
#include <windows.h>

#include <gtest/gtest.h>

namespace tarvik::e2e {

class TarvikProcess;

struct RemoteGraphWindow {
    HWND graph = nullptr;
    HWND frame = nullptr;
    HWND bar = nullptr;
    HWND panel = nullptr;

    // The graph window of a "Line Graphs" dialog.
    static ::testing::AssertionResult Find(HWND dialog, RemoteGraphWindow* found);

    // Drags the docked bar's gripper into the middle of the graph and waits for the floating
    // "Points" window.
    ::testing::AssertionResult FloatBar(const TarvikProcess& tarvik, HWND* floating) const;
    // Double-clicks the floating window's caption and waits until the bar is docked again.
    ::testing::AssertionResult DockBar(const TarvikProcess& tarvik, HWND floating) const;
    // "Properties" from the graph's menu, as its command; waits for the sheet.
    ::testing::AssertionResult OpenProperties(const TarvikProcess& tarvik, HWND* sheet) const;
};

}  // namespace tarvik::e2e
