// A section table's rows shown again from the picture kept of them look exactly as the rows
// drawn directly: after a page change, a row click, a scroll and the focus leaving the table.
#include "tests/support/window_driver.h"

#include "pages/controls.h"
#include "section_view.h"

#include <QPalette>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace steel {
namespace {

using testing::WindowDriver;

// The rows drawn directly: a colour the rows never use is changed for the moment, which the
// picture cannot have been drawn with.
QImage drawnDirectly(SectionView& view) {
    const QPalette kept = view.palette();
    QPalette changed = kept;
    changed.setColor(QPalette::ToolTipBase, QColor(0x12, 0x34, 0x56));
    view.setPalette(changed);
    QImage image = view.viewport()->grab().toImage();
    view.setPalette(kept);
    return image;
}

// The whole rows area once the window is idle (from the picture, which is drawn anew then if
// the rows' look changed) against the rows drawn directly; the picture is then drawn anew for
// the next step, the palette being back.
void expectPictureMatchesDrawing(SectionView& view) {
    QTest::qWait(20);
    const QImage shown = view.viewport()->grab().toImage();
    EXPECT_EQ(shown, drawnDirectly(view));
    QTest::qWait(20);
}

TEST(SectionTablePicture, RowsShownAgainLookAsDrawnDirectly) {
    WindowDriver window;
    ASSERT_TRUE(window.start());
    window.clickTab(control::mainTabs, 1);
    auto* view = window.control<SectionView>(control::iBeam::table);
    ASSERT_NE(view, nullptr);
    const std::vector<std::pair<std::string, std::function<void()>>> changes{
        {"shown", [] {}},
        {"a row clicked", [&] { window.clickRow(control::iBeam::table, 3); }},
        {"scrolled", [&] { view->verticalScrollBar()->setValue(6); }},
        {"another row clicked", [&] { window.clickRow(control::iBeam::table, 8); }},
        {"an arrow key", [&] { window.press(Qt::Key_Down); }},
        {"the focus in a field", [&] { window.clickField(control::iBeam::length); }},
        {"the page left and shown again",
         [&] {
             window.clickTab(control::mainTabs, 3);
             window.clickTab(control::mainTabs, 1);
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        expectPictureMatchesDrawing(*view);
    }
}

} // namespace
} // namespace steel
