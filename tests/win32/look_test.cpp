// The native window drawn as the Qt window draws the same definition, read back from the
// screen's pixels under Wine: edit boxes show their line centred in the bold face of their look,
// tables their rows, titles and grid as the table rules make them, and the captions of 关于
// keep their lines whole; a drawing shows its figure scaled to fit.
#include "tests/win32/window_driver.h"

#include "figure_painter.h"
#include "table_look.h"

#include "pages/controls.h"
#include "pages/figure.h"
#include "pages/form_definition.h"
#include "pages/row_table.h"
#include "pages/table_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace steel {
namespace {

using namespace testing;

// A control's pixels as the screen shows them, row by row (0x00RRGGBB).
class Pixels {
  public:
    explicit Pixels(HWND control) {
        RECT area;
        GetWindowRect(control, &area);
        width_ = area.right - area.left;
        height_ = area.bottom - area.top;
        HDC screen = GetWindowDC(control);
        HDC memory = CreateCompatibleDC(screen);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width_;
        info.bmiHeader.biHeight = -height_; // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        const HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, width_, height_, screen, 0, 0, SRCCOPY);
        GdiFlush();
        const auto* first = static_cast<const std::uint32_t*>(bits);
        pixels_.assign(first, first + std::size_t(width_) * std::size_t(height_));
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
        ReleaseDC(control, screen);
    }

    int width() const { return width_; }
    bool operator==(const Pixels&) const = default;
    int height() const { return height_; }
    // In the control's window coordinates, frame included.
    std::uint32_t at(int x, int y) const {
        return pixels_[std::size_t(y) * std::size_t(width_) + std::size_t(x)] & 0xFFFFFFu;
    }

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint32_t> pixels_;
};

// Where the pixels of one colour lie inside the frame, `edge` pixels wide, of a control: the
// first and last row holding any, and how many lie side by side across the middle of them.
struct Ink {
    int top = -1;
    int bottom = -1;
    int acrossMiddle = 0;
};

Ink inkOf(const Pixels& pixels, std::uint32_t colour, int edge) {
    Ink ink;
    for (int y = edge; y < pixels.height() - edge; ++y) {
        for (int x = edge; x < pixels.width() - edge; ++x) {
            if (pixels.at(x, y) == colour) {
                ink.top = ink.top < 0 ? y : ink.top;
                ink.bottom = y;
            }
        }
    }
    const int middle = (ink.top + ink.bottom) / 2;
    for (int x = edge; ink.top >= 0 && x < pixels.width() - edge; ++x) {
        ink.acrossMiddle += pixels.at(x, middle) == colour ? 1 : 0;
    }
    return ink;
}

// Pixels inside the frame neither of the text's colour nor of the box's background: the pale
// edges of a face drawn blurred.
int paleOf(const Pixels& pixels, std::uint32_t text, std::uint32_t background, int edge) {
    int pale = 0;
    for (int y = edge; y < pixels.height() - edge; ++y) {
        for (int x = edge; x < pixels.width() - edge; ++x) {
            const std::uint32_t pixel = pixels.at(x, y);
            pale += pixel != text && pixel != background ? 1 : 0;
        }
    }
    return pale;
}

class Win32Look : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(window.start()); }

    HWND shownControl(std::string_view name) {
        const HWND handle = window.control(name);
        window.pump();
        EXPECT_TRUE(IsWindowVisible(handle)) << name;
        return handle;
    }

    Win32Driver window;
};

// A result of each look on 中厚板, showing "1": the digit stands in the middle between the box's
// top and bottom (its ink as far from the one as from the other, give or take the line's own
// descent), its stem two pixels wide in the look's colour, and no pixel paler than that.
TEST_F(Win32Look, AnEditBoxShowsItsLineCentredInTheBoldFaceOfItsLook) {
    for (const std::string_view box :
         {control::plate::weightPerSquareMetre, control::plate::tonnes}) {
        SCOPED_TRACE(std::string(box));
        window.writeText(box, "1");
        const ControlDef& definition = *findControl(box);
        const LookStyle style = effectiveStyle(definition);
        ASSERT_TRUE(style.bold);
        const HWND handle = shownControl(box);
        ASSERT_EQ(GetWindowTextLengthW(handle), 1);
        const Pixels pixels(handle);
        const int edge = style.border == Border::Sunken ? 2 : 0;
        const Ink ink = inkOf(pixels, style.colour, edge);
        ASSERT_GE(ink.top, 0) << "no pixel in the look's colour";
        const int above = ink.top - edge;
        const int below = pixels.height() - 1 - edge - ink.bottom;
        EXPECT_LE(std::abs(above - below), 3) << above << " rows above, " << below << " below";
        EXPECT_EQ(ink.acrossMiddle, 2) << "the stem of a bold 1 is two pixels wide";
        EXPECT_EQ(paleOf(pixels, style.colour, style.background, edge), 0) << "paler pixels";
    }
}

// Every table of the window, the quote list holding the plate page's piece and each list of
// provided rows a row: rows and titles as high as the table rules make them for the view's line
// of its font, and the grid of the rules' colour under every row shown.
TEST_F(Win32Look, TablesShowTheirRowsTitlesAndGridAsTheTableRulesMakeThem) {
    window.clickControl(control::addToQuote);
    ASSERT_EQ(window.form.rowCount(control::quotePage::list), 1);
    const RowTable oneRow{{{"型号", 80, Align::Left}}, {{"I20a"}}};
    for (const ControlDef& control : controlDefinitions()) {
        if (control.kind == ControlKind::ListView && control.rows == ListRows::Provided) {
            window.form.showRows(control.name, oneRow, -1);
        }
    }
    for (const ControlDef& control : controlDefinitions()) {
        if (control.kind != ControlKind::ListView) {
            continue;
        }
        SCOPED_TRACE(std::string(control.name));
        const HWND list = window.control(control.name);
        const auto font = reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0));
        const TableHeights heights = tableHeights(control.rows, win32::tableLineHeight(font));
        RECT titles;
        GetWindowRect(reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0)), &titles);
        EXPECT_EQ(titles.bottom - titles.top, heights.titles);
        RECT row{};
        row.left = LVIR_BOUNDS;
        SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&row));
        EXPECT_EQ(row.bottom - row.top, heights.row);
        EXPECT_EQ(row.top, titles.bottom - titles.top) << "the first row right under the titles";
    }
    // The grid on the page shown last but one: the H-beam table, under every row it shows.
    window.clickTab(control::mainTabs, 4);
    window.clickTab(control::hBeamTabs, 0);
    const HWND list = shownControl(control::hBeamTable::table);
    const Pixels pixels(list);
    RECT client;
    GetClientRect(list, &client);
    POINT origin{0, 0};
    MapWindowPoints(list, nullptr, &origin, 1);
    RECT frame;
    GetWindowRect(list, &frame);
    const int dx = origin.x - frame.left;
    const int dy = origin.y - frame.top;
    const int shown = static_cast<int>(SendMessageW(list, LVM_GETCOUNTPERPAGE, 0, 0));
    ASSERT_GT(shown, 3);
    for (int item = 0; item < shown; ++item) {
        RECT row{};
        row.left = LVIR_BOUNDS;
        SendMessageW(list, LVM_GETITEMRECT, static_cast<WPARAM>(item),
                     reinterpret_cast<LPARAM>(&row));
        EXPECT_EQ(pixels.at(dx + 3, dy + row.bottom - 1), kGridColour) << "row " << item;
        const int firstColumn = static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, 0, 0));
        EXPECT_EQ(pixels.at(dx + row.left + firstColumn - 1, dy + row.top + 2), kGridColour)
            << "row " << item;
    }
}

// 关于's first page, its headings drawn in a face whose letters run wider than the designed
// face's: every line stands whole on one line of the caption, the last one too.
TEST_F(Win32Look, TheHeadingsOfTheFirstPageOfAboutKeepTheirLinesWhole) {
    window.clickTab(control::mainTabs, 13);
    const HWND headings = shownControl("标签129");
    RECT area;
    GetClientRect(headings, &area);
    HDC dc = GetDC(headings);
    const HGDIOBJ old =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(headings, WM_GETFONT, 0, 0)));
    for (const wchar_t* line : {L"公司愿景：", L"Brisel文化：", L"Brisel宣言：", L"员工誓言："}) {
        SIZE size{};
        GetTextExtentPoint32W(dc, line, static_cast<int>(wcslen(line)), &size);
        EXPECT_LT(size.cx, area.right) << "a line breaks";
    }
    const std::wstring text = win32::toWide(findControl("标签129")->text);
    RECT needed{0, 0, area.right, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
              DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL);
    EXPECT_LE(needed.bottom, area.bottom) << "the last line is cut";
    SelectObject(dc, old);
    ReleaseDC(headings, dc);

    const Pixels shown(headings);
    RedrawWindow(headings, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    const Pixels drawnNow(headings);
    EXPECT_TRUE(shown == drawnNow) << "the caption shows what it drew before it was fitted";
}

// A frame of 100 × 50 mm in a view box of its own size, in a drawing taller than half its
// width: as wide as the drawing less its margins, centred from top to bottom, in the outline's
// colour; the corners keep the background and its text is in the dimension colour.
TEST_F(Win32Look, ADrawingShowsItsFigureScaledToFitAndCentred) {
    const PageRef tools = pageOf(control::toolTabs);
    window.clickTab(tools.tabControl, tools.page);
    window.clickTab(control::toolTabs, 3);
    Figure frame;
    frame.width = 100;
    frame.height = 50;
    frame.lines = {{0, 0, 100, 0}, {100, 0, 100, 50}, {100, 50, 0, 50}, {0, 50, 0, 0}};
    // Clear of the middle row and column: a fillet and the height written upright.
    frame.arcs = {{.cx = 20, .cy = 10, .radius = 10, .startAngle = 0, .endAngle = 1.5}};
    frame.texts = {{.x = 80, .y = 12, .text = "50", .vertical = true}};
    window.form.showFigure(control::sectionSearch::drawing, frame);
    const HWND drawing = shownControl(control::sectionSearch::drawing);
    const Pixels pixels(drawing);
    const std::uint32_t background = findControl(control::sectionSearch::drawing)->background;
    ASSERT_EQ(pixels.at(1, 1), background);
    ASSERT_EQ(pixels.at(pixels.width() - 2, pixels.height() - 2), background);

    std::vector<int> across; // the outline's columns along the middle row
    for (int x = 0; x < pixels.width(); ++x) {
        if (pixels.at(x, pixels.height() / 2) == win32::kOutlineColour) {
            across.push_back(x);
        }
    }
    ASSERT_EQ(across.size(), 2u) << "the frame's two sides";
    EXPECT_NEAR(across[0], win32::kFigureMargin, 1);
    EXPECT_NEAR(across[1], pixels.width() - 1 - win32::kFigureMargin, 1);

    std::vector<int> down; // the outline's rows along the middle column
    for (int y = 0; y < pixels.height(); ++y) {
        if (pixels.at(pixels.width() / 2, y) == win32::kOutlineColour) {
            down.push_back(y);
        }
    }
    ASSERT_EQ(down.size(), 2u) << "the frame's top and bottom";
    // Each edge may fall on a half pixel and round the same way: two pixels apart at most.
    EXPECT_NEAR(down[0], pixels.height() - 1 - down[1], 2) << "centred from top to bottom";
    EXPECT_NEAR(down[1] - down[0], (across[1] - across[0]) / 2, 1) << "the same scale both ways";
    int written = 0;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            written += pixels.at(x, y) == win32::kDimensionColour ? 1 : 0;
        }
    }
    EXPECT_GT(written, 0) << "the text in the dimension colour";
}

} // namespace
} // namespace steel
