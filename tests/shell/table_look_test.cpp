// The window's tables as the table rules make them: a section table shows every column whole
// beside its vertical scroll bar, each wide enough for its title, and the quote list's titles
// stand as their columns' cells do; 型钢查询's results show every current row's designation whole.
#include "tests/support/window_driver.h"

#include "pages/controls.h"
#include "pages/form_definition.h"
#include "quote/quote_texts.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <gtest/gtest.h>

#include <string>

namespace steel {
namespace {

using testing::WindowDriver;

TEST(TableLook, EverySectionTableShowsEachColumnWholeWithItsTitle) {
    WindowDriver window;
    ASSERT_TRUE(window.start());
    for (const ControlDef& control : controlDefinitions()) {
        if (control.kind != ControlKind::ListView || control.rows != ListRows::SectionTable) {
            continue;
        }
        SCOPED_TRACE(std::string(control.name));
        const PageRef page = pageOf(control.name);
        window.showPage(page.tabControl, page.page);
        auto* view = window.control<QTableView>(control.name);
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(view->isVisible());
        const QHeaderView& titles = *view->horizontalHeader();
        for (int column = 0; column < titles.count(); ++column) {
            EXPECT_GE(titles.sectionSize(column), titles.sectionSizeHint(column))
                << "column " << column << " narrower than its title";
            EXPECT_LE(titles.sectionViewportPosition(column) + titles.sectionSize(column),
                      view->viewport()->width())
                << "column " << column << " partly hidden";
        }
    }
}

// A cell shows its text whole where the column holds the text's advance, the style's margin on
// either side and the grid line on its right; 型钢查询's blank query lists every current row,
// whose designation, kg/m and m²/m each show whole.
TEST(TableLook, TheSectionSearchResultsShowEveryCurrentDesignationAndFigureWhole) {
    WindowDriver window;
    ASSERT_TRUE(window.start());
    window.showPage(control::toolTabs, 3);
    auto* view = window.control<QTableView>(control::sectionSearch::results);
    ASSERT_NE(view, nullptr);
    ASSERT_GT(view->model()->rowCount(), 400) << "every current row";
    const QFontMetrics metrics(view->font());
    const int margins =
        2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    for (const int column : {0, 2, 3}) {
        const int room =
            view->horizontalHeader()->sectionSize(column) - margins - (view->showGrid() ? 1 : 0);
        for (int row = 0; row < view->model()->rowCount(); ++row) {
            const QString text = view->model()->index(row, column).data().toString();
            EXPECT_LE(metrics.horizontalAdvance(text), room)
                << "column " << column << ": " << text.toStdString();
        }
    }
    const QHeaderView& titles = *view->horizontalHeader();
    const int last = titles.count() - 1;
    EXPECT_LE(titles.sectionViewportPosition(last) + titles.sectionSize(last),
              view->viewport()->width())
        << "the last column partly hidden";
}

TEST(TableLook, TheQuoteListsTitlesStandAsTheirColumnsCells) {
    WindowDriver window;
    auto* view = window.control<QTableView>(control::quotePage::list);
    ASSERT_NE(view, nullptr);
    for (int column = 0; column < int(quote::kColumnCount); ++column) {
        const auto cells =
            std::size_t(column) >= quote::kFirstNumberColumn ? Qt::AlignRight : Qt::AlignLeft;
        const QVariant title =
            view->model()->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole);
        EXPECT_EQ(title.value<Qt::Alignment>() & Qt::AlignHorizontal_Mask, cells)
            << "column " << column;
    }
}

} // namespace
} // namespace steel
