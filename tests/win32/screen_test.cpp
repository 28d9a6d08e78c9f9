// The native window on screens of other sizes and resolutions: it lies wholly on the screen's
// work area, and moved to a screen of another resolution it looks like itself enlarged.
#include "tests/win32/window_driver.h"

#include "pages/controls.h"
#include "pages/form_definition.h"
#include "sections/section_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <string_view>

namespace steel {
namespace {

using namespace testing;

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif

RECT inClientArea(HWND window, HWND control) {
    RECT area;
    GetWindowRect(control, &area);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

LONG fontHeight(HWND control) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)), sizeof font,
               &font);
    return font.lfHeight;
}

struct Shown {
    RECT area;
    LONG fontHeight;
    int firstColumn; // a table's first column's width, 0 for other controls
};

std::map<std::string_view, Shown> everyControl(Win32Driver& window) {
    std::map<std::string_view, Shown> shown;
    for (const ControlDef& control : controlDefinitions()) {
        const HWND handle = window.form.handleOf(control.name);
        const int column = control.kind == ControlKind::ListView
                               ? static_cast<int>(SendMessageW(handle, LVM_GETCOLUMNWIDTH, 0, 0))
                               : 0;
        shown[control.name] = {inClientArea(window.form.window(), handle), fontHeight(handle),
                               column};
    }
    return shown;
}

void sendResolution(Win32Driver& window, int dpi) {
    RECT frame;
    GetWindowRect(window.form.window(), &frame);
    const int oldDpi = window.form.dpi();
    const RECT proposed{frame.left, frame.top,
                        frame.left + MulDiv(frame.right - frame.left, dpi, oldDpi),
                        frame.top + MulDiv(frame.bottom - frame.top, dpi, oldDpi)};
    SendMessageW(window.form.window(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&proposed));
    window.pump();
}

TEST(Win32Screen, TheWindowLiesWhollyOnTheWorkAreaAtItsDescribedHeight) {
    Win32Driver window;
    ASSERT_TRUE(window.form.create(GetModuleHandleW(nullptr)));
    RECT frame;
    GetWindowRect(window.form.window(), &frame);
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_GE(frame.left, work.left);
    EXPECT_LE(frame.right, work.right);
    EXPECT_GE(frame.top, work.top);
    EXPECT_LE(frame.bottom, work.bottom);
    EXPECT_EQ(frame.top, kWindowFrame.top); // the 1024 px tall screen leaves it where described
    EXPECT_EQ(frame.right - frame.left, kWindowFrame.width);
}

TEST(Win32Screen, AScreenOfAnotherResolutionShowsTheWindowEnlarged) {
    Win32Driver window;
    ASSERT_TRUE(window.start());
    ASSERT_EQ(window.form.dpi(), 96) << "the test display runs at 96 dpi";
    const auto before = everyControl(window);

    sendResolution(window, 144);
    EXPECT_EQ(window.form.dpi(), 144);
    for (const auto& [name, was] : everyControl(window)) {
        const Shown& old = before.at(name);
        SCOPED_TRACE(std::string(name));
        EXPECT_EQ(was.area.left, MulDiv(old.area.left, 3, 2));
        EXPECT_EQ(was.area.top, MulDiv(old.area.top, 3, 2));
        if (findControl(name)->kind == ControlKind::Label) {
            continue; // a caption grows to its text in the new fonts: checked at 96 again below
        }
        EXPECT_NEAR(was.area.right - was.area.left, MulDiv(old.area.right - old.area.left, 3, 2),
                    1);
        if (findControl(name)->kind != ControlKind::Choice) {
            // A drop-down list's closed height is its font's, as every native combo box's.
            EXPECT_NEAR(was.area.bottom - was.area.top,
                        MulDiv(old.area.bottom - old.area.top, 3, 2), 1);
        }
        EXPECT_EQ(was.fontHeight, MulDiv(old.fontHeight, 3, 2));
        if (sectionTableOf(name) == nullptr) {
            // A section table's columns fit their titles in the new fonts: checked at 96 below.
            EXPECT_EQ(was.firstColumn, MulDiv(old.firstColumn, 3, 2));
        }
    }
    RECT client;
    GetClientRect(window.form.window(), &client);
    const RECT tabs = everyControl(window).at(control::mainTabs).area;
    EXPECT_GE(client.right, tabs.right) << "the enlarged frame holds the enlarged controls";

    sendResolution(window, 96);
    const auto after = everyControl(window);
    for (const auto& [name, now] : after) {
        SCOPED_TRACE(std::string(name));
        EXPECT_TRUE(EqualRect(&now.area, &before.at(name).area));
        EXPECT_EQ(now.fontHeight, before.at(name).fontHeight);
        EXPECT_EQ(now.firstColumn, before.at(name).firstColumn);
    }
}

// 关于's pages under a substitute face whose Latin letters run wider than the designed face's:
// the follow caption's lines are drawn small enough to stay one line each, and the company's
// name, laid over the end of its caption, lies above it (a later control over an earlier one).
TEST(Win32Screen, CaptionsKeepTheirLinesAndLaterControlsLieOverEarlierOnes) {
    Win32Driver window;
    ASSERT_TRUE(window.start());
    window.clickTab(control::mainTabs, 13);
    const HWND follow = window.control("标签131");
    HDC dc = GetDC(follow);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(follow, WM_GETFONT, 0, 0)));
    RECT area;
    GetClientRect(follow, &area);
    for (const wchar_t* line : {L"关注Brisel网公众号", L"获取更多资讯"}) {
        SIZE size{};
        GetTextExtentPoint32W(dc, line, static_cast<int>(wcslen(line)), &size);
        EXPECT_LT(size.cx, area.right) << "a line of the caption breaks";
    }
    SelectObject(dc, old);
    ReleaseDC(follow, dc);

    window.clickTab(control::aboutTabs, 2);
    const HWND company = window.control(control::about::companyLink);
    bool above = false;
    for (HWND below = GetWindow(company, GW_HWNDNEXT); below != nullptr;
         below = GetWindow(below, GW_HWNDNEXT)) {
        above = above || below == window.control("标签41");
    }
    EXPECT_TRUE(above) << "the company's name lies under its caption's end";
}

} // namespace
} // namespace steel
