// Not a test: a picture of the native window's client area on every page, its tabs clicked as
// a user clicks them, saved as OUTPUT_FOLDER/<nn>-<page>[-<inner page>].bmp with the names the
// Qt window's screenshots use (tools/screenshots.sh), so the two can be laid side by side.
// Run by tools/windows-screenshot.sh with the folder in KESTRUN_SHOTS.
#include "tests/win32/window_driver.h"

#include "pages/controls.h"
#include "pages/form_definition.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace steel {
namespace {

using namespace testing;

// The window's client area as a 24-bit bitmap file.
bool saveClientArea(HWND window, const std::wstring& file) {
    RECT client;
    GetClientRect(window, &client);
    const int width = client.right;
    const int height = client.bottom;
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    SelectObject(memory, previous);

    BITMAPINFOHEADER header{};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    const DWORD rowBytes = ((static_cast<DWORD>(width) * 3 + 3) / 4) * 4;
    std::vector<BYTE> pixels(rowBytes * static_cast<DWORD>(height));
    GetDIBits(memory, bitmap, 0, static_cast<UINT>(height), pixels.data(),
              reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(window, screen);

    BITMAPFILEHEADER fileHeader{};
    fileHeader.bfType = 0x4D42; // "BM"
    fileHeader.bfOffBits = sizeof fileHeader + sizeof header;
    fileHeader.bfSize = fileHeader.bfOffBits + static_cast<DWORD>(pixels.size());
    FILE* out = _wfopen(file.c_str(), L"wb");
    if (out == nullptr) {
        return false;
    }
    std::fwrite(&fileHeader, sizeof fileHeader, 1, out);
    std::fwrite(&header, sizeof header, 1, out);
    std::fwrite(pixels.data(), 1, pixels.size(), out);
    return std::fclose(out) == 0;
}

// The tab control on a page of another, if any.
std::string_view innerTabsOf(std::string_view tabControl, int page) {
    for (const ControlDef& control : controlDefinitions()) {
        const PageRef on = pageOf(control.name);
        if (control.kind == ControlKind::TabControl && on.tabControl == tabControl &&
            on.page == page) {
            return control.name;
        }
    }
    return {};
}

TEST(PageScreenshots, EveryPage) {
    const char* folder = std::getenv("KESTRUN_SHOTS");
    ASSERT_NE(folder, nullptr) << "KESTRUN_SHOTS names the output folder";
    Win32Driver window;
    ASSERT_TRUE(window.start());
    int number = 0;
    const auto shoot = [&](const std::string& name) {
        char prefix[8];
        std::snprintf(prefix, sizeof prefix, "%02d-", ++number);
        const std::string file = std::string(folder) + "\\" + prefix + name + ".bmp";
        EXPECT_TRUE(saveClientArea(window.form.window(), win32::toWide(file))) << file;
    };
    for (const TabPageDef& page : tabPagesOf(control::mainTabs)) {
        window.clickTab(control::mainTabs, page.index);
        const std::string_view inner = innerTabsOf(control::mainTabs, page.index);
        if (inner.empty()) {
            shoot(std::string(page.title));
            continue;
        }
        for (const TabPageDef& innerPage : tabPagesOf(inner)) {
            window.clickTab(inner, innerPage.index);
            shoot(std::string(page.title) + "-" + std::string(innerPage.title));
        }
    }
}

} // namespace
} // namespace steel
