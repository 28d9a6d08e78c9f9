// A list view of provided rows in the window: the rows handed to it read back through the form,
// its headings, widths and row height as the rows and the definition give them; a click or a
// key that moves the selection raises one row click with the new row, handing rows raises
// nothing, and the list lies in its page's focus cycle.
#include "tests/support/window_driver.h"

#include "rows_view.h"

#include "pages/controls.h"
#include "pages/row_table.h"
#include "pages/table_rules.h"

#include <QHeaderView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace steel {
namespace {

using testing::WindowDriver;
namespace search = control::sectionSearch;

constexpr int kRows = 30; // more than the list shows at once

RowTable numberedRows(std::string_view prefix, int count) {
    RowTable rows;
    rows.columns = {
        {"型号", 80, Align::Left}, {"h", 50, Align::Centre}, {"单重", 70, Align::Centre}};
    for (int row = 0; row < count; ++row) {
        const std::string number = std::to_string(row);
        rows.rows.push_back({std::string(prefix) + number, number + "0", number + ".5"});
    }
    return rows;
}

class ProvidedRows : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(driver.start());
        driver.showPage(control::toolTabs, 3);
        view = driver.control<RowsView>(search::results);
        ASSERT_NE(view, nullptr);
        log.clear();
    }

    // Every event but pointer moves, with the row a handler would read.
    QtForm::EventRoute route() {
        return [this](FormInterface& form, ControlName control, Event event) {
            if (event == Event::RowClicked) {
                log.push_back("row " + std::string(control) + " " +
                              std::to_string(form.currentItem(control)));
            } else if (event == Event::FocusGained) {
                log.push_back("focus " + std::string(control));
            } else if (event != Event::MouseMoved) {
                log.push_back("other " + std::string(control));
            }
        };
    }
    static std::string rowClicked(int row) {
        return "row " + std::string(search::results) + " " + std::to_string(row);
    }

    using Log = std::vector<std::string>;
    Log log;
    WindowDriver driver{route()};
    QtForm& form = driver.form;
    RowsView* view = nullptr;
};

TEST_F(ProvidedRows, ShownRowsReadBackWithTheirHeadingsWidthsAndOneRowHeight) {
    form.showRows(search::results, numberedRows("I", kRows), 25);
    EXPECT_EQ(form.rowCount(search::results), kRows);
    EXPECT_EQ(form.currentItem(search::results), 25);
    EXPECT_EQ(form.itemText(search::results, 25, 0), "I25");
    EXPECT_EQ(form.itemText(search::results, 3, 2), "3.5");
    EXPECT_EQ(form.itemText(search::results, kRows, 0), "");
    EXPECT_EQ(form.itemText(search::results, -1, 0), "");
    EXPECT_EQ(form.itemText(search::results, 0, 3), "");
    EXPECT_TRUE(view->viewport()->rect().contains(view->visualRect(view->model()->index(25, 0))))
        << "the selected row is scrolled into view";

    QHeaderView& headings = *view->horizontalHeader();
    EXPECT_EQ(view->model()->headerData(0, Qt::Horizontal).toString().toStdString(), "型号");
    EXPECT_EQ(headings.sectionSize(0), 80);
    EXPECT_EQ(headings.sectionSize(1), 50);
    EXPECT_EQ(view->model()->headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignVCenter | Qt::AlignHCenter));
    EXPECT_EQ(view->model()->index(0, 0).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignVCenter | Qt::AlignLeft));
    EXPECT_EQ(view->font().pixelSize(), findControl(search::results)->pixelSize);
    EXPECT_EQ(view->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(view->rowHeight(0),
              tableHeights(ListRows::Provided, view->fontMetrics().height()).row);

    form.showRows(search::results, numberedRows("[", 2), -1);
    EXPECT_EQ(form.rowCount(search::results), 2);
    EXPECT_EQ(form.currentItem(search::results), -1);
    EXPECT_EQ(form.itemText(search::results, 1, 0), "[1");
    EXPECT_EQ(log, Log{}) << "handing rows raises nothing";
}

TEST_F(ProvidedRows, AClickRaisesTheFocusThenTheRowClickedWithTheNewRow) {
    form.showRows(search::results, numberedRows("I", kRows), -1);
    driver.clickRow(search::results, 3);
    EXPECT_EQ(log, (Log{"focus " + std::string(search::results), rowClicked(3)}));
    log.clear();
    driver.clickRow(search::results, 5);
    EXPECT_EQ(log, Log{rowClicked(5)});
    log.clear();
    form.showRows(search::results, numberedRows("H", kRows), 0);
    EXPECT_EQ(log, Log{}) << "handing rows to the focused list raises nothing";
    EXPECT_EQ(form.currentItem(search::results), 0);
}

TEST_F(ProvidedRows, AKeyThatMovesTheSelectionRaisesTheRowClickedWithTheNewRow) {
    struct Case {
        const char* what;
        Qt::Key key;
        int from;
        int lowest; // the row the key may reach, a page's keys by as many rows as are shown
        int highest;
    };
    const Case cases[] = {
        {"Down", Qt::Key_Down, 1, 2, 2},
        {"Up", Qt::Key_Up, 1, 0, 0},
        {"End", Qt::Key_End, 1, kRows - 1, kRows - 1},
        {"Home", Qt::Key_Home, 5, 0, 0},
        {"PgDn", Qt::Key_PageDown, 0, 2, kRows - 1},
        {"PgUp", Qt::Key_PageUp, kRows - 1, 0, kRows - 3},
    };
    form.setFocus(search::results);
    for (const Case& step : cases) {
        SCOPED_TRACE(step.what);
        form.showRows(search::results, numberedRows("I", kRows), step.from);
        log.clear();
        driver.press(step.key);
        const int row = form.currentItem(search::results);
        EXPECT_GE(row, step.lowest);
        EXPECT_LE(row, step.highest);
        EXPECT_EQ(log, Log{rowClicked(row)});
    }
    log.clear();
    driver.press(Qt::Key_Home);
    driver.press(Qt::Key_Up);
    EXPECT_EQ(log, Log{rowClicked(0)}) << "Up on the first row moves nothing and raises nothing";
}

TEST_F(ProvidedRows, TabStepsFromTheQueryIntoEachListOfThePage) {
    driver.clickField(search::query);
    log.clear();
    driver.pressTab();
    EXPECT_EQ(form.focusedControl(), search::results);
    driver.pressTab();
    EXPECT_EQ(form.focusedControl(), search::properties);
    EXPECT_EQ(log, (Log{"focus " + std::string(search::results),
                        "focus " + std::string(search::properties)}));
}

} // namespace
} // namespace steel
